/*
 * Exercises File handles on a fake machine whose drives are kept in host directories and image
 * files. Each test installs its machine before opening a path, then acts through File and judges
 * the outcome by the return value, the error code and, in many cases, the backing file on the
 * host. The raw volume tests share imageMachine(), which supplies the images for drive E: and disk
 * 3. Tests with a _data() partner run once per row of its table.
 */
#include "FakeMachine.h"
#include "platform/File.h"
#include "platform/FileSystem.h"
#include "platform/Machine.h"
#include <QTest>

#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <unistd.h>

using namespace platform;
namespace pfs = platform::fs;

namespace {
// A whole number of sectors, 2048 of 512 bytes, so the last one starts at 1048064.
constexpr qint64 kImageSize = 1 << 20;

// A machine whose drive E: is backed by a 1 MiB image, and physical disk 3 by another.
void imageMachine(FakeMachine &m, bool elevated)
{
    const QString image = m.dir() + "/e.img", disk = m.dir() + "/disk3.img";
    for (const QString &p : {image, disk}) {
        QFile f(p);
        f.open(QIODevice::WriteOnly);
        // Filled to full length up front, because the size of the image is what the volume later
        // reports. The QFile closes at the end of each pass, so the bytes are in the image before
        // install().
        f.write(QByteArray(kImageSize, '\0'));
    }
    FakeMachine::Drive e;
    e.letter = 'E';
    e.type = 2;
    e.raw = image;
    // The raw image is what makes \\.\E: openable. Drive C: gets none, and rawVolumeOpen expects
    // it to be refused even when elevated.
    m.addDrive(e);
    m.setElevated(elevated);
    m.setDisk(3, disk);
    m.install();
}

// Reads the backing file without going through File, so an offset error shared by writeAt() and
// readAt() cannot cancel itself out.
QByteArray hostRead(const QString &path, qint64 offset, qint64 length)
{
    QFile f(path);
    f.open(QIODevice::ReadOnly);
    f.seek(offset);
    return f.read(length);
}

// Bytes that differ from one offset to the next, for comparing what was written where.
QByteArray bytePattern(qsizetype n, char seed)
{
    QByteArray b(n, Qt::Uninitialized);
    // Seed 3 gives 3, 10, 17 and so on. The step is odd, so the values repeat after 256 bytes and
    // a shift of 1 to 255 bytes shows up in a comparison.
    for (qsizetype i = 0; i < n; ++i)
        b[i] = char(seed + i * 7);
    return b;
}
} // namespace

class TestFile : public QObject {
    Q_OBJECT
private slots:
    // Takes one handle through the dispositions. A successful open sets lastError() too, and that
    // is how a caller tells an existing file from one just created.
    void dispositions()
    {
        FakeMachine m;
        m.install();
        m.writeFile("C:\\a.txt", "original");
        File f;
        QVERIFY(!f.open("C:\\a.txt", File::Write, File::CreateNew));
        QCOMPARE(f.error(), WinError(kErrorFileExists));
        QCOMPARE(m.readFile("C:\\a.txt"), QByteArray("original"));

        // OpenAlways finds the file under another case and succeeds, yet lastError() says it
        // already existed. Size 8 is the untouched "original".
        QVERIFY(f.open("C:\\A.TXT", File::Read, File::OpenAlways));
        QCOMPARE(lastError(), WinError(kErrorAlreadyExists));
        QCOMPARE(f.size(), int64_t(8));
        char c = 0;
        // The access asked for at open binds the handle: a write is refused, and the handle stays
        // usable for the read that follows.
        QVERIFY(!f.writeAt(0, "x", 1));
        QCOMPARE(f.error(), WinError(kErrorAccessDenied));
        QVERIFY(f.readAt(0, &c, 1) && c == 'o');

        // The handle is still open from the case above, so this also checks that open() can be
        // called again without close().
        QVERIFY(f.open("C:\\a.txt", File::Write, File::CreateAlways));
        QCOMPARE(lastError(), WinError(kErrorAlreadyExists));
        QCOMPARE(f.size(), int64_t(0));
        f.close();
        QVERIFY(!f.isOpen());

        QVERIFY(!f.open("C:\\missing.txt", File::Read, File::OpenExisting));
        QCOMPARE(f.error(), WinError(kErrorFileNotFound));
        // A missing file and a missing folder on the way to it give different codes, even where
        // the disposition would create the file.
        QVERIFY(!f.open("C:\\nodir\\missing.txt", File::Write, File::CreateAlways));
        QCOMPARE(f.error(), WinError(kErrorPathNotFound));
        m.makeDir("C:\\dir");
        QVERIFY(!f.open("C:\\dir", File::Read, File::OpenExisting));
        QCOMPARE(f.error(), WinError(kErrorAccessDenied));
        QVERIFY(f.open("C:\\new.txt", File::ReadWrite, File::CreateNew));
        QCOMPARE(lastError(), WinError(kErrorSuccess));
        QCOMPARE(pfs::attributes("C:\\new.txt"), uint32_t(pfs::kAttrArchive));
    }

