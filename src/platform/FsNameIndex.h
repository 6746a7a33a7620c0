#pragma once
#include <QString>
#include <sys/types.h>

// Case-insensitive lookup of names inside host folders without a folder scan per lookup.
// A few recently used folders keep a hash of their names. Each is watched with inotify from
// before it is read, and every change since (by this process or another) is applied to the
// hash before it answers, so it always matches the folder. Only local file systems whose
// changes all reach inotify are indexed; elsewhere callers scan as before.
// The index only picks the spelling of an existing entry: exact-name collisions stay guarded
// by the kernel (O_EXCL, RENAME_NOREPLACE).
namespace platform::fsinternal {

enum class NameMatch { None, Found, Unknown };
// The entry of hostDir ("" is the root) equal to name without case. Unknown when the index
// cannot say (file system not indexed, folder too large, several spellings): scan instead.
// dev and ino, when given, are those of hostDir as the caller has just found them.
NameMatch findCaseVariant(const QString &hostDir, const QString &name, QString *actual, const dev_t *dev = nullptr,
                          const ino_t *ino = nullptr);

// Drops every index (tests).
void clearNameIndex();

} // namespace platform::fsinternal
