#include "Registry.h"
#include "FsResolve.h"
#include "Machine.h"

#include <QDebug>
#include <QFile>
#include <QMutex>
#include <QMutexLocker>

#include <cerrno>
#include <fcntl.h>
#include <functional>
#include <map>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

constexpr qsizetype kMaxKeyName = 255;
constexpr qsizetype kMaxValueName = 16383;
// KEY_SET_VALUE, KEY_CREATE_SUB_KEY, KEY_CREATE_LINK, DELETE, WRITE_DAC, WRITE_OWNER
constexpr uint32_t kWriteRights = 0x2 | 0x4 | 0x20 | 0x10000 | 0x40000 | 0x80000;

const QString kHklm = QStringLiteral("HKEY_LOCAL_MACHINE");
const QString kHku = QStringLiteral("HKEY_USERS");
const QString kSoftware = QStringLiteral("SOFTWARE");
const QString kWow = QStringLiteral("WOW6432Node");

bool same(const QString &a, const QString &b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

// ---- the tree ----

struct Node {
    QString name;
    QList<RegValue> values;                              // insertion order
    std::map<QString, std::unique_ptr<Node>> children;   // by upper-case name: enumeration order
    Node *parent = nullptr;

    Node *child(const QString &n) const
    {
        auto it = children.find(n.toUpper());
        return it == children.end() ? nullptr : it->second.get();
    }
    Node *addChild(const QString &n)
    {
        if (Node *c = child(n))
            return c;
        auto c = std::make_unique<Node>();
        c->name = n;
        c->parent = this;
        Node *raw = c.get();
        children.emplace(n.toUpper(), std::move(c));
        return raw;
    }
    void removeChild(const QString &n) { children.erase(n.toUpper()); }
    qsizetype valueIndex(const QString &n) const
    {
        for (qsizetype i = 0; i < values.size(); ++i)
            if (same(values[i].name, n))
                return i;
        return -1;
    }
    void setValue(const QString &n, uint32_t type, const QByteArray &data)
    {
        const qsizetype i = valueIndex(n);
        if (i >= 0) {
            values[i].type = type;
            values[i].data = data;
        } else {
            values.append(RegValue{n, type, data});
        }
    }
    const Node *nthChild(uint32_t index) const
    {
        if (index >= children.size())
            return nullptr;
        return std::next(children.begin(), index)->second.get();
    }
};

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

// The 32-bit view sees HKLM\SOFTWARE\WOW6432Node in place of HKLM\SOFTWARE.
QStringList applyView(QStringList comps, RegView view)
{
    if (view == RegView::View32 && comps.size() >= 2 && same(comps[0], kHklm) && same(comps[1], kSoftware)
        && !(comps.size() >= 3 && same(comps[2], kWow)))
        comps.insert(2, kWow);
    return comps;
}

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
    for (QChar c : n)
        if (c.unicode() < 0x20)
            return false;
    return true;
}

// "HKCU\Software\X" and friends -> stored components ({"HKEY_USERS", sid, "Software", "X"}).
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

// ---- text form ----

QString quote(const QString &s)
{
    QString out;
    out.reserve(s.size() + 2);
    out += u'"';
    for (QChar c : s) {
        const char16_t u = c.unicode();
        switch (u) {
        case u'\\': out += QStringLiteral("\\\\"); break;
        case u'"': out += QStringLiteral("\\\""); break;
        case u'\n': out += QStringLiteral("\\n"); break;
        case u'\r': out += QStringLiteral("\\r"); break;
        case u'\t': out += QStringLiteral("\\t"); break;
        case 0: out += QStringLiteral("\\0"); break;
        default:
            if (u < 0x20 || u == 0x7f || c.isSurrogate())
                out += QStringLiteral("\\u%1").arg(uint(u), 4, 16, QLatin1Char('0'));
            else
                out += c;
        }
    }
    out += u'"';
    return out;
}

QString hexBytes(const QByteArray &data)
{
    QString out;
    out.reserve(data.size() * 3);
    for (qsizetype i = 0; i < data.size(); ++i) {
        if (i)
            out += u',';
        out += QStringLiteral("%1").arg(uint(uchar(data[i])), 2, 16, QLatin1Char('0'));
    }
    return out;
}

