#pragma once
#include <QChar>
#include <QString>
#include <QStringList>

namespace platform::winpath {

// A drive path parsed once into its root ("C:\", the letter as written) and its names, "." and
// ".." resolved as clean() does. A walk extends it one listed name at a time and the file
// layer's resolution reads its names, so no step splits, cleans or joins the string again.
class PathValue {
public:
    PathValue() = default;
    // Invalid for anything but an absolute drive path ("C:\..."; "\\?\" prefix allowed).
    static PathValue parse(const QString &path);

    bool isValid() const { return !m_root.isEmpty(); }
    bool isRoot() const { return isValid() && m_names.isEmpty(); }
    QChar drive() const { return isValid() ? m_root.at(0).toUpper() : QChar(); }
    const QString &root() const { return m_root; }
    const QStringList &names() const { return m_names; }
    QString text() const;   // as clean() writes it: "C:\" or "C:\a\b"
    // One entry of this folder; invalid when name is not one component (empty, ".", "..", or
    // holding a separator), so a host name never widens the path.
    PathValue child(const QString &name) const;
    PathValue parent() const;               // invalid for a root
    PathValue prefix(qsizetype count) const; // the root and the first count names

private:
    QString m_root;
    QStringList m_names;
};

} // namespace platform::winpath
