/*
 * Runs one stored task and keeps its record up to date. launcherMain() picks the machine that the
 * task id belongs to and calls fire(), which marks the task running, starts the program, waits for
 * it and writes the result back. startDetached() is the other end: it starts the launcher as a
 * separate process that arrives in launcherMain(). The store lock is held only around the two
 * record updates, never during the run.
 */
#include "TaskLauncher.h"
#include "Machine.h"
#include "PlatformDiagnostics.h"
#include "ProcessRunner.h"
#include "ProgramFile.h"
#include "TaskStore.h"
#include "TaskTriggers.h"

#include <QFileInfo>
#include <QProcess>
#include <QStringList>
#include <cstdio>

namespace platform::tasklauncher {

namespace {
constexpr int kLongestRunMs = 24 * 3600 * 1000;   // an erasure may take hours, never forever
}

int fire(const QString &id, Start start, const QDateTime &now)
{
    tasks::TaskRecord record;
    {
        tasks::StoreLock lock;
        const std::optional<tasks::TaskRecord> r = tasks::byId(id);
        if (!r) {
            qCWarning(lcPlatform) << "No task with id" << id;
            return 3;
        }
        record = *r;
        if (start == Start::Fired && !tasks::isDue(record, now)) {
            qCInfo(lcPlatform) << "Task" << record.name << "is not due at" << now;
            return 0;
        }
        // The same "$KVFST-" argument is built when the task is created; a record that differs is
        // refused before it is marked running.
        if (!program::isProgramFile(record.program) || record.argument != QStringLiteral("$KVFST-") + record.name) {
            qCWarning(lcPlatform) << "Task" << record.name << "does not start this program; not run";
            return 3;
        }
        record.running = true;
        record.lastRun = now;
        record.lastResult = tasks::kRunning;
        tasks::save(record);
    }

    QStringList environment{QStringLiteral("KVF_MACHINE=") + Machine::current().dir()};
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        environment << QStringLiteral("QT_QPA_PLATFORM=offscreen");
    const QString folder = Machine::current().toHost(record.folder).value_or(QString());
    const RunResult run = ProcessRunner::run(program::hostProgramFile(), {record.argument}, kLongestRunMs,
                                             environment, folder);
    // The program's own code passes through, so 7 stays 7; a negative code becomes 1, and a
    // program that did not start gives 2.
    const int result = run.started ? (run.exitCode < 0 ? 1 : run.exitCode) : 2;
    qCInfo(lcPlatform) << "Task" << record.name << "ended with" << result;

    tasks::StoreLock lock;
    // Read afresh, since the record may have been changed while the lock was free; saving the
    // earlier copy would undo that.
    std::optional<tasks::TaskRecord> after = tasks::byId(id);
    if (!after)
        return result;   // deleted while it ran: nothing to record
    after->running = false;
    after->lastRun = now;
    after->lastResult = result;
    // Only a fired trigger uses up a Once task; one run on request keeps its trigger for the
    // planned time.
    if (after->kind == tasks::Kind::Once && start == Start::Fired) {
        tasktriggers::disarm(*after);
        after->armed = false;
    }
    tasks::save(*after);
    return result;
}

bool startDetached(const QString &id, QString *error)
{
    const QString launcher = program::hostLauncherFile();
    if (!QFileInfo(launcher).isExecutable()) {
        *error = QStringLiteral("the task launcher %1 is missing").arg(launcher);
        return false;
    }
    // True from here on means only that the launcher started; how the task went is found in its
    // record later.
    QProcess p;
    p.setProgram(launcher);
    p.setArguments({QStringLiteral("--run"), id});
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("KVF_MACHINE"), Machine::current().dir());
    p.setProcessEnvironment(env);
    p.setStandardInputFile(QProcess::nullDevice());
    p.setStandardOutputFile(QProcess::nullDevice());
    p.setStandardErrorFile(Machine::current().statePath(QStringLiteral("task-launcher.log")), QIODevice::Append);
    if (!p.startDetached()) {
        *error = p.errorString();
        return false;
    }
    return true;
}

int launcherMain(const QStringList &args)
{
    if (args.size() != 2 || (args[0] != u"--fire" && args[0] != u"--run")) {
        fprintf(stderr, "usage: kvf-schtasks --fire|--run <task id>\n");
        return 64;
    }
    // The machine has to be loaded before fire(), which takes the program's folder and environment
    // from the current one. If the id leads to no existing folder, the current machine stays.
    const QString machine = tasks::machineDirOf(args[1]);
    if (!machine.isEmpty() && QFileInfo(machine).isDir())
        Machine::load(machine);
    return fire(args[1], args[0] == u"--fire" ? Start::Fired : Start::Requested);
}

} // namespace platform::tasklauncher
