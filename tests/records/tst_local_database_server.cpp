// The user's private database server: started and configured when no server is set, a
// server that the user configured is kept.
#include "FakeMachine.h"
#include "platform/LocalDatabaseServer.h"
#include "platform/ProtectedData.h"
#include "platform/Settings.h"
#include "support_records.h"

#include <QTemporaryDir>
#include <QtTest>

namespace {
const QString kKey = QStringLiteral("HKEY_CURRENT_USER\\SOFTWARE\\Korvane\\Kestrova File Erasure");
}

class TestLocalDatabaseServer : public QObject {
    Q_OBJECT
    QTemporaryDir m_data{qEnvironmentVariable("KVF_TEST_TMP") + "/xdg-XXXXXX"};

private slots:
    void initTestCase()
    {
        QVERIFY(m_data.isValid());
        qputenv("XDG_DATA_HOME", QFile::encodeName(m_data.path()));
        QVERIFY(platform::LocalDatabaseServer::defaultDataDir().startsWith(m_data.path()));
    }
    void cleanupTestCase() { platform::LocalDatabaseServer::stop(platform::LocalDatabaseServer::defaultDataDir()); }

    void ownServerIsKept()
    {
        FakeMachine machine;
        machine.install();
        platform::Settings s(kKey);
        s.setValue("DataBase Host Id", "db.example.com");
        s.setValue("DataBase UserName", "me");
        s.setValue("DataBase Password", platform::secrets::protect("pw"));
        s.setValue("DataBase Port No", 3307);
        QVERIFY(platform::LocalDatabaseServer::configureUserSettings(kKey));
        QCOMPARE(s.value("DataBase Host Id").toString(), QStringLiteral("db.example.com"));
        QCOMPARE(s.value("DataBase Port No").toInt(), 3307);
        QVERIFY(!platform::LocalDatabaseServer::running(platform::LocalDatabaseServer::defaultDataDir()));
    }

    void privateServerIsStartedAndStored()
    {
        FakeMachine machine;
        machine.install();
        platform::Settings s(kKey);
        s.setValue("DataBase Port No", 1);                     // the first-run values
        QString error;
        QVERIFY2(platform::LocalDatabaseServer::configureUserSettings(kKey, &error), qPrintable(error));
        QCOMPARE(s.value("DataBase Host Id").toString(), QStringLiteral("127.0.0.1"));
        QCOMPARE(s.value("DataBase Name").toString(), QStringLiteral("KestrovaFileDB"));
        const int port = s.value("DataBase Port No").toInt();
        QVERIFY(port > 1);
        const QString stored = s.value("DataBase Password").toString();
        QVERIFY(platform::secrets::isProtected(stored));
        QString password;
        QVERIFY(platform::secrets::unprotect(stored, &password));

        DatabaseManager db;
        db.setTlsOptions({});
        db.Connect(s.value("DataBase Host Id").toString(), s.value("DataBase UserName").toString(), password, port);
        QCOMPARE(db.CreateDatabase(s.value("DataBase Name").toString()), 1);
        QCOMPARE(db.UpdateNextProcessId(), QStringLiteral("1"));

        // a second start finds the same server and keeps the settings
        const auto before = platform::LocalDatabaseServer::running(platform::LocalDatabaseServer::defaultDataDir());
        QVERIFY(before);
        QVERIFY(platform::LocalDatabaseServer::configureUserSettings(kKey));
        const auto after = platform::LocalDatabaseServer::running(platform::LocalDatabaseServer::defaultDataDir());
        QVERIFY(after);
        QCOMPARE(after->pid, before->pid);
        QCOMPARE(s.value("DataBase Port No").toInt(), port);
    }
};

QTEST_GUILESS_MAIN(TestLocalDatabaseServer)
#include "tst_local_database_server.moc"
