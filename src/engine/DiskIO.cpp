/*
 * Moves raw sectors between memory and disks, volumes or open files. OnReadDisk and
 * ReadBackSectors pick the physical or logical routine by the erase category, and both routes end
 * in transfer, which turns the sector into a byte offset, lets the observer refuse or inspect the
 * move and calls the platform file. Writes on a caller's handle are not flushed here: the caller
 * follows them with FlushHandle, and with DropCachedSectors before a read-back. The trace state is
 * shared by all DiskIO objects and guarded by one mutex.
 */
#include "engine/DiskIO.h"

#include "app/ErasureItem.h"

#include "engine/WipeGeometry.h"
#include "platform/FileSystem.h"
#include "platform/Machine.h"
#include "platform/Volumes.h"
#include "platform/WinPath.h"

#include <QByteArray>
#include <QMutex>
#include <exception>

namespace {
// Held across the file write as well as the two fields below, so that they keep describing what
// the file holds.
QMutex g_traceMutex;
QByteArray g_lastLine;
QString g_lastPath;   // the file the last line went to; empty when unknown

// Unbuffered reads need offset, address and length aligned to the medium's sector size; 4096 suits
// both 512-byte and 4 KiB sectors.
constexpr uint64_t kDirectAlign = 4096;
constexpr uint64_t kDirectReadMin = uint64_t(1) << 20;

// Large aligned reads go through a second handle that bypasses the cache, so the medium
// answers; the unaligned tail, small reads and handles that cannot be opened twice (a locked
// volume) use the caller's handle, whose range the caller has dropped from the cache.
bool readRegion(platform::File &file, uint64_t offset, uint8_t *buffer, uint64_t length)
{
    // Rounded down: 1,049,088 bytes (2049 sectors) give 1,048,576 aligned bytes and a tail of 512
    // for the caller's handle.
    const uint64_t aligned = length / kDirectAlign * kDirectAlign;
    if (length >= kDirectReadMin && offset % kDirectAlign == 0 && reinterpret_cast<uintptr_t>(buffer) % kDirectAlign == 0) {
        platform::File direct;
        if (direct.open(file.path(), platform::File::Read, platform::File::OpenExisting, platform::File::NoBuffering)) {
            // A failure here fails the region: falling back to the caller's handle could let the
            // cache answer for a medium that did not.
            if (!direct.readAt(offset, buffer, aligned))
                return false;
            return aligned == length || file.readAt(offset + aligned, buffer + aligned, length - aligned);
        }
    }
    return file.readAt(offset, buffer, length);
}

void writeTraceLocked(const QString &path, const char *line)
{
    // When the file cannot be written the line is skipped and the transfer goes on.
    if (platform::fs::writeAll(path, QByteArray(line) + "\r\n")) {
        g_lastLine = line;
        g_lastPath = path;
    } else {
        // Clearing the path alone is enough: g_lastLine may still match, but write compares both,
        // so the same line is tried again next time.
        g_lastPath.clear();
    }
}
} // namespace

QString DiskTrace::path()
{
    return platform::winpath::join(platform::Machine::current().programDir(), QStringLiteral("output.txt"));
}

void DiskTrace::write(const char *line)
{
    const QString file = path();
    QMutexLocker lock(&g_traceMutex);
    if (g_lastLine == line && g_lastPath == file)
        return;
    writeTraceLocked(file, line);
}

void DiskTrace::reset(const char *line)
{
    const QString file = path();
    QMutexLocker lock(&g_traceMutex);
    // Deleted under the same lock as the new write, so no other thread's line can land in between.
    platform::fs::deleteFile(file);
    writeTraceLocked(file, line);
}

void DiskTrace::forget()
{
    QMutexLocker lock(&g_traceMutex);
    g_lastPath.clear();
}

QString DiskIO::DevicePath(uint8_t driveCode)
{
    return platform::volumes::devicePathForCode(driveCode);
}

platform::File DiskIO::OpenDiskHandle(uint8_t driveCode)
{
    platform::File f;
    // Codes 26 to 127 name neither a drive letter nor a disk, so the File stays closed; 2 is C:
    // and 0x81 is disk 1.
    if (driveCode >= 0x80 || driveCode < 26)
        f.open(DevicePath(driveCode), platform::File::ReadWrite, platform::File::OpenExisting);
    return f;
}

