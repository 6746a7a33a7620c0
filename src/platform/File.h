#pragma once
#include "OpenFolder.h"
#include "WinError.h"
#include <QList>
#include <QString>
#include <cstdint>

// An open file or raw volume, positioned I/O of whole counts. A file with more than one name
// (hard links) opens for reading only.
// Files: Windows-form paths through the drive map. Volumes: "\\.\C:" and "\\.\PHYSICALDRIVEn"
// open the image file or block device that the drive map names for raw access, nothing else.
namespace platform {

class File {
public:
    enum Disposition { OpenExisting, CreateAlways, CreateNew, OpenAlways };
    enum Access { Read = 1, Write = 2, ReadWrite = 3 };
    // Append: every write goes to the end of the file as one step, also against other openers.
    enum Flag { None = 0, WriteThrough = 1, NoBuffering = 2, Append = 4 };

    File() = default;
    ~File();
    File(const File &) = delete;
    File &operator=(const File &) = delete;
    File(File &&other) noexcept;
    File &operator=(File &&other) noexcept;

    // Data still being produced while it is written (a pass filled on another thread):
    // writeAt hands on only what is ready and fails when the rest will never be.
    class Producer {
    public:
        virtual ~Producer() = default;
        // Returns once the first `bytes` of the data are ready; false when they never will be.
        virtual bool waitFor(uint64_t bytes) = 0;
    };

    bool open(const QString &path, Access access, Disposition disposition, int flags = None);
    // An existing file entry of an open folder, never through a link, and only when it is still
    // the file the listing saw (device and inode); kErrorAccessDenied otherwise.
    bool openAt(const fs::OpenFolder &folder, const fs::OpenFolder::Entry &entry, Access access);
    bool isOpen() const { return m_fd >= 0; }
    void close();
    WinError error() const { return m_error; }

    // Loops until the whole count moved; a short count is a failure (kErrorDiskFull for a full
    // volume or quota, kErrorHandleEof for a read past the end). *done gets the bytes moved.
    // With a producer the data is written piece by piece as it becomes ready.
    bool writeAt(uint64_t offset, const void *data, uint64_t length, uint64_t *done = nullptr,
                 Producer *producer = nullptr);
    bool readAt(uint64_t offset, void *data, uint64_t length, uint64_t *done = nullptr);
    bool flush();                               // data to the medium (fdatasync)
    // Whether cached writes of 1 MiB or more start their way to the medium at once (on by
    // default; flush() is still what guarantees it): the device then works while the next data
    // is prepared. A file that grows into the last free space of a volume (a free-space filler)
    // turns it off: early writeback there left freed blocks holding their old content.
    void setEarlyWriteback(bool on) { m_earlyWriteback = on; }
    bool dropCache(uint64_t offset, uint64_t length); // next reads of the range come from the medium
    // The parts of a file below `size` that hold data on the medium (blocks given to the file,
    // whether written yet or not), in order, adjoining parts joined. The holes of a sparse file
    // hold nothing. The whole [0, size) when the file system cannot tell; empty for size 0.
    struct Range {
        uint64_t offset = 0, length = 0;
        bool operator==(const Range &) const = default;
    };
    QList<Range> allocatedRanges(uint64_t size) const;
    bool truncate(uint64_t length);
    int64_t size() const;                       // file length or volume size; -1 on failure
    // Whether path (a Windows path, not followed when it is a link) names this open file, not
    // another one put in its place since it was opened.
    bool isAt(const QString &path) const;
    bool isAt(const fs::OpenFolder &folder, const QString &name) const;   // the same for an entry
    // Whether the file shares blocks with other files (reflinked or deduplicated extents): their
    // content is the same blocks, which an overwrite of this file does not reach.
    bool hasSharedExtents() const;
    // False on copy-on-write file systems (btrfs): an overwrite writes new blocks and the old
    // ones stay on the medium until they are reused.
    bool overwritesInPlace() const;

    // Volume lock: exclusive among all openers, held until unlock or close.
    bool lockVolume();
    bool unlockVolume();
    bool isVolume() const { return m_volume; }
    QString path() const { return m_path; }

private:
    bool fail(WinError e);
    bool openVolume(const QString &path, Access access, Disposition disposition, int flags);
    int m_fd = -1;
    int m_exclFd = -1;          // block device held exclusively while locked
    bool m_volume = false;
    bool m_locked = false;
    bool m_writable = false;
    bool m_direct = false;
    bool m_earlyWriteback = true;
    int64_t m_volumeSize = -1;
    QString m_rawPath;
    QChar m_quotaDrive;
    QString m_path;
    WinError m_error = kErrorSuccess;
};

} // namespace platform
