/*
 * Exercises the path-level operations of platform::fs, together with File where both must agree,
 * on a fake machine with a plain drive C: and, in most tests, a quota-limited D:. Content is often
 * seeded or changed on the host through FakeMachine, behind the layer's back, and the layer is
 * then asked what it sees. Refused calls are checked by their result and usually by lastError(),
 * which has to be read before the next call into the layer. Many tests also confirm on the host
 * that a refusal changed nothing.
 */
#include "FakeMachine.h"
#include "platform/File.h"
#include "platform/FileSystem.h"
#include "platform/Machine.h"
#include <QTest>

#include <thread>
#include <unistd.h>

using namespace platform;
namespace pfs = platform::fs;

namespace {
// C: NTFS and D: FAT32 "Data" with a 64 KiB quota.
void twoDrives(FakeMachine &m, qint64 quota = 65536)
{
    FakeMachine::Drive d;
    d.letter = 'D';
    d.fileSystem = "FAT32";
    d.label = "Data";
    // Counted in bytes. The default of 65536 suits most tests;
    // replaceAllKeepsTheOldContentOnFailure passes 4096 so that a small write already overflows
    // it.
    d.quota = quota;
    m.addDrive(d);
    m.install();
}

// Returns UINT64_MAX when the query fails, a value no quota check expects, so a failure cannot
// pass for a full drive with 0 bytes free.
uint64_t freeBytes(const QString &root)
{
    uint64_t free = 0, total = 0, totalFree = 0;
    if (!pfs::diskFreeSpace(root, &free, &total, &totalFree))
        return UINT64_MAX;
    return free;
}
} // namespace

class TestFileSystem : public QObject {
    Q_OBJECT
private slots:
    void attributesRoundTrip()
    {
        FakeMachine m;
        twoDrives(m);
        // writeAll() does not create parent folders; the same call succeeds once
        // createDirectories() has made them.
        QVERIFY(pfs::writeAll("C:\\Docs\\a.txt", "x") == false);   // no folder yet
        QCOMPARE(lastError(), WinError(kErrorPathNotFound));
        QVERIFY(pfs::createDirectories("C:\\Docs\\Sub"));
        QVERIFY(pfs::writeAll("C:\\Docs\\a.txt", "x"));
        QCOMPARE(pfs::attributes("c:\\docs\\A.TXT"), uint32_t(pfs::kAttrArchive));
        QCOMPARE(pfs::attributes("C:\\Docs\\Sub"), uint32_t(pfs::kAttrDirectory));

        // Setting replaces the whole set instead of adding to it: read-only 0x1 and hidden 0x2
        // give 0x3, and the archive bit from creation is gone.
        QVERIFY(pfs::setAttributes("C:\\Docs\\a.txt", pfs::kAttrReadOnly | pfs::kAttrHidden));
        QCOMPARE(pfs::attributes("C:\\Docs\\a.txt"), uint32_t(0x3));
        // Normal stands for no other attribute, so the archive bit does not come back by itself.
        QVERIFY(pfs::setAttributes("C:\\Docs\\a.txt", pfs::kAttrNormal));
        QCOMPARE(pfs::attributes("C:\\Docs\\a.txt"), uint32_t(pfs::kAttrNormal));
        // The caller does not pass the directory bit, yet it stays: 0x2 + 0x4 + 0x10 = 0x16.
        QVERIFY(pfs::setAttributes("C:\\Docs\\Sub", pfs::kAttrHidden | pfs::kAttrSystem));
        QCOMPARE(pfs::attributes("C:\\Docs\\Sub"), uint32_t(0x16));

        // Seeded boot files keep their attributes across a reload of the machine.
        m.writeFile("C:\\Boot\\BCD.LOG", "log");
        QVERIFY(pfs::setAttributes("C:\\Boot\\BCD.LOG", 0x26));
        // Loads the machine afresh from its directory, so the attributes must have been stored
        // there and not just held in memory.
        Machine::load(m.dir());
        QCOMPARE(pfs::attributes("C:\\BOOT\\bcd.log"), uint32_t(0x26));

        // A file replaced outside the layer does not inherit the old record.
        QFile::remove(m.host("C:\\Boot\\BCD.LOG"));
        m.writeFile("C:\\Boot\\BCD.LOG", "new");
        QCOMPARE(pfs::attributes("C:\\Boot\\BCD.LOG"), uint32_t(pfs::kAttrArchive));

        // As with open, a missing name in an existing folder and a missing folder are told apart
        // by the code.
        QCOMPARE(pfs::attributes("C:\\Docs\\missing.txt"), uint32_t(pfs::kInvalidAttributes));
        QCOMPARE(lastError(), WinError(kErrorFileNotFound));
        QVERIFY(!pfs::setAttributes("C:\\Nope\\missing.txt", pfs::kAttrHidden));
        QCOMPARE(lastError(), WinError(kErrorPathNotFound));
    }

