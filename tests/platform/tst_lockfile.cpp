// The lock files of the layer: shared holders coexist, an exclusive one excludes, a conversion
// that cannot be had keeps the lock held before, and a link in place of the file is never followed.
#include "platform/LockFile.h"
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace platform;

class TestLockFile : public QObject {
    Q_OBJECT
private slots:
    void sharedAndExclusive()
    {
        QTemporaryDir dir;
        const QString path = dir.path() + "/a.lock";
        LockFile one(path, LockFile::Shared), two(path, LockFile::Shared, LockFile::DontWait);
        QVERIFY(one.held());
        QVERIFY(two.held());
        QVERIFY(!LockFile(path, LockFile::Exclusive, LockFile::DontWait).held());
        const auto othersMay = QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ReadOther
                               | QFileDevice::WriteOther;
        QVERIFY(!(QFile::permissions(path) & othersMay));

        // Another shared holder: no conversion, and the shared lock stays.
        QVERIFY(!one.convert(LockFile::Exclusive, LockFile::DontWait));
        QVERIFY(one.held());
        two.release();
        QVERIFY(!two.held());
        QVERIFY(!LockFile(path, LockFile::Exclusive, LockFile::DontWait).held());   // one still shares it
        QVERIFY(one.convert(LockFile::Exclusive, LockFile::DontWait));
        QVERIFY(!LockFile(path, LockFile::Shared, LockFile::DontWait).held());

        LockFile moved = std::move(one);
        QVERIFY(!one.held());
        QVERIFY(moved.held());
        moved = LockFile();
        QVERIFY(LockFile(path, LockFile::Exclusive, LockFile::DontWait).held());
    }

    void linkIsNotFollowed_data()
    {
        QTest::addColumn<bool>("targetExists");
        QTest::newRow("to a file") << true;
        QTest::newRow("dangling") << false;
    }
    void linkIsNotFollowed()
    {
        QFETCH(bool, targetExists);
        QTemporaryDir dir, outside;
        const QString target = outside.path() + "/target";
        if (targetExists) {
            QFile f(target);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("kept");
        }
        QVERIFY(QFile::link(target, dir.path() + "/a.lock"));
        QVERIFY(!LockFile(dir.path() + "/a.lock").held());
        QCOMPARE(QFileInfo::exists(target), targetExists);
        if (targetExists) {
            QFile f(target);
            QVERIFY(f.open(QIODevice::ReadOnly));
            QCOMPARE(f.readAll(), QByteArray("kept"));
        }
    }
};

QTEST_GUILESS_MAIN(TestLockFile)
#include "tst_lockfile.moc"
