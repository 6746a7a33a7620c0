#include "FakeMachine.h"
#include "LoopMount.h"
#include "ServiceLog.h"
#include "app/ErasureList.h"
#include "app/ExclusionList.h"
#include "app/KestrovaFileEraser.h"
#include "app/ProcessLogFile.h"
#include "app/LaunchDispatch.h"
#include "app/SelectionWalk.h"
#include "engine/FileErasure.h"
#include "engine/FolderErasure.h"
#include "engine/MainWipeThread.h"
#include "MainWipeThreadTestAccess.h"
#include "platform/FileSystem.h"

#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QTest>

namespace {

constexpr qint64 kMiB = 1 << 20;

// Lines of "<tag><running number>\n" up to `size` bytes.
QByteArray markerLines(const QByteArray &tag, qint64 size)
{
    QByteArray out;
    out.reserve(size + 64);
    for (qint64 n = 0; out.size() < size; ++n)
        out += tag + QByteArray::number(n).rightJustified(8, '0') + '\n';
    out.truncate(size);
    return out;
}

bool writeHost(const QString &path, const QByteArray &data)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(data) == data.size();
}

QByteArray readHost(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// How often the tag occurs in the image.
qint64 countIn(const QString &image, const QByteArray &tag)
{
    QFile f(image);
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    qint64 count = 0;
    QByteArray carry;
    for (QByteArray next; !(next = f.read(8 * kMiB)).isEmpty();) {
        const QByteArray window = carry + next;
        for (qsizetype at = window.indexOf(tag); at >= 0; at = window.indexOf(tag, at + 1))
            if (at + tag.size() > carry.size())
                ++count;
        carry = window.right(tag.size() - 1);
    }
    return count;
}

} // namespace

// Folder and file items on real file systems (loop-mounted images, root only): a walk never
// enters another mount, and an overwrite on a file system that does not write in place is not
// reported as erasure.
class TestContainmentMounts : public QObject {
    Q_OBJECT

    FakeMachine m_machine;
    KestrovaFileEraser *m_service = nullptr;
    MainWipeThread *m_thread = nullptr;
    int64_t m_bytes = 0;
    uint64_t m_items = 0;

    QString logText() const { return m_machine.readUtf16(m_service->processLog().m_logFilePath); }

private slots:
    void initTestCase()
    {
        if (!loopmount::isRoot())
            QSKIP("needs root to loop-mount images and bind folders (label root)");
        m_machine.addDrive('E', "ext4", "Real");
        m_machine.setElevated(true);
        m_machine.install();
        m_service = startServiceWithLog(m_machine, QStringLiteral("C:\\Logs"));
        m_service->erasureList().m_eraseOrigin = ErasureItem::OriginFilesPage;
        m_service->exclusionList().m_exclusionList.clear();
        m_thread = new MainWipeThread;
        QVERIFY(internals(*m_thread).m_buffers.allocate());
    }

    void cleanupTestCase() { delete m_thread; }

    void init()
    {
        m_bytes = 0;
        m_items = 0;
    }

    // Another file system mounted inside the listed folder and a bind mount of an outside folder
    // there: both are left whole (lost+found included), logged and counted as not erased; the
    // rest of the folder is erased.
    void mountPointsLeftWhole()
    {
        const QString drive = m_machine.driveHost('E');
        const QString image = m_machine.dir() + "/inner.img";
        auto removeImage = qScopeGuard([&] { QFile::remove(image); });
        QString error;
        QVERIFY2(loopmount::makeImage(image, 32 * kMiB, "ext4", &error), qPrintable(error));
        QVERIFY(writeHost(drive + "/Outside/keep.txt", "outside"));
        QVERIFY(writeHost(drive + "/L/own.txt", "own"));
        QVERIFY(QDir().mkpath(drive + "/L/fs"));
        QVERIFY(QDir().mkpath(drive + "/L/deep/bound"));
        loopmount::Mount inner, bound;
        if (!inner.mount(image, drive + "/L/fs", &error))
            QSKIP(qPrintable("loop mount not available: " + error));
        QVERIFY2(bound.bind(drive + "/Outside", drive + "/L/deep/bound", &error), qPrintable(error));
        QVERIFY(writeHost(drive + "/L/fs/inner.txt", "inner"));

        // The walk the Files page counts with and the list is expanded with stays out too.
        const selectionwalk::Tally tally = selectionwalk::walk(selectionwalk::factsFor(ErasureItem::OriginFilesPage), "E:\\L");
        QCOMPARE(tally.files, int64_t(1));
        QCOMPARE(tally.leftOut, int64_t(2));

        QCOMPARE(internals(*m_thread).EraseFolder("E:\\L", m_bytes, m_items, 1000000, 0, 0, 1, 0), 0);

        QCOMPARE(readHost(drive + "/Outside/keep.txt"), QByteArray("outside"));
        QCOMPARE(readHost(drive + "/L/fs/inner.txt"), QByteArray("inner"));
        QVERIFY(QFileInfo(drive + "/L/fs/lost+found").isDir());
        QVERIFY(!QFileInfo::exists(drive + "/L/own.txt"));
        const QString log = logText();
        for (const QString &point : {QStringLiteral("E:\\L\\fs"), QStringLiteral("E:\\L\\deep\\bound")})
            QVERIFY2(log.contains("Folder Name: " + point + " | Erasing Failed | " + FolderErasure::kMountPointText),
                     qPrintable(log));
        QVERIFY(bound.unmount(&error));
        QVERIFY(inner.unmount(&error));
    }

