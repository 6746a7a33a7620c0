/*
 * Runs the system volume clean-up on a fake C: drive and checks which files, folders and links
 * remain. The walk gets its decisions from a set of callbacks, which rulesFor builds from the real
 * path rules, an exclusion list and an optional stop. Each walking case installs its own fake
 * machine before it writes files or asks for the machine's facts, then runs the walk and looks at
 * the disk. Two cases also use the stop callback as a probe, to change the disk in the middle of
 * the walk or to count its steps.
 */
#include "FakeMachine.h"
#include "app/ErasureInputs.h"
#include "app/ProtectedPaths.h"
#include "engine/SystemVolumeCleanup.h"
#include "platform/FileSystem.h"

#include <QDir>
#include <QFile>
#include <QTest>

namespace fs = platform::fs;

namespace {
// The facts and the exclusions are captured by value, so the rules stay valid when the caller
// passes temporaries. Without a stop argument stopRequested is an empty function, which the walk
// has to accept as no stop.
SystemVolumeCleanup::Rules rulesFor(const PathRuleFacts &facts, std::function<bool()> stop = {},
                                    const QStringList &excluded = {})
{
    SystemVolumeCleanup::Rules r;
    r.isProtectedFolder = [facts](const QString &p) { return pathrules::isProtectedFolder(facts, p); };
    r.isSpecialFolder = [facts](const QString &p) { return pathrules::isSpecialFolder(facts, p); };
    r.isExcluded = [excluded](const QString &p) { return erasureinputs::isExcluded(p, excluded); };
    r.stopRequested = std::move(stop);
    return r;
}
} // namespace

class TestSystemVolumeCleanup : public QObject {
    Q_OBJECT

private slots:
    void childPaths()
    {
        // A drive root loses its trailing separator so that ChildPath can always add one: "C:" and
        // "pagefile.sys" give C:\pagefile.sys, where "C:\" would give two separators. The letter's
        // case is kept, and other folders pass unchanged.
        QCOMPARE(SystemVolumeCleanup::WalkBase("C:\\"), QString("C:"));
        QCOMPARE(SystemVolumeCleanup::WalkBase("c:\\"), QString("c:"));
        QCOMPARE(SystemVolumeCleanup::WalkBase("C:\\Data"), QString("C:\\Data"));
        QCOMPARE(SystemVolumeCleanup::ChildPath("C:", "pagefile.sys"), QString("C:\\pagefile.sys"));
        QCOMPARE(SystemVolumeCleanup::ChildPath("C:\\Data", "a"), QString("C:\\Data\\a"));
    }

