#pragma once
#include "traces/TraceNames.h"

#include <cstdint>
#include <span>

// The peer-to-peer clients: how each is found and the trace categories of each profile.
namespace p2papps {

// What a location's text is appended to.
enum class Base {
    Roaming, Local, Profile,   // the profile's folders
    UserKey,                   // the profile's registry hive
    Documents, Music,          // the running user's documents / music folder carried over to the profile
    AppPath,                   // BitSpirit's folder named by the profile's hive (checked)
    Install,                   // Blubster's install folder, then its VirtualStore copy
};

enum class Kind {
    Plain,     // the path or key itself
    Entries,   // files and folders of the folder whose name contains the last part up to its "*"
    Folders,   // the same, folders only, each as "<folder>\*"
    Values,    // the values of the key whose name contains the last part up to its "*" (case counts)
};

struct Location {
    Base base = Base::Roaming;
    const char16_t *text = nullptr;   // null ends the list
    Kind kind = Kind::Plain;
};

struct Category {
    int32_t offset;
    TraceNames names;
    Location locations[4];
};

enum class Prep { None, BitSpirit, Blubster };

enum class Probe {
    Value,       // `value` of `key`, followed by `suffix`
    Command,     // the default value of `key` up to and with `cut` (case counts), else whole; a leading quote off
    ClassScan,   // each "Software\Classes\<name>\shell\open\command", name not sorting before `value`; program `cut`
    FindSubKey,  // "SOFTWARE\<first sub-key holding `value`>\command", its default value
};

struct Candidate {
    Probe probe;
    uint64_t root;
    const char16_t *key;
    const char16_t *value = u"";
    const char16_t *suffix = u"";
    const char16_t *cut = nullptr;
};

struct Client {
    const char16_t *name;          // when installed
    const char16_t *absentName;    // when not
    int32_t id;
    const char16_t *icon;          // below Images/Applications/PeertopeerAppImages/
    std::span<const Candidate> candidates;
    std::span<const Category> categories;
    Prep prep = Prep::None;
};

std::span<const Client> clients();

} // namespace p2papps
