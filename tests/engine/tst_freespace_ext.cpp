// The free space of real ext2/ext4 file systems (loop-mounted images, root only) erased through
// the erasure thread: a marked file deleted just before the erasure leaves no marker on the
// image when the raw volume can be reached, and without it the erasure says how much of the
// free space it could not reach instead of reporting it completed.
#include "FakeMachine.h"
#include "ServiceLog.h"
#include "app/KestrovaFileEraser.h"
#include "app/ProcessLogFile.h"
#include "app/Navigation.h"
#include "engine/MainWipeThread.h"
#include "MainWipeThreadTestAccess.h"
#include "platform/File.h"
#include "platform/FileSystem.h"
#include "LoopMount.h"

#include <QCryptographicHash>
#include <QFile>
#include <QScopeGuard>
#include <QTest>

namespace {
constexpr qint64 kMiB = 1 << 20;
constexpr qint64 kImageBytes = 96 * kMiB;
constexpr int kMarkers = 100000;
constexpr int kZeroes = 17;

qint64 totalFree(const QString &root)
{
    uint64_t free = 0, total = 0, totalFree = 0;
    return platform::fs::diskFreeSpace(root, &free, &total, &totalFree) ? qint64(totalFree) : -1;
}
} // namespace

class TestFreeSpaceExt : public QObject {
    Q_OBJECT
    FakeMachine m_machine;
    KestrovaFileEraser *m_service = nullptr;
    MainWipeThread *m_thread = nullptr;

    QString logText() const
    {
        return m_service->processLog().m_logFilePath.isEmpty() ? QString() : m_machine.readUtf16(m_service->processLog().m_logFilePath);
    }

    // The free space of the drive erased (Zeroes) through the erasure thread, as a process does.
    int eraseFreeSpace(const QString &root, ErasureItem &item, ItemOutcome *outcome)
    {
        item.m_path = root;
        item.m_kind = ErasureItem::KindFreeSpace;
        item.m_algorithm = kZeroes;
        item.m_size = m_service->GetDriveSpace(root);
        internals(*m_thread).m_currentItem = &item;
        platform::File none;
        int64_t bytes = 0;
        uint64_t items = 0;
        const int r = internals(*m_thread).EraseFreeSpace(none, uint8_t(root.at(0).unicode() - 'A'), root, bytes, items, item.m_size,
                                               uint64_t(item.m_size), kZeroes, 0, 1, 0);
        *outcome = internals(*m_thread).RecordItemOutcome(MainWipeThread::OutcomeUnusedSpace, r);
        internals(*m_thread).m_currentItem = nullptr;
        return r;
    }

    static QByteArray digest(const QString &file)
    {
        QFile f(file);
        QCryptographicHash hash(QCryptographicHash::Sha256);
        return f.open(QIODevice::ReadOnly) && hash.addData(&f) ? hash.result() : QByteArray();
    }

private slots:
    void initTestCase()
    {
        if (!loopmount::isRoot())
            QSKIP("needs root to loop-mount an image");
        if (loopmount::toolPath("mkfs.ext4").isEmpty() || loopmount::toolPath("e2fsck").isEmpty())
            QSKIP("mkfs.ext4 or e2fsck is missing");
        // E: has its image for raw access; F: is reached through its file system only.
        FakeMachine::Drive e;
        e.letter = 'E';
        e.fileSystem = "ext4";
        e.raw = m_machine.dir() + "/e.img";
        m_machine.addDrive(e);
        FakeMachine::Drive f;
        f.letter = 'F';
        f.fileSystem = "ext4";
        m_machine.addDrive(f);
        // G: is described with a raw device that holds another file system than the one mounted.
        FakeMachine::Drive g;
        g.letter = 'G';
        g.fileSystem = "ext4";
        g.raw = m_machine.dir() + "/other.img";
        m_machine.addDrive(g);
        m_machine.setElevated(true);
        m_machine.install();
        m_service = startServiceWithLog(m_machine, QStringLiteral("C:\\Logs"));
        m_service->navigation().m_eraseCategory = CategoryFreeSpace;
        m_thread = new MainWipeThread;
        QVERIFY(internals(*m_thread).m_buffers.allocate());
    }

