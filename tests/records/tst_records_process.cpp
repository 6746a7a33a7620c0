// One erasure process written the way the erasure thread writes it and read back through the
// loaders; process numbers, renames and the refusal to touch another process's rows.
#include "TestDatabase.h"

#include <QTest>

namespace {
// Both times are plain text and come back from the loaders letter for letter, the two blanks
// before the hour included.
const QString kStart = QStringLiteral("March 05, 2024  10:11:12");
const QString kEnd = QStringLiteral("March 05, 2024  10:15:00");

// Gives the labels in record order, so a caller can check the order as well as the set; it takes
// any record list whose items have m_label.
QStringList labels(const auto &records)
{
    QStringList l;
    for (const auto &r : records)
        l << r.m_label;
    return l;
}
// The first record with the label wins. A label that is not there gives "<missing>" and not an
// empty string, because a stored value may itself be empty, and a test must be able to tell the
// two apart.
QString value(const auto &records, const QString &label)
{
    for (const auto &r : records)
        if (r.m_label == label)
            return r.m_value;
    return QStringLiteral("<missing>");
}
} // namespace

// Tests share the fixture server but work in a database of their own, which they open through
// open() and drop in their last lines. QVERIFY and QCOMPARE return from the test function on
// failure, so after a failed check the drop is skipped and the database stays on the server. A
// RawConnection beside the manager sets up rows and looks at tables without going through the code
// under test.
class TestRecordsProcess : public QObject {
    Q_OBJECT
    TestServer m_server;

    // Gives null when the database can't be opened, so callers check the result before using it.
    // dbName is filled in before the attempt. Callers declare the log ahead of the manager, so it
    // is destroyed after the manager that reports to it.
    std::unique_ptr<DatabaseManager> open(MessageLog *log, QString *dbName, const char *tag)
    {
        auto m = std::make_unique<DatabaseManager>();
        // The sink is set before the database is opened, so that messages from the opening itself
        // are logged too.
        m->setMessageSink(log->sink());
        *dbName = uniqueDatabaseName(tag);
        if (!openDatabase(*m, m_server, *dbName))
            return nullptr;
        return m;
    }

private slots:
    // Qt Test runs this once before the tests and skips them all if it fails, so m_server is
    // filled in whenever a test body runs.
    void initTestCase()
    {
        auto s = fixtureServer();
        QVERIFY2(s, "the mariadb fixture did not write its settings");
        m_server = *s;
    }

