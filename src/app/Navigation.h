#pragma once
#include <QString>
#include <QStringList>
#include <cstdint>

// What the main window shows and what its pages have chosen: the page, the erase type of the
// page and of the process it starts, the chosen volume and the selection lists. One of the
// service object's parts (KestrovaFileEraser::navigation()); the pages write it on the GUI
// thread, the unattended inputs set the erase type, and an erasure process takes what it needs
// of it when it starts.
struct Navigation {
    int32_t m_currentPage = 0;            // page of the main window (MainPage; 6 the erasure summary)
    // Erase type of the current page or process (EraseCategory): 0 traces, 1 free space,
    // 2 files and folders, 3 volume, 4 scheduler, 5 reports.
    int32_t m_eraseCategory = 0;
    // Volume pages: the label of the chosen volume (cloud drives are told by it), set by Erase
    // Now; the chosen volumes; the size of the chosen volume and the bytes its process erases.
    QString m_selectedVolumeLabel;
    QStringList m_selectedVolumes;
    int64_t m_volumeTotalBytes = 0;
    int64_t m_volumeEraseBytes = 0;
    QStringList m_selectedTraces;
};
