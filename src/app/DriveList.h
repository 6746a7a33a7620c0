#pragma once
#include "app/DriveRecord.h"

#include <QList>

// The volumes the program lists (KestrovaFileEraser::driveList()): rebuilt by the service's
// RefreshDriveList and its cloud-drive steps on the GUI thread, read by the pages and the
// traces host; an erasure process reads its own copy (its context).
struct DriveList {
    QList<DriveRecord> m_drives;
    DriveRecord m_currentDrive;   // the entry being built
};
