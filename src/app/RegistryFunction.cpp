/*
 * Looks up registry keys, text values and names through local RegKey objects, so calls share no
 * state and can come in any order. Single values pass through readText and the sub-key searches
 * through findSubKey; the other listings enumerate for themselves. Which registry view a function
 * asks for decides what it sees: most name the 64-bit view, while ReadStringValue and EnumSubKeys
 * leave the view to the default of open. IsDirectory is the exception and asks the file system
 * instead.
 */
#include "app/RegistryFunction.h"

#include "app/AppDiagnostics.h"
#include "platform/FileSystem.h"


using namespace platform;

namespace {

// The first two limits count bytes and the last two count UTF-16 characters: 510 bytes hold 255
// characters, 2048 bytes hold 1024.
constexpr uint32_t kGetStringBytes = 510;
constexpr uint32_t kReadStringBytes = 2048;
constexpr uint32_t kFindNameChars = 260;
constexpr uint32_t kEnumNameChars = 256;

bool keyOpens(Hive root, const QString &subKey, RegView view)
{
    RegKey key;
    return key.open(root, subKey, kKeyRead, view) == kErrorSuccess;
}

// Opens the 64-bit view for reading; a failure is logged with its code.
bool openLogged(RegKey *key, Hive root, const QString &subKey)
{
    const WinError e = key->open(root, subKey, kKeyRead, RegView::View64);
    if (e != kErrorSuccess)
        qCWarning(lcApp) << "RegOpenKeyExW failed with code:" << e;
    return e == kErrorSuccess;
}

// The error goes out separately because an empty result can mean a failed read as well as a value
// that holds no text.
QString readText(const RegKey &key, const QString &valueName, uint32_t bufferBytes, WinError *error)
{
    RegValue value;
    *error = key.queryValue(valueName, &value, bufferBytes);
    return *error == kErrorSuccess ? RegKey::stringFromData(value.data) : QString();
}

// Both public searches end here; warnOnQuery is their only difference. A key that does not open is
// logged in either case.
QString findSubKey(Hive root, const QString &subKey, const QString &pattern, bool warnOnQuery)
{
    RegKey key;
    if (!openLogged(&key, root, subKey))
        return {};
    RegKeyInfo info;
    if (const WinError e = key.queryInfo(&info)) {
        if (warnOnQuery)
            qCWarning(lcApp) << "RegQueryInfoKeyW failed with code:" << e;
        return {};
    }
    // An empty pattern would match any key; never hand back an arbitrary one.
    if (pattern.isEmpty())
        return {};
    QStringList names;
    if (key.enumKeys(&names) != kErrorSuccess)
        return {};
    // A name of 260 or more characters is passed over and the search goes on, so a later match can
    // still be returned.
    for (const QString &name : std::as_const(names))
        if (uint32_t(name.size()) < kFindNameChars && name.contains(pattern, Qt::CaseInsensitive))
            return name;
    return {};
}

} // namespace

bool RegistryFunction::KeyExistsAnyView(Hive root, const QString &subKey)
{
    return keyOpens(root, subKey, RegView::View64) || keyOpens(root, subKey, RegView::View32);
}

bool RegistryFunction::KeyExists64(Hive root, const QString &subKey)
{
    return keyOpens(root, subKey, RegView::View64);
}

// Read access is enough for reading; asking for full access would fail on every key the
// user may read but not change (HKLM without elevation).
QString RegistryFunction::GetStringValue(Hive root, const QString &subKey, const QString &valueName)
{
    RegKey key;
    if (!openLogged(&key, root, subKey))
        return {};
    WinError e;
    const QString text = readText(key, valueName, kGetStringBytes, &e);
    if (e != kErrorSuccess)
        qCWarning(lcApp) << "RegQueryValueExW failed.";
    return text;
}

