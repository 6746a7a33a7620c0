/*
 * Checks the drive list against simulated machines: their volumes, registry values, cloud client
 * files and host mounts. Each list test builds and installs its own FakeMachine, calls
 * RefreshDriveList() on the shared service object and reads the records back through driveList().
 * The service is created once, on the first machine, so the tests also depend on a refresh taking
 * up the machine installed last. Later tests cover what changes after a listing: mounts that come
 * and go, and a label rewritten once the account address is known.
 */
#include "FakeMachine.h"
#include "app/CloudDriveKind.h"
#include "app/DropboxAccount.h"
#include "app/DriveList.h"
#include "app/KestrovaFileEraser.h"
#include "platform/FileSystem.h"
#include "platform/ProcessRunner.h"

#include <QDir>
#include <QFile>
#include <QThread>
#include <QTest>

namespace {
constexpr qint64 kGiB = qint64(1) << 30;

// The quota is what the tests expect back as the drive's total size, as with E: and its "1.50 GB".
FakeMachine::Drive drive(QChar letter, const QString &fs, const QString &label, int type, qint64 quota = 0)
{
    FakeMachine::Drive d;
    d.letter = letter;
    d.fileSystem = fs;
    d.label = label;
    d.type = type;
    d.quota = quota;
    return d;
}

// Gives one line for each drive, used as the failure text when the list has the wrong length. The
// drive type is an int, so it needs an arg() call of its own after the one that takes strings.
QString describe(const QList<DriveRecord> &drives)
{
    QStringList lines;
    for (const DriveRecord &d : drives)
        lines << QStringLiteral("%1 | %2 | %3 | %4 | %5 | %6").arg(d.m_label, d.m_root, d.m_totalSizeText, d.m_freeSizeText,
                                                                  d.m_fileSystem).arg(d.m_driveType);
    return lines.join(u'\n');
}
} // namespace

class TestDriveList : public QObject {
    Q_OBJECT
    FakeMachine m_first;   // the machine the service object is built on
    // Obtained once and used by the tests after it, so whatever the service keeps carries over
    // from one test to the next.
    KestrovaFileEraser *m_service = nullptr;

private slots:
    void initTestCase()
    {
        // The machine must be installed before getInstance(), which builds the service on it.
        m_first.install();
        m_first.makeDir(m_first.programDir() + "\\KVLOGFILE");
        m_service = KestrovaFileEraser::getInstance();
    }

    void formatSize_data()
    {
        // The rows pin the unit boundaries: a unit is left only when the value exceeds 1024 of it.
        // So 1024 stays in bytes, while 1025 / 1024 = 1.0009 shows as "1.00 KB". TB is the last
        // unit, which is why 5000 TiB is not scaled further.
        QTest::addColumn<qint64>("bytes");
        QTest::addColumn<QString>("text");
        QTest::newRow("zero") << qint64(0) << "0.00 Bytes";
        QTest::newRow("1024 stays bytes") << qint64(1024) << "1024.00 Bytes";
        QTest::newRow("1025") << qint64(1025) << "1.00 KB";
        QTest::newRow("1.5 GiB") << qint64(3) * kGiB / 2 << "1.50 GB";
        QTest::newRow("1 TiB + 1 byte") << (qint64(1) << 40) + 1 << "1.00 TB";
        QTest::newRow("5000 TiB stays TB") << qint64(5000) * (qint64(1) << 40) << "5000.00 TB";
    }
    void formatSize()
    {
        QFETCH(qint64, bytes);
        QFETCH(QString, text);
        QCOMPARE(KestrovaFileEraser::FormatSize(bytes), text);
    }

