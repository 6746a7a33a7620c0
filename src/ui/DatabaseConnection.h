#pragma once
#include <QDialog>

#include <functional>
#include <memory>

class DatabaseManager;
namespace Ui { class DatabaseConnection; }

// The first-run database connection dialog: frameless, centred on the primary screen, shown
// modelessly. Connect checks the server, creates the database and its tables, stores the
// settings in the user settings key (the password protected) and then opens the main
// window; Skip opens the main window without a database. A failed connection keeps the
// dialog open with the server's reason.
class DatabaseConnection : public QDialog {
    Q_OBJECT
public:
    explicit DatabaseConnection(DatabaseManager *database = nullptr, QWidget *parent = nullptr);
    ~DatabaseConnection() override;

    // Creates and shows the main window; called (besides mainWindowRequested) after Connect and Skip.
    static void setMainWindowOpener(std::function<void()> opener);
    // The settings key written by Connect (default: the user settings key).
    void setSettingsKey(const QString &key);

signals:
    void settingsStored();        // the database settings changed: reload them
    void mainWindowRequested();

private slots:
    void on_pushButton_connect_clicked();
    void on_pushButton_skip_clicked();

private:
    void loadStoredSettings();
    void showProblem(const QString &text);
    void openMainWindow();

    std::unique_ptr<Ui::DatabaseConnection> ui;
    DatabaseManager *m_database;
    QString m_settingsKey;
};
