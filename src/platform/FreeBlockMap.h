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

// The identity the kernel gives a mounted ext2/3/4 file system (statfs f_fsid): its superblock's
// UUID folded to 64 bits.
struct MountedId {
    uint32_t val[2] = {0, 0};
};

// The ranges the block bitmap marks free, in device order; false with *error when the device
// cannot be read as ext2/3/4 or its superblock is not that of the mounted file system `mounted`
// (the device would then hold another file system, whose blocks are not ours to overwrite).
bool readFreeRanges(const QString &hostDevice, const MountedId &mounted, QList<Range> *ranges, uint64_t *blockSize,
                    QString *error);

} // namespace platform::freeblocks
