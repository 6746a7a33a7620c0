/*
 * Starts a program as a child process, plays its user through the xdotool command and watches it
 * by three ways: the X server's windows, the child's merged output and a file of event lines.
 * setEnvironment() counts only for a later start(), and the window and input calls need the
 * program running. The waits for windows and events poll, and waitABit() keeps the test's own
 * events going between two looks. A wait that runs out describes itself in m_missed, from which
 * why() builds the failure text, together with the step set by step().
 */
#include "ScreenDriver.h"
#include "FakeMachine.h"
#include "platform/LocalDatabaseServer.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QPixmap>
#include <QProcessEnvironment>
#include <QScreen>
#include <QThread>

namespace {
constexpr int kPollMs = 50;

// Runs the test's own events while it waits (its windows, the program's output).
void waitABit()
{
    // Returns as soon as nothing is pending, so the sleep below sets the pace: a pause lasts from
    // 50 ms to about 100 ms.
    QCoreApplication::processEvents(QEventLoop::AllEvents, kPollMs);
    QThread::msleep(kPollMs);
}
} // namespace

ScreenDriver::Match ScreenDriver::named(const QString &title)
{
    // The title is captured by value because the Match outlives this call and its argument.
    return {[title](const Window &w) { return w.name == title; }, QStringLiteral("a window named \"%1\"").arg(title)};
}

ScreenDriver::Match ScreenDriver::sized(const QSize &size)
{
    return {[size](const Window &w) { return w.geometry.size() == size; },
            QStringLiteral("a window of %1 x %2").arg(size.width()).arg(size.height())};
}

void ScreenDriver::step(const QString &name)
{
    m_step = name;
    // Without this, why() would blame a wait of the step before.
    m_missed.clear();
}

QByteArray ScreenDriver::why()
{
    QString text = QStringLiteral("step \"%1\"").arg(m_step.isEmpty() ? QStringLiteral("(unnamed)") : m_step);
    text += m_missed.isEmpty() ? QStringLiteral(": a check failed") : QStringLiteral(": waited in vain for ") + m_missed;
    if (m_process.state() == QProcess::NotRunning)
        text += QStringLiteral(" (the program has ended, exit code %1)").arg(exitCode());
    const QStringList lines = events();
    // With 35 lines this takes those from index 15 on; with 5 lines, 5 - 20 is raised to 0 and the
    // whole list is shown.
    text += QStringLiteral("\n-- last test events:\n") + lines.mid(qMax<qsizetype>(0, lines.size() - 20)).join(u'\n');
    text += QStringLiteral("\n-- end of the program's output:\n") + output().right(2000);
    return text.toUtf8();
}

ScreenDriver::ScreenDriver(const FakeMachine &machine) : m_machine(machine)
{
    // Lets the single readAll() in output() get standard error too, in the order written.
    m_process.setProcessChannelMode(QProcess::MergedChannels);
    // Counted per test process, so two drivers on one machine folder write apart: the second gets
    // test-events-2.txt.
    static int drivers = 0;
    m_eventsPath = machine.dir() + QStringLiteral("/test-events-%1.txt").arg(++drivers);
}

int scaledDeadline(int ms)
{
    const int scale = qEnvironmentVariableIntValue("KVF_TEST_TIME_SCALE");
    // An unset or unreadable variable gives 0 and leaves ms as it is; a scale of 3 turns 30000
    // into 90000.
    return scale > 1 ? ms * scale : ms;
}

ScreenDriver::~ScreenDriver()
{
    if (m_process.state() != QProcess::NotRunning) {
        m_process.kill();
        m_process.waitForFinished(10000);
    }
}

void ScreenDriver::setEnvironment(const QString &name, const QString &value) { m_environment.append({name, value}); }

bool ScreenDriver::start(const QStringList &arguments)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("KVF_MACHINE"), m_machine.dir());
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    env.insert(QStringLiteral("KVF_TEST_EVENTS"), m_eventsPath);
    // The program's diagnostics, off by default, go into a failing step's report (why()).
    if (!env.contains(QStringLiteral("QT_LOGGING_RULES")))
        env.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("kvf.*.debug=true"));
    // Inserted last, so a test's own value wins over the inherited ones and those set above.
    for (const auto &[name, value] : std::as_const(m_environment))
        env.insert(name, value);
    m_process.setProcessEnvironment(env);
    m_process.setWorkingDirectory(m_machine.dir());
    m_process.start(qEnvironmentVariable("KVF_BIN_DIR") + QStringLiteral("/kvf"), arguments);
    // True means only that the process was launched; its windows come later, hence waitForWindow()
    // and waitForEvent().
    return m_process.waitForStarted(10000);
}

qint64 ScreenDriver::pid() const { return m_process.processId(); }