    // Follows one process in the order of a real run: number, process row, user data, items, final
    // update, signature, then the loaders. The texts hold quotes, backslashes, a semicolon, a
    // backtick and non-Latin letters; a value spliced into a statement or stored in a narrow
    // character set would not come back equal.
    void wholeProcessRoundTrip()
    {
        MessageLog log;
        QString dbName;
        auto db = open(&log, &dbName, "whole");
        QVERIFY(db);
        RawConnection raw(m_server, dbName);
        QVERIFY2(raw.ok(), qPrintable(raw.error()));
        // All the tables are there as soon as the database is open, before anything is written. A
        // table added to the schema changes this number.
        QCOMPARE(raw.rows("SHOW TABLES").size(), 7);

        // The start value shows that the call really writes its out parameter: on a new database
        // both the returned text and next become "1".
        QString next = QStringLiteral("unchanged");
        QCOMPARE(db->UpdateNextProcessId(&next), QStringLiteral("1"));
        QCOMPARE(next, QStringLiteral("1"));
        const QString id = QStringLiteral("Local") + next;

        // The row starts with zero counts, no end time, no status and a last argument of 1; the
        // final update below replaces all of these.
        QVERIFY(db->InsertProcessInfo(id, 0, 0, 0, kStart, QString(), 2, 1, QString(), 1));
        // Designated initializers must follow the order in which the members are declared, so a
        // new member goes in at its declared place. m_processId ties the row to the process row.
        QVERIFY(db->InsertUserData(UserDataValues{
            .m_processId = id,
            .m_wipingAlgorithm = 12,
            .m_verification = 2,
            .m_productId = 0,
            .m_emailId = QString(),
            .m_userId = QStringLiteral("o'brien@example.com"),
            .m_softwareVersion = QStringLiteral("Kestrova File Eraser 6.0.0.0"),
            .m_macAddress = QStringLiteral("AA:BB:CC:DD:EE:FF"),
            .m_domainProfile = QString(),
            .m_osName = QStringLiteral("Windows 11 \"Pro\""),
            .m_osVersion = QStringLiteral("10.0.22631"),
            .m_computerName = QStringLiteral("DESK-Ö1"),
            .m_digitalSignature = QString(),
            .m_erasurePerson = QStringLiteral("Zoë O'Neil"),
            .m_validatorPerson = QStringLiteral("山田 太郎"),
            .m_erasureProcess = QString(),
            .m_departmentName = QStringLiteral("IT; Security"),
            .m_departmentAddress = QStringLiteral("Back`office"),
            .m_manufacturer = QStringLiteral("Acme\\Corp"),
            .m_computerType = QString(),
            .m_digitalSignatureBase64 = QString()}));
        QVERIFY(db->InsertUserInfo(QStringLiteral("cloud-user"), QStringLiteral("s3cret'pw")));
        // The sizes cover zero and a value beyond 32 bits: 5000000000 is above 4294967295 and
        // would come back wrapped from a 32-bit column or variable.
        struct File { QString name, path, status; quint64 size; QString error; };
        const QList<File> files{
            {QStringLiteral("it's.txt"), QStringLiteral("C:\\Users\\alice\\it's.txt"), QStringLiteral("Completed"), 1234, {}},
            {QStringLiteral("報告書.docx"), QStringLiteral("C:\\Data\\報告書.docx"), QStringLiteral("Terminé"), 0, {}},
            {QStringLiteral("big.bin"), QStringLiteral("D:\\a\\b\\big.bin"), QStringLiteral("Failed"),
             Q_UINT64_C(5000000000), QStringLiteral("Access is denied. \"locked\"")},
        };
        for (const File &f : files)
            QVERIFY(db->InsertFileData(id, f.name, f.path, f.status, kStart, kEnd, f.size, f.error));
        // Both sizes need 64 bits and differ by only 512, so a value rounded on its way through a
        // float would show up.
        QVERIFY(db->InsertDeletedData(id, QStringLiteral("E:\\"), QStringLiteral("Data (E:)"),
                                      Q_UINT64_C(900000000000), Q_UINT64_C(899999999488),
                                      QStringLiteral("Completed"), kStart, kEnd));
        QVERIFY(db->InsertEraseVolume(id, QStringLiteral("F:\\"), QStringLiteral("Aborted"), kStart, kEnd,
                                      QStringLiteral("USB (F:)"), QStringLiteral("FAT32"),
                                      QStringLiteral("62521344"), QStringLiteral("1024")));
        // The counts fit the three file rows: two erased and one "Failed". The unused-space row
        // and the volume row are not counted here. The last argument turns the Send Data value
        // from 1 to 0.
        QVERIFY(db->UpdateProcessInfo(id, 3, 2, 1, kEnd, QStringLiteral("Completed"), 0));
        // The manager keeps the values given to InsertUserData in memory and hands out a reference
        // that can be written to; the name is read back here before any loader has run.
        db->currentUserData().m_digitalSignature = QStringLiteral("0123456789abcdef0123456789abcdef");
        QCOMPARE(db->currentUserData().m_erasurePerson, QStringLiteral("Zoë O'Neil"));
        // The id is passed with two trailing blanks and must still reach the row: LoadUserData
        // below finds both signature values stored.
        QVERIFY(db->UpdateDigitalSignature(QStringLiteral("0123456789abcdef0123456789abcdef"),
                                           id + QStringLiteral("  "), QStringLiteral("UHJvY2Vzcw==")));

        QVERIFY(db->LoadProcessInfo(id));
        // The order matters, since the values that follow are compared by position and not by
        // label.
        QCOMPARE(labels(db->processInfoRecords()),
                 (QStringList{"Process Mode", "Total Files", "Succesfull Erased", "Failed To Erase",
                              "ProcessStart Time", "ProcessEnd Time", "ProcessID", "Process Type", "Status",
                              "Send Data"}));
        // "1" is the eraser type and the later "2" the erase type, both from the insert. The
        // counts 3, 2, 1, the end time, the status and the final "0" come from UpdateProcessInfo.
        const QStringList processValues{"1", "3", "2", "1", kStart, kEnd, id, "2", "Completed", "0"};
        for (int i = 0; i < processValues.size(); ++i)
            QCOMPARE(db->processInfoRecords()[i].m_value, processValues[i]);

        QVERIFY(db->LoadUserData(id));
        // The loader gives one record per label, in this order. Not every stored member is among
        // them: m_userId and m_productId, for example, were written but have no record.
        const QList<QPair<QString, QString>> userValues{
            {"Digital Signature", "0123456789abcdef0123456789abcdef"},
            {"Software Version", "Kestrova File Eraser 6.0.0.0"},
            {"OS Name", "Windows 11 \"Pro\""}, {"OS Version", "10.0.22631"},
            {"Computer Name", QStringLiteral("DESK-Ö1")}, {"Mac Address", "AA:BB:CC:DD:EE:FF"},
            {"Wiping Algorithm", "12"}, {"Verification", "2"},
            {"Erasure Person", QStringLiteral("Zoë O'Neil")}, {"Department Name", "IT; Security"},
            {"Validator Person", QStringLiteral("山田 太郎")}, {"Department Address", "Back`office"},
            {"Manufacturer", "Acme\\Corp"}, {"Computer Type", ""}, {"Digital Signature Base64", "UHJvY2Vzcw=="}};
        // The size is checked first because the loop indexes the records by position; a shorter
        // list ends the test here and not with an index out of range.
        QCOMPARE(db->userDataRecords().size(), userValues.size());
        for (int i = 0; i < userValues.size(); ++i) {
            QCOMPARE(db->userDataRecords()[i].m_label, userValues[i].first);
            QCOMPARE(db->userDataRecords()[i].m_value, userValues[i].second);
        }

        QVERIFY(db->LoadFileData(id));
        QCOMPARE(db->fileDataRecords().size(), files.size());
        // Rows are expected in the order they were inserted. Sizes come back as decimal text, so
        // 5000000000 is compared as "5000000000".
        for (int i = 0; i < files.size(); ++i) {
            const FileDataRecord &r = db->fileDataRecords()[i];
            QCOMPARE(r.m_fileName, files[i].name);
            QCOMPARE(r.m_filePath, files[i].path);
            QCOMPARE(r.m_fileStatus, files[i].status);
            QCOMPARE(r.m_fileSize, QString::number(files[i].size));
            QCOMPARE(r.m_error, files[i].error);
            QCOMPARE(r.m_fileStartTime, kStart);
        }
        QVERIFY(db->LoadDeletedData(id));
        QCOMPARE(db->deletedDataRecords().size(), 1);
        // A reference into the manager's own list: it is good only until the next LoadDeletedData,
        // which replaces the records.
        const DeletedDataRecord &d = db->deletedDataRecords().first();
        QCOMPARE(d.m_driveLetter, QStringLiteral("E:\\"));
        QCOMPARE(d.m_driveLabel, QStringLiteral("Data (E:)"));
        QCOMPARE(d.m_totalUnusedSpace, QStringLiteral("900000000000"));
        QCOMPARE(d.m_erasedUnusedSpace, QStringLiteral("899999999488"));
        QCOMPARE(d.m_status, QStringLiteral("Completed"));
        QVERIFY(db->LoadEraseVolume(id));
        QCOMPARE(db->eraseVolumeRecords().size(), 1);
        const EraseVolumeRecord &v = db->eraseVolumeRecords().first();
        QCOMPARE((QStringList{v.m_driveLetter, v.m_fileStartTime, v.m_fileEndTime, v.m_status, v.m_driveLabel,
                              v.m_fileSystem, v.m_totalSector, v.m_totalErasedSector}),
                 (QStringList{"F:\\", kStart, kEnd, "Aborted", "USB (F:)", "FAT32", "62521344", "1024"}));

        // the account row keeps a salted digest, never the password
        const auto account = raw.rows("SELECT UserID, Password FROM UserInfoData");
        QCOMPARE(account.size(), 1);
        QCOMPARE(account[0][0], QStringLiteral("cloud-user"));
        QVERIFY(!account[0][1].contains(QStringLiteral("s3cret")));
        QVERIFY(DatabaseManager::verifyPasswordDigest(QStringLiteral("s3cret'pw"), account[0][1]));
        QVERIFY(!DatabaseManager::verifyPasswordDigest(QStringLiteral("s3cret'pX"), account[0][1]));
        // The same password gives a different digest each time because of the salt, so two digests
        // can't be compared with each other; a check has to go through verifyPasswordDigest.
        QVERIFY(DatabaseManager::passwordDigest(QStringLiteral("a")) != DatabaseManager::passwordDigest(QStringLiteral("a")));

        // an unknown process loads no rows and is no error
        QVERIFY(db->LoadProcessInfo(QStringLiteral("Local999")));
        // The list held ten records from the load above, so this also shows that a loader clears
        // the earlier result when it finds nothing.
        QVERIFY(db->processInfoRecords().isEmpty());
        QVERIFY(db->LoadFileData(QStringLiteral("Local999")));
        QVERIFY(db->fileDataRecords().isEmpty());
        QCOMPARE(log.count(), 0);
        raw.exec(QStringLiteral("DROP DATABASE `%1`").arg(dbName));
    }

