// Cloud posting benchmark: file records posted as the erasure thread posts them (batches of
// 100 in the encrypted envelope) to the reporting service peer on 127.0.0.1, which opens every
// envelope. Targets: 100,000 records as 1,000 batches in at most 15 s and 300 MB resident.
//   cloud_bench [--records N] [--batch N]
#include "CloudReportingService.h"

#include "cloud/CloudRecordJson.h"
#include "cloud/KestrovaCloudService.h"
#include "engine/ProcessRecords.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QElapsedTimer>

#include <json/writer.h>
#include <sys/resource.h>

#include <cstdio>

namespace {
// Builds the whole record collection in memory first, then cuts it into batches, wraps each in an
// envelope and posts it to a peer started in the same process. Both ends must hold the same key
// and credentials, which is why they are set side by side before the timer starts. Building and
// posting are timed separately, and the peak memory covers the client, the peer and the collection
// together. The time and memory targets are only printed; the exit code depends on the posts
// alone.
long peakResidentMiB()
{
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    // Linux gives ru_maxrss in KiB, so 307200 becomes 300 MiB. It is the highest value since the
    // process started, not the present one.
    return u.ru_maxrss / 1024;
}
} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QCommandLineParser p;
    p.addHelpOption();
    p.addOption({"records", "file records", "N", "100000"});
    p.addOption({"batch", "records per post", "N", "100"});
    p.process(app);
    const int records = p.value("records").toInt();
    const int batch = p.value("batch").toInt();

    HttpsTestPeer peer;
    if (!peer.start()) {
        std::fprintf(stderr, "cloud_bench: the peer does not start\n");
        return 1;
    }
    const QByteArray key = "bench-envelope-1";
    CloudReportingService service(peer, key, "reporter:s3cret");
    // The service runs in this process, so documents it kept would count towards the peak memory
    // printed at the end.
    service.setKeepDocuments(false);
    KestrovaCloudService::Options o;
    // mid(1) leaves out the first character of the API path where it is joined to the base
    // address.
    o.apiBase = peer.baseUrl() + CloudReportingService::apiPath().mid(1);
    o.key = key;
    o.authUser = QStringLiteral("reporter");
    o.authSecret = QStringLiteral("s3cret");
    o.caFile = peer.caFile();

    QElapsedTimer timer;
    timer.start();
    Json::Value collection(Json::objectValue);
    // A reference into the collection, so the records are appended in place and the large array is
    // never copied into it afterwards.
    Json::Value &files = collection["EraseFileData"] = Json::Value(Json::arrayValue);
    for (int i = 0; i < records; ++i)
        files.append(MakeEraseFileDataJson(QStringLiteral("file%1.txt").arg(i),
                                           QStringLiteral("C:\\Users\\op\\Documents\\project\\file%1.txt").arg(i),
                                           QStringLiteral("0"), QStringLiteral("10:00:00"), QStringLiteral("10:00:01"),
                                           4096, QString(), 4711));
    collection["UserInfoData"].append(MakeUserInfoDataJson(QStringLiteral("op@example.org"), QStringLiteral("2a2d")));
    const qint64 built = timer.elapsed();

    Json::StreamWriterBuilder writer;
    // Without indentation the writer puts each batch on one line, which keeps whitespace out of
    // the posted size.
    writer["indentation"] = "";
    int posts = 0, refused = 0;
    // With the defaults this runs 100000 / 100 = 1000 times. A refused post is counted but the
    // callback still returns true.
    processrecords::ForEachBatch(collection, batch, [&](const Json::Value &part) {
        const QString json = QString::fromStdString(Json::writeString(writer, part));
        const QString reply = KestrovaCloudService::PostJson(QStringLiteral("KestrovaFileLiveData"),
                                                             KestrovaCloudService::MakeSendLiveData(json, o), o);
        ++posts;
        refused += reply != QLatin1String("Success");
        return true;
    });
    const qint64 total = timer.elapsed();
    std::printf("records %d, posts %d (refused %d, not opened by the peer %lld)\n", records, posts, refused,
                static_cast<long long>(service.unopened()));
    std::printf("built %.2f s, posted %.2f s, total %.2f s, peak resident %ld MiB\n", built / 1000.0,
                (total - built) / 1000.0, total / 1000.0, peakResidentMiB());
    // Success needs both sides to agree: no reply other than "Success", and as many documents
    // received as were posted.
    return refused == 0 && service.receivedCount() == posts ? 0 : 1;
}
