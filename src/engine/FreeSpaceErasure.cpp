#include "engine/FreeSpaceErasure.h"

#include "engine/DiskIO.h"
#include "engine/EngineDiagnostics.h"
#include "engine/WipeBuffers.h"
#include "engine/WipeGeometry.h"
#include "engine/WipeVerification.h"
#include "engine/WipingWrapper.h"
#include "platform/File.h"
#include "platform/FileSystem.h"
#include "platform/HostSystem.h"
#include "platform/Volumes.h"
#include "platform/WinError.h"
#include "platform/WinPath.h"

#include <QRandomGenerator>

namespace fs = platform::fs;
namespace wp = platform::winpath;

namespace {
constexpr uint64_t kSector = engine::kSectorSize;
constexpr int64_t kGiB = int64_t(1) << 30;
constexpr int64_t kTiB = int64_t(1) << 40;

bool isFull(platform::WinError e) { return e == platform::kErrorDiskFull || e == platform::kErrorHandleDiskFull; }

// A full volume or the file system's limit on one file's size (FAT32's 4 GiB): the filler file
// ends there and the next level covers what is still free.
bool endsFiller(platform::WinError e) { return isFull(e) || e == platform::kErrorFileTooLarge; }

bool stopped(const FreeSpaceErasure::Hooks &hooks) { return hooks.stopRequested && hooks.stopRequested(); }

QString volumeRoot(const QString &volumePath)
{
    const QString r = wp::root(volumePath);
    return r.isEmpty() ? volumePath : r;
}

enum class LevelEnd { Filled, Stopped, FileFailed, FileFailedFull, WriteFailed };

struct Level {
    LevelEnd end = LevelEnd::Filled;
    int64_t written = 0;
    int failedPass = 0;   // WriteFailed: the pass that failed, of passCount
    int passCount = 0;
};

// One filler file of ceil(freeBytes / 512) sectors, written in chunks of `chunk` bytes until
// done or the volume is full.
Level fillLevel(DiskIO &io, const WipeBuffers &buffers, WipingWrapper &wrapper, const FreeSpaceErasure::Job &job,
                const FreeSpaceErasure::Hooks &hooks, const QString &folder, int64_t freeBytes, uint64_t chunk,
                int64_t &byteCounter)
{
    Level level;
    platform::File file;
    QString path;
    if (!FreeSpaceErasure::CreateFillerFile(folder, &file, &path)) {
        level.end = isFull(platform::lastError()) ? LevelEnd::FileFailedFull : LevelEnd::FileFailed;
        return level;
    }
    const uint64_t sectors = freeBytes > 0 ? (uint64_t(freeBytes) + kSector - 1) / kSector : 0;
    const uint64_t perChunk = chunk / kSector;
    const WipeGeometry geometry{int32_t(kSector), int32_t(perChunk), engine::kXorValue};
    uint8_t *buffer = buffers.workBuffer();
    uint64_t remaining = sectors * kSector;

    auto passes = [&](uint64_t p, uint64_t length, bool check) {
        return wrapper.Wipe(p, buffer, length, &file, geometry, job.methodIndex, job.driveIndex)
               && (!check || VerifyChunk(io, buffers, 0, p, buffer, length, &file));
    };
    auto counted = [&](uint64_t p, uint64_t length, int32_t startClock) {
        byteCounter += int64_t(length);
        level.written += int64_t(length);
        if (hooks.chunkDone)
            hooks.chunkDone(path, p, length, startClock);
    };

    uint64_t i = 0;
    for (uint64_t p = 0; p < sectors; p += perChunk, ++i) {
        if (stopped(hooks)) {
            level.end = LevelEnd::Stopped;
            break;
        }
        const int32_t startClock = platform::host::clockMs();
        const uint64_t length = qMin(chunk, remaining);
        remaining -= length;
        const bool check = FreeSpaceErasure::ChecksChunk(i, length, chunk, job.verificationMode, job.verifyInterval);
        if (passes(p, length, check)) {
            counted(p, length, startClock);
            if (job.networkDrive)
                file.flush();
            continue;
        }
        if (stopped(hooks)) {
            level.end = LevelEnd::Stopped;
        } else if (endsFiller(file.error())) {
            // The volume (or the file) is full: the chunk's first pass got only part of the way.
            // Give that part every pass (it needs no more space now) and cut the file behind it.
            const uint64_t begin = p * kSector;
            const int64_t size = file.size();
            const uint64_t part = size > int64_t(begin) ? (uint64_t(size) - begin) / kSector * kSector : 0;
            const bool partDone = part > 0 && passes(p, part, job.verificationMode != 0);
            if (partDone)
                counted(p, part, startClock);
            if (stopped(hooks))
                level.end = LevelEnd::Stopped;
            const uint64_t end = begin + (partDone ? part : 0);
            if (size != int64_t(end))
                file.truncate(end);
        } else {
            qCDebug(lcEngine).noquote() << "Filler write failed:" << path << "Error:" << file.error();
            level.end = LevelEnd::WriteFailed;
            level.failedPass = wrapper.lastFailedPass();
            level.passCount = wrapper.lastPassCount();
        }
        break;
    }
    // The last pass of each chunk reaches the medium here, before the file is removed.
    if (!io.FlushHandle(&file) && level.end == LevelEnd::Filled) {
        qCDebug(lcEngine).noquote() << "Filler flush failed:" << path << "Error:" << file.error();
        level.end = LevelEnd::WriteFailed;
    }
    file.close();
    return level;
}
} // namespace

