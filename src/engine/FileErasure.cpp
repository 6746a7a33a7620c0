#include "engine/FileErasure.h"

#include "app/PathUtilities.h"
#include "app/ProtectedPaths.h"
#include "engine/DiskIO.h"
#include "engine/WipeBuffers.h"
#include "engine/WipeGeometry.h"
#include "engine/WipeVerification.h"
#include "engine/WipingWrapper.h"
#include "platform/File.h"
#include "platform/FileSystem.h"
#include "platform/WinPath.h"

#include <QList>
#include <QRandomGenerator>
#include <algorithm>

namespace fs = platform::fs;
namespace wp = platform::winpath;

namespace {

// One write of the overwrite: a part of the file within one chunk of the file (chunk i covers
// [i x 256 MiB, (i + 1) x 256 MiB)), starting on a sector (the ranges are widened to sectors).
struct FilePiece {
    uint64_t chunk, offset, length;
};

// The chunks of the file's data ranges; a whole file gives exactly its chunks.
QList<FilePiece> filePieces(const QList<platform::File::Range> &ranges, uint64_t size)
{
    const uint64_t chunkBytes = engine::kFileChunkBytes;
    QList<FilePiece> pieces;
    uint64_t covered = 0;   // end of the last piece
    for (const platform::File::Range &r : ranges) {
        uint64_t at = std::max(r.offset / engine::kSectorSize * engine::kSectorSize, covered);
        const uint64_t sectors = (r.offset + r.length + engine::kSectorSize - 1) / engine::kSectorSize;
        const uint64_t end = std::min(sectors * engine::kSectorSize, size);
        while (at < end) {
            const uint64_t chunk = at / chunkBytes;
            const uint64_t stop = std::min(end, (chunk + 1) * chunkBytes);
            if (!pieces.isEmpty() && pieces.last().chunk == chunk && pieces.last().offset + pieces.last().length == at)
                pieces.last().length += stop - at;
            else
                pieces.append({chunk, at, stop - at});
            at = covered = stop;
        }
    }
    return pieces;
}

constexpr int kRenameTries = 64;
constexpr char kNameAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";

// One file's overwrite, emptying, renaming and deletion.
class Overwrite {
public:
    Overwrite(DiskIO &io, WipingWrapper &wrapper, const WipeBuffers &buffers, const FileErasure::Job &job,
              const FileErasure::Hooks &hooks)
        : m_io(io), m_wrapper(wrapper), m_buffers(buffers), m_job(job), m_hooks(hooks)
    {
    }

    // Erased, Stopped or Failed.
    FileErasure::Outcome run(QString path, int64_t *writtenBytes);

private:
    void fail(const QString &path, const QString &reason) const { m_hooks.failed(path, reason, std::nullopt); }
    FileErasure::Outcome failWithCode(const QString &path, const QString &reason) const
    {
        m_hooks.failed(path, reason, platform::lastError());
        return FileErasure::Outcome::Failed;
    }

