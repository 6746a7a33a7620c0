/*
 * Builds the records of one erasure process: a text of report fields with its MD5 digest and
 * Base64 form, and JSON objects for the cloud reporting service. The free functions work only on
 * their arguments; the MainWipeThread methods at the end feed them from the thread's context, its
 * m_state and the KestrovaFileEraser instance. For JSON, a ProcessValues snapshot is taken, turned
 * into a record and written as compact text. Order matters: SaveInitialRecords sets the flag that
 * later lets BuildReportDigest update the database, and BuildReportDigest fills the signature
 * fields that BuildUserDataJson sends.
 */
#include "engine/ProcessRecords.h"

#include "app/KestrovaFileEraser.h"
#include "cloud/KestrovaCloudService.h"
#include "engine/MainWipeThread.h"
#include "engine/ProcessState.h"
#include "records/DatabaseManager.h"

#include <QCryptographicHash>
#include <json/writer.h>

#include <memory>
#include <sstream>

namespace processrecords {

// Goes into the digested report text as well as the cloud record, so a new value here also changes
// the digests of reports built from then on.
const char *const kSoftwareVersion = "6.0.0.0";

QString SoftwareVersionLong()
{
    return QStringLiteral("Kestrova File Eraser ") + QString::fromLatin1(kSoftwareVersion);
}

QString ProcessStatusText(bool stopped)
{
    return stopped ? QStringLiteral("Aborted") : QStringLiteral("Completed");
}

// The result becomes part of the digested text, so spelling and case count, including the small
// "r" of "right Click". An unknown mode yields an empty string instead of an error.
QString ProcessModeText(int processMode)
{
    switch (processMode) {
    case 1: return QStringLiteral("Standard");
    case 0: return QStringLiteral("right Click");
    default: return {};
    }
}

// As with the mode, the wording is digested and an unknown category adds nothing to the text.
QString EraseTypeText(int eraseType)
{
    switch (eraseType) {
    case CategoryTraces: return QStringLiteral("Erase Traces");
    case CategoryFreeSpace: return QStringLiteral("Erase Deleted Data");
    case CategoryFilesFolders: return QStringLiteral("Erase File Folder");
    case CategoryVolume: return QStringLiteral("Erase Volume");
    case CategoryWholeDisk: return QStringLiteral("Erase Disk");
    default: return {};
    }
}

QString ReportFieldText(const QString &status, int processMode, const QString &processId,
                        const QString &softwareVersion, int eraseType, int total, int succeeded,
                        int failed, const QString &computerName, const QString &startTime,
                        const QString &endTime, const QString &methodName,
                        const QString &verificationName)
{
    return QStringLiteral("ProcessStatus") + status + QStringLiteral("ProcessMode")
        + ProcessModeText(processMode) + QStringLiteral("ReportID") + processId
        + QStringLiteral("SoftwareVersion") + softwareVersion + EraseTypeText(eraseType)
        + QString::number(total) + QStringLiteral("Successful") + QString::number(succeeded)
        + QStringLiteral("Failed") + QString::number(failed) + QStringLiteral("ComputerName")
        + computerName + QStringLiteral("ProcessStartTime") + startTime
        + QStringLiteral("ProcessEndTime") + endTime + QStringLiteral("Method") + methodName
        + QStringLiteral("Verification") + verificationName;
}

QString Md5Hex(const QString &text)
{
    return QString::fromLatin1(
        QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Md5).toHex());
}

QString Base64Utf8(const QString &text)
{
    return QString::fromLatin1(text.toUtf8().toBase64());
}

int ProcessIdNumber(const QString &processId)
{
    bool ok = false;
    // toInt rejects text with any non-digit part and numbers beyond 32 bits: " 42 " gives 42 after
    // trimming, while "Local7" and "3000000000" both end as 0.
    const int n = processId.trimmed().toInt(&ok, 10);
    return ok ? n : 0;
}

