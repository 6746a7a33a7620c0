// The layer refuses changes in the host's own system folders whatever the caller asks.
// Every case here is harmless should the guard fail: it names an entry that does not exist
// (where the guard turns "not found" into "access denied"), or creates a uniquely named probe
// under /var/tmp that cleanup() removes, so a broken guard shows as a failure, not as damage.
#include "FakeMachine.h"
#include "platform/File.h"
#include "platform/FileSystem.h"
#include "platform/Machine.h"
#include <QTest>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace platform;
namespace pfs = platform::fs;

namespace {
QString probeName() { return QString("kvf-safetynet-probe-%1").arg(getpid()); }
QString probeHost() { return "/var/tmp/" + probeName(); }
QString sourceName() { return QString("kvf-safetynet-source-%1").arg(getpid()); }
// A file of the host's system folders that a drive file is a second name of (a hard link).
QString linkedHost() { return QString("/var/tmp/kvf-safetynet-linked-%1").arg(getpid()); }
const QByteArray kLinkedContent("system file content");

// In dir: "a" leads 15 levels down a tree of 200-character names, and "b" there goes 6 levels
// further and then back up to /var/tmp. "a\b" fits a path, but its resolved form does not.
void deepLinks(const QString &dir)
{
    const QByteArray name(200, 'd');
    int fd = ::open(QFile::encodeName(dir).constData(), O_RDONLY | O_DIRECTORY);
    QVERIFY(fd >= 0);
    QByteArrayList levels;
    for (int i = 0; i < 21; ++i) {
        QVERIFY(::mkdirat(fd, name.constData(), 0700) == 0);
        const int next = ::openat(fd, name.constData(), O_RDONLY | O_DIRECTORY);
        ::close(fd);
        QVERIFY(next >= 0);
        fd = next;
        levels << name;
        if (i == 14) {
            QVERIFY(QFile::link(levels.join('/'), dir + "/a"));
            levels.clear();
        }
        if (i == 20)
            ::close(fd);
    }
    const QByteArray back = QByteArrayList(60, "..").join('/');
    const QByteArray body = levels.join('/') + '/' + back + "/var/tmp";
    QVERIFY(::symlink(body.constData(), QFile::encodeName(dir + "/a/b").constData()) == 0);
}

// Removes what name holds inside the folder fd, however deep (QDir stops at the path limit).
void removeTree(int fd, const char *name)
{
    const int sub = ::openat(fd, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW);
    if (sub >= 0) {
        if (DIR *dir = ::fdopendir(sub)) {
            while (const dirent *e = ::readdir(dir))
                if (strcmp(e->d_name, ".") && strcmp(e->d_name, ".."))
                    removeTree(sub, e->d_name);
            ::closedir(dir);
        } else {
            ::close(sub);
        }
        ::unlinkat(fd, name, AT_REMOVEDIR);
    } else {
        ::unlinkat(fd, name, 0);
    }
}

// Takes the deep tree of deepLinks away before the machine folder goes.
struct DeepTreeRemover {
    const FakeMachine &m;
    ~DeepTreeRemover()
    {
        const int fd = ::open(QFile::encodeName(m.driveHost('D')).constData(), O_RDONLY | O_DIRECTORY);
        if (fd >= 0) {
            removeTree(fd, QByteArray(200, 'd').constData());
            ::close(fd);
        }
    }
};

// C:, D: (links inside), R: = the host's "/", S: = a folder link to /var/tmp.
void netMachine(FakeMachine &m)
{
    const QString s = m.dir() + "/s-root";
    QVERIFY(QFile::link("/var/tmp", s));
    m.addDrive('D').addDrive('R').addDrive('S');
    m.setDriveHost('R', "/").setDriveHost('S', s);
    m.install();
    const QString d = m.driveHost('D');
    QVERIFY(QFile::link("/etc", d + "/toEtc"));
    QVERIFY(QFile::link("/var/tmp", d + "/toVarTmp"));
    QVERIFY(QFile::link("../../../../../../../../../../../../var/tmp", d + "/up"));
    QVERIFY(QFile::link(d + "/up", d + "/chain"));
    deepLinks(d);
    QDir().mkpath(d + "/sub");
    m.writeFile("D:\\f.txt", "keep");
    QFile src("/tmp/" + sourceName());
    QVERIFY(src.open(QIODevice::WriteOnly));
    src.write("source");
    QFile linked(linkedHost());
    QVERIFY(linked.open(QIODevice::WriteOnly));
    QCOMPARE(linked.write(kLinkedContent), qint64(kLinkedContent.size()));
    linked.close();
    // Only where the test folder and /var/tmp share a file system; the rows that need it skip otherwise.
    ::link(QFile::encodeName(linkedHost()).constData(), QFile::encodeName(d + "/hard.txt").constData());
}

bool run(const QString &op, const QString &path, const QString &other)
{
    if (op == "deleteFile")
        return pfs::deleteFile(path);
    if (op == "removeDirectory")
        return pfs::removeDirectory(path);
    if (op == "createDirectory")
        return pfs::createDirectory(path);
    if (op == "createDirectories")
        return pfs::createDirectories(path);
    if (op == "writeAll")
        return pfs::writeAll(path, "probe");
    if (op == "append")
        return pfs::append(path, "probe");
    if (op == "setAttributes")
        return pfs::setAttributes(path, pfs::kAttrHidden);
    if (op == "moveFile")
        return pfs::moveFile(path, other);
    if (op == "moveFileAtReboot") {
        Machine::current().setElevated(true);
        return pfs::moveFileAtReboot(path, other);
    }
    File f;
    if (op == "createNew")
        return f.open(path, File::ReadWrite, File::CreateNew);
    if (op == "openForWrite")
        return f.open(path, File::Write, File::OpenExisting);
    if (op == "openVolume")
        return f.open(path, File::Read, File::OpenExisting);
    return true;
}
} // namespace

