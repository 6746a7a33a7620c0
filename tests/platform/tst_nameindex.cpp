/*
 * Checks that names are found without regard to case while the layer's index of folder contents
 * keeps up with the disk. The tests change folders through the layer and also directly on the
 * host, then look the names up in another spelling. They compare the result with the spelling on
 * disk. A lookup of a missing name usually comes first, so the folder is already indexed when it
 * changes and a stale entry would show. The index is shared by the whole process, which is why
 * init() empties it before each test.
 */
#include "FakeMachine.h"
#include "platform/File.h"
#include "platform/FileSystem.h"
#include "platform/FsNameIndex.h"
#include "platform/Machine.h"
#include <QTest>

#include <dirent.h>

using namespace platform;
namespace pfs = platform::fs;

namespace {
// The name a host scan of dir finds first for name without case; "" when none.
QString scanFirst(const QString &dir, const QString &name)
{
    // The raw directory calls are used because readdir() gives the entries in the file system's
    // own order. A QDir listing is sorted and could put another spelling first.
    DIR *d = opendir(QFile::encodeName(dir).constData());
    if (!d)
        return {};
    QString found;
    while (const dirent *e = readdir(d)) {
        const QString n = QFile::decodeName(e->d_name);
        if (n.size() == name.size() && n.compare(name, Qt::CaseInsensitive) == 0) {
            found = n;
            break;
        }
    }
    closedir(d);
    return found;
}

// Writes past the layer, so the index gets no word of the change. True only when the byte was
// accepted. A file already there is emptied first.
bool touchHost(const QString &hostFile)
{
    QFile f(hostFile);
    return f.open(QIODevice::WriteOnly) && f.write("x") == 1;
}

// The last name of the host path the layer settles on, which for an existing file is its spelling
// on disk.
QString spellingOf(const QString &winPath) { return QFileInfo(pfs::hostPath(winPath)).fileName(); }
} // namespace

class TestNameIndex : public QObject {
    Q_OBJECT
private slots:
    void init() { fsinternal::clearNameIndex(); }

    // Changes made by other programs right after a lookup are seen at once, however fast they come.
    void outsideChangesAreSeen()
    {
        FakeMachine m;
        m.install();
        QVERIFY(pfs::createDirectory("C:\\Dir"));
        QVERIFY(pfs::writeAll("C:\\Dir\\keep.txt", "k"));
        const QString dir = m.host("C:\\Dir");
        // Many rounds in quick succession: several changes can fall within one tick of the
        // folder's modification time, so comparing that time alone would not be enough to notice
        // them. In round 7, NEW7.TXT is missing, then found as new7.txt, then renamed to upper
        // case, then gone.
        for (int i = 0; i < 200; ++i) {
            const QString lower = QStringLiteral("new%1.txt").arg(i);
            const QString win = QStringLiteral("C:\\Dir\\NEW%1.TXT").arg(i);
            QCOMPARE(pfs::attributes(win), uint32_t(pfs::kInvalidAttributes));   // missing: index in use
            QVERIFY(touchHost(dir + u'/' + lower));
            QVERIFY2(pfs::attributes(win) != pfs::kInvalidAttributes, qPrintable(win));
            QCOMPARE(spellingOf(win), lower);
            // The number of entries stays the same here and only the spelling changes. A
            // remembered "new7.txt" would now lead to a host file that no longer exists.
            QVERIFY(QFile::rename(dir + u'/' + lower, dir + u'/' + lower.toUpper()));
            QCOMPARE(spellingOf(QStringLiteral("C:\\Dir\\new%1.txt").arg(i)), lower.toUpper());
            QVERIFY(QFile::remove(dir + u'/' + lower.toUpper()));
            QCOMPARE(pfs::attributes(win), uint32_t(pfs::kInvalidAttributes));
        }
        // A folder replaced behind the layer is read afresh.
        QCOMPARE(pfs::attributes("C:\\Dir\\KEEP.TXT"), uint32_t(pfs::kAttrArchive));
        // The folder is deleted and made again under the same path, so the path alone cannot show
        // that the remembered names belong to another folder.
        QVERIFY(QDir(dir).removeRecursively());
        QVERIFY(QDir().mkpath(dir));
        QVERIFY(touchHost(dir + "/Other.txt"));
        QCOMPARE(pfs::attributes("C:\\Dir\\KEEP.TXT"), uint32_t(pfs::kInvalidAttributes));
        QCOMPARE(spellingOf("C:\\Dir\\other.TXT"), QStringLiteral("Other.txt"));
    }