    DiskIO &m_io;
    WipingWrapper &m_wrapper;
    const WipeBuffers &m_buffers;
    const FileErasure::Job &m_job;
    const FileErasure::Hooks &m_hooks;
};

FileErasure::Outcome Overwrite::run(QString path, int64_t *writtenBytes)
{
    using Outcome = FileErasure::Outcome;
    const platform::fs::OpenFolder &folder = *m_job.folder;
    platform::fs::OpenFolder::Entry entry = m_job.entry;
    // Cleared attributes let the file be opened, emptied and deleted. Only attributes that are
    // set need clearing: a file that stays gets them cleared when its erasure fails.
    if ((entry.attributes & ~uint32_t(fs::kAttrArchive | fs::kAttrNormal))
        && !folder.setAttributes(entry, fs::kAttrNormal))
        return failWithCode(path, QStringLiteral("attributes could not be set"));
    entry.attributes = fs::kAttrNormal;
    platform::File file;
    const auto openIt = [&] { return file.openAt(folder, entry, platform::File::ReadWrite); };
    // A host file the owner may only read: as clearing the read-only attribute, the owner gets
    // write permission for the erasure, given back should the file stay.
    uint32_t mode = 0;
    bool granted = false;
    bool opened = openIt();
    if (!opened && file.error() == platform::kErrorAccessDenied && folder.grantOwnerWrite(entry, &mode)) {
        granted = true;
        opened = openIt();
    }
    const auto giveBack = [&] {
        if (granted)
            folder.restoreMode(entry, mode);
    };
    if (!opened) {
        platform::setLastError(file.error());
        giveBack();
        // One file under several names: overwriting it here would empty every other name too.
        if (fs::linkCount(path) > 1)
            return failWithCode(path, QStringLiteral("the file has other names (hard links); none of them was overwritten"));
        return failWithCode(path, QStringLiteral("the file could not be opened"));
    }
    // Blocks shared with another file (a reflinked copy) belong to that file too: an overwrite
    // here leaves them there.
    if (file.hasSharedExtents()) {
        file.close();
        giveBack();
        fail(path, QStringLiteral("the file shares its blocks with another file (a reflinked copy): its content stays in that file"));
        return Outcome::Failed;
    }
    const bool inPlace = file.overwritesInPlace();
    const auto failAndGiveBack = [&](Outcome o) {
        giveBack();
        return o;
    };

    const int64_t size = file.size();
    if (size < 0) {
        // Without its size nothing can be overwritten; the file stays as it is.
        platform::setLastError(file.error());
        file.close();
        giveBack();
        return failWithCode(path, QStringLiteral("the file size could not be read"));
    }

    const WipeGeometry geometry{int32_t(engine::kSectorSize), engine::kFileChunkSectors, engine::kXorValue};
    uint8_t *buffer = m_buffers.workBuffer();
    bool allWritten = buffer != nullptr;
    if (!buffer)
        fail(path, QStringLiteral("no work buffer"));

    // Only what the file holds on the medium is overwritten: the holes of a sparse file hold
    // nothing, and writing them would fill the volume with blocks the file never had.
    const QList<FilePiece> pieces = buffer ? filePieces(file.allocatedRanges(uint64_t(size)), uint64_t(size))
                                           : QList<FilePiece>();
    for (const FilePiece &piece : pieces) {
        const uint64_t i = piece.chunk, length = piece.length;
        const uint64_t sector = piece.offset / engine::kSectorSize;
        const bool verified = m_job.verificationMode != 0 && i % uint64_t(std::max(m_job.verifyInterval, 1)) == 0;
        if (m_hooks.chunkProgress)
            m_wrapper.setPassDone([&](int done, int count) {
                // The verification is one more step of the chunk's work.
                const uint64_t steps = uint64_t(count) + (verified ? 1 : 0);
                if (uint64_t(done) < steps)
                    m_hooks.chunkProgress(path, length * uint64_t(done) / steps);
            });
        bool chunkOk = m_wrapper.Wipe(sector, buffer, length, &file, geometry, m_job.methodIndex, 0);
        m_wrapper.setPassDone({});
        if (m_hooks.stopRequested()) {
            // The chunk may have been cut short between passes: it is not counted. The file keeps
            // the passes written so far, its length and its name.
            m_io.FlushHandle(&file);
            file.close();
            return failAndGiveBack(Outcome::Stopped);
        }
        if (!chunkOk) {
            fail(path, QStringLiteral("the passes of chunk %1 could not be written (pass %2 of %3 failed)")
                           .arg(i).arg(m_wrapper.lastFailedPass()).arg(m_wrapper.lastPassCount()));
            allWritten = false;
        } else if (verified && !VerifyChunk(m_io, m_buffers, 0, sector, buffer, length, &file)) {
            fail(path, QStringLiteral("verification of chunk %1 found a difference").arg(i));
            chunkOk = allWritten = false;
        }
        if (chunkOk)
            *writtenBytes += int64_t(length);
        m_hooks.chunkDone(path, i, length, chunkOk);
    }

    // The last pass of each chunk reaches the medium here, before the file is emptied.
    if (!m_io.FlushHandle(&file)) {
        platform::setLastError(file.error());
        file.close();
        giveBack();
        return failWithCode(path, QStringLiteral("the data could not be flushed"));
    }
    if (!allWritten) {
        // Not every byte was destroyed: the file is kept so that the user sees it and can retry.
        file.close();
        return failAndGiveBack(Outcome::Failed);
    }
    // Bytes another writer added after the size was read were never overwritten, and a file
    // put in the place of this one was not overwritten at all: neither is emptied or deleted.
    if (file.size() > size) {
        file.close();
        fail(path, QStringLiteral("the file grew while it was overwritten"));
        return failAndGiveBack(Outcome::Failed);
    }
    if (!file.isAt(folder, entry.name)) {
        file.close();
        fail(path, QStringLiteral("the file was replaced while it was overwritten"));
        return failAndGiveBack(Outcome::Failed);
    }
    if (size > 0 && !file.truncate(0)) {
        platform::setLastError(file.error());
        file.close();
        giveBack();
        return failWithCode(path, QStringLiteral("the file could not be emptied"));
    }
    file.close();

    // On a copy-on-write file system the passes went to new blocks: the file goes, but what it
    // held may stay on the medium until the free space is erased.
    Outcome outcome = inPlace ? Outcome::Erased : Outcome::CopyOnWrite;
    if (!inPlace)
        fail(path, FileErasure::CopyOnWriteText());
    if (!FileErasure::RenameToRandomName(folder, entry)) {
        fail(path, QStringLiteral("the file could not be renamed"));
        outcome = Outcome::Failed;   // still deleted below: its content is gone, only the name stays visible
    }
    if (!folder.remove(entry))
        outcome = failWithCode(path, QStringLiteral("the file could not be deleted"));
    return outcome;
}

} // namespace