// Copies everything a record needs in one go, so the record builders below touch neither the
// service nor the thread. The values are those at the moment of the call; counts, end time and
// signature must already be set in the process state if the record is to carry them.
ProcessValues ProcessValues::of(const KestrovaFileEraser &s, const engine::ProcessContext &c,
                                const engine::ProcessState &p)
{
    ProcessValues v;
    v.processId = p.processId;
    v.startTime = p.startTime;
    v.endTime = p.endTime;
    v.eraseType = c.eraseCategory;
    v.processMode = c.processMode ? 1 : 0;
    v.total = p.total;
    v.succeeded = p.succeeded;
    v.failed = p.failed;
    // The stop flag is an atomic of the service, not part of the process state. A stop requested
    // after this load does not show in the record built from these values.
    v.stopped = s.m_stopRequested.load();
    v.methodIndex = c.algorithmIndex;
    v.verificationMode = c.verificationMode;
    v.hostName = c.hostName;
    v.macAddress = c.macAddress;
    v.osName = c.osName;
    v.osVersion = c.osVersion;
    v.manufacturer = c.systemManufacturer;
    v.computerType = c.computerType;
    v.cloudUserId = c.cloudUserId;
    v.scrambledPassword = c.scrambledCloudPassword;
    v.digitalSignature = p.digitalSignature;
    v.digitalSignatureBase64 = p.digitalSignatureBase64;
    return v;
}

namespace {
// The members of a cloud record are arrays even when they hold a single entry, so each one is
// wrapped here.
Json::Value arrayOf(const Json::Value &record)
{
    Json::Value a(Json::arrayValue);
    a.append(record);
    return a;
}
} // namespace

Json::Value UserInfoDataMember(const ProcessValues &v)
{
    return arrayOf(MakeUserInfoDataJson(v.cloudUserId, v.scrambledPassword));
}

// The opening record: ID and counts go out as 0 and the stop text is empty, since FinalRecord
// carries these later. The machine, user and method details are sent here and not repeated by the
// later records.
Json::Value ProcessRecord(const ProcessValues &v, const CloudReportPersons &persons)
{
    Json::Value root(Json::objectValue);
    root["ProcessInfo"] = arrayOf(MakeProcessInfoJson(0, 0, 0, 0, v.startTime, v.endTime,
                                                      v.eraseType, v.processMode, QString()));
    // The arguments are positional and many neighbours are QStrings, so the compiler does not
    // notice a shifted one. The empty 13th and 17th arguments are the places where UserDataUpdate
    // puts the digest and the Base64 text.
    root["KestrovaUserData"] = arrayOf(MakeUserDataJson(
        0, v.methodIndex, v.verificationMode, 0, QString(), v.cloudUserId,
        QString::fromLatin1(kSoftwareVersion), v.macAddress, QString(), v.osName, v.osVersion,
        v.hostName, QString(), QString(), v.manufacturer, v.computerType, QString(), persons));
    root["UserInfoData"] = UserInfoDataMember(v);
    return root;
}

// The closing record: the process ID as a number, the counts, and "1" for a stopped process or "0"
// for one that ran through. A "Local" ID arrives as 0.
Json::Value FinalRecord(const ProcessValues &v)
{
    Json::Value root(Json::objectValue);
    root["ProcessInfo"] = arrayOf(MakeProcessInfoJson(
        ProcessIdNumber(v.processId), v.total, v.succeeded, v.failed, v.startTime, v.endTime,
        v.eraseType, v.processMode, v.stopped ? QStringLiteral("1") : QStringLiteral("0")));
    root["UserInfoData"] = UserInfoDataMember(v);
    return root;
}

// Carries only the process ID, the digest, the Base64 fields and the persons; the other user data
// are left as zeros and empty strings.
Json::Value UserDataUpdate(const ProcessValues &v, const CloudReportPersons &persons)
{
    Json::Value root(Json::objectValue);
    root["KestrovaUserData"] = arrayOf(MakeUserDataJson(
        ProcessIdNumber(v.processId), 0, 0, 0, QString(), QString(), QString(), QString(),
        QString(), QString(), QString(), QString(), v.digitalSignature, QString(), QString(),
        QString(), v.digitalSignatureBase64, persons));
    root["UserInfoData"] = UserInfoDataMember(v);
    return root;
}

std::string Compact(const Json::Value &value)
{
    Json::StreamWriterBuilder builder;
    // Empty indentation makes the writer drop line breaks and padding, so the whole value stands
    // on one line.
    builder["indentation"] = "";
    return Json::writeString(builder, value);
}

