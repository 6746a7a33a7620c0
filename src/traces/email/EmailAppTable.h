#pragma once
#include "traces/TraceNames.h"

#include <cstdint>
#include <span>

// The e-mail clients' trace items: what each item takes in a mail profile, identity or data folder.
namespace mailapps {

enum class Step : uint8_t {
    None,
    File,              // the folder + text (not tested)
    MatchFiles,        // the files of (folder + text)'s folder whose name holds its part before "*"
    MatchFolders,      // the same for sub-folders, each as "\*"
    Key,               // the identity's key + text
    SubKeyFolders,     // for each sub-key G of (key + text): folder + text2 + G + "\*"
    SubKeyKeys,        // for each sub-key Q of (key + text): key + text + "\" + Q + "\*"
    ListedMatchFiles,  // MatchFiles in each listed sub-folder
    ListedFile,        // File in each listed sub-folder
};

struct Location {
    Step step = Step::None;
    const char16_t *text = nullptr;
    const char16_t *text2 = nullptr;
};

struct Item {
    int32_t offset;
    TraceNames names;
    Location locations[3];   // in order; the first Step::None ends the list
};

// A Thunderbird group: the first candidates that exist (files, or one folder) make the item.
struct ThunderbirdGroup {
    int32_t offset;
    const char16_t *name;         // English in every language
    bool folder;
    const char16_t *candidates[5];
};

std::span<const Item> incrediMailItems();
std::span<const Item> eudoraClassicItems();
std::span<const Item> eudoraMozillaItems();
std::span<const ThunderbirdGroup> thunderbirdGroups();
const TraceNames &defaultIdentity();

} // namespace mailapps