QString ScreenDriver::xdotool(const QStringList &arguments, bool *ok) const
{
    QProcess p;
    p.start(QStringLiteral("xdotool"), arguments);
    // The exit status and code mean something only once the wait has succeeded, so it is tested
    // first. It also fails when xdotool cannot be started.
    const bool done = p.waitForFinished(10000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    if (ok)
        *ok = done;
    return QString::fromUtf8(p.readAllStandardOutput());
}

std::optional<ScreenDriver::Window> ScreenDriver::describe(const QString &id) const
{
    bool ok = false;
    Window w;
    w.id = id;
    // The window may close between the search in windows() and these questions; xdotool then
    // fails, and the window is left out instead of listed half-filled.
    w.name = xdotool({QStringLiteral("getwindowname"), id}, &ok).trimmed();
    if (!ok)
        return std::nullopt;
    // X=.., Y=.., WIDTH=.., HEIGHT=..
    const QString shell = xdotool({QStringLiteral("getwindowgeometry"), QStringLiteral("--shell"), id}, &ok);
    if (!ok)
        return std::nullopt;
    int x = 0, y = 0, width = 0, height = 0;
    for (const QString &line : shell.split(u'\n', Qt::SkipEmptyParts)) {
        // "WIDTH=410" splits into "WIDTH" and "410"; keys not named below are skipped.
        const QString name = line.section(u'=', 0, 0), value = line.section(u'=', 1);
        if (name == u"X") x = value.toInt();
        else if (name == u"Y") y = value.toInt();
        else if (name == u"WIDTH") width = value.toInt();
        else if (name == u"HEIGHT") height = value.toInt();
    }
    w.geometry = QRect(x, y, width, height);
    return w;
}

QList<ScreenDriver::Window> ScreenDriver::windows() const
{
    QList<Window> out;
    // The process id is good for a search only while the program runs. An ended program thus has
    // no windows, which waitForNoWindow() relies on.
    if (m_process.state() != QProcess::Running)
        return out;
    const QString ids = xdotool({QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--pid"),
                                 QString::number(pid()), QStringLiteral("")});
    for (const QString &id : ids.split(u'\n', Qt::SkipEmptyParts))
        if (const auto w = describe(id.trimmed()))
            out << *w;
    return out;
}

std::optional<ScreenDriver::Window> ScreenDriver::waitForWindow(const Match &match, int timeoutMs) const
{
    QDeadlineTimer deadline(scaledDeadline(timeoutMs));
    // The windows are looked at once even with a timeout of 0, and the wait gives up early when
    // the program ends.
    do {
        for (const Window &w : windows())
            if (match(w))
                return w;
        waitABit();
    } while (!deadline.hasExpired() && m_process.state() == QProcess::Running);
    m_missed = match.what + QStringLiteral(" (%1 ms)").arg(scaledDeadline(timeoutMs));
    return std::nullopt;
}

bool ScreenDriver::waitForNoWindow(const Match &match, int timeoutMs) const
{
    QDeadlineTimer deadline(scaledDeadline(timeoutMs));
    do {
        const QList<Window> shown = windows();
        if (std::none_of(shown.begin(), shown.end(), match))
            return true;
        // The loop needs no test for an ended program: windows() is then empty and the next round
        // returns true.
        waitABit();
    } while (!deadline.hasExpired());
    m_missed = QStringLiteral("no more ") + match.what + QStringLiteral(" (%1 ms)").arg(scaledDeadline(timeoutMs));
    return false;
}

bool ScreenDriver::moveTo(const Window &window, const QPoint &inWindow) const
{
    // A window at (100, 50) and the point (900, 20) give (1000, 70) on the screen. The geometry
    // dates from when the window was found, so one that has moved since must be looked up again.
    const QPoint at = window.geometry.topLeft() + inWindow;
    bool ok = false;
    xdotool({QStringLiteral("mousemove"), QStringLiteral("--sync"), QString::number(at.x()), QString::number(at.y())}, &ok);
    return ok;
}

bool ScreenDriver::click(const Window &window, const QPoint &inWindow, int button) const
{
    // xdotool presses the button wherever the pointer is, so the move must have succeeded first;
    // its --sync waits for the pointer to arrive.
    if (!moveTo(window, inWindow))
        return false;
    bool ok = false;
    xdotool({QStringLiteral("click"), QString::number(button)}, &ok);
    return ok;
}

bool ScreenDriver::key(const Window &window, const QString &keys) const
{
    bool ok = false;
    // The keys sent below name no window and go to the one with the focus, so the focus must have
    // arrived before.
    xdotool({QStringLiteral("windowfocus"), QStringLiteral("--sync"), window.id}, &ok);
    if (!ok)
        return false;
    xdotool({QStringLiteral("key"), QStringLiteral("--clearmodifiers"), keys}, &ok);
    return ok;
}

struct ProgramDataHome::State {
    // Must stay declared before dir: members are initialized in this order, and QTemporaryDir does
    // not create missing parent folders.
    bool made = QDir().mkpath(qEnvironmentVariable("KVF_TEST_TMP") + QStringLiteral("/records"));
    QTemporaryDir dir{qEnvironmentVariable("KVF_TEST_TMP") + QStringLiteral("/records/e2e-XXXXXX")};
};

ProgramDataHome::ProgramDataHome() : m_state(new State) {}

ProgramDataHome::~ProgramDataHome()
{
    // The server is stopped first, since deleting the state removes the folder its data lies in,
    // and serverDir() itself still needs the state.
    platform::LocalDatabaseServer::stop(serverDir());
    delete m_state;
}

bool ProgramDataHome::isValid() const { return m_state->made && m_state->dir.isValid(); }
QString ProgramDataHome::path() const { return m_state->dir.path(); }

bool ScreenDriver::quitThroughExitQuestion(const Window &main)
{
    step(QStringLiteral("quit through the exit question"));
    // Taken before the click, so that a box shown earlier does not count: with 40 lines so far,
    // the wait below looks from index 40 on.
    const qsizetype from = events().size();
    if (!click(main, QPoint(900, 20)))
        return false;
    const auto box = waitForWindow(sized({410, 200}), 30000);
    // Clicked once the box has painted its first frame.
    if (!box || !waitForEvent(QStringLiteral("window shown: MassageBoxDlg"), 30000, from))
        return false;
    // The order matters: exitCode() gives -1 until the program has ended.
    return click(*box, QPoint(258, 170)) && waitForExit(60000) && exitCode() == 0;
}

bool ScreenDriver::type(const Window &window, const QString &text) const
{
    bool ok = false;
    xdotool({QStringLiteral("windowfocus"), QStringLiteral("--sync"), window.id}, &ok);
    if (!ok)
        return false;
    xdotool({QStringLiteral("type"), QStringLiteral("--clearmodifiers"), QStringLiteral("--delay"), QStringLiteral("15"), text}, &ok);
    return ok;
}

QImage ScreenDriver::capture(const Window &window) const
{
    QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen)
        return {};
    const QRect g = window.geometry;
    // Window 0 is the whole screen, so whatever covers the window is in the picture too.
    return screen->grabWindow(0, g.x(), g.y(), g.width(), g.height()).toImage();
}