    void positionedIo_data()
    {
        QTest::addColumn<int>("flags");
        QTest::newRow("buffered") << int(File::None);
        QTest::newRow("write-through") << int(File::WriteThrough);
        QTest::newRow("no buffering") << int(File::NoBuffering);
    }
    // Runs the same transfers under each caching flag, since the flags must not change any result.
    void positionedIo()
    {
        QFETCH(int, flags);
        FakeMachine m;
        m.install();
        File f;
        QVERIFY(f.open("C:\\io.bin", File::ReadWrite, File::CreateAlways, flags));
        // Unaligned buffer, offset and length: no-buffering falls back without failing.
        const QByteArray a = bytePattern(70001, 3);
        // The array has 70001 bytes, so exactly 70000 remain behind the shifted start.
        QVERIFY(f.writeAt(0, a.constData() + 1, 70000));
        const QByteArray b = bytePattern(4096, 9);
        uint64_t done = 0;
        // Writing beyond the end at 70000 is allowed and leaves a gap; the size becomes 100000 +
        // 4096 = 104096.
        QVERIFY(f.writeAt(100000, b.constData(), 4096, &done));
        QCOMPARE(done, uint64_t(4096));
        QCOMPARE(f.size(), int64_t(104096));
        QVERIFY(f.flush());
        QVERIFY(f.dropCache(0, 0));

        QByteArray back(70000, '\0');
        QVERIFY(f.readAt(0, back.data(), 70000));
        QCOMPARE(back, a.mid(1));
        QByteArray tail(5000, '\0');
        // A read across the end fails but still delivers what is there: of 5000 bytes asked for,
        // 104096 - 100000 = 4096 arrive. Callers must look at done, not just at the result.
        QVERIFY(!f.readAt(100000, tail.data(), 5000, &done));
        QCOMPARE(f.error(), WinError(kErrorHandleEof));
        QCOMPARE(done, uint64_t(4096));
        QCOMPARE(tail.left(4096), b);

        QVERIFY(f.truncate(10));
        QCOMPARE(f.size(), int64_t(10));
        f.close();
        // The first byte written was a[1], so the ten bytes left are a[1] to a[10].
        QCOMPARE(m.readFile("C:\\io.bin"), a.mid(1, 10));
        QVERIFY(!f.writeAt(0, "x", 1));
        QCOMPARE(f.error(), WinError(kErrorInvalidHandle));
    }

    // Moving hands the open file over by construction and by assignment. The source must end up
    // closed, or two objects would own one handle.
    void movedFileKeepsHandle()
    {
        FakeMachine m;
        m.install();
        File a;
        QVERIFY(a.open("C:\\m.bin", File::ReadWrite, File::CreateAlways));
        File b(std::move(a));
        QVERIFY(!a.isOpen() && b.isOpen());
        QVERIFY(b.writeAt(0, "abc", 3));
        a = std::move(b);
        QVERIFY(a.isOpen() && !b.isOpen());
        // Three bytes show that the handle which came back is the one "abc" was written through.
        QCOMPARE(a.size(), int64_t(3));
    }

