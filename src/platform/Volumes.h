#pragma once
#include "Machine.h"   // DriveType
#include "WinError.h"
#include <QString>
#include <QStringList>
#include <cstdint>

// Drive and volume information, from the machine's drive map.
namespace platform::volumes {

// Makes the drives the host's mounted file systems as they are now (see Machine.h); true when
// a drive came or went.
bool refreshDrives();
uint32_t logicalDrives();                     // bit 0 = A:, as GetLogicalDrives
QStringList logicalDriveStrings();            // "C:\", "D:\", ...
int driveType(const QString &root);           // DriveType; kDriveNoRootDir for unmapped letters

struct VolumeInfo {
    QString label;
    QString fileSystem;                       // "NTFS", "FAT32", "exFAT", ...
    uint32_t serial = 0;
    uint32_t maxComponentLength = 255;
    uint32_t flags = 0;
};
// Fails for locked or not-ready drives; errorText then holds the system's message
// (the BitLocker text for a locked drive).
bool volumeInformation(const QString &root, VolumeInfo *info, QString *errorText = nullptr);

// "\\.\C:" for drive code 2, "\\.\PHYSICALDRIVE3" for 0x83.
QString devicePathForCode(uint8_t driveCode);

} // namespace platform::volumes
