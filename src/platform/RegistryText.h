#pragma once
#include "RegistryTree.h"

#include <QList>
#include <QString>
#include <QStringList>

// The text form of the registry (see Registry.h): its parser and its formatter.
namespace platform::regimpl {

// One line of a text form, as it changes a tree.
struct SeedOp {
    enum Kind { Key, DeleteTree, SetValue, DeleteValue } kind;
    QStringList path;   // stored components
    RegValue value;
};

// Reads text into operations (HKEY_CURRENT_USER is the user of sid). Strict: the first damaged
// line makes it false. Lenient: a damaged line is skipped (a damaged key line with the values
// below it) and the rest is still read; false then tells of the first damage. *error names
// the line.
bool parseText(const QString &text, const QString &sid, bool lenient, QList<SeedOp> *ops, QString *error);
void applyOps(Node *root, const QList<SeedOp> &ops);

// Appends the text form of n and its sub-keys, n's key line naming path.
void writeTree(const Node *n, const QString &path, QString *out);

} // namespace platform::regimpl