FileErasure::Result FileErasure::Run(DiskIO &io, WipingWrapper &wrapper, const WipeBuffers &buffers, const Job &job,
                                     const Hooks &hooks)
{
    Result r;
    const QString &path = job.path;
    if (hooks.isExcluded(path)) {
        r.outcome = Outcome::Excluded;
        return r;
    }
    // Every list faces the rules: for lists other than the shell's and the Files page they keep
    // only the program's own folders (program, log, database server).
    if (!hooks.isErasable(path)) {
        r.outcome = Outcome::Protected;
        return r;
    }
    if (job.folder) {
        // A walk's file: its folder was entered without links, so no path is looked up again.
        r.outcome = Overwrite(io, wrapper, buffers, job, hooks).run(path, &r.writtenBytes);
        return r;
    }
    // Opened through a linked folder, the file would be overwritten wherever the link points,
    // outside what was chosen (a folder of a walk may even be swapped for a link meanwhile).
    if (pathrules::passesThroughLink(path)) {
        hooks.failed(path, QStringLiteral("the path passes through a link"), std::nullopt);
        r.outcome = Outcome::ThroughLink;
        return r;
    }
    // A link holds no data of its own: it is removed itself and whatever it points at stays.
    if (fs::isLink(path)) {
        if (fs::deleteFile(path)) {
            r.outcome = Outcome::LinkRemoved;
            return r;
        }
        hooks.failed(path, QStringLiteral("the link could not be removed"), platform::lastError());
        return r;
    }
    const QString target = RebootRenameTarget(path);
    // Erased in its folder, opened folder by folder without links: a folder on the way swapped
    // for a link after the check above is refused, never followed.
    const QString native = wp::toNative(path);
    FileErasure::Job inFolder = job;
    inFolder.folder = platform::fs::OpenFolder::openChain(wp::parent(path));
    if (!inFolder.folder) {
        hooks.failed(native, QStringLiteral("the file's folder could not be opened without passing through a link"),
                     platform::lastError());
    } else if (!inFolder.folder->entryFor(path, &inFolder.entry)) {
        // Its attributes are the first thing the erasure reads of it.
        hooks.failed(native, QStringLiteral("attributes could not be set"), platform::lastError());
    } else if (inFolder.entry.kind != platform::fs::OpenFolder::Kind::File) {
        hooks.failed(native, QStringLiteral("the file could not be opened"), platform::kErrorAccessDenied);
    } else {
        // A host folder the owner may only read: it is made writable for the file's rename and
        // removal, as clearing a read-only attribute, and given its mode back afterwards (the
        // folder itself was not chosen).
        uint32_t folderMode = 0;
        const bool granted = inFolder.folder->grantOwnerWriteHere(&folderMode);
        r.outcome = Overwrite(io, wrapper, buffers, inFolder, hooks).run(native, &r.writtenBytes);
        if (granted)
            inFolder.folder->restoreModeHere(folderMode);
    }
    if (r.ok())
        return r;
    // Whatever is left under the file's own name gets its attributes cleared, as for the
    // overwrite, and another name at the next restart.
    if (fs::exists(path)) {
        fs::setAttributes(path, fs::kAttrNormal);
        fs::moveFileAtReboot(path, target);
    }
    return r;
}

