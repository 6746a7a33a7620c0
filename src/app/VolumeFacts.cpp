/*
 * Gathers the facts on one drive in steps: the sizes, then the test for the system volume, then a
 * trial opening of the raw volume. A drive whose sizes cannot be read keeps the defaults for
 * everything but systemVolume, which is worked out regardless.
 */
#include "app/VolumeFacts.h"
#include "app/KestrovaFileEraser.h"
#include "platform/File.h"
#include "platform/FileSystem.h"
#include "platform/Volumes.h"

namespace volumefacts {

VolumeFacts query(const QString &root)
{
    VolumeFacts facts;
    // The two free counts differ by the reserve: 10 GB free in all with 8 GB free to the caller
    // leaves 2 GB reserved.
    uint64_t freeToCaller = 0, total = 0, totalFree = 0;
    facts.ready = platform::fs::diskFreeSpace(root, &freeToCaller, &total, &totalFree);
    if (facts.ready) {
        facts.totalBytes = int64_t(total);
        facts.freeBytes = int64_t(freeToCaller);
        // What the user's writes cannot take: the administrator's reserve, unless the user is root.
        if (!platform::volumes::writesTakeRootReserve())
            facts.reservedBytes = totalFree > freeToCaller ? int64_t(totalFree - freeToCaller) : 0;
        facts.fileSystemOpens = platform::volumes::openFileSystem(root);
    }
    const QString systemRoot = KestrovaFileEraser::GetSystemDriveRoot();
    // The system's root may be written "C:/": the drive letters are compared.
    facts.systemVolume = (systemRoot.size() >= 2 && root.size() >= 2
                          && root.left(2).compare(systemRoot.left(2), Qt::CaseInsensitive) == 0)
                         || KestrovaFileEraser::IsBootVolume(root);
    // Only the letters A to Z have a device code: "e:\" gives E and code 4.
    const QChar letter = root.isEmpty() ? QChar() : root.at(0).toUpper();
    if (facts.ready && letter >= u'A' && letter <= u'Z') {
        platform::File volume;
        const QString device = platform::volumes::devicePathForCode(uint8_t(letter.unicode() - u'A'));
        // Opening for reading and writing is itself the test; size 0 counts as no raw access.
        if (volume.open(device, platform::File::ReadWrite, platform::File::OpenExisting) && volume.size() > 0) {
            facts.rawAccess = true;
            facts.rawBytes = volume.size();
        }
    }
    return facts;
}

} // namespace volumefacts