    // Machine drives by letter (optical, locked and empty readers left out), then two OneDrive
    // accounts and the Dropbox folder.
    void machineDrivesAndCloudAccounts()
    {
        // C: is not added here, yet it comes first in the list, because the fake machine has it
        // already.
        FakeMachine m;
        const FakeMachine::Drive optical = drive('D', "CDFS", "Disc", 5);
        const FakeMachine::Drive stick = drive('E', "exFAT", "Stick", 2, 3 * kGiB / 2);
        FakeMachine::Drive locked = drive('F', "NTFS", "Secret", 3);
        locked.locked = true;
        FakeMachine::Drive reader = drive('G', "FAT32", "", 2);
        reader.notReady = true;
        const FakeMachine::Drive share = drive('Z', "NTFS", "Share", 4, 2 * kGiB);
        for (const auto &d : {optical, stick, locked, reader, share})
            m.addDrive(d);
        // The Business1 quota, hexadecimal 10000000000, is 2^40 bytes or 1 TiB. Personal has no
        // quota value. The folder of Stale is not created below, so that account must give no
        // entry. The Dropbox quota is 2^41 + 1 bytes, one byte more than 2 TiB.
        m.seedRegistry(
            "[HKEY_CURRENT_USER\\Software\\Microsoft\\OneDrive\\Accounts\\Business1]\n"
            "\"UserEmail\"=\"ann@work.example\"\n\"UserFolder\"=\"C:\\\\Users\\\\alice\\\\OneDrive - Work\"\n"
            "\"TotalSpaceMax\"=qword:0000010000000000\n"
            "[HKEY_CURRENT_USER\\Software\\Microsoft\\OneDrive\\Accounts\\Personal]\n"
            "\"UserEmail\"=\"ann@home.example\"\n\"UserFolder\"=\"C:\\\\Users\\\\alice\\\\OneDrive\"\n"
            "[HKEY_CURRENT_USER\\Software\\Microsoft\\OneDrive\\Accounts\\Stale]\n"
            "\"UserEmail\"=\"old@home.example\"\n\"UserFolder\"=\"C:\\\\Users\\\\alice\\\\Gone\"\n"
            "[HKEY_CURRENT_USER\\Software\\Dropbox\\Attributes]\n"
            "\"MaximumCloudQuotaBytes\"=\"2199023255553\"\n");
        m.install();
        // This folder stays empty, so the account's free space must equal its whole quota.
        m.makeDir("C:\\Users\\alice\\OneDrive - Work");
        QVERIFY(m.writeSparse("C:\\Users\\alice\\OneDrive\\Docs\\big.bin", 3 * kGiB));
        QVERIFY(m.writeSparse("C:\\Users\\alice\\OneDrive\\hidden.bin", kGiB));
        // The hidden file adds 1 GiB that must stay out of the used space; if it counted, the free
        // size below would be 1.00 GB.
        QVERIFY(platform::fs::setAttributes("C:\\Users\\alice\\OneDrive\\hidden.bin", platform::fs::kAttrHidden));
        m.writeFile("C:\\Users\\alice\\AppData\\Local\\Dropbox\\info.json",
                    R"({"personal": {"path": "C:\\Users\\alice\\Dropbox", "email": "carol@example.test"}})");
        QVERIFY(m.writeSparse("C:\\Users\\alice\\Dropbox\\files\\half.bin", kGiB / 2));

        m_service->RefreshDriveList();
        const QList<DriveRecord> &d = m_service->driveList().m_drives;
        // Six entries remain: C:, E:, Z:, two OneDrive accounts and Dropbox. The length is checked
        // before the indexing below, and the list is printed when it is wrong.
        QVERIFY2(d.size() == 6, qPrintable(describe(d)));
        QCOMPARE(d[0].m_label, QString("Local Disk (C:)"));
        QCOMPARE(d[0].m_root, QString("C:\\"));
        QCOMPARE(d[0].m_driveType, 3);
        // The test sets no size for C:, so it asks just for some text.
        QVERIFY(!d[0].m_totalSizeText.isEmpty());

        QCOMPARE(d[1].m_label, QString("Stick (E:)"));
        QCOMPARE(d[1].m_fileSystem, QString("exFAT"));
        QCOMPARE(d[1].m_driveType, 2);
        QCOMPARE(d[1].m_totalSizeText, QString("1.50 GB"));
        QCOMPARE(d[1].m_freeSizeText, QString("1.50 GB"));

        QCOMPARE(d[2].m_label, QString("Share (Z:)"));
        QCOMPARE(d[2].m_driveType, 4);
        QCOMPARE(d[2].m_totalSizeText, QString("2.00 GB"));

        // The OneDrive accounts take letters downwards from O:, so Business1 gets O: and Personal
        // gets N:.
        QCOMPARE(d[3].m_label, QString("ann@work.example - OneDrive (O:)"));
        QCOMPARE(d[3].m_root, QString("O:\\"));
        // The total of a OneDrive entry is a whole number with its unit, while the free size has
        // two decimals and stays in GB: 1 TiB is "1 TB" and "1024.00 GB".
        QCOMPARE(d[3].m_totalSizeText, QString("1 TB"));
        QCOMPARE(d[3].m_freeSizeText, QString("1024.00 GB"));
        QCOMPARE(d[3].m_fileSystem, QString("NTFS"));
        QCOMPARE(d[3].m_driveType, 4);

        // No quota, 3 GiB of files (the hidden one does not count).
        QCOMPARE(d[4].m_label, QString("ann@home.example - OneDrive (N:)"));
        // Without a quota the total is taken as 5 GB, and 5 - 3 leaves 2.00 GB free.
        QCOMPARE(d[4].m_totalSizeText, QString("5 GB"));
        QCOMPARE(d[4].m_freeSizeText, QString("2.00 GB"));

        // D: is taken by the optical drive, so the first free letter from Z down: Y.
        QCOMPARE(d[5].m_label, QString("carol@example.test - Dropbox (Y:)"));
        QCOMPARE(d[5].m_root, QString("Y:\\"));
        // The one byte above 2 TiB raises the total to the next whole TiB, 3 x 1024 = 3072 GB. The
        // half GiB file leaves 3071.50 GB free.
        QCOMPARE(d[5].m_totalSizeText, QString("3072.00 GB"));
        QCOMPARE(d[5].m_freeSizeText, QString("3071.50 GB"));
        QCOMPARE(d[5].m_driveType, 4);

        QString fs, name;
        // Volumes that the list leaves out can still be asked for directly: the locked one answers
        // "RAW" with an empty name.
        KestrovaFileEraser::GetVolumeFileSystem("F:\\", &fs, &name);
        QCOMPARE(fs, QString("RAW"));
        QCOMPARE(name, QString());
        KestrovaFileEraser::GetVolumeFileSystem("E:\\", &fs, &name);
        QCOMPARE(fs, QString("exFAT"));
        QCOMPARE(name, QString("Stick"));
        // An unready reader has no space to report, and a letter without a drive has no label;
        // neither counts as an error.
        QCOMPARE(m_service->GetDriveSpace("G:\\"), qint64(0));
        QCOMPARE(m_service->GetDropboxLabel("Q:\\"), QString());
    }

