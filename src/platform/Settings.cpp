/*
 * Keeps application settings as registry values: slash-separated keys become key paths below a
 * fixed root, and variants become typed registry data. A call joins the root, the open groups and
 * its key in fullKey(), opens or creates that registry key for the length of the call, and passes
 * data through encode() or decode(). The state shared between calls is the root path, the group
 * stack and a status that turns to AccessError on a refused write and is not reset here. Each
 * beginGroup() needs its endGroup(), since later calls resolve below whatever is still on the
 * stack.
 */
#include "Settings.h"
#include "Registry.h"

#include <QMetaType>

namespace platform {

namespace {

const QString kInvalid = QStringLiteral("@Invalid()");

// Both separators count and empty parts vanish: "/a\b//" gives {"a", "b"}, while "/" gives an
// empty list, which the callers take as "no key named".
QStringList splitKey(const QString &key)
{
    QString k = key;
    k.replace(u'\\', u'/');
    return k.split(u'/', Qt::SkipEmptyParts);
}

// "HKEY_CURRENT_USER\SOFTWARE\X\grp" -> hive + "SOFTWARE\X\grp".
bool splitPath(const QString &fullPath, Hive *hive, QString *subKey)
{
    QStringList parts = fullPath.split(u'\\', Qt::SkipEmptyParts);
    if (parts.isEmpty() || !parseHive(parts.first(), hive))
        return false;
    parts.removeFirst();
    *subKey = parts.join(u'\\');
    return true;
}

// Folds every failure into false, so a caller that must tell "missing" from "refused" has to probe
// again. The order around && matters: hive and sub are only filled once splitPath() has succeeded.
bool openPath(const QString &fullPath, uint32_t access, RegKey *key)
{
    Hive hive;
    QString sub;
    return splitPath(fullPath, &hive, &sub) && key->open(hive, sub, access) == kErrorSuccess;
}

WinError createPath(const QString &fullPath, RegKey *key)
{
    Hive hive;
    QString sub;
    if (!splitPath(fullPath, &hive, &sub))
        return kErrorInvalidParameter;
    return key->create(hive, sub, kKeyRead | kKeySetValue | kKeyCreateSubKey);
}

// Takes 8 bits per step from the low end: 0x12345678 in 4 bytes becomes 78 56 34 12.
QByteArray littleEndian(quint64 n, int bytes)
{
    QByteArray d(bytes, 0);
    for (int i = 0; i < bytes; ++i)
        d[i] = char((n >> (8 * i)) & 0xff);
    return d;
}

// Starts at the last, most significant byte and shifts each earlier one in below it, so 78 56 34
// 12 gives 0x12345678 again. Empty data gives 0.
quint64 fromLittleEndian(const QByteArray &d)
{
    quint64 n = 0;
    for (qsizetype i = d.size() - 1; i >= 0; --i)
        n = (n << 8) | uchar(d[i]);
    return n;
}

// The variant's type alone picks the registry type, and that in turn fixes what decode() returns.
// Signedness is not stored: an int of -1 becomes ff ff ff ff, which decode() turns back into -1.
void encode(const QVariant &v, uint32_t *type, QByteArray *data)
{
    switch (v.metaType().id()) {
    case QMetaType::UnknownType:
        *type = kRegSz;
        *data = RegKey::dataFromString(kInvalid);
        return;
    case QMetaType::Bool:
        *type = kRegSz;
        *data = RegKey::dataFromString(v.toBool() ? QStringLiteral("true") : QStringLiteral("false"));
        return;
    case QMetaType::Int:
    case QMetaType::Short:
    case QMetaType::Char:
    case QMetaType::SChar:
        *type = kRegDword;
        *data = littleEndian(quint32(v.toInt()), 4);
        return;
    case QMetaType::UInt:
    case QMetaType::UShort:
    case QMetaType::UChar:
        *type = kRegDword;
        *data = littleEndian(v.toUInt(), 4);
        return;
    case QMetaType::LongLong:
        *type = kRegQword;
        *data = littleEndian(quint64(v.toLongLong()), 8);
        return;
    case QMetaType::ULongLong:
        *type = kRegQword;
        *data = littleEndian(v.toULongLong(), 8);
        return;
    case QMetaType::QByteArray:
        *type = kRegBinary;
        *data = v.toByteArray();
        return;
    case QMetaType::QStringList: {
        *type = kRegMultiSz;
        // The strings are laid end to end and a zero UTF-16 unit closes the list; decode() stops
        // there.
        data->clear();
        for (const QString &s : v.toStringList())
            *data += RegKey::dataFromString(s);
        *data += QByteArray(2, 0);
        return;
    }
    // Strings land here, and so do types without a case of their own, such as double, which are
    // stored as their text.
    default:
        *type = kRegSz;
        *data = RegKey::dataFromString(v.toString());
    }
}

QVariant decode(const RegValue &v)
{
    switch (v.type) {
    case kRegDword:
        // A number is read only at its exact width; data of another length is handed back as raw
        // bytes instead of being cut or padded.
        return v.data.size() == 4 ? QVariant(int(quint32(fromLittleEndian(v.data)))) : QVariant(v.data);
    case kRegQword:
        return v.data.size() == 8 ? QVariant(qlonglong(fromLittleEndian(v.data))) : QVariant(v.data);
    case kRegSz:
    case kRegExpandSz: {
        const QString s = RegKey::stringFromData(v.data);
        return s == kInvalid ? QVariant() : QVariant(s);
    }
    case kRegMultiSz: {
        QStringList list;
        QString current;
        // Counts whole UTF-16 units; the division drops an odd last byte, which keeps the access
        // to 2 * i + 1 in range.
        const qsizetype units = v.data.size() / 2;
        for (qsizetype i = 0; i < units; ++i) {
            const char16_t u = char16_t(uchar(v.data[2 * i]) | (uchar(v.data[2 * i + 1]) << 8));
            // A zero unit ends the current string, and one that follows no characters ends the
            // list: a 0 b 0 0 gives {"a", "b"}.
            if (u) {
                current += QChar(u);
            } else {
                if (current.isEmpty())
                    break;
                list << current;
                current.clear();
            }
        }
        // Data that stops without a closing zero still yields its last string.
        if (!current.isEmpty())
            list << current;
        return list;
    }
    default:
        return v.data;
    }
}

// Removes a key with everything below it; false when any part is refused.
bool deleteTree(RegKey &parent, const QString &name)
{
    // A missing key counts as removed. Settings::remove() depends on this, as it calls here for
    // names that may exist only as a value.
    RegKey k;
    const WinError e = k.openSub(parent, name, kKeyRead | kKeySetValue);
    if (e == kErrorFileNotFound)
        return true;
    if (e != kErrorSuccess)
        return false;
    // Names are gathered before anything is deleted, because a deletion during the enumeration
    // would shift the indexes and skip keys.
    QStringList children;
    QString child;
    for (uint32_t i = 0; k.enumKey(i, &child) == kErrorSuccess; ++i)
        children << child;
    bool ok = true;
    // The recursive call stands left of && so that one refused sub-key does not keep its siblings
    // from being tried.
    for (const QString &c : children)
        ok = deleteTree(k, c) && ok;
    // The key's own handle is closed before the parent deletes it. When a sub-key was refused, the
    // key itself is left in place.
    k.close();
    return ok && parent.deleteSubKey(name) == kErrorSuccess;
}

// Lists the values of a key first, then descends with the sub-key's name added to the prefix, so
// value "x" in sub-key "grp" comes out as "grp/x". The unnamed default value and sub-keys that
// cannot be opened are left out.
void collectKeys(const RegKey &key, const QString &prefix, QStringList *out)
{
    RegValue v;
    for (uint32_t i = 0; key.enumValue(i, &v) == kErrorSuccess; ++i)
        if (!v.name.isEmpty())
            out->append(prefix + v.name);
    QString child;
    for (uint32_t i = 0; key.enumKey(i, &child) == kErrorSuccess; ++i) {
        RegKey sub;
        if (sub.openSub(key, child) == kErrorSuccess)
            collectKeys(sub, prefix + child + u'/', out);
    }
}

} // namespace

Settings::Settings(const QString &keyPath)
{
    // Normalises to single backslashes with none at the ends, which fullKey() needs to append to
    // the root. The hive name is checked only when a key is opened or created.
    QString root = keyPath;
    root.replace(u'/', u'\\');
    m_root = root.split(u'\\', Qt::SkipEmptyParts).join(u'\\');
}

Settings::Settings(const QString &organization, const QString &application)
    : m_root(QStringLiteral("HKEY_CURRENT_USER\\Software\\") + organization + u'\\'
             + (application.isEmpty() ? QStringLiteral("OrganizationDefaults") : application))
{
}

// With groups {"a/b"} and key "c/d" the result is root\a\b\c and valueName becomes "d". With a
// null valueName nothing is split off and the whole path names a key. An empty key with a non-null
// valueName would take the last group for the value name, so callers rule that out first.
QString Settings::fullKey(const QString &key, QString *valueName) const
{
    QStringList parts;
    for (const QString &g : m_groups)
        parts += splitKey(g);
    parts += splitKey(key);
    if (valueName)
        *valueName = parts.isEmpty() ? QString() : parts.takeLast();
    return parts.isEmpty() ? m_root : m_root + u'\\' + parts.join(u'\\');
}

QVariant Settings::value(const QString &key, const QVariant &defaultValue) const
{
    if (splitKey(key).isEmpty())
        return defaultValue;
    QString name;
    RegKey k;
    if (!openPath(fullKey(key, &name), kKeyRead, &k))
        return defaultValue;
    RegValue v;
    if (name.isEmpty() || k.queryValue(name, &v) != kErrorSuccess)
        return defaultValue;
    // A stored invalid variant comes back as invalid, not as defaultValue, because the value does
    // exist.
    return decode(v);
}

void Settings::setValue(const QString &key, const QVariant &value)
{
    if (splitKey(key).isEmpty())
        return;
    QString name;
    const QString path = fullKey(key, &name);
    if (name.isEmpty())
        return;
    // The key path is created on demand, so writing "a/b" needs no group "a" beforehand. A root
    // without a valid hive fails here too and is reported as AccessError.
    RegKey k;
    uint32_t type = kRegNone;
    QByteArray data;
    encode(value, &type, &data);
    if (createPath(path, &k) != kErrorSuccess || k.setValue(name, type, data) != kErrorSuccess)
        m_status = AccessError;
}

void Settings::remove(const QString &key)
{
    QString name;
    const bool wholeGroup = splitKey(key).isEmpty();
    const QString path = wholeGroup ? fullKey({}, nullptr) : fullKey(key, &name);
    RegKey k;
    if (wholeGroup) {
        // The whole current group: its values and sub-keys (the key itself stays).
        if (!openPath(path, kKeyRead | kKeySetValue, &k)) {
            // Failing to open for writing is an error only if the key can still be read; otherwise
            // there is taken to be nothing to remove.
            RegKey probe;
            if (openPath(path, kKeyRead, &probe))
                m_status = AccessError;
            return;
        }
        // Names are collected up front since deleting shifts the indexes. The unnamed default
        // value is included here, although childKeys() does not list it.
        QStringList values, children;
        RegValue v;
        for (uint32_t i = 0; k.enumValue(i, &v) == kErrorSuccess; ++i)
            values << v.name;
        QString child;
        for (uint32_t i = 0; k.enumKey(i, &child) == kErrorSuccess; ++i)
            children << child;
        bool ok = true;
        for (const QString &n : values)
            ok = k.deleteValue(n) == kErrorSuccess && ok;
        for (const QString &c : children)
            ok = deleteTree(k, c) && ok;
        if (!ok)
            m_status = AccessError;
        return;
    }
    if (!openPath(path, kKeyRead | kKeySetValue, &k)) {
        RegKey probe;
        if (openPath(path, kKeyRead, &probe))
            m_status = AccessError;
        return;
    }
    // One name can be both a value and a sub-key, so both are removed, and the absence of either
    // is no error.
    const WinError e = k.deleteValue(name);
    bool ok = e == kErrorSuccess || e == kErrorFileNotFound;
    ok = deleteTree(k, name) && ok;
    if (!ok)
        m_status = AccessError;
}

// Looks for values only: the name of a group gives false.
bool Settings::contains(const QString &key) const
{
    if (splitKey(key).isEmpty())
        return false;
    QString name;
    RegKey k;
    return openPath(fullKey(key, &name), kKeyRead, &k) && !name.isEmpty() && k.queryValue(name, nullptr) == kErrorSuccess;
}

QStringList Settings::childGroups() const
{
    QStringList out;
    RegKey k;
    if (!openPath(fullKey({}, nullptr), kKeyRead, &k))
        return out;
    QString name;
    for (uint32_t i = 0; k.enumKey(i, &name) == kErrorSuccess; ++i)
        out << name;
    return out;
}

QStringList Settings::childKeys() const
{
    QStringList out;
    RegKey k;
    if (!openPath(fullKey({}, nullptr), kKeyRead, &k))
        return out;
    RegValue v;
    for (uint32_t i = 0; k.enumValue(i, &v) == kErrorSuccess; ++i)
        if (!v.name.isEmpty())
            out << v.name;
    return out;
}

// The names are relative to the current group, so they can be passed back to value() while the
// same group is open.
QStringList Settings::allKeys() const
{
    QStringList out;
    RegKey k;
    if (openPath(fullKey({}, nullptr), kKeyRead, &k))
        collectKeys(k, {}, &out);
    return out;
}

// An empty prefix is pushed as well, so that its endGroup() does not pop an outer group; group()
// leaves such entries out.
void Settings::beginGroup(const QString &prefix) { m_groups.append(splitKey(prefix).join(u'/')); }

void Settings::endGroup()
{
    if (!m_groups.isEmpty())
        m_groups.removeLast();
}

QString Settings::group() const
{
    QStringList parts;
    for (const QString &g : m_groups)
        if (!g.isEmpty())
            parts << g;
    return parts.join(u'/');
}

} // namespace platform
