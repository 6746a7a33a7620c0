#pragma once
#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <span>

// What the loaders of DatabaseManager read: one table each, described by data.
namespace records {

// A column and where its text goes: a member of each row's record, or (records with a
// label) a record of its own under the label, from the first row.
template <typename Record>
struct LoadColumn {
    const char *column;
    QString Record::*member = nullptr;   // row records
    const char *label = nullptr;         // labelled records
};

template <typename Record>
struct Loader {
    const char *table;
    std::span<const LoadColumn<Record>> columns;
    bool ofProcess = true;       // WHERE ProcessID = ?
    const char *orderBy = "";    // "" for the stored order
};

template <typename Record>
QByteArray selectSql(const Loader<Record> &loader)
{
    QByteArrayList names;
    for (const LoadColumn<Record> &c : loader.columns)
        names << c.column;
    QByteArray sql = "SELECT " + names.join(", ") + " FROM " + loader.table;
    if (loader.ofProcess)
        sql += " WHERE ProcessID = ?";
    if (*loader.orderBy)
        sql += QByteArray(" ORDER BY ") + loader.orderBy;
    return sql;
}

template <typename Record>
QList<Record> toRecords(const Loader<Record> &loader, const QList<QStringList> &rows)
{
    QList<Record> out;
    if constexpr (requires(Record r) { r.m_label; }) {
        if (!rows.isEmpty())
            for (qsizetype i = 0; i < qsizetype(loader.columns.size()); ++i)
                out.append(Record{QString::fromLatin1(loader.columns[i].label), rows.first().value(i)});
    } else {
        for (const QStringList &row : rows) {
            Record r;
            for (qsizetype i = 0; i < qsizetype(loader.columns.size()); ++i)
                r.*(loader.columns[i].member) = row.value(i);
            out.append(r);
        }
    }
    return out;
}

} // namespace records
