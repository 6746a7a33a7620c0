// The Scheduler's two figures on this machine:
//   existing tasks   from "Existing Task" to its table filled with 200 tasks, and the longest
//                    stall of the event loop meanwhile (a 5 ms timer's largest gap);
//   fire latency     a one-file task run by its launcher (kvf-schtasks --run), start to the
//                    program's exit, the file erased.
//
//   scheduler_bench [--tasks N] [--reps N]
//
// The program and the launcher are those beside build/bench (../src).
#include "FakeMachine.h"

#include "app/KestrovaFileEraser.h"
#include "pages/Scheduler.h"
#include "platform/ProcessRunner.h"
#include "platform/ProgramFile.h"
#include "platform/TaskStore.h"
#include "scheduler/ScheduledTasks.h"
#include "ui_Scheduler.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {
const QString kAppDir = "C:/Program Files/Kestrova File Eraser";

// /f replaces a task of the same name without asking, and the schedule's own switches are appended
// last.
void registerTask(const QString &name, const QStringList &schedule)
{
    const QString action = scheduledtasks::taskAction(kAppDir, "C:\\Program Files\\Kestrova File Eraser\\kvf.exe", name);
    platform::ProcessRunner::run("schtasks", QStringList{"/create", "/f", "/tn", name, "/tr", action} + schedule);
}

// Sorts its own copy, so the caller's order stays. Five values give the third smallest, four the
// upper of the two middle ones, none gives -1.
double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? -1 : v[v.size() / 2];
}
} // namespace

int main(int argc, char *argv[])
{
    // Keeps a platform the caller chose, and is set before the QApplication, which reads it on
    // construction.
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    int tasks = 200, reps = 5;
    const QStringList args = app.arguments();
    // The bound guarantees a value after each matched option; an option at the very end is
    // ignored.
    for (int i = 1; i + 1 < args.size(); ++i) {
        if (args[i] == "--tasks") tasks = args[i + 1].toInt();
        if (args[i] == "--reps") reps = args[i + 1].toInt();
    }
    qputenv("KVF_BIN_DIR", QFile::encodeName(QCoreApplication::applicationDirPath() + "/../src"));
    FakeMachine m;
    m.addDrive('D', "NTFS", "Data");
    m.setOption("autoAnswerMessageBoxMs", 50);
    m.install();
    m.makeDir(m.programDir() + "\\KVLOGFILE");
    for (int i = 0; i < tasks; ++i) {
        const QString name = QString("Task %1").arg(i, 3, 10, QChar('0'));
        registerTask(name, {"/sc", "weekly", "/d", "WED", "/mo", "2", "/st", "18:30"});
        m.writeFile("C:\\Program Files\\Kestrova File Eraser\\KVFTask\\" + name, "D:/Data/x\r\n\r\nTotalFiles=1\r\n");
    }
    KestrovaFileEraser::getInstance();
    std::vector<double> fills, stalls;
    for (int r = 0; r < reps; ++r) {
        // A new page for each repetition, so no fill starts from a table that an earlier one left.
        Scheduler page;
        page.show();
        // Lets the showing of the page settle, so that its cost stays out of the clock.
        QTest::qWait(200);
        page.on_pushButton_FileFolders_clicked();
        QElapsedTimer tick;
        qint64 last = 0, worst = 0;
        QTimer beat;
        beat.setInterval(5);
        // A blocked event loop delivers the timer late: beats at 5, 10 and 48 ms give a worst gap
        // of 38. The normal interval is included, so about 5 means no stall.
        QObject::connect(&beat, &QTimer::timeout, [&] {
            worst = std::max(worst, tick.elapsed() - last);
            last = tick.elapsed();
        });
        bool done = false;
        // Connected before the click, so a signal sent from within the click handler is noticed
        // too.
        QObject::connect(&page, &Scheduler::tasksListed, [&] { done = true; });
        // The clock starts before the timer and the click, with last at 0, so time spent blocked
        // in the click handler counts towards the first gap.
        tick.start();
        beat.start();
        page.on_ExtingTakBtn_clicked();
        QDeadlineTimer deadline(60000);
        while (!done && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        fills.push_back(tick.elapsed());
        stalls.push_back(worst);
        // The count can be compared exactly because the "Fire" task is registered only after this
        // part. A difference is reported but does not end the run.
        if (page.form()->tableWidget_scheduler2->rowCount() != tasks)
            std::fprintf(stderr, "table holds %d rows\n", page.form()->tableWidget_scheduler2->rowCount());
    }
    std::printf("existing-task view, %d tasks: median %.0f ms to a filled table, longest event-loop stall %.0f ms (median of %d)\n",
                tasks, median(fills), median(stalls), reps);

    // Fire latency: one file, the launcher started as a trigger starts it.
    registerTask("Fire", {"/sc", "daily", "/st", "03:00"});
    std::vector<double> fires;
    for (int r = 0; r < reps; ++r) {
        // The run before has erased the file, so it is made anew, outside the clock.
        m.writeFile("D:\\Data\\one.txt", QByteArray(4096, 'x'));
        m.writeFile("C:\\Program Files\\Kestrova File Eraser\\KVFTask\\Fire", "D:\\Data\\one.txt\r\n\r\nTotalFiles=1\r\n");
        // The launcher takes the stored record's id, not the task's name.
        const auto record = platform::tasks::find("Fire");
        QElapsedTimer t;
        t.start();
        const platform::RunResult run = platform::ProcessRunner::run(platform::program::hostLauncherFile(),
                                                                     {"--run", record->id}, 120000,
                                                                     {"KVF_MACHINE=" + m.dir()});
        fires.push_back(t.elapsed());
        // A run is good only if it exits with 0 and the file is gone; the time of a bad one is
        // still in the median.
        if (run.exitCode != 0 || m.hostExists("D:\\Data\\one.txt"))
            std::fprintf(stderr, "run %d: exit %d, file %s\n", r, run.exitCode, m.hostExists("D:\\Data\\one.txt") ? "kept" : "erased");
    }
    std::printf("fire latency, one-file task: median %.0f ms from the launcher's start to the program's exit (%d runs)\n",
                median(fires), reps);
    return 0;
}
