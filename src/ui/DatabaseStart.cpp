/*
 * Connects to the database before creating the named one in it, or skips both when the service
 * holds no database object. Without usable settings a dialog is shown and the function returns at
 * once; the service loads the settings when the dialog signals them stored.
 */
#include "ui/DatabaseStart.h"

#include "app/KestrovaFileEraser.h"
#include "app/StoredSettings.h"
#include "records/DatabaseManager.h"
#include "ui/DatabaseConnection.h"

namespace ui {

void ConnectDatabaseFromSettings(KestrovaFileEraser &service)
{
    if (service.ReloadDatabaseSettings()) {
        if (DatabaseManager *db = service.m_database) {
            db->Connect(service.storedSettings().m_databaseHost, service.storedSettings().m_databaseUser, service.storedSettings().m_databasePassword,
                        service.storedSettings().m_databasePort);
            db->CreateDatabase(service.storedSettings().m_databaseName);
        }
        return;
    }
    auto *dialog = new DatabaseConnection(service.m_database);
    QObject::connect(dialog, &DatabaseConnection::settingsStored, &service, &KestrovaFileEraser::LoadSettings);
    dialog->show();
}

} // namespace ui