// A REG_SZ that is exactly one terminated text without inner terminators.
bool isCleanString(const QByteArray &data)
{
    if (data.size() < 2 || data.size() % 2)
        return false;
    const qsizetype units = data.size() / 2;
    for (qsizetype i = 0; i < units; ++i) {
        const bool zero = data[2 * i] == 0 && data[2 * i + 1] == 0;
        if (zero != (i == units - 1))
            return false;
    }
    return true;
}

QString formatValue(const RegValue &v)
{
    QString line = v.name.isEmpty() ? QStringLiteral("@") : quote(v.name);
    line += u'=';
    if (v.type == kRegSz && isCleanString(v.data)) {
        line += quote(RegKey::stringFromData(v.data));
    } else if (v.type == kRegDword && v.data.size() == 4) {
        uint32_t n = 0;
        for (int i = 3; i >= 0; --i)
            n = (n << 8) | uchar(v.data[i]);
        line += QStringLiteral("dword:%1").arg(n, 8, 16, QLatin1Char('0'));
    } else if (v.type == kRegQword && v.data.size() == 8) {
        quint64 n = 0;
        for (int i = 7; i >= 0; --i)
            n = (n << 8) | uchar(v.data[i]);
        line += QStringLiteral("qword:%1").arg(n, 16, 16, QLatin1Char('0'));
    } else if (v.type == kRegBinary) {
        line += QStringLiteral("hex:") + hexBytes(v.data);
    } else {
        line += QStringLiteral("hex(%1):").arg(v.type, 0, 16) + hexBytes(v.data);
    }
    return line;
}

void writeTree(const Node *n, const QString &path, QString *out)
{
    *out += u'[' + path + QStringLiteral("]\n");
    for (const RegValue &v : n->values)
        *out += formatValue(v) + u'\n';
    *out += u'\n';
    for (const auto &[key, c] : n->children)
        writeTree(c.get(), path + u'\\' + c->name, out);
}

// The low `bytes` bytes of n, least significant first.
QByteArray littleEndian(quint64 n, int bytes)
{
    QByteArray d(bytes, 0);
    for (int i = 0; i < bytes; ++i)
        d[i] = char((n >> (8 * i)) & 0xff);
    return d;
}

struct SeedOp {
    enum Kind { Key, DeleteTree, SetValue, DeleteValue } kind;
    QStringList path;
    RegValue value;
};

class Parser {
public:
    // lenient: a damaged line is skipped (a damaged key line with the values below it) and
    // the rest is still read; the result then tells of the first damage.
    explicit Parser(const QString &sid, bool lenient = false) : m_sid(sid), m_lenient(lenient) {}

    bool parse(const QString &text, QList<SeedOp> *ops, QString *error)
    {
        const QStringList lines = text.split(u'\n');
        QStringList key;
        bool haveKey = false;
        bool damaged = false;
        for (qsizetype i = 0; i < lines.size(); ++i) {
            QString line = lines[i];
            if (line.endsWith(u'\r'))
                line.chop(1);
            const QString t = line.trimmed();
            if (t.isEmpty() || t.startsWith(u';'))
                continue;
            const char *what = nullptr;
            if (t.startsWith(u'['))
                what = keyLine(t, ops, &key, &haveKey);
            else if (haveKey)
                what = valueLine(t, lines, &i, key, ops);
            else if (!(damaged && m_lenient))   // below a damaged key line: skipped quietly
                what = "value outside a key";
            if (!what)
                continue;
            // In lenient mode: note the first damage, then go on with the next line.
            if (!damaged)
                fail(error, i, what);
            damaged = true;
            if (!m_lenient)
                return false;
        }
        return !damaged;
    }

private:
    // A "[key]" or "[-key]" line; what is wrong with it, or nullptr.
    const char *keyLine(const QString &t, QList<SeedOp> *ops, QStringList *key, bool *haveKey) const
    {
        *haveKey = false;
        const qsizetype close = t.lastIndexOf(u']');
        if (close < 0)
            return "missing ]";
        const bool del = t.size() > 1 && t[1] == u'-';
        if (!canonicalPath(t.mid(del ? 2 : 1, close - (del ? 2 : 1)), m_sid, key))
            return "unknown hive";
        for (qsizetype c = 1; c < key->size(); ++c)
            if (!validKeyName(key->at(c)))
                return "bad key name";
        ops->append(SeedOp{del ? SeedOp::DeleteTree : SeedOp::Key, *key, {}});
        *haveKey = !del;
        return nullptr;
    }

