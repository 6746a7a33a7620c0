/*
 * Turns the block bitmap of an ext2/3/4 device into byte ranges of free space. readFreeRanges
 * opens the device read-only, compares its folded superblock UUID with the identity the caller
 * passes, and only then loads the bitmap and walks it. Each failure fills *error and returns false
 * with the range list empty, while *blockSize is set on success alone.
 */
#include "FreeBlockMap.h"

#include <QFile>

#include <ext2fs/ext2fs.h>

namespace platform::freeblocks {

namespace {
// As the kernel folds an ext2/3/4 superblock's UUID into statfs' f_fsid.
MountedId foldedUuid(const uint8_t uuid[16])
{
    uint64_t halves[2] = {0, 0};
    for (int half = 0; half < 2; ++half)
        for (int i = 7; i >= 0; --i)
            halves[half] = halves[half] << 8 | uuid[half * 8 + i];   // little-endian
    const uint64_t v = halves[0] ^ halves[1];
    MountedId id;
    id.val[0] = uint32_t(v);
    id.val[1] = uint32_t(v >> 32);
    return id;
}
} // namespace

bool readsFileSystem(const QString &fileSystem)
{
    return fileSystem == u"ext2" || fileSystem == u"ext3" || fileSystem == u"ext4";
}

bool readFreeRanges(const QString &hostDevice, const MountedId &mounted, QList<Range> *ranges, uint64_t *blockSize,
                    QString *error)
{
    ranges->clear();
    ext2_filsys fs = nullptr;
    const QByteArray name = QFile::encodeName(hostDevice);
    // Read-only: nothing of the file system is changed.
    errcode_t e = ext2fs_open(name.constData(), EXT2_FLAG_64BITS, 0, 0, unix_io_manager, &fs);
    if (e) {
        *error = QStringLiteral("cannot open %1 as ext2/3/4: %2").arg(hostDevice, QString::fromLocal8Bit(error_message(e)));
        return false;
    }
    const MountedId onDevice = foldedUuid(fs->super->s_uuid);
    if (onDevice.val[0] != mounted.val[0] || onDevice.val[1] != mounted.val[1]) {
        *error = QStringLiteral("%1 holds another file system than the one mounted (its UUID differs)").arg(hostDevice);
        ext2fs_close_free(&fs);
        return false;
    }
    // ext2fs_open does not load the bitmap, so this has to come before the searches on
    // fs->block_map.
    e = ext2fs_read_block_bitmap(fs);
    if (e) {
        *error = QStringLiteral("cannot read the block bitmap of %1: %2")
                     .arg(hostDevice, QString::fromLocal8Bit(error_message(e)));
        ext2fs_close_free(&fs);
        return false;
    }
    const uint64_t block = EXT2_BLOCK_SIZE(fs->super);
    const blk64_t first = fs->super->s_first_data_block;
    const blk64_t end = ext2fs_blocks_count(fs->super);   // one past the last block
    blk64_t at = first;
    // Each pass finds one free run. With blocks 1 to 9 of 1024 bytes and 3, 4, 5 and 9 free, the
    // first pass appends {3072, 3072} and goes on at 6, and the second appends {9216, 1024}.
    while (at < end) {
        blk64_t freeStart = 0;
        if (ext2fs_find_first_zero_block_bitmap2(fs->block_map, at, end - 1, &freeStart) != 0)
            break;   // no free block from here on
        // Stays at end when no used block follows, which closes a run that reaches the last block.
        blk64_t used = end;
        blk64_t found = 0;
        if (ext2fs_find_first_set_block_bitmap2(fs->block_map, freeStart, end - 1, &found) == 0)
            used = found;
        ranges->append({uint64_t(freeStart) * block, uint64_t(used - freeStart) * block});
        at = used;
    }
    *blockSize = block;
    ext2fs_close_free(&fs);
    return true;
}

} // namespace platform::freeblocks
