#pragma once
#include "records/ItemPageRecords.h"
#include "records/report/ReportImages.h"
#include "records/report/ReportStatus.h"

#include <QDateTime>
#include <QImage>
#include <QList>
#include <QString>

#include <array>
#include <functional>

class DatabaseManager;
class KestrovaFileEraser;

namespace records::report {

// The report settings: who signs, the header text and the pictures (Windows paths).
struct ReportSettings {
    QString erasurePersonName;
    QString erasurePersonDepartment;
    QString validatorPersonName;
    QString validatorPersonDepartment;
    QString header;
    QString technicianSignaturePath;
    QString validatorSignaturePath;
    QString topLogoPath;
    QString watermarkPath;
    QString programDir;          // where the program's own pictures are looked up
    ReportLog log;               // notes (a picture not used); none: the debug output only

    // The values the service object loaded from the settings; notes go to its process log.
    static ReportSettings fromService(KestrovaFileEraser &service);
};

struct ReportPerson {
    QString name;
    QString department;
    QImage signature;            // null when there is none
};

// Item counts of a process. known: the figures could be read (the process row holds texts).
struct ReportCounts {
    bool known = false;
    qint64 items = 0;
    qint64 succeeded = 0;
    qint64 failed = 0;
    bool operator==(const ReportCounts &) const = default;
};

// One item row, as stored.
struct ReportItem {
    ItemTable table = ItemTable::Files;
    qint64 number = 0;           // 1-based within its table
    QString name;                // files: the file name
    QString path;                // files: the path; free space and volumes: the drive
    QString label;               // free space and volumes
    QString fileSystem;          // volumes
    QString size;                // files: bytes; free space: unused bytes; volumes: sectors
    QString erased;              // free space: erased bytes; volumes: erased sectors
    QString status;              // as stored
    ItemOutcome outcome = ItemOutcome::Unknown;
    QString start, end, error;
};

// One stored process gathered for a report: the process row, its user and system data, the
// report settings and the totals of its item rows. The item rows themselves are read in
// pages while a report is written (forEachItemPage), never all at once.
class ReportModel {
public:
    // Reads the process; false with *reason when it is not stored or the database fails.
    bool load(DatabaseManager *database, const QString &processId, const ReportSettings &settings,
              const StatusVocabulary &vocabulary = StatusVocabulary(), QString *reason = nullptr);

    // Visits the rows of one table in stored order, page by page, as they were when the model
    // was loaded (rows added later are left out). false with *reason when the database fails,
    // the rows changed meanwhile, or visit returned false (stopped).
    bool forEachItemPage(ItemTable table, const std::function<bool(const QList<ReportItem> &)> &visit,
                         QString *reason) const;
    qint64 itemCount(ItemTable table) const { return m_tableRows[size_t(table)]; }
    qint64 totalItemRows() const;

    // ---- the process ----
    QString processId;
    QString processTypeCode, processTypeText;   // ProcessType: 0 traces ... 4 scheduler
    QString modeCode, modeText;                 // EraserType: 0 shell list, 1 standard, 2 scheduled
    QString methodIndex, methodName;
    int passCount = 0;                          // 0 when the method is unknown
    QString passCountText;
    QString verificationCode, verificationName;
    QString startText, endText;                 // as stored
    qint64 durationSeconds = -1;                // -1 when the times cannot be read
    QString status;                             // as stored
    bool sentToCloud = false;

    // Totals: as the process row records them and as its item rows show them.
    ReportCounts recorded;
    ReportCounts fromItems;
    std::array<qint64, 5> outcomeCounts{};      // item rows per ItemOutcome
    quint64 bytesErased = 0;                    // completed items only
    bool countsAgree() const { return recorded == fromItems; }
    qint64 notErasedCount() const { return fromItems.failed; }

    // ---- the machine and the program that erased ----
    QString computerName, osName, osVersion, manufacturer, macAddress, computerType, softwareVersion;

    // ---- sign-off, header and pictures ----
    ReportPerson erasurePerson;
    ReportPerson validator;
    QString header;
    QImage topLogo;
    QImage watermark;

    QString digest;                             // the process digest the records hold
    QDateTime reportDate;                       // when the model was loaded

private:
    DatabaseManager *m_database = nullptr;
    std::array<qint64, 3> m_tableRows{};
    std::array<quint64, 3> m_lastRowId{};
    StatusVocabulary m_vocabulary;
};

} // namespace records::report
