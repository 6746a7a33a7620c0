// The program installed into a prefix of its own and run from there on the machine a user
// has: an unattended erasure reads its task from, and writes everything into, the user's data
// folder, the installed files stay as installed, and the private database server it starts is
// gone when it ends.
#include "platform/LocalDatabaseServer.h"
#include "TestDatabase.h"

#include <QCryptographicHash>
#include <QDirIterator>
#include <QProcess>
#include <QTemporaryDir>
#include <QProcessEnvironment>
#include <QTest>

#include <pwd.h>
#include <unistd.h>

namespace {

// Every installed entry with its kind, size, mode and contents.
QStringList snapshot(const QString &root)
{
    QStringList out;
    // Hidden and System bring in dot files and broken links, which an ordinary listing leaves out.
    QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo fi(it.next());
        // The path is taken relative to the root. A link is described by its target instead of a
        // size, so pointing it elsewhere shows up.
        QString line = fi.filePath().mid(root.size()) + QStringLiteral(" %1 %2")
                                                            .arg(fi.isSymLink() ? fi.symLinkTarget() : QString::number(fi.size()))
                                                            .arg(int(fi.permissions()), 0, 16);
        QFile f(fi.filePath());
        // Links are not opened, because that would read the file behind them. The hash catches a
        // change that keeps the size.
        if (fi.isFile() && !fi.isSymLink() && f.open(QIODevice::ReadOnly))
            line += u' ' + QString::fromLatin1(QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256).toHex());
        out << line;
    }
    // The iterator promises no order, and the two snapshots are compared entry by entry.
    out.sort();
    return out;
}

bool ownerOnly(const QString &path)
{
    // In Qt's permission bits the last two hex digits stand for group and others, so 0x0077 covers
    // read, write and execute for both.
    return (QFileInfo(path).permissions() & 0x0077) == QFileDevice::Permissions();
}

void writeFile(const QString &path, const QByteArray &data)
{
    // Makes the parent folders as well, with the ordinary permissions of the process.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(data);
}

} // namespace

class TestInstalledProgram : public QObject {
    Q_OBJECT
    QTemporaryDir m_root{recordsScratchDir() + "/installed-XXXXXX"};
    // Set once in initTestCase(); the later snapshots hold only if no test changes anything below
    // it.
    QString m_prefix;

private slots:
    // Runs once before the tests, and Qt skips them all if it fails, so none of them meets a
    // half-made installation.
    void initTestCase()
    {
        QVERIFY(m_root.isValid());
        m_prefix = m_root.path() + "/prefix";
        QProcess install;
        // Error output is merged in, so that a failed installation explains itself in the test's
        // message.
        install.setProcessChannelMode(QProcess::MergedChannels);
        install.start(QStringLiteral(KVF_CMAKE), {"--install", KVF_BUILD_ROOT, "--prefix", m_prefix});
        QVERIFY(install.waitForFinished(300000));
        QVERIFY2(install.exitCode() == 0, install.readAll().constData());
    }

    void installedLayout()
    {
        const QFileInfo program(m_prefix + "/lib/kestrova-file-eraser/kvf");
        QVERIFY(program.isFile() && program.isExecutable());
        const QFileInfo link(m_prefix + "/bin/kvf");
        QVERIFY(link.isSymLink());
        // Both sides are resolved fully, so the comparison also holds when the scratch folder is
        // itself reached through a link.
        QCOMPARE(link.canonicalFilePath(), program.canonicalFilePath());
        QFile entry(m_prefix + "/share/applications/kestrova-file-eraser.desktop");
        QVERIFY(entry.open(QIODevice::ReadOnly));
        const QByteArray text = entry.readAll();
        QVERIFY(text.startsWith("[Desktop Entry]\n"));
        // The entry must carry the prefix chosen at installation. The line breaks on both sides
        // make this the whole line, with no arguments after the path.
        QVERIFY2(text.contains("\nExec=" + QFile::encodeName(m_prefix) + "/bin/kvf\n"), text.constData());
        QVERIFY(text.contains("\nIcon=kestrova-file-eraser\n"));
        QFile icon(m_prefix + "/share/icons/hicolor/scalable/apps/kestrova-file-eraser.svg");
        QVERIFY(icon.open(QIODevice::ReadOnly));
        QVERIFY(icon.readAll().contains("<svg"));
        for (const char *catalogue : {"DE/LANG_DE.qm", "JA/qt_ja.qm", "DU/qt_du.qm"})
            QVERIFY2(QFileInfo(m_prefix + "/lib/kestrova-file-eraser/Translation/" + catalogue).isFile(), catalogue);
    }

