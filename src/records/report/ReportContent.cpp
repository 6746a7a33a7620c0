#include "records/report/ReportContent.h"

#include <QCoreApplication>
#include <QLocale>

namespace records::report::content {

namespace {

QString tr(const char *text) { return QCoreApplication::translate("ReportWriter", text); }

QString yesNo(bool on) { return on ? tr("Yes") : tr("No"); }

QString countsText(const ReportCounts &c, qint64 ReportCounts::*member)
{
    return c.known ? grouped(quint64(c.*member)) : tr("not readable");
}

// "3 (1 failed, 1 stopped, 1 ignored)"
QString notErasedText(const ReportModel &m)
{
    const qint64 n = m.fromItems.failed;
    QStringList parts;
    const struct {
        ItemOutcome outcome;
        const char *text;
    } kinds[] = {
        {ItemOutcome::Failed, QT_TRANSLATE_NOOP("ReportWriter", "%1 failed")},
        {ItemOutcome::Aborted, QT_TRANSLATE_NOOP("ReportWriter", "%1 aborted")},
        {ItemOutcome::Ignored, QT_TRANSLATE_NOOP("ReportWriter", "%1 ignored")},
        {ItemOutcome::Unknown, QT_TRANSLATE_NOOP("ReportWriter", "%1 with another status")},
    };
    for (const auto &k : kinds)
        if (const qint64 c = m.outcomeCounts[size_t(k.outcome)])
            parts << tr(k.text).arg(grouped(quint64(c)));
    return parts.isEmpty() ? grouped(quint64(n))
                           : grouped(quint64(n)) + QStringLiteral(" (") + parts.join(QStringLiteral(", ")) + u')';
}

QString bothText(const ReportModel &m, qint64 ReportCounts::*member)
{
    return tr("process record %1, item records %2")
        .arg(countsText(m.recorded, member), countsText(m.fromItems, member));
}

} // namespace

QString title() { return tr("Erasure Report"); }

QString subtitle(const ReportModel &m)
{
    return tr("Process %1 \u00b7 report written %2").arg(m.processId, dateText(m.reportDate));
}

QString footer(const ReportModel &m)
{
    return tr("Erasure report of process %1").arg(m.processId)
           + (m.digest.isEmpty() ? QString() : QStringLiteral(" \u00b7 ") + tr("digest %1").arg(m.digest));
}

QString pageText(int page, int pages) { return tr("Page %1 of %2").arg(page).arg(pages); }

QList<Section> sections(const ReportModel &m)
{
    QList<Section> out;
    out.append({tr("Process"),
                {{tr("Process ID"), m.processId},
                 {tr("Erasure type"), m.processTypeText},
                 {tr("Process mode"), m.modeText},
                 {tr("Method"), m.methodName},
                 {tr("Passes"), m.passCountText},
                 {tr("Verification"), m.verificationName},
                 {tr("Started"), m.startText},
                 {tr("Ended"), m.endText},
                 {tr("Duration"), m.durationSeconds >= 0 ? durationText(m.durationSeconds) : QString()},
                 {tr("Status"), m.status},
                 {tr("Sent to the cloud"), yesNo(m.sentToCloud)}}});
    Section result{tr("Result"), {}};
    if (m.countsAgree()) {
        result.fields = {{tr("Items"), grouped(quint64(m.fromItems.items))},
                         {tr("Erased"), grouped(quint64(m.fromItems.succeeded))},
                         {tr("Not erased"), notErasedText(m)}};
    } else {
        result.fields = {{tr("Items"), bothText(m, &ReportCounts::items)},
                         {tr("Erased"), bothText(m, &ReportCounts::succeeded)},
                         {tr("Not erased"), bothText(m, &ReportCounts::failed)},
                         {tr("Item records not erased"), notErasedText(m)}};
    }
    result.fields.append({tr("Bytes erased"), bytesText(m.bytesErased)});
    out.append(result);
    Section computer{tr("Computer"),
                     {{tr("Computer name"), m.computerName},
                      {tr("Operating system"), m.osName},
                      {tr("OS version"), m.osVersion},
                      {tr("Manufacturer"), m.manufacturer},
                      {tr("MAC address"), m.macAddress, true}}};
    if (!m.computerType.isEmpty())
        computer.fields.append({tr("Computer type"), m.computerType});
    computer.fields.append({tr("Erased with"), m.softwareVersion});
    out.append(computer);
    out.append({tr("Record"),
                {{tr("Report digest (MD5)"), m.digest.isEmpty() ? tr("none recorded") : m.digest, !m.digest.isEmpty()},
                 {tr("Report date"), dateText(m.reportDate)}}});
    return out;
}

QStringList notices(const ReportModel &m)
{
    QStringList out;
    if (m.fromItems.failed > 0)
        out << tr("Not every item was erased: %1 of %2 items were not erased. Their status is listed below.")
                   .arg(grouped(quint64(m.fromItems.failed)), grouped(quint64(m.fromItems.items)));
    if (!m.countsAgree())
        out << tr("The process record and its item records do not agree (items, erased, not erased: %1 in the "
                  "process record, %2 in the item records). The items are listed as stored.")
                   .arg(m.recorded.known ? QStringLiteral("%1, %2, %3")
                                               .arg(grouped(quint64(m.recorded.items)),
                                                    grouped(quint64(m.recorded.succeeded)),
                                                    grouped(quint64(m.recorded.failed)))
                                         : tr("not readable"),
                        QStringLiteral("%1, %2, %3")
                            .arg(grouped(quint64(m.fromItems.items)), grouped(quint64(m.fromItems.succeeded)),
                                 grouped(quint64(m.fromItems.failed))));
    if (m.status == QLatin1String("Aborted"))
        out << tr("The process was stopped before it ended.");
    if (m.digest.isEmpty())
        out << tr("The records hold no digest for this process.");
    return out;
}

QString signOffTitle() { return tr("Sign-off"); }
QString erasurePersonTitle() { return tr("Erasure person"); }
QString validatorTitle() { return tr("Validator"); }
QString signatureCaption() { return tr("Signature"); }
QString noItemsText() { return tr("The records hold no items for this process."); }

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
    case ItemTable::Files: return tr("Files, folders and other items");
    case ItemTable::FreeSpace: return tr("Unused space");
    case ItemTable::Volumes: return tr("Volumes");
    }
    return {};
}

