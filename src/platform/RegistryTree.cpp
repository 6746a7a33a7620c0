/*
 * Implements the key tree and the path rules that turn outside names into places in it. Children
 * are stored under their upper-case name while each node keeps its first spelling, so lookup
 * ignores case and output preserves it. Paths are component lists starting at HKEY_LOCAL_MACHINE
 * or HKEY_USERS; aliases and the 32-bit view are resolved into such a list before findNode walks
 * it.
 */
#include "RegistryTree.h"

namespace platform::regimpl {

const QString kHklm = QStringLiteral("HKEY_LOCAL_MACHINE");
const QString kHku = QStringLiteral("HKEY_USERS");
const QString kSoftware = QStringLiteral("SOFTWARE");
const QString kWow = QStringLiteral("WOW6432Node");

Node *Node::child(const QString &n) const
{
    auto it = children.find(n.toUpper());
    return it == children.end() ? nullptr : it->second.get();
}

Node *Node::addChild(const QString &n)
{
    // An existing child keeps its spelling, even when n differs in case.
    if (Node *c = child(n))
        return c;
    auto c = std::make_unique<Node>();
    c->name = n;
    c->parent = this;
    Node *raw = c.get();
    children.emplace(n.toUpper(), std::move(c));
    return raw;
}

// Destroys the whole subtree. n may be the name of the dying node itself, as in applyOps; toUpper
// yields a separate key before the erase.
void Node::removeChild(const QString &n) { children.erase(n.toUpper()); }

qsizetype Node::valueIndex(const QString &n) const
{
    for (qsizetype i = 0; i < values.size(); ++i)
        if (same(values[i].name, n))
            return i;
    return -1;
}

void Node::setValue(const QString &n, uint32_t type, const QByteArray &data)
{
    const qsizetype i = valueIndex(n);
    // Overwriting in place keeps the value's position and stored name, so the enumeration order
    // does not change.
    if (i >= 0) {
        values[i].type = type;
        values[i].data = data;
    } else {
        values.append(RegValue{n, type, data});
    }
}

const Node *Node::nthChild(uint32_t index) const
{
    if (index >= children.size())
        return nullptr;
    return std::next(children.begin(), index)->second.get();
}

Node *findNode(Node *root, const QStringList &comps)
{
    Node *n = root;
    for (const QString &c : comps) {
        n = n->child(c);
        if (!n)
            return nullptr;
    }
    return n;
}

QStringList hiveBase(Hive hive, const QString &sid)
{
    switch (hive) {
    case Hive::LocalMachine: return {kHklm};
    case Hive::Users: return {kHku};
    case Hive::CurrentUser: return {kHku, sid};
    case Hive::ClassesRoot: return {kHklm, kSoftware, QStringLiteral("Classes")};
    }
    return {kHklm};
}

QStringList applyView(QStringList comps, RegView view)
{
    // HKLM\SOFTWARE\Vendor becomes HKLM\SOFTWARE\WOW6432Node\Vendor. A path already below
    // WOW6432Node stays as it is, so applying the view twice does no harm.
    if (view == RegView::View32 && comps.size() >= 2 && same(comps[0], kHklm) && same(comps[1], kSoftware)
        && !(comps.size() >= 3 && same(comps[2], kWow)))
        comps.insert(2, kWow);
    return comps;
}

// An explicit view wins over the access bits, and the 32-bit flag wins if both are set.
RegView effectiveView(RegView view, uint32_t access)
{
    if (view != RegView::Default)
        return view;
    if (access & kKeyWow64_32Key)
        return RegView::View32;
    if (access & kKeyWow64_64Key)
        return RegView::View64;
    return RegView::Default;
}

WinError splitSubKey(const QString &subKey, QStringList *out)
{
    if (subKey.startsWith(u'\\'))
        return kErrorBadPathname;
    *out = subKey.split(u'\\', Qt::SkipEmptyParts);
    return kErrorSuccess;
}

bool validKeyName(const QString &n)
{
    if (n.isEmpty() || n.size() > kMaxKeyName)
        return false;
    // Key lines are written without escapes, so a line break in a name would split its line.
    for (QChar c : n)
        if (c.unicode() < 0x20)
            return false;
    return true;
}

bool canonicalPath(const QString &path, const QString &sid, QStringList *out)
{
    // Key names may begin or end with blanks: only the hive name is trimmed.
    QStringList parts = path.split(u'\\', Qt::SkipEmptyParts);
    Hive hive;
    if (parts.isEmpty() || !parseHive(parts.first().trimmed(), &hive))
        return false;
    parts.removeFirst();
    *out = hiveBase(hive, sid) + parts;
    return true;
}

QByteArray littleEndian(quint64 n, int bytes)
{
    QByteArray d(bytes, 0);
    // Lowest byte first: 0x0102 in four bytes is 02 01 00 00. bytes must not exceed 8, the width
    // of n.
    for (int i = 0; i < bytes; ++i)
        d[i] = char((n >> (8 * i)) & 0xff);
    return d;
}

} // namespace platform::regimpl
