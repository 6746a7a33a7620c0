// A user's own read-only files and folders, erased by the program run unattended as that user
// (not root, which permissions never stop) on a loop-mounted ext4 image: the owner gets write
// (and a folder search) permission for the erasure, as clearing the read-only attribute does; another user's file in
// the same folder stays whole, and what stays (that folder, a file that could not be erased)
// gets its mode back.
#include "FakeMachine.h"
#include "KvfProcess.h"
#include "LoopMount.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QTest>
#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr qint64 kMiB = 1 << 20;
constexpr int kBoundedWaitMs = 180000;
const QString kLogFile = QStringLiteral("C:\\Logs\\Kestrova.log");
const QByteArray kOthers = "OTHER-USERS-CONTENT-";

// Lines of "<tag><running number>\n" up to `size` bytes: the tag is on every block of the file.
QByteArray markerLines(const QByteArray &tag, qint64 size)
{
    QByteArray out;
    for (qint64 n = 0; out.size() < size; ++n)
        out += tag + QByteArray::number(n).rightJustified(8, '0') + '\n';
    out.truncate(size);
    return out;
}

struct TestUser {
    uid_t uid = 0;
    gid_t gid = 0;
};

// The unprivileged account the program runs as.
std::optional<TestUser> unprivilegedUser()
{
    const passwd *pw = ::getpwnam("nobody");
    if (!pw || pw->pw_uid == 0)
        return std::nullopt;
    return TestUser{pw->pw_uid, pw->pw_gid};
}

bool own(const QString &host, const TestUser &user, mode_t mode)
{
    const QByteArray p = QFile::encodeName(host);
    return ::chown(p.constData(), user.uid, user.gid) == 0 && ::chmod(p.constData(), mode) == 0;
}

mode_t modeOf(const QString &host)
{
    struct stat st {};
    return ::lstat(QFile::encodeName(host).constData(), &st) == 0 ? (st.st_mode & 07777) : mode_t(-1);
}

uid_t ownerOf(const QString &host)
{
    struct stat st {};
    return ::lstat(QFile::encodeName(host).constData(), &st) == 0 ? st.st_uid : uid_t(-1);
}

// Sanitized builds: the program writes its reports where the test's own go; that folder takes
// the other user's files too.
void letUserWriteSanitizerReports()
{
    for (const char *name : {"ASAN_OPTIONS", "UBSAN_OPTIONS"}) {
        for (const QString &option : qEnvironmentVariable(name).split(u':')) {
            if (!option.startsWith(QStringLiteral("log_path=")))
                continue;
            const QString folder = QFileInfo(option.mid(9)).absolutePath();
            ::chmod(QFile::encodeName(folder).constData(), 01777);
        }
    }
}

// kvf with the arguments, run as the user (no supplementary groups) until it ends.
KvfRun runKvfAs(const FakeMachine &m, const QStringList &arguments, const TestUser &user)
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("KVF_MACHINE"), m.dir());
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("HOME"), m.dir());
    env.remove(QStringLiteral("XDG_RUNTIME_DIR"));
    p.setProcessEnvironment(env);
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.setWorkingDirectory(m.dir());
    p.setChildProcessModifier([user] {
        if (::setgroups(0, nullptr) != 0 || ::setgid(user.gid) != 0 || ::setuid(user.uid) != 0 || ::getuid() == 0)
            ::_exit(126);
    });
    p.start(kvfBinary(), arguments);
    return finishKvf(&p, kBoundedWaitMs);
}

} // namespace

