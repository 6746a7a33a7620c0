/*
 * Builds the JSON objects sent to the cloud reporting service, one function for each kind of
 * record. The functions share no state: they copy their arguments into named members, converting
 * texts through text() and sector counts through sectorBytes(). User data takes a longer way, with
 * the overload for single arguments filling a UserDataValues and the other one walking the field
 * table over it. Member names are case-sensitive and not uniform ("ProcessId" here, "ProcessID"
 * there), so each has to stay exactly as written.
 */
#include "cloud/CloudRecordJson.h"

#include "app/SettingsLocations.h"
#include "app/ErasureMethods.h"
#include "platform/Settings.h"
#include "records/UserDataFields.h"

namespace {

// toStdString() gives UTF-8, the encoding JSON texts need.
Json::Value text(const QString &s) { return Json::Value(s.toStdString()); }

// A sector count (a signed decimal text; anything else counts 0) as bytes in decimal digits,
// without overflow for the largest counts.
Json::Value sectorBytes(const QString &sectors)
{
    bool ok = false;
    const qint64 count = sectors.trimmed().toLongLong(&ok);
    // The largest 64-bit count times 512 needs more than 64 bits, hence the 128-bit product.
    // "2048" becomes 1048576.
    __int128 bytes = ok ? static_cast<__int128>(count) * 512 : 0;
    const bool negative = bytes < 0;
    std::string digits;
    // Digits come out last one first and are put in front of the others. The loop body runs before
    // its test, so a count of 0 still yields "0".
    do {
        const int d = static_cast<int>(bytes % 10);
        // The remainder of a negative number is negative or zero in C++, so the sign is taken off
        // digit by digit: -3 sectors are -1536 bytes, giving 6, 3, 5, 1 and then the minus sign in
        // front.
        digits.insert(digits.begin(), char('0' + (d < 0 ? -d : d)));
        bytes /= 10;
    } while (bytes != 0);
    return Json::Value(negative ? '-' + digits : digits);
}
} // namespace

Json::Value MakeProcessInfoJson(int processId, int totalFiles, int succeeded, int failed,
                                const QString &startTime, const QString &endTime, int eraseType,
                                int eraserType, const QString &status)
{
    // An explicit object value makes the record a JSON object from the start, not null.
    Json::Value v(Json::objectValue);
    v["ProcessId"] = processId;
    v["TotalFiles"] = totalFiles;
    v["SuccesfullyErased"] = succeeded;
    v["FailedToErase"] = failed;
    v["ProcessStartTime"] = text(startTime);
    v["ProcessEndTime"] = text(endTime);
    // An eraser type of 0 discards the given erase type: erase type 5 with eraser type 0 is sent
    // as "ProcessType" 2 and "ErasureType" 0.
    v["ProcessType"] = eraserType != 0 ? eraseType : 2;
    v["ErasureType"] = eraserType;
    v["Status"] = text(status);
    return v;
}

// Reads the settings anew at each call, so changed names show in the next record. The two
// departments go to different fields: the erasure person's becomes departmentName, the validator's
// becomes departmentAddress.
CloudReportPersons CloudReportPersons::fromSettings()
{
    platform::Settings s(settingskeys::userKey());
    CloudReportPersons p;
    p.erasurePerson = s.value(QStringLiteral("ErasurePersonName")).toString();
    p.validatorPerson = s.value(QStringLiteral("ValidatorPersonName")).toString();
    p.departmentName = s.value(QStringLiteral("ErasurePersonDepartment")).toString();
    p.departmentAddress = s.value(QStringLiteral("ValidatorPersonDepartment")).toString();
    return p;
}

// The table decides which members are sent: each row names the member and points to the field of
// values that fills it. A new field therefore needs a row there, and a new kind needs a case here.
// A row of kind ProcessId takes the argument and ignores the process id inside values.
Json::Value MakeUserDataJson(const UserDataValues &values, int processId)
{
    Json::Value v(Json::objectValue);
    for (const records::UserDataField &f : records::kUserDataFields) {
        switch (f.kind) {
        case records::UserDataField::ProcessId: v[f.cloudKey] = processId; break;
        case records::UserDataField::Number: v[f.cloudKey] = values.*f.number; break;
        case records::UserDataField::Text: v[f.cloudKey] = text(values.*f.text); break;
        }
    }
    return v;
}