QString FileErasure::IgnoredText(int languageIndex)
{
    static const char16_t *const texts[] = {u"Ignored", u"無視される", u"Ignoré", u"Ignoriert",
                                             u"Ignorado", u"Ignorato", u"Genegeerd"};
    if (languageIndex < 0 || languageIndex > 6)
        languageIndex = 0;
    return QString::fromUtf16(texts[languageIndex]);
}

QString FileErasure::RandomFileName(int32_t length)
{
    const int32_t n = std::clamp(length, 12, 80);
    QString name = QStringLiteral("KV");
    QRandomGenerator *rng = QRandomGenerator::global();
    while (name.size() < n)
        name += QLatin1Char(kNameAlphabet[(uint64_t(rng->generate()) * 36) >> 32]);
    return name;
}

bool FileErasure::RenameToRandomName(QString &path)
{
    const QString p = wp::toNative(path);
    const QString longPrefix = QStringLiteral("\\\\?\\");
    const bool hadPrefix = p.startsWith(longPrefix);
    const QString q = hadPrefix ? p.mid(4) : p;
    const qsizetype k = q.lastIndexOf(u'\\');
    if (k < 1)
        return false;
    const QString folder = q.left(k);
    const QString name = q.mid(k + 1);
    if (name.isEmpty())
        return false;
    for (int attempt = 0; attempt < kRenameTries; ++attempt) {
        QString candidate = folder + u'\\' + RandomFileName(int32_t(name.size()));
        if (hadPrefix)
            candidate.prepend(longPrefix);
        // moveFile refuses a name that is taken (in any case) and never replaces an entry, so
        // no lookup first: finding a missing name costs a scan of the whole folder.
        if (fs::moveFile(p, candidate, true)) {
            path = candidate;
            return true;
        }
    }
    return false;
}

bool FileErasure::RenameToRandomName(const platform::fs::OpenFolder &folder, platform::fs::OpenFolder::Entry &entry)
{
    for (int attempt = 0; attempt < kRenameTries; ++attempt) {
        const QString candidate = RandomFileName(int32_t(entry.name.size()));
        if (folder.rename(entry.name, candidate)) {
            entry.name = candidate;
            return true;
        }
    }
    return false;
}

QString FileErasure::CopyOnWriteText()
{
    return QStringLiteral("the file system writes new blocks instead of overwriting (copy-on-write): "
                          "the data may remain on the medium until the free space is erased");
}

QString FileErasure::RebootRenameTarget(const QString &path)
{
    QString base = pathutil::pathPart(path, pathutil::kPartBaseName);
    std::reverse(base.begin(), base.end());
    QString target = pathutil::pathPart(path, pathutil::kPartFolder) + u'/' + base;
    const QString suffix = pathutil::pathPart(path, pathutil::kPartSuffix);
    if (!suffix.isEmpty())
        target += u'.' + suffix;
    return target;
}
