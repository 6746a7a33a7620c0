#pragma once
#include <QString>
#include <QStringList>
#include <QVariant>

// The toolkit's settings object in native format, on this host an adapter over the
// machine's registry. Paths as "HKEY_CURRENT_USER\SOFTWARE\Vendor\App", or an
// organisation/application pair, which maps to HKCU\Software\<org>\<app>.
// Integers are REG_DWORD, texts REG_SZ, booleans the texts "true"/"false",
// byte arrays REG_BINARY, 64-bit integers REG_QWORD, text lists REG_MULTI_SZ. Reading gives
// an int for a REG_DWORD, a QString for REG_SZ/REG_EXPAND_SZ (so a boolean reads back as
// "true", which toBool() understands), qlonglong for REG_QWORD, QStringList for
// REG_MULTI_SZ and QByteArray for anything else. Keys with "/" (or "\") address sub-keys;
// childGroups() are the sub-keys, remove() of a group removes its whole tree, remove("")
// empties the current group. Writes go to the registry at once (sync() has nothing to do).
// Writes that the registry refuses are dropped (status() tells: AccessError, sticky).
namespace platform {

class Settings {
public:
    enum Status { NoError, AccessError };
    explicit Settings(const QString &keyPath);
    Settings(const QString &organization, const QString &application);

    QVariant value(const QString &key, const QVariant &defaultValue = {}) const;
    void setValue(const QString &key, const QVariant &value);
    void remove(const QString &key);           // a value, or a group with everything below it
    bool contains(const QString &key) const;
    QStringList childGroups() const;
    QStringList childKeys() const;
    QStringList allKeys() const;
    void beginGroup(const QString &prefix);
    void endGroup();
    QString group() const;
    void sync() {}
    Status status() const { return m_status; }
    QString keyPath() const { return m_root; }

private:
    QString fullKey(const QString &key, QString *valueName) const;
    QString m_root;
    QStringList m_groups;
    Status m_status = NoError;
};

} // namespace platform
