/*
 * Keeps one in-memory key tree per process in step with the registry file. A LockedStore takes the
 * process mutex and then refreshes the tree, so lookups through it use a current copy. Changes go
 * through modify, which also takes the exclusive file lock, re-reads, runs the callback and saves.
 * On both paths the file's stat data decides whether the cached tree still holds.
 */
#include "RegistryStore.h"
#include "FsResolve.h"
#include "LockFile.h"
#include "Machine.h"
#include "PlatformDiagnostics.h"
#include "RegistryText.h"

#include <QFile>

#include <cerrno>
#include <sys/stat.h>

namespace platform::regimpl {

Store::FileId Store::statFile(const QString &path)
{
    FileId id;
    struct stat st;
    // A failed stat leaves the default id, so two looks at a missing file compare equal and do not
    // cause a reload.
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

void Store::refresh()
{
    bindMachine();
    // This check runs without the file lock, so an unchanged file costs one stat; reloadIfChanged
    // repeats it under the lock.
    if (m_loaded && statFile(filePath()) == m_id)
        return;
    const LockFile lock(lockPath(), LockFile::Shared);
    reloadIfChanged();
}

bool Store::writable(const QStringList &comps) const
{
    if (Machine::current().elevated())
        return true;
    return comps.size() >= 2 && same(comps[0], kHku)
           && (same(comps[1], sid) || same(comps[1], sid + QStringLiteral("_Classes")));
}

WinError Store::modify(const std::function<WinError(Node *, bool *)> &fn)
{
    bindMachine();
    const LockFile lock(lockPath(), LockFile::Exclusive);
    // fn must see the latest file content, since save writes the whole tree and would otherwise
    // undo another process's change.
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

QString Store::dumpAll() const
{
    QString out;
    for (const auto &[key, c] : m_root->children)
        writeTree(c.get(), c->name, &out);
    return out;
}

QString Store::storedPath(const QStringList &comps)
{
    QStringList names;
    Node *n = m_root.get();
    for (const QString &c : comps) {
        // Once a component is missing, n stays null and the remaining names are kept as the caller
        // spelled them.
        n = n ? n->child(c) : nullptr;
        names.append(n ? n->name : c);
    }
    return names.join(u'\\');
}

QString Store::filePath() const { return m_dir + QStringLiteral("/registry.reg"); }
QString Store::lockPath() const { return Machine::current().statePath(QStringLiteral("registry.lock")); }

void Store::bindMachine()
{
    Machine &m = Machine::current();
    // The user matters as well as the folder: the skeleton and the expansion of HKEY_CURRENT_USER
    // depend on sid.
    if (m.dir() != m_dir || m.userSid() != sid) {
        m_dir = m.dir();
        sid = m.userSid();
        m_loaded = false;
    }
}

void Store::reloadIfChanged()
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
            if (!parseText(QString::fromUtf8(f.readAll()), sid, true, &ops, &error))
                qCWarning(lcPlatform).noquote() << "registry store" << filePath() << "is damaged at" << error;
            applyOps(fresh.get(), ops);
        }
    }
    // Added after the file's keys, so a spelling already stored there is kept.
    addSkeleton(fresh.get());
    m_root = std::move(fresh);
    m_id = id;
    m_loaded = true;
}

void Store::addSkeleton(Node *root) const
{
    Node *hklm = root->addChild(kHklm);
    Node *software = hklm->addChild(kSoftware);
    software->addChild(QStringLiteral("Classes"));
    software->addChild(kWow);
    hklm->addChild(QStringLiteral("SYSTEM"));
    root->addChild(kHku)->addChild(sid)->addChild(QStringLiteral("Software"));
}

WinError Store::save()
{
    const QByteArray bytes = (QStringLiteral("; registry store\n\n") + dumpAll()).toUtf8();
    // On the medium before it replaces the store: a power loss must not leave an empty one.
    if (!fsimpl::replaceFile(filePath(), bytes, true))
        return fromErrno(errno);
    // Recording the new id stops the next refresh from taking this write for another process's
    // change.
    m_id = statFile(filePath());
    return kErrorSuccess;
}

namespace {
Store &theStore()
{
    static Store s;
    return s;
}
} // namespace

LockedStore::LockedStore() : m_store(theStore()), m_lock(&m_store.m_mutex) { m_store.refresh(); }

} // namespace platform::regimpl
