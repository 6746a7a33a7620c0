// A Google Drive filler stage against the Drive stand-in on the HTTPS test peer: SIZE bytes of
// fillers uploaded (100 MiB each, the production chunk and pauses) and removed again, against
// dd writing SIZE bytes to a local file in the same run; and the progress signals counted
// (at most one per 40 ms besides one per accepted upload).
//
//   googledrive_bench [--dir /work] [--size 1G] [--reps 1]
#include "BenchSupport.h"
#include "CloudTestInstallation.h"
#include "FakeMachine.h"
#include "GoogleDriveTestService.h"
#include "HttpsTestPeer.h"
#include "cloud/GoogleDriveAccess.h"
#include "platform/Registry.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>

// Measures how long CGoogleDriveAPI takes to upload filler files and remove them again, next to dd
// writing the same number of whole MiB locally. A test peer on this computer answers the requests
// through a FakeDrive, and the registry values and credentials that lead there are set before the
// API object is made. Each repetition fills, counts progress signals, runs dd, and checks the
// outcome together with the state of the drive. One bad repetition makes the exit code 1.
int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    const QStringList args = app.arguments();
    // Gives the word after the option name, or the fallback when the name is absent or is the last
    // word.
    auto option = [&](const QString &name, const QString &fallback) {
        const qsizetype i = args.indexOf(name);
        return i >= 0 && i + 1 < args.size() ? args.at(i + 1) : fallback;
    };
    const QString dir = option("--dir", QDir::tempPath());
    const int64_t size = int64_t(bench::parseSize(option("--size", "1G")));
    const int reps = qMax(1, option("--reps", "1").toInt());

    FakeMachine machine;
    machine.install();
    HttpsTestPeer peer;
    if (!peer.start()) {
        out << "the test peer did not start" << Qt::endl;
        return 1;
    }
    peer.setRecordedBodyLimit(4096);
    gdrivetest::FakeDrive drive;
    // Four times the requested size leaves room in the quota, so the fill should end at size and
    // not at the limit: 1 GiB is set against 4 GiB.
    drive.limit = 4 * size;
    peer.setHandler([&drive](const HttpsTestPeer::Request &r) { return drive.handle(r); });
    const QString host = QStringLiteral("127.0.0.1:%1").arg(peer.port());
    // Both host values name the local peer, and the CA file is the one that belongs to its
    // certificate.
    platform::registry::seed(QStringLiteral("[HKEY_LOCAL_MACHINE\\SOFTWARE\\Korvane\\Kestrova File]\n"
                                            "\"GoogleDriveApiHost\"=%1\n\"GoogleTokenHost\"=%1\n\"CloudCAFile\"=%2\n")
                                 .arg(cloudtest::quoted(host), cloudtest::quoted(peer.caFile())));
    GoogleDriveCredentials::Values c;
    c.accessToken = drive.accessToken;
    c.refreshToken = drive.refreshToken;
    c.clientId = drive.clientId;
    c.clientSecret = drive.clientSecret;
    c.tokenTime = std::chrono::steady_clock::now();
    c.tokenTimeSet = true;
    GoogleDriveCredentials::set(c);

    CGoogleDriveAPI api;
    bool ok = true;
    for (int rep = 0; rep < reps; ++rep) {
        int progressSignals = 0;
        // 1 << 30 marks that no gap has been measured yet; it is printed as -1.
        qint64 lastGap = 1 << 30, minGap = 1 << 30;
        QElapsedTimer sinceSignal;
        sinceSignal.start();
        int64_t lastTotal = -1;
        QObject::connect(&api, &CGoogleDriveAPI::DriveUploadProgress, &app, [&](qint64 total, const QString &) {
            ++progressSignals;
            lastGap = sinceSignal.restart();
            // The signal of an accepted upload comes whatever the gap; the others are 40 ms apart.
            if (lastTotal >= 0 && total % googledrive::timing().chunkBytes != 0 && total != size)
                minGap = qMin(minGap, lastGap);
            lastTotal = total;
        });
        QElapsedTimer t;
        t.start();
        const DriveFillResult r = api.FillFreeQuota(size);
        const qint64 fillMs = t.elapsed();
        // The lambda refers to variables of this repetition. Left connected, it would use them
        // after they are gone and run alongside the next connection.
        QObject::disconnect(&api, &CGoogleDriveAPI::DriveUploadProgress, &app, nullptr);
        // Rounds up, as the last filler may be smaller: 1 GiB in chunks of 100 MiB makes 11
        // uploads.
        const int uploads = int((size + googledrive::timing().chunkBytes - 1) / googledrive::timing().chunkBytes);
        // Calculated from the configured pause, not measured; it is subtracted below for the
        // second ratio.
        const qint64 pausesMs = qint64(uploads) * googledrive::timing().afterUploadMs;

        const QString file = dir + "/googledrive_bench_dd.bin";
        t.restart();
        QProcess dd;
        dd.start("dd", {"if=/dev/zero", "of=" + file, "bs=1M", QString("count=%1").arg(size >> 20), "conv=fdatasync"});
        dd.waitForFinished(-1);
        const qint64 ddMs = t.elapsed();
        QFile::remove(file);

        // The result and the drive must agree that the fillers are gone. The signal limit allows
        // one per 40 ms, one per upload and one more: 8000 ms with 11 uploads allows 212.
        const bool good = r.kind == DriveFillResult::Reached && r.uploaded == size && r.fillersRemoved
                          && drive.fillerNames().isEmpty() && drive.faults.isEmpty()
                          && progressSignals <= fillMs / 40 + uploads + 1;
        ok = ok && good;
        out << QString("rep %1: %2 MiB in %3 uploads: %4 ms (%5 MiB/s; %6 ms of it the pauses after uploads), "
                       "dd %7 ms, ratio %8 (%9 without the pauses); %10 progress signals, shortest gap within an "
                       "upload %11 ms; %12\n")
                   .arg(rep + 1).arg(size >> 20).arg(uploads).arg(fillMs)
                   .arg(double(size >> 20) * 1000.0 / qMax<qint64>(1, fillMs), 0, 'f', 0).arg(pausesMs).arg(ddMs)
                   .arg(double(fillMs) / qMax<qint64>(1, ddMs), 0, 'f', 2)
                   .arg(double(fillMs - pausesMs) / qMax<qint64>(1, ddMs), 0, 'f', 2)
                   .arg(progressSignals).arg(minGap == (1 << 30) ? -1 : minGap)
                   .arg(good ? "fillers removed" : "FAILED: " + r.problem + drive.faults.join("; "));
        out.flush();
    }
    return ok ? 0 : 1;
}
