#pragma once
#include <QString>
#include <cstdint>
#include <json/value.h>

namespace engine {

// What one erasure process knows of itself while it runs. Its thread owns it and is the only
// one to write it; the window learns of the process through the thread's signals, and of its
// end through the finished process (LastProcess) the thread hands over.
struct ProcessState {
    // The process.
    QString processId;                 // "Local" + number, or the cloud's ID
    QString processNumber;             // the "Local" number the database handed out
    bool cloudConnected = false;       // reports to the cloud; fixed when the process starts
    bool databaseRecord = false;       // its opening row was written: item rows may follow
    QString startTime, endTime;        // "MMMM dd, yyyy  HH:mm:ss"
    int32_t succeeded = 0, failed = 0, total = 0;
    QString digitalSignature;          // digest of the report fields (a checksum, no proof of origin)
    QString digitalSignatureBase64;    // the report fields themselves, Base64
    // Records of the items for the cloud: arrays "EraseFileData", "EraseDeletedData",
    // "EraseVolumeData".
    Json::Value cloudRecords{Json::objectValue};
    bool cloudRecordsAccepted = true;  // every cloud post so far was accepted
    bool started = false;              // got past its start
    bool buffersUnavailable = false;   // ended at its start without work buffers

    // The current item.
    QString itemStartTime, itemEndTime;    // GetTimestampText form, line feed as a blank
    bool currentItemIgnored = false;       // the exclusion list kept it (or something in it)
    int64_t erasedBytes = 0;               // bytes overwritten so far in the process
    int64_t currentFileBytes = 0;          // bytes overwritten in the file erased last

    // Volume items.
    QString driveLabel;                    // the chosen volume's label, cut ("Data (D:)" -> "Data")
    QString driveFullLabel;                // the label before the cut
    QString volumeFileSystem;              // file system of the volume being erased
    QString totalSectorsText;              // sectors of the volume
    QString erasedSectorsText;             // sectors overwritten
    bool cloudEraseSucceeded = false;      // outcome of the last cloud-drive erasure
};

} // namespace engine