    // Only the drive list makes a cloud entry, from the client's own records: machine volumes
    // named like cloud drives stay machine volumes, each account's entry carries its kind,
    // folder and address.
    void cloudKindsByEntryNotLabel()
    {
        FakeMachine m;
        // The labels are a Dropbox name, a OneDrive name, a mail address and a Google Drive name,
        // so a decision made from the label would get each of these volumes wrong.
        for (const auto &d : {drive('D', "NTFS", "Dropbox", 2), drive('E', "FAT32", "ONEDRIVE", 2),
                              drive('F', "exFAT", "a@gmail.com", 2), drive('H', "NTFS", "Google Drive", 3)})
            m.addDrive(d);
        // Google account 1 has a quota of hexadecimal 40000000, which is 1 GiB, and uses 10000000,
        // which is 0.25 GiB. Account 2 has an empty address and must not give an entry.
        m.seedRegistry(
            "[HKEY_CURRENT_USER\\Software\\Microsoft\\OneDrive\\Accounts\\Personal]\n"
            "\"UserEmail\"=\"ann@home.example\"\n\"UserFolder\"=\"C:\\\\Users\\\\alice\\\\OneDrive\"\n"
            "[HKEY_CURRENT_USER\\Software\\Google\\DriveFS\\Accounts\\1]\n"
            "\"UserEmail\"=\"bob@gmail.com\"\n\"QuotaBytes\"=qword:0000000040000000\n\"UsedBytes\"=qword:0000000010000000\n"
            "[HKEY_CURRENT_USER\\Software\\Google\\DriveFS\\Accounts\\2]\n\"UserEmail\"=\"\"\n");
        m.install();
        m.makeDir("C:\\Users\\alice\\OneDrive");
        m.writeFile("C:\\Users\\alice\\AppData\\Local\\Dropbox\\info.json",
                    R"({"personal": {"path": "C:\\Users\\alice\\Dropbox", "email": "carol@example.test"}})");
        m.makeDir("C:\\Users\\alice\\Dropbox");
        m_service->RefreshDriveList();
        const QList<DriveRecord> &d = m_service->driveList().m_drives;
        struct Expected { const char *root; CloudDrive kind; const char *folder; const char *account; };
        // The rows follow the list's own order: machine drives by letter, then OneDrive, Dropbox
        // and Google Drive. Dropbox gets Z: because a volume holds D: and nothing holds Z:. The
        // Google entry has no folder, just an account.
        const Expected expected[] = {
            {"C:\\", CloudDrive::Machine, "", ""},
            {"D:\\", CloudDrive::Machine, "", ""},
            {"E:\\", CloudDrive::Machine, "", ""},
            {"F:\\", CloudDrive::Machine, "", ""},
            {"H:\\", CloudDrive::Machine, "", ""},
            {"O:\\", CloudDrive::OneDrive, "C:\\Users\\alice\\OneDrive", "ann@home.example"},
            {"Z:\\", CloudDrive::Dropbox, "C:\\Users\\alice\\Dropbox", "carol@example.test"},
            {"G:\\", CloudDrive::GoogleDrive, "", "bob@gmail.com"},
        };
        // The lengths must agree first, since the loop uses one index for both arrays.
        QVERIFY2(d.size() == qsizetype(std::size(expected)), qPrintable(describe(d)));
        for (qsizetype i = 0; i < d.size(); ++i) {
            const Expected &e = expected[i];
            QCOMPARE(d[i].m_root, QString(e.root));
            // The kind is looked up by root in the finished list, the way a caller that knows just
            // a path would ask.
            QCOMPARE(clouddrive::kindOf(d, d[i].m_root), e.kind);
            QCOMPARE(d[i].m_cloudFolder, QString(e.folder));
            QCOMPARE(d[i].m_cloudAccount, QString(e.account));
        }
        QCOMPARE(d[7].m_label, QString("bob@gmail.com - Google Drive (G:)"));
        QCOMPARE(d[7].m_totalSizeText, QString("1.00 GB"));
        // 1.00 GiB of quota less 0.25 GiB in use.
        QCOMPARE(d[7].m_freeSizeText, QString("0.75 GB"));
        QCOMPARE(clouddrive::kindOf(d, "Q:\\"), CloudDrive::Machine);   // not listed
    }

