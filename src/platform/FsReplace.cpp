// Whole-content replacement of small files: fs::replaceAll.
#include "FileSystem.h"
#include "File.h"
#include "FsAttributes.h"
#include "FsQuota.h"
#include "FsResolve.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform::fs {

using namespace platform::fsimpl;

namespace {

// "/a/b" gives "/a"; "/a" gives "/", as does a name without a slash.
QString hostFolderOf(const QString &host)
{
    const qsizetype cut = host.lastIndexOf(u'/');
    return cut <= 0 ? QStringLiteral("/") : host.left(cut);
}

// Makes a rename in the folder durable. Failures are ignored, since the new content is already in
// place.
void syncHostFolder(const QString &folder)
{
    const int fd = ::open(enc(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

// What writeAll refuses to change at the name: a link, a folder or device, a file with other
// names or one marked read-only.
bool refusedTarget(const Target &t, const struct stat &st)
{
    // Despite the name, true means the target may be replaced; false means refused, with the error
    // set.
    if (S_ISLNK(st.st_mode))
        return fail(kErrorCantResolveFilename);
    if (!S_ISREG(st.st_mode) || st.st_nlink > 1)
        return fail(kErrorAccessDenied);
    uint32_t bits = 0;
    if (attrs::lookup(t.host, st.st_dev, st.st_ino, &bits) && (bits & kAttrReadOnly))
        return fail(kErrorAccessDenied);
    return true;
}

} // namespace

// Writes the data to a temporary file beside the target, flushes it, then renames it over the
// target, so a failure before the rename leaves the old content untouched.
bool replaceAll(const QString &path, const QByteArray &data)
{
    Target target;
    if (!resolveForChange(path, &target))
        return false;
    struct stat old {};
    bool existed = false;
    if (target.statKnown) {
        old = target.st;
        existed = true;
    } else if (!target.missing) {
        // Without a known state the host is asked; lstat shows a link itself, which refusedTarget
        // then turns down.
        existed = ::lstat(enc(target.host).constData(), &old) == 0;
    }
    if (existed && !refusedTarget(target, old))
        return false;

    const QString temp = path + QStringLiteral(".%1.new").arg(::getpid());
    deleteFile(temp);   // left by an earlier run of the same process number
    {
        File f;
        if (!f.open(temp, File::Write, File::CreateNew))
            return false;
        // Empty data skips the write but still flushes, giving an empty file.
        if ((!data.isEmpty() && !f.writeAt(0, data.constData(), uint64_t(data.size()))) || !f.flush()) {
            // Saved first, as closing and deleting may change the error.
            const WinError e = f.error();
            f.close();
            deleteFile(temp);
            return fail(e);
        }
    }
    Target fresh;
    // The rename must stay within one host folder, so the temporary name has to resolve to the
    // target's drive and folder.
    if (!resolveForChange(temp, &fresh) || fresh.drive != target.drive
        || hostFolderOf(fresh.host) != hostFolderOf(target.host)) {
        const WinError e = fresh.host.isEmpty() ? lastError() : kErrorAccessDenied;
        deleteFile(temp);
        return fail(e == kErrorSuccess ? kErrorAccessDenied : e);
    }
    if (::rename(enc(fresh.host).constData(), enc(target.host).constData()) != 0) {
        // Kept before deleteFile can overwrite errno.
        const int err = errno;
        deleteFile(temp);
        return fail(errnoCode(err, target.host));
    }
    // Attributes recorded for the old file must not stay under this name.
    attrs::drop(target.host);
    // The old content is released: a former size of 4096 lowers the usage by 4096.
    if (existed && target.quota > 0)
        quota::adjust(target.drive, -int64_t(old.st_size));
    syncHostFolder(hostFolderOf(target.host));
    return ok();
}

} // namespace platform::fs
