#include "engine/MainWipeThread.h"

#include "platform/Registry.h"

namespace {

using platform::RegKey;
using platform::WinError;

// Paths that begin with a user SID are opened under HKEY_USERS, whatever the item's root.
WinError openItemKey(ErasureRootKey hKey, const QString &keyPath, uint32_t access, RegKey *key)
{
    const ErasureRootKey root = keyPath.startsWith(QStringLiteral("S-1-")) ? ErasureRootKey(platform::Hive::Users) : hKey;
    if (!root)
        return platform::kErrorInvalidHandle;
    return key->open(*root, keyPath, access | platform::kKeyWow64_64Key);
}

bool isMissing(WinError e) { return e == platform::kErrorFileNotFound || e == platform::kErrorPathNotFound; }

// A key path that names a whole hive or a whole user's hive is never removed as a tree.
bool namesHiveRoot(const QString &keyPath)
{
    QString k = keyPath;
    while (k.endsWith(u'\\'))
        k.chop(1);
    return k.isEmpty() || (k.startsWith(QStringLiteral("S-1-")) && !k.contains(u'\\'));
}

} // namespace

MainWipeThread::RegistryItemTarget MainWipeThread::ParseRegistryItemPath(const QString &path, const QString &valueName)
{
    RegistryItemTarget t;
    if (!valueName.isEmpty()) {
        // The value's own name is known: exactly that value, whatever characters it holds.
        const QString tail = QStringLiteral("\\") + valueName;
        if (path.endsWith(tail) && path.size() > tail.size()) {
            t.action = RegistryItemTarget::DeleteValue;
            t.keyPath = path.chopped(tail.size());
            t.valueName = valueName;
        }
        return t;
    }
    if (path.endsWith(QStringLiteral("\\#"))) {
        const QString p = path.chopped(2);
        const qsizetype k = p.lastIndexOf(u'\\');
        if (k > 0) {
            t.action = RegistryItemTarget::OverwriteValue;
            t.keyPath = p.left(k);
            t.valueName = p.mid(k + 1);
        }
        return t;
    }
    if (path.endsWith(QStringLiteral("\\*"))) {
        const QString p = path.chopped(2);
        if (!namesHiveRoot(p)) {
            t.action = RegistryItemTarget::RemoveKey;
            t.keyPath = p;
        }
        return t;
    }
    const qsizetype k = path.lastIndexOf(u'\\');
    if (k > 0) {
        t.action = RegistryItemTarget::DeleteValue;
        t.keyPath = path.left(k);
        t.valueName = path.mid(k + 1);
    }
    return t;
}

bool MainWipeThread::EraseRegistryItem(ErasureRootKey hKey, const QString &path, int64_t &runningCount,
                                       uint64_t &doneCounter, uint64_t total, int32_t startClock,
                                       const QString &valueName)
{
    QString name = valueName;
    if (name.isEmpty() && m_currentItem && m_currentItem->m_path == path)
        name = m_currentItem->m_valueName;
    const RegistryItemTarget t = ParseRegistryItemPath(path, name);
    switch (t.action) {
    case RegistryItemTarget::OverwriteValue:
        return EraseRegistryValues(hKey, t.keyPath, t.valueName, runningCount, doneCounter, total, startClock,
                                   OverwriteNamedValue);
    case RegistryItemTarget::DeleteValue:
        return EraseRegistryValues(hKey, t.keyPath, t.valueName, runningCount, doneCounter, total, startClock,
                                   DeleteNamedValue);
    case RegistryItemTarget::RemoveKey:
        return EraseRegistrySubkeys(hKey, t.keyPath, runningCount, doneCounter, total, startClock);
    case RegistryItemTarget::Invalid:
        break;
    }
    return false;
}