std::string CompactWithLineFeed(const Json::Value &value)
{
    return Compact(value) + '\n';
}

// Calls post at least once, even for an empty collection. With 250 elements in the largest array
// and a batch size of 100, k runs 0, 100, 200 and the slices hold 100, 100 and 50 elements.
void ForEachBatch(const Json::Value &collection, int batchSize,
                  const std::function<bool(const Json::Value &)> &post)
{
    // A size of 0 would leave k standing still in the loop below, and a negative one would become
    // a huge unsigned number and switch splitting off.
    if (batchSize < 1)
        batchSize = 1;
    std::string largest;
    Json::ArrayIndex count = 0;
    // Member names can only be asked of an object; any other kind of value falls through and is
    // posted whole.
    if (collection.isObject()) {
        for (const std::string &name : collection.getMemberNames()) {   // key order
            const Json::Value &member = collection[name];
            // The empty-name test lets the first array in even when it has no elements; after that
            // only a strictly larger one replaces it.
            if (member.isArray() && (largest.empty() || member.size() > count)) {
                largest = name;
                count = member.size();
            }
        }
    }
    if (largest.empty() || count <= Json::ArrayIndex(batchSize)) {
        // The result of post is of no use here, as no further batch follows.
        post(collection);
        return;
    }
    // The other members once; each batch then copies only them and its own slice.
    Json::Value others(Json::objectValue);
    for (const std::string &name : collection.getMemberNames())
        if (name != largest)
            others[name] = collection[name];
    const Json::Value &all = collection[largest];
    for (Json::ArrayIndex k = 0; k < count; k += Json::ArrayIndex(batchSize)) {
        Json::Value batch = others;
        // The slice refers to the array inside the batch, so the appends below fill the batch
        // directly.
        Json::Value &slice = batch[largest] = Json::Value(Json::arrayValue);
        for (Json::ArrayIndex i = k; i < count && i < k + Json::ArrayIndex(batchSize); ++i)
            slice.append(all[i]);
        // A false result leaves the remaining slices unposted; the caller learns of it only
        // through its own callback.
        if (!post(batch))
            return;
    }
}

QList<Json::Value> SplitIntoBatches(const Json::Value &collection, int batchSize)
{
    QList<Json::Value> batches;
    // The callback never asks to stop, so the list holds all batches at once, each with its own
    // copy of the other members.
    ForEachBatch(collection, batchSize, [&batches](const Json::Value &batch) {
        batches.append(batch);
        return true;
    });
    return batches;
}

// The two tests are case-sensitive prefix matches and not opposites: an empty reply, or one with
// another beginning, is neither accepted nor failed.
bool IsAcceptedReply(const QString &reply) { return reply.startsWith(QLatin1String("Success")); }
bool IsFailedReply(const QString &reply) { return reply.startsWith(QLatin1String("Failed")); }

} // namespace processrecords

// ---- the erasure thread's records ----

using namespace processrecords;

// Needs the process ID and start time in m_state. The opening row is written with zero counts, and
// its outcome is kept in databaseRecord, which BuildReportDigest checks before it updates the
// row's signature.
void MainWipeThread::SaveInitialRecords()
{
    DatabaseManager *db = context().database;
    if (!db)
        return;
    // The row says "sent" only once the cloud has accepted the process's records. Without it
    // the database takes no row of the process.
    m_state.databaseRecord = db->InsertProcessInfo(m_state.processId, 0, 0, 0, m_state.startTime, m_state.endTime,
                                                   context().eraseCategory, context().processMode ? 1 : 0, QString(), 0);
    const engine::ProcessContext &c = context();
    UserDataValues user;
    user.m_processId = m_state.processId;
    user.m_wipingAlgorithm = c.algorithmIndex;
    user.m_verification = c.verificationMode;
    user.m_userId = c.cloudUserId;
    user.m_softwareVersion = SoftwareVersionLong();
    user.m_macAddress = c.macAddress;
    user.m_osName = c.osName;
    user.m_osVersion = c.osVersion;
    user.m_computerName = c.hostName;
    user.m_erasurePerson = c.erasurePersonName;
    user.m_validatorPerson = c.validatorPersonName;
    // The two department fields hold one person's department each: m_departmentName that of the
    // erasure person, m_departmentAddress that of the validator.
    user.m_departmentName = c.erasurePersonDepartment;
    user.m_departmentAddress = c.validatorPersonDepartment;
    user.m_manufacturer = c.systemManufacturer;
    user.m_computerType = c.computerType;
    db->InsertUserData(user);
    db->InsertUserInfo(context().cloudUserId, context().cloudPassword);
}