QString FreeSpaceErasure::VolumeFileSystem(const QString &root)
{
    platform::volumes::VolumeInfo info;
    const bool ok = platform::volumes::volumeInformation(volumeRoot(root), &info);
    return (!ok || info.fileSystem.isEmpty()) ? QStringLiteral("RAW") : info.fileSystem;
}

uint64_t FreeSpaceErasure::NextChunkBytes(int64_t freeBytes)
{
    if (freeBytes >= int64_t(kLargeChunk))
        return kLargeChunk;
    if (freeBytes >= int64_t(kSmallChunk))
        return kSmallChunk;
    return kSectorChunk;
}

uint64_t FreeSpaceErasure::FirstChunkBytes(int64_t freeBytes, bool networkDrive)
{
    return networkDrive ? kNetworkChunk : NextChunkBytes(freeBytes);
}

int64_t FreeSpaceErasure::FillerDepthLimit(const QString &fileSystem, int64_t freeBytes)
{
    if (fileSystem == u"NTFS" || fileSystem == u"exFAT")
        return 4;
    if (freeBytes >= kTiB)
        return 257 * (freeBytes / kTiB + 1);
    if (freeBytes >= kGiB)
        return 2 * (freeBytes / kGiB) + 3;
    return 1;
}

int FreeSpaceErasure::NextDepth(int64_t limit, int depth, int64_t freeAfter)
{
    if (freeAfter <= 0)
        return -1;
    if (limit > depth)
        return 1;
    return depth <= 4 ? depth + 1 : -1;
}

bool FreeSpaceErasure::ChecksChunk(uint64_t i, uint64_t length, uint64_t chunk, int verificationMode, int verifyInterval)
{
    if (verificationMode == 0)
        return false;
    const uint64_t interval = verifyInterval < 1 ? 1 : uint64_t(verifyInterval);
    return i == 0 || i % interval == 0 || length != chunk;
}

QString FreeSpaceErasure::GetFileSystemName(const QString &path)
{
    QString p = path;
    if (p.size() >= 2 && p.at(0) == u'\\' && p.at(1) == u'\\')
        p = p.mid(2);
    const QString root = p.left(3);
    platform::volumes::VolumeInfo info;
    if (!platform::volumes::volumeInformation(root, &info))
        return {};
    const qsizetype zero = info.fileSystem.indexOf(QChar(0));
    return zero < 0 ? info.fileSystem : info.fileSystem.left(zero);
}

