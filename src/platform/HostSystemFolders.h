#pragma once
#include <QString>

namespace platform::fs {

// True when a Windows path reaches the host's own system folders (or "/" itself), which the file
// layer never changes: a list can refuse such a path once instead of failing on every file.
bool reachesHostSystemFolder(const QString &winPath);

} // namespace platform::fs
