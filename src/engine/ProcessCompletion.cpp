/*
 * Closes an erasure process once its items are done. When signed in, it uploads the item records
 * first, because their replies decide the send flag stored with the totals in the database. The
 * report digest follows, then the closing cloud records, whose replies can still withdraw that
 * flag. Releasing the buffers and ending the process come last.
 */
#include "engine/MainWipeThread.h"

#include "app/KestrovaFileEraser.h"
#include "cloud/CloudRecordJson.h"
#include "cloud/KestrovaCloudService.h"
#include "engine/ItemTime.h"
#include "engine/ProcessRecords.h"
#include "records/DatabaseManager.h"

using namespace processrecords;

namespace {

constexpr int kBatchSize = 100;

QString postRecords(const QString &endpoint, const std::string &json)
{
    // Settings are read anew for each post, and the same options serve both to wrap the data and
    // to send it.
    const KestrovaCloudService::Options options = KestrovaCloudService::optionsFromSettings();
    return KestrovaCloudService::PostJson(
        endpoint, KestrovaCloudService::MakeSendLiveData(QString::fromStdString(json), options), options);
}

} // namespace

void MainWipeThread::CompleteProcess()
{
    KestrovaFileEraser *s = KestrovaFileEraser::getInstance();
    engine::ProcessState &p = m_state;
    // Only items counted as failed or succeeded enter the total: 3 failed and 97 succeeded give
    // 100.
    p.total = p.failed + p.succeeded;
    // Emptying the Recycle Bin and delayed deletions have no producer in this system.

    const bool signedIn = p.cloudConnected;
    if (signedIn) {
        // Works on a copy, so the user info with the scrambled password is not added to the
        // records kept in m_state.
        Json::Value collection = p.cloudRecords.isObject() ? p.cloudRecords : Json::Value(Json::objectValue);
        Json::Value userInfo(Json::arrayValue);
        userInfo.append(MakeUserInfoDataJson(context().cloudUserId, context().scrambledCloudPassword));
        collection["UserInfoData"] = userInfo;

        QStringList replies;
        switch (context().eraseCategory) {
        case CategoryTraces:
        case CategoryFilesFolders: {
            Json::StreamWriterBuilder writer;
            writer["indentation"] = "";
            ForEachBatch(collection, kBatchSize, [&](const Json::Value &batch) {
                replies << PostLiveData(writer, batch);
                return !IsFailedReply(replies.last());
            });
            break;
        }
        case CategoryVolume:
            replies << postRecords(QStringLiteral("KestrovaVolumeData"), CompactWithLineFeed(collection));
            break;
        case CategoryFreeSpace:
            replies << postRecords(QStringLiteral("KestrovaDeletedData"), CompactWithLineFeed(collection));
            break;
        // Other categories post no item records, so the reply list stays empty and
        // cloudRecordsAccepted keeps its value.
        default: break;
        }
        for (const QString &reply : replies) {
            // A reply that is not accepted clears the flag, and nothing in this loop sets it
            // again, so one bad batch marks the whole process.
            if (!IsAcceptedReply(reply))
                p.cloudRecordsAccepted = false;
            if (IsFailedReply(reply))
                s->ShowMessage(context().productTitle, tr("Failed to insert data on cloud"), QString(), 0);
        }
    }

    p.endTime = engine::processTimeText();
    const QString status = ProcessStatusText(s->m_stopRequested.load());
    int sendFlag = signedIn && p.cloudRecordsAccepted ? 1 : 0;
    // Without a database record db is null, and both updates below are skipped.
    DatabaseManager *db = p.databaseRecord ? context().database : nullptr;
    if (db)
        db->UpdateProcessInfo(p.processId, p.total, p.succeeded, p.failed, p.endTime, status, sendFlag);
    BuildReportDigest(status);

    if (signedIn) {
        const QString userDataReply = postRecords(QStringLiteral("UpdateKestrovaUserData"),
                                                  BuildUserDataJson().toStdString());
        const QString finalReply = postRecords(QStringLiteral("KestrovaFinalData"), BuildFinalJson().toStdString());
        // The row already says 1 here, so it must be written again with 0. If the flag was 0
        // before, there is nothing to take back.
        if (sendFlag == 1 && (!IsAcceptedReply(userDataReply) || !IsAcceptedReply(finalReply))) {
            p.cloudRecordsAccepted = false;
            sendFlag = 0;
            if (db)
                db->UpdateProcessInfo(p.processId, p.total, p.succeeded, p.failed, p.endTime, status, 0);
        }
        if (!p.cloudRecordsAccepted)
            s->WriteLog(QStringLiteral("Cloud records of process ") + p.processId
                        + QStringLiteral(" were not accepted; they are kept for a later upload"));
    }

    s->WriteLog(QStringLiteral("End Erasing Process"));
    m_buffers.release();
    EndProcess();
}