bool FreeSpaceErasure::CreateFillerFolder(const QString &volumePath, QString *folder, const QString &fallback)
{
    const QString root = volumeRoot(volumePath);
    auto createIn = [folder](const QString &parent) {
        for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
            const QString candidate = wp::join(
                parent, QStringLiteral("$$VELQ") + QString::number(QRandomGenerator::global()->bounded(2147483647)));
            if (fs::exists(candidate))
                continue;   // never fill (and later empty) a folder that was already there
            // Owner-only: no other user sees the filler files or adds to the folder while it fills.
            if (fs::createDirectory(candidate, true)) {
                *folder = candidate;
                return true;
            }
            const platform::WinError e = platform::lastError();
            if (e != platform::kErrorAlreadyExists && e != platform::kErrorFileExists)
                return false;
        }
        return false;
    };
    // Never into one of the host's system folders (C:\ may be the host's "/").
    const bool systemRoot = platform::volumes::isHostSystemFolder(root);
    if (!systemRoot && createIn(root))
        return true;
    // A root the user cannot write to (the system volume's): the user's own folder on it.
    if ((!systemRoot && platform::lastError() != platform::kErrorAccessDenied) || fallback.isEmpty()
        || wp::root(fallback).compare(root, Qt::CaseInsensitive) != 0 || !fs::isDir(fallback)
        || platform::volumes::isHostSystemFolder(fallback))
        return false;
    return createIn(fallback);
}

bool FreeSpaceErasure::CreateFillerFile(const QString &folder, platform::File *file, QString *path)
{
    for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
        const QString candidate =
            wp::join(folder, QStringLiteral("$$VELQTEMP") + QString::number(QRandomGenerator::global()->bounded(32768)));
        if (file->open(candidate, platform::File::ReadWrite, platform::File::CreateNew)) {
            // Written into the last free space: no early writeback (it left freed blocks
            // holding their old content on ext4); each level is flushed once it ends.
            file->setEarlyWriteback(false);
            *path = candidate;
            return true;
        }
        if (file->error() != platform::kErrorFileExists && file->error() != platform::kErrorAlreadyExists)
            return false;
    }
    return false;
}

void FreeSpaceErasure::RemoveFillerFolder(const QString &folder)
{
    if (folder.isEmpty() || !fs::isDir(folder))
        return;
    for (const fs::DirEntry &e : fs::listDirectory(folder)) {
        const QString child = wp::join(folder, e.name);
        if (e.isDir()) {
            RemoveFillerFolder(child);
            fs::removeDirectory(child);
        } else {
            fs::deleteFile(child);
        }
    }
}

bool FreeSpaceErasure::DeleteFillerFolder(const QString &folder)
{
    if (folder.isEmpty())
        return true;
    RemoveFillerFolder(folder);
    if (fs::isDir(folder) && !fs::removeDirectory(folder))
        qCDebug(lcEngine).noquote() << "Failed to remove filler folder:" << folder << "Error:" << platform::lastError();
    return !fs::exists(folder);
}

