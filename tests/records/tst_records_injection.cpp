// Values and names from outside cannot change a statement: every value is stored and read back
// verbatim, and a database name that is no plain identifier is refused.
#include "TestDatabase.h"

#include <QSet>
#include <QTest>

namespace {
// A set, so that the names from before and after a call can be subtracted from each other.
QSet<QString> databases(RawConnection &raw)
{
    QSet<QString> names;
    for (const QStringList &row : raw.rows("SHOW DATABASES"))
        names << row.value(0);
    return names;
}
} // namespace

class TestRecordsInjection : public QObject {
    Q_OBJECT
    TestServer m_server;

private slots:
    void initTestCase()
    {
        auto s = fixtureServer();
        QVERIFY(s);
        m_server = *s;
    }

    void hostileValuesAreData_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("quote and drop") << QStringLiteral("x'); DROP TABLE KestrovaFileData; --");
        QTest::newRow("double quote") << QStringLiteral("\" OR \"1\"=\"1");
        QTest::newRow("backtick") << QStringLiteral("`ProcessInfo`; DELETE FROM ProcessInfo; #");
        QTest::newRow("backslash quote") << QStringLiteral("\\'; UPDATE ProcessInfo SET Status='x' -- ");
        QTest::newRow("semicolons") << QStringLiteral(";;; SHOW DATABASES;");
        QTest::newRow("wildcards") << QStringLiteral("Local%_");
        // The length 8 is given because the text contains a NUL; without it the conversion would
        // stop after the first letter.
        QTest::newRow("nul and newline") << QString::fromUtf16(u"a\0b\nc\r\td", 8);
        QTest::newRow("non-latin") << QStringLiteral("ファイル 🧹 ü");
    }
    void hostileValuesAreData()
    {
        QFETCH(QString, text);
        MessageLog log;
        DatabaseManager db;
        // Collects the messages of the database object, so that the test can require below that no
        // statement reported one.
        db.setMessageSink(log.sink());
        const QString dbName = uniqueDatabaseName("inject");
        QVERIFY(openDatabase(db, m_server, dbName));
        // a victim process first
        const QString victim = QStringLiteral("Local") + db.UpdateNextProcessId();
        // Stored before the hostile text arrives, with the status Completed, so that a statement
        // that broke out of its value would have a row to damage.
        QVERIFY(db.InsertProcessInfo(victim, 0, 0, 0, "v", {}, 2, 1, "Completed", 0));
        QVERIFY(db.InsertFileData(victim, "victim", "C:\\victim", "Completed", "v", "v", 1, {}));

        const QString id = QStringLiteral("Local") + db.UpdateNextProcessId();
        // From here on the same text goes into the free text fields of each insert and update,
        // while the id stays a plain one so that the rows can be found again.
        QVERIFY(db.InsertProcessInfo(id, 0, 0, 0, text, text, 2, 1, text, 1));
        UserDataValues u;
        u.m_processId = id;
        u.m_osName = text;
        u.m_erasurePerson = text;
        u.m_departmentAddress = text;
        QVERIFY(db.InsertUserData(u));
        QVERIFY(db.InsertFileData(id, text, text, text, text, text, 3, text));
        QVERIFY(db.InsertDeletedData(id, text, text, 1, 1, text, text, text));
        QVERIFY(db.InsertEraseVolume(id, text, text, text, text, text, text, text, text));
        QVERIFY(db.UpdateProcessInfo(id, 1, 1, 0, text, text, 0));
        QVERIFY(db.UpdateDigitalSignature(text, id, text));
        QCOMPARE(log.count(), 0);

        QVERIFY(db.LoadFileData(id));
        QCOMPARE(db.fileDataRecords().size(), 1);
        const FileDataRecord f = db.fileDataRecords().first();
        QCOMPARE((QStringList{f.m_fileName, f.m_filePath, f.m_fileStatus, f.m_error}), (QStringList{text, text, text, text}));
        QVERIFY(db.LoadUserData(id));
        // The records also hold fields that this test left unset, so only the labels that received
        // the text are compared.
        for (const auto &r : db.userDataRecords())
            if (r.m_label == "OS Name" || r.m_label == "Erasure Person" || r.m_label == "Digital Signature"
                || r.m_label == "Department Address" || r.m_label == "Digital Signature Base64")
                QCOMPARE(r.m_value, text);
        QVERIFY(db.LoadEraseVolume(id));
        QCOMPARE(db.eraseVolumeRecords().first().m_totalSector, text);
        QVERIFY(db.LoadDeletedData(id));
        QCOMPARE(db.deletedDataRecords().first().m_driveLabel, text);
        // an id holding the text finds nothing and touches nothing
        QVERIFY(db.LoadProcessInfo(text));
        // With the row "wildcards" the id is Local%_, which would match Local1 and Local2 if the
        // lookup used LIKE.
        QVERIFY(db.processInfoRecords().isEmpty());

        // the victim and all tables are untouched
        RawConnection raw(m_server, dbName);
        // The same count as for a new database in plainNamesAreAccepted, so a dropped or an added
        // table shows.
        QCOMPARE(raw.rows("SHOW TABLES").size(), 7);
        // The victim and the process with the hostile text make two; a DELETE that got through
        // would lower the count.
        QCOMPARE(raw.rows("SELECT COUNT(*) FROM ProcessInfo").first().first(), QStringLiteral("2"));
        QVERIFY(db.LoadProcessInfo(victim));
        // Record 8 has to show the status the victim was stored with. The UPDATE in the row
        // "backslash quote" has no WHERE and would have changed it to x.
        QCOMPARE(db.processInfoRecords()[8].m_value, QStringLiteral("Completed"));
        QVERIFY(db.LoadFileData(victim));
        QCOMPARE(db.fileDataRecords().size(), 1);
        raw.exec(QStringLiteral("DROP DATABASE `%1`").arg(dbName));
    }

    void badDatabaseNamesAreRefused_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("backtick") << QStringLiteral("x`; DROP DATABASE mysql; --");
        QTest::newRow("quote") << QStringLiteral("kvf'db");
        QTest::newRow("semicolon") << QStringLiteral("kvf;db");
        QTest::newRow("blank inside") << QStringLiteral("kvf db");
        QTest::newRow("dot") << QStringLiteral("mysql.user");
        QTest::newRow("non-ascii") << QStringLiteral("dbé");
        // One character more than the 64 that MariaDB allows for a database name;
        // plainNamesAreAccepted covers exactly 64.
        QTest::newRow("65 characters") << QString(65, QLatin1Char('a'));
    }
    void badDatabaseNamesAreRefused()
    {
        QFETCH(QString, name);
        DatabaseManager db;
        // Only connects and opens no database, so that CreateDatabase is the first call to see the
        // name.
        db.Connect(m_server.host, m_server.user, m_server.password, m_server.port);
        QVERIFY(db.isConnected());
        RawConnection raw(m_server);
        const QSet<QString> before = databases(raw);
        // Makes sure that this account can see the mysql database, otherwise the later checks that
        // it still exists would say nothing.
        QVERIFY(before.contains(QStringLiteral("mysql")));
        QCOMPARE(db.CreateDatabase(name), 0);
        // The text shows that the name itself was refused, and not that the server answered with
        // some other error.
        QVERIFY2(db.lastError().contains(QStringLiteral("invalid database name")), qPrintable(db.lastError()));
        // the tests running beside this one create and drop their own kvft_ databases meanwhile
        QStringList created;
        // Keeps the names that are new since before. None of the names under test begins with
        // kvft_, so the filter cannot hide one of them.
        for (const QString &d : databases(raw) - before)
            if (!d.startsWith(QLatin1String("kvft_")))
                created << d;
        QVERIFY2(created.isEmpty(), qPrintable(created.join(", ")));
        QVERIFY(databases(raw).contains(QStringLiteral("mysql")));
        // A COUNT query returns one row even for an empty table, so an empty result means that the
        // table could not be read.
        QVERIFY(!raw.rows("SELECT COUNT(*) FROM mysql.user").isEmpty());
    }

    void plainNamesAreAccepted()
    {
        DatabaseManager db;
        db.Connect(m_server.host, m_server.user, m_server.password, m_server.port);
        // One letter and 63 characters give 64, the longest name allowed. leftJustified pads with
        // 9 but does not cut, so a longer unique name would fail the size check below.
        const QString longest = QStringLiteral("k") + uniqueDatabaseName("n").leftJustified(63, QLatin1Char('9'));
        QCOMPARE(longest.size(), 64);
        QCOMPARE(db.CreateDatabase(longest), 1);
        // The full name has to be kept, not a shortened one.
        QCOMPARE(db.databaseName(), longest);
        RawConnection raw(m_server, longest);
        QCOMPARE(raw.rows("SHOW TABLES").size(), 7);
        QCOMPARE(db.CreateDatabase(longest), 1);   // a second time: nothing to do
        raw.exec(QStringLiteral("DROP DATABASE `%1`").arg(longest));
    }
};

QTEST_GUILESS_MAIN(TestRecordsInjection)
#include "tst_records_injection.moc"
