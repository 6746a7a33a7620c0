#include "cloud/CloudRecordJson.h"

#include "app/SettingsLocations.h"
#include "engine/ErasureMethods.h"
#include "platform/Settings.h"

namespace {

Json::Value text(const QString &s) { return Json::Value(s.toStdString()); }
} // namespace

Json::Value MakeProcessInfoJson(int processId, int totalFiles, int succeeded, int failed,
                                const QString &startTime, const QString &endTime, int eraseType,
                                int eraserType, const QString &status)
{
    Json::Value v(Json::objectValue);
    v["ProcessId"] = processId;
    v["TotalFiles"] = totalFiles;
    v["SuccesfullyErased"] = succeeded;
    v["FailedToErase"] = failed;
    v["ProcessStartTime"] = text(startTime);
    v["ProcessEndTime"] = text(endTime);
    v["ProcessType"] = eraserType != 0 ? eraseType : 2;
    v["ErasureType"] = eraserType;
    v["Status"] = text(status);
    return v;
}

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
    Json::Value v(Json::objectValue);
    v["ProcessId"] = processId;
    v["WipingAlgorithm"] = engine::CloudAlgorithmId(methodIndex);
    v["Verification"] = verificationMode;
    v["ProductID"] = productId;
    v["EmailId"] = text(email);
    v["UserID"] = text(userId);
    v["SoftwareVersion"] = text(softwareVersion);
    v["MacAddress"] = text(macAddress);
    v["DomainProfile"] = text(domainProfile);
    v["OSName"] = text(osName);
    v["OSVersion"] = text(osVersion);
    v["ComputerName"] = text(computerName);
    v["DigitalSignature"] = text(digitalSignature);
    v["ErasureProcesse"] = text(erasureProcess);
    v["Manufacturer"] = text(manufacturer);
    v["ComputerType"] = text(computerType);
    v["DigitalSignatureBase64"] = text(digitalSignatureBase64);
    v["ErasurePerson"] = text(persons.erasurePerson);
    v["ValidatorPerson"] = text(persons.validatorPerson);
    v["DepartmentName"] = text(persons.departmentName);
    v["DepartmentAddress"] = text(persons.departmentAddress);
    return v;
}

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
    v["FileSize"] = Json::UInt64(sizeBytes / 1024);
    v["Error"] = text(error);
    v["ProcessID"] = processId;
    return v;
}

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
    v["TotalSector"] = Json::UInt64(totalSectors.trimmed().toULongLong());
    v["TotalErasedSector"] = Json::UInt64(erasedSectors.trimmed().toULongLong());
    return v;
}
