/*
 * Tests ProcessRunner::run(), which starts real host programs and answers for Windows programs
 * such as cmd.exe, systeminfo, powershell and taskkill itself. A RunResult tells apart three
 * outcomes: not started, ended with an exit code, and stopped at the time limit. Tests that depend
 * on Windows facts, files or registry install a FakeMachine first. The registered handlers and
 * delays belong to the whole process, so cleanup() resets them after each test.
 */
#include "FakeMachine.h"
#include "RenamedPrograms.h"
#include "platform/HostSystem.h"
#include "platform/ProcessRunner.h"
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QScopeGuard>
#include <QTest>

#include <csignal>
#include <unistd.h>

using namespace platform;

namespace {
// The complete line with its line end, because find passes matching lines on unchanged. It matches
// the name FakeMachine reports unless the osName fact is set.
const QByteArray kOsLine = "OS Name:                   Microsoft Windows 10 Pro\r\n";

// A killed process keeps its /proc entry until its parent collects it, so state Z counts as gone
// just as a missing entry does.
bool processGone(qint64 pid)
{
    QFile stat(QString("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return true;
    const QByteArray s = stat.readAll();
    // The program name stands in parentheses and may itself contain blanks or ")", so the search
    // goes from the end. In "123 (sleep) Z 1" the state letter is two places after the last ")".
    // Empty content gives -1, and the process then counts as still there.
    const qsizetype close = s.lastIndexOf(')');
    return close > 0 && s.mid(close + 2, 1) == "Z";
}
} // namespace

class TestProcessRunner : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs this after every test and data row, also after a failed one. The schtasks
    // handler has to go because it refers to a local variable of the test that set it.
    void cleanup()
    {
        ProcessRunner::setStandInDelay("powershell.exe", 0);
        ProcessRunner::setStandInDelay("systeminfo", 0);
        ProcessRunner::setStandIn("schtasks", {});
    }

    // ---- host programs ----

    void argumentsReachProgramUnchanged()
    {
        // printf repeats its format for each argument, so every "|" marks where one ended. Since
        // $HOME, * and ; come out as written, no shell has read the line.
        const RunResult r = ProcessRunner::run("printf", {"%s|", "a b", "$HOME", "*", "x;y", "\"q\""});
        QVERIFY(r.started);
        QVERIFY(!r.timedOut);
        QCOMPARE(r.exitCode, 0);
        QCOMPARE(r.standardOutput, QByteArray("a b|$HOME|*|x;y|\"q\"|"));
    }

    void exitCodeAndBothStreams()
    {
        const RunResult r = ProcessRunner::run("/bin/sh", {"-c", "echo out; echo err >&2; exit 3"});
        QVERIFY(r.started);
        QCOMPARE(r.exitCode, 3);
        QCOMPARE(r.standardOutput, QByteArray("out\n"));
        QCOMPARE(r.standardError, QByteArray("err\n"));
    }

    // The limit ends the program and whatever it started.
    void timeLimitKillsProgramAndChildren()
    {
        QElapsedTimer t;
        t.start();
        // The shell starts a sleep in the background, prints its process id and waits, so the
        // result holds the child's id although the program is cut off. Output written before the
        // limit is kept, and the exit code is then -1.
        const RunResult r = ProcessRunner::run("/bin/sh", {"-c", "sleep 30 & echo $!; wait"}, 500);
        QVERIFY(r.started);
        QVERIFY(r.timedOut);
        QCOMPARE(r.exitCode, -1);
        // Well below the 30 seconds of the sleep. A surviving child would hold the output pipe
        // open, and a runner waiting for its end would be stuck that long.
        QVERIFY(t.elapsed() < 10000);
        bool ok = false;
        const qint64 child = r.standardOutput.trimmed().toLongLong(&ok);
        QVERIFY2(ok, r.standardOutput.constData());
        // The end of a process may show a little later, so this is polled for up to five seconds.
        QTRY_VERIFY_WITH_TIMEOUT(processGone(child), 5000);
    }

    // None of these has a registered handler or an existing host file. The outcome must be "not
    // started", which callers can tell from a program that ran and failed.
    void missingProgramsDoNotStart_data()
    {
        QTest::addColumn<QString>("program");
        QTest::newRow("windows program by name") << "generate_token_json.exe";
        QTest::newRow("windows path") << "C:\\Tools\\helper.exe";
        QTest::newRow("unmapped drive") << "Q:\\x\\y.exe";
        QTest::newRow("host path") << "/nonexistent/program";
    }
    void missingProgramsDoNotStart()
    {
        QFETCH(QString, program);
        FakeMachine m;
        m.install();
        const RunResult r = ProcessRunner::run(program, {"--x"}, 2000);
        QVERIFY(!r.started);
        QVERIFY(!r.timedOut);
        QVERIFY(r.standardOutput.isEmpty());
    }

    // ---- systeminfo and cmd.exe ----

    void systemInfoThroughCmd_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QByteArray>("output");
        QTest::addColumn<int>("exitCode");
        // The command line arrives whole or in pieces, and every form must lead to the same pipe.
        // The exit code is that of find, the last program in it: 0 for a match, 1 for none, 2 for
        // a missing search string.
        const QStringList whole{"/c", "systeminfo | find \"OS Name\""};
        QTest::newRow("one argument") << "cmd.exe" << whole << kOsLine << 0;
        QTest::newRow("split, quoted") << "cmd.exe" << QStringList{"/c", "systeminfo", "|", "find", "\"OS Name\""} << kOsLine << 0;
        // The quotes are absent from this last argument. When the pieces are joined they must be
        // put back, or find would see two words.
        QTest::newRow("split, blank in argument") << "cmd.exe" << QStringList{"/c", "systeminfo", "|", "find", "OS Name"} << kOsLine << 0;
        // The outer pair of quotes encloses the whole line and is taken off, while the pair around
        // OS Name stays.
        QTest::newRow("quoted line") << "cmd" << QStringList{"/C", "\"systeminfo | find \"OS Name\"\""} << kOsLine << 0;
        QTest::newRow("full path, upper case") << "C:\\Windows\\System32\\CMD.EXE" << whole << kOsLine << 0;
        QTest::newRow("find is case-sensitive") << "cmd.exe" << QStringList{"/c", "systeminfo | find \"os name\""} << QByteArray() << 1;
        QTest::newRow("find /i") << "cmd.exe" << QStringList{"/c", "systeminfo | find /i \"os name\""} << kOsLine << 0;
        // With /c find prints the number of matching lines instead of the lines.
        QTest::newRow("find /c") << "cmd.exe" << QStringList{"/c", "systeminfo | find /c \"OS Name\""} << QByteArray("1\r\n") << 0;
        QTest::newRow("find without a string") << "cmd.exe" << QStringList{"/c", "systeminfo | find"} << QByteArray() << 2;
    }
    void systemInfoThroughCmd()
    {
        QFETCH(QString, program);
        QFETCH(QStringList, args);
        QFETCH(QByteArray, output);
        QFETCH(int, exitCode);
        FakeMachine m;
        m.install();
        const RunResult r = ProcessRunner::run(program, args, 4000);
        // Started stays true even when find fails, because cmd itself did run.
        QVERIFY(r.started);
        QCOMPARE(r.standardOutput, output);
        QCOMPARE(r.exitCode, exitCode);
    }