    // A file system the host mounts while the program runs is listed at the next refresh
    // (with its label, or "Local Disk"), and one it unmounts is gone.
    void hostMountsAtTheNextList()
    {
        FakeMachine m;
        // The mount table, the mount points and the sys and dev trees all lie inside the fake
        // machine's own directory, so the real host's mounts do not influence the result.
        const QString mounts = m.dir() + "/mounts", stick = m.dir() + "/media/stick", disk = m.dir() + "/media/disk";
        QVERIFY(QDir().mkpath(stick) && QDir().mkpath(disk) && QDir().mkpath(m.dir() + "/sys/class/block/kvfs"));
        // A QVERIFY that fails in here returns from the lambda alone; the failure is recorded, but
        // the test function goes on.
        auto write = [](const QString &path, const QByteArray &data) {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(data);
        };
        // The flag marks kvfs as removable, which gives type 2 below. The other device, kvft, has
        // no such entry and is listed as type 3.
        write(m.dir() + "/sys/class/block/kvfs/removable", "1\n");
        QVERIFY(QDir().mkpath(m.dir() + "/dev/disk/by-label"));
        // The link's name is the label and its target names the device, so kvfs is listed as
        // "BACKUP". As kvft has no link, it becomes "Local Disk".
        QVERIFY(QFile::link("../../kvfs", m.dir() + "/dev/disk/by-label/BACKUP"));
        // The root file system is in each version of the table and must not appear as a drive of
        // its own.
        const QByteArray root = "/dev/kvfroot / ext4 rw 0 0\n";
        write(mounts, root);
        m.setHostDrives(mounts, m.dir() + "/sys", m.dir() + "/dev");
        m.install();
        // Reduces each record to label, file system and type. It reads the list afresh on each
        // call, so it can be used again after every refresh.
        auto roots = [&] {
            QStringList out;
            for (const DriveRecord &d : m_service->driveList().m_drives)
                out << d.m_label + " " + d.m_fileSystem + " " + QString::number(d.m_driveType);
            return out;
        };
        m_service->RefreshDriveList();
        QCOMPARE(roots(), QStringList{"Local Disk (C:) NTFS 3"});

        // The fields are device, mount point, file system and options. The vfat type is shown as
        // FAT32, while ext4 keeps its name.
        write(mounts, root + "/dev/kvfs " + QFile::encodeName(stick) + " vfat rw 0 0\n/dev/kvft "
                          + QFile::encodeName(disk) + " ext4 rw 0 0\n");
        m_service->RefreshDriveList();
        QCOMPARE(roots(), (QStringList{"Local Disk (C:) NTFS 3", "BACKUP (D:) FAT32 2", "Local Disk (E:) ext4 3"}));
        QVERIFY(!m_service->driveList().m_drives[1].m_totalSizeText.isEmpty());

        // With the stick's line gone, the disk keeps E: although D: is free again: a mounted file
        // system holds its letter across refreshes.
        write(mounts, root + "/dev/kvft " + QFile::encodeName(disk) + " ext4 rw 0 0\n");
        m_service->RefreshDriveList();
        QCOMPARE(roots(), (QStringList{"Local Disk (C:) NTFS 3", "Local Disk (E:) ext4 3"}));
    }

