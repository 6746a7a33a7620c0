#pragma once
#include "platform/Registry.h"

#include <QString>
#include <QStringList>

// Stateless registry helpers shared by the service object and the trace collectors.
// Every operation opens its key, closes it before returning, and reports failure only
// as an empty or false result (plus a warning on the debug output where noted).
// Keys are a root and a sub-key path with backslashes.
class RegistryFunction {
public:
    RegistryFunction() {}
    ~RegistryFunction() {}

    // Read access, 64-bit view, then 32-bit view: true when the key opens in either.
    static bool KeyExistsAnyView(platform::Hive root, const QString &subKey);
    // Read access, 64-bit view.
    static bool KeyExists64(platform::Hive root, const QString &subKey);
    // 64-bit view; the value's bytes read as UTF-16 into a 510-byte buffer, whatever its
    // type; text up to the first NUL. Empty on any failure (larger data included).
    static QString GetStringValue(platform::Hive root, const QString &subKey, const QString &valueName);
    // Default view; when the key does not open, every "SOFTWARE\" (exact case) becomes
    // "SOFTWARE\WOW6432Node\" and it is tried once more. 2048-byte buffer. No log lines.
    static QString ReadStringValue(platform::Hive root, const QString &subKey, const QString &valueName);
    // Name of the first sub-key (index order) that contains pattern without regard to case.
    static QString FindSubKeyContaining(platform::Hive root, const QString &subKey, const QString &pattern);
    // As FindSubKeyContaining, with a warning when the key cannot be queried.
    static QString FindSubKeyMatching(platform::Hive root, const QString &subKey, const QString &pattern);
    // Fills names with the sub-key names in index order (one pass); true when there was one.
    static bool EnumSubKeys(platform::Hive root, const QString &subKey, QStringList &names);
    // Names of the REG_SZ values and of the 4-byte REG_DWORD values, in index order; opened
    // tells whether the key could be opened.
    static QStringList EnumValueNames(platform::Hive root, const QString &subKey, bool &opened);

    // Helpers of the service object (called as KestrovaFileEraser members).
    // Sub-key names from index 0 up to the first that cannot be read; empty when the key does not open.
    static QStringList EnumRegistrySubKeys(platform::Hive root, const QString &subKey);
    // True when the path exists and is a folder.
    static bool IsDirectory(const QString &path);
};
