#pragma once
#include "traces/TraceNames.h"

#include <cstdint>
#include <span>

// The items of the system traces, one row per item in creation order.
namespace systemtable {

enum class Base {
    None,
    // per profile
    Local, Roaming, Profile, Sid, RecentRebased,
    // the machine, or the user who runs the program
    Windows, System, CommonAppData, UserLocalAppData, HklmValue, RecycleBin,
};

enum class Find { None, Files, FilesCaseSensitive };

struct Step {
    Base base = Base::None;
    int32_t family = 0;             // only on this family (0: any)
    const char16_t *text = nullptr; // appended to the base; the key for HklmValue
    const char16_t *value = nullptr;   // HklmValue: the value's name
    const char16_t *suffix = nullptr;  // HklmValue: appended to a non-empty value
    Find find = Find::None;         // the files found in the folder, not the folder
    bool recursive = false;

    bool perProfile() const { return base >= Base::Local && base <= Base::RecentRebased; }
};

struct Row {
    int32_t id;
    TraceNames names;
    Step steps[2];
};

std::span<const Row> rows();

} // namespace systemtable
