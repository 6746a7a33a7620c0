/*
 * Answers Windows registry calls from a store of key nodes. A RegKey holds no node, only a path, a
 * view and its access rights; each operation locks the store, applies the view and looks the node
 * up again, so a key deleted meanwhile is reported as kErrorKeyDeleted. Reads pass through
 * readNode() and value changes through changeNode(), which check handle and rights first. Changes
 * run inside the store's modify() and set *changed when they alter something. The helpers at the
 * end work on whole trees without a handle.
 */
#include "Registry.h"
#include "PlatformDiagnostics.h"
#include "RegistryStore.h"
#include "RegistryText.h"


namespace platform {

using namespace regimpl;

namespace {
// KEY_SET_VALUE, KEY_CREATE_SUB_KEY, KEY_CREATE_LINK, DELETE, WRITE_DAC, WRITE_OWNER
constexpr uint32_t kWriteRights = 0x2 | 0x4 | 0x20 | 0x10000 | 0x40000 | 0x80000;
} // namespace

// ---- hive names ----

bool parseHive(const QString &name, Hive *hive)
{
    // Long and short names are both accepted, in any case. With a null hive the call only tests
    // the name; for an unknown name *hive keeps its value.
    static const struct { const char *name; Hive hive; } kNames[] = {
        {"HKEY_LOCAL_MACHINE", Hive::LocalMachine}, {"HKLM", Hive::LocalMachine},
        {"HKEY_CURRENT_USER", Hive::CurrentUser},   {"HKCU", Hive::CurrentUser},
        {"HKEY_USERS", Hive::Users},                {"HKU", Hive::Users},
        {"HKEY_CLASSES_ROOT", Hive::ClassesRoot},   {"HKCR", Hive::ClassesRoot},
    };
    for (const auto &n : kNames)
        if (name.compare(QLatin1String(n.name), Qt::CaseInsensitive) == 0) {
            if (hive)
                *hive = n.hive;
            return true;
        }
    return false;
}

QString hiveName(Hive hive)
{
    switch (hive) {
    case Hive::LocalMachine: return kHklm;
    case Hive::CurrentUser: return QStringLiteral("HKEY_CURRENT_USER");
    case Hive::Users: return kHku;
    case Hive::ClassesRoot: return QStringLiteral("HKEY_CLASSES_ROOT");
    }
    // Reached only by a value outside the enumeration.
    return {};
}

// ---- RegKey ----

namespace {

// What an open handle holds: a path, a view and the rights it was opened with.
struct KeyState {
    // Kept without the view so that openSub() can append to it and physical() can apply the view
    // to the whole path.
    QStringList logical;   // stored components before the view is applied
    RegView view = RegView::Default;
    uint32_t access = 0;
    bool open = false;
    QStringList physical() const { return applyView(logical, view); }
    QStringList physical(const QStringList &more) const { return applyView(logical + more, view); }
};

// Marks k open when its key exists and allows k's rights (store locked by the caller).
WinError attach(Store &s, KeyState k, KeyState *out)
{
    // The order decides the error: a missing key gives kErrorFileNotFound even where writing is
    // forbidden. *out is written only on success, so a handle closed beforehand stays closed.
    const QStringList phys = k.physical();
    if (!s.find(phys))
        return kErrorFileNotFound;
    // Only a request with a write right is tested here; a read-only open of an unwritable key
    // succeeds.
    if ((k.access & kWriteRights) && !s.writable(phys))
        return kErrorAccessDenied;
    k.open = true;
    *out = k;
    return kErrorSuccess;
}

// Makes the missing keys on phys; comps are the caller's new names (store locked by the caller).
WinError makeKey(Store &s, const QStringList &phys, const QStringList &comps)
{
    // Only the caller's names are checked; phys also holds components from the hive base and the
    // view.
    for (const QString &c : comps)
        if (!validKeyName(c))
            return kErrorInvalidParameter;
    if (!s.writable(phys))
        return kErrorAccessDenied;
    return s.modify([&](Node *root, bool *changed) -> WinError {
        Node *n = root;
        for (qsizetype i = 0; i < phys.size(); ++i) {
            Node *c = n->child(phys[i]);
            if (!c) {
                // Components 0 and 1 must exist already; from component 2 on, missing ones are
                // added. This refusal therefore comes before any key has been added.
                if (i < 2)   // hives and their top keys are not created
                    return kErrorAccessDenied;
                c = n->addChild(phys[i]);
                *changed = true;
            }
            n = c;
        }
        return kErrorSuccess;
    });
}

// open() and create() below a hive.
WinError openTop(Hive hive, const QString &subKey, uint32_t access, RegView view, bool create, KeyState *out)
{
    QStringList comps;
    // Success converts to false, so the body runs only for an error.
    if (const WinError e = splitSubKey(subKey, &comps))
        return e;
    // One lock covers lookup, creation and attach(), so the key cannot vanish or be made by
    // someone else in between.
    const LockedStore s;
    KeyState k;
    k.logical = hiveBase(hive, s->sid) + comps;
    k.view = effectiveView(view, access);
    k.access = access;
    // An existing key is simply opened. Its write rights are then tested by attach(), not by
    // makeKey().
    if (create && !s->find(k.physical()))
        if (const WinError e = makeKey(*s, k.physical(), comps))
            return e;
    return attach(*s, k, out);
}

// Runs fn on the store, locked and current, for an open handle that holds `right`.
template <typename Fn>
WinError withStore(const KeyState *k, uint32_t right, Fn &&fn)
{
    // Handle and right are tested before the store is locked, so a refused call does not touch it.
    if (!k || !k->open)
        return kErrorInvalidHandle;
    if (!(k->access & right))
        return kErrorAccessDenied;
    const LockedStore s;
    return fn(*s);
}

// Runs read on the node of an open handle that holds `right`.
template <typename Read>
WinError readNode(const KeyState *k, uint32_t right, Read &&read)
{
    return withStore(k, right, [&](Store &s) -> WinError {
        // The node pointer is good only while withStore() holds the lock; read must copy what it
        // needs and not keep the pointer.
        const Node *n = s.find(k->physical());
        return n ? read(*n) : kErrorKeyDeleted;
    });
}

// Runs change on the node of an open handle that may set values; argsValid is checked
// once the handle is known to hold the right (kErrorInvalidParameter when false).
template <typename Change>
WinError changeNode(const KeyState *k, bool argsValid, Change &&change)
{
    // Errors come in a fixed order: closed handle, missing right, bad arguments, unwritable path,
    // deleted key.
    return withStore(k, kKeySetValue, [&](Store &s) -> WinError {
        if (!argsValid)
            return kErrorInvalidParameter;
        const QStringList phys = k->physical();
        if (!s.writable(phys))
            return kErrorAccessDenied;
        return s.modify([&](Node *root, bool *changed) -> WinError {
            // Looked up from the root that modify() passes in, since the change has to be made in
            // that tree.
            Node *n = findNode(root, phys);
            return n ? change(*n, changed) : kErrorKeyDeleted;
        });
    });
}

// Copies name and type, then the data when it fits the caller's maxBytes buffer.
WinError copyValue(const RegValue &v, RegValue *out, uint32_t maxBytes)
{
    // Name and type are filled in even when the data is too long, with data left empty. Ten bytes
    // against maxBytes 8 give kErrorMoreData; against 10 they fit. The limit applies with a null
    // out too.
    if (out) {
        out->name = v.name;
        out->type = v.type;
        out->data.clear();
    }
    if (quint64(v.data.size()) > maxBytes)
        return kErrorMoreData;
    if (out)
        out->data = v.data;
    return kErrorSuccess;
}

} // namespace

// Adds nothing to KeyState, so d.get() can be passed straight to the helpers above.
struct RegKey::Impl : KeyState {};

RegKey::RegKey() : d(std::make_unique<Impl>()) {}
RegKey::~RegKey() = default;
// A moved-from RegKey has a null d; isOpen() and close() allow for that.
RegKey::RegKey(RegKey &&) noexcept = default;
RegKey &RegKey::operator=(RegKey &&) noexcept = default;

bool RegKey::isOpen() const { return d && d->open; }

// Leaves d non-null in both branches, which open(), create() and openSub() rely on when they pass
// d.get() on as the output.
void RegKey::close()
{
    if (d)
        *d = Impl();
    else
        d = std::make_unique<Impl>();
}

WinError RegKey::open(Hive hive, const QString &subKey, uint32_t access, RegView view)
{
    // The old key is given up first, so a failed open leaves the handle closed, not on its former
    // key.
    close();
    return openTop(hive, subKey, access, view, false, d.get());
}

WinError RegKey::create(Hive hive, const QString &subKey, uint32_t access, RegView view)
{
    close();
    return openTop(hive, subKey, access, view, true, d.get());
}

WinError RegKey::openSub(const RegKey &parent, const QString &subKey, uint32_t access)
{
    if (!parent.isOpen()) {
        close();
        return kErrorInvalidHandle;
    }
    // Copied before close(), which would otherwise wipe the parent's path when both are the same
    // object. In that case a failure also costs the caller the parent handle.
    const KeyState base = *parent.d;   // parent may be *this
    close();
    QStringList comps;
    if (const WinError e = splitSubKey(subKey, &comps))
        return e;
    const LockedStore s;
    // Tells a deleted parent (kErrorKeyDeleted) from a missing subkey, which attach() reports as
    // kErrorFileNotFound.
    if (!s->find(base.physical()))
        return kErrorKeyDeleted;
    KeyState k;
    k.logical = base.logical + comps;
    // A view chosen for the parent wins over view bits in access; those count only when the parent
    // has the default view. Rights are not inherited: access alone sets them.
    k.view = base.view != RegView::Default ? base.view : effectiveView(RegView::Default, access);
    k.access = access;
    return attach(*s, k, d.get());
}

QString RegKey::path() const
{
    if (!isOpen())
        return {};
    const LockedStore s;
    return s->storedPath(d->physical());
}

WinError RegKey::queryValue(const QString &name, RegValue *out, uint32_t maxBytes) const
{
    // A missing value gives kErrorFileNotFound, a missing key kErrorKeyDeleted, so callers can
    // tell them apart.
    return readNode(d.get(), kKeyQueryValue, [&](const Node &n) -> WinError {
        const qsizetype i = n.valueIndex(name);
        return i < 0 ? kErrorFileNotFound : copyValue(n.values[i], out, maxBytes);
    });
}

WinError RegKey::setValue(const QString &name, uint32_t type, const QByteArray &data)
{
    // A name of exactly kMaxValueName characters is still accepted.
    return changeNode(d.get(), name.size() <= kMaxValueName, [&](Node &n, bool *changed) -> WinError {
        n.setValue(name, type, data);
        *changed = true;
        return kErrorSuccess;
    });
}

// The stored data includes the terminator: "ab" takes 6 bytes.
WinError RegKey::setString(const QString &name, const QString &text) { return setValue(name, kRegSz, dataFromString(text)); }
WinError RegKey::setDword(const QString &name, uint32_t value) { return setValue(name, kRegDword, littleEndian(value, 4)); }

WinError RegKey::deleteValue(const QString &name)
{
    return changeNode(d.get(), true, [&](Node &n, bool *changed) -> WinError {
        const qsizetype i = n.valueIndex(name);
        if (i < 0)
            return kErrorFileNotFound;
        n.values.removeAt(i);
        *changed = true;
        return kErrorSuccess;
    });
}

// The handle's access rights are not consulted, only that it is open; whether the delete is
// allowed depends on the target's path and content.
WinError RegKey::deleteSubKey(const QString &subKey)
{
    if (!isOpen())
        return kErrorInvalidHandle;
    QStringList comps;
    if (const WinError e = splitSubKey(subKey, &comps))
        return e;
    const LockedStore s;
    const QStringList self = d->physical();
    const QStringList target = d->physical(comps);
    return s->modify([&](Node *root, bool *changed) -> WinError {
        // Tested before the target, because a deleted handle key would otherwise look like a
        // missing subkey.
        if (!findNode(root, self))
            return kErrorKeyDeleted;
        Node *n = findNode(root, target);
        if (!n)
            return kErrorFileNotFound;
        // Paths of one or two components, the hives and their top keys, stay. A key with subkeys
        // is refused as well, so a tree has to be deleted from its leaves upward; values do not
        // prevent deletion.
        if (target.size() <= 2 || !s->writable(target) || !n->children.empty())
            return kErrorAccessDenied;
        n->parent->removeChild(n->name);
        *changed = true;
        return kErrorSuccess;
    });
}

// The lock is released between calls, so adding or deleting subkeys can shift the indexes during a
// loop. enumKeys() takes all names under one lock.
WinError RegKey::enumKey(uint32_t index, QString *name, uint32_t maxNameChars) const
{
    return readNode(d.get(), kKeyEnumerateSubKeys, [&](const Node &n) -> WinError {
        const Node *c = n.nthChild(index);
        if (!c)
            return kErrorNoMoreItems;
        // The limit counts a terminating NUL: a name of 8 characters needs maxNameChars of at
        // least 9.
        if (quint64(c->name.size()) >= maxNameChars)
            return kErrorMoreData;
        if (name)
            *name = c->name;
        return kErrorSuccess;
    });
}

WinError RegKey::enumKeys(QStringList *names) const
{
    return readNode(d.get(), kKeyEnumerateSubKeys, [&](const Node &n) -> WinError {
        if (names) {
            names->clear();
            names->reserve(qsizetype(n.children.size()));
            for (const auto &[key, c] : n.children)
                names->append(c->name);
        }
        return kErrorSuccess;
    });
}

WinError RegKey::enumValue(uint32_t index, RegValue *out, uint32_t maxNameChars, uint32_t maxBytes) const
{
    return readNode(d.get(), kKeyQueryValue, [&](const Node &n) -> WinError {
        // Compared as 64-bit unsigned, so a large index is not turned negative.
        if (index >= quint64(n.values.size()))
            return kErrorNoMoreItems;
        const RegValue &v = n.values[index];
        // Here out is left untouched, unlike data that is too long, where copyValue() has already
        // set name and type.
        if (quint64(v.name.size()) >= maxNameChars)
            return kErrorMoreData;
        return copyValue(v, out, maxBytes);
    });
}

// Needs the query right even for the subkey counts. Name lengths are in UTF-16 units without a
// terminator, data lengths in bytes, so a caller sizing a buffer for enumKey() or enumValue() adds
// one: a longest name of 8 means maxNameChars 9.
WinError RegKey::queryInfo(RegKeyInfo *info) const
{
    return readNode(d.get(), kKeyQueryValue, [&](const Node &n) -> WinError {
        RegKeyInfo r;
        r.subKeys = uint32_t(n.children.size());
        for (const auto &[key, c] : n.children)
            r.maxSubKeyLen = std::max(r.maxSubKeyLen, uint32_t(c->name.size()));
        r.values = uint32_t(n.values.size());
        for (const RegValue &v : n.values) {
            r.maxValueNameLen = std::max(r.maxValueNameLen, uint32_t(v.name.size()));
            r.maxValueLen = std::max(r.maxValueLen, uint32_t(v.data.size()));
        }
        if (info)
            *info = r;
        return kErrorSuccess;
    });
}

QString RegKey::stringFromData(const QByteArray &utf16le)
{
    QString out;
    // The division drops an odd last byte, which keeps the index 2 * i + 1 within the data.
    const qsizetype units = utf16le.size() / 2;
    out.reserve(units);
    for (qsizetype i = 0; i < units; ++i) {
        // The uchar casts stop bytes of 0x80 and above from being sign-extended into the other
        // half. The bytes 41 00 42 00 00 00 give "AB", ending at the zero unit.
        const char16_t u = char16_t(uchar(utf16le[2 * i]) | (uchar(utf16le[2 * i + 1]) << 8));
        if (!u)
            break;
        out += QChar(u);
    }
    return out;
}

QByteArray RegKey::dataFromString(const QString &text)
{
    QByteArray out;
    out.reserve((text.size() + 1) * 2);
    for (QChar c : text) {
        out.append(char(c.unicode() & 0xff));
        out.append(char(c.unicode() >> 8));
    }
    // The terminator is added to an empty text too, which becomes 2 zero bytes.
    out.append(2, '\0');
    return out;
}

// ---- whole-store helpers ----

namespace registry {

bool seed(const QString &text)
{
    const LockedStore s;
    QList<SeedOp> ops;
    QString error;
    // The whole text is parsed before anything is applied, so a refused seed leaves the store as
    // it was.
    if (!parseText(text, s->sid, false, &ops, &error)) {
        qCWarning(lcPlatform).noquote() << "registry seed refused:" << error;
        return false;
    }
    return s->modify([&](Node *root, bool *changed) -> WinError {
        applyOps(root, ops);
        *changed = true;
        return kErrorSuccess;
    }) == kErrorSuccess;
}

// A blank path dumps the whole store. A malformed path and a missing key both give an empty
// string.
QString dump(const QString &keyPath)
{
    const LockedStore s;
    if (keyPath.trimmed().isEmpty())
        return s->dumpAll();
    QStringList comps;
    if (!canonicalPath(keyPath, s->sid, &comps))
        return {};
    const Node *n = s->find(comps);
    if (!n)
        return {};
    QString out;
    writeTree(n, s->storedPath(comps), &out);
    return out;
}

// Changes nothing and reports success for whichever hive is given.
WinError disableReflection(Hive) { return kErrorSuccess; }

} // namespace registry

} // namespace platform