class TestSafetyNet : public QObject {
    Q_OBJECT
private slots:
    void cleanup()
    {
        QFile::remove("/tmp/" + sourceName());
        QFile::remove(linkedHost());
        const QFileInfo probe(probeHost());
        if (probe.isDir() && !probe.isSymLink())
            QDir(probeHost()).removeRecursively();
        else if (probe.exists() || probe.isSymLink())
            QFile::remove(probeHost());
    }

    void refused_data()
    {
        QTest::addColumn<QString>("op");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("other");
        const QString p = probeName();
        QTest::newRow("delete in /etc") << "deleteFile" << "R:\\etc\\kvf-no-such-file" << "";
        QTest::newRow("rmdir in /usr") << "removeDirectory" << "R:\\usr\\kvf-no-such-dir" << "";
        QTest::newRow("rmdir of /") << "removeDirectory" << "R:\\" << "";
        QTest::newRow("mkdir in /var") << "createDirectory" << "R:\\var\\tmp\\" + p << "";
        QTest::newRow("mkdirs in /var") << "createDirectories" << "R:\\VAR\\Tmp\\" + p + "\\a" << "";
        QTest::newRow("write in /var") << "writeAll" << "R:\\var\\tmp\\" + p << "";
        QTest::newRow("append in /var") << "append" << "\\\\?\\R:\\var\\tmp\\" + p << "";
        QTest::newRow("create new in /var") << "createNew" << "R:/var/tmp/" + p << "";
        QTest::newRow("open for write in /etc") << "openForWrite" << "R:\\etc\\kvf-no-such-file" << "";
        QTest::newRow("attributes in /etc") << "setAttributes" << "R:\\etc\\passwd" << "";
        QTest::newRow("rename from /etc") << "moveFile" << "R:\\etc\\kvf-no-such-file" << "R:\\tmp\\x";
        QTest::newRow("rename into /var") << "moveFile" << "R:\\tmp\\" + sourceName() << "R:\\var\\tmp\\" + p;
        QTest::newRow("reboot rename in /etc") << "moveFileAtReboot" << "R:\\etc\\passwd" << "";
        QTest::newRow("drive root linked to /var/tmp") << "writeAll" << "S:\\" + p << "";
        QTest::newRow("link to /etc") << "deleteFile" << "D:\\toEtc\\kvf-no-such-file" << "";
        QTest::newRow("link to /var/tmp") << "writeAll" << "D:\\toVarTmp\\" + p << "";
        QTest::newRow("relative link with ..") << "writeAll" << "D:\\up\\" + p << "";
        QTest::newRow("link to a link") << "createDirectories" << "D:\\chain\\" + p + "\\x" << "";
        QTest::newRow("dots then link") << "writeAll" << "D:\\sub\\..\\up\\" + p << "";
        QTest::newRow("rename through link") << "moveFile" << "D:\\f.txt" << "D:\\up\\" + p;
        QTest::newRow("link resolving past the length limit") << "writeAll" << "D:\\a\\b\\" + p << "";
        QTest::newRow("mkdir past the length limit") << "createDirectory" << "D:\\a\\b\\" + p << "";
        QTest::newRow("rename past the length limit") << "moveFile" << "D:\\f.txt" << "D:\\a\\b\\" + p;
        // The file is judged, not only the name: a second name of a system file is still that file.
        QTest::newRow("hard link to a file in /var/tmp, opened for write") << "openForWrite" << "D:\\hard.txt" << "";
        QTest::newRow("hard link to a file in /var/tmp, rewritten") << "writeAll" << "D:\\hard.txt" << "";
        QTest::newRow("hard link to a file in /var/tmp, appended to") << "append" << "D:\\hard.txt" << "";
        QTest::newRow("volume path with dots") << "openVolume" << "\\\\.\\D:\\..\\..\\etc\\passwd" << "";
        QTest::newRow("volume without image") << "openVolume" << "\\\\.\\R:" << "";
    }
    void refused()
    {
        QFETCH(QString, op);
        QFETCH(QString, path);
        QFETCH(QString, other);
        FakeMachine m;
        DeepTreeRemover remover{m};
        netMachine(m);
        if (path.contains("hard.txt") && !m.hostExists(path))
            QSKIP("the test folder and /var/tmp are on different file systems");
        Machine::current().setElevated(true);
        QVERIFY(!run(op, path, other));
        const WinError e = lastError();
        QVERIFY2(e == kErrorAccessDenied || (op == "openVolume" && e == kErrorFileNotFound),
                 qPrintable(QString::number(e)));
        QVERIFY(!QFileInfo::exists(probeHost()));
        QVERIFY(!QFileInfo::exists("/VAR"));
        QCOMPARE(m.readFile("D:\\f.txt"), QByteArray("keep"));
        QVERIFY(QFileInfo::exists("/etc/passwd"));
        QVERIFY(QFileInfo::exists("/tmp/" + sourceName()));
        QVERIFY(pfs::pendingRenames().isEmpty());
        QFile linked(linkedHost());
        QVERIFY(linked.open(QIODevice::ReadOnly));
        QCOMPARE(linked.readAll(), kLinkedContent);
    }

