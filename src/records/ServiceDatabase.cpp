/*
 * Fills the service hooks with a pair that creates and deletes database managers, so both happen
 * in this module; the caller owns each one until deleteDatabase.
 */
#include "records/ServiceDatabase.h"

#include "app/ServiceHooks.h"
#include "records/DatabaseManager.h"

namespace records {

void installServiceDatabase()
{
    servicehooks::Hooks &hooks = servicehooks::hooks();
    hooks.createDatabase = [](bool unattended) {
        auto *database = new DatabaseManager;
        database->setUnattended(unattended);
        return database;
    };
    hooks.deleteDatabase = [](DatabaseManager *database) { delete database; };
}

} // namespace records