    // A value line of key (hex data may go on over the next lines, *i then moves on); what is
    // wrong with it, or nullptr.
    static const char *valueLine(const QString &t, const QStringList &lines, qsizetype *i, const QStringList &key,
                                 QList<SeedOp> *ops)
    {
        RegValue v;
        qsizetype pos = 0;
        if (t.startsWith(u'@'))
            pos = 1;
        else if (!readQuoted(t, &pos, &v.name))
            return "bad value name";
        while (pos < t.size() && t[pos].isSpace())
            ++pos;
        if (pos >= t.size() || t[pos] != u'=')
            return "missing =";
        QString data = t.mid(pos + 1).trimmed();
        if (data.startsWith(QLatin1String("hex"), Qt::CaseInsensitive)) {
            while (data.endsWith(u'\\') && *i + 1 < lines.size()) {
                data.chop(1);
                data += lines[++*i].trimmed();
            }
        }
        if (data == u"-") {
            ops->append(SeedOp{SeedOp::DeleteValue, key, v});
            return nullptr;
        }
        if (!parseData(data, &v))
            return "bad value data";
        ops->append(SeedOp{SeedOp::SetValue, key, v});
        return nullptr;
    }

    static bool fail(QString *error, qsizetype line, const char *what)
    {
        if (error)
            *error = QStringLiteral("line %1: %2").arg(line + 1).arg(QLatin1String(what));
        return false;
    }

    static bool readQuoted(const QString &t, qsizetype *pos, QString *out)
    {
        qsizetype p = *pos;
        if (p >= t.size() || t[p] != u'"')
            return false;
        ++p;
        out->clear();
        while (p < t.size()) {
            const QChar c = t[p++];
            if (c == u'"') {
                *pos = p;
                return true;
            }
            if (c != u'\\') {
                *out += c;
                continue;
            }
            if (p >= t.size())
                return false;
            const QChar e = t[p++];
            switch (e.unicode()) {
            case u'\\': *out += u'\\'; break;
            case u'"': *out += u'"'; break;
            case u'n': *out += u'\n'; break;
            case u'r': *out += u'\r'; break;
            case u't': *out += u'\t'; break;
            case u'0': *out += QChar(0); break;
            case u'u': {
                bool ok = false;
                const uint code = t.mid(p, 4).toUInt(&ok, 16);
                if (!ok || t.mid(p, 4).size() != 4)
                    return false;
                *out += QChar(char16_t(code));
                p += 4;
                break;
            }
            default: return false;
            }
        }
        return false;
    }

    static bool parseHex(const QString &s, QByteArray *out)
    {
        out->clear();
        const QStringList parts = s.split(u',');
        for (const QString &part : parts) {
            const QString b = part.trimmed();
            if (b.isEmpty())
                continue;
            bool ok = false;
            const uint v = b.toUInt(&ok, 16);
            if (!ok || b.size() > 2)
                return false;
            out->append(char(v));
        }
        return true;
    }

    static bool parseNumber(const QString &s, int maxDigits, quint64 *out)
    {
        bool ok = false;
        *out = s.toULongLong(&ok, 16);
        return ok && !s.isEmpty() && s.size() <= maxDigits;
    }


