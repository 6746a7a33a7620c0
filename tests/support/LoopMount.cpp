/*
 * Drives the host's mkfs, mount and umount tools to give tests real file systems, and searches
 * files for byte patterns. The image makers all end in makeFsImage, which sizes an empty file and
 * then formats it; a Mount can then attach it to a folder. A Mount's only state is that folder's
 * name, set after a successful mount and cleared after a successful umount. Tools go through run,
 * whose merged output becomes the error text.
 */
#include "LoopMount.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>

#include <algorithm>

namespace loopmount {

// args must hold at least the program name. On a timeout or a failed start out is left untouched,
// so callers pass an empty array and may then report an empty text.
int run(const QStringList &args, QByteArray *out, int timeoutMs)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(args.first(), args.mid(1));
    if (!p.waitForFinished(timeoutMs)) {
        p.kill();
        p.waitForFinished(5000);
        return -1;
    }
    if (out)
        *out = p.readAll();
    return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
}

bool isRoot()
{
    QByteArray id;
    return run({"id", "-u"}, &id) == 0 && id.trimmed() == "0";
}

QString toolPath(const QString &name)
{
    const QString onPath = QStandardPaths::findExecutable(name);
    // The second search is for administrator tools such as mkfs, whose folders are often not on a
    // user's PATH.
    return onPath.isEmpty() ? QStandardPaths::findExecutable(name, {"/usr/sbin", "/sbin"}) : onPath;
}

bool makeExt4Image(const QString &image, qint64 bytes, QString *error) { return makeImage(image, bytes, "ext4", error); }

bool makeImage(const QString &image, qint64 bytes, const QString &fileSystem, QString *error)
{
    return makeFsImage(image, bytes, fileSystem, 0, 0, error);
}

bool makeExtImage(const QString &image, qint64 bytes, const QString &kind, int blockSize, int reservedPercent,
                  QString *error)
{
    return makeFsImage(image, bytes, kind, blockSize, reservedPercent, error);
}

bool makeFsImage(const QString &image, qint64 bytes, const QString &fileSystem, int blockSize, int reservedPercent,
                 QString *error)
{
    {
        // The inner scope closes the file before mkfs opens it. Growing a truncated file with
        // resize writes no data, which keeps the image sparse.
        QFile f(image);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || !f.resize(bytes)) {
            *error = "cannot make " + image + ": " + f.errorString();
            return false;
        }
    }
    const QString mkfs = toolPath("mkfs." + fileSystem);
    if (mkfs.isEmpty()) {
        *error = "mkfs." + fileSystem + " is missing";
        return false;
    }
    QStringList args{mkfs};
    // -m means different things here: for ext it is the reserved percentage, for xfs it introduces
    // metadata options. reservedPercent therefore has no effect outside ext. -F lets the ext tool
    // format a regular file without asking.
    if (fileSystem.startsWith("ext"))
        args << "-q" << "-F" << "-m" << QString::number(reservedPercent);
    else if (fileSystem == "btrfs")
        args << "-q" << "-f";
    else if (fileSystem == "xfs")
        args << "-q" << "-f" << "-m" << "reflink=1";
    if (blockSize > 0)
        args << "-b" << QString::number(blockSize);
    QByteArray out;
    if (run(args << image, &out) != 0) {
        *error = "mkfs." + fileSystem + " failed: " + QString::fromLocal8Bit(out);
        return false;
    }
    return true;
}

qint64 countIn(const QString &file, const QByteArray &needle)
{
    QFile f(file);
    // -1 keeps an unreadable file or an empty needle apart from a true count of 0.
    if (!f.open(QIODevice::ReadOnly) || needle.isEmpty())
        return -1;
    constexpr qint64 kRead = 8 << 20;
    qint64 count = 0;
    QByteArray tail;
    while (true) {
        const QByteArray next = f.read(kRead);
        if (next.isEmpty())
            break;
        // For needle "abcd", a read ending in "xab" leaves the tail "xab"; with "cd" next, the
        // window "xabcd" gives the one match. Within a window the search resumes behind each
        // match, so "aa" in "aaaa" counts 2.
        const QByteArray window = tail + next;
        // A needle is counted where it starts; the kept tail is shorter than one needle.
        for (qsizetype at = window.indexOf(needle); at >= 0; at = window.indexOf(needle, at + needle.size()))
            ++count;
        tail = window.right(needle.size() - 1);
    }
    return count;
}

Mount::~Mount()
{
    // A failed unmount keeps m_folder, so the lazy umount still knows its target; -l detaches even
    // a file system that is in use.
    if (isMounted() && !unmount())
        run({"umount", "-l", m_folder});   // never leave a mount behind the temporary folder
}

bool Mount::mount(const QString &image, const QString &folder, QString *error)
{
    // One object holds one mount. If the old one cannot be released, it stays recorded and the new
    // one is not tried.
    if (isMounted() && !unmount(error))
        return false;
    QByteArray out;
    if (run({"mount", "-o", "loop", image, folder}, &out) != 0) {
        *error = QString::fromLocal8Bit(out).trimmed();
        return false;
    }
    m_folder = folder;
    return true;
}

bool Mount::bind(const QString &source, const QString &folder, QString *error)
{
    if (isMounted() && !unmount(error))
        return false;
    QByteArray out;
    if (run({"mount", "--bind", source, folder}, &out) != 0) {
        *error = QString::fromLocal8Bit(out).trimmed();
        return false;
    }
    m_folder = folder;
    return true;
}

bool Mount::unmount(QString *error)
{
    if (!isMounted())
        return true;
    QByteArray out;
    if (run({"umount", m_folder}, &out) != 0) {
        if (error)
            *error = QString::fromLocal8Bit(out).trimmed();
        return false;
    }
    // Cleared only on success, so after a failure isMounted() still holds and the call can be
    // repeated.
    m_folder.clear();
    return true;
}

QList<QByteArray> foundIn(const QString &file, const QList<QByteArray> &needles)
{
    QList<QByteArray> found;
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        return found;
    qsizetype keep = 0;
    // The longest needle sets the overlap. A shorter one may lie wholly inside it and be seen
    // twice, which the contains check below absorbs.
    for (const QByteArray &n : needles)
        keep = std::max(keep, n.size() - 1);
    constexpr qint64 kRead = 8 << 20;
    QByteArray window;
    while (found.size() < needles.size()) {
        const QByteArray next = f.read(kRead);
        if (next.isEmpty())
            break;
        window = window.right(keep) + next;
        for (const QByteArray &n : needles)
            if (!found.contains(n) && window.contains(n))
                found << n;
    }
    // found is in order of discovery, which depends on where the reads fall; this restores the
    // caller's order.
    QList<QByteArray> ordered;
    for (const QByteArray &n : needles)
        if (found.contains(n))
            ordered << n;
    return ordered;
}

} // namespace loopmount
