#pragma once
#include <QDateTime>
#include <QString>
#include <QStringList>

// How one start of the program proceeds, decided from its arguments and the shell's list file.
namespace launch {

enum class Kind {
    Interactive,   // start-up dialog, one instance at a time
    Unattended,    // scheduled task or shell hand-over, no main window
    End,           // nothing to do: end at once with 0
};

struct Decision {
    Kind kind = Kind::Interactive;
    QString debugLine;   // why the program ends at once (End only)
};

inline constexpr const char *kTaskPrefix = "$KVFST-";
inline constexpr const char *kSingleInstanceKey = "19j41200-hs73-2i36-52af-h615548i5x87";

// The block appended to "args_path" for this start (line ends "\n").
QString LaunchBlock(const QStringList &arguments, const QDateTime &now);
void AppendLaunchBlock(const QString &programDir, const QStringList &arguments);

bool HasShellArgument(const QStringList &arguments);     // some argument begins with "2"
// The task name of the first "$KVFST-" argument; *found tells whether there was one.
QString TaskName(const QStringList &arguments, bool *found);
// A task name names a file directly inside the task folder (the erasure inputs' rule: no
// separator, no drive colon, no "..").
bool IsValidTaskName(const QString &name);

// "<home>\AppData\Local\Kestrova_Ext.txt"
QString ShellListPath();
// The own program path that a list line may hold: install key "Path" + "\kvf.exe".
QString OwnProgramPath();

enum class ListCheck { Missing, Unreadable, Passed, Failed };
// The last line that is not ignored decides; a list whose lines are all ignored passes.
ListCheck CheckShellList(const QString &listPath, const QString &ownProgramPath);

Decision Decide(const QStringList &arguments, const QString &listPath, const QString &ownProgramPath);

// The "Already Running" warning in the given language (0..6); false for any other index.
bool AlreadyRunningMessage(int languageIndex, int theme, QString *title, QString *text);

// True while this process runs without a user at the screen (scheduled or shell runs):
// nothing may then wait on a modal question.
bool unattendedRun();
void setUnattendedRun(bool on);

} // namespace launch