    // An eraser type of 0 stores the process type "2" whatever the erase type is: 3 becomes "2".
    // In the other two rows the erase type is stored as given, 3 as "3" and 0 as "0".
    void processTypeFollowsEraserType_data()
    {
        QTest::addColumn<int>("eraseType");
        QTest::addColumn<int>("eraserType");
        QTest::addColumn<QString>("processType");
        QTest::newRow("standard volume") << 3 << 1 << "3";
        QTest::newRow("scheduled traces") << 0 << 2 << "0";
        QTest::newRow("shell launch is files") << 3 << 0 << "2";
    }
    void processTypeFollowsEraserType()
    {
        QFETCH(int, eraseType);
        QFETCH(int, eraserType);
        QFETCH(QString, processType);
        MessageLog log;
        QString dbName;
        auto db = open(&log, &dbName, "ptype");
        QVERIFY(db);
        const QString id = QStringLiteral("Local") + db->UpdateNextProcessId();
        QVERIFY(db->InsertProcessInfo(id, 0, 0, 0, kStart, {}, eraseType, eraserType, {}, 1));
        QVERIFY(db->LoadProcessInfo(id));
        QCOMPARE(value(db->processInfoRecords(), "Process Type"), processType);
        // The mode keeps the eraser type itself, even where that type has overridden the process
        // type.
        QCOMPARE(value(db->processInfoRecords(), "Process Mode"), QString::number(eraserType));
        RawConnection(m_server).exec(QStringLiteral("DROP DATABASE `%1`").arg(dbName));
    }

