#pragma once
#include <QList>
#include <QString>
#include <cstdint>

// The free blocks of an ext2/3/4 file system, read from its own block bitmap on its device or
// image (libext2fs). Only meaningful while nothing writes to the file system (frozen).
namespace platform::freeblocks {

struct Range {
    uint64_t offset = 0;   // bytes from the start of the device
    uint64_t length = 0;
};

// True when `fileSystem` ("ext4", ...) names a file system whose bitmap this reads.
bool readsFileSystem(const QString &fileSystem);

// The ranges the block bitmap marks free, in device order; false with *error when the device
// cannot be read as ext2/3/4.
bool readFreeRanges(const QString &hostDevice, QList<Range> *ranges, uint64_t *blockSize, QString *error);

} // namespace platform::freeblocks
