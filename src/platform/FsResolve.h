#pragma once
#include "WinError.h"
#include <QString>
#include <cstdint>
#include <sys/stat.h>

namespace platform::winpath { class PathValue; }

// Internal to the file layer: Windows path -> real host path, and the system-folder guard.
namespace platform::fsimpl {

struct Target {
    QString win;        // cleaned Windows form, without "\\?\"
    QString host;       // host path: parent folders resolved (realpath), last name as on disk
    QChar drive;        // upper-case letter
    qint64 quota = 0;   // drive quota in bytes, 0 = none
    bool isRoot = false; // a drive or mount root
    bool statKnown = false; // st holds what lstat(host) gave while resolving
    bool missing = false;   // found not there while resolving
    struct stat st {};
};

// Maps a Windows path. On failure sets lastError() and returns false. The host folders of recent
// paths are remembered with the folder's device and inode and checked against them on every
// use (one stat), so a folder renamed, replaced or turned into a link is resolved again.
bool resolve(const QString &winPath, Target *t);
// The same for a path already parsed (a walk's folder and the folders on its way).
bool resolveValue(const winpath::PathValue &value, Target *t);
// As resolve, and refuses (kErrorAccessDenied) paths that reach the host's system folders
// or what the machine keeps from changes (Machine::refusesChange).
bool resolveForChange(const QString &winPath, Target *t);

// Host path with every existing folder above the last name resolved; the last name is kept
// (a link there is not followed). Roots given by the drive map are resolved whole. "" when a
// folder on the way is there but cannot be resolved (resolve then refuses the path).
QString realHostPath(const QString &hostPath, bool resolveLast = false);
// True for "/" and for anything in or below the host's own system folders.
bool isHostSystemPath(const QString &realPath);

// kErrorFileNotFound when the folder of hostPath exists, else kErrorPathNotFound.
WinError notFoundCode(const QString &hostPath);
// Maps errno to a Windows code, telling a missing file from a missing folder.
WinError errnoCode(int err, const QString &hostPath);

// Fails with e (sets lastError) and returns false.
inline bool fail(WinError e) { setLastError(e); return false; }
inline bool ok() { setLastError(kErrorSuccess); return true; }

QByteArray enc(const QString &hostPath);

// Writes data beside path and renames it over path, so that a link found at path (or at the
// temporary name) is replaced, never written through. sync: the data reaches the medium first.
// On failure errno tells why and path is unchanged.
bool replaceFile(const QString &path, const QByteArray &data, bool sync);

} // namespace platform::fsimpl
