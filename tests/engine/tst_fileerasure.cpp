#include "FakeMachine.h"
#include "ServiceLog.h"
#include "app/ErasureList.h"
#include "app/ExclusionList.h"
#include "app/KestrovaFileEraser.h"
#include "app/StoredSettings.h"
#include "app/ProcessLogFile.h"
#include "app/Navigation.h"
#include "app/LaunchDispatch.h"
#include "engine/DiskIO.h"
#include "engine/MainWipeThread.h"
#include "MainWipeThreadTestAccess.h"
#include "platform/FileSystem.h"
#include "platform/WinPath.h"

#include <QFile>
#include <QRegularExpression>
#include <QTest>

#include <functional>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = platform::fs;
namespace wp = platform::winpath;

namespace {

constexpr uint64_t kChunk = uint64_t(1) << 28;
constexpr int kDoD3 = 12;      // 00 + read-back, FF + read-back, random + read-back
constexpr int kZeroes = 17;    // one pass of 00, no read-back

// Every transfer and flush of the writer, in order; optional fault injection.
struct Recorder : DiskIoObserver {
    struct Op {
        char kind;              // 'w' write, 'r' read, 'f' flush
        uint64_t offset = 0, length = 0;
        uint8_t first = 0, last = 0;
        bool ok = true;
    };
    QList<Op> ops;
    std::function<bool(bool write, uint64_t offset)> allow;
    std::function<void(const Op &)> after;

    bool beforeTransfer(bool write, uint64_t offset, uint64_t) override { return !allow || allow(write, offset); }
    void afterTransfer(bool write, uint64_t offset, const uint8_t *data, uint64_t length, bool ok) override
    {
        Op op{write ? 'w' : 'r', offset, length, length ? data[0] : uint8_t(0), length ? data[length - 1] : uint8_t(0), ok};
        ops << op;
        if (after)
            after(op);
    }
    void afterFlush(bool ok) override { ops << Op{'f', 0, 0, 0, 0, ok}; }
    QList<Op> writes() const
    {
        QList<Op> w;
        for (const Op &op : ops)
            if (op.kind == 'w')
                w << op;
        return w;
    }
};

} // namespace

// One file at a time through the erasure thread's file writer, on a fake machine (elevated, so
// that renames at the next restart can be registered).
class TestFileErasure : public QObject {
    Q_OBJECT

    FakeMachine m_machine;
    KestrovaFileEraser *m_service = nullptr;
    MainWipeThread *m_thread = nullptr;
    Recorder m_rec;
    int64_t m_bytes = 0;
    uint64_t m_items = 0;
    qsizetype m_logMark = 0;

    QStringList logLines() const { return serviceLogLines(m_machine, m_service).mid(m_logMark); }

    int erase(const QString &path, int method = kZeroes, int verification = 0)
    {
        return internals(*m_thread).EraseFile(path, m_bytes, m_items, 1 << 30, method, verification, 1, 0);
    }

    bool pendingRenameOf(const QString &from, const QString &to) const
    {
        for (const fs::PendingRename &p : fs::pendingRenames())
            if (wp::equals(p.from, from) && wp::equals(p.to, to))
                return true;
        return false;
    }

private slots:
    void initTestCase()
    {
        m_machine.addDrive('D', "NTFS", "Data");
        m_machine.setElevated(true);
        m_machine.install();
        m_service = startServiceWithLog(m_machine, QStringLiteral("D:\\Logs"));
        QVERIFY(!m_service->processLog().m_logFilePath.isEmpty());
        m_service->erasureList().m_eraseOrigin = ErasureItem::OriginFilesPage;
        m_service->navigation().m_eraseCategory = CategoryFilesFolders;
        m_thread = new MainWipeThread;
        m_thread->setDiskIoObserver(&m_rec);
        QVERIFY(internals(*m_thread).m_buffers.allocate());
    }

