#pragma once
#include "records/report/ReportModel.h"

#include <QList>
#include <QString>
#include <QStringList>

// What the PDF report and the HTML preview show, in one place so that both read alike:
// the texts, the summary sections, the notices and the item tables' columns and cells.
namespace records::report::content {

struct Field {
    QString label;
    QString value;
    bool code = false;           // shown in a fixed-width face (digest, MAC address)
};

struct Section {
    QString title;
    QList<Field> fields;
};

struct Column {
    QString title;
    double share;                // part of the table's width
    bool right = false;          // numbers
};

QString title();                 // "Erasure Report"
QString subtitle(const ReportModel &model);   // process and report date
QString footer(const ReportModel &model);     // the line at the foot of each page
QString pageText(int page, int pages);        // "Page 1 of 3"

// Process, totals, computer and record sections, in order.
QList<Section> sections(const ReportModel &model);
// Warnings a reader must not miss: not everything erased, records that disagree.
QStringList notices(const ReportModel &model);

QString signOffTitle();
QString erasurePersonTitle();
QString validatorTitle();
QString signatureCaption();
QString noItemsText();

// The item tables of the process that hold rows, in report order.
QList<ItemTable> tablesWithItems(const ReportModel &model);
QString tableTitle(ItemTable table);
QList<Column> columns(ItemTable table);
// One text per column; the status column is the last.
QStringList cells(const ReportItem &item);
// Why an item was not erased (the stored error), "" when none.
QString detail(const ReportItem &item);

// "1,234,567" (digits grouped in the current language).
QString grouped(quint64 n);
QString grouped(const QString &decimal);     // a stored number; other texts as they are
// "4.66 GB (5,000,000,000 bytes)"
QString bytesText(quint64 bytes);
QString durationText(qint64 seconds);        // "1:02:03"
// A time in the current language ("December 28, 2026  06:12:31" in English, the form the
// records keep); storedTimeText: a stored process time so, other texts as they are.
QString dateText(const QDateTime &time);
QString storedTimeText(const QString &stored);

} // namespace records::report::content