    // The walk over a fake C: keeps what the rules keep (also inside folders that are neither
    // protected nor special) and deletes the rest.
    void keepsWhatTheRulesKeep_data()
    {
        QTest::addColumn<QString>("root");
        QTest::newRow("C:\\") << "C:\\";
        // The walk builds its paths from the root as given, so here they begin with c: while the
        // facts say C:. The rules must still match, or protected files would be deleted.
        QTest::newRow("c:\\ in lower case") << "c:\\";
    }
    void keepsWhatTheRulesKeep()
    {
        QFETCH(QString, root);
        FakeMachine m;
        m.addProfile("bob");
        m.install();
        const QString program = m.programDir();
        const QStringList kept = {
            "C:\\Windows\\System32\\kernel32.dll",
            "C:\\Program Files\\Tool\\tool.exe",
            program + "\\kvf.exe",
            "C:\\Users\\alice\\AppData\\Local\\settings.ini",
            "C:\\Users\\bob\\AppData\\Roaming\\x.dat",
            "C:\\mariadb\\data\\ibdata1",
            "C:\\KVLogs\\Kestrova.log",
            "C:\\pagefile.sys",
            "C:\\ProgramData\\vendor\\state.bin",
        };
        const QStringList deleted = {
            "C:\\Data\\projects\\plan.txt",
            "C:\\Data\\notes.txt",
            "C:\\temp.txt",
            "C:\\Users\\alice\\Documents\\letter.doc",
            "C:\\Users\\bob\\Pictures\\me.jpg",
            "C:\\Users\\bob\\Desktop\\todo.txt",
        };
        for (const QString &p : kept + deleted)
            m.writeFile(p, "data");
        // This file lies in a folder that no rule protects, so only its read-only attribute keeps
        // it. It also shows that one failed deletion does not end the walk.
        m.writeFile("C:\\Data\\locked\\readonly.txt", "ro");
        QVERIFY(fs::setAttributes("C:\\Data\\locked\\readonly.txt", fs::kAttrReadOnly | fs::kAttrArchive));
        m.writeFile("C:\\odd.sys", "x");
        QVERIFY(fs::setAttributes("C:\\odd.sys", 0x27));
        m.writeFile("C:\\odd2.sys", "x");
        // Differs from odd.sys by one added bit. If the walk skipped every file that has the 0x27
        // bits, rather than exactly that value, this one would be skipped too and the failures
        // would be 1, not 2.
        QVERIFY(fs::setAttributes("C:\\odd2.sys", 0x27 | 0x2000));

        PathRuleFacts facts = pathrules::machineFacts();
        // The profiles and kept folders are replaced by the test's own, so the outcome for alice,
        // bob, the program folder and the log folder does not hang on what the machine reports.
        facts.profiles = QStringList{"C:\\Users\\alice", "C:\\Users\\bob"};
        facts.keptFolders = QStringList{program, "C:\\KVLogs"};

        SystemVolumeCleanup::Stats stats;
        SystemVolumeCleanup::Run(root, rulesFor(facts), &stats);

        for (const QString &p : kept)
            QVERIFY2(m.hostExists(p), qPrintable("removed: " + p));
        for (const QString &p : deleted)
            QVERIFY2(!m.hostExists(p), qPrintable("left: " + p));
        QVERIFY(!m.hostExists("C:\\Data\\projects"));            // emptied and removed
        QVERIFY(m.hostExists("C:\\Data\\locked\\readonly.txt"));  // the deletion fails
        QVERIFY(m.hostExists("C:\\Data"));                       // still holds it
        QVERIFY(m.hostExists("C:\\odd.sys"));                    // exactly 0x27: skipped
        QVERIFY(m.hostExists("C:\\odd2.sys"));                   // a further bit: handled, and read-only
        QVERIFY(m.hostExists("C:\\Users"));
        // Folders that stay because they still hold something, such as C:\Data and C:\Data\locked,
        // are not counted as failures.
        QCOMPARE(stats.failures, 2);                             // readonly.txt and odd2.sys
        // Six files. The folder C:\Data\projects was removed as well, so folders are not part of
        // this number.
        QCOMPARE(stats.filesDeleted, deleted.size());
    }

    // The user's exclusions stay with the folders that hold them; a vanished entry keeps nothing.
    void exclusionsStay()
    {
        FakeMachine m;
        m.install();
        const QStringList kept = {"C:\\Data\\Keep\\a.txt", "C:\\Data\\Keep\\deep\\b.txt", "C:\\Data\\one.txt"};
        // KeepNot begins with the excluded name Keep but is another folder, so its file must go:
        // an exclusion covers whole path parts, not a text prefix.
        const QStringList deleted = {"C:\\Data\\other.txt", "C:\\Data\\KeepNot\\c.txt", "C:\\Work\\d.txt"};
        for (const QString &p : kept + deleted)
            m.writeFile(p, "data");
        // Three forms of entry: a folder, which covers everything below it at any depth; a file
        // with a leading bar and different case, which must still match C:\Data\one.txt; and a
        // path that does not exist.
        const QStringList excluded = {"C:\\Data\\Keep", "|c:\\data\\ONE.txt", "C:\\Gone"};

        SystemVolumeCleanup::Run("C:\\", rulesFor(pathrules::machineFacts(), {}, excluded));

        for (const QString &p : kept)
            QVERIFY2(m.hostExists(p), qPrintable("removed: " + p));
        for (const QString &p : deleted)
            QVERIFY2(!m.hostExists(p), qPrintable("left: " + p));
        QVERIFY(!m.hostExists("C:\\Work"));
    }

