#pragma once
#include "WinError.h"
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>

// The registry of the machine: a file-backed store (registry.reg in the machine folder).
// Keys are case-insensitive and case-preserving; values keep their type and raw bytes
// (REG_SZ and REG_EXPAND_SZ as UTF-16LE with a terminator). HKEY_CURRENT_USER is
// HKEY_USERS\<user SID>; HKEY_CLASSES_ROOT is HKLM\SOFTWARE\Classes. The 32-bit view
// redirects HKLM\SOFTWARE to HKLM\SOFTWARE\WOW6432Node. Without elevation HKLM and other
// users' hives are read-only (kErrorAccessDenied). Sub-keys enumerate sorted without case,
// values in insertion order. Several processes may use the store at once.
//
// Rights, as a standard Windows user sees them:
//   - open()/create()/openSub() asking for any write right (kKeySetValue, kKeyCreateSubKey,
//     kKeyWrite, kKeyAllAccess, ...) on a key the process may not change fail with
//     kErrorAccessDenied; kKeyRead opens them. A missing key gives kErrorFileNotFound first.
//   - every call also needs the right for itself on its handle: queryValue, enumValue and
//     queryInfo need KEY_QUERY_VALUE (in kKeyRead), enumKey KEY_ENUMERATE_SUB_KEYS (in
//     kKeyRead), setValue/deleteValue kKeySetValue; a write through a read handle gives
//     kErrorAccessDenied. deleteSubKey needs the right to change the target key.
//   - the process may change HKEY_USERS\<own SID> (and <own SID>_Classes) always, the rest
//     only when elevated. No one creates or deletes keys directly below HKEY_LOCAL_MACHINE
//     or HKEY_USERS (the hives); registry::seed ignores all rights.
//   - the usual top keys (HKLM\SOFTWARE, HKLM\SOFTWARE\Classes, HKLM\SOFTWARE\WOW6432Node,
//     HKLM\SYSTEM, HKEY_USERS\<own SID>\Software) always exist.
// A sub-key path may not begin with "\" (kErrorBadPathname); empty components are skipped.
// Key names are at most 255 characters, value names at most 16383.
// An open key is a path: when the key is deleted meanwhile, calls give kErrorKeyDeleted.
//
// Text form (file and seeding):
//   [HKEY_LOCAL_MACHINE\SOFTWARE\Vendor\App]
//   "Name"="text"            REG_SZ
//   "Count"=dword:0000002a   REG_DWORD
//   "Big"=qword:...          REG_QWORD (16 hex digits, the number)
//   "Raw"=hex:01,02          REG_BINARY
//   "Path"=hex(2):...        REG_EXPAND_SZ (raw bytes)      hex(7): REG_MULTI_SZ, hex(N): any type
//   @="default value"
// Escapes inside quotes: \\ \" \n \r \t \0 and \uHHHH. A REG_SZ whose bytes are not one
// clean terminated text is written as hex(1):. Lines starting with ";" are comments; hex data
// may continue on the next line after a trailing "\". A damaged line of the file costs only
// itself (a damaged key line also the values below it): the rest is read, with a warning.
// Seeding also understands
// [HKEY_CURRENT_USER\...], [HKCR\...] and the short hive names, "Name"=expand:"text",
// "Name"=multi:"a","b", "Name"=- (delete the value) and [-HKEY_...\Key] (delete the tree).
namespace platform {

enum RegType : uint32_t { kRegNone = 0, kRegSz = 1, kRegExpandSz = 2, kRegBinary = 3,
                          kRegDword = 4, kRegMultiSz = 7, kRegQword = 11 };
enum class Hive { LocalMachine, CurrentUser, Users, ClassesRoot };
enum class RegView { Default, View64, View32 };
enum RegAccess : uint32_t { kKeyRead = 0x20019, kKeyWrite = 0x20006, kKeyAllAccess = 0xF003F,
                            kKeySetValue = 0x2, kKeyCreateSubKey = 0x4,
                            kKeyQueryValue = 0x1, kKeyEnumerateSubKeys = 0x8,
                            kKeyWow64_64Key = 0x100, kKeyWow64_32Key = 0x200 };   // view bits, as on Windows

// "HKEY_LOCAL_MACHINE", "HKLM", "HKEY_CURRENT_USER", "HKCU", "HKEY_USERS", "HKU", "HKEY_CLASSES_ROOT", "HKCR".
bool parseHive(const QString &name, Hive *hive);
QString hiveName(Hive hive);

struct RegValue {
    QString name;
    uint32_t type = kRegNone;
    QByteArray data;
};

struct RegKeyInfo {
    uint32_t subKeys = 0, maxSubKeyLen = 0, values = 0, maxValueNameLen = 0, maxValueLen = 0;
};

// An open key. Every call returns a Windows code (kErrorSuccess on success).
class RegKey {
public:
    RegKey();
    ~RegKey();
    RegKey(RegKey &&) noexcept;
    RegKey &operator=(RegKey &&) noexcept;

    WinError open(Hive hive, const QString &subKey, uint32_t access = kKeyRead, RegView view = RegView::Default);
    WinError create(Hive hive, const QString &subKey, uint32_t access = kKeyAllAccess, RegView view = RegView::Default);
    WinError openSub(const RegKey &parent, const QString &subKey, uint32_t access = kKeyRead);
    bool isOpen() const;
    void close();
    QString path() const;   // "HKEY_USERS\S-1-...\Software\..." as stored

    // maxBytes emulates the caller's buffer: larger data gives kErrorMoreData (and no data).
    WinError queryValue(const QString &name, RegValue *out, uint32_t maxBytes = UINT32_MAX) const;
    WinError setValue(const QString &name, uint32_t type, const QByteArray &data);
    WinError setString(const QString &name, const QString &text);   // REG_SZ
    WinError setDword(const QString &name, uint32_t value);
    WinError deleteValue(const QString &name);
    // Deletes an empty sub-key; a key that has sub-keys is refused (kErrorAccessDenied).
    // "" deletes the key itself.
    WinError deleteSubKey(const QString &subKey);
    // maxNameChars emulates the caller's name buffer in characters with the terminator
    // (a name fits when it is shorter than the buffer; kErrorMoreData when it does not).
    // An index past the end gives kErrorNoMoreItems.
    WinError enumKey(uint32_t index, QString *name, uint32_t maxNameChars = 256) const;
    // Every sub-key name in enumeration order, in one pass (index by index would walk the
    // children again for every index).
    WinError enumKeys(QStringList *names) const;
    WinError enumValue(uint32_t index, RegValue *out, uint32_t maxNameChars = 16384, uint32_t maxBytes = UINT32_MAX) const;
    WinError queryInfo(RegKeyInfo *info) const;

    static QString stringFromData(const QByteArray &utf16le);   // up to the first terminator
    static QByteArray dataFromString(const QString &text);      // UTF-16LE with terminator

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

// Whole-store helpers for tests and set-up.
namespace registry {
bool seed(const QString &text);            // merges a text-form fragment into the store (false, and nothing applied, on a syntax error)
QString dump(const QString &keyPath = {}); // text form of the store or of one key tree ("" when missing)
// RegDisableReflectionKey: there is no reflection here, so it always succeeds.
WinError disableReflection(Hive hive);
}

} // namespace platform
