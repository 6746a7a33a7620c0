// The Erase Traces page on the traces catalogue of five profiles (Firefox and Chrome with a
// profile each for every user): opening it (the three trees
// built, ticks restored from the selection file), one tick on the Internet Activity root and on
// the System Traces root (the cascade and the file written), also with --bin entries in the
// user's Recycle Bin; and Erase Now's hand-off of a selection that holds the bin.
//
//   tracespage_bench [--bin 20000] [--reps 10]
#include "BrowserProfiles.h"
#include "FakeMachine.h"

#include "BenchSupport.h"
#include "app/ErasureList.h"
#include "app/KestrovaFileEraser.h"
#include "app/Navigation.h"
#include "pages/EraseTraces.h"
#include "platform/FileSystem.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTextStream>
#include <QTreeWidget>

#include <vector>

namespace {

QTextStream out(stdout);

QString ms(double v) { return QString::number(v, 'f', 2) + " ms"; }

// A tick on a tree's root as a click gives it (the handler runs), then back off (not timed).
double rootTick(EraseTraces &page, int tree, int reps)
{
    return bench::medianMs(reps, [&] {
        QTreeWidget *t = page.trees().value(tree);
        t->topLevelItem(0)->setCheckState(0, Qt::Checked);
        const bool blocked = t->blockSignals(true);
        t->topLevelItem(0)->setCheckState(0, Qt::Unchecked);
        t->blockSignals(blocked);
    });
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    const int binEntries = bench::option(args, "--bin", 20000);
    const int reps = bench::option(args, "--reps", 10);

    FakeMachine m;
    QString seed;
    for (int i = 0; i < 5; ++i) {
        const QString name = QStringLiteral("user%1").arg(i);
        const QString sid = QStringLiteral("S-1-5-21-4-4-4-%1").arg(1001 + i);
        if (i > 0)
            m.addProfile(name, sid);
        seed += QStringLiteral("[HKLM\\SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion\\ProfileList\\%1]\n"
                               "\"ProfileImagePath\"=\"C:\\\\Users\\\\%2\"\n")
                    .arg(i == 0 ? m.userSid() : sid, i == 0 ? m.userName() : name);
    }
    m.seedRegistry(seed).install();
    QStringList users{m.userName()};
    for (int i = 1; i < 5; ++i)
        users << QStringLiteral("user%1").arg(i);
    browserprofiles::install(m, users);   // the Internet Activity tree: two browsers, a profile each per user
    m.makeDir(m.programDir() + "\\KVLOGFILE");
    m.makeDir(m.programDir() + "\\KVFTask");
    KestrovaFileEraser *s = KestrovaFileEraser::getInstance();
    s->erasureList().m_eraseOrigin = 7;

    EraseTraces page;
    page.show();
    const double open = bench::medianMs(reps, [&] {
        page.LoadTraceTrees();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    });
    int nodes = 0;
    for (QTreeWidget *t : page.trees())
        for (QTreeWidgetItemIterator it(t); *it; ++it)
            ++nodes;
    out << "page open (3 trees, " << nodes << " items, 5 profiles): median " << ms(open) << " of " << reps << "\n";
    out << "one tick, Internet Activity root: median " << ms(rootTick(page, 1, reps)) << "\n";
    out << "one tick, System Traces root: median " << ms(rootTick(page, 2, reps)) << "\n";

    const QString bin = "C:\\$Recycle.Bin\\" + m.userSid();
    m.makeDir(bin);
    for (int i = 0; i < binEntries; ++i)
        platform::fs::writeAll(bin + QStringLiteral("\\$R%1.txt").arg(i, 6, 10, QChar('0')), "x");
    out << "with " << binEntries << " recycle-bin entries:\n";
    out << "  one tick, Internet Activity root: median " << ms(rootTick(page, 1, reps)) << "\n";
    out << "  one tick, System Traces root: median " << ms(rootTick(page, 2, reps)) << "\n";
    page.trees().value(2)->topLevelItem(0)->setCheckState(0, Qt::Checked);
    const double handOff = bench::medianMs(std::min(reps, 3), [&] {
        s->ClearSelectionLists();
        s->ClearErasureList();
        page.AddCheckedTracesToEraseList();
    });
    int items = 0;
    for (const ErasureItem *i = s->erasureList().m_eraseListHead; i; i = i->m_next)
        ++items;
    out << "  Erase Now hand-off of the whole system selection (" << s->navigation().m_selectedTraces.size() << " lines): median "
        << ms(handOff) << " (" << items << " items)\n";
    return 0;
}
