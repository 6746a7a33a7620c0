#pragma once
#include "traces/TraceNames.h"

#include <cstdint>
#include <span>

// The Microsoft and Office applications: how each is found and the traces of each profile.
namespace msapps {

// Where one location of an item lies.
enum class Step : uint8_t {
    None,
    Key,           // a key of the profile's hive (below the Office version key for Office items)
    Values,        // one location per value of that key whose name holds `pattern`
    RoamingFile,   // the profile's Roaming folder + text
    LocalFile,     // the profile's Local folder + text
};

struct Location {
    Step step = Step::None;
    const char16_t *text = nullptr;
    const char16_t *pattern = nullptr;
};

struct Item {
    int32_t offset;           // from its parent (user node, or Office version node)
    TraceNames names;
    Location locations[4];    // in order; the first Step::None ends the list
};

// One category of an Office application for one version code (11, 12, 14, 15, 16).
struct VersionItem {
    int32_t version;
    Item item;
};

struct OfficeApp {
    const char16_t *programFile;   // looked for in each version's install folder
    const char16_t *stem;          // "Word" gives "Word 2003" ... "Word 2013" and "Word"
    uint32_t versions;             // bit n set: version code n is recognised
    std::span<const VersionItem> items;
};

// How an application is found.
enum class Rule : uint8_t {
    Office,           // the application's own InstallRoot key of the first Office version that has it
    OfficeTool,       // Word's key, every Office version
    OfficeTool11,     // Word's key, version "11.0" only
    WordPad,
    Paint,
    ManagementConsole,
    MovieMaker,
    PhotoGallery,
    MediaPlayer,
};

struct App {
    const char16_t *name;
    int32_t id;
    const char16_t *icon;          // below Images/Applications/MicroSoftAppImages/
    Rule rule;
    const char16_t *keyPart;       // Office rule: "\Word\InstallRoot"
    const char16_t *programFile;   // Office rules: the file in the install folder
    const OfficeApp *office;       // its Office collector, or none
    std::span<const Item> items;   // its per-profile items (applications outside Office)
};

constexpr uint32_t version(int code) { return 1u << code; }

// Every application in the order of the tree.
std::span<const App> apps();
// Picture Manager's Office collector (its node in the tree never gets children).
const OfficeApp &pictureManager();
// The Office version code of a sub-key name of "SOFTWARE\Microsoft\Office" (0: none) and the
// text it adds to the stem.
int versionCode(const QString &subKey);
QString versionSuffix(int code);

} // namespace msapps