    void cleanupTestCase() { delete m_thread; }

    void deletedFileLeavesNoMarker_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("blockSize");
        QTest::addColumn<bool>("device");   // the raw volume can be reached
        QTest::newRow("ext4, 1 KiB blocks") << "ext4" << 1024 << true;
        QTest::newRow("ext4, 4 KiB blocks") << "ext4" << 4096 << true;
        QTest::newRow("ext2") << "ext2" << 4096 << true;
        QTest::newRow("ext4, 1 KiB blocks, no device") << "ext4" << 1024 << false;
    }
    void deletedFileLeavesNoMarker()
    {
        QFETCH(QString, kind);
        QFETCH(int, blockSize);
        QFETCH(bool, device);
        const QChar letter = device ? u'E' : u'F';
        const QString root = QString(letter) + ":\\";
        const QString image = device ? m_machine.dir() + "/e.img" : m_machine.dir() + "/f.img";
        auto removeImage = qScopeGuard([&] { QFile::remove(image); });
        QString error;
        QVERIFY2(loopmount::makeExtImage(image, kImageBytes, kind, blockSize, 5, &error), qPrintable(error));
        const QString mountDir = m_machine.driveHost(letter);
        loopmount::Mount mount;
        if (!mount.mount(image, mountDir, &error))
            QSKIP(qPrintable("loop mount not available: " + error));

        // A file of numbered markers that reached the medium, deleted right before the erasure.
        const QByteArray tag = "KVF-FREE-" + QByteArray(QTest::currentDataTag()).left(10).toUpper().replace(' ', '-') + "-";
        {
            QFile marked(mountDir + "/marked.txt");
            QVERIFY(marked.open(QIODevice::WriteOnly));
            for (int n = 0; n < kMarkers; ++n)
                marked.write(tag + QByteArray::number(n).rightJustified(8, '0') + '\n');
        }
        QCOMPARE(loopmount::run({"sync"}), 0);
        const qint64 markersBefore = loopmount::countIn(image, tag);
        // Markers split across two blocks that do not lie side by side on the image are not counted.
        QVERIFY2(markersBefore > kMarkers * 99 / 100, qPrintable(QString::number(markersBefore)));
        QVERIFY(QFile::remove(mountDir + "/marked.txt"));
        const qint64 freeBefore = totalFree(root);

        ErasureItem item;
        ItemOutcome outcome = ItemOutcome::Completed;
        const int r = eraseFreeSpace(root, item, &outcome);
        const qint64 unreached = internals(*m_thread).m_unreachedBytes;
        QCOMPARE(loopmount::run({"sync"}), 0);
        const qint64 freeAfter = totalFree(root);

        QVERIFY2(mount.unmount(&error), qPrintable(error));
        const qint64 markersAfter = loopmount::countIn(image, tag);
        qInfo().noquote() << QStringLiteral("%1: markers %2 -> %3, free %4 -> %5 bytes, covered %6, not reached %7")
                                 .arg(QString::fromLatin1(QTest::currentDataTag()))
                                 .arg(markersBefore).arg(markersAfter).arg(freeBefore).arg(freeAfter)
                                 .arg(internals(*m_thread).m_fillerBytes).arg(unreached);
        QByteArray fsck;
        QCOMPARE(loopmount::run({loopmount::toolPath("e2fsck"), "-fn", image}, &fsck), 0);

        if (device) {
            QVERIFY2(r == 1, qPrintable(logText()));
            QCOMPARE(outcome, ItemOutcome::Completed);
            QCOMPARE(item.m_status, QStringLiteral("Completed"));
            QCOMPARE(unreached, qint64(0));
            QCOMPARE(markersAfter, qint64(0));
        } else {
            // ext4 keeps clusters no write takes: not completed, and the figure is told.
            QCOMPARE(r, 0);
            QCOMPARE(outcome, ItemOutcome::Failed);
            QCOMPARE(item.m_status, QStringLiteral("Failed"));
            QVERIFY2(unreached > 0, qPrintable(QString::number(unreached)));
            QCOMPARE(item.m_unreachedBytes, unreached);
            QVERIFY2(logText().contains(QStringLiteral("Not Reached = %1").arg(unreached)), qPrintable(logText()));
        }
        QVERIFY(freeAfter >= freeBefore - 4 * blockSize);
    }

    // The raw device of the description is another ext4 image than the one mounted: nothing is
    // written to it (the deleted content in its free blocks is still there, every byte as it
    // was) and the free space left is reported not erased, with the reason.
    void rawDeviceOfAnotherFileSystem()
    {
        const QString mounted = m_machine.dir() + "/g.img", other = m_machine.dir() + "/other.img";
        auto removeImages = qScopeGuard([&] { QFile::remove(mounted); QFile::remove(other); });
        QString error;
        QVERIFY2(loopmount::makeExtImage(mounted, kImageBytes, "ext4", 4096, 5, &error), qPrintable(error));
        QVERIFY2(loopmount::makeExtImage(other, kImageBytes, "ext4", 4096, 5, &error), qPrintable(error));
        const QByteArray tag = "KVF-OTHER-FS-";
        const QString mountDir = m_machine.driveHost('G');
        {
            // The other file system's free blocks hold a deleted file's content.
            loopmount::Mount otherMount;
            if (!otherMount.mount(other, mountDir, &error))
                QSKIP(qPrintable("loop mount not available: " + error));
            QFile marked(mountDir + "/marked.txt");
            QVERIFY(marked.open(QIODevice::WriteOnly));
            for (int n = 0; n < kMarkers / 10; ++n)
                marked.write(tag + QByteArray::number(n).rightJustified(8, '0') + '\n');
            marked.close();
            QCOMPARE(loopmount::run({"sync"}), 0);
            QVERIFY(QFile::remove(mountDir + "/marked.txt"));
            QVERIFY2(otherMount.unmount(&error), qPrintable(error));
        }
        const qint64 markersBefore = loopmount::countIn(other, tag);
        QVERIFY(markersBefore > kMarkers / 10 * 99 / 100);
        const QByteArray before = digest(other);
        QVERIFY(!before.isEmpty());

        loopmount::Mount mount;
        QVERIFY2(mount.mount(mounted, mountDir, &error), qPrintable(error));
        ErasureItem item;
        ItemOutcome outcome = ItemOutcome::Completed;
        const int r = eraseFreeSpace("G:\\", item, &outcome);
        const qint64 unreached = internals(*m_thread).m_unreachedBytes;
        QVERIFY2(mount.unmount(&error), qPrintable(error));

        QCOMPARE(digest(other), before);
        QCOMPARE(loopmount::countIn(other, tag), markersBefore);
        QCOMPARE(r, 0);
        QCOMPARE(outcome, ItemOutcome::Failed);
        QCOMPARE(item.m_status, QStringLiteral("Failed"));
        QVERIFY2(unreached > 0, qPrintable(QString::number(unreached)));
        QVERIFY2(logText().contains(QStringLiteral("Not Reached = %1").arg(unreached)), qPrintable(logText()));
        QVERIFY2(logText().contains("holds another file system than the one mounted"), qPrintable(logText()));
        QByteArray fsck;
        QCOMPARE(loopmount::run({loopmount::toolPath("e2fsck"), "-fn", mounted}, &fsck), 0);
    }
};

QTEST_GUILESS_MAIN(TestFreeSpaceExt)
#include "tst_freespace_ext.moc"