    // A scheduled task of the user, run by the installed program without any machine
    // description of the test's: the file is erased, the task, log and launch record are the
    // user's, the installed files are untouched, and the records outlive the server's stop.
    void unattendedErasureFromThePrefix()
    {
        const QString home = m_root.path() + "/home", data = home + "/.local/share/KestrovaFileEraser";
        const passwd *pw = getpwuid(geteuid());
        QVERIFY(pw);
        const QString user = QString::fromLocal8Bit(pw->pw_name);
        writeFile(home + "/Docs/secret.txt", "INSTALLED-MARK, erase me");
        writeFile(home + "/Docs/kept.txt", "not listed");
        // The task as the program stores it: one Windows path for each line, then the count, with
        // CRLF line ends. The file name Weekly is what the start argument refers to.
        writeFile(data + "/program/KVFTask/Weekly",
                  ("C:\\Users\\" + user + "\\Docs\\secret.txt\r\nTotalFiles=1\r\n").toUtf8());
        // Taken before the run, since the comparison afterwards is what shows that the program
        // wrote nothing into its own folder.
        const QStringList before = snapshot(m_prefix);

        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // A description inherited from the test environment would put the run on another machine
        // than the user's.
        env.remove("KVF_MACHINE");
        env.insert("HOME", home);
        env.insert("XDG_DATA_HOME", home + "/.local/share");
        // The program can then start where there is no display.
        env.insert("QT_QPA_PLATFORM", "offscreen");
        p.setProcessEnvironment(env);
        p.setProcessChannelMode(QProcess::MergedChannels);
        p.setWorkingDirectory(home);
        // Started through the link in bin, as the desktop entry does. No shell is involved, so the
        // dollar sign reaches the program unchanged.
        p.start(m_prefix + "/bin/kvf", {"$KVFST-Weekly"});
        QVERIFY(p.waitForFinished(600000));
        const QString output = QString::fromLocal8Bit(p.readAll());
        // The exit code means something only after a normal exit, so both are checked.
        QVERIFY2(p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0, qPrintable(output));

        QVERIFY2(!QFileInfo::exists(home + "/Docs/secret.txt"), qPrintable(output));
        QVERIFY(QFileInfo::exists(home + "/Docs/kept.txt"));
        QCOMPARE(snapshot(m_prefix), before);
        // The first two folders were made by writeFile() with ordinary permissions, so the run
        // itself has to close them to group and others.
        for (const QString &own : {data, data + "/program", data + "/machine"})
            QVERIFY2(ownerOnly(own), qPrintable(own));
        QFile log(data + "/program/KVLOGFILE/Kestrova.log");
        QVERIFY(log.open(QIODevice::ReadOnly));
        const QByteArray bytes = log.readAll();
        // The log is UTF-16, so the number of characters is half the number of bytes.
        const QString logText = QString::fromUtf16(reinterpret_cast<const char16_t *>(bytes.constData()), bytes.size() / 2);
        QVERIFY2(logText.contains("End Erasing Process"), qPrintable(logText));
        QVERIFY(QFileInfo(data + "/program/args_path").isFile());

        // The program's own server ended with it; started again, it holds the process.
        const QString dbDir = data + "/mariadb";
        // Has to come before ensureRunning(), which would start the server and hide one that had
        // been left behind.
        QVERIFY(!platform::LocalDatabaseServer::running(dbDir));
        QString error;
        const auto server = platform::LocalDatabaseServer::ensureRunning(dbDir, 0, &error);
        QVERIFY2(server, qPrintable(error));
        {
            // The block closes the connection before the server is stopped.
            RawConnection db({server->host, server->port, server->user, server->password}, "KestrovaFileDB");
            QVERIFY2(db.ok(), qPrintable(db.error()));
            const auto rows = db.rows("SELECT Status, SuccesfullErased FROM ProcessInfo");
            // Exactly one row is expected: one process, completed, with the one listed file
            // erased. A second process record would fail the comparison.
            QCOMPARE(rows, (QList<QStringList>{{"Completed", "1"}}));
        }
        // Leaves no server working in the scratch folder when that folder is removed.
        QVERIFY(platform::LocalDatabaseServer::stop(dbDir));
    }
};

QTEST_GUILESS_MAIN(TestInstalledProgram)
#include "tst_installedprogram.moc"
