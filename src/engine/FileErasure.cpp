#include "engine/MainWipeThread.h"

#include "app/KestrovaFileEraser.h"
#include "app/ProtectedPaths.h"
#include "engine/EngineDiagnostics.h"
#include "engine/WalkRules.h"
#include "engine/WipeGeometry.h"
#include "platform/File.h"
#include "platform/FileSystem.h"
#include "platform/WinPath.h"

#include <QRandomGenerator>
#include <algorithm>

namespace fs = platform::fs;
namespace wp = platform::winpath;

namespace {

KestrovaFileEraser *service() { return KestrovaFileEraser::getInstance(); }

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

} // namespace

QString MainWipeThread::IgnoredText(int languageIndex)
{
    static const char16_t *const texts[] = {u"Ignored", u"無視される", u"Ignoré", u"Ignoriert",
                                             u"Ignorado", u"Ignorato", u"Genegeerd"};
    if (languageIndex < 0 || languageIndex > 6)
        languageIndex = 0;
    return QString::fromUtf16(texts[languageIndex]);
}

void MainWipeThread::LogFileFailure(const QString &path, const QString &reason)
{
    service()->WriteLog(QObject::tr("File Name") + QStringLiteral(": ") + path + QStringLiteral(" | ") +
                        QObject::tr("Erasing Failed") + QStringLiteral(" | ") + reason);
}

int MainWipeThread::EraseFile(const QString &path, int64_t &byteCounter, uint64_t &itemCounter, uint64_t processTotal,
                              int32_t methodIndex, int32_t verificationMode, int32_t verifyInterval,
                              int32_t processStartClock)
{
    KestrovaFileEraser *s = service();
    if (s->IsExcludedPath(path)) {
        s->WriteLog(QStringLiteral("File Name: ") + path + QStringLiteral(" | Erasing Failed"));
        if (m_currentItem)
            m_currentItem->m_status = IgnoredText(s->m_languageIndex);
        s->m_currentItemIgnored = true;
        return 0;
    }
    // Every list faces the rules: for lists other than the shell's and the Files page they keep
    // only the program's own folders (program, log, database server).
    const PathRuleFacts *walkFacts = engine::WalkRules::current();
    if (!(walkFacts ? pathrules::isErasablePath(*walkFacts, path, 1) : s->IsErasablePath(path, 1))) {
        s->WriteLog(QObject::tr("File Name") + QStringLiteral(": ") + path + QStringLiteral(" | ") +
                    QObject::tr("Erasing Failed"));
        return 0;
    }
    s->m_currentFileBytes = 0;
    // Opened through a linked folder, the file would be overwritten wherever the link points,
    // outside what was chosen (a folder of a walk may even be swapped for a link meanwhile).
    if (pathrules::passesThroughLink(path)) {
        LogFileFailure(path, QStringLiteral("the path passes through a link"));
        return 0;
    }
    // A link holds no data of its own: it is removed itself and whatever it points at stays.
    if (fs::isLink(path)) {
        if (fs::deleteFile(path))
            return 1;
        const platform::WinError error = platform::lastError();
        LogFileFailure(path, QStringLiteral("the link could not be removed"));
        s->LogErasureFailure(error, path, QObject::tr("File Name"));
        return 0;
    }
    const QString target = RebootRenameTarget(path);
    if (OverwriteFile(path, itemCounter, byteCounter, processTotal, methodIndex, verificationMode, verifyInterval,
                      processStartClock))
        return 1;
    // Whatever is left under the file's own name gets its attributes cleared, as for the
    // overwrite, and another name at the next restart.
    if (fs::exists(path)) {
        fs::setAttributes(path, fs::kAttrNormal);
        fs::moveFileAtReboot(path, target);
    }
    return 0;
}

