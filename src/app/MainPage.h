#pragma once
#include <cstdint>

// The pages of the main window, by the value Navigation::m_currentPage holds.
enum MainPage : int32_t {
    PageFilesFolders = 0,
    PageTraces = 1,
    PageVolume = 2,
    PageFreeSpace = 3,
    PageScheduler = 4,
    PageReports = 5,
    PageSummary = 6,   // the result of the last process
};
