#pragma once
#include "RegistryTree.h"

#include <QMutex>
#include <QMutexLocker>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <sys/types.h>

// The registry of the machine as one file (registry.reg in the machine folder), shared by
// every process: a cached tree, read again when another process changed the file, and
// changes written back under the machine's registry lock.
namespace platform::regimpl {

class Store {
public:
    QString sid;    // the user of HKEY_CURRENT_USER

    // Makes the cached tree current (re-reads the file when another process changed it).
    void refresh();

    Node *find(const QStringList &comps) { return findNode(m_root.get(), comps); }
    // The process may change the key (its own hive always, the rest only when elevated).
    bool writable(const QStringList &comps) const;
    // Read-modify-write under the exclusive lock. fn returns its code and sets *changed.
    WinError modify(const std::function<WinError(Node *, bool *)> &fn);

    QString dumpAll() const;
    // The stored spelling of a path, as far as it exists.
    QString storedPath(const QStringList &comps);

private:
    struct FileId {
        bool exists = false;
        dev_t dev = 0;
        ino_t ino = 0;
        off_t size = 0;
        long mtimeSec = 0, mtimeNsec = 0, ctimeSec = 0, ctimeNsec = 0;
        bool operator==(const FileId &) const = default;
    };
    static FileId statFile(const QString &path);

    QString filePath() const;
    QString lockPath() const;
    void bindMachine();
    void reloadIfChanged();
    void addSkeleton(Node *root) const;
    WinError save();

    friend class LockedStore;
    QMutex m_mutex;   // held around every use
    QString m_dir;
    FileId m_id;
    bool m_loaded = false;
    std::unique_ptr<Node> m_root = std::make_unique<Node>();
};

// The one store of this process, locked for the holder's lifetime and made current.
class LockedStore {
public:
    LockedStore();
    Store &operator*() const { return m_store; }
    Store *operator->() const { return &m_store; }

private:
    Store &m_store;
    QMutexLocker<QMutex> m_lock;
};

} // namespace platform::regimpl
