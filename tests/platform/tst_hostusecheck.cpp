// The check that keeps host access inside src/platform, run over a small source tree.
#include <QProcess>
#include <QTest>

// Each row becomes a source tree of its own with a single file, and the script's exit code is the
// verdict: zero means accepted, anything else flagged.
class TestHostUseCheck : public QObject {
    Q_OBJECT
private slots:
    // The folder in the first column counts as much as the line: QFile is flagged under engine but
    // accepted under platform. The accepted rows are near misses of flagged ones, such as f.open(
    // beside ::open(, or an enum value of QStandardPaths beside a call to it.
    void flagsHostUse_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<bool>("flagged");
        QTest::newRow("host header") << "app/a.cpp" << QByteArray("#include <sys/stat.h>") << true;
        QTest::newRow("filesystem header") << "app/a.cpp" << QByteArray("#include <filesystem>") << true;
        QTest::newRow("path in /etc") << "app/a.cpp" << QByteArray("auto p = \"/etc/passwd\";") << true;
        QTest::newRow("path in /boot") << "app/a.cpp" << QByteArray("auto p = \"/boot/grub\";") << true;
        QTest::newRow("path /lib64") << "app/a.cpp" << QByteArray("auto p = \"/lib64\";") << true;
        QTest::newRow("QFile on a host path") << "engine/e.cpp" << QByteArray("QFile f(name);") << true;
        QTest::newRow("QDir call") << "engine/e.cpp" << QByteArray("QDir().mkpath(p);") << true;
        QTest::newRow("host standard paths") << "app/a.cpp"
                                             << QByteArray("auto h = QStandardPaths::writableLocation(l);") << true;
        QTest::newRow("std::filesystem") << "app/a.cpp" << QByteArray("std::filesystem::remove_all(p);") << true;
        QTest::newRow("fopen") << "app/a.cpp" << QByteArray("FILE *f = fopen(p, \"w\");") << true;
        QTest::newRow("system open") << "app/a.cpp" << QByteArray("int fd = ::open(p, 0);") << true;
        QTest::newRow("layer open") << "app/a.cpp" << QByteArray("f.open(path, File::Read, File::OpenExisting);") << false;
        QTest::newRow("member named rename") << "app/a.cpp" << QByteArray("bool Store::rename(const QString &a)") << false;
        QTest::newRow("location enum") << "app/a.cpp"
                                       << QByteArray("shell::writableLocation(QStandardPaths::HomeLocation);") << false;
        QTest::newRow("include of a Qt class") << "app/a.cpp" << QByteArray("#include <QDir>") << false;
        // The text names a Qt file class and holds an escaped quote, so the script must not take
        // it for code or lose its place in the string.
        QTest::newRow("comment") << "app/a.cpp" << QByteArray("    // not QFileInfo: \"\\\" is no separator") << false;
        QTest::newRow("inside the layer") << "platform/p.cpp" << QByteArray("QFile f(\"/etc/x\");") << false;
    }
    void flagsHostUse()
    {
        QFETCH(QString, file);
        QFETCH(QByteArray, line);
        QFETCH(bool, flagged);
        const QString script = QFINDTESTDATA("../../scripts/check-host-use.sh");
        // QFINDTESTDATA gives an empty string when it finds nothing. Without this check bash could
        // fail for lack of a script, and its nonzero exit code would pass for a flagged line.
        QVERIFY(!script.isEmpty());
        QTemporaryDir src;
        const QString path = src.path() + "/" + file;
        // QFile doesn't create missing folders, so app, engine or platform must exist before the
        // open.
        QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("int x;\n" + line + "\n");
        // Closing writes out the buffered text; otherwise the script, a separate process, could
        // read an empty file.
        f.close();
        QProcess p;
        p.start("bash", {script, src.path()});
        QVERIFY(p.waitForFinished(30000));
        QCOMPARE(p.exitCode() != 0, flagged);
    }
};

QTEST_GUILESS_MAIN(TestHostUseCheck)
#include "tst_hostusecheck.moc"