    // Numbers go above every stored "Local" id (numerically) and are never handed out twice,
    // also when the process row of a number was renamed away.
    void nextNumberAboveStoredIds()
    {
        MessageLog log;
        QString dbName;
        auto db = open(&log, &dbName, "next");
        QVERIFY(db);
        RawConnection raw(m_server, dbName);
        // Only "Local" followed by a number counts. The highest is 10, so the next is 11; compared
        // as text, "Local9" would beat "Local10" and give 10, which is taken. The bare numbers and
        // "Localx" must not matter. The rows go in by raw SQL, so the manager has not handed out
        // these numbers itself.
        for (const char *id : {"Local9", "Local10", "4711", "1234567", "Localx"})
            QVERIFY(raw.exec(QStringLiteral("INSERT INTO ProcessInfo (ProcessID) VALUES ('%1')").arg(QLatin1String(id))));
        QCOMPARE(db->UpdateNextProcessId(), QStringLiteral("11"));
        QVERIFY(db->InsertProcessInfo(QStringLiteral("Local11"), 0, 0, 0, kStart, {}, 2, 1, {}, 1));
        QVERIFY(db->RenameFileDataProcessId(QStringLiteral("Local11"), QStringLiteral("98765")));
        // After the rename the highest "Local" row is Local10 again, so looking at the process
        // rows alone would hand out 11 a second time. The last number given has to be remembered
        // apart from them.
        QCOMPARE(db->UpdateNextProcessId(), QStringLiteral("12"));
        QCOMPARE(db->UpdateNextProcessId(), QStringLiteral("13"));   // allocated but unused stays taken
        QCOMPARE(log.count(), 0);
        raw.exec(QStringLiteral("DROP DATABASE `%1`").arg(dbName));
    }

