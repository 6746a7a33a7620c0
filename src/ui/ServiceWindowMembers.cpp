// The members of the service object that work with windows: only the window layer calls them.
#include "app/KestrovaFileEraser.h"
#include "app/ErasureMethods.h"
#include "app/SettingsLocations.h"
#include "platform/Settings.h"
#include "records/DatabaseManager.h"
#include "ui/DatabaseConnection.h"
#include "ui/UiDiagnostics.h"

#include <QWidget>

// Centres on the frame rectangles, title bars included. With a reference at left 100, width 400,
// and a widget of width 200: (100 + 499) / 2 = 299, less 199 / 2 = 99, gives x = 200.
void KestrovaFileEraser::CenterOnWidget(QWidget *reference, QWidget *widget)
{
    if (!reference || !widget)
        return;
    const QRect r = reference->frameGeometry();
    const QRect w = widget->frameGeometry();
    // right = left + width - 1, bottom = top + height - 1; integer division truncates toward zero
    const int x = (r.left() + r.right()) / 2 - (w.right() - w.left()) / 2;
    const int y = (r.top() + r.bottom()) / 2 - (w.bottom() - w.top()) / 2;
    widget->move(x, y);
}

void KestrovaFileEraser::ConnectDatabaseFromSettings()
{
    EnsurePrivateDatabase();
    LoadSettings();
    // All four values are needed, and port 0 counts as missing. With them set, no dialog opens.
    if (!m_databaseHost.isEmpty() && !m_databaseUser.isEmpty() && !m_databasePassword.isEmpty() && m_databasePort != 0) {
        if (m_database) {
            m_database->Connect(m_databaseHost, m_databaseUser, m_databasePassword, m_databasePort);
            m_database->CreateDatabase(m_databaseName);
        }
        return;
    }
    SaveSettings();
    platform::Settings s(settingskeys::userKey());
    m_algorithmIndex = s.value(QStringLiteral("KVF_Algorithm"), 0).toInt();
    // Needs the method index read just above. A missing verification goes in as -1, so
    // shownVerification() settles what is shown for that method.
    m_verificationMode = methods::shownVerification(m_algorithmIndex, s.value(QStringLiteral("KVF_Verification"), -1).toInt());
    m_themeState = s.value(QStringLiteral("KVF_State"), 0).toInt();
    m_theme = s.value(QStringLiteral("KVF_Theme"), 0).toInt();
    auto *dialog = new DatabaseConnection(m_database);
    // Reloads this object's fields once the dialog has stored new values.
    connect(dialog, &DatabaseConnection::settingsStored, this, &KestrovaFileEraser::LoadSettings);
    dialog->show();
}
