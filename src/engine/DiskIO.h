#pragma once
#include "platform/File.h"

#include <QString>
#include <cstdint>

// Observer of every sector transfer (recording and fault injection in tests and diagnostics).
class DiskIoObserver {
public:
    virtual ~DiskIoObserver() = default;
    // Called before a transfer; false fails it without touching the medium.
    virtual bool beforeTransfer(bool write, uint64_t offset, uint64_t length) { (void)write; (void)offset; (void)length; return true; }
    virtual void afterTransfer(bool write, uint64_t offset, const uint8_t *data, uint64_t length, bool ok)
    {
        (void)write; (void)offset; (void)data; (void)length; (void)ok;
    }
    virtual void afterFlush(bool ok) { (void)ok; }
    virtual void afterDropCache(uint64_t offset, uint64_t length, bool ok) { (void)offset; (void)length; (void)ok; }
};

// The one-line trace file "output.txt" of the raw sector module: it always holds the most
// recent line. The file is rewritten only when the line changes.
class DiskTrace {
public:
    static QString path();                      // "output.txt" in the program folder
    static void write(const char *line);
    // Deletes the file and creates it anew holding `line` (the erasure thread does this when a
    // volume item starts); use this rather than touching the file directly.
    static void reset(const char *line);
    static void forget();                       // the next line is written whatever it is
};

// Raw sector input and output on open files, volumes and disks. Positions are sector x 512 from
// the start of what the handle opened. A null handle means "open the drive by its code".
class DiskIO {
public:
    explicit DiskIO(int eraseCategory = 2) : m_eraseCategory(eraseCategory) {}   // an EraseCategory

    int eraseCategory() const { return m_eraseCategory; }
    void setEraseCategory(int category) { m_eraseCategory = category; }
    void setObserver(DiskIoObserver *observer) { m_observer = observer; }

    // "\\.\X:" for codes 0..25, "\\.\PHYSICALDRIVEn" for 0x80 + n; a closed File on failure.
    static platform::File OpenDiskHandle(uint8_t driveCode);
    static QString DevicePath(uint8_t driveCode);

    // A producer (writes only) fills the buffer while it is written: see File::writeAt.
    using Producer = platform::File::Producer;

    // Opens the drive, transfers, (flushes a write,) closes it.
    bool AccessVolumeSectors(uint8_t driveCode, uint64_t sector, uint8_t *buffer, uint64_t byteCount, bool write,
                             Producer *producer = nullptr);
    // Transfers on the caller's handle; the handle stays open.
    bool AccessSectorsByHandle(platform::File *handle, uint64_t sector, uint8_t *buffer, uint64_t byteCount, bool write,
                               Producer *producer = nullptr);

    bool ReadLogicalDisk(uint64_t sector, uint8_t *buffer, uint64_t byteCount, platform::File *handle, bool write,
                         Producer *producer = nullptr);
    bool ReadPhysicalDisk(uint8_t driveCode, uint64_t sector, uint8_t *buffer, uint64_t byteCount, platform::File *handle,
                          bool write, Producer *producer = nullptr);
    // Pass writes: routed to ReadPhysicalDisk for CategoryWholeDisk, else ReadLogicalDisk.
    bool OnReadDisk(uint64_t sector, uint8_t *buffer, uint64_t byteCount, platform::File *handle, bool write,
                    uint8_t driveCode, Producer *producer = nullptr);
    // Read-back of a region into `buffer`.
    bool ReadBackSectors(uint64_t sector, uint8_t *buffer, uint64_t byteCount, platform::File *handle);

    // Written data to the medium; the next reads of a region from the medium, not the cache.
    bool FlushHandle(platform::File *handle);
    bool DropCachedSectors(platform::File *handle, uint64_t sector, uint64_t byteCount);

    static constexpr int kAttemptLimit = 1;

private:
    bool transfer(platform::File &file, uint64_t sector, uint8_t *buffer, uint64_t byteCount, bool write,
                  Producer *producer);

    int m_eraseCategory;
    DiskIoObserver *m_observer = nullptr;
};