    void renameOntoCaseVariantRefused()
    {
        FakeMachine m;
        m.install();
        QVERIFY(pfs::createDirectory("C:\\Dir"));
        QVERIFY(pfs::writeAll("C:\\Dir\\a.txt", "A"));
        QVERIFY(pfs::writeAll("C:\\Dir\\b.txt", "B"));
        // This failed lookup has the folder indexed before the renames are tried.
        QCOMPARE(pfs::attributes("C:\\Dir\\missing"), uint32_t(pfs::kInvalidAttributes));
        // The host has no file spelled A.TXT, so its own rename would succeed and leave a.txt and
        // A.TXT side by side. The refusal has to come from the lookup without case, and both files
        // must keep their contents.
        QVERIFY(!pfs::moveFile("C:\\Dir\\b.txt", "C:\\Dir\\A.TXT"));
        QCOMPARE(lastError(), WinError(kErrorAlreadyExists));
        QByteArray data;
        QVERIFY(pfs::readAll("C:\\Dir\\a.txt", &data));
        QCOMPARE(data, QByteArray("A"));
        QVERIFY(pfs::readAll("C:\\Dir\\b.txt", &data));
        QCOMPARE(data, QByteArray("B"));
        // A variant made outside after the folder was indexed is protected the same way.
        QVERIFY(touchHost(m.host("C:\\Dir") + "/c.txt"));
        QVERIFY(!pfs::moveFile("C:\\Dir\\b.txt", "C:\\Dir\\C.TXT"));
        QCOMPARE(lastError(), WinError(kErrorAlreadyExists));
        File f;
        QVERIFY(!f.open("C:\\Dir\\C.txt", File::Write, File::CreateNew));
        // Creating a file over an existing name gives a different error from moving onto one, and
        // callers can tell the two apart.
        QCOMPARE(f.error(), WinError(kErrorFileExists));
        // Only a change of case of the same entry goes on.
        QVERIFY(pfs::moveFile("C:\\Dir\\b.txt", "C:\\Dir\\B.TXT"));
        QCOMPARE(spellingOf("C:\\Dir\\b.txt"), QStringLiteral("B.TXT"));
    }