bool DiskIO::transfer(platform::File &file, uint64_t sector, uint8_t *buffer, uint64_t byteCount, bool write,
                      Producer *producer)
{
    // Sector 2048 starts at byte 1,048,576.
    const uint64_t offset = sector * engine::kSectorSize;
    if (!write)
        producer = nullptr;
    if (m_observer && !m_observer->beforeTransfer(write, offset, byteCount)) {
        if (producer)
            producer->waitFor(byteCount);   // the observer reads the buffer: nothing may still fill it
        // A refused transfer is reported too, with ok false, so the observer sees its outcome like
        // that of a failed one.
        m_observer->afterTransfer(write, offset, buffer, byteCount, false);
        return false;
    }
    const bool ok = write ? file.writeAt(offset, buffer, byteCount, nullptr, producer)
                          : readRegion(file, offset, buffer, byteCount);
    if (m_observer) {
        // Waits after a failed write as well, because the observer is handed the buffer in both
        // cases.
        if (producer)
            producer->waitFor(byteCount);
        m_observer->afterTransfer(write, offset, buffer, byteCount, ok);
    }
    return ok;
}

bool DiskIO::AccessVolumeSectors(uint8_t driveCode, uint64_t sector, uint8_t *buffer, uint64_t byteCount, bool write,
                                 Producer *producer)
{
    platform::File f = OpenDiskHandle(driveCode);
    if (!f.isOpen())
        return false;
    bool ok = transfer(f, sector, buffer, byteCount, write, producer);
    // The handle is closed right below, so this is the last chance to flush through it; a failed
    // flush fails the write.
    if (ok && write)
        ok = f.flush();
    f.close();
    return ok;
}

bool DiskIO::AccessSectorsByHandle(platform::File *handle, uint64_t sector, uint8_t *buffer, uint64_t byteCount, bool write,
                                   Producer *producer)
{
    if (!handle || !handle->isOpen())
        return false;
    return transfer(*handle, sector, buffer, byteCount, write, producer);
}

bool DiskIO::ReadLogicalDisk(uint64_t sector, uint8_t *buffer, uint64_t byteCount, platform::File *handle, bool write,
                             Producer *producer)
{
    // No drive code is available here, so a null or closed handle returns false instead of opening
    // a drive.
    try {
        DiskTrace::write("ReadLogicalDisk");
        return AccessSectorsByHandle(handle, sector, buffer, byteCount, write, producer);
    } catch (const std::exception &) {
        DiskTrace::write("ReadLogicalDiskException");
        return false;
    }
}

bool DiskIO::ReadPhysicalDisk(uint8_t driveCode, uint64_t sector, uint8_t *buffer, uint64_t byteCount, platform::File *handle,
                              bool write, Producer *producer)
{
    try {
        // With a limit of 1 this is a single try; an exception leaves the loop at once, whatever
        // the limit.
        for (int attempt = 0; attempt < kAttemptLimit; ++attempt) {
            DiskTrace::write("ReadPhysicalDisk");
            const bool ok = handle ? AccessSectorsByHandle(handle, sector, buffer, byteCount, write, producer)
                                   : AccessVolumeSectors(driveCode, sector, buffer, byteCount, write, producer);
            if (ok)
                return true;
        }
        return false;
    } catch (const std::exception &) {
        DiskTrace::write("ReadPhysicalDiskException");
        return false;
    }
}

bool DiskIO::OnReadDisk(uint64_t sector, uint8_t *buffer, uint64_t byteCount, platform::File *handle, bool write,
                        uint8_t driveCode, Producer *producer)
{
    try {
        // The "OnReadDisk" line is at once replaced by the line of the routine below, which
        // always writes one; only that last line is observable, so it is not written here.
        if (m_eraseCategory == CategoryWholeDisk)
            return ReadPhysicalDisk(driveCode, sector, buffer, byteCount, handle, write, producer);
        return ReadLogicalDisk(sector, buffer, byteCount, handle, write, producer);
    } catch (const std::exception &) {
        DiskTrace::write("DiskIO");
        return false;
    }
}

bool DiskIO::ReadBackSectors(uint64_t sector, uint8_t *buffer, uint64_t byteCount, platform::File *handle)
{
    // Drive code 0 is consulted only when the handle is null, so a whole-disk read-back needs the
    // caller's open handle.
    if (m_eraseCategory == CategoryWholeDisk)
        return ReadPhysicalDisk(0, sector, buffer, byteCount, handle, false);
    return ReadLogicalDisk(sector, buffer, byteCount, handle, false);
}

bool DiskIO::FlushHandle(platform::File *handle)
{
    // A null or closed handle counts as a failed flush, and the observer hears of it too.
    const bool ok = handle && handle->isOpen() && handle->flush();
    if (m_observer)
        m_observer->afterFlush(ok);
    return ok;
}

bool DiskIO::DropCachedSectors(platform::File *handle, uint64_t sector, uint64_t byteCount)
{
    const uint64_t offset = sector * engine::kSectorSize;
    const bool ok = handle && handle->isOpen() && handle->dropCache(offset, byteCount);
    if (m_observer)
        m_observer->afterDropCache(offset, byteCount, ok);
    return ok;
}
