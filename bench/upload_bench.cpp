// Report upload benchmark: a stored files process of N rows (a private database server of its
// own) uploaded to the reporting service peer (kvf-cloud-peer, a process of its own, so only the
// client's memory is measured) on 127.0.0.1, which opens the envelope. Targets: 100,000 rows in
// at most 5 s; 1,000,000 rows under 1 GB resident.
//   upload_bench [--dir D] [--rows N] [--peer PATH]
#include "BenchSupport.h"
#include "CloudTestInstallation.h"

#include "app/KestrovaFileEraser.h"
#include "app/StoredSettings.h"
#include "cloud/ReportUpload.h"
#include "platform/LocalDatabaseServer.h"
#include "records/DatabaseManager.h"

#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QJsonArray>
#include <QProcess>
#include <QTemporaryDir>

#include <cstdio>
#include <mysql.h>
#include <sys/resource.h>

namespace {
// ru_maxrss is a high-water mark in KiB on Linux and never falls. A reading taken after setup
// therefore already holds the setup's peak, and a later one rises only by what goes beyond it.
long peakResidentMiB()
{
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_maxrss / 1024;
}

// The rows, many per statement (the benchmark measures the upload, not the inserts).
bool storeRows(const platform::LocalDatabaseServer::Info &server, const QString &database, const QString &id, int rows)
{
    // The rows go in over a connection of their own, beside the DatabaseManager in main, so the
    // database and its table must already exist.
    MYSQL *db = mysql_init(nullptr);
    // The client library would take a Unix socket for the host name "localhost"; forcing TCP makes
    // it use the given port.
    const unsigned int tcp = MYSQL_PROTOCOL_TCP;
    mysql_options(db, MYSQL_OPT_PROTOCOL, &tcp);
    if (!mysql_real_connect(db, server.host.toUtf8().constData(), server.user.toUtf8().constData(),
                            server.password.toUtf8().constData(), database.toUtf8().constData(),
                            static_cast<unsigned int>(server.port), nullptr, 0))
        return false;
    // One transaction for all rows avoids a commit per statement. A failed insert ends the loop
    // and skips COMMIT, so closing the connection rolls everything back.
    bool ok = mysql_query(db, "START TRANSACTION") == 0;
    // At most 2000 rows go into a statement: 4500 rows give 0-1999, 2000-3999 and 4000-4499. With
    // no rows the loop is skipped and the empty transaction is committed.
    for (int start = 0; ok && start < rows; start += 2000) {
        QByteArray sql = "INSERT INTO KestrovaFileData (ProcessID, FileName, FilePath, FileStatus, FileStartTime,"
                         " FileEndTime, FileSize, Error) VALUES ";
        // The id is put between the quotes as it stands, so it must hold no quote or backslash.
        // Backslashes are halved twice, by C++ and by the SQL literal, so four here store one in
        // the path.
        for (int i = start; i < qMin(rows, start + 2000); ++i)
            sql += (i == start ? "('" : ",('") + id.toLatin1() + "','file" + QByteArray::number(i)
                   + ".txt','C:\\\\Users\\\\op\\\\Documents\\\\project\\\\file" + QByteArray::number(i)
                   + ".txt','Completed','','',4096,'')";
        ok = mysql_real_query(db, sql.constData(), static_cast<unsigned long>(sql.size())) == 0;
    }
    ok = ok && mysql_query(db, "COMMIT") == 0;
    // The message belongs to the connection, so it is read before mysql_close frees it.
    if (!ok)
        std::fprintf(stderr, "insert: %s\n", mysql_error(db));
    mysql_close(db);
    return ok;
}
} // namespace