    void renameMovesAllRowsOfTheProcess()
    {
        MessageLog log;
        QString dbName;
        auto db = open(&log, &dbName, "rename");
        QVERIFY(db);
        const QString id = QStringLiteral("Local") + db->UpdateNextProcessId();
        // Send Data starts as 0 here, so the 1 found after the rename can only come from the
        // rename.
        QVERIFY(db->InsertProcessInfo(id, 0, 0, 0, kStart, {}, 3, 1, {}, 0));
        UserDataValues values;
        values.m_processId = id;
        QVERIFY(db->InsertUserData(values));
        QVERIFY(db->InsertFileData(id, "a", "C:\\a", "Completed", kStart, kEnd, 1, {}));
        QVERIFY(db->InsertEraseVolume(id, "F:\\", "Completed", kStart, kEnd, "USB", "NTFS", "10", "10"));
        QVERIFY(db->InsertDeletedData(id, "E:\\", "Data", 5, 5, "Completed", kStart, kEnd));

        // The blanks around the new id are cut off: the stored id is exactly "4242". Although
        // called for a volume, the rename also moves the process, user, file and unused-space
        // rows.
        QVERIFY(db->RenameVolumeProcessId(id, QStringLiteral(" 4242 ")));
        for (const QString &old : {id}) {
            QVERIFY(db->LoadProcessInfo(old));
            QVERIFY(db->processInfoRecords().isEmpty());
        }
        QVERIFY(db->LoadProcessInfo(QStringLiteral("4242")));
        QCOMPARE(value(db->processInfoRecords(), "Send Data"), QStringLiteral("1"));
        QCOMPARE(value(db->processInfoRecords(), "ProcessID"), QStringLiteral("4242"));
        QVERIFY(db->LoadUserData(QStringLiteral("4242")));
        // One user row gives fifteen records, one for each label, so this stands for a single
        // moved row.
        QCOMPARE(db->userDataRecords().size(), 15);
        QVERIFY(db->LoadFileData(QStringLiteral("4242")));
        QCOMPARE(db->fileDataRecords().size(), 1);
        QVERIFY(db->LoadEraseVolume(QStringLiteral("4242")));
        QCOMPARE(db->eraseVolumeRecords().size(), 1);
        QVERIFY(db->LoadDeletedData(QStringLiteral("4242")));
        QCOMPARE(db->deletedDataRecords().size(), 1);
        // the process goes on under its new id
        QVERIFY(db->UpdateProcessInfo(QStringLiteral("4242"), 1, 1, 0, kEnd, "Completed", 1));

        // a rename onto an id in use fails as a whole and says so
        const QString other = QStringLiteral("Local") + db->UpdateNextProcessId();
        QVERIFY(db->InsertProcessInfo(other, 0, 0, 0, kStart, {}, 2, 1, {}, 0));
        QVERIFY(db->InsertFileData(other, "b", "C:\\b", "Completed", kStart, kEnd, 1, {}));
        // "4242" is taken by the process renamed above. The checks below show that neither side
        // changed: the other process keeps its file row, and "4242" still begins with file "a".
        QVERIFY(!db->RenameFileDataProcessId(other, QStringLiteral("4242")));
        QCOMPARE(log.titles(), QStringList{"Database Error"});
        QVERIFY(db->LoadFileData(other));
        QCOMPARE(db->fileDataRecords().size(), 1);
        QVERIFY(db->LoadFileData(QStringLiteral("4242")));
        QCOMPARE(db->fileDataRecords().first().m_fileName, QStringLiteral("a"));
        RawConnection(m_server).exec(QStringLiteral("DROP DATABASE `%1`").arg(dbName));
    }

