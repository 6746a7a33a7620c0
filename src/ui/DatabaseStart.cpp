#include "ui/DatabaseStart.h"

#include "app/KestrovaFileEraser.h"
#include "records/DatabaseManager.h"
#include "ui/DatabaseConnection.h"

namespace ui {

void ConnectDatabaseFromSettings(KestrovaFileEraser &service)
{
    if (service.ReloadDatabaseSettings()) {
        if (DatabaseManager *db = service.m_database) {
            db->Connect(service.m_databaseHost, service.m_databaseUser, service.m_databasePassword,
                        service.m_databasePort);
            db->CreateDatabase(service.m_databaseName);
        }
        return;
    }
    auto *dialog = new DatabaseConnection(service.m_database);
    QObject::connect(dialog, &DatabaseConnection::settingsStored, &service, &KestrovaFileEraser::LoadSettings);
    dialog->show();
}

} // namespace ui