    static bool parseData(const QString &data, RegValue *v)
    {
        auto rest = [&](qsizetype n) { return data.mid(n).trimmed(); };
        auto prefixed = [&](const char *p) { return data.startsWith(QLatin1String(p), Qt::CaseInsensitive); };
        // A quoted text that is all there is.
        auto quotedText = [v](const QString &q, uint32_t type) {
            qsizetype pos = 0;
            QString text;
            if (!readQuoted(q, &pos, &text) || !q.mid(pos).trimmed().isEmpty())
                return false;
            v->type = type;
            v->data = RegKey::dataFromString(text);
            return true;
        };
        if (data.startsWith(u'"'))
            return quotedText(data, kRegSz);
        static const struct { const char *prefix; int digits; uint32_t type; int bytes; } kNumbers[] = {
            {"dword:", 8, kRegDword, 4}, {"qword:", 16, kRegQword, 8}};
        for (const auto &f : kNumbers) {
            if (!prefixed(f.prefix))
                continue;
            quint64 n = 0;
            if (!parseNumber(rest(6), f.digits, &n))
                return false;
            v->type = f.type;
            v->data = littleEndian(n, f.bytes);
            return true;
        }
        if (prefixed("hex:")) {
            v->type = kRegBinary;
            return parseHex(rest(4), &v->data);
        }
        if (prefixed("hex(")) {
            const qsizetype close = data.indexOf(QLatin1String("):"));
            bool ok = false;
            const uint type = data.mid(4, close - 4).toUInt(&ok, 16);
            if (close < 0 || !ok)
                return false;
            v->type = type;
            return parseHex(rest(close + 2), &v->data);
        }
        if (prefixed("expand:"))
            return quotedText(rest(7), kRegExpandSz);
        if (prefixed("multi:")) {
            const QString q = rest(6);
            qsizetype pos = 0;
            v->type = kRegMultiSz;
            v->data.clear();
            while (pos < q.size()) {
                QString text;
                if (!readQuoted(q, &pos, &text))
                    return false;
                v->data += RegKey::dataFromString(text);
                while (pos < q.size() && (q[pos].isSpace() || q[pos] == u','))
                    ++pos;
            }
            v->data += QByteArray(2, 0);
            return true;
        }
        return false;
    }

    QString m_sid;
    bool m_lenient = false;
};

void applyOps(Node *root, const QList<SeedOp> &ops)
{
    for (const SeedOp &op : ops) {
        switch (op.kind) {
        case SeedOp::Key: {
            Node *n = root;
            for (const QString &c : op.path)
                n = n->addChild(c);
            break;
        }
        case SeedOp::DeleteTree:
            if (op.path.size() > 1)
                if (Node *n = findNode(root, op.path))
                    n->parent->removeChild(n->name);
            break;
        case SeedOp::SetValue:
            if (Node *n = findNode(root, op.path))
                n->setValue(op.value.name, op.value.type, op.value.data);
            break;
        case SeedOp::DeleteValue:
            if (Node *n = findNode(root, op.path)) {
                const qsizetype i = n->valueIndex(op.value.name);
                if (i >= 0)
                    n->values.removeAt(i);
            }
            break;
        }
    }
}

// ---- the shared store ----

struct FileId {
    bool exists = false;
    dev_t dev = 0;
    ino_t ino = 0;
    off_t size = 0;
    long mtimeSec = 0, mtimeNsec = 0, ctimeSec = 0, ctimeNsec = 0;
    bool operator==(const FileId &o) const
    {
        return exists == o.exists && dev == o.dev && ino == o.ino && size == o.size && mtimeSec == o.mtimeSec
               && mtimeNsec == o.mtimeNsec && ctimeSec == o.ctimeSec && ctimeNsec == o.ctimeNsec;
    }
};

FileId statFile(const QString &path)
{
    FileId id;
    struct stat st;
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return id;
    id.exists = true;
    id.dev = st.st_dev;
    id.ino = st.st_ino;
    id.size = st.st_size;
    id.mtimeSec = st.st_mtim.tv_sec;
    id.mtimeNsec = st.st_mtim.tv_nsec;
    id.ctimeSec = st.st_ctim.tv_sec;
    id.ctimeNsec = st.st_ctim.tv_nsec;
    return id;
}

