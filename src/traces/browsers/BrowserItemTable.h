#pragma once
#include "platform/ShellFolders.h"
#include "traces/TraceNames.h"

#include <cstdint>
#include <initializer_list>
#include <span>

// The trace items of the browsers, one row per item in creation order.
namespace browsertable {

enum class Kind {
    Files,          // the files of the folder whose names begin with the pattern's last name
    Folders,        // the same for sub-folders, each as "folder\*"
    Add,            // the location itself, whether or not it exists
    SpecialFolder,  // the running user's shell folder moved onto the profile, "\*"
    ProgramData,    // Files below the machine's program data folder
    UserKey,        // a key of the profile's hive
    ValuePattern,   // the values of a key of the hive whose names contain the pattern
    SubKeyPattern,  // the sub-keys of a key of the hive whose names contain the pattern, "\*"
    Group,          // the steps of a group
};

enum class Base { Profile, Second, Roaming, Local, None };

struct Step {
    Kind kind;
    Base base = Base::None;
    const char16_t *text = nullptr;    // appended to the base
    const char16_t *pattern = nullptr; // value and sub-key patterns
    const char16_t *except = nullptr;  // Files: names beginning so are never taken (any case)
    platform::Csidl folder = platform::Csidl::Desktop;
    std::span<const Step> group = {};
};

struct Item {
    int32_t offset;
    const TraceNames *names;
    std::initializer_list<Step> steps;
    bool logins = false;   // an item of saved logins: told when none of its files is there
};

std::span<const Item> chrome();
std::span<const Item> edge();
std::span<const Item> opera();
std::span<const Item> firefox();
std::span<const Item> seaMonkey();
std::span<const Item> safari();
std::span<const Item> internetExplorer();

} // namespace browsertable
