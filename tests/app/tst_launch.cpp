#include "FakeMachine.h"
#include "app/LaunchDispatch.h"
#include "app/SettingsLocations.h"
#include "KvfProcess.h"
#include "platform/Settings.h"

#include <QProcess>
#include <QTest>

namespace {
const QString kListFile = QStringLiteral("C:\\Users\\alice\\AppData\\Local\\Kestrova_Ext.txt");
const QString kStarted = QStringLiteral("Application started successfully.");
// What an unattended run writes into its process log (the first run logs by default).
const QString kUnattended = QStringLiteral("Unattended erasure of the ");
const QString kLogFile = QStringLiteral("C:\\Program Files\\Kestrova File Eraser\\KVLOGFILE\\Kestrova.log");

// A machine with an install key, a D: drive holding one file, and boxes that answer themselves.
void prepareMachine(FakeMachine &m, int language = 0)
{
    m.addDrive('D', "NTFS", "Data");
    m.setOption("autoAnswerMessageBoxMs", 50);
    m.seedRegistry(QStringLiteral("[HKEY_CURRENT_USER\\SOFTWARE\\Korvane\\Kestrova File]\n"
                                  "\"Path\"=\"C:\\\\Program Files\\\\Kestrova File Eraser\"\n"
                                  "\"KVF_Language\"=dword:%1\n").arg(language, 8, 16, QChar(u'0')));
    m.install();
    m.writeFile("D:\\Data\\a.txt", "x");
    // An empty task: a task whose file is missing ends with exit code 1.
    m.writeFile(m.programDir() + "\\KVFTask\\Nightly", "TotalFiles=0\r\n");
}

// Runs one start; "interactive" once the guard is taken (the process is then ended).
QString launchKind(const FakeMachine &m, const QStringList &args, int *exitCode, QString *output)
{
    QProcess p;
    const bool interactive = startKvfUntil(&p, m, args, kStarted, 60000, output);
    if (interactive) {
        p.kill();
        p.waitForFinished(5000);
        *exitCode = 0;
        return QStringLiteral("interactive");
    }
    p.waitForFinished(30000);
    *output += QString::fromUtf8(p.readAll());
    *exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    return readProcessLog(m, kLogFile).contains(kUnattended) ? QStringLiteral("unattended") : QStringLiteral("end");
}
} // namespace

class TestLaunch : public QObject {
    Q_OBJECT
private slots:
    void launchBlockLayout()
    {
        const QDateTime t(QDate(2026, 12, 27), QTime(13, 5, 9));
        QCOMPARE(launch::LaunchBlock({"C:/kvf.exe", "2", "$KVFST-Weekly"}, t),
                 QString(29, u'-') + "\r\nTime: " + t.toString(Qt::TextDate)
                     + "\r\nEXE Path:\r\nC:/kvf.exe\r\nArguments:\r\n2\r\n$KVFST-Weekly\r\n\r\n");
        QCOMPARE(launch::LaunchBlock({}, t), QString(29, u'-') + "\r\nTime: " + t.toString(Qt::TextDate)
                                                  + "\r\nEXE Path:\r\n\r\nArguments:\r\n\r\n");
    }

