// The main window's two speeds on this machine:
//   first paint   from the start of the program (kvf) to its main window's first frame, on a
//                 fresh machine whose private database server already runs (one start before
//                 the measured ones makes and starts it);
//   page switch   from a click on a menu entry to that entry's page painted, in a main window of
//                 this process (every entry in turn).
//
//   mainwindow_bench [--reps N] [--switches N]
//
// Run it under xvfb-run (QT_QPA_PLATFORM=xcb) to measure on an X server; without a display both
// parts run offscreen. The program is the kvf beside build/bench (../src/kvf).
#include "FakeMachine.h"

#include "BenchSupport.h"
#include "app/KestrovaFileEraser.h"
#include "pages/EraseFileFolderDlg.h"
#include "pages/EraseTraces.h"
#include "pages/EraseUnusedSpace.h"
#include "pages/EraseVolume.h"
#include "pages/KestrovaMain.h"
#include "pages/Report.h"
#include "pages/Scheduler.h"
#include "platform/LocalDatabaseServer.h"
#include "ui_KestrovaMain.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>
#include <vector>

namespace {

const char *const kFirstPaint = "first paint";   // a line of the program's test-event channel

QString platformName() { return qEnvironmentVariableIsSet("DISPLAY") ? QStringLiteral("xcb") : QStringLiteral("offscreen"); }

// One start of the program: milliseconds to its first paint, or -1.
double startToFirstPaint(const FakeMachine &machine, const QString &dataHome, const QString &program, QString *log)
{
    QProcess kvf;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("KVF_MACHINE", machine.dir());
    env.insert("XDG_DATA_HOME", dataHome);
    env.insert("QT_QPA_PLATFORM", platformName());
    const QString events = machine.dir() + QStringLiteral("/bench-events.txt");
    QFile::remove(events);
    env.insert("KVF_TEST_EVENTS", events);
    kvf.setProcessEnvironment(env);
    kvf.setProcessChannelMode(QProcess::MergedChannels);
    kvf.setWorkingDirectory(machine.dir());
    QElapsedTimer clock;
    clock.start();
    kvf.start(program, {});
    QString seen;
    double ms = -1;
    QDeadlineTimer deadline(300000);
    while (!deadline.hasExpired() && kvf.state() != QProcess::NotRunning) {
        kvf.waitForReadyRead(5);
        seen += QString::fromUtf8(kvf.readAll());
        QFile channel(events);
        if (channel.open(QIODevice::ReadOnly) && channel.readAll().split('\n').contains(QByteArray(kFirstPaint))) {
            ms = clock.nsecsElapsed() / 1e6;
            break;
        }
    }
    kvf.kill();
    kvf.waitForFinished(10000);
    if (log)
        *log = seen;
    return ms;
}

// Milliseconds from a click on each menu entry to its page's first paint after it.
std::vector<double> pageSwitches(int rounds)
{
    auto *window = new KestrovaMain;
    window->show();
    if (!QTest::qWaitForWindowExposed(window))
        std::fprintf(stderr, "the main window was not exposed\n");
    Ui::KestrovaMain *ui = window->form();
    window->on_pushButton_EraseFilesFolders_2_clicked();
    QTest::qWait(50);
    struct Entry { QPushButton *button; QWidget *page; };
    const Entry entries[] = {
        {ui->pushButton_EraseUnusedSpace_2, window->m_freespace}, {ui->pushButton_EraseTraces_2, window->m_EraseTraces},
        {ui->pushButton_EraseVolume_2, window->m_EraseVolume},    {ui->pushButton_Scheduler_2, window->m_Scheduler},
        {ui->pushButton_Reports_2, window->m_report},             {ui->pushButton_EraseFilesFolders_2, window->m_FileFolder},
    };
    // Notes the first paint of the watched page.
    struct PaintWatch : QObject {
        QObject *page = nullptr;
        bool painted = false;
        bool eventFilter(QObject *o, QEvent *e) override
        {
            if (o == page && e->type() == QEvent::Paint)
                painted = true;
            return false;
        }
    } watch;
    std::vector<double> out;
    for (int r = 0; r < rounds; ++r)
        for (const Entry &e : entries) {
            watch.page = e.page;
            watch.painted = false;
            e.page->installEventFilter(&watch);
            QElapsedTimer clock;
            clock.start();
            QTest::mouseClick(e.button, Qt::LeftButton);
            QDeadlineTimer deadline(5000);
            while (!watch.painted && !deadline.hasExpired())
                QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
            out.push_back(watch.painted ? clock.nsecsElapsed() / 1e6 : -1);
            e.page->removeEventFilter(&watch);
        }
    delete window;
    return out;
}

void report(const char *what, const std::vector<double> &ms, double target)
{
    const double median = bench::median(ms);
    const double worst = ms.empty() ? 0 : *std::max_element(ms.begin(), ms.end());
    std::printf("%-12s median %7.1f ms  worst %7.1f ms  (%zu runs; target at most %.0f ms: %s)\n", what, median, worst,
                ms.size(), target, median <= target ? "met" : "NOT met");
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    int reps = 10, switches = 10;
    const QStringList args = QCoreApplication::arguments();
    for (qsizetype i = 1; i + 1 < args.size(); i += 2) {
        if (args[i] == "--reps")
            reps = args[i + 1].toInt();
        else if (args[i] == "--switches")
            switches = args[i + 1].toInt();
    }
    const QString program = QDir(QCoreApplication::applicationDirPath() + "/../src").absoluteFilePath("kvf");

    FakeMachine machine;
    machine.setOption("privateDatabase", true);
    machine.install();
    machine.makeDir(machine.programDir() + "\\KVLOGFILE");
    QTemporaryDir dataHome;
    const QString serverDir = dataHome.path() + "/KestrovaFileEraser/mariadb";
    // The server goes with the bench, however it ends.
    struct ServerStop {
        QString dir;
        ~ServerStop()
        {
            platform::LocalDatabaseServer::releaseHold();
            platform::LocalDatabaseServer::stop(dir);
        }
    } serverStop{serverDir};

    // The first start makes the private server and stores its settings; this process then
    // keeps the server running between the measured starts.
    QString log;
    if (startToFirstPaint(machine, dataHome.path(), program, &log) < 0) {
        std::fprintf(stderr, "the program did not paint its main window:\n%s\n", qPrintable(log.right(3000)));
        return 1;
    }
    if (!platform::LocalDatabaseServer::holdWhileRunning(serverDir) || !platform::LocalDatabaseServer::running(serverDir)) {
        std::fprintf(stderr, "the private database server does not run\n");
        return 1;
    }
    std::vector<double> paints;
    for (int i = 0; i < reps; ++i) {
        const double ms = startToFirstPaint(machine, dataHome.path(), program, &log);
        if (ms < 0 || log.contains("Records Not Stored")) {
            std::fprintf(stderr, "start %d failed:\n%s\n", i + 1, qPrintable(log.right(3000)));
            return 1;
        }
        paints.push_back(ms);
    }
    const std::vector<double> pages = pageSwitches(switches);

    std::printf("platform %s\n", qPrintable(platformName()));
    report("first paint", paints, 1000);
    report("page switch", pages, 100);
    return 0;
}