    void init()
    {
        m_service->m_stopRequested = false;
        internals(*m_thread).m_state.currentItemIgnored = false;
        m_service->exclusionList().m_exclusionList.clear();
        m_service->storedSettings().m_languageIndex = 0;
        internals(*m_thread).m_state.erasedBytes = 0;
        m_rec.ops.clear();
        m_rec.allow = nullptr;
        m_rec.after = nullptr;
        m_bytes = 0;
        m_items = 0;
        m_logMark = 0;
        m_logMark = logLines().size();
    }

    void cleanupTestCase() { delete m_thread; }

    // The progress follows every pass and the verification of a chunk, not only its end: a
    // file of one chunk with 35 passes and its check reports 36 rising steps up to its size.
    void progressFollowsEveryPass()
    {
        const QString path = QStringLiteral("D:\\Progress\\one.bin");
        m_machine.writeFile(path, QByteArray(1 << 20, 'p'));
        QList<qint64> reported;
        const QMetaObject::Connection c = connect(m_thread, &MainWipeThread::WipingStatus, this,
                                                  [&](qint64 bytes, const QString &) { reported << bytes; });
        QCOMPARE(erase(path, 9, 2), 1);   // Peter Gutmann (35 passes), Total Verification
        disconnect(c);
        QCOMPARE(reported.size(), 36);
        for (qsizetype i = 1; i < reported.size(); ++i)
            QVERIFY2(reported[i] > reported[i - 1], qPrintable(QString::number(i)));
        QCOMPARE(reported.first(), qint64((1 << 20) / 36));
        QCOMPARE(reported.last(), qint64(1 << 20));
    }

    // Two chunks (256 MiB and one byte at 256 MiB), every pass on the medium before the next,
    // then emptied and gone: a handle the test holds on the file sees it empty.
    void twoChunkFile()
    {
        const QString path = QStringLiteral("D:\\Big\\big.bin");
        {
            m_machine.makeDir("D:\\Big");
            QFile f(m_machine.host(path));
            QVERIFY(f.open(QIODevice::WriteOnly));
            const QByteArray block(1 << 20, char(0x77));
            for (int i = 0; i < 256; ++i)
                QCOMPARE(f.write(block), qint64(block.size()));
            QCOMPARE(f.write("\x77", 1), qint64(1));
        }
        QFile keep(m_machine.host(path));
        QVERIFY(keep.open(QIODevice::ReadOnly));

        QCOMPARE(erase(path, kDoD3), 1);

        const QList<Recorder::Op> writes = m_rec.writes();
        QCOMPARE(writes.size(), 6);
        const uint8_t firstBytes[] = {0x00, 0xFF};
        for (int i = 0; i < 6; ++i) {
            QCOMPARE(writes[i].offset, i < 3 ? 0 : kChunk);
            QCOMPARE(writes[i].length, i < 3 ? kChunk : 1);
            QVERIFY(writes[i].ok);
            if (i % 3 < 2)
                QCOMPARE(writes[i].first, firstBytes[i % 3]);
        }
        // A flush between any two writes of the same region.
        char lastKind = 0;
        for (const Recorder::Op &op : m_rec.ops) {
            if (op.kind == 'w')
                QVERIFY2(lastKind != 'w', "two passes without a flush between them");
            if (op.kind != 'r')
                lastKind = op.kind;
        }
        QVERIFY2(lastKind == 'f', "the file was emptied with passes not flushed");
        QCOMPARE(m_bytes, int64_t(kChunk + 1));
        QCOMPARE(internals(*m_thread).m_state.currentFileBytes, int64_t(kChunk + 1));
        QCOMPARE(internals(*m_thread).m_state.erasedBytes, int64_t(kChunk + 1));
        struct stat kept {};
        QCOMPARE(::fstat(keep.handle(), &kept), 0);
        QCOMPARE(qint64(kept.st_size), qint64(0));           // emptied on the medium
        QVERIFY(!m_machine.hostExists(path));
        QVERIFY(fs::listDirectory("D:\\Big").isEmpty());     // not left under another name
    }

