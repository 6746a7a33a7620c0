// Cloud accounts erased through their local folders: the filler stage, the emptying of the
// folder and what it keeps, on real files of a fake machine.
#include "FakeMachine.h"
#include "app/SettingsLocations.h"
#include "engine/CloudFolderErasure.h"
#include "platform/FileSystem.h"
#include "platform/Settings.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTest>

using namespace cloudfolder;
namespace fs = platform::fs;

namespace {

constexpr qint64 kKiB = 1024;
constexpr qint64 kFillerBytes = kBlocksPerFiller * kKiB;

QStringList fillersIn(const QString &folder)
{
    QStringList names;
    for (const fs::DirEntry &e : fs::listDirectory(folder))
        if (isFillerName(e.name))
            names << e.name;
    names.sort();
    return names;
}

// Everything below a host folder, relative, sorted.
QStringList tree(const QString &hostFolder)
{
    QStringList out;
    QDir dir(hostFolder);
    for (const QFileInfo &i : dir.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System)) {
        out << i.fileName();
        if (i.isDir() && !i.isSymLink())
            for (const QString &below : tree(i.filePath()))
                out << i.fileName() + "/" + below;
    }
    out.sort();
    return out;
}

} // namespace

class TestCloudFolder : public QObject {
    Q_OBJECT
    FakeMachine m_machine;
    const QString m_folder = QStringLiteral("C:\\Users\\alice\\OneDrive");

    void freshFolder()
    {
        QDir(m_machine.host(m_folder)).removeRecursively();
        m_machine.makeDir(m_folder);
    }

private slots:
    void initTestCase()
    {
        FakeMachine::Drive small;
        small.letter = 'E';
        small.quota = 256 * kKiB;
        m_machine.addDrive(small);
        m_machine.install();
    }
    void init() { freshFolder(); }

    // Whole KiB blocks, 102,400 to a filler, all gone afterwards; OneDrive alternates zero and
    // printable blocks over the whole stage, Dropbox writes zeros.
    void fillerStage_data()
    {
        QTest::addColumn<int>("provider");
        QTest::addColumn<qint64>("total");
        QTest::addColumn<QList<qint64>>("sizes");
        QTest::newRow("one block") << int(Provider::OneDrive) << kKiB << QList<qint64>{kKiB};
        QTest::newRow("remainder below a block is not written") << int(Provider::Dropbox) << qint64(5000)
                                                                << QList<qint64>{4 * kKiB};
        QTest::newRow("one block past a full filler") << int(Provider::OneDrive) << kFillerBytes + kKiB
                                                      << QList<qint64>{kFillerBytes, kKiB};
    }
    void fillerStage()
    {
        QFETCH(int, provider);
        QFETCH(qint64, total);
        QFETCH(QList<qint64>, sizes);
        m_machine.writeFile(m_folder + "\\mine.txt", "kept");
        QList<qint64> seen;
        QList<QByteArray> firstBlocks, lastBlocks;
        Hooks hooks;
        hooks.pause = [&](int ms) {
            QCOMPARE(ms, 2000);   // the client's time to take them up, before they go
            for (const QString &name : fillersIn(m_folder)) {
                const QByteArray data = m_machine.readFile(m_folder + "\\" + name);
                seen << data.size();
                firstBlocks << data.left(2 * kKiB);
                lastBlocks << data.right(kKiB);
            }
        };
        const FillResult r = fillFolder(m_folder, Provider(provider), total, hooks);
        QCOMPARE(int(r.outcome), int(Outcome::Completed));
        QCOMPARE(r.written, total / kKiB * kKiB);
        QCOMPARE(seen, sizes);
        QCOMPARE(r.fillers.first(), QStringLiteral("$$VELQTEMP_1.tmp"));
        const QByteArray zeros(kKiB, '\0');
        for (qsizetype i = 0; i < firstBlocks.size(); ++i) {
            QCOMPARE(firstBlocks[i].left(kKiB), zeros);   // every filler starts on an even block
            if (firstBlocks[i].size() > kKiB) {
                const QByteArray odd = firstBlocks[i].mid(kKiB);
                if (Provider(provider) == Provider::Dropbox) {
                    QCOMPARE(odd, zeros);
                } else {
                    for (char c : odd)
                        QVERIFY(c >= '!' && c <= '}');
                }
            }
        }
        if (sizes.size() == 2)
            QCOMPARE(lastBlocks[1], zeros);   // block 102,400: even
        QVERIFY(fillersIn(m_folder).isEmpty());
        QCOMPARE(m_machine.readFile(m_folder + "\\mine.txt"), QByteArray("kept"));
    }

