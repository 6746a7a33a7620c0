#pragma once
#include <QString>
#include <cstdint>

// What the volume pages need to know of one drive before they offer it: whether it can be
// reached, its exact sizes, and whether its raw volume can be opened for an overwrite.
struct VolumeFacts {
    bool ready = false;          // its sizes could be read
    int64_t totalBytes = 0;      // of the file system
    int64_t freeBytes = 0;       // free to the user
    bool rawAccess = false;      // the raw volume opens for writing
    int64_t rawBytes = 0;        // size of the raw volume, 0 without raw access
    bool systemVolume = false;   // the volume of the running system
    bool fileSystemOpens = false;   // its file system can be reached (what free space is filled through)
    int64_t reservedBytes = 0;   // free bytes the user's writes cannot take (the reserve for root, when not root)
};

namespace volumefacts {

// Queries the drive with this root ("E:\"), also whether its raw volume opens for writing (it is
// opened and closed again; nothing is written).
VolumeFacts query(const QString &root);

} // namespace volumefacts