    // The cases that must not end as "erased", and what each leaves behind.
    void refusedAndFailed_data()
    {
        QTest::addColumn<QString>("setup");
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("result");
        QTest::addColumn<QString>("left");   // "content" unchanged, "file" kept (overwritten), "gone"
        QTest::addColumn<bool>("rebootRename");
        QTest::addColumn<QString>("logPart");
        QTest::newRow("read-only attribute: cleared and erased") << "readonly" << "D:\\F\\ro.txt" << 1 << "gone" << false << "";
        QTest::newRow("cannot be opened (a folder now)") << "folder" << "D:\\F\\was.txt" << 0 << "gone" << true << "could not be opened";
        QTest::newRow("missing") << "none" << "D:\\F\\gone.txt" << 0 << "gone" << false << "attributes could not be set";
        QTest::newRow("write fails") << "failwrite" << "D:\\F\\bad.txt" << 0 << "content" << true << "could not be written";
        QTest::newRow("write fails, long-path form")
            << "failwrite" << QStringLiteral("\\\\?\\D:\\F\\") + QString(150, u'p') + u'\\' + QString(120, u'q') + ".txt" << 0
            << "content" << true << "could not be written";
        QTest::newRow("check finds a difference") << "failread" << "D:\\F\\check.txt" << 0 << "file" << true << "verification";
        QTest::newRow("excluded") << "exclude" << "D:\\Data\\a.txt" << 0 << "content" << false << "File Name: D:\\Data\\a.txt | Erasing Failed";
        QTest::newRow("next to an excluded folder") << "exclude" << "D:\\Database\\a.txt" << 1 << "gone" << false << "";
        QTest::newRow("vanished exclusion entry") << "vanished" << "D:\\F\\v.txt" << 1 << "gone" << false << "";
        QTest::newRow("protected") << "plain" << "C:\\Windows\\victim.dll" << 0 << "content" << false << "C:\\Windows\\victim.dll | Erasing Failed";
        QTest::newRow("empty file") << "empty" << "D:\\F\\empty.txt" << 1 << "gone" << false << "";
        QTest::newRow("protected, spelled with ..") << "plain" << "C:\\Data\\..\\Windows\\victim2.dll" << 0 << "content"
                                                 << false << "victim2.dll | Erasing Failed";
        QTest::newRow("protected, spelled with a long s") << "longs" << QString::fromUtf8("C:\\Window\u017F\\victim3.dll")
                                                      << 0 << "content" << false << "victim3.dll | Erasing Failed";
        QTest::newRow("through a linked folder") << "linked" << "D:\\LinkedDir\\t.txt" << 0 << "content" << false
                                                 << "passes through a link";
    }
    void refusedAndFailed()
    {
        QFETCH(QString, setup);
        QFETCH(QString, path);
        QFETCH(int, result);
        QFETCH(QString, left);
        QFETCH(bool, rebootRename);
        QFETCH(QString, logPart);
        const QByteArray content("secret data");
        // The file layer finds "Windows" for the long-s spelling; the test reads the file there.
        const QString onDisk = QString(path).replace(QChar(0x017F), u's');
        int verification = 0;
        if (setup == "empty")
            m_machine.writeFile(path, QByteArray());
        else if (setup == "folder")
            m_machine.writeFile(path + "\\inner.txt", content);
        else if (setup == "linked")
            m_machine.writeFile("D:\\RealDir\\t.txt", content);
        else if (setup == "longs")
            m_machine.writeFile(onDisk, content);
        else if (setup != "none")
            m_machine.writeFile(path, content);
        if (setup == "readonly")
            QVERIFY(fs::setAttributes(path, fs::kAttrReadOnly));
        if (setup == "failwrite")
            m_rec.allow = [](bool write, uint64_t) { return !write; };
        if (setup == "failread") {
            m_rec.allow = [](bool write, uint64_t) { return write; };
            verification = 2;
        }
        if (setup == "exclude") {
            m_machine.makeDir("D:\\Data");
            m_service->exclusionList().m_exclusionList = {QStringLiteral("|D:\\Data")};
        }
        if (setup == "vanished")
            m_service->exclusionList().m_exclusionList = {QStringLiteral("D:\\NoSuchFolder")};
        if (setup == "linked" && !fs::isLink("D:\\LinkedDir"))
            QVERIFY(QFile::link(m_machine.host("D:\\RealDir"), m_machine.host("D:\\LinkedDir")));

        QCOMPARE(erase(path, kZeroes, verification), result);

        if (setup == "folder")
            QCOMPARE(m_machine.readFile(path + "\\inner.txt"), content);
        else if (left == "content")
            QCOMPARE(m_machine.readFile(onDisk), content);
        else if (left == "file")
            QCOMPARE(m_machine.readFile(path), QByteArray(content.size(), '\0'));
        else
            QVERIFY(!m_machine.hostExists(path));
        if (result == 0)
            QCOMPARE(internals(*m_thread).m_state.erasedBytes, int64_t(0));   // nothing counted as erased
        QCOMPARE(pendingRenameOf(path, MainWipeThread::RebootRenameTarget(path)), rebootRename);
        QCOMPARE(internals(*m_thread).m_state.currentItemIgnored, setup == "exclude" && result == 0);
        const QStringList lines = logLines();
        if (logPart.isEmpty())
            QVERIFY2(lines.isEmpty(), qPrintable(lines.join('\n')));
        else
            QVERIFY2(lines.join('\n').contains(logPart), qPrintable(lines.join('\n')));
    }