    void systemInfoDirect()
    {
        FakeMachine m;
        m.setFact("osName", "Microsoft Windows 11 Enterprise");
        m.install();
        // The program name is matched without case and with or without ".exe". The output is
        // compared with the layer's own text, and the changed osName must appear in it.
        const RunResult r = ProcessRunner::run("SystemInfo.exe", {});
        QCOMPARE(r.exitCode, 0);
        QCOMPARE(r.standardOutput, host::systemInfoOutput());
        QVERIFY(r.standardOutput.contains("Microsoft Windows 11 Enterprise\r\n"));
    }

    void nonEnglishSystemInfoHasNoOsNameLine()
    {
        FakeMachine m;
        // This fact replaces the whole output. The English label is missing, so find matches
        // nothing and the caller gets exit code 1 with empty output.
        m.setFact("systeminfo", "\r\nNom de l'hôte:             KVF-TEST\r\nNom du système d'exploitation: Microsoft Windows 10 Pro\r\n");
        m.install();
        const RunResult r = ProcessRunner::run("cmd.exe", {"/c", "systeminfo | find \"OS Name\""});
        QVERIFY(r.started);
        QCOMPARE(r.exitCode, 1);
        QVERIFY(r.standardOutput.isEmpty());
    }

    // cmd runs nothing of the host: unknown commands are refused.
    void cmdRefusesUnknownCommands()
    {
        FakeMachine m;
        m.install();
        // printf does exist on the host, as the first test shows, so the failure can only come
        // from cmd refusing the command.
        const RunResult r = ProcessRunner::run("cmd.exe", {"/c", "printf hello"});
        QVERIFY(r.started);
        QCOMPARE(r.exitCode, 1);
        QVERIFY(r.standardOutput.isEmpty());
        QVERIFY(r.standardError.contains("is not recognized"));
    }

