#pragma once
#include <QImage>
#include <QList>
#include <QPoint>
#include <QProcess>
#include <QRect>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class FakeMachine;

// Runs the real program on the X server of $DISPLAY (the test runs under with-xvfb.sh, itself an
// xcb application of that server) and drives it with real input events: xdotool moves the
// pointer and presses buttons and keys through the X test extension, as a user would. Windows
// are found by polling the server, never by fixed waits.
//
//   FakeMachine m;  m.setOption("privateDatabase", true);  m.install();
//   ScreenDriver kvf(m);
//   kvf.setEnvironment("XDG_DATA_HOME", scratch);          // where its private server lives
//   QVERIFY(kvf.start());
//   const auto main = kvf.waitForWindow(ScreenDriver::named("KestrovaFileEraser"), 120000);
//   QVERIFY(main && kvf.waitForEvent("first paint"));
//   QVERIFY(kvf.click(*main, {900, 20}));                  // a point of the window's form
//   const auto box = kvf.waitForWindow(ScreenDriver::sized({410, 200}));
//   const QImage shot = kvf.capture(*main);
//   QVERIFY(kvf.waitForExit(30000));  QCOMPARE(kvf.exitCode(), 0);
// A folder for the program's private database server (its XDG_DATA_HOME) in the records scratch
// area ($KVF_TEST_TMP/records): the server the program starts there is stopped when this goes,
// also when the test fails while the program runs.
class ProgramDataHome {
public:
    ProgramDataHome();
    ~ProgramDataHome();
    bool isValid() const;
    QString path() const;
    QString serverDir() const { return path() + QStringLiteral("/KestrovaFileEraser/mariadb"); }

private:
    struct State;
    State *m_state;
};

class ScreenDriver {
public:
    struct Window {
        QString id;       // the X window id, as xdotool gives it
        QString name;     // its title
        QRect geometry;   // on the screen
    };
    // Which window a wait looks for, and how a failing step names it.
    struct Match {
        std::function<bool(const Window &)> test;
        QString what;
        bool operator()(const Window &w) const { return test(w); }
    };
    static Match named(const QString &title);
    static Match sized(const QSize &size);

    explicit ScreenDriver(const FakeMachine &machine);
    ~ScreenDriver();   // a program still running is killed

    void setEnvironment(const QString &name, const QString &value);
    // Starts the program (kvf of $KVF_BIN_DIR) on the machine; false when it did not start.
    bool start(const QStringList &arguments = {});
    qint64 pid() const;

    // The program's visible top-level windows.
    QList<Window> windows() const;
    std::optional<Window> waitForWindow(const Match &match, int timeoutMs = 30000) const;
    // True once no visible window of the program matches.
    bool waitForNoWindow(const Match &match, int timeoutMs = 30000) const;

    // A button press and release at a point of the window (window coordinates).
    bool click(const Window &window, const QPoint &inWindow, int button = 1) const;
    // The pointer moved to a point of the window (hover).
    bool moveTo(const Window &window, const QPoint &inWindow) const;
    // Keys (xdotool names, e.g. "Escape", "alt+F4") typed into the window.
    bool key(const Window &window, const QString &keys) const;
    // Text typed into the window's focused field, key by key.
    bool type(const Window &window, const QString &text) const;
    // What the screen shows of the window.
    QImage capture(const Window &window) const;

    // The main window closed as a user does: its close button, Yes in "Exit Application"; true
    // once the program ended with exit code 0.
    bool quitThroughExitQuestion(const Window &main);

    // The program's output (standard output and error) so far.
    QString output();
    bool waitForExit(int timeoutMs = 30000);

    // The program's test-event channel ($KVF_TEST_EVENTS, one file per driver; a program the
    // driven one starts again writes to it too): the lines so far, and a wait until a line
    // that is `event` or starts with it and a blank or ":" ("records" matches "records stored"
    // and "records not stored") comes at index `from` or later. The deadline
    // is scaled by $KVF_TEST_TIME_SCALE (the sanitized build sets it).
    QStringList events() const;
    // What follows "<name>: " in the lines from index `from` on, in order.
    QStringList eventDetails(const QString &name, qsizetype from = 0) const;
    // The wait ends early when the driven program has ended, unless it may have started itself
    // again (its new process writes on).
    bool waitForEvent(const QString &event, int timeoutMs = 60000, qsizetype from = 0, bool mayRestart = false);
    // The exit code of a program that ended by itself; -1 after a crash or while it runs.
    int exitCode() const;

    // Steps of a test name themselves: step() names the one that begins; a wait that ends
    // without what it waited for keeps what that was. why() tells the step, that wait and the
    // tail of the events and of the output, for the failure message:
    //   kvf.step("open the Files page");
    //   QVERIFY2(kvf.waitForEvent("page shown: m_FileFolder"), kvf.why());
    void step(const QString &name);
    QByteArray why();

private:
    QString xdotool(const QStringList &arguments, bool *ok = nullptr) const;
    std::optional<Window> describe(const QString &id) const;

    const FakeMachine &m_machine;
    QProcess m_process;
    QString m_output;
    QList<std::pair<QString, QString>> m_environment;
    QString m_eventsPath;
    QString m_step;
    mutable QString m_missed;   // the last wait that ended without what it waited for
};

// A deadline for a wait in a test of the real program: ms times $KVF_TEST_TIME_SCALE (at least 1).
int scaledDeadline(int ms);