QList<Column> columns(ItemTable table)
{
    switch (table) {
    case ItemTable::Files:
        return {{tr("#"), 0.08, true}, {tr("Path"), 0.61}, {tr("Size (bytes)"), 0.15, true}, {tr("Status"), 0.16}};
    case ItemTable::FreeSpace:
        return {{tr("#"), 0.08, true}, {tr("Drive"), 0.11}, {tr("Label"), 0.22},
                {tr("Unused space (bytes)"), 0.2, true}, {tr("Erased (bytes)"), 0.2, true}, {tr("Status"), 0.19}};
    case ItemTable::Volumes:
        return {{tr("#"), 0.08, true}, {tr("Drive"), 0.08}, {tr("Label"), 0.18}, {tr("File system"), 0.13},
                {tr("Sectors"), 0.17, true}, {tr("Erased sectors"), 0.17, true}, {tr("Status"), 0.19}};
    }
    return {};
}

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

QString detail(const ReportItem &i)
{
    return i.outcome == ItemOutcome::Completed ? QString() : i.error.trimmed();
}

// The current language's number format, from the locale data: the host's own formatting would
// be asked for every number of a report of 100,000 rows.
const QLocale &numberLocale()
{
    thread_local QLocale cached = QLocale::c();
    thread_local QString name;
    const QLocale current;
    if (current.name() != name) {
        name = current.name();
        cached = QLocale(current.language(), current.territory());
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
    bool ok = !t.isEmpty() && t.size() <= 20;
    for (const QChar c : t)
        ok = ok && c >= u'0' && c <= u'9';
    const quint64 n = ok ? t.toULongLong(&ok) : 0;
    return ok ? grouped(n) : decimal;
}

QString bytesText(quint64 bytes)
{
    const QString exact = tr("%1 bytes").arg(grouped(bytes));
    if (bytes < 1024)
        return exact;
    return numberLocale().formattedDataSize(qint64(bytes), 2, QLocale::DataSizeTraditionalFormat) + QStringLiteral(" (")
           + exact + u')';
}

QString durationText(qint64 s)
{
    return QString::asprintf("%lld:%02lld:%02lld", s / 3600, (s / 60) % 60, s % 60);
}

QString dateText(const QDateTime &time)
{
    return QLocale::c().toString(time, QStringLiteral("MMMM dd, yyyy  HH:mm:ss"));
}

} // namespace records::report::content
