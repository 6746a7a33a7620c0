// Writes the PDF and the XML report of a stored process with many items (a private MariaDB
// server of its own in a scratch folder), with the seconds and the peak memory of each.
//   report_bench [--dir FOLDER] [--items N] [--keep]
// Targets for 100,000 items: PDF at most 10 s, XML at most 2 s, at most 300 MB peak RSS.
#include "BenchSupport.h"

#include "platform/LocalDatabaseServer.h"
#include "records/DatabaseManager.h"
#include "records/report/ReportModel.h"
#include "records/report/ReportPdfWriter.h"
#include "records/report/ReportXmlWriter.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QJsonArray>
#include <QProcess>
#include <QTemporaryDir>

#include <cstdio>
#include <mysql.h>
#include <sys/resource.h>

namespace {

// Peak resident memory of this process since the last reset, in MB.
double peakRssMb()
{
    // Returns -1 when the status file cannot be opened or has no VmHWM line.
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    // From "VmHWM:  307200 kB" the six-character label is dropped, the rest trimmed and cut at the
    // space; 307200 kB is then returned as 300.0 MB.
    for (const QByteArray &line : f.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024.0;
    return -1;
}

// CPU seconds of this process so far (all threads, the database server's not included).
double cpuSeconds()
{
    // main reads this before and after a write and uses the difference. CPU time well below the
    // wall time means that the write spent the rest waiting, for instance for the database server.
    rusage u {};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_utime.tv_sec + u.ru_stime.tv_sec + (u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

// Writing 5 sets the kernel's high-water mark back to the memory resident now, so the next
// peakRssMb() covers what follows plus what is still held, such as the loaded model. If the file
// cannot be opened, the mark stays where it was.
void resetPeakRss()
{
    QFile f(QStringLiteral("/proc/self/clear_refs"));
    if (f.open(QIODevice::WriteOnly))
        f.write("5");
}

// The path depends on i alone and ends in it, so every item has a distinct path and each run
// stores the same data: 101 gives Client 4, Archive 10, report-101.docx.
QString itemPath(int i)
{
    QString p = QStringLiteral("C:\\Users\\alice\\Documents\\Projects\\Client %1\\Archive %2\\report-%3.docx")
                    .arg(i % 97)
                    .arg(i % 13)
                    .arg(i);
    // mid(3) drops the leading "C:\" so that the rest can follow the new prefix; the eight
    // repeated folder names alone add 176 characters.
    if (i % 20 == 0)   // one in twenty far wider than its column
        p = QStringLiteral("D:\\Backups\\") + QString(QStringLiteral("very_deep_folder_name\\")).repeated(8) + p.mid(3);
    return p;
}

// The item rows, in batches of many rows per statement (the erasure thread writes one row
// per item; the benchmark measures the reports, not the inserts).
bool storeItems(const platform::LocalDatabaseServer::Info &server, const QString &database, const QString &id, int items)
{
    // Uses a connection of its own beside the DatabaseManager's. The database must exist by now,
    // which main ensures by calling CreateDatabase earlier in the same condition.
    MYSQL *db = mysql_init(nullptr);
    // Over TCP the port counts even for the host name localhost, which the client library would
    // otherwise take to a Unix socket.
    const unsigned int tcp = MYSQL_PROTOCOL_TCP;
    mysql_options(db, MYSQL_OPT_PROTOCOL, &tcp);
    mysql_options(db, MYSQL_SET_CHARSET_NAME, "utf8mb4");
    if (!mysql_real_connect(db, server.host.toUtf8().constData(), server.user.toUtf8().constData(),
                            server.password.toUtf8().constData(), database.toUtf8().constData(),
                            static_cast<unsigned int>(server.port), nullptr, 0)) {
        std::fprintf(stderr, "connect: %s\n", mysql_error(db));
        return false;
    }
    // Escaping can double each byte and adds a terminator, hence 2n + 1; the returned length then
    // trims the buffer. It follows the connection's character set, so the connection must be open.
    // Without it the backslashes of the paths would be read as escapes.
    const auto quoted = [db](const QString &text) {
        const QByteArray in = text.toUtf8();
        QByteArray out(in.size() * 2 + 1, '\0');
        out.resize(qsizetype(mysql_real_escape_string(db, out.data(), in.constData(), static_cast<unsigned long>(in.size()))));
        return "'" + out + "'";
    };
    // One transaction spans all batches, which spares a commit per statement. After a failed batch
    // the COMMIT is skipped, and closing the connection drops the open transaction.
    bool ok = mysql_query(db, "START TRANSACTION") == 0;
    // 2500 items go out as statements of 1000, 1000 and 500 rows; with 0 items no INSERT is sent.
    for (int start = 0; ok && start < items; start += 1000) {
        QByteArray sql = "INSERT INTO KestrovaFileData (ProcessID, FileName, FilePath, FileStatus, FileStartTime,"
                         " FileEndTime, FileSize, Error) VALUES ";
        for (int i = start; i < qMin(items, start + 1000); ++i) {
            const QString path = itemPath(i);
            // Of each hundred items one is failed and one aborted. For 100,000 items that makes
            // 2000 not completed, the 2 * (items / 100) that main passes to UpdateProcessInfo.
            const char *status = i % 100 == 7 ? "Failed" : i % 100 == 8 ? "Aborted" : "Completed";
            sql += (i == start ? "(" : ",(") + quoted(id) + ',' + quoted(path.section(u'\\', -1)) + ',' + quoted(path)
                   + ",'" + status + "','05-03-2024 | 10:11:12','05-03-2024 | 10:11:13'," + QByteArray::number(4096 + i)
                   + (i % 100 == 7 ? ",'Access is denied.')" : ",'')");
        }
        ok = mysql_real_query(db, sql.constData(), static_cast<unsigned long>(sql.size())) == 0;
    }
    ok = ok && mysql_query(db, "COMMIT") == 0;
    // The message belongs to the connection handle, so it is read before mysql_close frees it.
    if (!ok)
        std::fprintf(stderr, "insert: %s\n", mysql_error(db));
    mysql_close(db);
    return ok;
}

} // namespace

// Exits with 0 when the targets are met, 2 when they are missed or a writer failed, and 1 when the
// set-up, the storing or the loading of the model failed.
int main(int argc, char **argv)
{
    // Must come before the QGuiApplication, which picks its platform plugin on construction. A
    // platform set by the caller stays.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QString base = QDir::tempPath();
    int items = 100000;
    bool keep = false;
    const QStringList args = app.arguments();
    for (int i = 1; i < args.size(); ++i) {
        if (args[i] == QLatin1String("--dir") && i + 1 < args.size())
            base = args[++i];
        else if (args[i] == QLatin1String("--items") && i + 1 < args.size())
            items = args[++i].toInt();
        else if (args[i] == QLatin1String("--keep"))
            keep = true;
    }
    QTemporaryDir tmp(base + QStringLiteral("/report-bench-XXXXXX"));
    tmp.setAutoRemove(!keep);
    QDir().mkpath(tmp.path() + QStringLiteral("/c"));
    // Drive C: is the scratch folder's "c", so C:\report.pdf is found on the host as c/report.pdf,
    // where the size and the page count are read below.
    if (!bench::installMachine(tmp.path(), QJsonObject{{"drives", QJsonArray{QJsonObject{{"letter", "C"}, {"host", tmp.path() + "/c"}}}}}))
        return 1;

    QString error;
    const QString dataDir = tmp.path() + QStringLiteral("/mariadb");
    const auto server = platform::LocalDatabaseServer::ensureRunning(dataDir, 0, &error);
    if (!server) {
        std::fprintf(stderr, "no database server: %s\n", qPrintable(error));
        return 1;
    }
    int status = 1;
    {
        // The enclosing block destroys this object, and with it its use of the server, before the
        // server is stopped below.
        DatabaseManager db;
        db.setUnattended(true);
        const QString database = QStringLiteral("kvf_report_bench");
        db.Connect(server->host, server->user, server->password, server->port);
        const QString id = QStringLiteral("Local1");
        QElapsedTimer t;
        t.start();
        // The steps depend on one another and run left to right; the first that fails skips the
        // rest and leads to the else branch, with status still 1.
        if (db.CreateDatabase(database) && db.InsertProcessInfo(id, 0, 0, 0, "March 05, 2024  10:11:12", {}, 2, 1, {}, 1)
            && db.InsertUserData(UserDataValues{
                .m_processId = id,
                .m_wipingAlgorithm = 12,
                .m_verification = 2,
                .m_productId = 0,
                .m_emailId = {},
                .m_userId = {},
                .m_softwareVersion = "Kestrova File Eraser 6.0.0.0",
                .m_macAddress = "AA:BB:CC:DD:EE:FF",
                .m_domainProfile = {},
                .m_osName = "Windows 11 Pro",
                .m_osVersion = "10.0.22631",
                .m_computerName = "DESK-01",
                .m_digitalSignature = {},
                .m_erasurePerson = "Erin Example",
                .m_validatorPerson = "Victor Valid",
                .m_erasureProcess = {},
                .m_departmentName = "IT",
                .m_departmentAddress = "Audit",
                .m_manufacturer = "Acme",
                .m_computerType = {},
                .m_digitalSignatureBase64 = {}})
            && storeItems(*server, database, id, items)
            && db.UpdateProcessInfo(id, items, items - 2 * (items / 100), 2 * (items / 100), "March 05, 2024  12:00:00",
                                    "Completed", 0)) {
            std::printf("stored %d items in %.1f s\n", items, t.nsecsElapsed() / 1e9);
            records::report::ReportSettings settings;
            settings.header = QStringLiteral("Benchmark & Co");
            settings.erasurePersonName = QStringLiteral("Erin Example");
            settings.validatorPersonName = QStringLiteral("Victor Valid");
            records::report::ReportModel model;
            resetPeakRss();
            t.restart();
            if (!model.load(&db, id, settings, {}, &error)) {
                std::fprintf(stderr, "model: %s\n", qPrintable(error));
            } else {
                std::printf("model     %6.2f s\n", t.nsecsElapsed() / 1e9);
                // Reading the rows alone, page by page, as both writers do.
                t.restart();
                qint64 rows = 0;
                model.forEachItemPage(ItemTable::Files, [&](const QList<records::report::ReportItem> &page) {
                    rows += page.size();
                    return true;
                }, &error);
                std::printf("rows      %6.2f s  (%lld read)\n", t.nsecsElapsed() / 1e9, rows);
                // A new mark before each writer keeps the peak of the earlier steps out of its
                // figure.
                resetPeakRss();
                t.restart();
                double cpu = cpuSeconds();
                const auto pdf = records::report::ReportPdfWriter::write(model, QStringLiteral("C:\\report.pdf"));
                // The three values are taken left to right, so the wall time is fixed before /proc
                // is read, and all of them before the next reset.
                const double pdfSeconds = t.nsecsElapsed() / 1e9, pdfPeak = peakRssMb(), pdfCpu = cpuSeconds() - cpu;
                resetPeakRss();
                t.restart();
                cpu = cpuSeconds();
                const auto xml = records::report::ReportXmlWriter::write(model, QStringLiteral("C:\\report.xml"));
                const double xmlSeconds = t.nsecsElapsed() / 1e9, xmlPeak = peakRssMb(), xmlCpu = cpuSeconds() - cpu;
                // Only the printed page count comes from pdfinfo. Without the tool it stays blank
                // and the verdict is the same.
                QProcess info;
                info.start(QStringLiteral("pdfinfo"), {tmp.path() + QStringLiteral("/c/report.pdf")});
                info.waitForFinished(60000);
                const QString pages = QString::fromUtf8(info.readAllStandardOutput()).section(QStringLiteral("Pages:"), 1).section(u'\n', 0, 0).trimmed();
                std::printf("PDF       %6.2f s (CPU %5.2f s)  %5.1f MB file  %s pages  peak RSS %5.1f MB  (target 10 s, 300 MB)%s\n",
                            pdfSeconds, pdfCpu, QFileInfo(tmp.path() + "/c/report.pdf").size() / 1e6, qPrintable(pages), pdfPeak,
                            pdf.ok ? "" : qPrintable(QStringLiteral("  FAILED: ") + pdf.reason));
                std::printf("XML       %6.2f s (CPU %5.2f s)  %5.1f MB file             peak RSS %5.1f MB  (target 2 s, 300 MB)%s\n",
                            xmlSeconds, xmlCpu, QFileInfo(tmp.path() + "/c/report.xml").size() / 1e6, xmlPeak,
                            xml.ok ? "" : qPrintable(QStringLiteral("  FAILED: ") + xml.reason));
                // The limits hold for 100,000 items. With another count, such as --items 5000, two
                // successful writes are enough.
                const bool met = pdf.ok && xml.ok && (items != 100000 || (pdfSeconds <= 10 && xmlSeconds <= 2 && pdfPeak <= 300 && xmlPeak <= 300));
                std::printf("%s\n", met ? "targets met" : "targets NOT met");
                status = met ? 0 : 2;
                if (keep)
                    std::printf("kept in %s\n", qPrintable(tmp.path()));
            }
        } else {
            std::fprintf(stderr, "could not store the process: %s\n", qPrintable(db.lastError()));
        }
    }
    // The server's data lies in the scratch folder, which tmp removes when main returns, so the
    // server is stopped first.
    platform::LocalDatabaseServer::stop(dataDir);
    return status;
}
