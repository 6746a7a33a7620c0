#pragma once
#include <QString>
#include <cstdint>

// Free bytes of the volume with this root that the caller may use; 0 when it is not ready.
// Any thread (the erasure thread asks it without the service object).
int64_t driveFreeBytes(const QString &root);
