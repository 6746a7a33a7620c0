#pragma once
#include <QString>

// Rows of the erasure-records database as the loaders of DatabaseManager return them.

// One labelled row of a process ("Total Files", "Status", ...).
struct ProcessInfoRecord {
    QString m_label;
    QString m_value;
};

// One labelled row of a process's user and system data ("OS Name", "Digital Signature", ...).
struct UserDataRecord {
    QString m_label;
    QString m_value;
};

// One erased file, folder or registry value.
struct FileDataRecord {
    QString m_fileName;
    QString m_filePath;
    QString m_fileSize;        // bytes, decimal
    QString m_fileStatus;
    QString m_fileStartTime;
    QString m_fileEndTime;
    QString m_error;
};

// One free-space run on a drive.
struct DeletedDataRecord {
    QString m_driveLetter;     // the volume root, e.g. "E:\"
    QString m_driveLabel;
    QString m_totalUnusedSpace;   // bytes, decimal
    QString m_erasedUnusedSpace;  // bytes, decimal
    QString m_status;
    QString m_fileStartTime;
    QString m_fileEndTime;
};

// One erased volume.
struct EraseVolumeRecord {
    QString m_driveLetter;
    QString m_fileStartTime;
    QString m_fileEndTime;
    QString m_status;
    QString m_driveLabel;
    QString m_fileSystem;
    QString m_totalSector;
    QString m_totalErasedSector;
};

// The values of a process's user-data row, kept by the database layer as its current record.
struct UserDataValues {
    QString m_processId;
    int m_wipingAlgorithm = 0;
    int m_verification = 0;
    int m_productId = 0;
    QString m_emailId;
    QString m_userId;
    QString m_softwareVersion;
    QString m_macAddress;
    QString m_domainProfile;
    QString m_osName;
    QString m_osVersion;
    QString m_computerName;
    QString m_digitalSignature;
    QString m_erasurePerson;
    QString m_validatorPerson;
    QString m_erasureProcess;
    QString m_departmentName;
    QString m_departmentAddress;
    QString m_manufacturer;
    QString m_computerType;
    QString m_digitalSignatureBase64;
};

// One process as the Reports page lists it.
struct ProcessListRow {
    QString m_processId;
    QString m_totalFiles;
    QString m_succeeded;
    QString m_failed;
    QString m_startTime;
    QString m_endTime;
    QString m_processType;
    QString m_eraserType;
    QString m_status;
    QString m_sendData;
    QString m_recordedAt;      // when it was stored, "yyyy-MM-dd hh:mm:ss" (paged lists only)
};
