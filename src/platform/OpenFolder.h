#pragma once
#include "WinError.h"

#include <QByteArray>
#include <QList>
#include <QSet>
#include <QString>
#include <cstdint>
#include <memory>

// A folder of a walk held open: its entries are listed, entered, renamed and removed relative to
// the open folder, never by a path looked up again. A folder is entered without following a link
// and only when it is still the entry the listing saw (device and inode), so an entry swapped
// for a link or another folder meanwhile is refused, not followed. A walk never enters another
// file system or a mount point of the host's mount table (bind mounts included).
namespace platform::fs {

struct EntryId {
    uint64_t dev = 0, ino = 0;
    bool operator==(const EntryId &) const = default;
};

class OpenFolder {
public:
    enum class Kind { File, Folder, Link, Other };
    struct Entry {
        QString name;              // the program's form of the host name (one component)
        Kind kind = Kind::Other;
        EntryId id;
        uint64_t size = 0;
        uint32_t attributes = 0;   // Windows attributes as listDirectory gives them
        bool linkToFolder = false; // a link whose target is a folder
        bool mountPoint = false;   // another file system, or a mount point, begins here
    };

    ~OpenFolder();
    OpenFolder(const OpenFolder &) = delete;
    OpenFolder &operator=(const OpenFolder &) = delete;

    // The folder a Windows path names, for changes (the guards of the file layer apply); null
    // with lastError() set when it is not a folder (a link is not followed).
    static std::shared_ptr<OpenFolder> open(const QString &winPath);
    // The same, opened folder by folder from the drive's root without following a link on the
    // way (a folder swapped for a link meanwhile is refused, kErrorDirectory): for a listed file.
    static std::shared_ptr<OpenFolder> openChain(const QString &winFolder);
    // The entry a Windows path names in this folder (its own spelling found as the file layer
    // finds it); false when the path names no entry of this folder.
    bool entryFor(const QString &winPath, Entry *out) const;
    // A folder entry of this folder, when it is still what the listing saw and no mount point;
    // null with lastError() set (kErrorDirectory when it was replaced).
    // listedPath: a folder of a path the user listed, which may lead into another mount.
    std::shared_ptr<OpenFolder> openChild(const Entry &entry, bool listedPath = false) const;

    QList<Entry> list(bool *ok = nullptr) const;   // sorted by name without case
    bool isEmpty() const;                           // false when it cannot be listed
    // The entry itself (a file, a link, an empty folder), when it is still the one the listing
    // saw; a read-only entry (attribute) is refused.
    bool remove(const Entry &entry) const;
    // Renames within this folder, never replacing an entry (kErrorAlreadyExists).
    bool rename(const QString &from, const QString &to) const;
    // Windows attributes of an entry (kept by the file layer), and setting them.
    bool setAttributes(const Entry &entry, uint32_t attrs) const;
    // Gives the owner write permission on the entry (a host read-only file or folder), when it is
    // still the one the listing saw; *before gets the mode to restore. False when not needed.
    bool grantOwnerWrite(const Entry &entry, uint32_t *before) const;
    bool restoreMode(const Entry &entry, uint32_t mode) const;
    // The folder's own write and search permission for the owner, for looking at, renaming and
    // removing its entries.
    bool grantOwnerWriteHere(uint32_t *before) const;
    bool restoreModeHere(uint32_t mode) const;

    // The file layer's guards for a change of an entry (the host's system folders, what the
    // machine keeps from changes); true when refused.
    bool refused(const QString &name) const;
    QChar drive() const { return m_drive; }
    int64_t quota() const { return m_quota; }

    int fd() const { return m_fd; }
    EntryId id() const { return m_id; }
    QString path() const { return m_win; }                  // Windows path
    QString hostPath() const { return m_host; }             // for messages and the attribute table
    QByteArray hostName(const QString &name) const;         // a name as the host spells it
    QString childHostPath(const QString &name) const;

private:
    OpenFolder() = default;
    static std::shared_ptr<OpenFolder> openImpl(const QString &winPath, bool forChange);
    bool entryNamed(const QByteArray &hostName, Entry *out, bool freshTable) const;

    int m_fd = -1;
    EntryId m_id;
    QString m_win, m_host;
    QChar m_drive;
    int64_t m_quota = 0;
    std::shared_ptr<const QSet<QByteArray>> m_mounts;   // mount points of the host, as host bytes
};

} // namespace platform::fs