// flock on the machine's lock file; released when it goes out of scope.
class FileLock {
public:
    FileLock(const QString &path, int op)
    {
        m_fd = ::open(QFile::encodeName(path).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
        if (m_fd >= 0)
            while (::flock(m_fd, op) != 0 && errno == EINTR) {}
    }
    ~FileLock()
    {
        if (m_fd >= 0) {
            ::flock(m_fd, LOCK_UN);
            ::close(m_fd);
        }
    }
    FileLock(const FileLock &) = delete;
    FileLock &operator=(const FileLock &) = delete;

private:
    int m_fd = -1;
};

class Store {
public:
    QMutex mutex;
    QString sid;

    // Makes the cached tree current (re-reads the file when another process changed it).
    void refresh()
    {
        bindMachine();
        if (m_loaded && statFile(filePath()) == m_id)
            return;
        FileLock lock(lockPath(), LOCK_SH);
        reloadIfChanged();
    }

    Node *root() { return m_root.get(); }
    Node *find(const QStringList &comps) { return findNode(m_root.get(), comps); }

    bool writable(const QStringList &comps) const
    {
        if (Machine::current().elevated())
            return true;
        return comps.size() >= 2 && same(comps[0], kHku)
               && (same(comps[1], sid) || same(comps[1], sid + QStringLiteral("_Classes")));
    }

    // Read-modify-write under the exclusive lock. fn returns its code and sets *changed.
    WinError modify(const std::function<WinError(Node *, bool *)> &fn)
    {
        bindMachine();
        FileLock lock(lockPath(), LOCK_EX);
        reloadIfChanged();
        bool changed = false;
        const WinError e = fn(m_root.get(), &changed);
        if (e != kErrorSuccess || !changed)
            return e;
        const WinError saved = save();
        if (saved != kErrorSuccess)
            m_loaded = false;   // drop the unsaved change at the next refresh
        return saved;
    }

    QString dumpTree(const Node *n, const QString &path) const
    {
        QString out;
        writeTree(n, path, &out);
        return out;
    }

    QString dumpAll() const
    {
        QString out;
        for (const auto &[key, c] : m_root->children)
            writeTree(c.get(), c->name, &out);
        return out;
    }

    // The stored spelling of a path, as far as it exists.
    QString storedPath(const QStringList &comps)
    {
        QStringList names;
        Node *n = m_root.get();
        for (const QString &c : comps) {
            n = n ? n->child(c) : nullptr;
            names.append(n ? n->name : c);
        }
        return names.join(u'\\');
    }

private:
    QString filePath() const { return m_dir + QStringLiteral("/registry.reg"); }
    QString lockPath() const { return Machine::current().statePath(QStringLiteral("registry.lock")); }

    void bindMachine()
    {
        Machine &m = Machine::current();
        if (m.dir() != m_dir || m.userSid() != sid) {
            m_dir = m.dir();
            sid = m.userSid();
            m_loaded = false;
        }
    }

    void reloadIfChanged()
    {
        const FileId id = statFile(filePath());
        if (m_loaded && id == m_id)
            return;
        auto fresh = std::make_unique<Node>();
        if (id.exists) {
            QFile f(filePath());
            if (f.open(QIODevice::ReadOnly)) {
                QList<SeedOp> ops;
                QString error;
                if (!Parser(sid, true).parse(QString::fromUtf8(f.readAll()), &ops, &error))
                    qWarning().noquote() << "registry store" << filePath() << "is damaged at" << error;
                applyOps(fresh.get(), ops);
            }
        }
        addSkeleton(fresh.get());
        m_root = std::move(fresh);
        m_id = id;
        m_loaded = true;
    }

    void addSkeleton(Node *root) const
    {
        Node *hklm = root->addChild(kHklm);
        Node *software = hklm->addChild(kSoftware);
        software->addChild(QStringLiteral("Classes"));
        software->addChild(kWow);
        hklm->addChild(QStringLiteral("SYSTEM"));
        root->addChild(kHku)->addChild(sid)->addChild(QStringLiteral("Software"));
    }

    WinError save()
    {
        const QByteArray bytes = (QStringLiteral("; registry store\n\n") + dumpAll()).toUtf8();
        // On the medium before it replaces the store: a power loss must not leave an empty one.
        if (!fsimpl::replaceFile(filePath(), bytes, true))
            return fromErrno(errno);
        m_id = statFile(filePath());
        return kErrorSuccess;
    }

