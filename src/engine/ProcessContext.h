#pragma once
#include "app/DriveRecord.h"
#include "app/ProtectedPaths.h"
#include "cloud/CloudRecordJson.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>

class DatabaseManager;
class KestrovaFileEraser;
struct ErasureItem;

namespace engine {

// What an erasure process reads of the program, taken from the service object on the GUI
// thread when the process starts: while the worker runs it reads this copy, so a change made on
// the GUI thread meanwhile (a drive label put right, a setting) never meets its reads.
struct ProcessContext {
    // Settings of the process.
    int32_t algorithmIndex = 0;
    int32_t verificationMode = 0;
    int32_t languageIndex = 0;
    int32_t eraseCategory = 0;
    bool processMode = true;
    bool cloudConnected = false;
    QString productTitle;
    QString nextProcessNumber;
    // The system's facts and the persons of the report.
    QString hostName, macAddress, osName, osVersion, systemManufacturer, computerType;
    QString erasurePersonName, erasurePersonDepartment, validatorPersonName, validatorPersonDepartment;
    QString cloudUserId, cloudPassword;
    QString scrambledCloudPassword;   // the password in the form in which it is sent
    // The exclusion list ("IgnoreFileList") and the open process log ("" without one).
    QStringList exclusionList;
    QString logFilePath;
    // Gathered by the thread's start only (once a process, not at every read of a context):
    // the protected-path rules' facts and the persons of the cloud records (user settings).
    PathRuleFacts ruleFacts;
    CloudReportPersons cloudPersons;
    // The drive list as it stood, and the Dropbox volume's root in it.
    QList<DriveRecord> drives;
    QString dropboxRoot;
    // The list the process runs and the records database (nullptr without one).
    ErasureItem *eraseListHead = nullptr;
    DatabaseManager *database = nullptr;

    // Taken on the service's own thread.
    static ProcessContext of(const KestrovaFileEraser &service);
    // The label of the listed drive with exactly this root, the Dropbox placeholder replaced by
    // the signed-in account's label (the process may sign in while it runs); "" when no drive
    // has that root. Any thread: it reads the copy and the account address.
    QString driveLabel(const QString &root) const;
    // The service's IsExcludedPath and ExclusionReason over the list as it stood.
    bool isExcluded(const QString &path) const;
    QString exclusionReason(const QString &path) const;
    // The kind of the listed drive with exactly this root (Machine when none has it): the one
    // rule that sends an item to a cloud eraser.
    CloudDrive cloudDriveOf(const QString &root) const;
    const DriveRecord *driveOf(const QString &root) const;
};

} // namespace engine