class TestOwnerReadOnly : public QObject {
    Q_OBJECT

private slots:
    void ownReadOnlyErasedOthersKept()
    {
        if (!loopmount::isRoot())
            QSKIP("needs root to give the files to an unprivileged user and run the program as that user (label root)");
        const std::optional<TestUser> user = unprivilegedUser();
        if (!user)
            QSKIP("no unprivileged account \"nobody\" on this machine");

        FakeMachine m;
        m.addDrive('D', "ext4", "Data");
        m.seedRegistry("[HKEY_CURRENT_USER\\SOFTWARE\\Korvane\\Kestrova File Erasure]\n"
                       "\"Kestrova File EnableLoging\"=dword:00000001\n"
                       "\"Log file path\"=\"C:\\\\Logs\"\n\n"
                       "[HKEY_CURRENT_USER\\SOFTWARE\\Korvane\\Kestrova File]\n"
                       "\"Path\"=\"C:\\\\Program Files\\\\Kestrova File Eraser\"\n");
        m.install();
        m.makeDir("C:\\Logs");
        const QString image = m.dir() + "/d.img";
        auto removeImage = qScopeGuard([&] { QFile::remove(image); });
        QString error;
        QVERIFY2(loopmount::makeImage(image, 64 * kMiB, "ext4", &error), qPrintable(error));
        loopmount::Mount mount;
        if (!mount.mount(image, m.driveHost('D'), &error))
            QSKIP(qPrintable("loop mount not available: " + error));

        // D:\Own (0500) holds the user's read-only files, a read-only sub-folder with more, and
        // a file of root; D:\Mine\c.bin is a read-only file listed by itself.
        const struct { const char *path; const char *tag; } owned[] = {
            {"D:\\Own\\a.bin", "KVF-RO-A-"},
            {"D:\\Own\\Sub\\b.bin", "KVF-RO-B-"},
            {"D:\\Own\\Sub\\Deeper\\d.bin", "KVF-RO-D-"},
            {"D:\\Own\\Sub\\Closed\\e.bin", "KVF-RO-E-"},
            {"D:\\Mine\\c.bin", "KVF-RO-C-"},
        };
        for (const auto &f : owned)
            m.writeFile(QString::fromLatin1(f.path), markerLines(f.tag, 64 * 1024));
        const QByteArray others = markerLines(kOthers, 16 * 1024);
        m.writeFile("D:\\Own\\root.txt", others);
        // A read-only file with a second name elsewhere cannot be erased: it keeps its mode.
        const QByteArray linked = markerLines("KVF-RO-LINKED-", 8 * 1024);
        m.writeFile("D:\\Keep\\linked.bin", linked);
        QCOMPARE(::link(QFile::encodeName(m.host("D:\\Keep\\linked.bin")).constData(),
                        QFile::encodeName(m.host("D:\\Own\\linked.bin")).constData()), 0);
        m.writeFile(m.programDir() + "\\KVFTask\\Nightly", "D:\\Own\r\nD:\\Mine\\c.bin\r\nTotalFiles=2\r\n");

        // Everything the run touches is the user's; then the modes, innermost first.
        QCOMPARE(loopmount::run({"chown", "-R", QStringLiteral("%1:%2").arg(user->uid).arg(user->gid), m.dir()}), 0);
        QVERIFY(own(m.host("D:\\Own\\root.txt"), TestUser{0, 0}, 0644));
        QVERIFY(own(m.host("D:\\Own\\linked.bin"), *user, 0400));
        for (const auto &f : owned)
            QVERIFY(own(m.host(QString::fromLatin1(f.path)), *user, 0400));
        for (const char *folder : {"D:\\Own\\Sub\\Deeper", "D:\\Own\\Sub", "D:\\Own"})
            QVERIFY(own(m.host(QString::fromLatin1(folder)), *user, 0500));
        QVERIFY(own(m.host("D:\\Own\\Sub\\Closed"), *user, 0400));   // not even searchable
        QVERIFY(own(m.host("D:\\Mine"), *user, 0500));
        letUserWriteSanitizerReports();
        QCOMPARE(loopmount::run({"sync"}), 0);
        for (const auto &f : owned)
            QVERIFY2(loopmount::countIn(image, f.tag) > 0, f.path);   // the scan below can see them

        const KvfRun run = runKvfAs(m, {"$KVFST-Nightly"}, *user);
        const QString log = readProcessLog(m, kLogFile);
        QVERIFY2(run.finished, qPrintable(run.output));
        QVERIFY2(run.exitCode != 126, "the program could not be started as the unprivileged user");
        // The folder that keeps root's file is not erased: exit code 2, and its line says so.
        QCOMPARE(run.exitCode, 2);
        QVERIFY2(log.contains("D:\\Own\\root.txt"), qPrintable(log + run.output));

        // The user's files and folders are gone; root's file is as it was, and so is the mode of
        // the folders that stay.
        for (const auto &f : owned)
            QVERIFY2(!m.hostExists(QString::fromLatin1(f.path)), qPrintable(QString::fromLatin1(f.path) + "\n" + log));
        QVERIFY2(!m.hostExists("D:\\Own\\Sub"), qPrintable(log));
        QCOMPARE(m.readFile("D:\\Own\\root.txt"), others);
        QCOMPARE(ownerOf(m.host("D:\\Own\\root.txt")), uid_t(0));
        QCOMPARE(modeOf(m.host("D:\\Own\\root.txt")), mode_t(0644));
        QCOMPARE(m.readFile("D:\\Own\\linked.bin"), linked);
        QCOMPARE(modeOf(m.host("D:\\Own\\linked.bin")), mode_t(0400));
        QCOMPARE(QDir(m.host("D:\\Own")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                 (QStringList{"linked.bin", "root.txt"}));
        QCOMPARE(modeOf(m.host("D:\\Own")), mode_t(0500));
        QCOMPARE(modeOf(m.host("D:\\Mine")), mode_t(0500));

        // Their bytes are gone from the medium, not only their names.
        QCOMPARE(loopmount::run({"sync"}), 0);
        QVERIFY(mount.unmount(&error));
        for (const auto &f : owned)
            QCOMPARE(loopmount::countIn(image, f.tag), qint64(0));
        QVERIFY(loopmount::countIn(image, kOthers) > 0);
    }
};

QTEST_MAIN(TestOwnerReadOnly)
#include "tst_owner_readonly.moc"