    // A pipe is not a file: every kind of open refuses it at once instead of waiting for a
    // writer (and a pass would never finish writing into it).
    void pipeIsNoFile()
    {
        FakeMachine m;
        m.install();
        // Mode 0600 lets the owner read and write, so the refusal is not a matter of permissions.
        QCOMPARE(::mkfifo(QFile::encodeName(m.host("C:\\pipe")).constData(), 0600), 0);
        // A blocking open of a pipe without a peer waits in either direction, so a mistake here
        // would show as a hang, not as a failed check.
        for (File::Access access : {File::Read, File::Write, File::ReadWrite}) {
            File f;
            QVERIFY(!f.open("C:\\pipe", access, File::OpenExisting));
            QCOMPARE(f.error(), WinError(kErrorAccessDenied));
        }
        QByteArray data;
        QVERIFY(!pfs::readAll("C:\\pipe", &data));
    }

    // Whether a name still leads to the open file: after a rename it is the new name, and
    // neither another file put under the old name nor a link to the file counts.
    void isAtFollowsTheFileNotTheName()
    {
        FakeMachine m;
        m.install();
        m.writeFile("C:\\Id\\a.txt", "a");
        File f;
        QVERIFY(f.open("C:\\Id\\a.txt", File::ReadWrite, File::OpenExisting));
        QVERIFY(f.isAt("C:\\Id\\a.txt"));
        QVERIFY(f.isAt("c:\\id\\A.TXT"));
        QVERIFY(pfs::moveFile("C:\\Id\\a.txt", "C:\\Id\\b.txt"));
        QVERIFY(f.isAt("C:\\Id\\b.txt"));
        // Tested twice: first with nothing under the old name, then with a different file there.
        QVERIFY(!f.isAt("C:\\Id\\a.txt"));
        m.writeFile("C:\\Id\\a.txt", "other");
        QVERIFY(!f.isAt("C:\\Id\\a.txt"));
        QVERIFY(QFile::link(m.host("C:\\Id\\b.txt"), m.host("C:\\Id\\link.txt")));
        QVERIFY(!f.isAt("C:\\Id\\link.txt"));
        // A closed handle is at no path, although b.txt itself still exists.
        f.close();
        QVERIFY(!f.isAt("C:\\Id\\b.txt"));
    }