    // A rename begun on a connection of its own: the owner's reads see the rows as they were
    // while it is open; only a commit moves them, a roll-back or a drop leaves them; a commit
    // onto an id in use fails as a whole and says so.
    void pendingRenameCommitsOnlyWhenAsked()
    {
        MessageLog log;
        QString dbName;
        auto db = open(&log, &dbName, "pending");
        QVERIFY(db);
        const QString id = QStringLiteral("Local") + db->UpdateNextProcessId();
        QVERIFY(db->InsertProcessInfo(id, 0, 0, 0, kStart, {}, 2, 1, {}, 0));
        for (const char *name : {"a", "b", "c"})
            QVERIFY(db->InsertFileData(id, name, QStringLiteral("C:\\") + QLatin1String(name), "Completed", kStart, kEnd, 1, {}));
        RawConnection raw(m_server, dbName);
        // Read through a connection of its own, so this shows what is committed and not what the
        // open rename sees inside its transaction.
        const auto idsAndSent = [&raw] { return raw.rows("SELECT ProcessID, SendData FROM ProcessInfo ORDER BY ProcessID"); };
        const auto filesOf = [&raw](const QString &p) {
            // value() gives an empty string when there is no row, which equals neither "3" nor
            // "0", so a missing result can't pass for a count.
            return raw.rows("SELECT COUNT(*) FROM KestrovaFileData WHERE ProcessID = '" + p + "'").value(0).value(0);
        };
        // The open rename holds the process row.
        const auto renameHolds = [&raw, &id] {
            // NOWAIT makes the statement fail at once when another session has the row locked,
            // where it would otherwise wait for the lock; that failure is read as "held".
            return !raw.exec("SELECT ProcessID FROM ProcessInfo WHERE ProcessID = '" + id + "' FOR UPDATE NOWAIT");
        };

        // The first pass rolls back through FinishRename, the second only lets go of the object.
        // Both must end in the same state: old id, Send Data 0, row unlocked.
        for (bool drop : {false, true}) {
            auto pending = db->BeginRename(id, QStringLiteral("5151"), "KestrovaFileData");
            // Polled, so the test holds whether the lock is there when BeginRename returns or is
            // taken a little later. Without this wait the reads below might run before the rename
            // had touched anything.
            QTRY_VERIFY_WITH_TIMEOUT(renameHolds(), 60000);
            QVERIFY(db->LoadFileData(id));
            QCOMPARE(db->fileDataRecords().size(), 3);
            QCOMPARE(filesOf(id), QStringLiteral("3"));
            // With false as the last argument the result is false as well, but that is no error:
            // the log is still empty further down.
            if (!drop)
                QVERIFY(!db->FinishRename(pending.get(), id, QStringLiteral("5151"), "KestrovaFileData", false));
            // In the second pass this is all that ends the rename. The lock must be gone when
            // reset() returns, since the check after it doesn't poll.
            pending.reset();
            QCOMPARE(idsAndSent(), (QList<QStringList>{{id, "0"}}));
            QVERIFY(!renameHolds());
        }

        // Here the commit is asked for without waiting for the lock first, so FinishRename has to
        // cope with a rename that may still be under way.
        auto pending = db->BeginRename(id, QStringLiteral("5151"), "KestrovaFileData");
        QVERIFY(db->FinishRename(pending.get(), id, QStringLiteral("5151"), "KestrovaFileData", true));
        QCOMPARE(idsAndSent(), (QList<QStringList>{{"5151", "1"}}));
        QCOMPARE(filesOf(QStringLiteral("5151")), QStringLiteral("3"));
        QCOMPARE(filesOf(id), QStringLiteral("0"));
        QCOMPARE(log.count(), 0);

        const QString other = QStringLiteral("Local") + db->UpdateNextProcessId();
        QVERIFY(db->InsertProcessInfo(other, 0, 0, 0, kStart, {}, 2, 1, {}, 0));
        QVERIFY(db->InsertFileData(other, "d", "C:\\d", "Completed", kStart, kEnd, 1, {}));
        pending = db->BeginRename(other, QStringLiteral("5151"), "KestrovaFileData");
        // The clash with "5151" shows in the result of FinishRename. The counts stay at 1 and 3; a
        // half-done rename would give 0 and 4.
        QVERIFY(!db->FinishRename(pending.get(), other, QStringLiteral("5151"), "KestrovaFileData", true));
        QCOMPARE(log.titles(), QStringList{"Database Error"});
        QCOMPARE(filesOf(other), QStringLiteral("1"));
        QCOMPARE(filesOf(QStringLiteral("5151")), QStringLiteral("3"));
        raw.exec(QStringLiteral("DROP DATABASE `%1`").arg(dbName));
    }