    // Nothing erased is no success; a filler that cannot be made or written fails the stage and
    // leaves no filler, and the entry in its way stays.
    void fillerStageFailures()
    {
        const FillResult nothing = fillFolder(m_folder, Provider::OneDrive, 1023, {});
        QCOMPARE(int(nothing.outcome), int(Outcome::Failed));
        QCOMPARE(nothing.written, 0);

        m_machine.makeDir(m_folder + "\\$$VELQTEMP_1.tmp");
        m_machine.writeFile(m_folder + "\\$$VELQTEMP_1.tmp\\inside.txt", "x");
        Hooks noPause;
        noPause.pause = [](int) {};
        const FillResult blocked = fillFolder(m_folder, Provider::Dropbox, 8 * kKiB, noPause);
        QCOMPARE(int(blocked.outcome), int(Outcome::Failed));
        QVERIFY(m_machine.hostExists(m_folder + "\\$$VELQTEMP_1.tmp\\inside.txt"));

        // 256 KiB drive: a 1 MiB fill runs out of room.
        const QString full = QStringLiteral("E:\\Dropbox");
        m_machine.makeDir(full);
        const FillResult r = fillFolder(full, Provider::Dropbox, 1024 * kKiB, noPause);
        QCOMPARE(int(r.outcome), int(Outcome::Failed));
        QVERIFY(r.written <= 256 * kKiB);
        QVERIFY(fillersIn(full).isEmpty());
    }

    // Stop is looked at between writes: the stage ends at once, its fillers removed; progress
    // is told at most every 40 ms, and the last figure at the end.
    void stopAndProgress()
    {
        int calls = 0;
        int64_t last = 0;
        Hooks hooks;
        hooks.progress = [&](int64_t bytes) {
            ++calls;
            QVERIFY(bytes > last);
            last = bytes;
        };
        hooks.pause = [](int) {};
        QElapsedTimer clock;
        clock.start();
        const FillResult whole = fillFolder(m_folder, Provider::OneDrive, 32 * 1024 * kKiB, hooks);
        const qint64 elapsed = clock.elapsed();
        QCOMPARE(int(whole.outcome), int(Outcome::Completed));
        QCOMPARE(last, 32 * 1024 * kKiB);
        QVERIFY2(calls <= elapsed / kProgressIntervalMs + 2, qPrintable(QString("%1 calls in %2 ms").arg(calls).arg(elapsed)));

        bool stop = false;
        hooks.progress = [&](int64_t bytes) { stop = bytes >= 64 * kKiB; };
        hooks.stopRequested = [&] { return stop; };
        const FillResult stopped = fillFolder(m_folder, Provider::OneDrive, 32 * 1024 * kKiB, hooks);
        QCOMPARE(int(stopped.outcome), int(Outcome::Stopped));
        QVERIFY(stopped.written < 32 * 1024 * kKiB);
        QVERIFY(fillersIn(m_folder).isEmpty());
    }

    // Fillers of a run the program did not see to its end go at the next run, from every folder
    // recorded; a user's file and other folders are left.
    void leftFillersRemovedAtTheNextRun()
    {
        m_machine.writeFile(m_folder + "\\$$VELQTEMP_1.tmp", QByteArray(4096, '\0'));
        m_machine.writeFile(m_folder + "\\$$VELQTEMP_2.tmp", QByteArray(10, '\0'));
        m_machine.writeFile(m_folder + "\\$$VELQTEMP_x.tmp", "mine");
        m_machine.writeFile("C:\\Other\\$$VELQTEMP_1.tmp", "not recorded");
        platform::Settings(settingskeys::userKey()).setValue("CloudFillerFolders", QStringList{m_folder});
        removeLeftFillers();
        QCOMPARE(fillersIn(m_folder), QStringList());
        QVERIFY(m_machine.hostExists(m_folder + "\\$$VELQTEMP_x.tmp"));
        QVERIFY(m_machine.hostExists("C:\\Other\\$$VELQTEMP_1.tmp"));
        QVERIFY(!platform::Settings(settingskeys::userKey()).contains("CloudFillerFolders"));
    }