// Returns 0 when the upload succeeded and the process is found under its new id, 2 when either
// fails, and 1 when the setup did not get that far.
int main(int argc, char **argv)
{
    // QGuiApplication needs a platform plugin, and this one works without a display. It must be
    // chosen before the application object exists; a value set by the user is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QString base = QDir::tempPath();
    int rows = 100000;
    QString peerProgram = app.applicationDirPath() + QStringLiteral("/../tests/support/kvf-cloud-peer");
    const QStringList args = app.arguments();
    // An option needs a value after it, so one standing last is ignored, as are unknown words. The
    // inner ++i steps over the value.
    for (int i = 1; i + 1 < args.size(); ++i) {
        if (args[i] == QLatin1String("--dir"))
            base = args[++i];
        else if (args[i] == QLatin1String("--rows"))
            rows = args[++i].toInt();
        else if (args[i] == QLatin1String("--peer"))
            peerProgram = args[++i];
    }
    QTemporaryDir tmp(base + QStringLiteral("/upload-bench-XXXXXX"));
    QDir().mkpath(tmp.path() + QStringLiteral("/c"));
    if (!bench::installMachine(tmp.path(), QJsonObject{{"drives", QJsonArray{QJsonObject{{"letter", "C"}, {"host", tmp.path() + "/c"}}}}}))
        return 1;
    cloudtest::Installation values;
    QProcess peer;
    // The peer gets the same key and credentials that seedInstallation later receives in values,
    // so both ends agree.
    peer.start(peerProgram, {"--key", QString::fromLatin1(values.envelopeKey), "--credentials", values.credentials});
    QString apiBase;
    while (peer.waitForReadyRead(60000) && (apiBase.isEmpty() || values.caFile.isEmpty())) {
        while (peer.canReadLine()) {
            const QString line = QString::fromUtf8(peer.readLine()).trimmed();
            if (line.startsWith(QLatin1String("API base:")))
                apiBase = line.section(u' ', 2);
            else if (line.startsWith(QLatin1String("CA file:")))
                values.caFile = line.section(u' ', 2, -1, QString::SectionSkipEmpty);
        }
    }
    // values.caFile comes from the peer's output, so the installation can be seeded only after the
    // lines have been read.
    if (apiBase.isEmpty() || !cloudtest::seedInstallation(values)) {
        std::fprintf(stderr, "the peer %s did not start\n", qPrintable(peerProgram));
        return 1;
    }
    KestrovaFileEraser *s = KestrovaFileEraser::getInstance();
    s->storedSettings().m_cloudApiUrl = apiBase;
    s->storedSettings().m_cloudUserId = QStringLiteral("op@example.org");
    s->storedSettings().m_cloudPassword = QStringLiteral("pw");
    s->m_cloudConnected = 1;

    QString error;
    const QString dataDir = tmp.path() + QStringLiteral("/mariadb");
    // The data folder lies inside tmp, so each run starts with an empty database. The port
    // actually used is taken from the returned server.
    const auto server = platform::LocalDatabaseServer::ensureRunning(dataDir, 0, &error);
    if (!server) {
        std::fprintf(stderr, "no database server: %s\n", qPrintable(error));
        return 1;
    }
    int status = 1;
    {
        // The inner block destroys the manager before the server is stopped below.
        DatabaseManager db;
        db.setUnattended(true);
        db.Connect(server->host, server->user, server->password, server->port);
        const QString id = QStringLiteral("Local1");
        // The order matters: storeRows needs the database, the update sets the final counts on the
        // process inserted before, and the load comes last so that it reads them. The first
        // failure skips the rest.
        if (db.CreateDatabase(QStringLiteral("kvf_upload_bench"))
            && db.InsertProcessInfo(id, 0, 0, 0, "March 05, 2024  10:11:12", {}, 2, 1, {}, 0)
            && storeRows(*server, QStringLiteral("kvf_upload_bench"), id, rows)
            && db.UpdateProcessInfo(id, rows, rows, 0, "March 05, 2024  12:00:00", "Completed", 0)
            && db.LoadProcessInfo(id)) {
            // Taken after the inserts, so their memory counts as already used.
            const long before = peakResidentMiB();
            QElapsedTimer t;
            t.start();
            QString told;
            const QString result = reportupload::UploadReports(db, id, QStringLiteral("Success|4711"),
                                                               [&told](const DatabaseMessage &m) { told = m.text; });
            const double seconds = t.nsecsElapsed() / 1e9;
            // The upload is given 4711 in its third argument; finding a record under that id shows
            // that the process no longer goes by Local1 alone.
            db.LoadProcessInfo(QStringLiteral("4711"));
            const bool renamed = !db.processInfoRecords().isEmpty();
            // The peer's report on the envelope is awaited after the clock has been read. It is
            // only printed and does not affect the status.
            peer.waitForReadyRead(5000);
            const QString opened = QString::fromUtf8(peer.readAll()).trimmed();
            std::printf("rows %d: upload %.2f s, peak resident %ld MiB (%ld before), reply \"%s\", renamed %s\npeer: %s\n",
                        rows, seconds, peakResidentMiB(), before, qPrintable(result), renamed ? "yes" : "no",
                        qPrintable(opened));
            status = result == QLatin1String("Success") && renamed ? 0 : 2;
        } else {
            std::fprintf(stderr, "could not store the process: %s\n", qPrintable(db.lastError()));
        }
    }
    // The server must end before tmp is destroyed on return, since that removes the folder holding
    // its data.
    platform::LocalDatabaseServer::stop(dataDir);
    peer.kill();
    peer.waitForFinished(10000);
    return status;
}
