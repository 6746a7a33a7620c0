// The layer's own files (attributes, pending renames, their locks, the default description)
// stay in the machine folder: a link put in place of one is replaced, never written through.
#include "FakeMachine.h"
#include "platform/FileSystem.h"
#include "platform/Machine.h"
#include <QTest>

#include <unistd.h>

using namespace platform;
namespace pfs = platform::fs;

namespace {
// A missing or unreadable file reads as empty, which the callers' comparisons count as a failure.
QByteArray readHost(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
} // namespace

class TestStateFiles : public QObject {
    Q_OBJECT
private slots:
    void linksInStateAreNotFollowed_data()
    {
        QTest::addColumn<QString>("stateName");
        QTest::addColumn<QString>("op");
        // The temporary files carry the id of the process that writes them, which is this one, so
        // the link can be placed in advance.
        const QString pid = QString::number(getpid());
        QTest::newRow("attributes temp") << "attributes.json." + pid + ".tmp" << "setAttributes";
        QTest::newRow("attributes lock") << "attributes.lock" << "setAttributes";
        QTest::newRow("pending renames") << "pendingRenames.json" << "moveFileAtReboot";
        QTest::newRow("pending renames temp") << "pendingRenames.json." + pid + ".tmp" << "moveFileAtReboot";
        QTest::newRow("pending renames lock") << "pendingRenames.lock" << "moveFileAtReboot";
    }
    void linksInStateAreNotFollowed()
    {
        QFETCH(QString, stateName);
        QFETCH(QString, op);
        QTemporaryDir outside;
        // The existing target shows whether a write changes it, the absent one whether a write
        // through a dangling link creates it.
        const QString kept = outside.path() + "/kept.txt", absent = outside.path() + "/absent.txt";
        {
            QFile f(kept);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("outside");
        }
        for (const QString &target : {kept, absent}) {
            FakeMachine m;
            m.setElevated(true);
            m.install();
            m.writeFile("C:\\a.txt", "a");
            const QString link = Machine::current().statePath(stateName);
            // QFile::link() fails when the name is taken, so the link has to be made before the
            // operation creates its state file.
            QVERIFY(QFile::link(target, link));
            if (op == "setAttributes") {
                QVERIFY(pfs::setAttributes("C:\\a.txt", pfs::kAttrHidden));
                // Reading the attribute back shows that the operation did its work rather than
                // giving up at the link.
                QCOMPARE(pfs::attributes("C:\\a.txt"), uint32_t(pfs::kAttrHidden));
            } else {
                QVERIFY(pfs::moveFileAtReboot("C:\\a.txt", QString()));
                QCOMPARE(pfs::pendingRenames().size(), 1);
            }
            QCOMPARE(readHost(kept), QByteArray("outside"));
            QVERIFY(!QFileInfo::exists(absent));
        }
    }

    void defaultDescriptionNotWrittenThroughLink()
    {
        QTemporaryDir outside, machine;
        const QString absent = outside.path() + "/absent.json";
        // QFileInfo::exists() follows links, so it reports false for this name although a
        // directory entry is there.
        QVERIFY(QFile::link(absent, machine.path() + "/machine.json"));   // dangling
        Machine::createDefault(machine.path());
        QVERIFY(!QFileInfo::exists(absent));
        // isSymLink() looks at the entry itself: a regular file must have taken the link's place.
        QVERIFY(!QFileInfo(machine.path() + "/machine.json").isSymLink());
        QVERIFY(readHost(machine.path() + "/machine.json").contains("\"drives\""));
    }
};

QTEST_GUILESS_MAIN(TestStateFiles)
#include "tst_statefiles.moc"
