#pragma once
#include "traces/TraceNames.h"

#include <cstdint>
#include <span>

// The other desktop applications: how each is found and the trace categories of each profile.
namespace otherapps {

// Where a category's location lies: the profile's Roaming or Local folder, LocalLow (Local on
// the older layout), or the profile's registry hive.
enum class Base { Roaming, Local, LocalLow, UserKey };

struct Location {
    Base base;
    const char16_t *text;   // appended to the base as it stands
};

struct Category {
    int32_t offset;          // from the profile's user node
    TraceNames names;
    Location location;
    bool pooledId = false;   // id from the catalogue's own range (its offset would meet the next profile's)
};

// One way of finding an application's program file.
enum class Probe {
    Command,      // the key's default value, unquoted and cut after `name`
    ValueFile,    // the key's value `name`, followed by `suffix`
    JavaRuntime,  // the key's "CurrentVersion" names a sub-key whose "RuntimeLib" is the file
    FixedFile,    // the file `key` itself (no registry entry)
    MainApp,      // a sub-key of `key` whose `name` key's default value is the file, or lies in a folder
};

struct Candidate {
    Probe probe;
    uint64_t root;
    const char16_t *key;
    const char16_t *name = nullptr;
    const char16_t *suffix = nullptr;
};

struct App {
    const char16_t *name;
    int32_t id;
    const char16_t *icon;                 // below Images/Applications/OtherAppImages/
    std::span<const Candidate> candidates;  // empty: not looked for here (shown greyed)
    std::span<const Category> categories;
};

// Every application in the order of the tree.
std::span<const App> apps();

} // namespace otherapps
