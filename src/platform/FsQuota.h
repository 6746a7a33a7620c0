#pragma once
#include <QChar>
#include <cstdint>

// Internal to the file layer: byte quotas of drives that have one (DriveDesc::quota).
// Usage is the sum of the sizes of the regular files under the drive's host folders. It is
// walked once and then kept up to date with this process's own writes, truncations and
// deletions; diskFreeSpace walks again so that changes made outside the layer show.
namespace platform::fsimpl::quota {

int64_t usage(QChar drive, bool rewalk = false);
// Reserves up to want bytes of growth; returns what was granted (0 when the drive is full).
int64_t reserve(QChar drive, int64_t want);
// Adds delta (negative for released space) to the usage, when it is known.
void adjust(QChar drive, int64_t delta);

} // namespace platform::fsimpl::quota
