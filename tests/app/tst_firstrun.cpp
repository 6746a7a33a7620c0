/*
 * Runs the program once as an unattended child process on a simulated machine, then reads the
 * registry that run left behind. startOnce performs the run and reloads the machine's state into
 * this process, so it has to come before the lookups. keyExists and valueText read through the
 * 64-bit view and turn what they find into plain comparable results. One test begins without a
 * user key, with and without administrator rights; the other begins with a user key that is
 * already there.
 */
#include "FakeMachine.h"
#include "platform/Machine.h"
#include "platform/Registry.h"
#include "KvfProcess.h"

#include <QTest>

using platform::Hive;

namespace {
// Looked up under both the user hive and the local machine hive.
const QString kUserSub = QStringLiteral("SOFTWARE\\Korvane\\Kestrova File Erasure");

bool keyExists(Hive hive, const QString &sub)
{
    platform::RegKey k;
    return k.open(hive, sub, platform::kKeyRead, platform::RegView::View64) == platform::kErrorSuccess;
}

// "<absent>", the text of a string or the number of a DWORD.
QString valueText(Hive hive, const QString &sub, const QString &name)
{
    // A missing key and a missing value give the same text here; keyExists tells the two apart.
    platform::RegKey k;
    platform::RegValue v;
    if (k.open(hive, sub, platform::kKeyRead, platform::RegView::View64) != platform::kErrorSuccess
        || k.queryValue(name, &v) != platform::kErrorSuccess)
        return QStringLiteral("<absent>");
    // Only a DWORD of exactly four bytes is read as a number. memcpy is used because the byte
    // array's data need not be aligned for a quint32.
    if (v.type == platform::kRegDword && v.data.size() == 4) {
        quint32 n;
        memcpy(&n, v.data.constData(), 4);
        return QString::number(n);
    }
    // A string that exists but is empty comes back as "", which stays distinct from "<absent>".
    return platform::RegKey::stringFromData(v.data);
}

// One unattended start (it builds the service object and ends), then this process looks at the
// machine's registry.
void startOnce(FakeMachine &m)
{
    // An empty task: a task whose file is missing ends with exit code 1.
    m.writeFile(m.programDir() + "\\KVFTask\\Nightly", "TotalFiles=0\r\n");
    // The child process writes the registry, so the load below must follow the end of the run.
    const KvfRun run = runKvf(m, {"$KVFST-Nightly"});
    QVERIFY2(run.finished && run.exitCode == 0, qPrintable(run.output));
    platform::Machine::load(m.dir());
}
} // namespace

class TestFirstRun : public QObject {
    Q_OBJECT
private slots:
    void firstRunDefaults_data()
    {
        QTest::addColumn<bool>("elevated");
        QTest::newRow("user") << false;
        QTest::newRow("administrator") << true;
    }
    void firstRunDefaults()
    {
        QFETCH(bool, elevated);
        FakeMachine m;
        m.setElevated(elevated);
        // The policy starts at 0, so a value left alone (0) and a value written by an elevated
        // start (1) can be told apart.
        m.seedRegistry("[HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Policies\\System]\n"
                       "\"EnableLinkedConnections\"=dword:00000000\n");
        m.install();
        startOnce(m);

        const QString appDir = QString(m.programDir()).replace(u'\\', u'/');
        // An empty expected text means the value exists and is empty; "<absent>" means it must not
        // have been written. The double blanks in two of the names belong to the names.
        const struct { const char *name; QString value; } expected[] = {
            {"Kestrova File Algorithm", "0"}, {"Kestrova File Verification", "0"}, {"Junk Reminder", "0"},
            {"Theme", "0"}, {"Kestrova File EnableLoging", "1"}, {"Log file path", appDir + "/KVLOGFILE"},
            {"Report Top Logo  Image Path", appDir + "/Images/left-logo.png"}, {"Report Watermark  Image Path", ""},
            {"DataBase Password", ""}, {"CloudPassword", ""}, {"Cloud URL", ""},
            {"DataBase Port No", "1"}, {"CloudDummyId", "1"},
            {"KVF_Algorithm", "<absent>"}, {"KVF_Verification", "<absent>"}, {"Erasure Person Name", "<absent>"},
        };
        for (const auto &e : expected)
            QCOMPARE(valueText(Hive::CurrentUser, kUserSub, e.name), e.value);

        // Under the local machine only with administrator rights, and never a secret.
        QCOMPARE(keyExists(Hive::LocalMachine, kUserSub), elevated);
        const QString dumps = "SOFTWARE\\Microsoft\\Windows\\Windows Error Reporting\\LocalDumps\\kvf.exe";
        QCOMPARE(keyExists(Hive::LocalMachine, dumps), elevated);
        QCOMPARE(valueText(Hive::LocalMachine, "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Policies\\System",
                           "EnableLinkedConnections"), elevated ? QString("1") : QString("0"));
        if (elevated) {
            QCOMPARE(valueText(Hive::LocalMachine, dumps, "DumpCount"), QString("2"));
            QCOMPARE(valueText(Hive::LocalMachine, kUserSub, "Kestrova File EnableLoging"), QString("1"));
            // Both password values must exist and be empty here; a missing one would read
            // "<absent>" and fail.
            QCOMPARE(valueText(Hive::LocalMachine, kUserSub, "DataBase Password"), QString());
            QCOMPARE(valueText(Hive::LocalMachine, kUserSub, "CloudPassword"), QString());
        }
    }

    // A present user key is left alone, even when values are missing from it.
    void secondStartWritesNothing()
    {
        FakeMachine m;
        // Theme is 1 because the first-run default is 0, so an overwrite would show. The two
        // values checked as absent are ones that a first run does write.
        m.seedRegistry("[HKEY_CURRENT_USER\\SOFTWARE\\Korvane\\Kestrova File Erasure]\n\"Theme\"=dword:00000001\n");
        m.install();
        startOnce(m);
        QCOMPARE(valueText(Hive::CurrentUser, kUserSub, "Theme"), QString("1"));
        QCOMPARE(valueText(Hive::CurrentUser, kUserSub, "Kestrova File EnableLoging"), QString("<absent>"));
        QCOMPARE(valueText(Hive::CurrentUser, kUserSub, "Log file path"), QString("<absent>"));
    }
};

QTEST_GUILESS_MAIN(TestFirstRun)
#include "tst_firstrun.moc"
