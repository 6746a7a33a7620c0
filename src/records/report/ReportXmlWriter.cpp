/*
 * Streams one erasure process as indented XML to a device: process data, totals, computer, people
 * and digest first, then the three item lists. A short-lived object holds the stream writer for a
 * single write, and stored texts are filtered to characters XML can carry on their way out. Item
 * rows come from the model in pages, each page advancing a shared row count that drives the
 * progress callback. The version of write that takes a target wraps the device version in
 * writeReportFile.
 */
#include "records/report/ReportXmlWriter.h"

#include <QCoreApplication>
#include <QXmlStreamWriter>

namespace records::report {

namespace {

QString tr(const char *text) { return QCoreApplication::translate("ReportWriter", text); }

// Only the characters of XML 1.0; anything else (control characters, lone surrogates)
// becomes U+FFFD.
QString xmlText(const QString &text)
{
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        const char16_t u = c.unicode();
        // A valid surrogate pair is copied as two units and the index skips its second half. A
        // lone half fails the ranges below, which leave out D800 to DFFF, and is replaced.
        if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            out += c;
            out += text[++i];
        } else if (u == 0x9 || u == 0xA || u == 0xD || (u >= 0x20 && u <= 0xD7FF) || (u >= 0xE000 && u <= 0xFFFD)) {
            out += c;
        } else {
            out += QChar(0xFFFD);
        }
    }
    return out;
}

// Digits only, else "" (a stored count that is no number is left out).
QString number(const QString &text)
{
    const QString t = text.trimmed();
    // The largest quint64, 18446744073709551615, has 20 digits; longer texts are refused here, and
    // a 20-digit value above it fails in toULongLong. Leading zeros vanish, so "007" gives "7",
    // while "-1" and "1,024" give nothing.
    if (t.isEmpty() || t.size() > 20)
        return {};
    for (const QChar c : t)
        if (c < u'0' || c > u'9')
            return {};
    bool ok = false;
    const quint64 n = t.toULongLong(&ok);
    return ok ? QString::number(n) : QString();
}

// Lives for one run call: m and opt are references, so the model and options must outlive it, and
// done is never reset, so a second run would report too high a percentage.
class XmlReport {
public:
    XmlReport(const ReportModel &model, QIODevice *device, const XmlOptions &options)
        : m(model), x(device), opt(options)
    {
        x.setAutoFormatting(true);
        x.setAutoFormattingIndent(2);
    }

    bool run(QString *reason)
    {
        x.writeStartDocument();
        x.writeDefaultNamespace(QString::fromLatin1(ReportXmlWriter::kXmlNamespace));
        x.writeStartElement(QStringLiteral("erasureReport"));
        x.writeAttribute(QStringLiteral("formatVersion"), QStringLiteral("1"));
        // Converting to a fixed UTC offset makes Qt print it, as in 2024-03-05T07:30:00+02:00; a
        // local time would be written without one.
        text("reportDate", m.reportDate.toOffsetFromUtc(m.reportDate.offsetFromUtc()).toString(Qt::ISODate));
        text("header", m.header);
        const QString version = QCoreApplication::applicationVersion();
        text("writtenBy", QStringLiteral("Kestrova File Eraser") + (version.isEmpty() ? QString() : u' ' + version));
        process();
        totals();
        computer();
        person("erasurePerson", m.erasurePerson);
        person("validator", m.validator);
        x.writeStartElement(QStringLiteral("digest"));
        x.writeAttribute(QStringLiteral("algorithm"), QStringLiteral("MD5"));
        x.writeCharacters(xmlText(m.digest));
        x.writeEndElement();
        // The first list that fails ends the run with the root element still open, so after a
        // false result the device may hold a partial document.
        if (!items(ItemTable::Files, "files", "file", reason) || !items(ItemTable::FreeSpace, "unusedSpace", "run", reason)
            || !items(ItemTable::Volumes, "volumes", "volume", reason))
            return false;
        x.writeEndElement();
        x.writeEndDocument();
        // QXmlStreamWriter remembers a failed device write, so one check after the last element
        // covers everything before it.
        if (x.hasError()) {
            if (reason)
                *reason = tr("the XML document could not be written.");
            return false;
        }
        return true;
    }

private:
    void text(const char *name, const QString &value)
    {
        x.writeTextElement(QString::fromLatin1(name), xmlText(value));
    }

    // An empty code drops the attribute, so a stored code that number rejects leaves the element
    // with its text alone.
    void coded(const char *name, const char *attribute, const QString &code, const QString &value)
    {
        x.writeStartElement(QString::fromLatin1(name));
        if (!code.isEmpty())
            x.writeAttribute(QString::fromLatin1(attribute), xmlText(code));
        x.writeCharacters(xmlText(value));
        x.writeEndElement();
    }

    void process()
    {
        x.writeStartElement(QStringLiteral("process"));
        text("id", m.processId);
        coded("type", "code", number(m.processTypeCode), m.processTypeText);
        coded("mode", "code", number(m.modeCode), m.modeText);
        x.writeStartElement(QStringLiteral("method"));
        if (!number(m.methodIndex).isEmpty())
            x.writeAttribute(QStringLiteral("index"), number(m.methodIndex));
        if (m.passCount > 0)
            x.writeAttribute(QStringLiteral("passes"), QString::number(m.passCount));
        x.writeCharacters(xmlText(m.methodName));
        x.writeEndElement();
        coded("verification", "mode", number(m.verificationCode), m.verificationName);
        text("start", m.startText);
        text("end", m.endText);
        if (m.durationSeconds >= 0)
            text("durationSeconds", QString::number(m.durationSeconds));
        text("status", m.status);
        text("sentToCloud", m.sentToCloud ? QStringLiteral("true") : QStringLiteral("false"));
        x.writeEndElement();
    }

