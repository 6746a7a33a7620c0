// What an erasure process reads of the program: the copy taken when it starts, so the GUI
// thread's changes while it runs (a drive label put right, the list rebuilt) never meet its reads.
#include "FakeMachine.h"
#include "app/DropboxAccount.h"
#include "app/DriveList.h"
#include "app/ExclusionList.h"
#include "app/KestrovaFileEraser.h"
#include "app/StoredSettings.h"
#include "app/SystemFacts.h"
#include "engine/MainWipeThread.h"
#include "engine/ProcessContext.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <QTest>
#include <QThread>
#include <atomic>

namespace {
DriveRecord drive(const QString &root, const QString &label)
{
    DriveRecord d;
    d.m_root = root;
    d.m_label = label;
    return d;
}
const QString kPlaceholderLabel = QString::fromLatin1(kDropboxPlaceholderAddress) + " - Dropbox (D:)";
} // namespace

class TestProcessContext : public QObject {
    Q_OBJECT
    FakeMachine m_machine;
    KestrovaFileEraser *m_service = nullptr;

private slots:
    void initTestCase()
    {
        m_machine.install();
        m_machine.makeDir(m_machine.programDir() + "\\KVLOGFILE");
        m_service = KestrovaFileEraser::getInstance();
    }
    void cleanup() { SetDropboxAccountAddress({}); }

    // The labels the records name, as the drive list tells them, read from the copy only.
    void driveLabel_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("root");
        QTest::addColumn<QString>("label");
        QTest::newRow("a local drive") << "" << "C:\\" << "Local Disk (C:)";
        QTest::newRow("no drive with the root") << "" << "Q:\\" << "";
        QTest::newRow("the root exactly") << "" << "C:" << "";
        QTest::newRow("placeholder, nobody signed in") << "" << "D:\\" << kPlaceholderLabel;
        QTest::newRow("placeholder, signed in meanwhile") << "dave@example.test" << "D:\\" << "dave@example.test - Dropbox (D:)";
        QTest::newRow("signed in, another drive") << "dave@example.test" << "C:\\" << "Local Disk (C:)";
    }
    void driveLabel()
    {
        QFETCH(QString, address);
        QFETCH(QString, root);
        QFETCH(QString, label);
        engine::ProcessContext c;
        c.drives = {drive("C:\\", "Local Disk (C:)"), drive("D:\\", kPlaceholderLabel)};
        c.dropboxRoot = "D:\\";
        SetDropboxAccountAddress(address);
        QCOMPARE(c.driveLabel(root), label);
        QCOMPARE(c.drives.at(1).m_label, kPlaceholderLabel);   // the copy is not written
    }

    // The thread takes the copy when it starts: what the GUI thread changes after the start is
    // not what the process reads.
    void takenAtTheStart()
    {
        m_service->driveList().m_drives = {drive("C:\\", "Local Disk (C:)")};
        m_service->systemFacts().m_hostName = "HOST-AT-START";
        m_service->storedSettings().m_algorithmIndex = 3;
        m_machine.writeFile("C:\\Keep\\a.txt", "kept");
        m_machine.writeFile("C:\\Other\\a.txt", "not kept");
        m_service->exclusionList().m_exclusionList = {"C:\\Keep"};
        m_service->ClearErasureList();   // an empty list: the process ends at once
        MainWipeThread thread;
        QSignalSpy done(&thread, &MainWipeThread::WipingComplete);
        thread.start();
        m_service->systemFacts().m_hostName = "CHANGED";
        m_service->storedSettings().m_algorithmIndex = 5;
        m_service->driveList().m_drives[0].m_label = "Renamed";
        m_service->exclusionList().m_exclusionList.clear();   // as the Settings window's OK reloads it
        QTRY_VERIFY_WITH_TIMEOUT(done.count() == 1, 60000);
        QVERIFY(thread.wait(60000));
        QCOMPARE(thread.context().hostName, QString("HOST-AT-START"));
        QCOMPARE(thread.context().algorithmIndex, 3);
        QCOMPARE(thread.context().driveLabel("C:\\"), QString("Local Disk (C:)"));
        QVERIFY(thread.context().isExcluded("C:\\Keep\\a.txt"));
        QCOMPARE(thread.context().exclusionReason("C:\\Keep\\a.txt"), QString("excluded by the exclusion list"));
        QVERIFY(!thread.context().isExcluded("C:\\Other\\a.txt"));
    }

    // A worker looks labels up as fast as it can while the GUI thread relabels, grows and
    // shrinks the drive list and puts the Dropbox label right: every answer is the one of the
    // start, and nothing the GUI thread frees is read.
    void lookupsWhileTheListChanges()
    {
        m_service->driveList().m_drives = {drive("C:\\", "Local Disk (C:)"), drive("D:\\", kPlaceholderLabel)};
        const engine::ProcessContext c = engine::ProcessContext::of(*m_service);
        SetDropboxAccountAddress("dave@example.test");
        std::atomic<int> wrong{0};
        std::atomic<int> lookups{0};
        std::atomic<bool> stop{false};
        QThread *worker = QThread::create([&] {
            do {
                if (c.driveLabel("C:\\") != QLatin1String("Local Disk (C:)"))
                    ++wrong;
                ++lookups;
            } while (!stop);
        });
        worker->start();
        // Until the worker has looked up a good many times, and for some rounds at least.
        for (int round = 1; round <= 2000 || lookups < 100000; ++round) {
            m_service->driveList().m_drives[0].m_label = QStringLiteral("Relabelled %1").arg(round);
            m_service->driveList().m_drives.append(drive("E:\\", "Stick"));
            m_service->driveList().m_drives.removeLast();
            m_service->driveList().m_drives.squeeze();
            m_service->GetDropboxLabel("D:\\");
            QCoreApplication::processEvents();
        }
        stop = true;
        QVERIFY(worker->wait(120000));
        delete worker;
        QCOMPARE(wrong.load(), 0);
    }
};

QTEST_MAIN(TestProcessContext)
#include "tst_processcontext.moc"