    // A folder that was used and then turned into a link to a system folder: the next write
    // through it is judged where it really goes.
    void folderTurnedIntoLinkAfterUse()
    {
        FakeMachine m;
        DeepTreeRemover remover{m};
        netMachine(m);
        QVERIFY(pfs::writeAll("D:\\sub\\first.txt", "ok"));
        QVERIFY(pfs::writeAll("D:\\sub\\second.txt", "ok"));
        QVERIFY(QDir(m.driveHost('D') + "/sub").removeRecursively());
        QVERIFY(QFile::link("/var/tmp", m.driveHost('D') + "/sub"));
        QVERIFY(!pfs::writeAll("D:\\sub\\" + probeName(), "probe"));
        QCOMPARE(lastError(), WinError(kErrorAccessDenied));
        QVERIFY(!QFileInfo::exists(probeHost()));
    }

    void readsAndLinkRemovalAllowed()
    {
        FakeMachine m;
        DeepTreeRemover remover{m};
        netMachine(m);
        QVERIFY(pfs::isFile("R:\\etc\\passwd"));
        QCOMPARE(pfs::hostPath("R:\\ETC\\Passwd"), QString("/etc/passwd"));   // top-level names without case
        QByteArray data;
        QVERIFY(pfs::readAll("R:\\etc\\passwd", &data));
        QVERIFY(!data.isEmpty());
        bool ok = false;
        QVERIFY(!pfs::listDirectory("R:\\etc", &ok).isEmpty());
        QVERIFY(ok);
        // Removing the links themselves touches nothing behind them.
        QVERIFY(pfs::deleteFile("D:\\toEtc"));
        QVERIFY(pfs::removeDirectory("D:\\toVarTmp"));
        QVERIFY(!QFileInfo(m.driveHost('D') + "/toEtc").isSymLink());
        QVERIFY(QFileInfo::exists("/etc/passwd"));
        QVERIFY(QFileInfo("/var/tmp").isDir());
        // A second name of a system file may be read and removed: its other name keeps the content.
        if (m.hostExists("D:\\hard.txt")) {
            QVERIFY(pfs::readAll("D:\\hard.txt", &data));
            QCOMPARE(data, kLinkedContent);
            QVERIFY(pfs::deleteFile("D:\\hard.txt"));
            QFile linked(linkedHost());
            QVERIFY(linked.open(QIODevice::ReadOnly));
            QCOMPARE(linked.readAll(), kLinkedContent);
        }
    }
};

QTEST_GUILESS_MAIN(TestSafetyNet)
#include "tst_safetynet.moc"