    void counts(const char *name, const ReportCounts &c)
    {
        x.writeStartElement(QString::fromLatin1(name));
        if (c.known) {
            x.writeAttribute(QStringLiteral("items"), QString::number(c.items));
            x.writeAttribute(QStringLiteral("succeeded"), QString::number(c.succeeded));
            x.writeAttribute(QStringLiteral("failed"), QString::number(c.failed));
        }
        // Compares addresses, not contents: the byte total belongs to the item records alone, so
        // counts must be given m.fromItems itself; a copy would lose the attribute. It is written
        // even when the counts are not known.
        if (&c == &m.fromItems)
            x.writeAttribute(QStringLiteral("bytesErased"), QString::number(m.bytesErased));
        x.writeEndElement();
    }

    void totals()
    {
        x.writeStartElement(QStringLiteral("totals"));
        x.writeAttribute(QStringLiteral("agree"), m.countsAgree() ? QStringLiteral("true") : QStringLiteral("false"));
        counts("processRecord", m.recorded);
        counts("itemRecords", m.fromItems);
        x.writeEndElement();
    }

    void computer()
    {
        x.writeStartElement(QStringLiteral("computer"));
        text("name", m.computerName);
        text("osName", m.osName);
        text("osVersion", m.osVersion);
        text("manufacturer", m.manufacturer);
        text("macAddress", m.macAddress);
        text("computerType", m.computerType);
        text("softwareVersion", m.softwareVersion);
        x.writeEndElement();
    }

    void person(const char *name, const ReportPerson &p)
    {
        x.writeStartElement(QString::fromLatin1(name));
        text("name", p.name);
        text("department", p.department);
        text("signature", p.signature.isNull() ? QStringLiteral("false") : QStringLiteral("true"));
        x.writeEndElement();
    }

    void item(const char *name, const ReportItem &i)
    {
        x.writeStartElement(QString::fromLatin1(name));
        x.writeAttribute(QStringLiteral("number"), QString::number(i.number));
        // The same model fields mean different things in each table: path is a file path or a
        // drive, and size is bytes for files, unused bytes for free space and sectors for volumes.
        // A size that is no plain number leaves its element out.
        switch (i.table) {
        case ItemTable::Files:
            text("name", i.name);
            text("path", i.path);
            if (!number(i.size).isEmpty())
                text("sizeBytes", number(i.size));
            break;
        case ItemTable::FreeSpace:
            text("drive", i.path);
            text("label", i.label);
            if (!number(i.size).isEmpty())
                text("unusedBytes", number(i.size));
            if (!number(i.erased).isEmpty())
                text("erasedBytes", number(i.erased));
            break;
        case ItemTable::Volumes:
            text("drive", i.path);
            text("label", i.label);
            text("fileSystem", i.fileSystem);
            if (!number(i.size).isEmpty())
                text("sectors", number(i.size));
            if (!number(i.erased).isEmpty())
                text("erasedSectors", number(i.erased));
            break;
        }
        x.writeStartElement(QStringLiteral("status"));
        // The attribute is a fixed English key that programs can test, beside the stored text,
        // which may be in another language.
        x.writeAttribute(QStringLiteral("outcome"), QString::fromLatin1(outcomeKey(i.outcome)));
        x.writeCharacters(xmlText(i.status));
        x.writeEndElement();
        text("start", i.start);
        text("end", i.end);
        if (!i.error.trimmed().isEmpty())
            text("error", i.error);
        x.writeEndElement();
    }

    bool items(ItemTable t, const char *list, const char *name, QString *reason)
    {
        x.writeStartElement(QString::fromLatin1(list));
        // Written before any row is read, so the number comes from the model; a list that is
        // stopped early may hold fewer rows.
        x.writeAttribute(QStringLiteral("count"), QString::number(m.itemCount(t)));
        const bool ok = m.forEachItemPage(
            t,
            [&](const QList<ReportItem> &page) {
                for (const ReportItem &i : page)
                    item(name, i);
                done += page.size();
                if (x.hasError())
                    return false;
                // done runs on across the three lists, so the percentage covers the whole report:
                // with 200 rows in total, 150 done gives 75. qMax prevents a division by zero, and
                // an unset callback means carry on.
                return !opt.progress || opt.progress(int(100 * done / qMax<qint64>(1, m.totalItemRows())));
            },
            reason);
        x.writeEndElement();
        return ok;
    }

    const ReportModel &m;
    QXmlStreamWriter x;
    const XmlOptions &opt;
    qint64 done = 0;
};

} // namespace

bool ReportXmlWriter::write(const ReportModel &model, QIODevice *device, const XmlOptions &options, QString *reason)
{
    return XmlReport(model, device, options).run(reason);
}

ReportResult ReportXmlWriter::write(const ReportModel &model, const QString &target, const XmlOptions &options)
{
    // The lambda passes a QIODevice, which selects the overload above instead of calling this one
    // again.
    return writeReportFile(target, options.existing,
                           [&](QIODevice *device, QString *why) { return write(model, device, options, why); });
}

} // namespace records::report