    // A pass that fails inside a repeated group of its method: the passes after it are still
    // written, but the file did not get every pass, so it stays and the log names the pass.
    void failedPassInsideAGroup_data()
    {
        QTest::addColumn<int>("method");
        QTest::addColumn<int>("failingWrite");   // counted from 0
        QTest::addColumn<QString>("logPart");
        QTest::newRow("Random Random Zero, second R") << 10 << 1 << "pass 2 of 6";
        QTest::newRow("NATO, third alternation") << 5 << 2 << "pass 3 of 7";
        QTest::newRow("Gutmann, first R") << 9 << 0 << "pass 1 of 35";
    }
    void failedPassInsideAGroup()
    {
        QFETCH(int, method);
        QFETCH(int, failingWrite);
        QFETCH(QString, logPart);
        const QString path = QStringLiteral("D:\\F\\group.txt");
        m_machine.writeFile(path, "secret data");
        int writes = 0;
        m_rec.allow = [&](bool write, uint64_t) { return !write || writes++ != failingWrite; };
        QCOMPARE(erase(path, method), 0);
        QVERIFY(m_rec.writes().size() > failingWrite + 1);   // the scheme went on after the failure
        QVERIFY(m_machine.hostExists(path));
        QCOMPARE(internals(*m_thread).m_state.erasedBytes, int64_t(0));
        const QString log = logLines().join('\n');
        QVERIFY2(log.contains(path + " | Erasing Failed") && log.contains(logPart), qPrintable(log));
    }