Json::Value MakeUserDataJson(int processId, int methodIndex, int verificationMode, int productId,
                             const QString &email, const QString &userId,
                             const QString &softwareVersion, const QString &macAddress,
                             const QString &domainProfile, const QString &osName,
                             const QString &osVersion, const QString &computerName,
                             const QString &digitalSignature, const QString &erasureProcess,
                             const QString &manufacturer, const QString &computerType,
                             const QString &digitalSignatureBase64,
                             const CloudReportPersons &persons)
{
    // m_processId stays empty because the number is passed separately. Designated initializers
    // must follow the declaration order of UserDataValues, so reordering its fields breaks this
    // call at compile time.
    return MakeUserDataJson(
        UserDataValues{.m_processId = {}, .m_wipingAlgorithm = methods::CloudAlgorithmId(methodIndex),
                       .m_verification = verificationMode,
                       .m_productId = productId, .m_emailId = email, .m_userId = userId,
                       .m_softwareVersion = softwareVersion, .m_macAddress = macAddress,
                       .m_domainProfile = domainProfile, .m_osName = osName, .m_osVersion = osVersion,
                       .m_computerName = computerName, .m_digitalSignature = digitalSignature,
                       .m_erasurePerson = persons.erasurePerson, .m_validatorPerson = persons.validatorPerson,
                       .m_erasureProcess = erasureProcess, .m_departmentName = persons.departmentName,
                       .m_departmentAddress = persons.departmentAddress, .m_manufacturer = manufacturer,
                       .m_computerType = computerType, .m_digitalSignatureBase64 = digitalSignatureBase64},
        processId);
}

// The password goes in as given; the caller has to scramble it beforehand.
Json::Value MakeUserInfoDataJson(const QString &userId, const QString &scrambledPassword)
{
    Json::Value v(Json::objectValue);
    v["UserId"] = text(userId);
    v["Password"] = text(scrambledPassword);
    return v;
}

Json::Value MakeEraseFileDataJson(const QString &fileName, const QString &filePath,
                                  const QString &statusCode, const QString &startTime,
                                  const QString &endTime, uint64_t sizeBytes, const QString &error,
                                  int processId)
{
    Json::Value v(Json::objectValue);
    v["FileName"] = text(fileName);
    v["FilePath"] = text(filePath);
    v["Status"] = text(statusCode);
    v["FileStartTime"] = text(startTime);
    v["FileEndTime"] = text(endTime);
    // The division drops the remainder: 1023 bytes are sent as 0 and 1536 bytes as 1.
    v["FileSize"] = Json::UInt64(sizeBytes / 1024);
    v["Error"] = text(error);
    v["ProcessID"] = processId;
    return v;
}

// Both space figures go out as JSON numbers in bytes, unlike the KiB of a file record and the
// digit texts of a volume record.
Json::Value MakeEraseDeletedDataJson(const QString &driveLetter, const QString &driveLabel,
                                     uint64_t totalUnusedBytes, uint64_t erasedUnusedBytes,
                                     const QString &statusCode, const QString &startTime,
                                     const QString &endTime, int processId)
{
    Json::Value v(Json::objectValue);
    v["DriveLetter"] = text(driveLetter);
    v["DriveLabel"] = text(driveLabel);
    v["Status"] = text(statusCode);
    v["TotalUnusedSpace"] = Json::UInt64(totalUnusedBytes);
    v["ErasedUnusedSpace"] = Json::UInt64(erasedUnusedBytes);
    v["FileStartTime"] = text(startTime);
    v["FileEndTime"] = text(endTime);
    v["ProcessID"] = processId;
    return v;
}

Json::Value MakeEraseVolumeDataJson(const QString &driveLetter, const QString &statusCode,
                                    const QString &startTime, const QString &endTime, int processId,
                                    const QString &driveLabel, const QString &fileSystem,
                                    const QString &totalSectors, const QString &erasedSectors)
{
    Json::Value v(Json::objectValue);
    v["DriveLetter"] = text(driveLetter);
    v["Status"] = text(statusCode);
    v["FileStartTime"] = text(startTime);
    v["FileEndTime"] = text(endTime);
    v["ProcessID"] = processId;
    v["DriveLabel"] = text(driveLabel);
    v["FileSystem"] = text(fileSystem);
    // Despite their names these two members carry bytes, as texts: "16" sectors are sent as
    // "8192".
    v["TotalSector"] = sectorBytes(totalSectors);
    v["TotalErasedSector"] = sectorBytes(erasedSectors);
    return v;
}
