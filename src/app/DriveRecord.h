#pragma once
#include <QString>
#include <cstdint>

// What an entry of the drive list is: a machine volume or a cloud account's pseudo-volume.
enum class CloudDrive { Machine, OneDrive, Dropbox, GoogleDrive };

// One volume of the drive list: a machine drive or a cloud pseudo-volume.
struct DriveRecord {
    QString m_label;           // "Data (D:)", "Local Disk (C:)", "x@y.z - OneDrive (O:)"
    QString m_root;            // "C:\"
    QString m_totalSizeText;
    QString m_freeSizeText;
    QString m_fileSystem;      // never empty in a listed entry
    int32_t m_driveType = 0;   // 2 removable, 3 fixed, 4 remote (and every pseudo-volume)
    int32_t m_bitLockerLocked = 0;
    // Set by the drive list for a cloud account's entry only.
    CloudDrive m_cloud = CloudDrive::Machine;
    QString m_cloudFolder;     // the client's local folder (OneDrive, Dropbox)
    QString m_cloudAccount;    // the account's e-mail address as the client records it
};
