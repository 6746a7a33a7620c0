#pragma once
#include "traces/TraceNames.h"

#include <cstdint>
#include <span>

// The chat clients' trace items.
namespace chatapps {

// Where a location lies.
enum class Base : uint8_t {
    None,
    Roaming,          // the profile's Roaming folder + text
    Account,          // the account's folder + text
    AccountMatch,     // the files of (account folder + text)'s folder whose name holds its part before "*"
    RoamingMatch,     // the same below the Roaming folder
    Profile,          // the profile folder + text
    ReceivedFiles,    // the running user's Documents "\ICQ Files\<account>\ReceivedFiles\*", moved into the profile
};

struct Location {
    Base base = Base::None;
    const char16_t *text = nullptr;
};

struct Item {
    int32_t offset;
    TraceNames names;
    const char *source = nullptr;   // the toolkit's catalogue text (ICQ), else null
    Location locations[3];
};

std::span<const Item> pidginItems();
// ICQ accounts found in the file system, and in the registry.
std::span<const Item> icqFolderItems();
std::span<const Item> icqRegistryItems();
std::span<const Item> skypeItems();

} // namespace chatapps
