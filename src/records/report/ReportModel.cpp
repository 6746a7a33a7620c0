/*
 * Gathers a stored process into plain fields for the report writers and later hands them its item
 * rows page by page. load() copies the process and user rows out of the database object, turns
 * stored codes into texts, reads the pictures and adds up the item totals. For each item table it
 * also notes the row count and the last row id. forEachItemPage depends on these two: it reads up
 * to that id and fails when the count differs, so load() must have succeeded first.
 */
#include "records/report/ReportModel.h"

#include "app/KestrovaFileEraser.h"
#include "app/StoredSettings.h"
#include "records/DatabaseManager.h"

#include <QCoreApplication>
#include <QDebug>
#include <QLocale>

#include <future>

namespace records::report {

namespace {

// Two pages can be in memory at once, the one being visited and the one read ahead, so this number
// bounds the memory a long report takes.
constexpr int kPageRows = 1000;
constexpr const char *kContext = "ReportWriter";

QString tr(const char *text) { return QCoreApplication::translate(kContext, text); }
// Literal texts name their context, so that lupdate files them under it.
QString translate(const char *context, const char *text) { return QCoreApplication::translate(context, text); }

// Indexed by the stored code, so the order must not change: code 2 is the third text. The macro
// only marks the texts for translation; codeText translates them when they are used.
const char *const kProcessTypes[] = {
    QT_TRANSLATE_NOOP("ReportWriter", "Erase Traces"), QT_TRANSLATE_NOOP("ReportWriter", "Erase Free Space"),
    QT_TRANSLATE_NOOP("ReportWriter", "Erase Files & Folders"), QT_TRANSLATE_NOOP("ReportWriter", "Erase Volume"),
    QT_TRANSLATE_NOOP("ReportWriter", "Scheduled Erasure"),
};
const char *const kModes[] = {
    QT_TRANSLATE_NOOP("ReportWriter", "Desktop shell list"), QT_TRANSLATE_NOOP("ReportWriter", "Standard"),
    QT_TRANSLATE_NOOP("ReportWriter", "Scheduled"),
};

// The text of a stored code from a table; the stored text itself when it is no code of it.
template <size_t N>
QString codeText(const char *const (&table)[N], const QString &code)
{
    // With the three texts of kModes, "1" gives the second one, while "3" fails the range check
    // and comes back as "3". An empty code stays empty.
    bool ok = false;
    const int n = code.trimmed().toInt(&ok);
    return ok && n >= 0 && size_t(n) < N ? tr(table[n]) : code.trimmed();
}

template <typename Record>
QString valueOf(const QList<Record> &rows, const char *label)
{
    // The first row with the label wins. A missing label gives the same empty text as an empty
    // value, so callers cannot tell the two apart.
    for (const Record &r : rows)
        if (r.m_label == QLatin1String(label))
            return r.m_value;
    return {};
}

bool readCount(const QString &text, qint64 *out)
{
    // *out is written only for a whole number of zero or more; after a failure the caller keeps
    // what it had, which in load() is the initial 0.
    bool ok = false;
    const qint64 n = text.trimmed().toLongLong(&ok);
    if (ok && n >= 0)
        *out = n;
    return ok && n >= 0;
}

QDateTime processTime(const QString &text)
{
    // The C locale reads English month names whatever the user's language is. The two blanks
    // before the hours belong to the format; a text of another form gives an invalid time.
    return QLocale::c().toDateTime(text.trimmed(), QStringLiteral("MMMM dd, yyyy  HH:mm:ss"));
}

QString pick(const QString &setting, const QString &stored)
{
    return setting.trimmed().isEmpty() ? stored.trimmed() : setting.trimmed();
}

// The three toItem overloads leave table, number and outcome at their defaults; forEachItemPage
// sets them for every kind of row.
ReportItem toItem(const FileDataRecord &r)
{
    ReportItem i;
    i.name = r.m_fileName;
    i.path = r.m_filePath;
    i.size = r.m_fileSize;
    i.status = r.m_fileStatus;
    i.start = r.m_fileStartTime;
    i.end = r.m_fileEndTime;
    i.error = r.m_error;
    return i;
}

ReportItem toItem(const DeletedDataRecord &r)
{
    ReportItem i;
    i.path = r.m_driveLetter;
    i.label = r.m_driveLabel;
    i.size = r.m_totalUnusedSpace;
    i.erased = r.m_erasedUnusedSpace;
    i.status = r.m_status;
    i.start = r.m_fileStartTime;
    i.end = r.m_fileEndTime;
    return i;
}

ReportItem toItem(const EraseVolumeRecord &r)
{
    ReportItem i;
    i.path = r.m_driveLetter;
    i.label = r.m_driveLabel;
    i.fileSystem = r.m_fileSystem;
    i.size = r.m_totalSector;
    i.erased = r.m_totalErasedSector;
    i.status = r.m_status;
    i.start = r.m_fileStartTime;
    i.end = r.m_fileEndTime;
    return i;
}

// One page of a table's rows after *after, as report items; *after moves to its last row.
template <typename Record>
bool fetchPage(DatabaseManager *db,
               bool (DatabaseManager::*load)(const QString &, quint64, quint64, int, QList<Record> *, quint64 *),
               const QString &processId, quint64 *after, quint64 last, QList<ReportItem> *page)
{
    // *after goes in by value as the starting point and comes back through the pointer, so one
    // variable carries the position from page to page. When the read fails, page stays empty.
    QList<Record> rows;
    if (!(db->*load)(processId, *after, last, kPageRows, &rows, after))
        return false;
    page->reserve(rows.size());
    for (const Record &r : rows)
        page->append(toItem(r));
    return true;
}

} // namespace

ReportSettings ReportSettings::fromService(KestrovaFileEraser &service)
{
    const StoredSettings &stored = service.storedSettings();
    ReportSettings s;
    s.erasurePersonName = stored.m_erasurePersonName;
    s.erasurePersonDepartment = stored.m_erasurePersonDepartment;
    s.validatorPersonName = stored.m_validatorPersonName;
    s.validatorPersonDepartment = stored.m_validatorPersonDepartment;
    s.header = stored.m_reportHeader;
    s.technicianSignaturePath = stored.m_technicianSignaturePath;
    s.validatorSignaturePath = stored.m_validatorSignaturePath;
    s.topLogoPath = stored.m_reportTopLogoPath;
    s.watermarkPath = stored.m_reportWatermarkPath;
    s.programDir = service.m_appDir;
    // The log function keeps this pointer, so the service must outlive every copy of these
    // settings.
    KestrovaFileEraser *target = &service;
    s.log = [target](const QString &line) {
        qWarning().noquote() << line;
        target->WriteLog(line);
    };
    return s;
}

bool ReportModel::load(DatabaseManager *database, const QString &id, const ReportSettings &settings,
                       const StatusVocabulary &vocabulary, QString *reason)
{
    *this = ReportModel();
    // Kept but not owned: the database object must live as long as forEachItemPage may be called.
    // Every failing return comes before the first public field is filled, so false leaves those
    // fields at their defaults.
    m_database = database;
    m_vocabulary = vocabulary;
    const auto failed = [&](const QString &why) {
        if (reason)
            *reason = why;
        return false;
    };
    if (!database)
        return failed(translate("ReportWriter", "There is no database connection."));

    // The loaders keep their rows in the database object, which other callers share: the
    // rows copied must be those of this process.
    QList<ProcessInfoRecord> process;
    // Another caller may replace the shared rows between the load and the copy, so the copy is
    // checked by its ProcessID and the load tried up to three times. No rows at all ends the loop
    // at once.
    for (int round = 0; round < 3; ++round) {
        if (!database->LoadProcessInfo(id))
            return failed(translate("ReportWriter", "The process could not be read from the database: %1").arg(database->lastError()));
        process = database->processInfoRecords();
        if (process.isEmpty() || valueOf(process, "ProcessID") == id)
            break;
    }
    if (process.isEmpty() || valueOf(process, "ProcessID") != id)
        return failed(translate("ReportWriter", "The database holds no process \"%1\".").arg(id));
    if (!database->LoadUserData(id))
        return failed(translate("ReportWriter", "The process could not be read from the database: %1").arg(database->lastError()));
    const QList<UserDataRecord> user = database->userDataRecords();
    QList<ItemStatusTotal> totals;
    if (!database->LoadItemTotals(id, &totals))
        return failed(translate("ReportWriter", "The item records could not be read from the database: %1").arg(database->lastError()));

    reportDate = QDateTime::currentDateTime();
    processId = id;
    processTypeCode = valueOf(process, "Process Type").trimmed();
    processTypeText = codeText(kProcessTypes, processTypeCode);
    modeCode = valueOf(process, "Process Mode").trimmed();
    modeText = codeText(kModes, modeCode);
    startText = valueOf(process, "ProcessStart Time").trimmed();
    endText = valueOf(process, "ProcessEnd Time").trimmed();
    const QDateTime start = processTime(startText), end = processTime(endText);
    // An end before the start is treated like an unreadable time, which leaves the duration at -1
    // instead of some other negative number.
    if (start.isValid() && end.isValid() && start <= end)
        durationSeconds = start.secsTo(end);
    status = valueOf(process, "Status").trimmed();
    sentToCloud = valueOf(process, "Send Data").trimmed() == QLatin1String("1");
    // The chain stops at the first text that is no count: known is true only when all three were
    // read, and the counts after the failing one stay 0.
    recorded.known = readCount(valueOf(process, "Total Files"), &recorded.items)
                     && readCount(valueOf(process, "Succesfull Erased"), &recorded.succeeded)
                     && readCount(valueOf(process, "Failed To Erase"), &recorded.failed);

    methodIndex = valueOf(user, "Wiping Algorithm").trimmed();
    verificationCode = valueOf(user, "Verification").trimmed();
    bool methodOk = false, verificationOk = false;
    const int method = methodIndex.toInt(&methodOk);
    const int verification = verificationCode.toInt(&verificationOk);
    methodName = methodOk ? KestrovaFileEraser::AlgorithmNameText(method) : methodIndex;
    if (methodOk) {
        passCountText = KestrovaFileEraser::PassCountText(method);
        // The count is the first word of the text, so "3 passes" gives 3. A first word that is no
        // number gives 0, and the text is then cleared so that it cannot appear without a count.
        passCount = passCountText.section(u' ', 0, 0).toInt();
        if (passCount <= 0)
            passCountText.clear();
    }
    verificationName = verificationOk ? KestrovaFileEraser::VerificationNameText(verification) : QString();
    if (verificationName.isEmpty())
        verificationName = verificationCode;

    computerName = valueOf(user, "Computer Name").trimmed();
    osName = valueOf(user, "OS Name").trimmed();
    osVersion = valueOf(user, "OS Version").trimmed();
    manufacturer = valueOf(user, "Manufacturer").trimmed();
    macAddress = valueOf(user, "Mac Address").trimmed();
    computerType = valueOf(user, "Computer Type").trimmed();
    softwareVersion = valueOf(user, "Software Version").trimmed();
    digest = valueOf(user, "Digital Signature").trimmed();

    // The persons of the report settings; the process's own when the settings name none.
    erasurePerson.name = pick(settings.erasurePersonName, valueOf(user, "Erasure Person"));
    erasurePerson.department = pick(settings.erasurePersonDepartment, valueOf(user, "Department Name"));
    validator.name = pick(settings.validatorPersonName, valueOf(user, "Validator Person"));
    // The user row holds the validator's department under the label "Department Address";
    // "Department Name" belongs to the erasure person.
    validator.department = pick(settings.validatorPersonDepartment, valueOf(user, "Department Address"));
    header = settings.header.trimmed();
    // A picture that cannot be used stays null and is logged; it never makes load() fail.
    const auto image = [&](const char *name, const QString &path) {
        return loadReportImage(QString::fromLatin1(name), path, settings.programDir, settings.log);
    };
    erasurePerson.signature = image("Technician Signature Path", settings.technicianSignaturePath);
    validator.signature = image("Validator Signature Path", settings.validatorSignaturePath);
    topLogo = image("Report Top Logo  Image Path", settings.topLogoPath);
    watermark = image("Report Watermark  Image Path", settings.watermarkPath);

    // These figures are counted from the rows and so are known. countsAgree() compares this flag
    // too, so a process row with unreadable counts never agrees.
    fromItems.known = true;
    for (const ItemStatusTotal &t : totals) {
        const size_t table = size_t(t.table);
        const ItemOutcome outcome = m_vocabulary.classify(t.status);
        // A table can have several totals, so counts are added and the highest row id is kept.
        // Totals of 90 and 10 rows ending at ids 120 and 118 give 100 rows up to id 120.
        m_tableRows[table] += qint64(t.count);
        m_lastRowId[table] = qMax(m_lastRowId[table], t.lastRowId);
        outcomeCounts[size_t(outcome)] += qint64(t.count);
        fromItems.items += qint64(t.count);
        if (outcome == ItemOutcome::Completed) {
            fromItems.succeeded += qint64(t.count);
            // Volume amounts are in sectors, taken as 512 bytes each: 2,048 sectors add 1,048,576
            // bytes.
            bytesErased += t.table == ItemTable::Volumes ? t.amount * 512 : t.amount;
        } else {
            // Every outcome but Completed lands here, Unknown included, so that succeeded and
            // failed add up to items.
            fromItems.failed += qint64(t.count);
        }
    }
    return true;
}

qint64 ReportModel::totalItemRows() const
{
    return m_tableRows[0] + m_tableRows[1] + m_tableRows[2];
}

bool ReportModel::forEachItemPage(ItemTable table, const std::function<bool(const QList<ReportItem> &)> &visit,
                                  QString *reason) const
{
    const size_t t = size_t(table);
    const qint64 expected = m_tableRows[t];
    // A table without rows succeeds with no visit, even when there is no database.
    if (expected == 0)
        return true;
    const auto failed = [&](const QString &why) {
        if (reason)
            *reason = why;
        return false;
    };
    if (!m_database)
        return failed(translate("ReportWriter", "There is no database connection."));
    // What one read brings back from its thread. The error text travels with the result, and after
    // tells where the next page starts.
    struct Fetched {
        bool ok = false;
        QString error;
        quint64 after = 0;
        QList<ReportItem> items;
    };
    const quint64 last = m_lastRowId[t];
    // Runs on another thread than the visitor and reads this model's members, so the model must
    // not be loaded again or destroyed during the visit.
    const auto fetch = [this, table, last](quint64 after) {
        Fetched f;
        f.after = after;
        switch (table) {
        case ItemTable::Files:
            f.ok = fetchPage(m_database, &DatabaseManager::LoadFileDataPage, processId, &f.after, last, &f.items);
            break;
        case ItemTable::FreeSpace:
            f.ok = fetchPage(m_database, &DatabaseManager::LoadDeletedDataPage, processId, &f.after, last, &f.items);
            break;
        case ItemTable::Volumes:
            f.ok = fetchPage(m_database, &DatabaseManager::LoadEraseVolumePage, processId, &f.after, last, &f.items);
            break;
        }
        if (!f.ok)
            f.error = m_database->lastError();
        for (ReportItem &i : f.items) {
            i.table = table;
            i.outcome = m_vocabulary.classify(i.status);
        }
        return f;
    };
    // The next page is read while the visitor works on this one.
    qint64 seen = 0;
    // A future from std::async waits for its task when it is destroyed. An early return below
    // therefore cannot leave a read running that still uses this model.
    std::future<Fetched> next = std::async(std::launch::async, fetch, quint64(0));
    for (;;) {
        Fetched page = next.get();
        if (!page.ok)
            return failed(translate("ReportWriter", "The item records could not be read from the database: %1").arg(page.error));
        // For 2,500 expected rows the pages of 1,000, 1,000 and 500 are visited and an empty one
        // ends the loop. A page that would pass the expected count is not visited, only counted,
        // so that the check after the loop fails.
        if (page.items.isEmpty() || seen + page.items.size() > expected) {
            seen += page.items.size();
            break;
        }
        next = std::async(std::launch::async, fetch, page.after);
        // Numbers run on across pages: the first item of the second full page is 1,001.
        for (ReportItem &i : page.items)
            i.number = ++seen;
        if (!visit(page.items))
            return failed(translate("ReportWriter", "The report was stopped."));
    }
    // Pages already visited are not taken back, so after false the caller must discard what it has
    // written.
    if (seen != expected)
        return failed(translate("ReportWriter", "The item records of the process changed while the report was written; write it again."));
    return true;
}

} // namespace records::report
