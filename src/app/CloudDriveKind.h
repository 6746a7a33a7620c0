#pragma once
#include "app/DriveRecord.h"

#include <QList>
#include <QString>
#include <cstdint>

// Which eraser an entry of the drive list goes to. Only the drive list sets an entry's kind,
// when it makes the entry from a cloud client's own records; a label is never looked at, so a
// machine volume named "Dropbox" or "a@gmail.com" stays a machine volume.
namespace clouddrive {

// The kind of the listed entry with exactly this root; Machine when no entry has that root.
CloudDrive kindOf(const QList<DriveRecord> &drives, const QString &root);
// The listed entry with exactly this root, nullptr when none.
const DriveRecord *entryOf(const QList<DriveRecord> &drives, const QString &root);

// Appends an entry for every Google Drive account the machine's client records (the drive
// list's last step; the entries take free letters, G: first).
void addGoogleDriveAccounts(QList<DriveRecord> &drives);

// "465.76 GB" -> bytes: a number with "TB", "GB", "MB" or "KB" (any case, 1024-based), else a
// whole number of bytes; 0 for anything else.
int64_t sizeTextBytes(const QString &text);
// The bytes a free-space fill of a cloud entry writes: the account's free figure, and for an
// account kept in a local folder no more than the free space of that folder's file system.
int64_t fillTotal(const DriveRecord &entry);

inline bool isCloud(CloudDrive kind) { return kind != CloudDrive::Machine; }

} // namespace clouddrive