    QString m_dir;
    FileId m_id;
    bool m_loaded = false;
    std::unique_ptr<Node> m_root = std::make_unique<Node>();
};

Store &store()
{
    static Store s;
    return s;
}

} // namespace

// ---- hive names ----

bool parseHive(const QString &name, Hive *hive)
{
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
    return {};
}

// ---- RegKey ----

namespace {

// What an open handle holds: a path, a view and the rights it was opened with.
struct KeyState {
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
    const QStringList phys = k.physical();
    if (!s.find(phys))
        return kErrorFileNotFound;
    if ((k.access & kWriteRights) && !s.writable(phys))
        return kErrorAccessDenied;
    k.open = true;
    *out = k;
    return kErrorSuccess;
}

// Makes the missing keys on phys; comps are the caller's new names (store locked by the caller).
WinError makeKey(Store &s, const QStringList &phys, const QStringList &comps)
{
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
    if (const WinError e = splitSubKey(subKey, &comps))
        return e;
    Store &s = store();
    QMutexLocker lock(&s.mutex);
    s.refresh();
    KeyState k;
    k.logical = hiveBase(hive, s.sid) + comps;
    k.view = effectiveView(view, access);
    k.access = access;
    if (create && !s.find(k.physical()))
        if (const WinError e = makeKey(s, k.physical(), comps))
            return e;
    return attach(s, k, out);
}

// Runs read on the node of an open handle that holds `right`, with the store locked.
template <typename Read>
WinError readNode(const KeyState *k, uint32_t right, Read &&read)
{
    if (!k || !k->open)
        return kErrorInvalidHandle;
    if (!(k->access & right))
        return kErrorAccessDenied;
    Store &s = store();
    QMutexLocker lock(&s.mutex);
    s.refresh();
    const Node *n = s.find(k->physical());
    if (!n)
        return kErrorKeyDeleted;
    return read(*n);
}

// Runs change on the node of an open handle that may set values; argsValid is checked
// once the handle is known to hold the right (kErrorInvalidParameter when false).
template <typename Change>
WinError changeNode(const KeyState *k, bool argsValid, Change &&change)
{
    if (!k || !k->open)
        return kErrorInvalidHandle;
    if (!(k->access & kKeySetValue))
        return kErrorAccessDenied;
    if (!argsValid)
        return kErrorInvalidParameter;
    Store &s = store();
    QMutexLocker lock(&s.mutex);
    s.refresh();
    const QStringList phys = k->physical();
    if (!s.writable(phys))
        return kErrorAccessDenied;
    return s.modify([&](Node *root, bool *changed) -> WinError {
        Node *n = findNode(root, phys);
        if (!n)
            return kErrorKeyDeleted;
        return change(*n, changed);
    });
}

// Copies name and type, then the data when it fits the caller's maxBytes buffer.
WinError copyValue(const RegValue &v, RegValue *out, uint32_t maxBytes)
{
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

struct RegKey::Impl : KeyState {};

RegKey::RegKey() : d(std::make_unique<Impl>()) {}
RegKey::~RegKey() = default;
RegKey::RegKey(RegKey &&) noexcept = default;
RegKey &RegKey::operator=(RegKey &&) noexcept = default;

bool RegKey::isOpen() const { return d && d->open; }

void RegKey::close()
{
    if (d)
        *d = Impl();
    else
        d = std::make_unique<Impl>();
}

WinError RegKey::open(Hive hive, const QString &subKey, uint32_t access, RegView view)
{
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
    const KeyState base = *parent.d;   // parent may be *this
    close();
    QStringList comps;
    if (const WinError e = splitSubKey(subKey, &comps))
        return e;
    Store &s = store();
    QMutexLocker lock(&s.mutex);
    s.refresh();
    if (!s.find(base.physical()))
        return kErrorKeyDeleted;
    KeyState k;
    k.logical = base.logical + comps;
    k.view = base.view != RegView::Default ? base.view : effectiveView(RegView::Default, access);
    k.access = access;
    return attach(s, k, d.get());
}

QString RegKey::path() const
{
    if (!isOpen())
        return {};
    Store &s = store();
    QMutexLocker lock(&s.mutex);
    s.refresh();
    return s.storedPath(d->physical());
}

WinError RegKey::queryValue(const QString &name, RegValue *out, uint32_t maxBytes) const
{
    return readNode(d.get(), kKeyQueryValue, [&](const Node &n) -> WinError {
        const qsizetype i = n.valueIndex(name);
        return i < 0 ? kErrorFileNotFound : copyValue(n.values[i], out, maxBytes);
    });
}

WinError RegKey::setValue(const QString &name, uint32_t type, const QByteArray &data)
{
    return changeNode(d.get(), name.size() <= kMaxValueName, [&](Node &n, bool *changed) -> WinError {
        n.setValue(name, type, data);
        *changed = true;
        return kErrorSuccess;
    });
}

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

WinError RegKey::deleteSubKey(const QString &subKey)
{
    if (!isOpen())
        return kErrorInvalidHandle;
    QStringList comps;
    if (const WinError e = splitSubKey(subKey, &comps))
        return e;
    Store &s = store();
    QMutexLocker lock(&s.mutex);
    s.refresh();
    const QStringList self = d->physical();
    const QStringList target = d->physical(comps);
    return s.modify([&](Node *root, bool *changed) -> WinError {
        if (!findNode(root, self))
            return kErrorKeyDeleted;
        Node *n = findNode(root, target);
        if (!n)
            return kErrorFileNotFound;
        if (target.size() <= 2 || !s.writable(target) || !n->children.empty())
            return kErrorAccessDenied;
        n->parent->removeChild(n->name);
        *changed = true;
        return kErrorSuccess;
    });
}

WinError RegKey::enumKey(uint32_t index, QString *name, uint32_t maxNameChars) const
{
    return readNode(d.get(), kKeyEnumerateSubKeys, [&](const Node &n) -> WinError {
        const Node *c = n.nthChild(index);
        if (!c)
            return kErrorNoMoreItems;
        if (quint64(c->name.size()) >= maxNameChars)
            return kErrorMoreData;
        if (name)
            *name = c->name;
        return kErrorSuccess;
    });
}

WinError RegKey::enumValue(uint32_t index, RegValue *out, uint32_t maxNameChars, uint32_t maxBytes) const
{
    return readNode(d.get(), kKeyQueryValue, [&](const Node &n) -> WinError {
        if (index >= quint64(n.values.size()))
            return kErrorNoMoreItems;
        const RegValue &v = n.values[index];
        if (quint64(v.name.size()) >= maxNameChars)
            return kErrorMoreData;
        return copyValue(v, out, maxBytes);
    });
}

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
    const qsizetype units = utf16le.size() / 2;
    out.reserve(units);
    for (qsizetype i = 0; i < units; ++i) {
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
    out.append(2, '\0');
    return out;
}

// ---- whole-store helpers ----

namespace registry {

bool seed(const QString &text)
{
    Store &s = store();
    QMutexLocker lock(&s.mutex);
    s.refresh();
    QList<SeedOp> ops;
    QString error;
    if (!Parser(s.sid).parse(text, &ops, &error)) {
        qWarning().noquote() << "registry seed refused:" << error;
        return false;
    }
    return s.modify([&](Node *root, bool *changed) -> WinError {
        applyOps(root, ops);
        *changed = true;
        return kErrorSuccess;
    }) == kErrorSuccess;
}

QString dump(const QString &keyPath)
{
    Store &s = store();
    QMutexLocker lock(&s.mutex);
    s.refresh();
    if (keyPath.trimmed().isEmpty())
        return s.dumpAll();
    QStringList comps;
    if (!canonicalPath(keyPath, s.sid, &comps))
        return {};
    const Node *n = s.find(comps);
    return n ? s.dumpTree(n, s.storedPath(comps)) : QString();
}

WinError disableReflection(Hive) { return kErrorSuccess; }

} // namespace registry

} // namespace platform
