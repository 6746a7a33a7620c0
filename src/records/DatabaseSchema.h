#pragma once
#include <QByteArray>
#include <QList>

// The seven tables of the erasure-records database, created when missing.
namespace records::schema {

struct Table {
    const char *name;
    QByteArray createSql;   // CREATE TABLE IF NOT EXISTS ...
};

// In creation order (parents first).
const QList<Table> &tables();

// Indexes added to tables that older versions made without them (CREATE INDEX IF NOT EXISTS),
// run after the tables.
const QList<Table> &indexes();

} // namespace records::schema