    // A start while a filler stage runs (an unattended run beside the window's erasure) leaves
    // that stage's fillers and its record alone.
    void runningStageKeepsItsFillers()
    {
        QStringList duringStage;
        Hooks hooks;
        hooks.pause = [&](int) {
            removeLeftFillers();
            duringStage = fillersIn(m_folder);
            QVERIFY(platform::Settings(settingskeys::userKey()).contains("CloudFillerFolders"));
        };
        const FillResult r = fillFolder(m_folder, Provider::Dropbox, 4 * kKiB, hooks);
        QCOMPARE(int(r.outcome), int(Outcome::Completed));
        QCOMPARE(duringStage, QStringList{"$$VELQTEMP_1.tmp"});
        QVERIFY(fillersIn(m_folder).isEmpty());
        QVERIFY(!platform::Settings(settingskeys::userKey()).contains("CloudFillerFolders"));
    }

    // The one rule of what a whole-account erasure keeps.
    void keptEntries_data()
    {
        QTest::addColumn<int>("provider");
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("kept");
        QTest::newRow("PC") << int(Provider::Dropbox) << "PC" << true;
        QTest::newRow("below PC") << int(Provider::Dropbox) << "PC\\Desktop\\a.txt" << true;
        QTest::newRow("pc, any case") << int(Provider::Dropbox) << "pc\\a.txt" << true;
        QTest::newRow("PCB is not PC") << int(Provider::Dropbox) << "PCB" << false;
        QTest::newRow("PC.txt is not PC") << int(Provider::Dropbox) << "PC.txt" << false;
        QTest::newRow("a PC folder deeper down") << int(Provider::Dropbox) << "Docs\\PC\\a.txt" << false;
        QTest::newRow("OneDrive keeps nothing") << int(Provider::OneDrive) << "PC" << false;
    }
    void keptEntries()
    {
        QFETCH(int, provider);
        QFETCH(QString, path);
        QFETCH(bool, kept);
        QCOMPARE(isKeptEntry(Provider(provider), path), kept);
    }

    // Emptying: everything below the folder goes but what the rule keeps, hidden and read-only
    // entries too; a link goes as a link and what it points at stays; the folder stays.
    void emptyFolderKeepsOnlyPC_data()
    {
        QTest::addColumn<int>("provider");
        QTest::addColumn<QStringList>("left");
        QTest::newRow("Dropbox") << int(Provider::Dropbox)
                                 << QStringList{"PC", "PC/Desktop", "PC/Desktop/a.txt"};
        QTest::newRow("OneDrive") << int(Provider::OneDrive) << QStringList{};
    }
    void emptyFolderKeepsOnlyPC()
    {
        QFETCH(int, provider);
        QFETCH(QStringList, left);
        m_machine.writeFile(m_folder + "\\PC\\Desktop\\a.txt", "backed up");
        m_machine.writeFile(m_folder + "\\PCB\\b.txt", "b");
        m_machine.writeFile(m_folder + "\\PC.txt", "c");
        m_machine.writeFile(m_folder + "\\Docs\\PC\\d.txt", "d");
        m_machine.writeFile(m_folder + "\\hidden.txt", "h");
        QVERIFY(fs::setAttributes(m_folder + "\\hidden.txt", fs::kAttrHidden));
        m_machine.writeFile(m_folder + "\\Docs\\locked.txt", "r");
        QVERIFY(fs::setAttributes(m_folder + "\\Docs\\locked.txt", fs::kAttrReadOnly));
        m_machine.writeFile("C:\\Elsewhere\\precious.txt", "p");
        QVERIFY(QFile::link(m_machine.host("C:\\Elsewhere"), m_machine.host(m_folder + "\\Docs\\link")));

        const EmptyResult r = emptyFolder(m_folder, Provider(provider), {});
        QCOMPARE(r.failed, 0);
        QVERIFY(!r.stopped);
        QCOMPARE(tree(m_machine.host(m_folder)), left);
        QVERIFY(fs::isDir(m_folder));
        QCOMPARE(m_machine.readFile("C:\\Elsewhere\\precious.txt"), QByteArray("p"));
    }

    void emptyFolderStops()
    {
        for (int i = 0; i < 5; ++i)
            m_machine.writeFile(m_folder + QString("\\f%1.txt").arg(i), "x");
        int asked = 0;
        const EmptyResult r = emptyFolder(m_folder, Provider::OneDrive, [&] { return ++asked > 2; });
        QVERIFY(r.stopped);
        QCOMPARE(r.removed, 2);
        QCOMPARE(tree(m_machine.host(m_folder)).size(), 3);
    }
};

QTEST_GUILESS_MAIN(TestCloudFolder)
#include "tst_cloudfolder.moc"