QString RegistryFunction::ReadStringValue(Hive root, const QString &subKey, const QString &valueName)
{
    RegKey key;
    if (key.open(root, subKey, kKeyRead) != kErrorSuccess) {
        QString redirected = subKey;
        // For example, "SOFTWARE\Vendor" becomes "SOFTWARE\WOW6432Node\Vendor", where 64-bit
        // Windows keeps the entries of 32-bit programs. A path without the exact text "SOFTWARE\"
        // is simply tried again unchanged.
        redirected.replace(QStringLiteral("SOFTWARE\\"), QStringLiteral("SOFTWARE\\WOW6432Node\\"), Qt::CaseSensitive);
        if (key.open(root, redirected, kKeyRead) != kErrorSuccess)
            return {};
    }
    WinError e;
    return readText(key, valueName, kReadStringBytes, &e);
}

QString RegistryFunction::FindSubKeyContaining(Hive root, const QString &subKey, const QString &pattern)
{
    return findSubKey(root, subKey, pattern, false);
}

QString RegistryFunction::FindSubKeyMatching(Hive root, const QString &subKey, const QString &pattern)
{
    return findSubKey(root, subKey, pattern, true);
}

bool RegistryFunction::EnumSubKeys(Hive root, const QString &subKey, QStringList &names)
{
    // Cleared before anything can fail, so the caller never keeps names from an earlier call. A
    // false result covers a failed open or query as well as a key without usable sub-keys.
    names.clear();
    RegKey key;
    const WinError opened = key.open(root, subKey, kKeyRead);
    if (opened != kErrorSuccess) {
        qCWarning(lcApp).noquote() << "Failed to open registry key:" << subKey << "Error code:" << opened;
        return false;
    }
    RegKeyInfo info;
    if (key.queryInfo(&info) != kErrorSuccess) {
        qCWarning(lcApp) << "Failed to query registry info";
        return false;
    }
    QStringList all;
    key.enumKeys(&all);
    for (const QString &name : std::as_const(all))
        if (uint32_t(name.size()) < kEnumNameChars)
            names.append(name);
    return !names.isEmpty();
}

QStringList RegistryFunction::EnumValueNames(Hive root, const QString &subKey, bool &opened)
{
    opened = false;
    QStringList names;
    RegKey key;
    const WinError e = key.open(root, subKey, kKeyRead, RegView::View64);
    if (e != kErrorSuccess) {
        qCWarning(lcApp) << "RegOpenKeyEx failed with code:" << e;
        return names;
    }
    RegKeyInfo info;
    if (key.queryInfo(&info) == kErrorSuccess) {
        for (uint32_t i = 0; i < info.values; ++i) {
            RegValue value;
            // The longest name length that Windows reports leaves out the closing NUL, hence the
            // one extra character. A value that fails to read is skipped and the later indexes are
            // still tried.
            if (key.enumValue(i, &value, info.maxValueNameLen + 1, info.maxValueLen) != kErrorSuccess)
                continue;
            // A DWORD counts only with exactly 4 bytes of data, since the stored type does not
            // guarantee the size. Text is accepted at any length.
            const bool keep = value.type == kRegSz || (value.type == kRegDword && value.data.size() == 4);
            if (!keep)
                continue;
            names.append(value.name);
        }
    }
    // Set even when the query failed or no value was kept, so the caller can tell an empty list
    // from a key that did not open.
    opened = true;
    return names;
}

QStringList RegistryFunction::EnumRegistrySubKeys(Hive root, const QString &subKey)
{
    QStringList names;
    RegKey key;
    if (key.open(root, subKey, kKeyRead, RegView::View64) != kErrorSuccess)
        return names;
    QStringList all;
    key.enumKeys(&all);
    // Unlike EnumSubKeys, which leaves out an overlong name and continues, this list ends there:
    // with the third name too long, only the first two come back.
    for (const QString &name : std::as_const(all)) {
        if (uint32_t(name.size()) >= kEnumNameChars)
            break;   // the first name that cannot be read ends the list
        names.append(name);
    }
    return names;
}

bool RegistryFunction::IsDirectory(const QString &path)
{
    const uint32_t attrs = fs::attributes(path);
    // The failure value has to be ruled out before the bit test, because it is a marker and not a
    // set of attribute bits.
    return attrs != fs::kInvalidAttributes && (attrs & fs::kAttrDirectory);
}