    // The parts of a file that hold data: the holes of a sparse file are left out, blocks given
    // to the file but not written yet (they may still hold what was there) are kept in.
    void allocatedRanges()
    {
        FakeMachine m;
        m.install();
        constexpr uint64_t kMiB = 1 << 20;
        const QString host = m.host("C:\\sparse.bin");
        m.writeFile("C:\\sparse.bin", QByteArray(8192, 'a'));
        {
            QFile f(host);
            // Writing after a seek leaves a hole from 8192 to 1 MiB, and the resize adds another
            // behind the second block. The inner scope closes the file before File looks at it.
            QVERIFY(f.open(QIODevice::ReadWrite) && f.seek(kMiB) && f.write(QByteArray(4096, 'b')) == 4096);
            QVERIFY(f.resize(4 * kMiB));
        }
        File f;
        QVERIFY(f.open("C:\\sparse.bin", File::Read, File::OpenExisting));
        // Ranges are offset and length, in ascending order.
        const QList<File::Range> sparse{{0, 8192}, {kMiB, 4096}};
        QCOMPARE(f.allocatedRanges(4 * kMiB), sparse);
        QCOMPARE(f.allocatedRanges(6000), (QList<File::Range>{{0, 6000}}));   // cut at the size given
        QVERIFY(f.allocatedRanges(0).isEmpty());
        f.close();

        m.writeFile("C:\\full.bin", QByteArray(10000, 'c'));
        QVERIFY(f.open("C:\\full.bin", File::Read, File::OpenExisting));
        // 10000 is no multiple of a usual 4096-byte block; the range must stop at the size given,
        // not at the end of the last block.
        QCOMPARE(f.allocatedRanges(10000), (QList<File::Range>{{0, 10000}}));
        f.close();

        // Only file systems that report unwritten blocks as such (the others call them holes).
        struct statfs sfs {};
        QVERIFY(::statfs(QFile::encodeName(m.host("C:\\")).constData(), &sfs) == 0);
        if (sfs.f_type == 0xEF53 || sfs.f_type == 0x58465342) {   // ext4, xfs
            m.writeFile("C:\\unwritten.bin", QByteArray());
            const int fd = ::open(QFile::encodeName(m.host("C:\\unwritten.bin")).constData(), O_RDWR);
            QVERIFY(fd >= 0);
            // Reserves 64 KiB at 1 MiB without writing data; the ftruncate after it extends the
            // file to 2 MiB with a hole. Just the reserved stretch is expected back.
            QCOMPARE(::fallocate(fd, 0, off_t(kMiB), off_t(64 * 1024)), 0);
            QCOMPARE(::ftruncate(fd, off_t(2 * kMiB)), 0);
            ::close(fd);
            QVERIFY(f.open("C:\\unwritten.bin", File::Read, File::OpenExisting));
            QCOMPARE(f.allocatedRanges(2 * kMiB), (QList<File::Range>{{kMiB, 64 * 1024}}));
        }
    }

    void rawVolumeOpen_data()
    {
        QTest::addColumn<bool>("elevated");
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("disposition");
        QTest::addColumn<uint>("error");
        QTest::newRow("not elevated") << false << "\\\\.\\E:" << int(File::OpenExisting) << uint(kErrorAccessDenied);
        // C: exists but has no raw image, hence access denied; Q: is no drive at all, hence not
        // found.
        QTest::newRow("no raw access") << true << "\\\\.\\C:" << int(File::OpenExisting) << uint(kErrorAccessDenied);
        QTest::newRow("unmapped letter") << true << "\\\\.\\Q:" << int(File::OpenExisting) << uint(kErrorFileNotFound);
        QTest::newRow("unmapped disk") << true << "\\\\.\\PHYSICALDRIVE4" << int(File::OpenExisting) << uint(kErrorFileNotFound);
        QTest::newRow("path below a volume") << true << "\\\\.\\E:\\..\\x" << int(File::OpenExisting) << uint(kErrorFileNotFound);
        // A volume can be neither emptied nor created. CreateAlways is denied, while CreateNew
        // reports that the volume exists.
        QTest::newRow("create always") << true << "\\\\.\\E:" << int(File::CreateAlways) << uint(kErrorAccessDenied);
        QTest::newRow("create new") << true << "\\\\.\\E:" << int(File::CreateNew) << uint(kErrorFileExists);
    }
    void rawVolumeOpen()
    {
        QFETCH(bool, elevated);
        QFETCH(QString, path);
        QFETCH(int, disposition);
        QFETCH(uint, error);
        FakeMachine m;
        imageMachine(m, elevated);
        File f;
        QVERIFY(!f.open(path, File::ReadWrite, File::Disposition(disposition)));
        QCOMPARE(uint(f.error()), error);
        // Matters most for CreateAlways, which on a plain file cuts the content to nothing.
        QCOMPARE(QFileInfo(m.dir() + "/e.img").size(), kImageSize);
    }