// Turns the method and verification numbers into their names first, so the digest depends on the
// names' wording and not on the indices.
QString MainWipeThread::BuildReportFields(const QString &status, int processMode, const QString &processId,
                                          const QString &softwareVersion, int eraseType, int total,
                                          int succeeded, int failed, const QString &computerName,
                                          const QString &startTime, const QString &endTime,
                                          int methodIndex, int verificationMode)
{
    return ReportFieldText(status, processMode, processId, softwareVersion, eraseType, total, succeeded,
                           failed, computerName, startTime, endTime,
                           KestrovaFileEraser::AlgorithmNameText(methodIndex),
                           KestrovaFileEraser::VerificationNameText(verificationMode));
}

QString MainWipeThread::HashText(const QString &text) { return Md5Hex(text); }

// Call it once the counts and the end time are final, because the digest covers them; a later
// change to either would no longer match it.
void MainWipeThread::BuildReportDigest(const QString &status)
{
    const QString fields = BuildReportFields(
        status, context().processMode ? 1 : 0, m_state.processId, QString::fromLatin1(kSoftwareVersion),
        context().eraseCategory, m_state.total, m_state.succeeded, m_state.failed, context().hostName,
        m_state.startTime, m_state.endTime, context().algorithmIndex, context().verificationMode);
    const QString digest = HashText(fields);
    // Encodes the very text that was digested: decoding it and taking the MD5 of the bytes gives
    // the digest again.
    const QString base64 = Base64Utf8(fields);
    m_state.digitalSignature = digest;
    m_state.digitalSignatureBase64 = base64;
    // The user data held in memory receive the digest whether or not the opening row was written;
    // only the stored row depends on databaseRecord.
    if (context().database)
        context().database->currentUserData().m_digitalSignature = digest;
    // Trimmed after the fields were built, so the digest covers the ID as it stood before, while
    // the database update below and later records use the trimmed form.
    m_state.processId = m_state.processId.trimmed();
    if (context().database && m_state.databaseRecord)
        context().database->UpdateDigitalSignature(digest, m_state.processId, base64);
}

QString MainWipeThread::BuildProcessJson()
{
    const ProcessValues v = ProcessValues::of(*KestrovaFileEraser::getInstance(), context(), m_state);
    return QString::fromStdString(CompactWithLineFeed(ProcessRecord(v, cloudPersons())));
}

QString MainWipeThread::BuildFinalJson()
{
    const ProcessValues v = ProcessValues::of(*KestrovaFileEraser::getInstance(), context(), m_state);
    return QString::fromStdString(CompactWithLineFeed(FinalRecord(v)));
}

// Run BuildReportDigest first: until then both signature fields in m_state are empty and would be
// sent that way.
QString MainWipeThread::BuildUserDataJson()
{
    const ProcessValues v = ProcessValues::of(*KestrovaFileEraser::getInstance(), context(), m_state);
    return QString::fromStdString(CompactWithLineFeed(UserDataUpdate(v, cloudPersons())));
}

// The caller's writer decides the layout, and no line feed is added, unlike in the three builders
// above. One options object serves both the wrapping and the post, so the two use the same
// settings; the service's reply is returned unjudged.
QString MainWipeThread::PostLiveData(Json::StreamWriterBuilder &writer, const Json::Value &value)
{
    const QString json = QString::fromStdString(Json::writeString(writer, value));
    const KestrovaCloudService::Options options = KestrovaCloudService::optionsFromSettings();
    return KestrovaCloudService::PostJson(QStringLiteral("KestrovaFileLiveData"),
                                          KestrovaCloudService::MakeSendLiveData(json, options), options);
}