    // Read-only guards content and existence, not the name: writing, appending and deleting fail,
    // while reading and renaming work.
    void readOnlyRefusesWriteAndDelete()
    {
        FakeMachine m;
        twoDrives(m);
        m.writeFile("C:\\r.txt", "keep");
        QVERIFY(pfs::setAttributes("C:\\r.txt", pfs::kAttrReadOnly));

        QVERIFY(!pfs::deleteFile("C:\\r.txt"));
        QCOMPARE(lastError(), WinError(kErrorAccessDenied));
        File f;
        QVERIFY(!f.open("C:\\r.txt", File::ReadWrite, File::OpenExisting));
        QCOMPARE(f.error(), WinError(kErrorAccessDenied));
        QVERIFY(!pfs::writeAll("C:\\r.txt", "gone"));
        QVERIFY(!pfs::append("C:\\r.txt", "more"));
        QVERIFY(f.open("C:\\r.txt", File::Read, File::OpenExisting));
        f.close();
        // Confirms that none of the refused calls touched the content before failing.
        QCOMPARE(m.readFile("C:\\r.txt"), QByteArray("keep"));

        // Renaming is allowed, and the attribute goes with the entry.
        QVERIFY(pfs::moveFile("C:\\r.txt", "C:\\s.txt"));
        QCOMPARE(pfs::attributes("C:\\s.txt"), uint32_t(pfs::kAttrReadOnly));
        // The attribute travelled with the rename, so it has to be cleared before the delete can
        // succeed.
        QVERIFY(pfs::setAttributes("C:\\s.txt", pfs::kAttrNormal));
        QVERIFY(pfs::deleteFile("C:\\s.txt"));
        QVERIFY(!m.hostExists("C:\\s.txt"));

        // A read-only folder cannot be removed either.
        QVERIFY(pfs::createDirectory("C:\\ro"));
        QVERIFY(pfs::setAttributes("C:\\ro", pfs::kAttrReadOnly));
        QVERIFY(!pfs::removeDirectory("C:\\ro"));
        QCOMPARE(lastError(), WinError(kErrorAccessDenied));
    }

