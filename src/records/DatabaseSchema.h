#pragma once

// The seven tables of the erasure-records database, created when missing.
namespace records::schema {

struct Table {
    const char *name;
    const char *createSql;   // CREATE TABLE IF NOT EXISTS ...
};

// In creation order (parents first).
extern const Table kTables[7];

} // namespace records::schema
