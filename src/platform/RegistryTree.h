#pragma once
#include "Registry.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <map>
#include <memory>

// The key tree of the registry store and the rules for its paths (internal to the registry).
namespace platform::regimpl {

constexpr qsizetype kMaxKeyName = 255;
constexpr qsizetype kMaxValueName = 16383;

extern const QString kHklm;       // "HKEY_LOCAL_MACHINE"
extern const QString kHku;        // "HKEY_USERS"
extern const QString kSoftware;   // "SOFTWARE"
extern const QString kWow;        // "WOW6432Node"

inline bool same(const QString &a, const QString &b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

// One key: its values in insertion order, its sub-keys by upper-case name (enumeration order).
struct Node {
    QString name;
    QList<RegValue> values;
    std::map<QString, std::unique_ptr<Node>> children;
    Node *parent = nullptr;

    Node *child(const QString &n) const;
    Node *addChild(const QString &n);   // the existing one when there is one
    void removeChild(const QString &n);
    qsizetype valueIndex(const QString &n) const;   // -1 when missing
    void setValue(const QString &n, uint32_t type, const QByteArray &data);
    const Node *nthChild(uint32_t index) const;
};

Node *findNode(Node *root, const QStringList &comps);

// The stored components a hive begins with ({"HKEY_USERS", sid} for HKEY_CURRENT_USER).
QStringList hiveBase(Hive hive, const QString &sid);
// The 32-bit view sees HKLM\SOFTWARE\WOW6432Node in place of HKLM\SOFTWARE.
QStringList applyView(QStringList comps, RegView view);
RegView effectiveView(RegView view, uint32_t access);
// kErrorBadPathname for a leading "\"; empty components are skipped.
WinError splitSubKey(const QString &subKey, QStringList *out);
bool validKeyName(const QString &n);
// "HKCU\Software\X" and friends -> stored components ({"HKEY_USERS", sid, "Software", "X"}).
bool canonicalPath(const QString &path, const QString &sid, QStringList *out);

// The low `bytes` bytes of n, least significant first.
QByteArray littleEndian(quint64 n, int bytes);

} // namespace platform::regimpl