    void registeredStandInReachedThroughCmd()
    {
        FakeMachine m;
        m.install();
        QStringList seen;
        // The handler stores what it was given, so the test can see how cmd split the line. It
        // captures seen by reference and must not outlive this function.
        ProcessRunner::setStandIn("schtasks", [&seen](const QStringList &args) {
            seen = args;
            RunResult r;
            r.started = true;
            r.exitCode = 0;
            r.standardOutput = "TaskName: \\$KVFST-Weekly\r\nStatus: Ready\r\n";
            return r;
        });
        // Registered under the bare name, it is found again by full path and extension.
        QVERIFY(ProcessRunner::hasStandIn("C:\\Windows\\System32\\schtasks.exe"));
        const RunResult r = ProcessRunner::run("cmd.exe", {"/c", "schtasks /query /tn \"$KVFST-Weekly\" | find \"Status\""});
        // The quotes are gone and the dollar sign is untouched. Of the two lines the handler
        // returns, only the one with "Status" gets through find.
        QCOMPARE(seen, QStringList({"/query", "/tn", "$KVFST-Weekly"}));
        QCOMPARE(r.standardOutput, QByteArray("Status: Ready\r\n"));
    }

    // ---- powershell: the Dropbox account query ----

    void dropboxQuery_data()
    {
        QTest::addColumn<QString>("localInfo");
        QTest::addColumn<QString>("roamingInfo");
        QTest::addColumn<QString>("registry");
        QTest::addColumn<QByteArray>("output");
        // A hex(b) value is eight bytes, lowest first. The 02 in sixth place gives 2 times 256 to
        // the fifth power, the 2199023255552 expected in the rows that use this text.
        const QString quota = "[HKEY_CURRENT_USER\\Software\\Dropbox\\Attributes]\n"
                              "\"MaximumCloudQuotaBytes\"=hex(b):00,00,00,00,00,02,00,00\n";
        const QString shellFolders = "[HKEY_CURRENT_USER\\Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders]\n"
                                     "\"Personal\"=\"C:\\\\Users\\\\alice\\\\Documents\"\n"
                                     "\"{ABCD}\"=\"C:\\\\Users\\\\alice\\\\Dropbox (bob@corp.io)\\\\Work\"\n";
        QTest::newRow("local info and quota")
            << "{\"personal\": {\"path\": \"C:\\\\Users\\\\alice\\\\Dropbox\", \"email\": \"alice@example.com\"}}" << ""
            << quota << QByteArray("alice@example.com|2199023255552\r\n");
        // With no quota in the registry the answer falls back to 2147483648, which is 2 GiB.
        QTest::newRow("roaming info, no quota")
            << "" << "{\"business\": {\"email\": \"carol@firm.co.uk\"}}" << "" << QByteArray("carol@firm.co.uk|2147483648\r\n");
        // "nobody" has no @ and is passed over, so the search goes on to the next entry.
        QTest::newRow("first address-like email")
            << "{\"a\": {\"email\": \"nobody\"}, \"b\": {\"email\": \"dan@x.org\"}}" << "" << "" << QByteArray("dan@x.org|2147483648\r\n");
        // Without an info file the address is taken from the parentheses in a shell folder path.
        // The Personal value has none and is skipped.
        QTest::newRow("shell folder value")
            << "" << "" << shellFolders + quota << QByteArray("bob@corp.io|2199023255552\r\n");
        // "Music (old)" has parentheses but no Dropbox folder. The second path has two pairs, and
        // the one after DROPBOX counts, whatever its case. A quota of zero is treated like a
        // missing one.
        QTest::newRow("last parentheses, zero quota")
            << "" << ""
            << "[HKEY_CURRENT_USER\\Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders]\n"
               "\"Music\"=\"C:\\\\Music (old)\"\n"
               "\"{X}\"=\"D:\\\\Box (old)\\\\DROPBOX (eve@x.io)\"\n"
               "[HKEY_CURRENT_USER\\Software\\Dropbox\\Attributes]\n\"MaximumCloudQuotaBytes\"=dword:00000000\n"
            << QByteArray("eve@x.io|2147483648\r\n");
        QTest::newRow("nothing known") << "" << "" << "" << QByteArray("Unknown Account|2147483648\r\n");
    }
    void dropboxQuery()
    {
        QFETCH(QString, localInfo);
        QFETCH(QString, roamingInfo);
        QFETCH(QString, registry);
        QFETCH(QByteArray, output);
        FakeMachine m;
        if (!registry.isEmpty())
            m.seedRegistry(registry);
        // Registry text goes in before install(), and the info files are written after it through
        // the installed drives.
        m.install();
        if (!localInfo.isEmpty())
            m.writeFile("C:\\Users\\alice\\AppData\\Local\\Dropbox\\info.json", localInfo.toUtf8());
        if (!roamingInfo.isEmpty())
            m.writeFile("C:\\Users\\alice\\AppData\\Roaming\\Dropbox\\info.json", roamingInfo.toUtf8());
        const RunResult r = ProcessRunner::run("powershell.exe", {"-NoProfile", "-ExecutionPolicy", "Bypass", "-Command", dropboxScript()}, 4000);
        QVERIFY(r.started);
        QVERIFY(!r.timedOut);
        QCOMPARE(r.standardOutput, output);
    }