namespace {
struct Tail {
    bool ran = false;
    int64_t freeBytes = 0;   // what the block bitmap marked free
    int64_t written = 0;
    QString error;
};

// The free blocks still left, overwritten through the raw volume while its file system is
// frozen: nothing allocates them meanwhile, and the bitmap read from the device is the file
// system's own. Nothing else may write to the volume in between (the process log and the
// program's files are elsewhere: the caller sees to that).
Tail overwriteFreeBlocks(DiskIO &io, const WipeBuffers &buffers, WipingWrapper &wrapper, const FreeSpaceErasure::Job &job,
                         const FreeSpaceErasure::Hooks &hooks, const QString &root, uint64_t bufferBytes,
                         int64_t &byteCounter)
{
    Tail t;
    platform::File volume;
    if (!volume.open(platform::volumes::devicePathForCode(job.driveIndex), platform::File::ReadWrite,
                     platform::File::OpenExisting, platform::File::NoBuffering)) {
        t.error = QStringLiteral("the raw volume could not be opened (error %1)").arg(volume.error());
        return t;
    }
    platform::volumes::FrozenFileSystem frozen;
    if (!frozen.freeze(root)) {
        t.error = QStringLiteral("the file system could not be frozen (error %1)").arg(frozen.error());
        return t;
    }
    QList<platform::freeblocks::Range> ranges;
    uint64_t blockSize = 0;
    if (!platform::volumes::freeRanges(root, &ranges, &blockSize, &t.error))
        return t;   // thawed when `frozen` ends
    t.ran = true;
    for (const auto &r : ranges)
        t.freeBytes += int64_t(r.length);
    const uint64_t perChunk = bufferBytes / kSector;
    const WipeGeometry geometry{int32_t(kSector), int32_t(perChunk), engine::kXorValue};
    uint8_t *buffer = buffers.workBuffer();
    uint64_t i = 0;
    for (const auto &r : ranges) {
        for (uint64_t done = 0; done < r.length && t.error.isEmpty(); done += bufferBytes, ++i) {
            if (stopped(hooks)) {
                t.error = QStringLiteral("stopped");
                break;
            }
            const int32_t startClock = platform::host::clockMs();
            const uint64_t length = qMin(bufferBytes, r.length - done);
            const uint64_t sector = (r.offset + done) / kSector;
            const bool check = FreeSpaceErasure::ChecksChunk(i, length, bufferBytes, job.verificationMode,
                                                             job.verifyInterval);
            if (!wrapper.Wipe(sector, buffer, length, &volume, geometry, job.methodIndex, job.driveIndex)
                || (check && !VerifyChunk(io, buffers, 0, sector, buffer, length, &volume))) {
                t.error = QStringLiteral("free blocks could not be written (error %1)").arg(volume.error());
                break;
            }
            t.written += int64_t(length);
            byteCounter += int64_t(length);
            if (hooks.chunkDone)
                hooks.chunkDone(job.volumePath, sector, length, startClock);
        }
        if (!t.error.isEmpty())
            break;
    }
    if (!io.FlushHandle(&volume) && t.error.isEmpty())
        t.error = QStringLiteral("the raw volume could not be flushed");
    volume.close();
    if (!frozen.thaw() && t.error.isEmpty())
        t.error = QStringLiteral("the file system could not be thawed");
    return t;
}
} // namespace

const char *FreeSpaceErasure::OutcomeText(Outcome outcome)
{
    switch (outcome) {
    case Outcome::Completed: return "completed";
    case Outcome::Stopped: return "stopped";
    case Outcome::InvalidHandle: return "the volume could not be opened";
    case Outcome::NoBuffer: return "no work buffer";
    case Outcome::FolderFailed: return "the filler folder could not be created";
    case Outcome::FileFailed: return "a filler file could not be created";
    case Outcome::WriteFailed: return "a filler write failed";
    case Outcome::NotReached: return "free space was left that could not be reached";
    case Outcome::VolumeGone: return "the volume is no longer there";
    }
    return "";
}