    // A marked file on btrfs: overwritten and deleted, yet not reported erased (its old blocks
    // stay on the medium); the log says so. On XFS with reflink, a file sharing its blocks with
    // a copy is not overwritten and the copy keeps its content.
    void copyOnWriteNotReportedErased()
    {
        const QString mountDir = m_machine.driveHost('E') + "/Cow";
        const QString image = m_machine.dir() + "/btrfs.img";
        auto removeImage = qScopeGuard([&] { QFile::remove(image); });
        QString error;
        if (!loopmount::makeImage(image, 160 * kMiB, "btrfs", &error))
            QSKIP(qPrintable(error));
        QVERIFY(QDir().mkpath(mountDir));
        loopmount::Mount mount;
        if (!mount.mount(image, mountDir, &error))
            QSKIP(qPrintable("loop mount not available: " + error));
        const QByteArray tag = "KVF-COW-MARK-";
        QVERIFY(writeHost(mountDir + "/marked.bin", markerLines(tag, 4 * kMiB)));
        QCOMPARE(loopmount::run({"sync"}), 0);
        const qint64 before = countIn(image, tag);

        const int r = internals(*m_thread).EraseFile("E:\\Cow\\marked.bin", m_bytes, m_items, 4 * kMiB, 17, 0, 1, 0);
        QCOMPARE(loopmount::run({"sync"}), 0);
        QVERIFY(mount.unmount(&error));
        const qint64 after = countIn(image, tag);
        qInfo("btrfs: %lld marker copies before the erasure, %lld after; reported erased: %s", before, after,
              r ? "yes" : "no");
        QCOMPARE(r, 0);
        QVERIFY2(logText().contains(FileErasure::CopyOnWriteText()), qPrintable(logText()));
    }

    void reflinkedCopyTold()
    {
        const QString mountDir = m_machine.driveHost('E') + "/Xfs";
        const QString image = m_machine.dir() + "/xfs.img";
        auto removeImage = qScopeGuard([&] { QFile::remove(image); });
        QString error;
        if (!loopmount::makeImage(image, 320 * kMiB, "xfs", &error))
            QSKIP(qPrintable(error));
        QVERIFY(QDir().mkpath(mountDir));
        loopmount::Mount mount;
        if (!mount.mount(image, mountDir, &error))
            QSKIP(qPrintable("loop mount not available: " + error));
        QVERIFY(writeHost(mountDir + "/a.bin", markerLines("KVF-REFLINK-", kMiB)));
        QCOMPARE(loopmount::run({"cp", "--reflink=always", mountDir + "/a.bin", mountDir + "/b.bin"}), 0);

        QCOMPARE(internals(*m_thread).EraseFile("E:\\Xfs\\a.bin", m_bytes, m_items, kMiB, 17, 0, 1, 0), 0);
        QCOMPARE(readHost(mountDir + "/b.bin"), markerLines("KVF-REFLINK-", kMiB));
        QVERIFY2(logText().contains("shares its blocks with another file"), qPrintable(logText()));
        QVERIFY(mount.unmount(&error));
    }
};

QTEST_MAIN(TestContainmentMounts)
#include "tst_containment_mounts.moc"