    // A process id that is already stored belongs to that process: a new process with the same
    // id (a stale number, another program instance) neither replaces nor adds to its rows.
    void anotherProcessRowsAreNeverReplaced()
    {
        MessageLog log;
        QString dbName;
        auto db = open(&log, &dbName, "owner");
        QVERIFY(db);
        const QString first = QStringLiteral("Local") + db->UpdateNextProcessId();
        QVERIFY(db->InsertProcessInfo(first, 0, 0, 0, kStart, {}, 2, 1, {}, 1));
        QVERIFY(db->InsertFileData(first, "keep", "C:\\keep", "Completed", kStart, kEnd, 7, {}));
        QVERIFY(db->UpdateProcessInfo(first, 1, 1, 0, kEnd, "Completed", 0));
        // the same process may write its process row again
        QVERIFY(db->InsertProcessInfo(first, 1, 1, 0, kStart, kEnd, 2, 1, "Completed", 0));
        QCOMPARE(log.count(), 0);

        // next process, but the id of the first one (the number was not renewed)
        db->UpdateNextProcessId();
        // Asking for a new number ended the manager's hold on the first id, so the same call that
        // succeeded above is refused now. The start time and erase type differ from the stored
        // ones so that an overwrite would be seen below.
        QVERIFY(!db->InsertProcessInfo(first, 0, 0, 0, QStringLiteral("later"), {}, 3, 1, {}, 1));
        QVERIFY(!db->InsertFileData(first, "intruder", "C:\\x", "Completed", kStart, kEnd, 1, {}));
        QVERIFY(!db->UpdateProcessInfo(first, 9, 9, 0, "later", "Aborted", 1));
        QCOMPARE(log.titles(), QStringList{"Invalid Database Configuration"});   // told once

        // a second manager (another program instance) is refused the same way
        MessageLog log2;
        // This manager has its own log, because the first one has already told its user and would
        // stay silent.
        DatabaseManager other;
        other.setMessageSink(log2.sink());
        QVERIFY(openDatabase(other, m_server, dbName));
        QVERIFY(!other.InsertProcessInfo(first, 0, 0, 0, QStringLiteral("other"), {}, 3, 1, {}, 1));
        QCOMPARE(log2.count(), 1);

        // Only writing is refused: the manager can still load a process that is no longer its
        // current one.
        QVERIFY(db->LoadProcessInfo(first));
        QCOMPARE(value(db->processInfoRecords(), "ProcessStart Time"), kStart);
        QCOMPARE(value(db->processInfoRecords(), "Status"), QStringLiteral("Completed"));
        QVERIFY(db->LoadFileData(first));
        QCOMPARE(db->fileDataRecords().size(), 1);
        QCOMPARE(db->fileDataRecords().first().m_fileName, QStringLiteral("keep"));
        RawConnection(m_server).exec(QStringLiteral("DROP DATABASE `%1`").arg(dbName));
    }

    // A query that fails differs from an id with no rows: the first load finds nothing and returns
    // true without a message, the second returns false and reports once.
    void loaderErrorIsReported()
    {
        MessageLog log;
        QString dbName;
        auto db = open(&log, &dbName, "loaderr");
        QVERIFY(db);
        QVERIFY(db->LoadFileData(QStringLiteral("Local1")));
        // Dropped through another connection, so the manager's own connection stays up and only
        // its tables are gone. The title is therefore "Database Error" and not the one used for
        // refused writes.
        QVERIFY(RawConnection(m_server).exec(QStringLiteral("DROP DATABASE `%1`").arg(dbName)));
        QVERIFY(!db->LoadFileData(QStringLiteral("Local1")));
        QVERIFY(db->fileDataRecords().isEmpty());
        QCOMPARE(log.count(), 1);
        QCOMPARE(log.messages().first().kind, DatabaseMessage::Critical);
        QCOMPARE(log.messages().first().title, QStringLiteral("Database Error"));
        QVERIFY(!log.messages().first().text.isEmpty());
    }
};

// No GUI application is created, so no message box could be shown; every manager in these tests
// needs a message sink.
QTEST_GUILESS_MAIN(TestRecordsProcess)
#include "tst_records_process.moc"
