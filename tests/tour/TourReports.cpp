/*
 * Stores a set of erasure processes in a database and builds the report windows and a rendered PDF
 * page from them. The window builders first go through prepareReportRecords(), which writes the
 * report settings, fills the database and publishes the result in s_records last; a non-null
 * s_records therefore means that the records are complete. The builders then read the files and
 * folders process through the service object's DatabaseManager. The settings are changed on the
 * shared service object and are not put back, so windows built later see them too.
 */
#include "TourReports.h"

#include "TestDatabase.h"

#include "app/KestrovaFileEraser.h"
#include "app/StoredSettings.h"
#include "records/DatabaseManager.h"
#include "records/report/ReportModel.h"
#include "records/report/ReportPdfWriter.h"
#include "platform/FileSystem.h"
#include "platform/Machine.h"
#include "ui/ReportPreviewDlg.h"
#include "ui/ReportSaveDlg.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDate>
#include <QDebug>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QLocale>
#include <QPainter>
#include <QPainterPath>
#include <QProcess>
#include <QTemporaryDir>

#include <memory>

namespace tour {

namespace {

KestrovaFileEraser *service() { return KestrovaFileEraser::getInstance(); }
// Translates a status word in the engine's context, so the stored rows hold the word of the run's
// language. Code that has to tell statuses apart must compare the English key, as fill() does.
QString status(const char *text) { return QCoreApplication::translate("MainWipeThread", text); }

// Owns the database by name: the destructor drops it, at process exit through s_records or at once
// when prepareReportRecords() gives up half way. IF EXISTS covers a failure that came before the
// database was created.
struct Records {
    TestServer server;
    QString database;
    QString filesProcess;
    ~Records()
    {
        // A separate connection, so that the drop does not depend on the state of the service
        // object's DatabaseManager by then. Without a connection the database stays on the server.
        RawConnection raw(server);
        if (raw.ok())
            raw.exec(QStringLiteral("DROP DATABASE IF EXISTS %1").arg(database));
    }
};
std::unique_ptr<Records> s_records;

// A signature: a pen line drawn across a transparent picture.
void writeSignature(const QString &winPath, const QColor &colour, int seed)
{
    QImage image(420, 120, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(colour, 5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    QPainterPath path(QPointF(20, 80));
    // Six curves, each starting where the last one ended; seed shifts the control points, so two
    // seeds give two signatures. With i = 0 and seed = 1 the controls are (40, 30) and (60, 110)
    // and the end is (80, 60); the last end is (380, 80), inside the 420 by 120 picture.
    for (int i = 0; i < 6; ++i)
        path.cubicTo(QPointF(40 + i * 60, 10 + (i + seed) % 3 * 20), QPointF(60 + i * 60, 110 - (i * seed) % 4 * 15),
                     QPointF(80 + i * 60, 60 + (i % 2) * 20));
    p.drawPath(path);
    p.end();
    // Encoded in memory first, because the target is a Windows path, which platform::fs has to
    // resolve.
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    platform::fs::writeAll(winPath, png);
}

// status is the untranslated key and error is empty where no reason is recorded; fill() turns both
// into the stored text.
struct File {
    const char *path;
    quint64 size;
    const char *status;
    const char *error;
};
// Six completed items, one failed and one aborted. The last size is 2^32, one more than 32 bits
// can hold, so the size field has to be 64 bits wide. The names beyond ASCII are why fill()
// decodes the paths as UTF-8.
const File kFiles[] = {
    {"C:\\Users\\alice\\Documents\\Contracts\\2024\\Lease agreement.pdf", 183'422, "Completed", ""},
    {"C:\\Users\\alice\\Documents\\Contracts\\Service contract.docx", 48'610, "Completed", ""},
    {"C:\\Users\\alice\\Documents\\Tax Returns\\Return 2023 (final).pdf", 2'611'904, "Completed", ""},
    {"C:\\Users\\alice\\Pictures\\Family Holidays\\beach.jpg", 3'411'003, "Completed", ""},
    {"C:\\Users\\alice\\Documents\\Müller & Söhne\\Angebot 2024.xlsx", 96'300, "Completed", ""},
    {"C:\\Users\\alice\\Documents\\見積書\\報告書.docx", 51'200, "Completed", ""},
    {"C:\\Users\\alice\\AppData\\Local\\Mail\\inbox.db", 18'874'368, "Failed", "The file is in use by another program."},
    {"D:\\Backups\\laptop-2023.img", 4'294'967'296, "Aborted", ""},
};

// Opens a process of the given type and returns its id, or an empty string as soon as one of the
// three database steps fails. Counts and end time start as zero and empty; fill() sets them later
// with UpdateProcessInfo().
QString processOf(DatabaseManager *db, int type, const QString &start)
{
    QString next;
    db->UpdateNextProcessId(&next);
    const QString id = QStringLiteral("Local") + next;
    KestrovaFileEraser *s = service();
    if (!db->InsertProcessInfo(id, 0, 0, 0, start, QString(), type, 1, QString(), 0)
        || !db->InsertUserData(UserDataValues{
            .m_processId = id,
            .m_wipingAlgorithm = 12,
            .m_verification = 2,
            .m_productId = 0,
            .m_emailId = {},
            .m_userId = {},
            .m_softwareVersion = QStringLiteral("Kestrova File Eraser 6.0.0.0"),
            .m_macAddress = QStringLiteral("3C:52:82:1A:7E:90"),
            .m_domainProfile = {},
            .m_osName = QStringLiteral("Microsoft Windows 11 Pro"),
            .m_osVersion = QStringLiteral("10.0.22631"),
            .m_computerName = QStringLiteral("ALICE-LAPTOP"),
            .m_digitalSignature = {},
            .m_erasurePerson = s->storedSettings().m_erasurePersonName,
            .m_validatorPerson = s->storedSettings().m_validatorPersonName,
            .m_erasureProcess = {},
            .m_departmentName = s->storedSettings().m_erasurePersonDepartment,
            .m_departmentAddress = s->storedSettings().m_validatorPersonDepartment,
            .m_manufacturer = QStringLiteral("Northwind Computers"),
            .m_computerType = QStringLiteral("Laptop"),
            .m_digitalSignatureBase64 = {}})
        || !db->UpdateDigitalSignature(QStringLiteral("9b1f0c6e2d4a8b3c7e5f1a2b3c4d5e6f"), id, QStringLiteral("UHJvY2Vzcw==")))
        return {};
    return id;
}

// A stored process time of today: the list's From and To span the days the processes were
// recorded, and these are recorded now.
QString at(const char *clock)
{
    // The C locale keeps the month name English whatever language the tour runs in; two spaces
    // separate the date from the clock.
    return QLocale::c().toString(QDate::currentDate(), QStringLiteral("MMMM dd, yyyy  ")) + QLatin1String(clock);
}

// For each kind the process row comes first, then its detail rows, then the update that closes it
// with counts and end time; the traces process has no detail rows. The first failing step ends the
// whole fill.
bool fill(DatabaseManager *db, Records *r)
{
    const QString completed = status("Completed");
    const QString start = at("10:11:12"), end = at("10:14:40");
    const QString traces = processOf(db, 0, at("09:00:05"));
    if (traces.isEmpty() || !db->UpdateProcessInfo(traces, 212, 212, 0, at("09:01:40"), completed, 0))
        return false;
    const QString free = processOf(db, 1, at("18:30:00"));
    if (free.isEmpty()
        || !db->InsertDeletedData(free, QStringLiteral("D:\\"), QStringLiteral("Data"), Q_UINT64_C(120000000000),
                                  Q_UINT64_C(120000000000), completed, at("18:30:00"),
                                  at("19:42:10"))
        || !db->UpdateProcessInfo(free, 1, 1, 0, at("19:42:10"), completed, 0))
        return false;
    const QString volume = processOf(db, 3, at("08:00:00"));
    if (volume.isEmpty()
        || !db->InsertEraseVolume(volume, QStringLiteral("E:"), completed, at("08:00:00"),
                                  at("09:12:31"), QStringLiteral("USB Stick"),
                                  QStringLiteral("exFAT"), QStringLiteral("62521344"), QStringLiteral("62521344"))
        || !db->UpdateProcessInfo(volume, 1, 1, 0, at("09:12:31"), completed, 0))
        return false;
    r->filesProcess = processOf(db, 2, start);
    if (r->filesProcess.isEmpty())
        return false;
    int done = 0;
    for (const File &f : kFiles) {
        const QString path = QString::fromUtf8(f.path);
        // Compared with the English key, since the stored status is translated. Six of the eight
        // files count as done, so the process is closed below with 8, 6 and 2, while its own
        // status is Completed.
        done += QLatin1String(f.status) == QLatin1String("Completed");
        if (!db->InsertFileData(r->filesProcess, path.section(u'\\', -1), path, status(f.status), start, end, f.size,
                                QString::fromUtf8(f.error)))
            return false;
    }
    return db->UpdateProcessInfo(r->filesProcess, int(std::size(kFiles)), done, int(std::size(kFiles)) - done, end,
                                 completed, 0);
}

} // namespace

bool prepareReportRecords()
{
    // Only success is remembered: after a failure the next caller tries again with a newly named
    // database.
    if (s_records)
        return true;
    const auto server = fixtureServer();
    KestrovaFileEraser *s = service();
    if (!server || !s->m_database)
        return false;
    auto r = std::make_unique<Records>();
    r->server = *server;
    r->database = uniqueDatabaseName("tour");
    // These have to be set before fill(), because processOf() copies the names and departments
    // from the settings into the records.
    s->storedSettings().m_erasurePersonName = QStringLiteral("Alice Meyer");
    s->storedSettings().m_erasurePersonDepartment = QStringLiteral("IT Operations");
    s->storedSettings().m_validatorPersonName = QStringLiteral("Kenji Sato");
    s->storedSettings().m_validatorPersonDepartment = QStringLiteral("Data Protection Office");
    s->storedSettings().m_reportHeader = QStringLiteral("Northwind Traders Ltd. - Certificate of Data Erasure");
    s->storedSettings().m_reportTopLogoPath = s->m_appDir + QStringLiteral("/Images/left-logo.png");   // the first-run logo
    const QString pictures = QStringLiteral("C:\\Users\\alice\\Pictures\\Signatures");
    platform::fs::createDirectories(pictures);
    s->storedSettings().m_technicianSignaturePath = pictures + QStringLiteral("\\alice.png");
    s->storedSettings().m_validatorSignaturePath = pictures + QStringLiteral("\\kenji.png");
    writeSignature(s->storedSettings().m_technicianSignaturePath, QColor(0x1D, 0x3A, 0x8A), 1);
    writeSignature(s->storedSettings().m_validatorSignaturePath, QColor(0x14, 0x4D, 0x2A), 2);
    DatabaseManager *db = s->m_database;
    // If either step fails, r goes out of scope and its destructor drops what was created.
    if (!openDatabase(*db, *server, r->database) || !fill(db, r.get()))
        return false;
    s_records = std::move(r);
    return true;
}

QString sampleProcessId() { return s_records ? s_records->filesProcess : QString(); }

QWidget *reportSaveDialog()
{
    if (!prepareReportRecords())
        return nullptr;
    return new ReportSaveDlg(service()->m_database, sampleProcessId(), records::report::ReportFormat::Pdf);
}

QWidget *reportPreview()
{
    if (!prepareReportRecords())
        return nullptr;
    auto *preview = new ReportPreviewDlg(service()->m_database, sampleProcessId());
    // Nobody else holds the window yet, so a failed load has to delete it here.
    if (!preview->Load()) {
        delete preview;
        return nullptr;
    }
    return preview;
}

QWidget *reportPdfFirstPage()
{
    if (!prepareReportRecords())
        return nullptr;
    KestrovaFileEraser *s = service();
    records::report::ReportModel model;
    QString why;
    if (!model.load(s->m_database, sampleProcessId(), records::report::ReportSettings::fromService(*s),
                    records::report::StatusVocabulary::ofService(*s), &why)) {
        qWarning().noquote() << "the sample process cannot be read:" << why;
        return nullptr;
    }
    platform::fs::createDirectories(QStringLiteral("C:\\Users\\alice\\Documents"));
    const QString pdf = QStringLiteral("C:\\Users\\alice\\Documents\\tour-sample.pdf");
    const records::report::ReportResult written = records::report::ReportPdfWriter::write(model, pdf);
    if (!written.ok) {
        qWarning().noquote() << "the sample report cannot be written:" << written.reason;
        return nullptr;
    }
    // The folder and the rendered page in it are deleted when this function returns; the image is
    // read into memory before that.
    QTemporaryDir out;
    // No extension: with -singlefile, pdftoppm adds just .png to this root and no page number,
    // which gives the name read below.
    const QString png = out.path() + QStringLiteral("/page");
    // execute() gives a negative value when the program cannot be started or crashes, so a machine
    // without pdftoppm also ends in no window.
    if (QProcess::execute(QStringLiteral("pdftoppm"),
                          {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("80"), QStringLiteral("-f"),
                           QStringLiteral("1"), QStringLiteral("-l"), QStringLiteral("1"), QStringLiteral("-singlefile"),
                           platform::Machine::current().toHost(pdf).value_or(QString()), png})
        != 0)
        return nullptr;
    const QImage page(png + QStringLiteral(".png"));
    if (page.isNull())
        return nullptr;
    auto *label = new QLabel;
    label->setPixmap(QPixmap::fromImage(page));
    label->setFixedSize(page.size());
    return label;
}

} // namespace tour