    void slowOrSilentPowerShell()
    {
        FakeMachine m;
        m.install();
        const QStringList args{"-NoProfile", "-ExecutionPolicy", "Bypass", "-Command", dropboxScript()};

        // The delay is longer than the 4000 ms limit. The lower bound of 3900 leaves room for
        // timer error, and the upper bound of 5900 shows that the runner did not sit out the full
        // 6000.
        ProcessRunner::setStandInDelay("powershell.exe", 6000);
        QElapsedTimer t;
        t.start();
        RunResult r = ProcessRunner::run("powershell.exe", args, 4000);
        QVERIFY(r.timedOut);
        QVERIFY(r.standardOutput.isEmpty());
        QVERIFY(t.elapsed() >= 3900);
        QVERIFY(t.elapsed() < 5900);

        // A delay of -1 gives a program that ends in time but prints nothing, which is not the
        // same as a timeout. The different spelling must reach the same entry as "powershell.exe".
        ProcessRunner::setStandInDelay("POWERSHELL", -1);
        r = ProcessRunner::run("powershell.exe", args, 4000);
        QVERIFY(r.started);
        QVERIFY(!r.timedOut);
        QVERIFY(r.standardOutput.isEmpty());

        // A delay shorter than the limit only makes the answer late, and its content is the usual
        // one.
        ProcessRunner::setStandInDelay("powershell.exe", 100);
        r = ProcessRunner::run("powershell.exe", args, 4000);
        QVERIFY(!r.timedOut);
        QCOMPARE(r.standardOutput, QByteArray("Unknown Account|2147483648\r\n"));
    }

    void otherPowerShellScriptsFail()
    {
        FakeMachine m;
        m.install();
        // Only the account query gets an answer. Any other script must report failure and print
        // nothing.
        const RunResult r = ProcessRunner::run("powershell.exe", {"-NoProfile", "-Command", "Remove-Item C:\\ -Recurse"});
        QVERIFY(r.exitCode != 0);
        QVERIFY(r.standardOutput.isEmpty());
    }

    // ---- taskkill ----