QString ScreenDriver::output()
{
    // readAll() hands out each byte once, so the text is gathered in m_output for later callers.
    m_output += QString::fromUtf8(m_process.readAll());
    return m_output;
}

bool ScreenDriver::waitForExit(int timeoutMs)
{
    // waitForFinished() returns false for a process that has already ended, hence the look at the
    // state first.
    const bool ended = m_process.state() == QProcess::NotRunning || m_process.waitForFinished(scaledDeadline(timeoutMs));
    output();
    if (!ended)
        m_missed = QStringLiteral("the program's end (%1 ms)").arg(scaledDeadline(timeoutMs));
    return ended;
}

int ScreenDriver::exitCode() const
{
    if (m_process.state() != QProcess::NotRunning || m_process.exitStatus() != QProcess::NormalExit)
        return -1;
    return m_process.exitCode();
}

QStringList ScreenDriver::events() const
{
    QFile file(m_eventsPath);
    // Before the program has written its first event there may be no file, which counts as no
    // events.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // "a\nb\n" splits into "a", "b" and an empty string, which is dropped. An empty file gives an
    // empty list, so its size can serve as the next `from`.
    QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n');
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();   // only whole lines
    return lines;
}

QStringList ScreenDriver::eventDetails(const QString &name, qsizetype from) const
{
    const QString prefix = name + QStringLiteral(": ");
    QStringList out;
    const QStringList lines = events();
    for (qsizetype i = from; i < lines.size(); ++i)
        if (lines[i].startsWith(prefix))
            out << lines[i].mid(prefix.size());
    return out;
}

bool ScreenDriver::waitForEvent(const QString &event, int timeoutMs, qsizetype from, bool mayRestart)
{
    const auto seen = [&] {
        const QStringList lines = events();
        // The character after the name must be ":" or a blank, so "first paint" does not match
        // "first painting".
        for (qsizetype i = from; i < lines.size(); ++i)
            if (lines[i] == event || lines[i].startsWith(event + u':') || lines[i].startsWith(event + u' '))
                return true;
        return false;
    };
    QDeadlineTimer deadline(scaledDeadline(timeoutMs));
    do {
        if (seen())
            return true;
        output();
        waitABit();
    } while (!deadline.hasExpired() && (mayRestart || m_process.state() == QProcess::Running));
    // A last look, for a line written during the final pause or just before the program ended.
    if (seen())
        return true;
    m_missed = QStringLiteral("the event \"%1\" (%2 ms)").arg(event).arg(scaledDeadline(timeoutMs));
    return false;
}
