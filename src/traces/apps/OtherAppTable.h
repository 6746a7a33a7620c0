#pragma once
#include "traces/TraceNames.h"

#include <cstdint>
#include <span>

// The other desktop applications: how each is found and the trace categories of each profile.
namespace otherapps {

// What a location's text is appended to. The Entry bases take one location per entry of the
// profile's prepared lists (see Prep).
enum class Base {
    Roaming, Local, LocalLow,   // the profile's folders (LocalLow: Local on the older layout)
    UserKey,                    // the profile's registry hive
    Profile,                    // the profile folder
    ProgramData,                // the machine's common application data (the same for every profile)
    Documents,                  // the running user's documents folder carried over to the profile
    Install, Store,             // the application's own folder and its VirtualStore copy, when known
    EntryFolder,                // each prepared folder (a whole path)
    EntryKey,                   // each prepared key below HKEY_USERS ("<sid>\...")
    EntryRoaming, EntryLocal,   // Roaming / Local followed by each prepared folder part
};

enum class Kind {
    Plain,    // the path or key itself (a trailing "\*": everything in it)
    Files,    // the files of the folder whose name contains the last part (without "*", "?")
    Values,   // the values of the key whose name contains the last part (without "*")
};

struct Location {
    Base base = Base::Roaming;
    const char16_t *text = nullptr;   // appended to the base as it stands; null ends the list
    Kind kind = Kind::Plain;
    bool perEntry = false;            // a non-entry base repeated with each entry of its run
    const char16_t *onlyIfRoaming = nullptr;   // listed only when this file below Roaming exists
};

struct Category {
    int32_t offset;          // from the profile's user node
    TraceNames names;
    Location locations[7];
    bool pooledId = false;   // id from the catalogue's own range (its offset would meet the next profile's)
};

// The per-profile lists and folders some applications prepare before their categories.
enum class Prep { None, WinAce, OpenOffice, SpeedCommander, AdobeAcrobat, Photoshop, Nero, IrfanView, Snagit, PaintShopPro, AcrobatReader };

// One way of finding an application's program file.
enum class Probe {
    Registry,     // a value of `key` (or of each matching sub-key's `key\<name><sub>`)
    JavaRuntime,  // the key's "CurrentVersion" names a sub-key whose "RuntimeLib" is the file
    FixedFile,    // the file `key` itself (no registry entry)
    MainApp,      // a sub-key of `key` whose `value` key's default value is the file, or lies in a folder
    Nero,         // version keys below `key`; the program below the program-files folder
};

enum Flag : uint32_t {
    kCutCase = 1,        // the cut text is looked for with regard to case
    kWholeIfUncut = 2,   // a value without the cut text is taken whole
    kFirstOnly = 4,      // only the first matching sub-key
    kNoEntry = 8,        // found by the file alone: the node is made without a detection entry
    kFolderFound = 16,   // the value names an existing folder (no detection entry)
    kAddSeparator = 32,  // a "\" between value and suffix when the value does not end in one
    kStripAt = 64,       // every "@" removed
};

struct Candidate {
    Probe probe;
    uint64_t root;
    const char16_t *key;
    const char16_t *value = u"";         // value name ("" the default value)
    const char16_t *cut = nullptr;       // the value cut after this text
    const char16_t *suffix = nullptr;    // appended; "|" separates alternatives tried in order
    const char16_t *filter = nullptr;    // sub-keys of `key` whose name contains this (any case)
    const char16_t *sub = nullptr;       // with filter or kEverySubKey: appended to "<key>\<name>"
    uint32_t flags = 0;
};

// A filter that takes every sub-key.
inline constexpr const char16_t *kEverySubKey = u"";

struct App {
    const char16_t *name;
    int32_t id;
    const char16_t *icon;                 // below Images/Applications/OtherAppImages/
    std::span<const Candidate> candidates;
    std::span<const Category> categories;
    Prep prep = Prep::None;
};

// Every application in the order of the tree.
std::span<const App> apps();

} // namespace otherapps