    // By program name only (not what it was started with, not a longer name), with its children
    // on /T; another user's process of that name stays; Windows' exit codes.
    void taskKill_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QStringList>("ended");
        QTest::addColumn<QString>("error");
        QTest::newRow("image and its tree") << QStringList{"/F", "/IM", "Dropbox.exe", "/T"} << 0
                                            << QStringList{"client", "client's child"} << "";
        QTest::newRow("without /T the child stays") << QStringList{"/f", "/im", "DROPBOX"} << 0
                                                    << QStringList{"client"} << "";
        // The longer name matches nothing that runs here, since names are compared whole. Exit
        // code 128 means no such process.
        QTest::newRow("none running") << QStringList{"/F", "/IM", "DropboxUpdate.exe", "/T"} << 128 << QStringList{}
                                      << "ERROR: The process \"DropboxUpdate.exe\" not found.\r\n";
        QTest::newRow("no image") << QStringList{"/F", "/T"} << 1 << QStringList{} << "ERROR: Invalid syntax.";
        QTest::newRow("image without its name") << QStringList{"/F", "/IM"} << 1 << QStringList{} << "ERROR: Invalid argument";
        // The valid /IM that follows does not rescue the call: an unknown option stops it before
        // any process is touched.
        QTest::newRow("an option it does not know") << QStringList{"/PID", "1", "/IM", "Dropbox.exe"} << 1 << QStringList{}
                                                    << "ERROR: Invalid argument/option - '/PID'.";
    }
    void taskKill()
    {
        QFETCH(QStringList, args);
        QFETCH(int, exitCode);
        QFETCH(QStringList, ended);
        QFETCH(QString, error);
        FakeMachine m;
        m.install();
        RenamedPrograms programs(m.dir());
        QMap<QString, qint64> pids;
        // A shell running under the name Dropbox starts a sleep, prints its process id and waits.
        // The wait keeps it alive as the parent, so there is a real tree for /T.
        QProcess *client = programs.start("/bin/sh", "bin/Dropbox", {"-c", "/bin/sleep 600 & echo $!; wait"});
        QVERIFY(client);
        pids["client"] = client->processId();
        // The child's id can be read only after the shell has printed it, and that may take a
        // while on a busy host.
        QVERIFY(client->waitForReadyRead(30000));
        pids["client's child"] = client->readLine().trimmed().toLongLong();
        QVERIFY(pids["client's child"] > 0);
        struct Other { const char *host, *program; QStringList arguments; };
        const QList<Other> others{
            {"/bin/sleep", "bin/dropboxd", {"600"}},                      // a longer name
            {"/bin/sh", "bin/sh", {"-c", "read line", "dropbox"}},   // started with the name
        };
        for (const Other &o : others) {
            QProcess *p = programs.start(o.host, o.program, o.arguments);
            QVERIFY(p);
            pids[o.program] = p->processId();
        }
        // Only root can start a program as another user. For other users this case is left out,
        // and so it is when the start fails.
        if (::getuid() == 0) {   // another user's program of that name
            QProcess *p = programs.start("/bin/sleep", "other/dropbox", {"600"}, 65534);
            if (p)
                pids["another user's"] = p->processId();
        }

        const RunResult r = ProcessRunner::run("taskkill.exe", args);
        const qint64 orphan = pids["client's child"];
        // In rows without a successful /T the sleep outlives its shell and would run on for ten
        // minutes. The guard ends it even when one of the checks below leaves the function early.
        const auto cleanUp = qScopeGuard([orphan] { ::kill(pid_t(orphan), SIGKILL); });
        QVERIFY(r.started);
        QCOMPARE(r.exitCode, exitCode);
        const QString said = QString::fromLocal8Bit(r.standardError);
        // An empty column demands silence on the error stream. Otherwise only the beginning of the
        // message is fixed.
        QVERIFY2(error.isEmpty() ? said.isEmpty() : said.startsWith(error), qPrintable(said));
        // Being alive and being listed as ended must differ for every process, so this catches
        // both a survivor and one ended by mistake.
        for (auto it = pids.cbegin(); it != pids.cend(); ++it)
            QVERIFY2(RenamedPrograms::alive(it.value()) != ended.contains(it.key()), qPrintable(it.key()));
        // The message names the process as it runs, "Dropbox", even in the row that asked for
        // DROPBOX.
        if (exitCode == 0)
            QVERIFY2(r.standardOutput.contains(QString("SUCCESS: The process \"Dropbox\" with PID %1 has been terminated.\r\n")
                                                   .arg(pids["client"]).toLocal8Bit()),
                     r.standardOutput.constData());
    }

    // The program that runs it is never ended, even when its name is asked for.
    void taskKillNeverItself()
    {
        FakeMachine m;
        // The scope is set to the folder this test runs from, so that the program itself could
        // come up as a match.
        m.setOption("taskkillScope", QCoreApplication::applicationDirPath());
        m.install();
        const QString self = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
        // Getting past this call already shows that the test was not ended. The code 128 adds that
        // it was not counted as found either.
        const RunResult r = ProcessRunner::run("taskkill", {"/F", "/IM", self + ".exe", "/T"});
        QCOMPARE(r.exitCode, 128);
    }

private:
    static QString dropboxScript()
    {
        // The body of the second "if" is only dots, so this text is not meant to be executed. The
        // answers come from the runner reading the info files and the registry on its own.
        return "$a='Unknown Account'; $p=\"$env:LOCALAPPDATA\\Dropbox\\info.json\"; "
               "if(!(Test-Path $p)){$p=\"$env:APPDATA\\Dropbox\\info.json\"}; "
               "if(Test-Path $p){...}; $q=(Get-ItemProperty 'HKCU:\\Software\\Dropbox\\Attributes').MaximumCloudQuotaBytes; "
               "Write-Output \"$a|$q\"";
    }
};

// No window system is needed, but the application object is, because the last test asks it for its
// own path.
QTEST_GUILESS_MAIN(TestProcessRunner)
#include "tst_processrunner.moc"