    void taskNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("plain") << "Weekly" << true;
        QTest::newRow("blank and dash") << "Night run-2" << true;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("parent") << ".." << false;
        QTest::newRow("climbs out") << "..\\..\\Users\\alice\\list" << false;
        QTest::newRow("forward slash") << "sub/list" << false;
        QTest::newRow("drive") << "C:list" << false;
        QTest::newRow("parentheses") << "Backup (weekly)" << false;
        QTest::newRow("percent") << "100%" << false;
        QTest::newRow("trailing dot") << "Nightly." << false;
        QTest::newRow("leading blank") << " Nightly" << false;
        QTest::newRow("device name") << "con" << false;
        QTest::newRow("device with suffix") << "COM1.txt" << false;
        QTest::newRow("not a device") << "COM10" << true;
        QTest::newRow("traces task") << "EraseTraces" << true;
        QTest::newRow("too long") << QString(201, u'a') << false;
    }
    void taskNames()
    {
        QFETCH(QString, name);
        QFETCH(bool, accepted);
        QCOMPARE(launch::IsValidTaskName(name), accepted);
    }

    // Arguments and shell list file against the kind of run, as real processes.
    void launchKinds_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("list");        // "-" no list file, "<dir>" a folder in its place
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("line");        // expected in the output or the process log
        // The shell's list line that names no absolute path is not taken: not erased, code 2.
        QTest::addColumn<int>("exitCode");
        QTest::newRow("no arguments") << QStringList{} << "-" << "interactive" << kStarted << 0;
        QTest::newRow("2 and task, no list") << QStringList{"2", "$KVFST-Weekly"} << "-" << "end" << "Control file NOT found!" << 0;
        QTest::newRow("list is a folder") << QStringList{"2"} << "<dir>" << "end" << "Failed to open file!" << 0;
        QTest::newRow("20 is a hand-over") << QStringList{"20"} << "D:\\Data\\a.txt\n" << "unattended" << "Valid path:" << 0;
        QTest::newRow("existing then missing") << QStringList{"2"} << "D:\\Data\\a.txt\nD:\\Missing\\b.txt\n" << "interactive" << "Invalid / Not found:" << 0;
        QTest::newRow("missing then existing") << QStringList{"2"} << "D:\\Missing\\b.txt\nD:\\Data\\a.txt\n" << "unattended" << "Valid path:" << 0;
        QTest::newRow("empty list") << QStringList{"2"} << "" << "unattended" << kUnattended << 0;
        QTest::newRow("only ignored lines") << QStringList{"2"} << "relative\\x.txt\n.\n..\n  \n" << "unattended" << "Ignored invalid path:" << 2;
        QTest::newRow("own program path") << QStringList{"2"} << "C:\\Program Files\\Kestrova File Eraser\\kvf.exe\n" << "unattended" << "Ignored invalid path:" << 0;
        QTest::newRow("own path, other case") << QStringList{"2"} << "c:\\program files\\kestrova file eraser\\KVF.EXE\n" << "interactive" << "Invalid / Not found:" << 0;
        QTest::newRow("scheduled task") << QStringList{"$KVFST-Nightly"} << "-" << "unattended" << kUnattended << 0;
        QTest::newRow("task and failed list") << QStringList{"2", "$KVFST-Nightly"} << "D:\\Missing\\b.txt\n" << "unattended" << kUnattended << 0;
        QTest::newRow("task name climbing out") << QStringList{"$KVFST-..\\..\\Users\\alice\\x"} << "-" << "end" << "Invalid task name" << 0;
    }
    void launchKinds()
    {
        QFETCH(QStringList, args);
        QFETCH(QString, list);
        QFETCH(QString, kind);
        QFETCH(QString, line);
        QFETCH(int, exitCode);
        FakeMachine m;
        prepareMachine(m);
        if (list == "<dir>")
            m.makeDir(kListFile);
        else if (list != "-")
            m.writeFile(kListFile, list.toUtf8());

        int exitCodeSeen = -1;
        QString output;
        QCOMPARE(launchKind(m, args, &exitCodeSeen, &output), kind);
        QCOMPARE(exitCodeSeen, exitCode);
        const QString log = readProcessLog(m, kLogFile);
        QVERIFY2(output.contains(line) || log.contains(line), qPrintable(output + log));
        if (kind != "unattended")
            QVERIFY(!log.contains(kUnattended));

        // Every start appends its block to args_path in the program folder.
        const QString block = QString::fromUtf8(m.readFile(m.programDir() + "\\args_path"));
        QString expected = "EXE Path:\r\n" + kvfBinary() + "\r\nArguments:\r\n";
        for (const QString &a : args)
            expected += a + "\r\n";
        QVERIFY2(block.startsWith(QString(29, u'-') + "\r\nTime: "), qPrintable(block));
        QVERIFY2(block.endsWith(expected + "\r\n"), qPrintable(block));
    }

    // One interactive instance; the second warns in the stored language and ends with 0; a start
    // after the first was killed outright takes over.
    void singleInstance()
    {
        FakeMachine m;
        prepareMachine(m, 2);
        m.makeDir(m.programDir() + "\\KVLOGFILE");   // the log asks no question, whatever the load
        QProcess first;
        QString out;
        QVERIFY2(startKvfUntil(&first, m, {}, kStarted, 60000, &out), qPrintable(out));

        const KvfRun second = runKvf(m, {}, 30000);
        QVERIFY(second.finished);
        QCOMPARE(second.exitCode, 0);
        QVERIFY2(second.output.contains(QString::fromUtf8("Avertissement: Déjà en cours d'exécution")), qPrintable(second.output));
        QVERIFY(!second.output.contains(kStarted));

        // A scheduled start runs beside the interactive one.
        const KvfRun scheduled = runKvf(m, {"$KVFST-Nightly"}, 30000);
        QCOMPARE(scheduled.exitCode, 0);
        const QString log = readProcessLog(m, kLogFile);
        QVERIFY2(log.contains(kUnattended + "scheduled task Nightly"), qPrintable(scheduled.output + "\n--- log:\n" + log));

        first.kill();   // SIGKILL: no clean-up in the first process
        QVERIFY(first.waitForFinished(5000));

        QProcess third;
        QVERIFY2(startKvfUntil(&third, m, {}, kStarted, 60000, &out), qPrintable(out));
        third.kill();
        third.waitForFinished(5000);
    }

    // Cloud fillers that a cut-off run left in a recorded folder are gone once the program has
    // started, interactive or unattended; a user's file of a like name stays.
    void leftFillersGoAtEveryStart_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::newRow("interactive") << QStringList{};
        QTest::newRow("scheduled task") << QStringList{"$KVFST-Nightly"};
    }
    void leftFillersGoAtEveryStart()
    {
        QFETCH(QStringList, args);
        FakeMachine m;
        prepareMachine(m);
        const QString folder = QStringLiteral("C:\\Users\\alice\\Dropbox");
        m.writeFile(folder + "\\$$VELQTEMP_1.tmp", QByteArray(4096, '\0'));
        m.writeFile(folder + "\\$$VELQTEMP_2.tmp", QByteArray(100, '\0'));
        m.writeFile(folder + "\\$$VELQTEMP_notes.tmp", "mine");
        platform::Settings(settingskeys::userKey()).setValue("CloudFillerFolders", QStringList{folder});

        QString output;
        if (args.isEmpty()) {   // gone by the time the window is up
            int exitCode = -1;
            QCOMPARE(launchKind(m, args, &exitCode, &output), QStringLiteral("interactive"));
        } else {
            const KvfRun run = runKvf(m, args, 60000);
            output = run.output;
            QVERIFY2(run.finished && run.exitCode == 0, qPrintable(output));
        }
        QVERIFY2(!m.hostExists(folder + "\\$$VELQTEMP_1.tmp") && !m.hostExists(folder + "\\$$VELQTEMP_2.tmp"),
                 qPrintable(output));
        QCOMPARE(m.readFile(folder + "\\$$VELQTEMP_notes.tmp"), QByteArray("mine"));
    }

    void alreadyRunningTexts()
    {
        QString title, text;
        QVERIFY(launch::AlreadyRunningMessage(0, 0, &title, &text));
        QCOMPARE(title, QString("Warning"));
        QCOMPARE(text, QString("<span style='color:#175C9F; font-weight:bold;'>Already Running</span><br>An instance is already running."));
        QVERIFY(launch::AlreadyRunningMessage(6, 1, &title, &text));
        QCOMPARE(title, QString("Waarschuwing"));
        QVERIFY(text.startsWith("<span style='color:#ffffff; font-weight:bold;'>Al actief</span><br>"));
        QVERIFY(!launch::AlreadyRunningMessage(7, 0, &title, &text));
        QVERIFY(!launch::AlreadyRunningMessage(-1, 0, &title, &text));
    }
};

QTEST_GUILESS_MAIN(TestLaunch)
#include "tst_launch.moc"
