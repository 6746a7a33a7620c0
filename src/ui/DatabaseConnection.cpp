/*
 * Takes the address and account of a database server, tries them at once, and stores them only if
 * the connection stands and CreateDatabase returns 1. A failed check or connection shows a message
 * and leaves the dialog open for another try. Success and Skip both end with openMainWindow and
 * then close, which also deletes the dialog.
 */
#include "ui/DatabaseConnection.h"
#include "ui/FramelessWindow.h"
#include "ui/ServicePrompts.h"
#include "ui/Theme.h"

#include "app/SettingsLocations.h"
#include "platform/ProtectedData.h"
#include "platform/Settings.h"
#include "records/DatabaseManager.h"
#include "ui_DatabaseConnection.h"

#include <QApplication>
#include <QGuiApplication>
#include <QLayout>
#include <QMessageBox>
#include <QScreen>

namespace {
std::function<void()> &mainWindowOpener()
{
    // The function's static variable is created at first use and shared by all dialogs, so the
    // opener can be set before a dialog exists.
    static std::function<void()> opener;
    return opener;
}
} // namespace

// The database object is not owned and may be null; the connect handler tests for that before it
// uses it.
DatabaseConnection::DatabaseConnection(DatabaseManager *database, QWidget *parent)
    : QDialog(parent), ui(std::make_unique<Ui::DatabaseConnection>()), m_database(database),
      m_settingsKey(settingskeys::userKey())
{
    ui->setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    // Closing deletes the dialog, so it must be created with new, and pointers to it must not be
    // used after close.
    setAttribute(Qt::WA_DeleteOnClose);
    theme::apply(this, theme::isDark());
    ::ui::makeRoundedWindow(this, 12);
    layout()->setContentsMargins(20, 16, 20, 16);   // clear of the rounded corners
    loadStoredSettings();
    // Taking away the dialog's own centre turns the centre of the screen into the position of the
    // top left corner.
    if (QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->geometry().center() - rect().center());
}

DatabaseConnection::~DatabaseConnection() = default;

void DatabaseConnection::setMainWindowOpener(std::function<void()> opener)
{
    mainWindowOpener() = std::move(opener);
}

void DatabaseConnection::setSettingsKey(const QString &key)
{
    m_settingsKey = key;
    // The fields are filled again from the new key; the host and database fields keep their text
    // when that key has no value for them.
    loadStoredSettings();
}

void DatabaseConnection::loadStoredSettings()
{
    platform::Settings s(m_settingsKey);
    const QString host = s.value(QStringLiteral("DataBase Host Id")).toString();
    if (!host.isEmpty())
        ui->lineEdit_host->setText(host);
    // The user name is replaced even by an empty value, unlike the host and the database name. The
    // stored password is not loaded, so it has to be typed for each connection.
    ui->lineEdit_user->setText(s.value(QStringLiteral("DataBase UserName")).toString());
    const int port = s.value(QStringLiteral("DataBase Port No"), 1).toInt();
    // A missing value is read as 1 and becomes 3306, and so do 0 and 70000; 5432 is kept.
    ui->spinBox_port->setValue(port > 1 && port <= 65535 ? port : 3306);   // the first-run value 1 is no port
    const QString name = s.value(QStringLiteral("DataBase Name")).toString();
    if (!name.isEmpty())
        ui->lineEdit_database->setText(name);
    ui->checkBox_tls->setChecked(s.value(QStringLiteral("DataBase Use TLS"), 0).toInt() != 0);
    ui->lineEdit_caFile->setText(s.value(QStringLiteral("DataBase TLS CA File")).toString());
}

void DatabaseConnection::showProblem(const QString &text)
{
    ui->label_status->setText(text);
    auto *box = new QMessageBox(QMessageBox::Warning, QStringLiteral("Database Connection"), text,
                                QMessageBox::Ok, this);   // centred on this dialog
    box->setAttribute(Qt::WA_DeleteOnClose);
    ::ui::dressToolkitBox(box, 1);
    // open returns at once while the box is still showing, so the box is made with new and deletes
    // itself when closed.
    box->open();
}

void DatabaseConnection::openMainWindow()
{
    emit mainWindowRequested();
    // Calling an empty std::function throws, so the opener is optional and tested first.
    if (mainWindowOpener())
        mainWindowOpener()();
}

void DatabaseConnection::on_pushButton_connect_clicked()
{
    const QString host = ui->lineEdit_host->text().trimmed();
    const QString user = ui->lineEdit_user->text().trimmed();
    // The password is not trimmed as the other fields are, because spaces can be part of it.
    const QString password = ui->lineEdit_password->text();
    const int port = ui->spinBox_port->value();
    QString name = ui->lineEdit_database->text().trimmed();
    // The default name is filled in before the name check, so it goes through the same test as a
    // typed one.
    if (name.isEmpty())
        name = QString::fromLatin1(DatabaseManager::kDefaultDatabaseName);
    if (host.isEmpty() || user.isEmpty() || password.isEmpty()) {
        showProblem(tr("Enter the host, the user name and the password of the database server."));
        return;
    }
    if (!DatabaseManager::isValidDatabaseName(name)) {
        showProblem(tr("The database name may hold only letters, digits and \"_\" (at most 64)."));
        return;
    }
    if (!m_database) {
        showProblem(tr("The database layer is not available."));
        return;
    }
    ui->label_status->setText(tr("Connecting..."));
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The TLS options and the database name are set before Connect, whose arguments carry only the
    // host, the account and the port.
    m_database->setTlsOptions({ui->checkBox_tls->isChecked(), ui->lineEdit_caFile->text().trimmed()});
    m_database->setDatabaseName(name);
    m_database->Connect(host, user, password, port);
    // CreateDatabase is called only on a standing connection. The result is kept in ok so that the
    // wait cursor is restored on success and on failure alike; Qt stacks override cursors, and
    // each one set needs its own restore.
    const bool ok = m_database->isConnected() && m_database->CreateDatabase(name) == 1;
    QApplication::restoreOverrideCursor();
    if (!ok) {
        showProblem(tr("The database could not be opened: %1").arg(m_database->lastError()));
        return;
    }
    // Reached only after success, so a failed try leaves the settings stored earlier untouched.
    platform::Settings s(m_settingsKey);
    s.setValue(QStringLiteral("DataBase Host Id"), host);
    s.setValue(QStringLiteral("DataBase UserName"), user);
    s.setValue(QStringLiteral("DataBase Password"), platform::secrets::protect(password));
    s.setValue(QStringLiteral("DataBase Port No"), port);
    s.setValue(QStringLiteral("DataBase Name"), name);
    s.setValue(QStringLiteral("DataBase Use TLS"), ui->checkBox_tls->isChecked() ? 1 : 0);
    s.setValue(QStringLiteral("DataBase TLS CA File"), ui->lineEdit_caFile->text().trimmed());
    s.setValue(QStringLiteral("DataBase Private Server"), 0);   // the user's own server from now on
    s.sync();
    ui->label_status->setText(tr("Connected."));
    // Emitted after sync, so a receiver that reloads finds the complete new settings.
    emit settingsStored();
    openMainWindow();
    // The dialog closes after the main window was asked for, since by default a Qt application
    // quits when its last visible window closes.
    close();
}

void DatabaseConnection::on_pushButton_skip_clicked()
{
    // Nothing typed into the form is stored on this path.
    openMainWindow();
    close();
}
