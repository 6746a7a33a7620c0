/*
 * Rebuilds the records of a stored process from the database and sends them to the reporting
 * service in two posts. SendInitialData loads the process and user rows and posts the opening
 * document; its reply goes to UploadReports, which takes the cloud id from it, begins a rename to
 * that id, gathers the result rows page by page into one document and posts that. UploadReports
 * reads the process type from the rows last loaded into the DatabaseManager, so those of the same
 * process must be loaded first, as SendInitialData does. The service's answer then decides whether
 * the rename is kept.
 */
#include "cloud/ReportUpload.h"

#include "app/KestrovaFileEraser.h"
#include "app/StoredSettings.h"
#include "app/SystemFacts.h"
#include "cloud/CloudDiagnostics.h"
#include "cloud/CloudRecordJson.h"
#include "cloud/CloudReply.h"
#include "cloud/KestrovaCloudService.h"
#include "records/DatabaseManager.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <json/writer.h>

#include <functional>
#include <memory>
#include <sstream>
#include <string>

namespace reportupload {

namespace {

constexpr int kPageRows = 5000;   // result rows read per query: the rows are never all in memory at once

// The first row with the label wins. A missing label gives an empty text, which number below turns
// into 0, so an absent row does not stop an upload.
template <typename Row>
QString valueOf(const QList<Row> &rows, const char *label)
{
    for (const Row &r : rows)
        if (r.m_label == QLatin1String(label))
            return r.m_value;
    return QString();
}

// Blanks around the digits are accepted (" 12 " gives 12); empty text, other text and values
// outside the int range give 0.
int number(const QString &text)
{
    bool ok = false;
    const int v = text.trimmed().toInt(&ok);
    return ok ? v : 0;
}

// Negative values become 0 as well: cast to unsigned, -5 would turn into a huge size.
uint64_t bytes(const QString &text)
{
    bool ok = false;
    const qlonglong v = text.trimmed().toLongLong(&ok);
    return ok && v > 0 ? uint64_t(v) : 0;
}

// Compact JSON (as FastWriter, without its final line feed), appended to out; one writer for
// all the rows.
void appendCompact(const Json::Value &v, std::string *out)
{
    // Built at the first call and shared by later ones. A writer holds its output state while it
    // writes, so calls from two threads must not overlap.
    static const std::unique_ptr<Json::StreamWriter> writer = [] {
        Json::StreamWriterBuilder b;
        b["indentation"] = "";
        return std::unique_ptr<Json::StreamWriter>(b.newStreamWriter());
    }();
    std::ostringstream text;
    writer->write(v, &text);
    *out += text.str();
}

std::string fast(const Json::Value &v)
{
    std::string out;
    appendCompact(v, &out);
    return out;
}

// Both texts are looked up in the "QObject" context when the message is made; callers mark them
// with QT_TRANSLATE_NOOP so that the translation tools find them. The colour is filled in before
// the translations are joined on, so a "%" in those is left alone.
QString body(const char *head, const char *text)
{
    return QStringLiteral("<span style='color:%1; font-weight:bold;'>")
               .arg(KestrovaFileEraser::getInstance()->storedSettings().m_theme != 0 ? QStringLiteral("#ffffff") : QStringLiteral("#175C9F"))
         + QCoreApplication::translate("QObject", head) + QStringLiteral("</span><br>")
         + QCoreApplication::translate("QObject", text);
}

void tellOutcome(const DatabaseMessageSink &tell, bool uploaded)
{
    DatabaseMessage m;
    m.kind = DatabaseMessage::Information;
    m.title = UploadTitle(KestrovaFileEraser::getInstance()->storedSettings().m_languageIndex);
    m.text = uploaded ? body(QT_TRANSLATE_NOOP("QObject", "Upload Complete"),
                             QT_TRANSLATE_NOOP("QObject", "Selected report uploaded successfully."))
                      : body(QT_TRANSLATE_NOOP("QObject", "Upload Failed"),
                             QT_TRANSLATE_NOOP("QObject", "Failed to upload data. Please check your connection and try again."));
    // Without a sink the message goes to the records' own display, so callers may leave tell
    // empty.
    if (tell)
        tell(m);
    else
        records::showDatabaseMessage(m, false);
}

// One kind of result rows: how they are paged and built, and their table (renamed with the
// process).
struct ResultKind {
    // Written into the document by hand, without JSON escaping, so it must hold plain characters
    // only. It must also sort before "UserInfoData" to keep the writer's key order.
    const char *member;
    const char *endpoint;
    // Appends the records of every row, page by page; false on a query error.
    std::function<bool(DatabaseManager &, const QString &, int, const std::function<void(const Json::Value &)> &)> each;
    // Given to both BeginRename and FinishRename, so the two work on the same table.
    const char *table;
};

// Each query starts after the position the previous one reported. With 12,000 rows the pages hold
// 5000, 5000 and 2000, and the short one ends the loop; with exactly 10,000 a third, empty page is
// needed to see the end.
template <typename Row>
bool paged(bool (DatabaseManager::*page)(const QString &, quint64, quint64, int, QList<Row> *, quint64 *),
           DatabaseManager &db, const QString &processId, const std::function<void(const Row &)> &take)
{
    quint64 after = 0;
    for (;;) {
        QList<Row> rows;
        quint64 next = after;
        // The shift gives 2^63 - 1, the largest value a signed 64-bit integer can hold.
        if (!(db.*page)(processId, after, ~quint64(0) >> 1, kPageRows, &rows, &next))
            return false;
        for (const Row &r : rows)
            take(r);
        // The second test ends the loop when a full page did not move the position; the same rows
        // would otherwise be read again without end.
        if (rows.size() < kPageRows || next == after)
            return true;
        after = next;
    }
}

const ResultKind kFiles{"EraseFileData", "KestrovaFileLiveData",
    [](DatabaseManager &db, const QString &id, int cloudId, const std::function<void(const Json::Value &)> &out) {
        // The callback may capture by reference because paged calls it only while it runs and does
        // not keep it.
        return paged<FileDataRecord>(&DatabaseManager::LoadFileDataPage, db, id, [&](const FileDataRecord &r) {
            QString path = r.m_filePath;
            path.replace(u'\\', QLatin1String("\\\\"));   // the service reads the path with its escapes doubled
            out(MakeEraseFileDataJson(r.m_fileName, path, StatusCode(r.m_fileStatus), QString(), QString(),
                                      bytes(r.m_fileSize), QString(), cloudId));
        });
    },
    "KestrovaFileData"};
const ResultKind kFreeSpace{"EraseDeletedData", "KestrovaDeletedData",
    [](DatabaseManager &db, const QString &id, int cloudId, const std::function<void(const Json::Value &)> &out) {
        // The sizes are stored as text, so bytes converts them, and an unreadable one is sent as
        // 0.
        return paged<DeletedDataRecord>(&DatabaseManager::LoadDeletedDataPage, db, id, [&](const DeletedDataRecord &r) {
            out(MakeEraseDeletedDataJson(r.m_driveLetter, r.m_driveLabel, bytes(r.m_totalUnusedSpace),
                                         bytes(r.m_erasedUnusedSpace), StatusCode(r.m_status), QString(), QString(),
                                         cloudId));
        });
    },
    "KestrovaDeletedData"};
const ResultKind kVolumes{"EraseVolumeData", "KestrovaVolumeData",
    [](DatabaseManager &db, const QString &id, int cloudId, const std::function<void(const Json::Value &)> &out) {
        // The sector counts are passed on as the record holds them, without going through bytes.
        return paged<EraseVolumeRecord>(&DatabaseManager::LoadEraseVolumePage, db, id, [&](const EraseVolumeRecord &r) {
            out(MakeEraseVolumeDataJson(r.m_driveLetter, StatusCode(r.m_status), QString(), QString(), cloudId,
                                        r.m_driveLabel, r.m_fileSystem, r.m_totalSector, r.m_totalErasedSector));
        });
    },
    "KestrovaEraseVolume"};

// Types "0" and "2" share the file rows. Any other text, a missing type included, gives null, and
// UploadReports then ends without a post or a message. The result points to a constant of this
// unit and is never freed.
const ResultKind *kindOf(const QString &processType)
{
    const QString t = processType.trimmed();
    if (t == u"0" || t == u"2")
        return &kFiles;
    if (t == u"1")
        return &kFreeSpace;
    if (t == u"3")
        return &kVolumes;
    return nullptr;
}

} // namespace

QString UploadTitle(int languageIndex)
{
    static const char *const titles[] = {"Upload Report", "レポートのアップロード", "Téléchargement du rapport",
                                         "Berichts-Upload", "Carga de informe", "Caricamento rapporto",
                                         "Rapport uploaden"};
    // The bound must follow the number of titles, and their order must follow the language
    // indexes.
    return languageIndex >= 0 && languageIndex < 7 ? QString::fromUtf8(titles[languageIndex]) : QString();
}

// The comparison is exact, with no trimming and no change of case: "completed" gives "1", not "0".
QString StatusCode(const QString &stored)
{
    if (stored == u"Successful" || stored == u"Completed")
        return QStringLiteral("0");
    if (stored == u"Failed")
        return QStringLiteral("2");
    return QStringLiteral("1");
}

QString SendInitialData(DatabaseManager &db, const QString &processId)
{
    KestrovaFileEraser *s = KestrovaFileEraser::getInstance();
    // Both loads leave their rows in db, and the references p and u below look straight at them,
    // so nothing may reload db while they are in use.
    db.LoadProcessInfo(processId);
    db.LoadUserData(processId);
    const QList<ProcessInfoRecord> &p = db.processInfoRecords();
    const QList<UserDataRecord> &u = db.userDataRecords();
    // The labels must match the stored ones letter for letter, "Succesfull Erased" included; a
    // changed spelling here would find no row and send 0. A process mode other than "1" is sent as
    // 2, and a status other than "Aborted" as "0".
    const Json::Value process = MakeProcessInfoJson(
        0, number(valueOf(p, "Total Files")), number(valueOf(p, "Succesfull Erased")),
        number(valueOf(p, "Failed To Erase")), valueOf(p, "ProcessStart Time"), valueOf(p, "ProcessEnd Time"),
        number(valueOf(p, "Process Type")), valueOf(p, "Process Mode").trimmed() == u"1" ? 1 : 2,
        valueOf(p, "Status").trimmed() == u"Aborted" ? QStringLiteral("1") : QStringLiteral("0"));
    const Json::Value user = MakeUserDataJson(
        0, number(valueOf(u, "Wiping Algorithm")), number(valueOf(u, "Verification")), 0, QString(), s->storedSettings().m_cloudUserId,
        QStringLiteral("6.0.0.0"), s->systemFacts().m_macAddress, QString(), valueOf(u, "OS Name"), valueOf(u, "OS Version"),
        valueOf(u, "Computer Name"), valueOf(u, "Digital Signature"), QString(), valueOf(u, "Manufacturer"),
        valueOf(u, "Computer Type"), valueOf(u, "Digital Signature Base64"));
    Json::Value document(Json::objectValue);
    // Appending to a member that does not exist yet creates it as an array, so each section is a
    // list with one entry.
    document["ProcessInfo"].append(process);
    document["KestrovaUserData"].append(user);
    document["UserInfoData"].append(MakeUserInfoDataJson(s->storedSettings().m_cloudUserId, s->EncodeXorHex(s->storedSettings().m_cloudPassword)));
    // Read once for both steps, so the envelope and the post use the same configuration.
    const KestrovaCloudService::Options options = KestrovaCloudService::optionsFromSettings();
    const QString envelope = KestrovaCloudService::MakeSendLiveData(QString::fromStdString(fast(document) + '\n'), options);
    qCDebug(lcCloud) << "upload: start record of" << processId << envelope.size() << "characters";
    const QString reply = KestrovaCloudService::PostJson(QStringLiteral("KestrovaFileInitialData"), envelope, options);
    qCDebug(lcCloud) << "upload: start reply" << reply.size() << "characters";
    return reply;
}

QString UploadReports(DatabaseManager &db, const QString &processId, const QString &reply, const DatabaseMessageSink &tell)
{
    KestrovaFileEraser *s = KestrovaFileEraser::getInstance();
    const ResultKind *kind = kindOf(valueOf(db.processInfoRecords(), "Process Type"));
    if (!kind)
        return QString();
    // "Success|<id>", or the id alone; never a reply's other text.
    QString cloudId = cloudreply::processIdOf(reply);
    // A bare "123" is tried again as "Success|123". A reply that already has the prefix is not
    // retried, since a second one could not make its id valid.
    if (cloudId.isEmpty() && !reply.startsWith(QLatin1String("Success|"), Qt::CaseInsensitive))
        cloudId = cloudreply::processIdOf(QStringLiteral("Success|") + reply);
    if (!s->m_cloudConnected || cloudId.isEmpty()) {
        tellOutcome(tell, false);
        return QString();
    }
    const int numericId = cloudId.toInt();
    // The rows move to the cloud id on a connection of their own while they are read and sent
    // (the reads see them as they were); only the service's "Success" commits the move.
    const std::unique_ptr<records::PendingRename> rename = db.BeginRename(processId, cloudId, kind->table);

    // The document as the writer would give it, written record by record (the result member
    // sorts before "UserInfoData", as the writer orders keys).
    QElapsedTimer clock;
    clock.start();
    std::string rows;
    bool any = false;
    const bool loaded = kind->each(db, processId, numericId, [&](const Json::Value &record) {
        // The comma goes before every record but the first, giving a,b,c with none at the end.
        rows += any ? "," : "";
        appendCompact(record, &rows);
        any = true;
    });
    // A failed page drops everything read so far: no partial document is posted, and the function
    // leaves without finishing the rename.
    if (!loaded) {
        tellOutcome(tell, false);
        return QString();
    }
    qCDebug(lcCloud) << "upload: result rows read in" << clock.elapsed() << "ms";
    const std::string account = fast(MakeUserInfoDataJson(s->storedSettings().m_cloudUserId,
        KestrovaCloudService::ScramblePassword(s->storedSettings().m_cloudPassword)));
    // Two file rows a and b give {"EraseFileData":[a,b],"UserInfoData":[account]} and a line feed.
    std::string document = std::string("{\"") + kind->member + "\":";
    if (any) {
        rows.insert(rows.begin(), '[');
        rows += ']';
        // The fixed text still to come, from the comma before "UserInfoData" to the line feed,
        // takes 20 characters, so 24 covers it and the large text is not moved again.
        document.reserve(document.size() + rows.size() + account.size() + 24);
        document += rows;
    } else {
        // A process without result rows is still posted, with null in place of the list.
        document += "null";
    }
    // The row text has been copied into document, so its memory is released before the encrypted
    // copies are made.
    rows = std::string();
    document += ",\"UserInfoData\":[" + account + "]}\n";

    const KestrovaCloudService::Options options = KestrovaCloudService::optionsFromSettings();
    QByteArray text = QByteArray::fromStdString(document);
    document = std::string();
    // Moved in, so that the callee holds the last reference and can free the plain text once it is
    // encrypted.
    const QByteArray envelope = KestrovaCloudService::MakeSendLiveDataBytes(std::move(text), options);
    const QString result = KestrovaCloudService::PostJsonBytes(QString::fromLatin1(kind->endpoint), envelope, options);
    qCDebug(lcCloud) << "upload:" << kind->endpoint << "reply" << result.size() << "characters after"
                     << clock.elapsed() << "ms";
    // The answer must equal "Success" exactly; "Success|5" or a trailing line feed does not count.
    // FinishRename is called either way and its result decides which message is shown. It runs
    // before the message, so the rename is not left pending while the user reads.
    const bool uploaded = db.FinishRename(rename.get(), processId, cloudId, kind->table, result == u"Success");
    tellOutcome(tell, uploaded);
    // The reply is returned even when the upload did not count, so it is no proof of success by
    // itself.
    return result;
}

} // namespace reportupload
