#pragma once
#include "platform/Registry.h"

#include <QString>
#include <cstdint>
#include <optional>

// Erase type of a page and of the process it starts (Navigation::m_eraseCategory).
enum EraseCategory : int32_t {
    CategoryTraces = 0,
    CategoryFreeSpace = 1,
    CategoryFilesFolders = 2,
    CategoryVolume = 3,
    CategoryScheduler = 4,
    CategoryReports = 5,
    CategoryWholeDisk = 6,      // a whole physical disk; no page starts it
};

// The processes of one volume: its free space, or the whole volume.
constexpr bool isVolumeCategory(int category) { return category == CategoryFreeSpace || category == CategoryVolume; }

// What became of one item of a process.
enum class ItemOutcome : int8_t { NotReached, Completed, Aborted, Ignored, Failed };

// Root key of a registry item whose path does not begin with a user SID; empty for every
// other item (paths that begin with "S-1-" are opened under HKEY_USERS).
using ErasureRootKey = std::optional<platform::Hive>;

// One entry of an erasure job; the service object keeps them as a singly linked list.
struct ErasureItem {
    enum Kind : int32_t {
        KindFile = 0,
        KindFolder = 1,          // placed after every file item of its tree
        KindRegistryValue = 2,   // SID\key path\value name, under HKEY_USERS
        KindPhysicalDisk = 8,
        KindTraceFile = 60,
        KindFreeSpace = 598,
        KindVolume = 56446,
    };
    enum Origin : int32_t {
        OriginShellList = 0,
        OriginScheduledTask = 2,
        OriginFilesPage = 6,
        OriginTracesPage = 7,
    };

    QString m_category;          // shown and logged for the item
    QString m_path;              // file, folder, registry value or volume root
    ErasureRootKey m_hKey;
    int64_t m_size = 0;          // bytes (file), characters of string data (registry), free bytes (volume)
    int64_t m_runningTotal = 0;  // the list's byte total after this item was counted
    int32_t m_kind = KindFile;
    int32_t m_origin = OriginShellList;
    QString m_status;            // result of the erasure; empty when listed
    int32_t m_algorithm = 0;     // erasure method index 0..17
    int32_t m_verification = 0;  // 0 none, 1 random, 2 total
    // Registry value items: the value's own name (it may hold "\"); the key path is m_path
    // without "\" and this name. Empty for every other item.
    QString m_valueName;
    // A listed path that was not taken (too long, relative, protected...): why. Such an item is
    // never erased; it is recorded as not erased with this reason. Empty for every other item.
    QString m_refusal;
    // What the process did with the item, set with m_status; NotReached before and for items a
    // stop left untouched.
    ItemOutcome m_outcome = ItemOutcome::NotReached;
    // Free-space and volume items: the bytes the process wrote over (filler files, or the volume's
    // sectors), set with the outcome; -1 for every other item and before.
    int64_t m_erasedBytes = -1;
    // Free-space items: free bytes the erasure could not reach (reserves of the file system);
    // -1 when the volume did not tell, and for every other item.
    int64_t m_unreachedBytes = -1;
    ErasureItem *m_next = nullptr;
};