bool MainWipeThread::EraseRegistryValues(ErasureRootKey hKey, const QString &keyPath, const QString &name,
                                         int64_t &runningCount, uint64_t &doneCounter, uint64_t total,
                                         int32_t startClock, int mode)
{
    const int32_t t0 = ProcessClock();
    RegKey key;
    const WinError opened = openItemKey(hKey, keyPath, platform::kKeyRead | platform::kKeySetValue |
                                                           platform::kKeyCreateSubKey, &key);
    if (opened != platform::kErrorSuccess)
        return isMissing(opened);   // a key that is gone holds nothing more to erase
    platform::RegKeyInfo info;
    if (key.queryInfo(&info) != platform::kErrorSuccess)
        return false;
    if (StopRequested())
        return false;

    const auto report = [&](const QString &shown) {
        doneCounter += 1;
        const int32_t now = ProcessClock();
        ReportStatus(doneCounter, uint64_t(runningCount), total, shown, FormatThroughput(t0, now, 0), startClock, now,
                     false, false);
    };

    bool ok = true;
    uint32_t index = 0;
    for (;;) {
        platform::RegValue value;
        const WinError e = key.enumValue(index, &value, info.maxValueNameLen + 1, info.maxValueLen);
        if (e != platform::kErrorSuccess) {
            ok = ok && e == platform::kErrorNoMoreItems;
            break;
        }
        const QString fullPath = keyPath + u'\\' + value.name;
        if (mode == OverwriteNamedValue || mode == DeleteNamedValue) {
            if (value.name != name) {
                ++index;
            } else {
                const WinError w = mode == OverwriteNamedValue
                                       ? key.setValue(value.name, platform::kRegSz, RegKey::dataFromString(QStringLiteral(" ")))
                                       : key.deleteValue(value.name);
                if (w == platform::kErrorSuccess)
                    report(fullPath);
                else
                    ok = false;
                break;
            }
        } else if (key.deleteValue(value.name) == platform::kErrorSuccess) {
            report(fullPath);   // the next value moves into this index
        } else {
            ok = false;
            ++index;
        }
        if (StopRequested())
            return false;
    }
    return ok;
}

bool MainWipeThread::EraseRegistrySubkeys(ErasureRootKey hKey, const QString &keyPath, int64_t &runningCount,
                                          uint64_t &doneCounter, uint64_t total, int32_t startClock)
{
    const int32_t t0 = ProcessClock();
    if (namesHiveRoot(keyPath))
        return false;
    RegKey key;
    const WinError opened = openItemKey(hKey, keyPath, platform::kKeyAllAccess, &key);
    if (opened != platform::kErrorSuccess)
        return isMissing(opened);

    const auto report = [&](const QString &shown) {
        doneCounter += 1;
        const int32_t now = ProcessClock();
        ReportStatus(doneCounter, uint64_t(runningCount), total, shown, FormatThroughput(t0, now, 0), startClock, now,
                     false, false);
    };

    platform::RegKeyInfo info;
    if (key.queryInfo(&info) != platform::kErrorSuccess)
        return false;
    // Deepest first: a child that still has sub-keys is emptied by the same steps and then goes.
    for (uint32_t i = info.subKeys; i-- > 0;) {
        if (StopRequested())
            return false;
        QString name;
        if (key.enumKey(i, &name, 256) != platform::kErrorSuccess)
            continue;   // left in place; the key's own removal below then fails
        const QString child = keyPath + u'\\' + name;
        if (key.deleteSubKey(name) == platform::kErrorSuccess) {
            report(child);
        } else {
            // The recursive call removes (and reports) the child itself when it can.
            EraseRegistrySubkeys(hKey, child, runningCount, doneCounter, total, startClock);
            if (key.deleteSubKey(name) == platform::kErrorSuccess)
                report(child);
        }
    }
    if (StopRequested())
        return false;

    // Values first; a value that would not go still goes with its key below.
    EraseRegistryValues(hKey, keyPath, QString(), runningCount, doneCounter, total, startClock, DeleteEveryValue);
    if (StopRequested())
        return false;
    if (key.deleteSubKey(QString()) != platform::kErrorSuccess)
        return false;
    report(keyPath);
    return true;
}
