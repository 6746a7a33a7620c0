// The first-run database connection dialog: Connect stores the settings (the password
// protected) and opens the main window; Skip opens it without storing anything; a failed
// connection keeps the dialog open.
#include "FakeMachine.h"
#include "platform/ProtectedData.h"
#include "platform/Settings.h"
#include "ui/DatabaseConnection.h"
#include "TestDatabase.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTest>

namespace {
// The tests fill in the dialog's fields, click a button and look for the outcome in the dialog's
// signals, the main window opener, the DatabaseManager and the values under this key. One database
// server serves the whole class, while each test installs its own fake machine and manager, so
// stored settings do not carry over. The key must be the one the dialog writes to, or the checks
// for empty values would pass without proving anything.
const QString kKey = QStringLiteral("HKEY_CURRENT_USER\\SOFTWARE\\Korvane\\Kestrova File Erasure");

// Borrowed pointers to the dialog's children: null where a name is not found, and dangling once
// the dialog is deleted.
struct Form {
    QLineEdit *host, *user, *password, *database;
    QSpinBox *port;
    QPushButton *connect, *skip;
    QLabel *status;
};

Form formOf(DatabaseConnection *d)
{
    // The order must follow the members of Form. Four of them are line edits, so two swapped names
    // would still compile and put text in the wrong field.
    return {d->findChild<QLineEdit *>("lineEdit_host"), d->findChild<QLineEdit *>("lineEdit_user"),
            d->findChild<QLineEdit *>("lineEdit_password"), d->findChild<QLineEdit *>("lineEdit_database"),
            d->findChild<QSpinBox *>("spinBox_port"), d->findChild<QPushButton *>("pushButton_connect"),
            d->findChild<QPushButton *>("pushButton_skip"), d->findChild<QLabel *>("label_status")};
}
} // namespace

class TestDatabaseConnectionDialog : public QObject {
    Q_OBJECT
    TestServer m_server;
    int m_opened = 0;

private slots:
    void initTestCase()
    {
        auto s = fixtureServer();
        // Leaves the function when there is no server, so the dereference below is reached only
        // with a value.
        QVERIFY(s);
        m_server = *s;
        // Replaces the opener for every dialog of the run, so that a count goes up instead of a
        // real main window opening.
        DatabaseConnection::setMainWindowOpener([this] { ++m_opened; });
    }
    // Runs before each test and each data row, so the expected counts are 0 or 1 and not a running
    // total.
    void init() { m_opened = 0; }

    void connectStoresSettingsAndOpensMainWindow()
    {
        FakeMachine machine;
        machine.install();
        DatabaseManager db;
        MessageLog log;
        db.setMessageSink(log.sink());
        // Turns null when the dialog deletes itself, which a plain pointer could not show.
        QPointer<DatabaseConnection> dialog = new DatabaseConnection(&db);
        QSignalSpy opened(dialog.data(), &DatabaseConnection::mainWindowRequested);
        QSignalSpy stored(dialog.data(), &DatabaseConnection::settingsStored);
        dialog->show();
        QVERIFY(dialog->windowFlags().testFlag(Qt::FramelessWindowHint));
        QVERIFY(!dialog->isModal());

        const Form f = formOf(dialog);
        QVERIFY(f.host && f.user && f.password && f.database && f.port && f.connect && f.status);
        QCOMPARE(f.port->value(), 3306);                        // the first-run port 1 is no port
        // A fresh name keeps the table count below from including tables of some other database.
        const QString name = uniqueDatabaseName("dialog");
        f.host->setText(m_server.host);
        f.port->setValue(m_server.port);
        f.user->setText(m_server.user);
        f.password->setText(m_server.password);
        f.database->setText(name);
        QTest::mouseClick(f.connect, Qt::LeftButton);

        // Read without waiting: the connection attempt must be finished by the time the click
        // returns.
        QCOMPARE(opened.count(), 1);
        QCOMPARE(stored.count(), 1);
        QCOMPARE(m_opened, 1);
        // Keeps the event loop running until the deletion has happened. From here on the pointers
        // in f must not be used.
        QTRY_VERIFY(dialog.isNull());                           // closed and deleted
        QVERIFY(db.isConnected());
        QCOMPARE(db.databaseName(), name);

        platform::Settings s(kKey);
        QCOMPARE(s.value("DataBase Host Id").toString(), m_server.host);
        QCOMPARE(s.value("DataBase UserName").toString(), m_server.user);
        QCOMPARE(s.value("DataBase Port No").toInt(), m_server.port);
        QCOMPARE(s.value("DataBase Name").toString(), name);
        const QString storedPw = s.value("DataBase Password").toString();
        QVERIFY(storedPw != m_server.password);
        // Needs a server login with a password, since every text contains the empty one.
        QVERIFY(!storedPw.contains(m_server.password));
        QVERIFY(platform::secrets::isProtected(storedPw));
        QString plain;
        // The round trip shows that the stored text still yields the password, not merely that it
        // looks different.
        QVERIFY(platform::secrets::unprotect(storedPw, &plain));
        QCOMPARE(plain, m_server.password);

        RawConnection raw(m_server, name);
        // Seen through a second connection: the name was new, so these seven tables came from the
        // click on Connect.
        QCOMPARE(raw.rows("SHOW TABLES").size(), 7);
        raw.exec(QStringLiteral("DROP DATABASE `%1`").arg(name));
        QCOMPARE(log.count(), 0);
    }