bool MainWipeThread::OverwriteFile(const QString &pathIn, uint64_t &itemCounter, int64_t &byteCounter,
                                   uint64_t processTotal, int32_t methodIndex, int32_t verificationMode,
                                   int32_t verifyInterval, int32_t processStartClock)
{
    KestrovaFileEraser *s = service();
    QString path = wp::toNative(pathIn);
    qCDebug(lcEngine).noquote() << "csPathWtUCN" << path;

    auto failWithCode = [&](const QString &reason) {
        const platform::WinError error = platform::lastError();
        LogFileFailure(path, reason);
        s->LogErasureFailure(error, path, QObject::tr("File Name"));
        return false;
    };

    // Cleared attributes let the file be opened, emptied and deleted. Only attributes that are
    // set need clearing: a file that stays gets them cleared when its erasure fails.
    const uint32_t attributes = fs::attributes(path);
    if (attributes == fs::kInvalidAttributes ||
        ((attributes & ~uint32_t(fs::kAttrArchive | fs::kAttrNormal)) && !fs::setAttributes(path, fs::kAttrNormal)))
        return failWithCode(QStringLiteral("attributes could not be set"));
    platform::File file;
    if (!file.open(path, platform::File::ReadWrite, platform::File::OpenExisting)) {
        platform::setLastError(file.error());
        // One file under several names: overwriting it here would empty every other name too.
        if (fs::linkCount(path) > 1)
            return failWithCode(QStringLiteral("the file has other names (hard links); none of them was overwritten"));
        return failWithCode(QStringLiteral("the file could not be opened"));
    }
    const int32_t fileStartClock = ProcessClock();
    const int64_t counterAtStart = byteCounter;

    const int64_t size = file.size();
    if (size < 0) {
        // Without its size nothing can be overwritten; the file stays as it is.
        platform::setLastError(file.error());
        file.close();
        return failWithCode(QStringLiteral("the file size could not be read"));
    }

    const WipeGeometry geometry{int32_t(engine::kSectorSize), engine::kFileChunkSectors, engine::kXorValue};
    const bool longMethod = methodIndex == 8 || methodIndex == 9;
    uint8_t *buffer = m_buffers.workBuffer();
    bool allWritten = buffer != nullptr;
    if (!buffer)
        LogFileFailure(path, QStringLiteral("no work buffer"));

    // Only what the file holds on the medium is overwritten: the holes of a sparse file hold
    // nothing, and writing them would fill the volume with blocks the file never had.
    const QList<FilePiece> pieces = buffer ? filePieces(file.allocatedRanges(uint64_t(size)), uint64_t(size))
                                           : QList<FilePiece>();
    for (const FilePiece &piece : pieces) {
        const uint64_t i = piece.chunk, length = piece.length;
        const uint64_t sector = piece.offset / engine::kSectorSize;
        bool chunkOk = m_wrapper.Wipe(sector, buffer, length, &file, geometry, methodIndex, 0);
        if (StopRequested()) {
            // The chunk may have been cut short between passes: it is not counted. The file keeps
            // the passes written so far, its length and its name.
            m_io.FlushHandle(&file);
            file.close();
            return false;
        }
        if (!chunkOk) {
            LogFileFailure(path, QStringLiteral("the passes of chunk %1 could not be written (pass %2 of %3 failed)")
                                     .arg(i).arg(m_wrapper.lastFailedPass()).arg(m_wrapper.lastPassCount()));
            allWritten = false;
        } else if (verificationMode != 0 && i % uint64_t(std::max(verifyInterval, 1)) == 0 &&
                   !VerifyChunk(0, sector, buffer, length, &file)) {
            LogFileFailure(path, QStringLiteral("verification of chunk %1 found a difference").arg(i));
            chunkOk = allWritten = false;
        }
        if (chunkOk) {
            byteCounter += int64_t(length);
            s->m_erasedBytes += int64_t(length);
            s->m_currentFileBytes = byteCounter - counterAtStart;
        }
        emit WipingStatus(s->m_erasedBytes, path);
        const int32_t now = ProcessClock();
        const QString speed = FormatThroughput(fileStartClock, now, 0);
        ReportStatus(uint64_t(byteCounter), itemCounter, processTotal, path, speed, processStartClock, now,
                     longMethod, i != 0 && i % 8192 == 0);
    }

    // The last pass of each chunk reaches the medium here, before the file is emptied.
    if (!m_io.FlushHandle(&file)) {
        platform::setLastError(file.error());
        file.close();
        return failWithCode(QStringLiteral("the data could not be flushed"));
    }
    if (!allWritten) {
        // Not every byte was destroyed: the file is kept so that the user sees it and can retry.
        file.close();
        return false;
    }
    // Bytes another writer added after the size was read were never overwritten, and a file
    // put in the place of this one was not overwritten at all: neither is emptied or deleted.
    if (file.size() > size) {
        file.close();
        LogFileFailure(path, QStringLiteral("the file grew while it was overwritten"));
        return false;
    }
    if (!file.isAt(path)) {
        file.close();
        LogFileFailure(path, QStringLiteral("the file was replaced while it was overwritten"));
        return false;
    }
    if (size > 0 && !file.truncate(0)) {
        platform::setLastError(file.error());
        file.close();
        return failWithCode(QStringLiteral("the file could not be emptied"));
    }
    file.close();

    bool ok = true;
    if (!RenameToRandomName(path)) {
        LogFileFailure(path, QStringLiteral("the file could not be renamed"));
        ok = false;   // still deleted below: its content is gone, only the name stays visible
    }
    if (!fs::deleteFile(path)) {
        ok = failWithCode(QStringLiteral("the file could not be deleted"));
    }
    return ok;
}

QString MainWipeThread::RandomFileName(int32_t length)
{
    const int32_t n = std::clamp(length, 12, 80);
    QString name = QStringLiteral("KV");
    QRandomGenerator *rng = QRandomGenerator::global();
    while (name.size() < n)
        name += QLatin1Char(kNameAlphabet[(uint64_t(rng->generate()) * 36) >> 32]);
    return name;
}

bool MainWipeThread::RenameToRandomName(QString &path)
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

QString MainWipeThread::RebootRenameTarget(const QString &path)
{
    QString base = KestrovaFileEraser::GetPathPart(path, 2);
    std::reverse(base.begin(), base.end());
    QString target = KestrovaFileEraser::GetPathPart(path, 1) + u'/' + base;
    const QString suffix = KestrovaFileEraser::GetPathPart(path, 3);
    if (!suffix.isEmpty())
        target += u'.' + suffix;
    return target;
}
