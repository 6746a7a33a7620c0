// Adding a folder to the Erase Files & Folders page: the page counts a generated tree (folders,
// files, sizes) while its window keeps handling events, against a plain `find DIR | wc -l` of
// the same tree, side by side in each repetition (both with the tree in the page cache).
//
//   fileadd_bench --dir /work [--files 100000] [--reps 3] [--keep]
//
// Prints per repetition the seconds of both, their ratio, the events the window handled during
// the add (a 10 ms timer's ticks) and the frames the busy picture showed; then the medians.
#include "FakeMachine.h"

#include "BenchSupport.h"
#include "app/KestrovaFileEraser.h"
#include "app/SelectionWalk.h"
#include "platform/FileSystem.h"
#include "pages/EraseFileFolderDlg.h"
#include "ui_EraseFileFolderDlg.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QMovie>
#include <QProcess>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>
#include <vector>

namespace {

// 100 folders of 10 folders of n / 1000 files each (1 to 64 bytes).
bool makeTree(const QString &root, int files)
{
    const int perLeaf = std::max(1, files / 1000);
    int made = 0;
    for (int a = 0; a < 100 && made < files; ++a)
        for (int b = 0; b < 10 && made < files; ++b) {
            const QString dir = QStringLiteral("%1/d%2/e%3").arg(root).arg(a).arg(b);
            if (!QDir().mkpath(dir))
                return false;
            for (int c = 0; c < perLeaf && made < files; ++c, ++made) {
                QFile f(QStringLiteral("%1/f%2.dat").arg(dir).arg(c));
                if (!f.open(QIODevice::WriteOnly) || f.write(QByteArray(1 + made % 64, 'x')) < 0)
                    return false;
            }
        }
    return true;
}

double timeFind(const QString &root, QString *count)
{
    QProcess sh;
    QElapsedTimer t;
    t.start();
    sh.start("sh", {"-c", "find \"$0\" | wc -l", root});
    sh.waitForFinished(-1);
    const double s = t.nsecsElapsed() / 1e9;
    *count = QString::fromUtf8(sh.readAllStandardOutput()).trimmed();
    return s;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QCommandLineParser p;
    p.addOption({"dir", "folder on a real disk", "dir", "/work"});
    p.addOption({"files", "files in the tree", "n", "100000"});
    p.addOption({"reps", "repetitions", "n", "3"});
    p.addOption({"keep", "keep the tree"});
    p.addOption({"parts", "also time the walk's parts"});
    p.process(app);
    const int files = p.value("files").toInt();
    const int reps = p.value("reps").toInt();

    QTemporaryDir work(p.value("dir") + "/kvf-fileadd-XXXXXX");
    work.setAutoRemove(!p.isSet("keep"));
    const QString tree = work.path() + "/drive/Tree";
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    std::printf("making %d files under %s\n", files, qPrintable(tree));
    if (!work.isValid() || !makeTree(tree, files)) {
        std::fprintf(stderr, "cannot make the tree\n");
        return 1;
    }

    FakeMachine machine;
    machine.addDrive('D', "NTFS", "Data");
    machine.setDriveHost('D', work.path() + "/drive");
    machine.install();
    machine.makeDir(machine.programDir() + "\\KVLOGFILE");   // the log asks no question
    KestrovaFileEraser::getInstance();
    EraseFileFolderDlg page;
    page.resize(738, 540);
    page.show();

    QString found;
    timeFind(tree, &found);   // both read the tree from the page cache
    if (p.isSet("parts")) {
        // The walk's parts: the listings alone, then the walk with the path rules.
        QElapsedTimer t;
        t.start();
        QStringList pending{"D:\\Tree"};
        qint64 entries = 0;
        while (!pending.isEmpty()) {
            const QString dir = pending.takeLast();
            for (const platform::fs::DirEntry &e : platform::fs::listDirectory(dir)) {
                ++entries;
                if (e.isDir())
                    pending << dir + u'\\' + e.name;
            }
        }
        std::printf("listings alone: %.3f s (%lld entries)\n", t.nsecsElapsed() / 1e9, entries);
        t.restart();
        const selectionwalk::Tally tally = selectionwalk::walk(selectionwalk::factsFor(6), "D:\\Tree");
        std::printf("walk with the rules: %.3f s (%lld files)\n", t.nsecsElapsed() / 1e9, qlonglong(tally.files));
    }
    std::vector<double> ratios, pageTimes, findTimes;
    for (int r = 0; r < reps; ++r) {
        const double findSeconds = timeFind(tree, &found);
        page.ResetPage();
        int ticks = 0, frames = 0;
        QMovie *seen = nullptr;
        QTimer tick;
        QObject::connect(&tick, &QTimer::timeout, [&] {
            ++ticks;
            QMovie *movie = page.form()->m_GifLabel->movie();
            if (movie && movie != seen) {
                seen = movie;
                QObject::connect(movie, &QMovie::frameChanged, [&frames] { ++frames; });
            }
        });
        tick.start(10);
        QElapsedTimer t;
        t.start();
        page.AddItem("D:\\Tree");
        const double pageSeconds = t.nsecsElapsed() / 1e9;
        tick.stop();
        const QTableWidget *table = page.form()->tableWidget_FilesFolders;
        std::printf("rep %d: find | wc -l %.3f s (%s lines), page add %.3f s (%s folders, %s files, %s), ratio %.2f, "
                    "%d timer events handled during the add, %d frames of the busy picture shown\n",
                    r + 1, findSeconds, qPrintable(found), pageSeconds, qPrintable(table->item(0, 2)->text()),
                    qPrintable(table->item(0, 3)->text()), qPrintable(table->item(0, 4)->text()), pageSeconds / findSeconds,
                    ticks, frames);
        ratios.push_back(pageSeconds / findSeconds);
        pageTimes.push_back(pageSeconds);
        findTimes.push_back(findSeconds);
    }
    std::printf("median: find | wc -l %.3f s, page add %.3f s, ratio %.2f (target at most 1.5)\n", bench::median(findTimes),
                bench::median(pageTimes), bench::median(ratios));
    return 0;
}