    void skipOpensMainWindowWithoutSettings()
    {
        FakeMachine machine;
        machine.install();
        DatabaseManager db;
        QPointer<DatabaseConnection> dialog = new DatabaseConnection(&db);
        QSignalSpy opened(dialog.data(), &DatabaseConnection::mainWindowRequested);
        dialog->show();
        const Form f = formOf(dialog);
        // Fields are filled in first, so the empty values at the end show that Skip discards typed
        // text.
        f.host->setText(m_server.host);
        f.user->setText("typed");
        QTest::mouseClick(f.skip, Qt::LeftButton);
        QCOMPARE(opened.count(), 1);
        QCOMPARE(m_opened, 1);
        QTRY_VERIFY(dialog.isNull());
        QVERIFY(!db.isConnected());
        platform::Settings s(kKey);
        QVERIFY(s.value("DataBase Host Id").toString().isEmpty());
        QVERIFY(s.value("DataBase Password").toString().isEmpty());
    }

    void failedConnectionKeepsDialogOpen_data()
    {
        QTest::addColumn<QString>("host");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("database");
        QTest::newRow("wrong password") << "" << "wrong" << "kvf_ok";
        QTest::newRow("no password") << "" << "" << "kvf_ok";
        // In the host column "-" stands for a blank field, while an empty text stands for the
        // fixture server.
        QTest::newRow("no host") << "-" << "x" << "kvf_ok";
        // The backtick would end a quoted identifier. This row logs in with the real password, so
        // the name alone is left to cause the failure.
        QTest::newRow("bad database name") << "" << "" << "kvf`; DROP DATABASE mysql";
    }
    void failedConnectionKeepsDialogOpen()
    {
        QFETCH(QString, host);
        QFETCH(QString, password);
        QFETCH(QString, database);
        FakeMachine machine;
        machine.install();
        DatabaseManager db;
        // A plain pointer is enough, because the dialog has to outlive the click and is deleted by
        // the test.
        auto *dialog = new DatabaseConnection(&db);
        QSignalSpy opened(dialog, &DatabaseConnection::mainWindowRequested);
        dialog->show();
        const Form f = formOf(dialog);
        f.host->setText(host == "-" ? QString() : m_server.host);
        f.port->setValue(m_server.port);
        f.user->setText(m_server.user);
        // Only a name with a backtick swaps the empty password for the real one; the "no password"
        // row has kvf_ok as its name and stays empty.
        f.password->setText(password == "" && database.contains('`') ? m_server.password : password);
        f.database->setText(database);
        QTest::mouseClick(f.connect, Qt::LeftButton);
        QCOMPARE(opened.count(), 0);
        QCOMPARE(m_opened, 0);
        QVERIFY(dialog->isVisible());
        QVERIFY(!f.status->text().isEmpty());
        QMessageBox *box = dialog->findChild<QMessageBox *>();
        // The box is already visible after the click has returned, so it must be shown without
        // blocking. The null test comes first because findChild may find none.
        QVERIFY(box && box->isVisible());
        platform::Settings s(kKey);
        // The host was valid in most rows, yet nothing may be stored unless the connection
        // succeeds.
        QVERIFY(s.value("DataBase Host Id").toString().isEmpty());
        QVERIFY(s.value("DataBase Password").toString().isEmpty());
        // Takes the message box, its child, along, and comes before db goes out of scope, as the
        // dialog was given a pointer to it.
        delete dialog;
    }
};

// Creates the QApplication that widgets need before the tests run.
QTEST_MAIN(TestDatabaseConnectionDialog)
#include "tst_database_connection_dialog.moc"