    // A PowerShell query slower than 4000 ms leaves the placeholder; the label takes the
    // account address once known, rewritten on the GUI thread only.
    void slowDropboxQueryAndLabelRewrite()
    {
        FakeMachine m;
        m.install();
        m.makeDir("C:\\Users\\alice\\Dropbox (Personal)");
        // 6000 ms is longer than the query limit, and the 5500 ms bound below lies between the
        // two. The refresh passes only if it gives up on the query instead of waiting for its end.
        platform::ProcessRunner::setStandInDelay("powershell.exe", 6000);
        QElapsedTimer timer;
        timer.start();
        m_service->RefreshDriveList();
        // The delay is taken back before the first check, because a failing QVERIFY leaves the
        // function and would pass the delay on to later tests.
        platform::ProcessRunner::setStandInDelay("powershell.exe", 0);
        QVERIFY(timer.elapsed() < 5500);

        // This is a reference into the service's list, so the later label change shows through it
        // without another refresh.
        const QList<DriveRecord> &d = m_service->driveList().m_drives;
        QVERIFY2(d.size() == 2, qPrintable(describe(d)));
        const QString placeholderLabel = QString::fromLatin1(kDropboxPlaceholderAddress) + " - Dropbox (D:)";
        QCOMPARE(d[1].m_root, QString("D:\\"));
        QCOMPARE(d[1].m_label, placeholderLabel);
        // With no quota known and an empty folder, total and free are both the default of 2048 GB.
        QCOMPARE(d[1].m_totalSizeText, QString("2048.00 GB"));
        QCOMPARE(d[1].m_freeSizeText, QString("2048.00 GB"));

        // An empty address counts as unknown, so the placeholder stays.
        SetDropboxAccountAddress({});
        QCOMPARE(m_service->GetDropboxLabel("D:\\"), placeholderLabel);

        SetDropboxAccountAddress("dave@example.test");
        QString fromWorker;
        // The worker gets the new label as its return value at once, while the list entry is left
        // for the GUI thread. wait() blocks this thread without running its event loop, so no
        // queued rewrite can arrive before the check of the old label below.
        QThread *worker = QThread::create([&] { fromWorker = m_service->GetDropboxLabel("D:\\"); });
        worker->start();
        QVERIFY(worker->wait(5000));
        delete worker;
        QCOMPARE(fromWorker, QString("dave@example.test - Dropbox (D:)"));
        QCOMPARE(d[1].m_label, placeholderLabel);             // not touched by the worker
        // QTRY_COMPARE runs the event loop while it waits, which lets the queued rewrite reach the
        // entry.
        QTRY_COMPARE(d[1].m_label, QString("dave@example.test - Dropbox (D:)"));
        // With an address known, a drive that is not Dropbox still gets its own label back.
        QCOMPARE(m_service->GetDropboxLabel("C:\\"), QString("Local Disk (C:)"));
        // The address is not part of the fake machine, so it is cleared here for the tests that
        // follow.
        SetDropboxAccountAddress({});
    }
};

// The tests need an application object with an event loop, since the label rewrite is queued to
// the GUI thread.
QTEST_MAIN(TestDriveList)
#include "tst_drivelist.moc"
