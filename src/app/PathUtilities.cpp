/*
 * Answers questions about Windows paths and the files behind them, such as which folder holds an
 * entry, which short form it has and how many bytes it takes up. pathPart and profileRelativePath
 * work on the text of a path, while the size, attribute, short-name and flush helpers ask the file
 * system. Nothing is kept between calls, and a failure shows as an empty string, zero, the
 * invalid-attributes value or, for a flush, just a debug line. The service object's members at the
 * end pass their arguments on.
 */
#include "app/PathUtilities.h"
#include "app/AppDiagnostics.h"
#include "app/KestrovaFileEraser.h"

#include "platform/File.h"
#include "platform/FileSystem.h"
#include "platform/ShellFolders.h"
#include "platform/WinError.h"
#include "platform/WinPath.h"

#include <QList>

namespace wp = platform::winpath;
namespace fs = platform::fs;

namespace pathutil {

namespace {
// Longest path a folder walk descends to; no real tree is deeper, so a cycle that the host
// might still build (a bind mount, say) ends here.
constexpr qsizetype kMaxWalkPathLength = 32767;

// Absolute folder of the entry that a path names, "\" form with an upper-case drive letter;
// "" for a relative path.
QString holdingFolder(const QString &path)
{
    QString p = wp::stripLongPrefix(wp::toNative(path));
    if (!wp::driveLetter(p).isNull())
        p[0] = p[0].toUpper();
    if (!wp::isAbsolute(p))
        return {};
    const QString root = wp::root(p);
    // A root has no holding folder and answers with itself; the added backslash also matches a
    // root written without its last separator.
    if (p.compare(root, Qt::CaseInsensitive) == 0 || (p + u'\\').compare(root, Qt::CaseInsensitive) == 0)
        return root;
    const qsizetype i = p.lastIndexOf(u'\\');
    // In "C:\Data" the last backslash is at index 2, inside the root "C:\", and cutting there
    // would leave "C:". In "C:\Data\x.txt" it is at 7, so the cut below gives "C:\Data".
    if (i < root.size())
        return root;
    return wp::clean(p.left(i));
}
} // namespace

QString pathPart(const QString &path, int kind)
{
    switch (kind) {
    case kPartRoot: {
        // Goes through the holding folder, so a relative path gives "" here as well.
        const QString folder = wp::fromNative(holdingFolder(path));
        return folder.size() > 3 ? folder.left(3) : folder;
    }
    case kPartFolder:
        return wp::fromNative(holdingFolder(path));
    case kPartBaseName:
        return wp::completeBaseName(path);
    case kPartSuffix:
        return wp::suffix(path);
    default:
        return {};
    }
}

QString systemDriveRoot()
{
    const QString system = platform::shell::folderPath(platform::Csidl::System);
    return system.isEmpty() ? QString() : pathPart(system, kPartRoot);
}

QString shortPath(const QString &path)
{
    const QString s = fs::shortPathName(path);
    // The short form must fit a 260-character buffer with its terminating zero.
    return s.size() >= 260 ? QString() : s;
}

QString shortPathIfTooLong(const QString &path)
{
    // A path of 259 characters already goes to shortPath, so callers must be ready for "" when a
    // long path has no usable short form.
    return path.size() <= 258 ? path : shortPath(path);
}

uint32_t probeAttributes(const QString &path)
{
    qCDebug(lcApp).noquote() << "Checking INPUT path:" << path;
    // Clears the thread's last error first, because a call that succeeds may leave an older code
    // standing and the log would then show it.
    platform::setLastError(platform::kErrorSuccess);
    const uint32_t a = fs::attributes(path);
    // Fetched before the next debug line, whose output may itself change the last error.
    const platform::WinError e = platform::lastError();
    qCDebug(lcApp).noquote() << "Attributes =" << a << ", Error =" << e;
    if (a == fs::kInvalidAttributes)
        qCDebug(lcApp).noquote() << "GetFileAttributesW FAILED. WIN ERROR =" << e;
    return a;
}

int64_t fileOrFolderSize(const QString &path, bool isFolder)
{
    const QString n = wp::addLongPrefix(path);
    const uint32_t a = fs::attributes(n);
    // Zero also stands for an unreadable path and for a link, so callers cannot tell these from an
    // empty file.
    if (a == fs::kInvalidAttributes || (a & fs::kAttrReparsePoint))
        return 0;
    if (!isFolder) {
        if (a & fs::kAttrDirectory)
            return 0;
        const int64_t size = fs::fileSize(n);
        return size < 0 ? 0 : size;
    }
    if (!(a & fs::kAttrDirectory))
        return 0;

    int64_t total = 0;
    // The list of folders still to read takes the place of recursion, so a deep tree does not use
    // up the call stack.
    QList<QString> pending{n};
    while (!pending.isEmpty()) {
        const QString folder = pending.takeLast();
        const QList<fs::DirEntry> entries = fs::listDirectory(folder);
        for (const fs::DirEntry &e : entries) {
            if (e.isLink())
                continue;   // a link's target lies outside this folder
            const QString child = folder + u'\\' + e.name;
            if (e.isDir()) {
                if (child.size() <= kMaxWalkPathLength)
                    pending.append(child);
            } else {
                total += int64_t(e.size);
            }
        }
    }
    return total;
}

void flushFile(const QString &path)
{
    platform::File f;
    // Flushing needs a handle with write access, and OpenExisting keeps a missing file from being
    // created.
    if (!f.open(path, platform::File::ReadWrite, platform::File::OpenExisting)) {
        qCDebug(lcApp).noquote() << "Failed to open file:" << path << "Error:" << f.error();
        return;
    }
    if (f.flush())
        qCDebug(lcApp).noquote() << "File buffers flushed successfully for:" << path;
    else
        qCDebug(lcApp).noquote() << "FlushFileBuffers failed. Error:" << f.error();
    f.close();
}

QString profileRelativePath(const QString &path)
{
    QString s = path;
    const qsizetype i = s.indexOf(u"Users\\");
    // "C:\Users\me\AppData\x" becomes "me\AppData\x" here, and the cut at the next backslash
    // leaves "\AppData\x". Without "Users\" only the second cut applies: "C:\Data\x" gives
    // "\Data\x".
    if (i >= 0)
        s = s.mid(i + 6);
    const qsizetype j = s.indexOf(u'\\');
    if (j >= 0)
        s = s.mid(j);
    return s;
}

} // namespace pathutil

// ---- members of the service object ----

QString KestrovaFileEraser::GetPathPart(const QString &path, int kind) { return pathutil::pathPart(path, kind); }
QString KestrovaFileEraser::GetSystemDriveRoot() { return pathutil::systemDriveRoot(); }
QString KestrovaFileEraser::ShortPathIfTooLong(const QString &path) { return pathutil::shortPathIfTooLong(path); }
QString KestrovaFileEraser::GetShortPath(const QString &path) { return pathutil::shortPath(path); }

bool KestrovaFileEraser::CheckPathAttributes(const QString &path)
{
    return pathutil::probeAttributes(path) != fs::kInvalidAttributes;
}

int64_t KestrovaFileEraser::GetFileOrFolderSize(const QString &path, bool isFolder)
{
    return pathutil::fileOrFolderSize(path, isFolder);
}

void KestrovaFileEraser::FlushFile(const QString &path) { pathutil::flushFile(path); }
QString KestrovaFileEraser::GetProfileRelativePath(const QString &path) { return pathutil::profileRelativePath(path); }
