// The fast judge of a folder walk gives every file the verdict the protected-path rules give it
// (isErasableWalkEntry), also where only the file's name brings a rule into play: names that
// complete a system folder, a profile folder, a kept folder or a boot-file name, "all users",
// short-name and trimmed spellings; and on the system volume, a data volume and a boot volume.
#include "FakeMachine.h"

#include "app/ProtectedPaths.h"
#include "platform/FileSystem.h"
#include "platform/WinPath.h"

#include <QTest>

namespace fs = platform::fs;

// Each row is judged twice, by the fast judge and by the full rules, and both must agree with the
// expected value. The facts are built once and shared by all rows, so no row may change them.
class TestWalkJudge : public QObject {
    Q_OBJECT
    FakeMachine m_machine;
    PathRuleFacts m_facts;

private slots:
    void initTestCase()
    {
        // Facts, folders and drives are described before install(); the files are written once the
        // machine is in place.
        m_machine.setFact("buildNumber", 19045.0);
        m_machine.setShellFolder("Profile", "C:\\Users\\alice");
        m_machine.addDrive('D', "NTFS", "Data");
        m_machine.addDrive('E', "NTFS", "Boot");
        m_machine.install();
        m_machine.writeFile("E:\\Boot\\BCD", "x");
        m_machine.writeFile("E:\\Boot\\BCD.LOG", "x");
        QVERIFY(fs::setAttributes("E:\\Boot\\BCD.LOG", fs::kAttrArchive | fs::kAttrSystem | fs::kAttrHidden));
        // Taken after the files and attributes above exist. The profile, the kept folder and the
        // origin are then added to what the machine itself reports.
        m_facts = pathrules::machineFacts();
        m_facts.profiles << "C:\\Users\\alice";
        m_facts.keptFolders << "D:\\Tools\\App";
        m_facts.eraseOrigin = 6;
    }

    void sameVerdictAsTheRules_data()
    {
        QTest::addColumn<QString>("root");
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("erasable");
        QTest::newRow("plain file") << "C:\\Data" << "C:\\Data\\Sub" << "plain.txt" << true;
        QTest::newRow("completes C:\\Windows") << "C:\\" << "C:\\" << "windows.txt" << false;
        QTest::newRow("completes C:\\ProgramData") << "C:\\" << "C:\\" << "ProgramData" << false;
        QTest::newRow("all users in the name") << "C:\\Data" << "C:\\Data" << "All Users.txt" << false;
        QTest::newRow("completes the profile's AppData") << "C:\\Users\\alice" << "C:\\Users\\alice" << "AppData.lnk" << false;
        QTest::newRow("completes the profile's Templates") << "C:\\Users\\alice" << "C:\\Users\\alice" << "Templates.txt" << false;
        // One level further down, the same name no longer touches the profile's own folder.
        QTest::newRow("templates deeper") << "C:\\Users\\alice" << "C:\\Users\\alice\\Docs" << "templates" << true;
        QTest::newRow("boot file name in the profile") << "C:\\Users\\alice" << "C:\\Users\\alice" << "NTUSER.DAT" << false;
        QTest::newRow("boot file name deeper") << "C:\\Users\\alice" << "C:\\Users\\alice\\Docs\\Deep" << "ntuser.txt" << true;
        QTest::newRow("boot file at the root") << "C:\\" << "C:\\" << "pagefile.sys" << false;
        QTest::newRow("users gate in the name") << "C:\\Data" << "C:\\Data" << "users.txt" << true;
        QTest::newRow("the kept folder's name") << "D:\\Tools" << "D:\\Tools" << "App" << false;
        // Unlike the system folders above, a kept folder is matched by its whole name, so "App2"
        // beside "App" stays erasable.
        QTest::newRow("kept folder's name, longer") << "D:\\Tools" << "D:\\Tools" << "App2" << true;
        QTest::newRow("recycle bin on a data volume") << "D:\\Data" << "D:\\Data" << "$Recycle.Bin.txt" << false;
        // The same name is judged three ways: erasable on D:, refused at the root of E:, and
        // erasable again deep inside E:.
        QTest::newRow("data volume file") << "D:\\Data" << "D:\\Data" << "bootmgr" << true;
        QTest::newRow("boot volume root file") << "E:\\" << "E:\\" << "bootmgr" << false;
        QTest::newRow("boot volume deep file") << "E:\\" << "E:\\Docs\\More\\And\\Deeper\\Still" << "bootmgr" << true;
        QTest::newRow("boot volume windows") << "E:\\" << "E:\\Data" << "x.txt" << true;
        QTest::newRow("short-name spelling") << "C:\\Data" << "C:\\Data" << "REPORT~1.TXT" << true;
        // Windows drops a trailing dot from a name, so this spelling means C:\Windows itself.
        QTest::newRow("trailing dot") << "C:\\" << "C:\\" << "Windows." << false;
    }
    void sameVerdictAsTheRules()
    {
        QFETCH(QString, root);
        QFETCH(QString, folder);
        QFETCH(QString, name);
        QFETCH(bool, erasable);
        const pathrules::WalkJudge judge(m_facts, root);
        QVERIFY2(judge.folderErasable(folder) || folder == root, "the folder itself must be erasable");
        const QString path = platform::winpath::join(folder, name);
        const bool rules = pathrules::isErasableWalkEntry(m_facts, path, false, pathrules::isBootVolume(root));
        // enter() yields the state for one folder, which fileErasable() then uses for the names in
        // it. A failure here means that judge and rules differ; a failure on the next line means
        // that the rules themselves give another verdict than the row.
        QCOMPARE(judge.fileErasable(judge.enter(folder), path, name), rules);
        QCOMPARE(rules, erasable);
    }
};

QTEST_MAIN(TestWalkJudge)
#include "tst_walkjudge.moc"
