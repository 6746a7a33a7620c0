/*
 * Turns the host's mount table into volumes that can be shown as drives, and gives each volume a
 * letter that stays the same between runs. scan() parses the table, drops hidden mounts, repeated
 * devices and file systems it does not know, then fills in label, removable flag, raw device and
 * serial by asking the host. assignLetters() takes that list and the recorded mount point to
 * letter table, and returns letters by the same index. No state is kept here: the table, sysfs and
 * device folders come in through HostView, and the caller owns the recorded letters.
 */
#include "MachineHostDrives.h"
#include "HostNames.h"
#include "FsResolve.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <climits>
#include <cstdlib>
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace platform::hostdrives {

namespace {

// Kernel file-system type -> the name its volume reports.
const struct {
    const char *type;
    const char *name;
} kLocalFileSystems[] = {
    {"ext2", "ext2"}, {"ext3", "ext3"}, {"ext4", "ext4"},   {"xfs", "XFS"},   {"btrfs", "Btrfs"},
    {"vfat", "FAT32"}, {"msdos", "FAT"}, {"exfat", "exFAT"}, {"ntfs", "NTFS"}, {"ntfs3", "NTFS"},
};

// An empty result means the type is not in the table, and scan() uses that as its filter: a mount
// of type "tmpfs" or "nfs" yields no volume. Adding a row above therefore makes mounts of that
// type appear.
QString fileSystemName(const QString &type)
{
    for (const auto &f : kLocalFileSystems)
        if (type == QLatin1String(f.type))
            return QString::fromLatin1(f.name);
    return {};
}

struct MountLine {
    QString source, mountPoint, type;
};

bool isOctal(char c) { return c >= '0' && c <= '7'; }

// The mount table writes blanks, tabs, new lines and back-slashes of names as "\ooo".
QString unescapeMountField(const QByteArray &field)
{
    QByteArray out;
    out.reserve(field.size());
    for (qsizetype i = 0; i < field.size(); ++i) {
        // All three digits must be present, so a back-slash without them is copied as it stands.
        // "\040" gives (0 << 6) | (4 << 3) | 0 = 32, a blank.
        if (field[i] == '\\' && i + 3 < field.size() && isOctal(field[i + 1]) && isOctal(field[i + 2])
            && isOctal(field[i + 3])) {
            out.append(char(((field[i + 1] - '0') << 6) | ((field[i + 2] - '0') << 3) | (field[i + 3] - '0')));
            i += 3;
        } else {
            out.append(field[i]);
        }
    }
    return hostnames::fromHost(out);
}

QList<MountLine> readMountTable(const QString &path)
{
    QList<MountLine> out;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return out;
    for (const QByteArray &line : f.readAll().split('\n')) {
        // Splitting comes before unescaping: blanks inside names are still "\040" here, so they
        // can't break a field apart. Lines with fewer than three fields, such as the empty one
        // after the last line end, are skipped.
        const QList<QByteArray> fields = line.simplified().split(' ');
        if (fields.size() < 3)
            continue;
        out.append({unescapeMountField(fields[0]), QDir::cleanPath(unescapeMountField(fields[1])),
                    QString::fromLatin1(fields[2])});
    }
    return out;
}

QByteArray enc(const QString &p) { return hostnames::toHost(p); }

// Resolves links so that two names of one device or folder compare equal. A path that can't be
// resolved is only tidied as text, so the result is not proof that it exists.
QString canonical(const QString &p)
{
    char buf[PATH_MAX];
    if (::realpath(enc(p).constData(), buf))
        return hostnames::fromHost(buf);
    return QDir::cleanPath(p);
}

bool isBlockDevice(const QString &path, dev_t *rdev = nullptr)
{
    struct stat st;
    if (::stat(enc(path).constData(), &st) != 0 || !S_ISBLK(st.st_mode))
        return false;
    if (rdev)
        *rdev = st.st_rdev;
    return true;
}

// A device path as the view's device folder holds it ("/dev/sdb1" -> <dev>/sdb1).
QString inView(const HostView &view, const QString &device)
{
    if (device.startsWith(QStringLiteral("/dev/")))
        return view.dev + device.mid(4);
    return device;
}

// Trimming drops the line end of sysfs values, so "1\n" compares equal to "1". The found flag
// tells a missing file from an empty one, which removableFlag() needs to decide whether to look at
// the parent disk.
QString readSmallFile(const QString &path, bool *found = nullptr)
{
    QFile f(path);
    const bool ok = f.open(QIODevice::ReadOnly);
    if (found)
        *found = ok;
    return ok ? QString::fromLatin1(f.read(64)).trimmed() : QString();
}

// The disk's removable flag; a partition takes the flag of the disk that holds it.
bool removableFlag(const HostView &view, const QString &device)
{
    dev_t rdev = 0;
    const QString sysDir = isBlockDevice(device, &rdev)
                               ? view.sys + QStringLiteral("/dev/block/%1:%2").arg(major(rdev)).arg(minor(rdev))
                               : view.sys + QStringLiteral("/class/block/") + QFileInfo(canonical(device)).fileName();
    // The link must be resolved before going up a level. "/sys/dev/block/8:17" leads to a folder
    // such as ".../block/sdb/sdb1", which has "partition" but no "removable"; its parent "sdb"
    // holds the flag.
    const QString dir = canonical(sysDir);
    bool found = false;
    const QString flag = readSmallFile(dir + QStringLiteral("/removable"), &found);
    if (found)
        return flag == u"1";
    if (QFileInfo::exists(dir + QStringLiteral("/partition")))
        return readSmallFile(QDir::cleanPath(dir + QStringLiteral("/..")) + QStringLiteral("/removable")) == u"1";
    return false;
}

// udev writes unsafe bytes of a label as "\xHH".
QString decodeLinkName(const QString &name)
{
    const QByteArray in = QFile::encodeName(name);
    // Bytes are gathered first and decoded as UTF-8 at the end, because one character may span
    // several escapes: "\xc3\xa9" is a single letter. An escape with bad hex digits is kept
    // literally.
    QByteArray out;
    for (qsizetype i = 0; i < in.size(); ++i) {
        bool ok = false;
        if (in[i] == '\\' && i + 3 < in.size() && in[i + 1] == 'x') {
            const int v = in.mid(i + 2, 2).toInt(&ok, 16);
            if (ok) {
                out.append(char(v));
                i += 3;
                continue;
            }
        }
        out.append(in[i]);
    }
    return QString::fromUtf8(out);
}

QString labelFromLinks(const HostView &view, const QString &device)
{
    const QString want = canonical(inView(view, device));
    const QDir dir(view.dev + QStringLiteral("/disk/by-label"));
    // The links here point to device files, which QDir lists only with the System filter; without
    // it no label would be found.
    for (const QString &name : dir.entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot)) {
        const QString target = QFileInfo(dir.filePath(name)).symLinkTarget();
        if (!target.isEmpty() && canonical(target) == want)
            return decodeLinkName(name);
    }
    return {};
}


QString labelFromFileSystem(const QString &mountPoint)
{
    // The ioctl answers for whichever file system holds the folder, so a folder with nothing
    // mounted on it would report its parent's label.
    if (!isMountRoot(mountPoint))
        return {};
    const int fd = ::open(enc(mountPoint).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return {};
    char label[FSLABEL_MAX] = {};
    const bool ok = ::ioctl(fd, FS_IOC_GETFSLABEL, label) == 0;
    ::close(fd);
    return ok ? QString::fromUtf8(label, qsizetype(strnlen(label, sizeof label))) : QString();
}


bool contains(const QString &folder, const QString &path)
{
    return folder == u"/" || path == folder || path.startsWith(folder + u'/');
}

} // namespace

// A folder that is the root of a file system of its own (not a folder of its parent's).
bool isMountRoot(const QString &folder)
{
    // False when either stat fails, and also for "/", whose parent is itself.
    struct stat self, parent;
    return ::stat(enc(folder).constData(), &self) == 0
           && ::stat(enc(folder + QStringLiteral("/..")).constData(), &parent) == 0 && self.st_dev != parent.st_dev;
}

quint32 fileSystemId(const QString &folder)
{
    struct statvfs sv {};
    if (::statvfs(enc(folder).constData(), &sv) != 0)
        return 0;
    // Folds 64 bits into 32 so that both halves count: 0x1122334455667788 gives 0x55667788 ^
    // 0x11223344 = 0x444444CC. Zero is also the result when statvfs fails.
    const quint64 id = quint64(sv.f_fsid);
    return quint32(id ^ (id >> 32));
}

QList<HostVolume> scan(const HostView &view, const QStringList &systemPaths)
{
    const QList<MountLine> table = readMountTable(view.mounts);
    // A later mount on the same folder hides the earlier ones.
    QHash<QString, qsizetype> visible;
    for (qsizetype i = 0; i < table.size(); ++i)
        visible.insert(table[i].mountPoint, i);
    QList<MountLine> lines;
    for (qsizetype i = 0; i < table.size(); ++i)
        if (visible.value(table[i].mountPoint) == i)
            lines.append(table[i]);

    // The devices of the root, of the system folders and of the paths the caller names.
    QSet<QString> system;
    QString rootDevice;
    for (const MountLine &l : std::as_const(lines)) {
        if (l.mountPoint == u"/")
            rootDevice = canonical(l.source);
        if (fsimpl::isHostSystemPath(l.mountPoint))
            system.insert(canonical(l.source));
    }
    for (const QString &p : systemPaths) {
        if (p.isEmpty())
            continue;
        // The longest mount point that contains the path is its holder: for "/home/a", a mount on
        // "/home" beats "/".
        const QString path = canonical(p);
        const MountLine *holder = nullptr;
        for (const MountLine &l : std::as_const(lines))
            if (contains(l.mountPoint, path) && (!holder || l.mountPoint.size() > holder->mountPoint.size()))
                holder = &l;
        if (holder)
            system.insert(canonical(holder->source));
    }

    QList<HostVolume> out;
    // Starting with the root's device keeps it from becoming a volume even when it is mounted a
    // second time elsewhere.
    QSet<QString> seen{rootDevice};
    for (const MountLine &l : std::as_const(lines)) {
        const QString fileSystem = fileSystemName(l.type);
        if (fileSystem.isEmpty() || fsimpl::isHostSystemPath(l.mountPoint) || !QFileInfo(l.mountPoint).isDir())
            continue;
        const QString device = canonical(l.source);
        if (seen.contains(device))
            continue;   // one letter per file system (a bind mount or a second mount shows no other one)
        seen.insert(device);
        HostVolume v;
        v.mountPoint = l.mountPoint;
        v.device = l.source;
        v.fileSystem = fileSystem;
        v.label = labelFromLinks(view, l.source);
        if (v.label.isEmpty())
            v.label = labelFromFileSystem(l.mountPoint);
        v.removable = removableFlag(view, l.source);
        // Raw access needs a block device that this process may both read and write and that holds
        // no system folder or caller's path. Other volumes are still listed, with raw left empty.
        if (isBlockDevice(device) && !system.contains(device) && ::access(enc(device).constData(), R_OK | W_OK) == 0)
            v.raw = device;
        v.serial = fileSystemId(l.mountPoint);
        out.append(v);
    }
    return out;
}

// Letters run from D to Z, without those in taken. The result is true when recorded was changed
// and so needs saving; a volume stays without a letter (null QChar) when none can be found.
bool assignLetters(const QList<HostVolume> &volumes, const QString &taken, QHash<QString, QString> *recorded,
                   QList<QChar> *letters)
{
    auto usable = [&](QChar c) { return c >= u'D' && c <= u'Z' && !taken.contains(c, Qt::CaseInsensitive); };
    letters->fill(QChar(), volumes.size());
    QSet<QChar> used;
    QSet<QString> present;
    for (const HostVolume &v : volumes)
        present.insert(v.mountPoint);
    // Recorded letters are honoured for all volumes before new ones are given out, so a new volume
    // earlier in the list can't take a known one's letter. If two volumes record the same letter,
    // the first keeps it and the other gets a new one below.
    for (qsizetype i = 0; i < volumes.size(); ++i) {
        const QString r = recorded->value(volumes[i].mountPoint);
        const QChar c = r.isEmpty() ? QChar() : r.at(0).toUpper();
        if (usable(c) && !used.contains(c)) {
            (*letters)[i] = c;
            used.insert(c);
        }
    }
    bool changed = false;
    for (qsizetype i = 0; i < volumes.size(); ++i) {
        if (!(*letters)[i].isNull())
            continue;
        // Letters of absent mount points count as held, so a drive that comes back finds its own
        // free. With D recorded for an absent mount and E in use, a new volume gets F. Built anew
        // for each volume because recorded changes in this loop.
        QSet<QChar> held;
        for (auto it = recorded->cbegin(); it != recorded->cend(); ++it)
            if (!it.value().isEmpty())
                held.insert(it.value().at(0).toUpper());
        QChar pick;
        for (char16_t c = u'D'; c <= u'Z' && pick.isNull(); ++c)
            if (usable(QChar(c)) && !used.contains(QChar(c)) && !held.contains(QChar(c)))
                pick = QChar(c);
        // Every letter is recorded: take one whose mount point is gone.
        for (char16_t c = u'D'; c <= u'Z' && pick.isNull(); ++c) {
            if (!usable(QChar(c)) || used.contains(QChar(c)))
                continue;
            for (auto it = recorded->begin(); it != recorded->end(); ++it) {
                if (!present.contains(it.key()) && !it.value().isEmpty() && it.value().at(0).toUpper() == QChar(c)) {
                    // The old owner is forgotten, so it is treated as new if it returns. The loop
                    // must end here, as erasing makes the iterator invalid.
                    recorded->erase(it);
                    pick = QChar(c);
                    break;
                }
            }
        }
        if (pick.isNull())
            continue;
        (*letters)[i] = pick;
        used.insert(pick);
        recorded->insert(volumes[i].mountPoint, QString(pick));
        changed = true;
    }
    return changed;
}

} // namespace platform::hostdrives