    void renameNeverReplaces_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<uint>("error");
        QTest::newRow("target exists") << "C:\\a.txt" << "C:\\b.txt" << uint(kErrorAlreadyExists);
        QTest::newRow("target exists, other case") << "C:\\a.txt" << "C:\\B.TXT" << uint(kErrorAlreadyExists);
        // Just the case of the drive letter differs, so the entry name would stay the same and the
        // target counts as existing. Compare the case-only change of a name in renameMovesEntries,
        // which succeeds.
        QTest::newRow("onto itself") << "C:\\a.txt" << "c:\\a.txt" << uint(kErrorAlreadyExists);
        // A move to another drive is refused here, not turned into a copy followed by a delete.
        QTest::newRow("other drive") << "C:\\a.txt" << "D:\\a.txt" << uint(kErrorNotSameDevice);
        QTest::newRow("missing source") << "C:\\none.txt" << "C:\\n.txt" << uint(kErrorFileNotFound);
        QTest::newRow("missing source folder") << "C:\\nod\\none.txt" << "C:\\n.txt" << uint(kErrorPathNotFound);
        QTest::newRow("missing target folder") << "C:\\a.txt" << "C:\\nod\\a.txt" << uint(kErrorPathNotFound);
        QTest::newRow("folder onto file") << "C:\\dir" << "C:\\b.txt" << uint(kErrorAlreadyExists);
    }
    void renameNeverReplaces()
    {
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(uint, error);
        FakeMachine m;
        twoDrives(m);
        m.writeFile("C:\\a.txt", "A");
        m.writeFile("C:\\b.txt", "B");
        m.makeDir("C:\\dir");
        QVERIFY(!pfs::moveFile(from, to));
        QCOMPARE(uint(lastError()), error);
        // Both files must keep their content whichever row ran, and the row for the other drive
        // must leave no copy on D:.
        QCOMPARE(m.readFile("C:\\a.txt"), QByteArray("A"));
        QCOMPARE(m.readFile("C:\\b.txt"), QByteArray("B"));
        QVERIFY(!m.hostExists("D:\\a.txt"));
    }

    void renameMovesEntries()
    {
        FakeMachine m;
        twoDrives(m);
        m.writeFile("C:\\Dir\\inner\\x.txt", "X");
        QVERIFY(pfs::setAttributes("C:\\Dir\\inner\\x.txt", pfs::kAttrHidden));
        // Case-only change of the same entry.
        QVERIFY(pfs::moveFile("C:\\Dir", "C:\\DIR", false));
        // Looked up on the host in the exact spelling, because a lookup through the layer ignores
        // case and would be satisfied by the old name too.
        QVERIFY(QFileInfo::exists(m.driveHost('C') + "/DIR/inner/x.txt"));
        // A folder takes its entries' attributes along.
        QVERIFY(pfs::moveFile("\\\\?\\C:\\DIR", "C:/Moved"));
        QCOMPARE(pfs::attributes("C:\\Moved\\inner\\x.txt"), uint32_t(pfs::kAttrHidden));
        QVERIFY(!pfs::exists("C:\\DIR"));
        QCOMPARE(lastError(), WinError(kErrorFileNotFound));
    }

    void pendingRenamesNeedElevation()
    {
        FakeMachine m;
        twoDrives(m);
        m.writeFile("D:\\Reports\\report.final.pdf", "x");
        QVERIFY(!pfs::moveFileAtReboot("D:\\Reports\\report.final.pdf", "D:\\Reports\\lanif.troper.pdf"));
        QCOMPARE(lastError(), WinError(kErrorAccessDenied));
        QVERIFY(pfs::pendingRenames().isEmpty());

        // Elevation is switched on the running machine and takes effect at the next call, without
        // another install().
        Machine::current().setElevated(true);
        // Forward slashes go in, but the list holds backslashes, so entries compare equal however
        // the caller wrote them.
        QVERIFY(pfs::moveFileAtReboot("D:/Reports/report.final.pdf", "D:/Reports/lanif.troper.pdf"));
        // The file old.tmp was never created: an entry is accepted without checking that its
        // source exists. An empty target is kept as an empty string.
        QVERIFY(pfs::moveFileAtReboot("D:\\Reports\\old.tmp", QString()));
        const auto list = pfs::pendingRenames();
        QCOMPARE(list.size(), 2);
        QCOMPARE(list[0].from, QString("D:\\Reports\\report.final.pdf"));
        QCOMPARE(list[0].to, QString("D:\\Reports\\lanif.troper.pdf"));
        QCOMPARE(list[1].from, QString("D:\\Reports\\old.tmp"));
        QVERIFY(list[1].to.isEmpty());
        QVERIFY(m.hostExists("D:\\Reports\\report.final.pdf"));   // nothing renamed now
        // Elevation does not help with an unmapped drive, and the refused call must not add an
        // entry.
        QVERIFY(!pfs::moveFileAtReboot("Q:\\x", "Q:\\y"));
        QCOMPARE(pfs::pendingRenames().size(), 2);
    }

    void listDirectoryOrderAndKinds()
    {
        FakeMachine m;
        twoDrives(m);
        m.writeFile("C:\\L\\b.txt", "bb");
        m.writeFile("C:\\L\\A.txt", "a");
        m.writeFile("C:\\L\\c.sys", "ccc");
        m.makeDir("C:\\L\\Sub");
        m.writeFile("C:\\Outside\\t.txt", "target");
        // The links are made directly on the host, one to a file and one to a folder outside the
        // listed directory.
        QVERIFY(QFile::link(m.host("C:\\Outside\\t.txt"), m.host("C:\\L\\fileLink")));
        QVERIFY(QFile::link(m.host("C:\\Outside"), m.host("C:\\L\\dirLink")));
        QVERIFY(pfs::setAttributes("C:\\L\\b.txt", pfs::kAttrHidden));
        QVERIFY(pfs::setAttributes("C:\\L\\c.sys", pfs::kAttrHidden | pfs::kAttrSystem | pfs::kAttrArchive));

        bool ok = false;
        const auto list = pfs::listDirectory("c:\\l", &ok);
        QVERIFY(ok);
        QStringList names;
        for (const auto &e : list)
            names << e.name;
        // Sorted without regard to case. By character code, "Sub" would come before "b.txt".
        QCOMPARE(names, QStringList({"A.txt", "b.txt", "c.sys", "dirLink", "fileLink", "Sub"}));
        QCOMPARE(list[0].attributes, uint32_t(pfs::kAttrArchive));
        QCOMPARE(list[0].size, uint64_t(1));
        QCOMPARE(list[1].attributes, uint32_t(pfs::kAttrHidden));
        QCOMPARE(list[2].attributes, uint32_t(0x26));
        // A link to a folder carries the directory bit, yet isDir() says no. Code that descends
        // wherever isDir() holds therefore stays out of the link's target.
        QVERIFY(list[3].isLink() && !list[3].isDir() && (list[3].attributes & pfs::kAttrDirectory));
        QVERIFY(list[4].isLink() && !list[4].isDir());
        // The size is 0 for the link, not the 6 bytes of the file it leads to.
        QCOMPARE(list[4].size, uint64_t(0));
        QVERIFY(list[5].isDir() && !list[5].isLink());

        QVERIFY(pfs::isLink("C:\\L\\dirLink") && !pfs::isDir("C:\\L\\dirLink"));
        QVERIFY(!pfs::isFile("C:\\L\\fileLink"));
        // A link is not listed through.
        QVERIFY(pfs::listDirectory("C:\\L\\dirLink", &ok).isEmpty());
        QVERIFY(!ok);
        QCOMPARE(lastError(), WinError(kErrorDirectory));
        // An empty folder and a failed listing both return an empty list; just ok tells them
        // apart.
        QVERIFY(pfs::listDirectory("C:\\L\\Sub", &ok).isEmpty());
        QVERIFY(ok);
        // Listing reports path not found for a missing folder, where attributes() reports file not
        // found for a missing last name.
        pfs::listDirectory("C:\\NoSuch", &ok);
        QVERIFY(!ok);
        QCOMPARE(lastError(), WinError(kErrorPathNotFound));
    }

    // A link as the last part of a path is handled as an entry of its own: opening or writing it
    // fails, and removing it leaves the target alone.
    void linksAreRemovedNotFollowed()
    {
        FakeMachine m;
        twoDrives(m);
        m.writeFile("C:\\Keep\\t.txt", "target");
        m.writeFile("C:\\Keep\\Tree\\u.txt", "tree");
        m.makeDir("C:\\Sel");
        QVERIFY(QFile::link(m.host("C:\\Keep\\t.txt"), m.host("C:\\Sel\\t-link")));
        QVERIFY(QFile::link(m.host("C:\\Keep\\Tree"), m.host("C:\\Sel\\tree-link")));
        QVERIFY(QFile::link(m.host("C:\\Keep\\gone.txt"), m.host("C:\\Sel\\dangling")));

        File f;
        QVERIFY(!f.open("C:\\Sel\\t-link", File::ReadWrite, File::OpenExisting));
        QCOMPARE(f.error(), WinError(kErrorCantResolveFilename));
        // CreateAlways is the risky case, since following the link would empty the target.
        QVERIFY(!f.open("C:\\Sel\\t-link", File::Write, File::CreateAlways));
        // Writing through a dangling link would create the file it names, so the check after it
        // looks for gone.txt.
        QVERIFY(!pfs::writeAll("C:\\Sel\\dangling", "x"));
        QVERIFY(!m.hostExists("C:\\Keep\\gone.txt"));

        QVERIFY(pfs::deleteFile("C:\\Sel\\t-link"));
        QVERIFY(pfs::deleteFile("C:\\Sel\\dangling"));
        // The folder behind the link still holds u.txt. Removal works all the same, because it is
        // the link that goes and not the tree.
        QVERIFY(pfs::removeDirectory("C:\\Sel\\tree-link"));
        // Succeeds just because the three links are gone; a folder with entries would be refused
        // as not empty.
        QVERIFY(pfs::removeDirectory("C:\\Sel"));
        QCOMPARE(m.readFile("C:\\Keep\\t.txt"), QByteArray("target"));
        QCOMPARE(m.readFile("C:\\Keep\\Tree\\u.txt"), QByteArray("tree"));
    }

    // Paths keep naming what is there now after their folder was used: a folder swapped for
    // another, turned into a link, or joined by an entry in the exact spelling of a name that
    // had matched another spelling.
    void foldersChangedAfterUse()
    {
        FakeMachine m;
        m.install();
        m.writeFile("C:\\Work\\Sub\\a.txt", "first");
        // This first lookup matters: it uses the folder before it is changed on the host. The
        // contents differ in length, so the size alone tells which file was reached: 5 for
        // "first", 7 for "second!".
        QCOMPARE(pfs::fileSize("C:\\Work\\Sub\\a.txt"), int64_t(5));
        // The folder renamed away and a new one made under its name.
        QVERIFY(QDir().rename(m.host("C:\\Work\\Sub"), m.host("C:\\Work\\Old")));
        m.writeFile("C:\\Work\\Sub\\a.txt", "second!");
        QCOMPARE(pfs::fileSize("C:\\Work\\Sub\\a.txt"), int64_t(7));
        // The folder replaced by a link to the old one: entries are reached, never written through it.
        QVERIFY(QDir(m.host("C:\\Work\\Sub")).removeRecursively());
        QVERIFY(QFile::link(m.host("C:\\Work\\Old"), m.host("C:\\Work\\Sub")));
        QVERIFY(pfs::isLink("C:\\Work\\Sub"));
        QVERIFY(!pfs::isDir("C:\\Work\\Sub"));
        // Here the link stands in the middle of the path, not at its end, so the write succeeds
        // and lands in Old. Compare linksAreRemovedNotFollowed, where the link itself is the
        // target.
        QVERIFY(pfs::writeAll("C:\\Work\\Sub\\b.txt", "through"));   // as before: the real folder is judged
        QVERIFY(m.hostExists("C:\\Work\\Old\\b.txt"));
        // A name met in another spelling first: once the exact spelling exists, it is the one.
        m.writeFile("C:\\Case\\DATA\\x.txt", "upper");
        // Just DATA exists so far, so Data is matched to it without regard to case and gives the 5
        // bytes of "upper".
        QCOMPARE(pfs::fileSize("C:\\Case\\Data\\x.txt"), int64_t(5));
        m.writeFile("C:\\Case\\Data\\x.txt", "exact!");
        // Two folders now differ in case alone. The exact spelling must win over the earlier
        // match, giving the 6 bytes of "exact!".
        QCOMPARE(pfs::fileSize("C:\\Case\\Data\\x.txt"), int64_t(6));
        // Deleting must choose the same way as reading, or the wrong one of the two files would be
        // lost.
        QVERIFY(pfs::deleteFile("C:\\Case\\Data\\x.txt"));
        QCOMPARE(m.readFile("C:\\Case\\DATA\\x.txt"), QByteArray("upper"));
    }

    // Each row names an operation, a path and the code expected; errorCodes() maps the name to the
    // call.
    void errorCodes_data()
    {
        QTest::addColumn<QString>("op");
        QTest::addColumn<QString>("path");
        QTest::addColumn<uint>("error");
        QTest::newRow("unmapped drive") << "attributes" << "Q:\\x" << uint(kErrorPathNotFound);
        QTest::newRow("network path") << "attributes" << "\\\\srv\\share\\x" << uint(kErrorBadNetPath);
        QTest::newRow("relative") << "attributes" << "x\\y" << uint(kErrorPathNotFound);
        QTest::newRow("wildcard") << "attributes" << "C:\\a*.txt" << uint(kErrorInvalidName);
        // A file used as a folder counts as a missing path when it is looked up, while
        // createDirectories() reports the same path as already existing.
        QTest::newRow("file as folder") << "attributes" << "C:\\f.txt\\x" << uint(kErrorPathNotFound);
        QTest::newRow("delete a folder") << "deleteFile" << "C:\\dir" << uint(kErrorAccessDenied);
        QTest::newRow("delete missing") << "deleteFile" << "C:\\none" << uint(kErrorFileNotFound);
        // Removing a folder takes no content with it; compare the removal of a folder link, where
        // the entries behind it do not count.
        QTest::newRow("rmdir not empty") << "removeDirectory" << "C:\\full" << uint(kErrorDirNotEmpty);
        QTest::newRow("rmdir a file") << "removeDirectory" << "C:\\f.txt" << uint(kErrorDirectory);
        QTest::newRow("rmdir a root") << "removeDirectory" << "D:\\" << uint(kErrorAccessDenied);
        QTest::newRow("mkdir existing") << "createDirectory" << "C:\\DIR" << uint(kErrorAlreadyExists);
        QTest::newRow("mkdir no parent") << "createDirectory" << "C:\\no\\dir" << uint(kErrorPathNotFound);
        QTest::newRow("mkdirs over file") << "createDirectories" << "C:\\f.txt\\x" << uint(kErrorAlreadyExists);
        // L: and N: are mapped drives in a special state, so they give their own codes and not the
        // one for an unmapped letter.
        QTest::newRow("locked drive") << "attributes" << "L:\\x" << uint(kErrorFveLockedVolume);
        QTest::newRow("not ready") << "attributes" << "N:\\x" << uint(kErrorNotReady);
        QTest::newRow("free space unmapped") << "diskFreeSpace" << "Q:\\" << uint(kErrorPathNotFound);
        QTest::newRow("free space not ready") << "diskFreeSpace" << "N:\\" << uint(kErrorNotReady);
    }
    void errorCodes()
    {
        QFETCH(QString, op);
        QFETCH(QString, path);
        QFETCH(uint, error);
        FakeMachine m;
        FakeMachine::Drive locked;
        locked.letter = 'L';
        locked.locked = true;
        FakeMachine::Drive notReady;
        notReady.letter = 'N';
        notReady.notReady = true;
        // D: is an ordinary drive, needed so that the root row is refused for being a root and not
        // for being unmapped.
        m.addDrive(locked).addDrive(notReady).addDrive('D');
        m.install();
        m.writeFile("C:\\f.txt", "f");
        m.makeDir("C:\\dir");
        m.writeFile("C:\\full\\x", "x");
        // Starts as true so that an operation name the chain does not know fails the test instead
        // of passing as a refused call.
        bool result = true;
        if (op == "attributes")
            result = pfs::attributes(path) != pfs::kInvalidAttributes;
        else if (op == "deleteFile")
            result = pfs::deleteFile(path);
        else if (op == "removeDirectory")
            result = pfs::removeDirectory(path);
        else if (op == "createDirectory")
            result = pfs::createDirectory(path);
        else if (op == "createDirectories")
            result = pfs::createDirectories(path);
        else if (op == "diskFreeSpace")
            result = pfs::diskFreeSpace(path, nullptr, nullptr, nullptr);
        QVERIFY(!result);
        QCOMPARE(uint(lastError()), error);
        // Covers the targets of the refused deletions; a call that failed only after removing
        // something would be caught here.
        QVERIFY(m.hostExists("C:\\dir") && m.hostExists("C:\\full\\x") && m.hostExists("C:\\f.txt"));
    }

    void wholeFileHelpers()
    {
        FakeMachine m;
        twoDrives(m);
        // The tests below name the same file with a prefix, with forward slashes and in other
        // cases; all of them must reach one file.
        QVERIFY(pfs::writeAll("\\\\?\\D:\\list.txt", "one\r\n"));
        QVERIFY(pfs::append("d:/LIST.txt", "two\r\n"));
        // append() creates a file that is not there yet.
        QVERIFY(pfs::append("D:\\new.txt", "x"));
        QByteArray data;
        QVERIFY(pfs::readAll("D:\\list.TXT", &data));
        QCOMPARE(data, QByteArray("one\r\ntwo\r\n"));
        QCOMPARE(m.readFile("D:\\new.txt"), QByteArray("x"));
        // Two lines of five bytes each, counting the carriage return and the line feed.
        QCOMPARE(pfs::fileSize("D:\\list.txt"), int64_t(10));
        // Empty data is a valid write that cuts the file to nothing, not an error or a call
        // without effect.
        QVERIFY(pfs::writeAll("D:\\list.txt", QByteArray()));
        QCOMPARE(pfs::fileSize("D:\\list.txt"), int64_t(0));
        QVERIFY(!pfs::readAll("D:\\none.txt", &data));
        QCOMPARE(lastError(), WinError(kErrorFileNotFound));
        QCOMPARE(pfs::hostPath("D:\\list.txt"), m.driveHost('D') + "/list.txt");
        // An unmapped drive has no host path; the empty string is the sign of failure.
        QVERIFY(pfs::hostPath("Q:\\x").isEmpty());
        QVERIFY(pfs::lastWriteTime("D:\\list.txt").isValid());
    }

    // A whole replacement either lands or leaves the file as it was: on a full volume (where
    // writeAll would leave it empty), on a read-only file, at a link or a folder.
    void replaceAllKeepsTheOldContentOnFailure()
    {
        FakeMachine m;
        twoDrives(m, 4096);
        m.makeDir("D:\\Dir");
        QVERIFY(pfs::replaceAll("D:\\list.txt", "one\r\n"));   // created
        // The other spelling replaces the existing file, and the listing below shows that the name
        // on disk keeps its first form.
        QVERIFY(pfs::replaceAll("d:\\LIST.txt", "two\r\n"));
        QCOMPARE(m.readFile("D:\\list.txt"), QByteArray("two\r\n"));
        QCOMPARE(QDir(m.driveHost('D')).entryList(QDir::Files), QStringList{"list.txt"});   // nothing left beside it
        // Usage is counted in bytes, not in blocks: "two" with its line end costs 5.
        QCOMPARE(freeBytes("D:\\"), uint64_t(4096 - 5));

        // 5000 bytes exceed the whole quota of 4096. Both the old content and the free space must
        // be as before, so nothing of the attempt may remain on the drive.
        QVERIFY(!pfs::replaceAll("D:\\list.txt", QByteArray(5000, 'x')));
        QCOMPARE(lastError(), WinError(kErrorDiskFull));
        QCOMPARE(m.readFile("D:\\list.txt"), QByteArray("two\r\n"));
        QCOMPARE(freeBytes("D:\\"), uint64_t(4096 - 5));

        QVERIFY(pfs::setAttributes("D:\\list.txt", pfs::kAttrReadOnly));
        QVERIFY(!pfs::replaceAll("D:\\list.txt", "three"));
        QCOMPARE(lastError(), WinError(kErrorAccessDenied));
        QCOMPARE(m.readFile("D:\\list.txt"), QByteArray("two\r\n"));

        m.writeFile("D:\\target.txt", "kept");
        QVERIFY(QFile::link(m.host("D:\\target.txt"), m.host("D:\\link.txt")));
        // Neither a link nor a folder may be swapped for a file; the checks below look at the
        // link's target and at the folder.
        QVERIFY(!pfs::replaceAll("D:\\link.txt", "through"));
        QVERIFY(!pfs::replaceAll("D:\\Dir", "into"));
        QCOMPARE(m.readFile("D:\\target.txt"), QByteArray("kept"));
        QVERIFY(QFileInfo(m.host("D:\\Dir")).isDir());
        // The three are list.txt, target.txt and link.txt. A leftover from a failed replacement
        // would raise the count.
        QCOMPARE(QDir(m.driveHost('D')).entryList(QDir::Files | QDir::System).size(), 3);
    }

    // Writers appending to one file at once (two runs writing one log) keep every line.
    void concurrentAppendsKeepEveryLine()
    {
        FakeMachine m;
        twoDrives(m);
        constexpr int kLines = 400;
        auto writer = [](char tag) {
            for (int i = 0; i < kLines; ++i)
                pfs::append("D:\\log.txt", QByteArray(1, tag) + QByteArray::number(i) + "\r\n");
        };
        // Each thread calls append() 400 times, so the file is opened by both again and again and
        // their writes interleave.
        std::thread a(writer, 'a'), b(writer, 'b');
        a.join();
        b.join();
        const QList<QByteArray> lines = m.readFile("D:\\log.txt").split('\n');
        // The text ends with a line feed, so split() adds an empty last element: 2 * 400 + 1 =
        // 801.
        QCOMPARE(lines.size(), 2 * kLines + 1);
        // The tag makes a0 and b0 different, so all 801 elements are distinct if no line was lost
        // or doubled.
        QCOMPARE(QSet<QByteArray>(lines.begin(), lines.end()).size(), 2 * kLines + 1);
    }

    void quotaLimitsWrites()
    {
        FakeMachine m;
        twoDrives(m, 65536);
        uint64_t free = 0, total = 0, totalFree = 0;
        QVERIFY(pfs::diskFreeSpace("D:\\", &free, &total, &totalFree));
        QCOMPARE(total, uint64_t(65536));
        QCOMPARE(free, uint64_t(65536));

        m.writeFile("D:\\seed.bin", QByteArray(10000, 's'));   // outside the layer
        // Files that did not come through the layer count as well: 65536 - 10000 = 55536.
        QCOMPARE(freeBytes("D:\\"), uint64_t(55536));

        // A filler file grows chunk by chunk until the quota stops it after what fits.
        File f;
        QVERIFY(f.open("D:\\$$VELQ1\\f.bin", File::ReadWrite, File::CreateNew) == false);
        QVERIFY(pfs::createDirectory("D:\\$$VELQ1"));
        QVERIFY(f.open("D:\\$$VELQ1\\f.bin", File::ReadWrite, File::CreateNew));
        const QByteArray chunk(16384, 'z');
        // done lives outside the loop because the write that ends it still reports the part that
        // fitted.
        uint64_t offset = 0, previousFree = freeBytes("D:\\"), done = 0;
        while (f.writeAt(offset, chunk.constData(), uint64_t(chunk.size()), &done)) {
            offset += done;
            const uint64_t now = freeBytes("D:\\");
            // Free space must fall with every chunk at once, while the file is still open.
            QCOMPARE(now, previousFree - uint64_t(chunk.size()));
            previousFree = now;
        }
        QCOMPARE(f.error(), WinError(kErrorDiskFull));
        QCOMPARE(lastError(), WinError(kErrorDiskFull));
        // Three chunks of 16384 make 49152; the fourth finds room for 6384, and together they fill
        // the 55536 bytes exactly.
        QCOMPARE(offset + done, uint64_t(55536));
        QCOMPARE(f.size(), int64_t(55536));
        QCOMPARE(freeBytes("D:\\"), uint64_t(0));
        QVERIFY(!pfs::writeAll("D:\\more.txt", "x"));
        QCOMPARE(lastError(), WinError(kErrorDiskFull));
        // truncate() can also grow a file, and growth counts against the quota: 60000 would need
        // 4464 more bytes with none free.
        QVERIFY(!f.truncate(60000));
        QCOMPARE(f.error(), WinError(kErrorDiskFull));
        QVERIFY(f.truncate(1536));
        // Shrinking to 1536 gives the space back at once, before the handle is closed: 55536 -
        // 1536 = 54000.
        QCOMPARE(freeBytes("D:\\"), uint64_t(55536 - 1536));
        f.close();

        QVERIFY(pfs::deleteFile("D:\\seed.bin"));
        // The 10000 bytes of the seed file return, although it was created outside the layer.
        QCOMPARE(freeBytes("D:\\"), uint64_t(65536 - 1536));
        QVERIFY(pfs::writeAll("D:\\$$VELQ1\\f.bin", "abc"));   // truncation on create gives space back
        // The old 1536 bytes are released before the 3 new ones are counted.
        QCOMPARE(freeBytes("D:\\"), uint64_t(65536 - 3));

        // C: has no quota: sizes of the host file system.
        QVERIFY(pfs::diskFreeSpace("C:\\Users", &free, &total, &totalFree));
        // The host's figures are not known here, so just their relation to each other is checked.
        QVERIFY(total > 0 && free <= total && free <= totalFree);
    }

    void shortNames_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("expected");
        // "Program Data" and "Program Files" shorten to the same stem and need different numbers.
        // Files gets ~2 although the test creates it first, so the number does not follow creation
        // order. The name kvf.exe is short enough already and stays.
        QTest::newRow("generate") << "generate" << "C:\\Program Files\\Kestrova File Eraser\\kvf.exe"
                                  << "C:\\PROGRA~2\\KESTRO~1\\kvf.exe";
        // The space is dropped, the first six letters are kept in upper case, and the extension
        // survives behind the number.
        QTest::newRow("generate sibling") << "generate" << "C:\\Program Data\\Long name.txt"
                                          << "C:\\PROGRA~1\\LONGNA~1.TXT";
        // A name that fits is returned as it is, lower case included.
        QTest::newRow("generate keeps 8.3") << "generate" << "C:\\Users\\alice" << "C:\\Users\\alice";
        // An empty mode leaves the option unset, and the expected result is that of "generate".
        // The prefix is carried over into the short path.
        QTest::newRow("generate long prefix") << "" << "\\\\?\\C:\\Program Files" << "\\\\?\\C:\\PROGRA~2";
        QTest::newRow("identity") << "identity" << "C:\\Program Files\\Kestrova File Eraser"
                                  << "C:\\Program Files\\Kestrova File Eraser";
        // No short names and a missing path both give an empty string, and lastError() must then
        // hold an error.
        QTest::newRow("none") << "none" << "C:\\Program Files" << "";
        QTest::newRow("missing") << "generate" << "C:\\No Such Folder" << "";
    }
    void shortNames()
    {
        QFETCH(QString, mode);
        QFETCH(QString, path);
        QFETCH(QString, expected);
        FakeMachine m;
        // The option is set before install(), like the drives in the other tests.
        if (!mode.isEmpty())
            m.setOption("shortNames", mode);
        m.install();
        m.writeFile("C:\\Program Files\\Kestrova File Eraser\\kvf.exe", "exe");
        m.writeFile("C:\\Program Data\\Long name.txt", "t");
        QCOMPARE(pfs::shortPathName(path), expected);
        if (expected.isEmpty())
            QVERIFY(lastError() != kErrorSuccess);
    }
};

QTEST_GUILESS_MAIN(TestFileSystem)
#include "tst_filesystem.moc"
