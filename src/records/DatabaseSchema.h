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

} // namespace records::schema
