#pragma once
#include <QString>
#include <cstdint>

// One volume of the drive list: a machine drive or a cloud pseudo-volume.
struct DriveRecord {
    QString m_label;           // "Data (D:)", "Local Disk (C:)", "x@y.z - OneDrive (O:)"
    QString m_root;            // "C:\"
    QString m_totalSizeText;
    QString m_freeSizeText;
    QString m_fileSystem;      // never empty in a listed entry
    int32_t m_driveType = 0;   // 2 removable, 3 fixed, 4 remote (and every pseudo-volume)
    int32_t m_bitLockerLocked = 0;
};
