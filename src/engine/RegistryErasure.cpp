#include "engine/RegistryErasure.h"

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

RegistryErasure::Target RegistryErasure::ParseItemPath(const QString &path, const QString &valueName)
{
    Target t;
    if (!valueName.isEmpty()) {
        // The value's own name is known: exactly that value, whatever characters it holds.
        const QString tail = QStringLiteral("\\") + valueName;
        if (path.endsWith(tail) && path.size() > tail.size()) {
            t.action = Target::DeleteValue;
            t.keyPath = path.chopped(tail.size());
            t.valueName = valueName;
        }
        return t;
    }
    if (path.endsWith(QStringLiteral("\\#"))) {
        const QString p = path.chopped(2);
        const qsizetype k = p.lastIndexOf(u'\\');
        if (k > 0) {
            t.action = Target::OverwriteValue;
            t.keyPath = p.left(k);
            t.valueName = p.mid(k + 1);
        }
        return t;
    }
    if (path.endsWith(QStringLiteral("\\*"))) {
        const QString p = path.chopped(2);
        if (!namesHiveRoot(p)) {
            t.action = Target::RemoveKey;
            t.keyPath = p;
        }
        return t;
    }
    const qsizetype k = path.lastIndexOf(u'\\');
    if (k > 0) {
        t.action = Target::DeleteValue;
        t.keyPath = path.left(k);
        t.valueName = path.mid(k + 1);
    }
    return t;
}

RegistryErasure::Result RegistryErasure::Run(const Job &job, const Hooks &hooks)
{
    const Target t = ParseItemPath(job.path, job.valueName);
    bool ok = false;
    switch (t.action) {
    case Target::OverwriteValue: ok = EraseValues(job.hKey, t.keyPath, t.valueName, OverwriteNamedValue, hooks); break;
    case Target::DeleteValue: ok = EraseValues(job.hKey, t.keyPath, t.valueName, DeleteNamedValue, hooks); break;
    case Target::RemoveKey: ok = EraseSubkeys(job.hKey, t.keyPath, hooks); break;
    case Target::Invalid: return {Outcome::Invalid};
    }
    if (ok)
        return {Outcome::Erased};
    return {hooks.stopRequested() ? Outcome::Stopped : Outcome::Failed};
}

bool RegistryErasure::EraseValues(ErasureRootKey hKey, const QString &keyPath, const QString &name, int mode,
                                  const Hooks &hooks)
{
    RegKey key;
    const WinError opened = openItemKey(hKey, keyPath, platform::kKeyRead | platform::kKeySetValue |
                                                           platform::kKeyCreateSubKey, &key);
    if (opened != platform::kErrorSuccess)
        return isMissing(opened);   // a key that is gone holds nothing more to erase
    platform::RegKeyInfo info;
    if (key.queryInfo(&info) != platform::kErrorSuccess)
        return false;
    if (hooks.stopRequested())
        return false;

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
                    hooks.done(fullPath);
                else
                    ok = false;
                break;
            }
        } else if (key.deleteValue(value.name) == platform::kErrorSuccess) {
            hooks.done(fullPath);   // the next value moves into this index
        } else {
            ok = false;
            ++index;
        }
        if (hooks.stopRequested())
            return false;
    }
    return ok;
}

bool RegistryErasure::EraseSubkeys(ErasureRootKey hKey, const QString &keyPath, const Hooks &hooks)
{
    if (namesHiveRoot(keyPath))
        return false;
    RegKey key;
    const WinError opened = openItemKey(hKey, keyPath, platform::kKeyAllAccess, &key);
    if (opened != platform::kErrorSuccess)
        return isMissing(opened);

    platform::RegKeyInfo info;
    if (key.queryInfo(&info) != platform::kErrorSuccess)
        return false;
    // Deepest first: a child that still has sub-keys is emptied by the same steps and then goes.
    for (uint32_t i = info.subKeys; i-- > 0;) {
        if (hooks.stopRequested())
            return false;
        QString name;
        if (key.enumKey(i, &name, 256) != platform::kErrorSuccess)
            continue;   // left in place; the key's own removal below then fails
        const QString child = keyPath + u'\\' + name;
        if (key.deleteSubKey(name) == platform::kErrorSuccess) {
            hooks.done(child);
        } else {
            // The recursive call removes (and reports) the child itself when it can.
            EraseSubkeys(hKey, child, hooks);
            if (key.deleteSubKey(name) == platform::kErrorSuccess)
                hooks.done(child);
        }
    }
    if (hooks.stopRequested())
        return false;

    // Values first; a value that would not go still goes with its key below.
    EraseValues(hKey, keyPath, QString(), DeleteEveryValue, hooks);
    if (hooks.stopRequested())
        return false;
    if (key.deleteSubKey(QString()) != platform::kErrorSuccess)
        return false;
    hooks.done(keyPath);
    return true;
}