FreeSpaceErasure::Result FreeSpaceErasure::Run(bool volumeHandleValid, DiskIO &io, const WipeBuffers &buffers,
                                               const Job &job, const Hooks &hooks, int64_t &byteCounter)
{
    Result r;
    if (!volumeHandleValid) {
        r.outcome = Outcome::InvalidHandle;
        return r;
    }
    const uint64_t bufferBytes = qMin(buffers.workSize(), buffers.verifySize()) / kSector * kSector;
    if (!buffers.workBuffer() || bufferBytes == 0) {
        r.outcome = Outcome::NoBuffer;
        return r;
    }
    const QString root = volumeRoot(job.volumePath);
    auto sync = [&](const QString &path) {
        if (hooks.sync)
            hooks.sync(path);
    };
    // Blocks a recent delete freed come back once the file system has written its journal.
    sync(root);
    if (!CreateFillerFolder(job.volumePath, &r.fillerFolder, job.fallbackFolder)) {
        r.outcome = Outcome::FolderFailed;
        return r;
    }
    // Measured where the fillers are: the folder may be on a mount of its own below the root.
    const QString at = r.fillerFolder;
    auto freeNow = [&]() -> int64_t { return hooks.freeSpace ? qMax<int64_t>(0, hooks.freeSpace(at)) : 0; };
    auto there = [&] { return !hooks.volumeThere || hooks.volumeThere(root); };
    WipingWrapper wrapper(io, buffers);
    if (hooks.stopRequested)
        wrapper.setStopCheck(hooks.stopRequested);

    const QString fileSystem = VolumeFileSystem(root);

    r.outcome = Outcome::Completed;
    int depth = 0;
    int64_t freeBytes = qMax<int64_t>(0, job.freeBytes);
    uint64_t chunk = FirstChunkBytes(freeBytes, job.networkDrive);
    for (int n = 0; n < kMaxLevels; ++n) {
        if (!there()) {
            r.outcome = Outcome::VolumeGone;
            break;
        }
        const Level level = fillLevel(io, buffers, wrapper, job, hooks, r.fillerFolder, freeBytes,
                                      qMin(chunk, bufferBytes), byteCounter);
        r.erasedBytes += level.written;
        if (level.end == LevelEnd::FileFailed || level.end == LevelEnd::FileFailedFull) {
            // A full volume may leave no room for one more file; anything else is a failure.
            if (n == 0 || level.end == LevelEnd::FileFailed)
                r.outcome = Outcome::FileFailed;
            break;
        }
        ++r.levels;
        if (level.end == LevelEnd::WriteFailed) {
            r.outcome = Outcome::WriteFailed;
            r.failedPass = level.failedPass;
            r.passCount = level.passCount;
            break;
        }
        if (level.end == LevelEnd::Stopped || stopped(hooks)) {
            r.outcome = Outcome::Stopped;
            break;
        }
        // A level that had space to fill and could not write anything will not do better; a level
        // given no free bytes (a figure measured earlier) hands what is free now to the next.
        if (level.written == 0 && freeBytes > 0)
            break;
        int64_t left = freeNow();
        int next = NextDepth(FillerDepthLimit(fileSystem, left), depth, left);
        if (next < 0) {
            // Full (or the level rule ends): what the file system releases once it has written
            // everything out is filled too, in ever smaller chunks, until nothing more comes back.
            sync(at);
            left = freeNow();
            // The administrator may write into the reserve the user's figure leaves out: the
            // writes go on until the file system refuses them.
            if (left <= 0 && hooks.totalFree)
                left = qMax<int64_t>(0, hooks.totalFree(at));
            if (left <= 0)
                break;
            next = 1;
        }
        depth = next;
        freeBytes = left;
        chunk = NextChunkBytes(left);
    }
    if (r.outcome == Outcome::Completed && stopped(hooks))
        r.outcome = Outcome::Stopped;
    sync(at);
    r.freeAfterFill = freeNow();
    if (r.outcome == Outcome::Completed && hooks.totalFree) {
        // What is still free with every filler in place is what they did not reach: the file
        // system's reserves, and blocks it would not hand out.
        r.unreachedBytes = qMax<int64_t>(-1, hooks.totalFree(at));
        if (r.unreachedBytes > 0 && job.rawTail && there()) {
            const Tail tail = overwriteFreeBlocks(io, buffers, wrapper, job, hooks, root, bufferBytes, byteCounter);
            r.rawTailRan = tail.ran;
            r.rawTailBytes = tail.written;
            r.rawTailError = tail.error;
            r.erasedBytes += tail.written;
            if (tail.ran)
                r.unreachedBytes = qMax<int64_t>(0, tail.freeBytes - tail.written);
            if (stopped(hooks))
                r.outcome = Outcome::Stopped;
        }
        if (r.outcome == Outcome::Completed && r.unreachedBytes > 0)
            r.outcome = Outcome::NotReached;
    }
    DeleteFillerFolder(r.fillerFolder);
    sync(root);
    if (hooks.totalFree)
        r.freeAfterRemoval = hooks.totalFree(root);
    return r;
}
