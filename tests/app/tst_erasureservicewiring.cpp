/*
 * Drives the one KestrovaFileEraser over a fake machine and checks what its inputs put into the
 * erasure list and the exclusion list. initTestCase writes the input files first and then gets the
 * service, whose start reads the exclusion list. The tests run in order and share that service:
 * the first looks at the state right after the start, so it has to stay first, and the later ones
 * clear the erasure list or restore the exclusion file themselves.
 */
#include "FakeMachine.h"
#include "app/ErasureList.h"
#include "app/ExclusionList.h"
#include "app/KestrovaFileEraser.h"
#include "app/StoredSettings.h"
#include "app/Navigation.h"
#include "app/LaunchDispatch.h"

#include <QTest>

// The service object's list and input members over a fake machine: what its start-up reads
// and what later calls add.
class TestErasureServiceWiring : public QObject {
    Q_OBJECT

    FakeMachine m_machine;
    KestrovaFileEraser *m_service = nullptr;

    QString programFile(const QString &name) const { return m_machine.programDir() + "\\" + name; }

    QStringList listedPaths() const
    {
        QStringList out;
        for (const ErasureItem *i = m_service->erasureList().m_eraseListHead; i; i = i->m_next)
            out << i->m_path;
        return out;
    }

private slots:
    void initTestCase()
    {
        m_machine.addDrive('D', "NTFS", "Data");
        m_machine.install();
        m_machine.writeFile("D:\\N\\a.txt", "aaaa");
        m_machine.writeFile("D:\\N\\Sub\\c.txt", "cc");
        m_machine.writeFile("D:\\O\\b.txt", "b");
        m_machine.writeFile("D:\\Secret\\s.txt", "must stay");
        m_machine.writeFile(programFile("KVFTask\\Nightly"), "D:\\N\\a.txt\r\nD:\\N\\Sub\\*\r\nTotalFiles=2\r\n");
        m_machine.writeFile(programFile("secret"), "D:\\Secret\\s.txt\n");
        // The line with 1 enters the exclusion list and the one with 0 stays out. The file must be
        // in place before getInstance, since the service reads it as it starts.
        m_machine.writeFile(programFile("IgnoreFileList"), "1|D:\\N\\Sub\n0|D:\\O\n");
        m_machine.writeFile("C:\\Users\\alice\\AppData\\Local\\Kestrova_Ext.txt", "D:\\O\\b.txt\n");
        m_machine.makeDir(programFile("KVLOGFILE"));   // the log asks no question
        launch::setUnattendedRun(true);                 // nothing may wait on a modal question
        m_service = KestrovaFileEraser::getInstance();
        QVERIFY(m_service);
    }

    // A start without the shell's "2" argument leaves the shell's list alone: it belongs to
    // the hand-over that the shell starts. Only that takes it, once.
    void startUpReadsInputs()
    {
        const QString shellList = QStringLiteral("C:\\Users\\alice\\AppData\\Local\\Kestrova_Ext.txt");
        QCOMPARE(m_service->exclusionList().m_exclusionList, QStringList{"D:\\N\\Sub"});
        QVERIFY(m_service->IsExcludedPath("D:\\N\\Sub\\c.txt"));
        QVERIFY(!m_service->IsExcludedPath("D:\\N\\a.txt"));
        QVERIFY(listedPaths().isEmpty());
        QCOMPARE(m_machine.readFile(shellList), QByteArray("D:\\O\\b.txt\n"));

        // Taking the list removes its file, so the second call below finds nothing and returns
        // false.
        QVERIFY(m_service->LoadExplorerList());
        QCOMPARE(listedPaths(), QStringList{"D:\\O\\b.txt"});
        QCOMPARE(m_service->erasureList().m_eraseOrigin, 0);
        QCOMPARE(m_service->navigation().m_eraseCategory, CategoryFilesFolders);
        QVERIFY(!m_machine.hostExists(shellList));
        QVERIFY(!m_service->LoadExplorerList());
    }