    void rawVolumeSectors()
    {
        FakeMachine m;
        imageMachine(m, true);
        File v;
        QVERIFY(v.open("\\\\.\\e:", File::ReadWrite, File::OpenExisting));
        QVERIFY(v.isVolume());
        QCOMPARE(v.size(), kImageSize);
        const QByteArray sectors = bytePattern(1024, 5);
        // Offset 1536 and length 1024 are both multiples of 512, as a volume demands.
        QVERIFY(v.writeAt(3 * 512, sectors.constData(), 1024));
        QVERIFY(v.flush());
        QCOMPARE(hostRead(m.dir() + "/e.img", 1536, 1024), sectors);
        QByteArray back(1024, '\0');
        QVERIFY(v.dropCache(0, 0));
        QVERIFY(v.readAt(1536, back.data(), 1024));
        QCOMPARE(back, sectors);

        // Offset and length are checked separately: first offset 100 with a full sector, then
        // offset 0 with 100 bytes. Plain files take such values, see positionedIo.
        QVERIFY(!v.writeAt(100, sectors.constData(), 512));
        QCOMPARE(v.error(), WinError(kErrorInvalidParameter));
        QVERIFY(!v.writeAt(0, sectors.constData(), 100));
        QCOMPARE(v.error(), WinError(kErrorInvalidParameter));
        // The last sector is written, nothing beyond the end of the volume.
        uint64_t done = 0;
        // Starts at 1048064 and asks for 1024 bytes, of which 512 fit; done reports that part
        // despite the failure.
        QVERIFY(!v.writeAt(uint64_t(kImageSize) - 512, sectors.constData(), 1024, &done));
        QCOMPARE(v.error(), WinError(kErrorDiskFull));
        QCOMPARE(done, uint64_t(512));
        QVERIFY(!v.truncate(0));
        v.close();
        QCOMPARE(QFileInfo(m.dir() + "/e.img").size(), kImageSize);

        File disk;
        QVERIFY(disk.open("\\\\.\\PhysicalDrive3", File::Read, File::OpenExisting));
        QCOMPARE(disk.size(), kImageSize);
        // Elevation does not widen a handle opened for reading.
        QVERIFY(!disk.writeAt(0, sectors.constData(), 512));
        QCOMPARE(disk.error(), WinError(kErrorAccessDenied));
    }

    void volumeLockIsExclusive()
    {
        FakeMachine m;
        imageMachine(m, true);
        File a, b;
        QVERIFY(a.open("\\\\.\\E:", File::ReadWrite, File::OpenExisting));
        QVERIFY(b.open("\\\\.\\E:", File::Read, File::OpenExisting));
        QVERIFY(!a.lockVolume());   // another opener is in the way
        QCOMPARE(a.error(), WinError(kErrorAccessDenied));
        b.close();
        QVERIFY(a.lockVolume());
        // Locking again by the holder succeeds but does not nest: one unlockVolume() releases it,
        // and a second one fails.
        QVERIFY(a.lockVolume());
        // While the lock is held, even opening for reading is refused to others, but the holder
        // can still write.
        QVERIFY(!b.open("\\\\.\\E:", File::Read, File::OpenExisting));
        QCOMPARE(b.error(), WinError(kErrorAccessDenied));
        QVERIFY(a.writeAt(0, QByteArray(512, 'L').constData(), 512));
        QVERIFY(a.unlockVolume());
        QVERIFY(!a.unlockVolume());
        QVERIFY(b.open("\\\\.\\E:", File::Read, File::OpenExisting));
        // The rule holds the other way round: now a is the other opener, and b can lock once a is
        // closed.
        QVERIFY(!b.lockVolume());
        a.close();
        QVERIFY(b.lockVolume());
        b.close();   // the lock ends with the handle
        QVERIFY(a.open("\\\\.\\E:", File::Read, File::OpenExisting));

        File plain;
        QVERIFY(plain.open("C:\\p.txt", File::ReadWrite, File::CreateAlways));
        // Locking is for volumes; a plain file refuses it even with read and write access.
        QVERIFY(!plain.lockVolume());
    }
};

QTEST_GUILESS_MAIN(TestFile)
#include "tst_file.moc"