    // Another writer changes the file while its passes run. What it adds after the size was
    // read was never overwritten: the file must not be emptied and deleted as erased. A file
    // put in its place is not the one overwritten and must not be deleted either. A file cut
    // short fails its read-back; what is left of it was overwritten.
    void changedWhileErased_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<int>("result");
        QTest::newRow("grown") << "grow" << 0;
        QTest::newRow("replaced by another file") << "replace" << 0;
        QTest::newRow("shrunk") << "shrink" << 0;
    }
    void changedWhileErased()
    {
        QFETCH(QString, change);
        QFETCH(int, result);
        const QString path = QStringLiteral("D:\\Changing\\") + change + QStringLiteral(".txt");
        m_machine.writeFile(path, QByteArray(4096, 'x'));
        const QString host = m_machine.host(path);
        const QByteArray added(8192, 'G');
        bool changed = false;
        m_rec.after = [&](const Recorder::Op &op) {
            if (op.kind != 'w' || changed)
                return;
            changed = true;
            QFile f(host);
            if (change == "grow") {
                QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Append));
                QCOMPARE(f.write(added), qint64(added.size()));
            } else if (change == "shrink") {
                QVERIFY(f.resize(100));
            } else {
                // Saved the way editors save: a new file renamed over the old name.
                QFile other(m_machine.host(QStringLiteral("D:\\Changing\\new.tmp")));
                QVERIFY(other.open(QIODevice::WriteOnly));
                QCOMPARE(other.write(added), qint64(added.size()));
                other.close();
                QCOMPARE(::rename(QFile::encodeName(other.fileName()).constData(), QFile::encodeName(host).constData()), 0);
            }
        };
        const int r = erase(path, kDoD3);
        QVERIFY(changed);
        QCOMPARE(r, result);
        if (change == "grow") {
            // The added bytes are still there, so the file is too (and is named again at restart).
            QVERIFY(m_machine.readFile(path).endsWith(added));
            QVERIFY(pendingRenameOf(path, MainWipeThread::RebootRenameTarget(path)));
        } else if (change == "replace") {
            QCOMPARE(m_machine.readFile(path), added);
        } else {
            QCOMPARE(m_machine.readFile(path), QByteArray(100, '\0'));
        }
        QVERIFY(fs::deleteFile(path));
    }

    // A file that stays because its overwrite failed keeps its content; its attributes stay
    // cleared, as for the overwrite, so that the deletion at the next restart can remove it.
    void failedFileKeepsContent_data()
    {
        QTest::addColumn<uint>("attributes");
        QTest::newRow("read-only") << uint(fs::kAttrReadOnly);
        QTest::newRow("hidden and system") << uint(fs::kAttrHidden | fs::kAttrSystem);
    }
    void failedFileKeepsContent()
    {
        QFETCH(uint, attributes);
        const QString path = QStringLiteral("D:\\Attr\\f%1.txt").arg(attributes);
        m_machine.writeFile(path, "secret");
        QVERIFY(fs::setAttributes(path, attributes));
        m_rec.allow = [](bool write, uint64_t) { return !write; };
        QCOMPARE(erase(path), 0);
        QCOMPARE(m_machine.readFile(path), QByteArray("secret"));
        QCOMPARE(fs::attributes(path), uint32_t(fs::kAttrNormal));
    }

    // Offsets past 4 GiB (a sparse file): only its two data blocks are written, the one at
    // 4 GiB lands there, and only the bytes that were written are counted. The write below
    // 4 GiB is refused, so the file stays.
    void chunkBeyond4GiB()
    {
        constexpr uint64_t k4GiB = uint64_t(1) << 32;
        const QString path = QStringLiteral("D:\\Huge\\sparse.bin");
        m_machine.makeDir("D:\\Huge");
        QVERIFY(m_machine.writeSparse(path, qint64(k4GiB + 2)));
        {
            QFile f(m_machine.host(path));
            QVERIFY(f.open(QIODevice::ReadWrite));
            QVERIFY(f.write("H", 1) == 1 && f.seek(qint64(k4GiB)) && f.write("TT", 2) == 2);
        }
        m_rec.allow = [](bool write, uint64_t offset) { return !write || offset >= (uint64_t(1) << 32); };
        QCOMPARE(erase(path), 0);
        const QList<Recorder::Op> writes = m_rec.writes();
        QCOMPARE(writes.size(), 2);
        QCOMPARE(writes.first().offset, uint64_t(0));
        QVERIFY(!writes.first().ok);
        QCOMPARE(writes.last().offset, k4GiB);
        QCOMPARE(writes.last().length, uint64_t(2));
        QVERIFY(writes.last().ok);
        QCOMPARE(internals(*m_thread).m_state.erasedBytes, int64_t(2));
        QCOMPARE(m_bytes, int64_t(2));
        QFile f(m_machine.host(path));
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.size(), qint64(k4GiB + 2));
        QCOMPARE(f.read(1), QByteArray("H"));
        QVERIFY(f.seek(qint64(k4GiB)));
        QCOMPARE(f.read(2), QByteArray(2, '\0'));
        f.close();
        QVERIFY(fs::deleteFile(path));
    }

    // Names that need care: beyond 260 characters (plain and long-path form), outside Latin-1
    // and outside the 16-bit range; erased, renamed and deleted, nothing left behind.
    void awkwardNames_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("name");
        const QString deep = QStringLiteral("D:\\Deep\\") + QString(120, u'd') + u'\\' + QString(120, u'e');
        QTest::newRow("longer than 260") << deep << QString(60, u'f') + QStringLiteral(".txt");
        QTest::newRow("long-path form") << QStringLiteral("\\\\?\\") + deep << QStringLiteral("g.txt");
        QTest::newRow("unicode") << QStringLiteral("D:\\Uni\\") + QString::fromUtf8("Überraschung 報告")
                                 << QString::fromUtf8("\xF0\x9F\x94\x91 schlüssel.txt");
        QTest::newRow("blanks and dots inside") << QStringLiteral("D:\\Dots") << QStringLiteral("a . b .txt");
    }
    void awkwardNames()
    {
        QFETCH(QString, folder);
        QFETCH(QString, name);
        const QString path = wp::join(folder, name);
        const QString plainFolder = wp::stripLongPrefix(folder);
        m_machine.writeFile(wp::join(plainFolder, name), "secret");
        QCOMPARE(erase(path), 1);
        QVERIFY(!m_machine.hostExists(wp::join(plainFolder, name)));
        QVERIFY(fs::listDirectory(plainFolder).isEmpty());
        QCOMPARE(internals(*m_thread).m_state.erasedBytes, int64_t(6));
    }

    // A file with more than one name (hard links) is one file: overwriting it through one name
    // would empty it under every other name too, also one outside what was chosen. It is
    // never overwritten; the item fails with the reason and both names keep their content.
    void hardLinkedFileStays_data()
    {
        QTest::addColumn<QString>("otherName");   // host path of the second name; "" beside the file
        QTest::newRow("second name in the same folder") << QString();
        QTest::newRow("second name in a host folder outside the drive")
            << QStringLiteral("/var/tmp/kvf-fileerasure-linked-%1").arg(QCoreApplication::applicationPid());
    }
    void hardLinkedFileStays()
    {
        QFETCH(QString, otherName);
        const QString path = QStringLiteral("D:\\Hard\\chosen.txt");
        const QByteArray content("content of both names");
        QString other = otherName.isEmpty() ? m_machine.host("D:\\Hard\\other.txt") : otherName;
        {
            QDir().mkpath(QFileInfo(other).absolutePath());
            QFile f(other);
            QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            QCOMPARE(f.write(content), qint64(content.size()));
        }
        const auto removeOther = qScopeGuard([&] { QFile::remove(other); });
        m_machine.makeDir("D:\\Hard");
        if (::link(QFile::encodeName(other).constData(), QFile::encodeName(m_machine.host(path)).constData()) != 0)
            QSKIP("the second name cannot be made here (another file system)");

        QCOMPARE(erase(path), 0);

        QCOMPARE(m_machine.readFile(path), content);
        QFile f(other);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), content);
        QVERIFY(m_rec.writes().isEmpty());
        QCOMPARE(internals(*m_thread).m_state.erasedBytes, int64_t(0));
        QVERIFY2(logLines().join('\n').contains("the file has other names"), qPrintable(logLines().join('\n')));
        QVERIFY(fs::deleteFile(path));
    }

    // A link is removed itself; the file it points at keeps its content.
    void linkIsNotFollowed()
    {
        m_machine.writeFile("D:\\L\\target.txt", "keep me");
        QVERIFY(QFile::link(m_machine.host("D:\\L\\target.txt"), m_machine.host("D:\\L\\link.txt")));
        QVERIFY(fs::isLink("D:\\L\\link.txt"));
        QCOMPARE(erase("D:\\L\\link.txt"), 1);
        QVERIFY(!QFileInfo(m_machine.host("D:\\L\\link.txt")).isSymLink());
        QCOMPARE(m_machine.readFile("D:\\L\\target.txt"), QByteArray("keep me"));
        QVERIFY(m_rec.writes().isEmpty());
    }

    // A stop during the first pass: the file keeps its name, length and the pass written so far,
    // and gets its reversed name at the next restart.
    void stopDuringChunk()
    {
        const QString path = QStringLiteral("D:\\S\\report.final.pdf");
        m_machine.writeFile(path, QByteArray(4096, 'x'));
        m_rec.after = [this](const Recorder::Op &op) {
            if (op.kind == 'w')
                m_service->m_stopRequested = true;
        };
        QCOMPARE(erase(path, kDoD3), 0);
        QCOMPARE(m_rec.writes().size(), 1);
        QCOMPARE(m_machine.readFile(path), QByteArray(4096, '\0'));
        QCOMPARE(m_bytes, int64_t(0));
        QVERIFY(pendingRenameOf(path, QStringLiteral("D:\\S\\lanif.troper.pdf")));
    }

    void excludedStatusPerLanguage_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("status");
        QTest::newRow("English") << 0 << "Ignored";
        QTest::newRow("Japanese") << 1 << QString::fromUtf8("無視される");
        QTest::newRow("Dutch") << 6 << "Genegeerd";
        QTest::newRow("outside the table") << 9 << "Ignored";
    }
    void excludedStatusPerLanguage()
    {
        QFETCH(int, language);
        QFETCH(QString, status);
        m_machine.writeFile("D:\\Data\\b.txt", "b");
        m_service->exclusionList().m_exclusionList = {QStringLiteral("D:\\Data")};
        m_service->storedSettings().m_languageIndex = language;
        ErasureItem item;
        item.m_path = QStringLiteral("D:\\Data\\b.txt");
        internals(*m_thread).m_currentItem = &item;
        QCOMPARE(erase(item.m_path), 0);
        internals(*m_thread).m_currentItem = nullptr;
        QCOMPARE(item.m_status, status);
        QCOMPARE(logLines(), QStringList{QStringLiteral("File Name: D:\\Data\\b.txt | Erasing Failed")});
    }

    void randomNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("length");
        QTest::newRow("short name grows to 12") << "a.txt" << 12;
        QTest::newRow("kept length") << QString(30, 'n') << 30;
        QTest::newRow("long name cut to 80") << QString(100, 'n') << 80;
    }
    void randomNames()
    {
        QFETCH(QString, name);
        QFETCH(int, length);
        const QString path = QStringLiteral("D:\\R\\") + name;
        m_machine.writeFile(path, "r");
        QString renamed = path;
        QVERIFY(MainWipeThread::RenameToRandomName(renamed));
        QCOMPARE(wp::parent(renamed), QStringLiteral("D:\\R"));
        const QString newName = wp::fileName(renamed);
        QCOMPARE(newName.size(), length);
        QVERIFY(QRegularExpression(QStringLiteral("^KV[A-Z0-9]+$")).match(newName).hasMatch());
        QVERIFY(!m_machine.hostExists(path));
        QCOMPARE(m_machine.readFile(renamed), QByteArray("r"));
        QVERIFY(fs::deleteFile(renamed));
    }

    void renameWithoutFolder()
    {
        QString p = QStringLiteral("name.txt");
        QVERIFY(!MainWipeThread::RenameToRandomName(p));
        QCOMPARE(p, QStringLiteral("name.txt"));
    }

    void rebootTargets_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("target");
        QTest::newRow("two dots") << "D:/Reports/report.final.pdf" << "D:/Reports/lanif.troper.pdf";
        QTest::newRow("backslashes") << "D:\\a\\notes.txt" << "D:/a/seton.txt";
        QTest::newRow("no suffix") << "D:\\a\\README" << "D:/a/EMDAER";
    }
    void rebootTargets()
    {
        QFETCH(QString, path);
        QFETCH(QString, target);
        QCOMPARE(MainWipeThread::RebootRenameTarget(path), target);
    }

    void driveLabels_data()
    {
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("cut");
        QTest::newRow("letter in brackets") << "Archive (E:)" << "Archive";
        QTest::newRow("no brackets, trimmed") << "  Backup " << "Backup";
        QTest::newRow("already cut") << "Archive" << "Archive";
        QTest::newRow("empty") << "" << "";
    }
    void driveLabels()
    {
        QFETCH(QString, label);
        QFETCH(QString, cut);
        QCOMPARE(MainWipeThread::CutDriveLabel(label), cut);
    }
};

QTEST_GUILESS_MAIN(TestFileErasure)
#include "tst_fileerasure.moc"
