/*
 * Turns a ReportModel into the finished plain texts of a report: titles, sections of labelled
 * values, notices, and the columns and cells of the item tables. A renderer asks tablesWithItems()
 * which tables to show and pairs columns() with cells() by position, so those two must change
 * together. The only state kept between calls is a number locale per thread, which the number,
 * size and date functions share and which follows the default QLocale. Escaping for an output
 * format is left to the caller.
 */
#include "records/report/ReportContent.h"

#include <QCoreApplication>
#include <QLocale>

namespace records::report::content {

namespace {

// For texts held in a variable, as in notErasedText(). lupdate cannot read a literal through a
// variable, so it has to be marked with QT_TRANSLATE_NOOP where it stands or it never reaches the
// translation files.
QString tr(const char *text) { return QCoreApplication::translate("ReportWriter", text); }
// Literal texts name their context, so that lupdate files them under it.
QString translate(const char *context, const char *text) { return QCoreApplication::translate(context, text); }

QString yesNo(bool on) { return on ? translate("ReportWriter", "Yes") : translate("ReportWriter", "No"); }

// The member pointer lets one function serve items, succeeded and failed. Unknown counts become
// words, since a 0 would read like a real count.
QString countsText(const ReportCounts &c, qint64 ReportCounts::*member)
{
    return c.known ? grouped(quint64(c.*member)) : translate("ReportWriter", "not readable");
}

// "3 (1 failed, 1 stopped, 1 ignored)"
QString notErasedText(const ReportModel &m)
{
    const qint64 n = m.fromItems.failed;
    QStringList parts;
    // The order here is the order of the parts in the text. An outcome without a row gets no part,
    // so a new ItemOutcome that counts as not erased needs one.
    const struct {
        ItemOutcome outcome;
        const char *text;
    } kinds[] = {
        {ItemOutcome::Failed, QT_TRANSLATE_NOOP("ReportWriter", "%1 failed")},
        {ItemOutcome::Aborted, QT_TRANSLATE_NOOP("ReportWriter", "%1 aborted")},
        {ItemOutcome::Ignored, QT_TRANSLATE_NOOP("ReportWriter", "%1 ignored")},
        {ItemOutcome::Unknown, QT_TRANSLATE_NOOP("ReportWriter", "%1 with another status")},
    };
    // The outcome's value is the index into outcomeCounts. Outcomes with a zero count are skipped:
    // n = 3 with two failed and one ignored gives "3 (2 failed, 1 ignored)".
    for (const auto &k : kinds)
        if (const qint64 c = m.outcomeCounts[size_t(k.outcome)])
            parts << tr(k.text).arg(grouped(quint64(c)));
    // With no parts the number stands alone, so nothing missing reads "0" and not "0 ()".
    return parts.isEmpty() ? grouped(quint64(n))
                           : grouped(quint64(n)) + QStringLiteral(" (") + parts.join(QStringLiteral(", ")) + u')';
}

QString bothText(const ReportModel &m, qint64 ReportCounts::*member)
{
    return translate("ReportWriter", "process record %1, item records %2")
        .arg(countsText(m.recorded, member), countsText(m.fromItems, member));
}

} // namespace

QString title() { return translate("ReportWriter", "Erasure Report"); }

QString subtitle(const ReportModel &m)
{
    // One arg() call with both values fills the markers in a single pass; with chained calls a
    // process ID that contains "%2" would swallow the date.
    return translate("ReportWriter", "Process %1 \u00b7 report written %2").arg(m.processId, dateText(m.reportDate));
}

QString footer(const ReportModel &m)
{
    return translate("ReportWriter", "Erasure report of process %1").arg(m.processId)
           + (m.digest.isEmpty() ? QString() : QStringLiteral(" \u00b7 ") + translate("ReportWriter", "digest %1").arg(m.digest));
}

QString pageText(int page, int pages) { return translate("ReportWriter", "Page %1 of %2").arg(page).arg(pages); }

// An empty value stays in the list as a field, for example the duration when durationSeconds is
// negative. The renderer puts a dash there, so the labels keep their places from report to report.
QList<Section> sections(const ReportModel &m)
{
    QList<Section> out;
    out.append({translate("ReportWriter", "Process"),
                {{translate("ReportWriter", "Process ID"), m.processId},
                 {translate("ReportWriter", "Erasure type"), m.processTypeText},
                 {translate("ReportWriter", "Process mode"), m.modeText},
                 {translate("ReportWriter", "Method"), m.methodName},
                 {translate("ReportWriter", "Passes"), m.passCountText},
                 {translate("ReportWriter", "Verification"), m.verificationName},
                 {translate("ReportWriter", "Started"), storedTimeText(m.startText)},
                 {translate("ReportWriter", "Ended"), storedTimeText(m.endText)},
                 {translate("ReportWriter", "Duration"), m.durationSeconds >= 0 ? durationText(m.durationSeconds) : QString()},
                 {translate("ReportWriter", "Status"), m.status},
                 {translate("ReportWriter", "Sent to the cloud"), yesNo(m.sentToCloud)}}});
    Section result{translate("ReportWriter", "Result"), {}};
    // One number per line is enough while both sources agree. Otherwise both are shown side by
    // side, so that neither is silently preferred, and the breakdown by outcome gets its own line
    // because it exists for the item records only.
    if (m.countsAgree()) {
        result.fields = {{translate("ReportWriter", "Items"), grouped(quint64(m.fromItems.items))},
                         {translate("ReportWriter", "Erased"), grouped(quint64(m.fromItems.succeeded))},
                         {translate("ReportWriter", "Not erased"), notErasedText(m)}};
    } else {
        result.fields = {{translate("ReportWriter", "Items"), bothText(m, &ReportCounts::items)},
                         {translate("ReportWriter", "Erased"), bothText(m, &ReportCounts::succeeded)},
                         {translate("ReportWriter", "Not erased"), bothText(m, &ReportCounts::failed)},
                         {translate("ReportWriter", "Item records not erased"), notErasedText(m)}};
    }
    result.fields.append({translate("ReportWriter", "Bytes erased"), bytesText(m.bytesErased)});
    out.append(result);
    Section computer{translate("ReportWriter", "Computer"),
                     {{translate("ReportWriter", "Computer name"), m.computerName},
                      {translate("ReportWriter", "Operating system"), m.osName},
                      {translate("ReportWriter", "OS version"), m.osVersion},
                      {translate("ReportWriter", "Manufacturer"), m.manufacturer},
                      {translate("ReportWriter", "MAC address"), m.macAddress, true}}};
    // Left out when empty, unlike the fields above. It belongs before "Erased with", which is why
    // that field is appended separately.
    if (!m.computerType.isEmpty())
        computer.fields.append({translate("ReportWriter", "Computer type"), m.computerType});
    computer.fields.append({translate("ReportWriter", "Erased with"), m.softwareVersion});
    out.append(computer);
    // The code flag follows the value: a digest gets the fixed-width face, the words "none
    // recorded" do not.
    out.append({translate("ReportWriter", "Record"),
                {{translate("ReportWriter", "Report digest (MD5)"), m.digest.isEmpty() ? translate("ReportWriter", "none recorded") : m.digest, !m.digest.isEmpty()},
                 {translate("ReportWriter", "Report date"), dateText(m.reportDate)}}});
    return out;
}

// The four conditions are tested independently, so one report can carry several notices, in this
// order.
QStringList notices(const ReportModel &m)
{
    QStringList out;
    if (m.fromItems.failed > 0)
        out << translate("ReportWriter", "Not every item was erased: %1 of %2 items were not erased. Their status is listed below.")
                   .arg(grouped(quint64(m.fromItems.failed)), grouped(quint64(m.fromItems.items)));
    // When the recorded counts could not be read, a single "not readable" takes the place of all
    // three numbers. Otherwise each side reads like "10, 9, 1", in the order the text names.
    if (!m.countsAgree())
        out << translate("ReportWriter", "The process record and its item records do not agree (items, erased, not erased: %1 in the "
                  "process record, %2 in the item records). The items are listed as stored.")
                   .arg(m.recorded.known ? QStringLiteral("%1, %2, %3")
                                               .arg(grouped(quint64(m.recorded.items)),
                                                    grouped(quint64(m.recorded.succeeded)),
                                                    grouped(quint64(m.recorded.failed)))
                                         : translate("ReportWriter", "not readable"),
                        QStringLiteral("%1, %2, %3")
                            .arg(grouped(quint64(m.fromItems.items)), grouped(quint64(m.fromItems.succeeded)),
                                 grouped(quint64(m.fromItems.failed))));
    // Compares with the literal word and not with a translation, so m.status has to arrive here
    // untranslated for this notice to appear.
    if (m.status == QLatin1String("Aborted"))
        out << translate("ReportWriter", "The process was stopped before it ended.");
    if (m.digest.isEmpty())
        out << translate("ReportWriter", "The records hold no digest for this process.");
    return out;
}

QString signOffTitle() { return translate("ReportWriter", "Sign-off"); }
QString erasurePersonTitle() { return translate("ReportWriter", "Erasure person"); }
QString validatorTitle() { return translate("ReportWriter", "Validator"); }
QString signatureCaption() { return translate("ReportWriter", "Signature"); }
QString noItemsText() { return translate("ReportWriter", "The records hold no items for this process."); }

// The list in the loop fixes the report order, and a table kind missing from it would not be shown
// at all. An empty result makes the renderer print noItemsText() instead.
QList<ItemTable> tablesWithItems(const ReportModel &m)
{
    QList<ItemTable> out;
    for (ItemTable t : {ItemTable::Files, ItemTable::FreeSpace, ItemTable::Volumes})
        if (m.itemCount(t) > 0)
            out << t;
    return out;
}

QString tableTitle(ItemTable table)
{
    switch (table) {
    case ItemTable::Files: return translate("ReportWriter", "Files, folders and other items");
    case ItemTable::FreeSpace: return translate("ReportWriter", "Unused space");
    case ItemTable::Volumes: return translate("ReportWriter", "Volumes");
    }
    return {};
}

// The shares of one table add up to 1 (Files: 0.08 + 0.61 + 0.15 + 0.16), so widening a column
// means narrowing another. Number and order of the entries must match the same case in cells(),
// because the renderer indexes this list with the position of a cell.
QList<Column> columns(ItemTable table)
{
    switch (table) {
    case ItemTable::Files:
        return {{translate("ReportWriter", "#"), 0.08, true}, {translate("ReportWriter", "Path"), 0.61}, {translate("ReportWriter", "Size (bytes)"), 0.15, true}, {translate("ReportWriter", "Status"), 0.16}};
    case ItemTable::FreeSpace:
        return {{translate("ReportWriter", "#"), 0.08, true}, {translate("ReportWriter", "Drive"), 0.11}, {translate("ReportWriter", "Label"), 0.22},
                {translate("ReportWriter", "Unused space (bytes)"), 0.2, true}, {translate("ReportWriter", "Erased (bytes)"), 0.2, true}, {translate("ReportWriter", "Status"), 0.19}};
    case ItemTable::Volumes:
        return {{translate("ReportWriter", "#"), 0.08, true}, {translate("ReportWriter", "Drive"), 0.08}, {translate("ReportWriter", "Label"), 0.18}, {translate("ReportWriter", "File system"), 0.13},
                {translate("ReportWriter", "Sectors"), 0.17, true}, {translate("ReportWriter", "Erased sectors"), 0.17, true}, {translate("ReportWriter", "Status"), 0.19}};
    }
    return {};
}

// The status has to stay last: the renderer colours the last cell by outcome and puts the text of
// detail() under it.
QStringList cells(const ReportItem &i)
{
    const QString number = QString::number(i.number);
    switch (i.table) {
    case ItemTable::Files:
        return {number, i.path.isEmpty() ? i.name : i.path, grouped(i.size), i.status};
    case ItemTable::FreeSpace:
        return {number, i.path, i.label, grouped(i.size), grouped(i.erased), i.status};
    case ItemTable::Volumes:
        return {number, i.path, i.label, i.fileSystem, grouped(i.size), grouped(i.erased), i.status};
    }
    return {};
}

// Trimming makes an error of blanks alone count as none, so the renderer adds no empty second
// line.
QString detail(const ReportItem &i)
{
    return i.outcome == ItemOutcome::Completed ? QString() : i.error.trimmed();
}

// The current language's number format, from the locale data: the host's own formatting would
// be asked for every number of a report of 100,000 rows.
const QLocale &numberLocale()
{
    // A copy per thread needs no lock. The name starts empty, which no locale's name is, so the
    // first call on a thread fills the cache. The returned reference stays valid for the life of
    // the thread, but what it refers to changes at the first call after a language switch.
    thread_local QLocale cached = QLocale::c();
    thread_local QString name;
    const QLocale current;
    if (current.name() != name) {
        name = current.name();
        cached = QLocale(current.language(), current.territory());
        // Qt's C locale leaves out group separators by default; resetting the options gives
        // 1,234,567 there as well.
        cached.setNumberOptions(QLocale::DefaultNumberOptions);
    }
    return cached;
}

QString grouped(quint64 n)
{
    return numberLocale().toString(n);
}

QString grouped(const QString &decimal)
{
    const QString t = decimal.trimmed();
    // 20 is the number of digits in the largest quint64, 18446744073709551615. The digit test
    // comes first because toULongLong() alone would also take a sign. A 20-digit number above the
    // maximum passes the test but fails the conversion, and like other unusable texts it comes
    // back exactly as stored.
    bool ok = !t.isEmpty() && t.size() <= 20;
    for (const QChar c : t)
        ok = ok && c >= u'0' && c <= u'9';
    const quint64 n = ok ? t.toULongLong(&ok) : 0;
    return ok ? grouped(n) : decimal;
}

QString bytesText(quint64 bytes)
{
    const QString exact = translate("ReportWriter", "%1 bytes").arg(grouped(bytes));
    // Below 1024 the short form would only repeat the exact one.
    if (bytes < 1024)
        return exact;
    // The traditional format divides by powers of 1024 but writes KB, MB and GB: 5,000,000,000 /
    // 1024^3 = 4.657, shown as "4.66 GB".
    return numberLocale().formattedDataSize(qint64(bytes), 2, QLocale::DataSizeTraditionalFormat) + QStringLiteral(" (")
           + exact + u')';
}

QString durationText(qint64 s)
{
    // Hours are not carried into days: 3723 gives "1:02:03" and 90000 gives "25:00:00". Expects no
    // negative value; sections() tests for that first.
    return QString::asprintf("%lld:%02lld:%02lld", s / 3600, (s / 60) % 60, s % 60);
}

// The form the records keep process times in, which English reports show as they are.
const QString kStoredTimeFormat = QStringLiteral("MMMM dd, yyyy  HH:mm:ss");

QString dateText(const QDateTime &time)
{
    const QLocale &locale = numberLocale();
    // English reports use the stored form, so a time that storedTimeText() has parsed comes out as
    // it was recorded. Other languages get their own long date and a 24-hour time.
    if (locale.language() == QLocale::English || locale.language() == QLocale::C)
        return QLocale::c().toString(time, kStoredTimeFormat);
    return locale.toString(time.date(), QLocale::LongFormat) + QStringLiteral("  ") + time.toString(u"HH:mm:ss");
}

QString storedTimeText(const QString &stored)
{
    // Parsed with the C locale because the stored month names are English, whatever the current
    // language. A text that does not parse is returned unchanged, so the reader still sees what
    // was recorded.
    const QDateTime time = QLocale::c().toDateTime(stored.trimmed(), kStoredTimeFormat);
    return time.isValid() ? dateText(time) : stored;
}

} // namespace records::report::content