    // The system's junctions to protected folders are judged by their own path and stay; other
    // links are removed themselves, never followed.
    void protectedLinksStay()
    {
        FakeMachine m;
        m.install();
        m.writeFile("C:\\Users\\alice\\AppData\\Roaming\\app.ini", "keep");
        m.writeFile("C:\\Data\\target\\t.txt", "target");
        struct Link { const char *link, *target; };
        const Link links[] = {
            {"C:\\Documents and Settings", "C:\\Users"},
            {"C:\\Users\\alice\\Application Data", "C:\\Users\\alice\\AppData\\Roaming"},
            {"C:\\Data\\plain", "C:\\Data\\target"},
        };
        // QFile::link takes the target first and the link's name second, the reverse of the order
        // in the table.
        for (const Link &l : links)
            QVERIFY(QFile::link(m.host(QString::fromLatin1(l.target)), m.host(QString::fromLatin1(l.link))));
        PathRuleFacts facts = pathrules::machineFacts();
        facts.profiles = QStringList{"C:\\Users\\alice"};

        SystemVolumeCleanup::Run("C:\\", rulesFor(facts));

        QVERIFY(fs::isLink("C:\\Documents and Settings"));
        QVERIFY(fs::isLink("C:\\Users\\alice\\Application Data"));
        // Only the link itself is removed.
        QVERIFY(!fs::isLink("C:\\Data\\plain"));
        QCOMPARE(m.readFile("C:\\Users\\alice\\AppData\\Roaming\\app.ini"), QByteArray("keep"));
        // C:\Data\target is an ordinary folder with its own place in the walk, so losing this file
        // does not mean the link was followed. The untouched app.ini, behind a link that stays, is
        // the proof that links are not entered.
        QVERIFY(!m.hostExists("C:\\Data\\target\\t.txt"));   // reached by the walk itself
    }

    // A folder swapped for a link to a protected folder while the walk is inside it: the entries
    // listed before the swap are not deleted through the link.
    void folderSwappedForLinkDuringWalk()
    {
        FakeMachine m;
        m.install();
        m.writeFile("C:\\Data\\sub\\a.txt", "a");
        m.writeFile("C:\\Data\\sub\\b.txt", "b");
        m.writeFile("C:\\Windows\\System32\\b.txt", "system file");
        bool swapped = false;
        // The walk asks for a stop between entries, which makes this callback a hook into the
        // middle of it. Once a.txt is gone, sub is moved away and a link to System32 takes its
        // name, so the listed path C:\Data\sub\b.txt now leads to the system's b.txt. It returns
        // false each time, so the walk goes on. The flag is needed because a.txt is missing behind
        // the link too, and the swap would be tried again.
        const auto swapOnce = [&] {
            if (!swapped && !m.hostExists("C:\\Data\\sub\\a.txt"))
                swapped = QDir().rename(m.host("C:\\Data\\sub"), m.host("C:\\Data\\moved")) &&
                          QFile::link(m.host("C:\\Windows\\System32"), m.host("C:\\Data\\sub"));
            return false;
        };
        PathRuleFacts facts = pathrules::machineFacts();
        SystemVolumeCleanup::Run("C:\\Data", rulesFor(facts, swapOnce));
        // Without this the case would also pass when the swap never took place.
        QVERIFY(swapped);
        QCOMPARE(m.readFile("C:\\Windows\\System32\\b.txt"), QByteArray("system file"));
    }

    // A stop ends every level before its next entry; only emptied folders went.
    void stopEndsTheWalk()
    {
        FakeMachine m;
        m.install();
        for (int i = 0; i < 5; ++i)
            m.writeFile(QString("C:\\Data%1\\f.txt").arg(i), "x");
        PathRuleFacts facts = pathrules::machineFacts();
        int asked = 0;
        SystemVolumeCleanup::Stats stats;
        // The first three questions are answered with no and each later one with yes, so at most
        // three entries are handled on all levels together. A folder takes one question and the
        // file in it another: Data0, its f.txt and Data1 would use up all three with one file
        // deleted.
        SystemVolumeCleanup::Run("C:\\", rulesFor(facts, [&] { return ++asked > 3; }), &stats);
        // Entries seen: (the program's folders come first by name) ... at most three handled.
        QVERIFY(stats.filesDeleted <= 2);
        int left = 0;
        for (int i = 0; i < 5; ++i)
            left += m.hostExists(QString("C:\\Data%1\\f.txt").arg(i)) ? 1 : 0;
        // Five files less the two that may go at most.
        QVERIFY(left >= 3);
        for (int i = 0; i < 5; ++i)
            if (m.hostExists(QString("C:\\Data%1").arg(i)))
                continue;
            else
                QVERIFY(!m.hostExists(QString("C:\\Data%1\\f.txt").arg(i)));
    }
};

QTEST_GUILESS_MAIN(TestSystemVolumeCleanup)
#include "tst_systemvolumecleanup.moc"
