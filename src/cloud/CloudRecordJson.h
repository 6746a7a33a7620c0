#pragma once
#include "records/DatabaseRecords.h"

#include <QString>
#include <json/value.h>

#include <cstdint>

// The JSON records of the cloud reporting service. Each returns one record object; the
// callers put records into arrays under the member names the service expects.

// "ProcessType" is the erase type when the eraser type is nonzero, else 2.
Json::Value MakeProcessInfoJson(int processId, int totalFiles, int succeeded, int failed,
                                const QString &startTime, const QString &endTime, int eraseType,
                                int eraserType, const QString &status);

// The report persons of a user-data record.
struct CloudReportPersons {
    QString erasurePerson, validatorPerson, departmentName, departmentAddress;
    // "ErasurePersonName", "ValidatorPersonName", "ErasurePersonDepartment" and
    // "ValidatorPersonDepartment" of the user settings ("" when missing).
    static CloudReportPersons fromSettings();
};

// A user-data record: every field of values under its member name (records/UserDataFields.h),
// the process as the cloud's number processId.
Json::Value MakeUserDataJson(const UserDataValues &values, int processId);

// "WipingAlgorithm" carries the cloud algorithm id of the method index; without persons given
// they are read from the user settings at the call.
Json::Value MakeUserDataJson(int processId, int methodIndex, int verificationMode, int productId,
                             const QString &email, const QString &userId,
                             const QString &softwareVersion, const QString &macAddress,
                             const QString &domainProfile, const QString &osName,
                             const QString &osVersion, const QString &computerName,
                             const QString &digitalSignature, const QString &erasureProcess,
                             const QString &manufacturer, const QString &computerType,
                             const QString &digitalSignatureBase64,
                             const CloudReportPersons &persons = CloudReportPersons::fromSettings());

Json::Value MakeUserInfoDataJson(const QString &userId, const QString &scrambledPassword);

// "FileSize" is the size in KiB (bytes / 1024).
Json::Value MakeEraseFileDataJson(const QString &fileName, const QString &filePath,
                                  const QString &statusCode, const QString &startTime,
                                  const QString &endTime, uint64_t sizeBytes, const QString &error,
                                  int processId);

Json::Value MakeEraseDeletedDataJson(const QString &driveLetter, const QString &driveLabel,
                                     uint64_t totalUnusedBytes, uint64_t erasedUnusedBytes,
                                     const QString &statusCode, const QString &startTime,
                                     const QString &endTime, int processId);

// The two sector texts (signed decimal counts, 0 when they are not) go as bytes: count x 512 in
// decimal digits.
Json::Value MakeEraseVolumeDataJson(const QString &driveLetter, const QString &statusCode,
                                    const QString &startTime, const QString &endTime, int processId,
                                    const QString &driveLabel, const QString &fileSystem,
                                    const QString &totalSectors, const QString &erasedSectors);