    // The layer's own creates, renames and deletes are reflected in later lookups.
    void ownChangesResolve()
    {
        FakeMachine m;
        m.install();
        QVERIFY(pfs::createDirectory("C:\\Work"));
        QVERIFY(pfs::createDirectory("C:\\Other"));
        for (int i = 0; i < 50; ++i) {
            const QString a = QStringLiteral("C:\\Work\\File%1.dat").arg(i);
            {
                // Odd rounds create with CreateNew and even ones with CreateAlways, so both ways
                // must enter the name. The block closes the file before it is renamed.
                File f;
                QVERIFY(f.open(a, File::Write, i % 2 ? File::CreateNew : File::CreateAlways));
            }
            // With i at 3 the file goes from File3.dat to Zz3, then to Other\Moved3, and is then
            // deleted. Each step asks in a different case from the one last written, and old names
            // must stop resolving.
            QCOMPARE(spellingOf(QStringLiteral("C:\\Work\\FILE%1.DAT").arg(i)), QStringLiteral("File%1.dat").arg(i));
            const QString renamed = QStringLiteral("C:\\Work\\Zz%1").arg(i);
            QVERIFY(pfs::moveFile(QStringLiteral("C:\\Work\\file%1.DAT").arg(i), renamed));
            QCOMPARE(pfs::attributes(a), uint32_t(pfs::kInvalidAttributes));
            QCOMPARE(spellingOf(QStringLiteral("C:\\Work\\zZ%1").arg(i)), QStringLiteral("Zz%1").arg(i));
            // Across folders both sides follow.
            QVERIFY(pfs::moveFile(QStringLiteral("C:\\Work\\ZZ%1").arg(i), QStringLiteral("C:\\Other\\Moved%1").arg(i)));
            QCOMPARE(pfs::attributes(renamed), uint32_t(pfs::kInvalidAttributes));
            QCOMPARE(spellingOf(QStringLiteral("C:\\OTHER\\moved%1").arg(i)), QStringLiteral("Moved%1").arg(i));
            QVERIFY(pfs::deleteFile(QStringLiteral("C:\\other\\MOVED%1").arg(i)));
            QCOMPARE(pfs::attributes(QStringLiteral("C:\\Other\\moved%1").arg(i)), uint32_t(pfs::kInvalidAttributes));
        }
        QVERIFY(pfs::createDirectory("C:\\Work\\Sub"));
        QCOMPARE(pfs::attributes("C:\\WORK\\SUB"), uint32_t(pfs::kAttrDirectory));
        // Sub already exists, so a second folder differing only in case is refused, though the
        // host would allow it.
        QVERIFY(!pfs::createDirectory("C:\\Work\\sub"));
        QCOMPARE(lastError(), WinError(kErrorAlreadyExists));
        QVERIFY(pfs::removeDirectory("C:\\work\\sub"));
        QCOMPARE(pfs::attributes("C:\\Work\\SUB"), uint32_t(pfs::kInvalidAttributes));
    }

    // Several spellings of one name: the same one a folder scan finds first.
    void severalSpellingsPickLikeAScan()
    {
        FakeMachine m;
        m.install();
        QVERIFY(pfs::createDirectory("C:\\Mix"));
        const QString dir = m.host("C:\\Mix");
        // Indexes the folder while it is empty, so the three spellings made next have to be picked
        // up afterwards.
        QCOMPARE(pfs::attributes("C:\\Mix\\mix.txt"), uint32_t(pfs::kInvalidAttributes));
        for (const char *n : {"Mix.txt", "MIX.txt", "mIx.TXT"})
            QVERIFY(touchHost(dir + u'/' + QLatin1String(n)));
        // Which spelling comes first depends on the file system, so the expected name is worked
        // out by a scan at run time.
        QCOMPARE(spellingOf("C:\\Mix\\mix.txt"), scanFirst(dir, "mix.txt"));
        // Names whose case differs outside ASCII.
        QVERIFY(touchHost(dir + QString::fromUtf8("/\u00C4rger.TXT")));
        // The capital and small letter here lie outside ASCII. A comparison that folds only A to Z
        // would miss this file.
        QCOMPARE(spellingOf(QString::fromUtf8("C:\\Mix\\\u00E4RGER.txt")), QString::fromUtf8("\u00C4rger.TXT"));
    }

    // More folders than the index keeps: the ones pushed out still resolve right after changes.
    void manyFolders()
    {
        FakeMachine m;
        m.install();
        // Round 0 makes the folders and round 1 comes back to them. By the time F0 is visited
        // again, nineteen other folders have been looked into.
        for (int round = 0; round < 2; ++round)
            for (int i = 0; i < 20; ++i) {
                const QString win = QStringLiteral("C:\\F%1").arg(i);
                if (round == 0)
                    QVERIFY(pfs::createDirectory(win));
                // The name is looked up while missing and created straight after, so a remembered
                // "not there" would make the last loop fail.
                QCOMPARE(pfs::attributes(win + QStringLiteral("\\X%1").arg(round)), uint32_t(pfs::kInvalidAttributes));
                QVERIFY(touchHost(m.host(win) + QStringLiteral("/x%1").arg(round)));
            }
        for (int i = 0; i < 20; ++i)
            for (int round = 0; round < 2; ++round)
                QCOMPARE(spellingOf(QStringLiteral("C:\\f%1\\X%2").arg(i).arg(round)), QStringLiteral("x%1").arg(round));
    }
};

QTEST_GUILESS_MAIN(TestNameIndex)
#include "tst_nameindex.moc"
