#include "engine/MainWipeThread.h"

#include "app/KestrovaFileEraser.h"
#include "cloud/CloudRecordJson.h"
#include "cloud/KestrovaCloudService.h"
#include "engine/ProcessRecords.h"
#include "records/DatabaseManager.h"

#include <QDateTime>
#include <QDebug>
#include <QLocale>

using namespace processrecords;

namespace {

constexpr int kBatchSize = 100;

QString postRecords(const QString &endpoint, const std::string &json)
{
    const KestrovaCloudService::Options options = KestrovaCloudService::optionsFromSettings();
    return KestrovaCloudService::PostJson(
        endpoint, KestrovaCloudService::MakeSendLiveData(QString::fromStdString(json), options), options);
}

} // namespace

void MainWipeThread::CompleteProcess()
{
    KestrovaFileEraser *s = KestrovaFileEraser::getInstance();
    s->m_totalCount = s->m_failedCount + s->m_succeededCount;
    // Emptying the Recycle Bin and delayed deletions have no producer in this system.

    const bool signedIn = s->m_cloudConnected == 1;
    if (signedIn) {
        Json::Value collection = m_cloudRecords.isObject() ? m_cloudRecords : Json::Value(Json::objectValue);
        Json::Value userInfo(Json::arrayValue);
        userInfo.append(MakeUserInfoDataJson(s->m_cloudUserId, s->EncodeXorHex(s->m_cloudPassword)));
        collection["UserInfoData"] = userInfo;

        QStringList replies;
        switch (s->m_eraseCategory) {
        case 0:
        case 2: {
            Json::StreamWriterBuilder writer;
            writer["indentation"] = "";
            for (const Json::Value &batch : SplitIntoBatches(collection, kBatchSize)) {
                replies << PostLiveData(writer, batch);
                if (IsFailedReply(replies.last()))
                    break;
            }
            break;
        }
        case 3: replies << postRecords(QStringLiteral("KestrovaVolumeData"), CompactWithLineFeed(collection)); break;
        case 1: replies << postRecords(QStringLiteral("KestrovaDeletedData"), CompactWithLineFeed(collection)); break;
        default: break;
        }
        for (const QString &reply : replies) {
            if (!IsAcceptedReply(reply))
                m_cloudRecordsAccepted = false;
            if (IsFailedReply(reply))
                s->ShowMessage(s->m_productTitle, tr("Failed to insert data on cloud"), QString(), 0);
        }
    }

    s->m_processEndTime =
        QLocale::c().toString(QDateTime::currentDateTime(), QStringLiteral("MMMM dd, yyyy  HH:mm:ss"));
    const QString status = ProcessStatusText(s->m_stopRequested.load());
    int sendFlag = signedIn && m_cloudRecordsAccepted ? 1 : 0;
    if (s->m_database)
        s->m_database->UpdateProcessInfo(s->m_processId, s->m_totalCount, s->m_succeededCount,
                                         s->m_failedCount, s->m_processEndTime, status, sendFlag);
    BuildReportDigest(status);

    if (signedIn) {
        const QString userDataReply = postRecords(QStringLiteral("UpdateKestrovaUserData"),
                                                  BuildUserDataJson().toStdString());
        const QString finalReply = postRecords(QStringLiteral("KestrovaFinalData"), BuildFinalJson().toStdString());
        if (sendFlag == 1 && (!IsAcceptedReply(userDataReply) || !IsAcceptedReply(finalReply))) {
            m_cloudRecordsAccepted = false;
            sendFlag = 0;
            if (s->m_database)
                s->m_database->UpdateProcessInfo(s->m_processId, s->m_totalCount, s->m_succeededCount,
                                                 s->m_failedCount, s->m_processEndTime, status, 0);
        }
        if (!m_cloudRecordsAccepted)
            s->WriteLog(QStringLiteral("Cloud records of process ") + s->m_processId
                        + QStringLiteral(" were not accepted; they are kept for a later upload"));
    }

    s->WriteLog(QStringLiteral("End Erasing Process"));
    s->m_lastProcessCompleted = !s->m_stopRequested.load();
    m_buffers.release();
    emit WipingComplete();
}