    void taskArgumentFillsList()
    {
        m_service->ClearSelectionLists();
        QVERIFY(m_service->ClearErasureList());
        QVERIFY(!m_service->erasureList().m_eraseListHead);
        QVERIFY(m_service->erasureList().m_selectedPaths.isEmpty());
        QCOMPARE(m_service->erasureList().m_totalItemBytes, int64_t(0));

        // Both are set before the task is loaded, because the items take them over as they are
        // listed.
        m_service->storedSettings().m_algorithmIndex = 4;
        m_service->storedSettings().m_verificationMode = 1;
        QVERIFY(m_service->HandleScheduledTaskArgument({"kvf.exe", "$KVFST-Nightly", "$KVFST-Other"}));
        // The TotalFiles line gives no item. c.txt is listed although D:\N\Sub is excluded:
        // loading a task does not leave excluded paths out. The two files make 4 + 2 = 6 bytes.
        QCOMPARE(listedPaths(), (QStringList{"D:\\N\\a.txt", "D:\\N\\Sub\\c.txt"}));
        QCOMPARE(m_service->erasureList().m_selectedPaths, listedPaths());
        QCOMPARE(m_service->erasureList().m_totalItemBytes, int64_t(6));
        QCOMPARE(m_service->erasureList().m_eraseOrigin, 2);
        QCOMPARE(m_service->navigation().m_eraseCategory, CategoryFilesFolders);
        for (const ErasureItem *i = m_service->erasureList().m_eraseListHead; i; i = i->m_next) {
            QCOMPARE(i->m_algorithm, 4);
            QCOMPARE(i->m_verification, 1);
            QCOMPARE(i->m_origin, 2);
        }
    }

    void refusedTaskNameReadsNothing()
    {
        QVERIFY(m_service->ClearErasureList());
        // True says that the argument was recognised, not that something was listed. Seen from the
        // KVFTask folder, ..\secret is the file "secret" in the program folder, which names
        // D:\Secret\s.txt, so a name let through would show up as an item.
        QVERIFY(m_service->HandleScheduledTaskArgument({"kvf.exe", "$KVFST-..\\secret"}));
        QVERIFY(!m_service->erasureList().m_eraseListHead);
        QVERIFY(!m_service->LoadScheduledTaskPaths("../secret"));
        QVERIFY(!m_service->erasureList().m_eraseListHead);
        QVERIFY(!m_service->HandleScheduledTaskArgument({"kvf.exe"}));
    }

    // An exclusion list that is there but cannot be read may hold what the user wants kept:
    // until it can be read again, nothing counts as free to erase.
    void unreadableExclusionListKeepsEverything()
    {
        const QString file = programFile("IgnoreFileList");
        const QByteArray saved = m_machine.readFile(file);
        m_service->exclusionList().m_exclusionList.clear();   // as at the first reading
        // A folder under the same name makes the path exist while it cannot be read as a file.
        // Even b.txt, whose folder is marked 0 in the saved list, then counts as excluded.
        QVERIFY(QFile::remove(m_machine.host(file)));
        m_machine.makeDir(file);
        m_service->LoadIgnoreFileList();
        QVERIFY(m_service->IsExcludedPath("D:\\N\\Sub\\c.txt"));
        QVERIFY(m_service->IsExcludedPath("D:\\N\\a.txt"));
        QVERIFY(m_service->IsExcludedPath("D:\\O\\b.txt"));

        // The folder has to go before the file can take its name again. One good reading is enough
        // to lift the block, so a.txt is free once more and D:\N\Sub stays excluded.
        QVERIFY(QDir(m_machine.host(file)).removeRecursively());
        m_machine.writeFile(file, saved);
        m_service->LoadIgnoreFileList();
        QCOMPARE(m_service->exclusionList().m_exclusionList, QStringList{"D:\\N\\Sub"});
        QVERIFY(m_service->IsExcludedPath("D:\\N\\Sub\\c.txt"));
        QVERIFY(!m_service->IsExcludedPath("D:\\N\\a.txt"));
    }
};

QTEST_MAIN(TestErasureServiceWiring)
#include "tst_erasureservicewiring.moc"
