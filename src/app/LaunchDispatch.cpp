/*
 * Decides from the arguments and the shell's list file whether a start is interactive, unattended
 * or ends at once. Decide drives this: it looks for a task name, checks the list file when a shell
 * argument is present, and weighs the two results. It only returns the decision; the unattended
 * flag is a separate process-wide value that changes through setUnattendedRun alone. The rest
 * writes the record of each start and words the warning about a second instance.
 */
#include "app/LaunchDispatch.h"
#include "app/AppDiagnostics.h"
#include "app/ErasureInputs.h"
#include "app/SettingsLocations.h"
#include "platform/File.h"
#include "platform/FileSystem.h"
#include "platform/Settings.h"
#include "platform/ShellFolders.h"
#include "platform/WinPath.h"

#include <atomic>

namespace launch {
namespace {
// Atomic because worker threads read it too, for instance through ShowMessage.
std::atomic_bool g_unattended{false};

// Tests by doing: a file must open for reading, a folder must list. OpenExisting keeps the test
// from creating a file, and a path that is neither file nor folder counts as unreadable.
bool isReadablePath(const QString &path)
{
    if (platform::fs::isFile(path)) {
        platform::File f;
        return f.open(path, platform::File::Read, platform::File::OpenExisting);
    }
    if (platform::fs::isDir(path)) {
        bool ok = false;
        platform::fs::listDirectory(path, &ok);
        return ok;
    }
    return false;
}

struct LanguageText { const char *title; const char *headline; const char *sentence; };
// Indexed by language number, so the rows must keep the order of InterfaceLanguage, and a new row
// also needs the limit in AlreadyRunningMessage raised.
const LanguageText kAlreadyRunning[] = {
    {"Warning", "Already Running", "An instance is already running."},
    {"警告", "すでに実行中", "インスタンスはすでに起動しています。"},
    {"Avertissement", "Déjà en cours d'exécution", "Une instance est déjà en cours d'exécution."},
    {"Warnung", "Wird bereits ausgeführt", "Eine Instanz wird bereits ausgeführt."},
    {"Advertencia", "Ya está en ejecución", "Ya se está ejecutando una instancia."},
    {"Avviso", "Già in esecuzione", "Un'istanza è già in esecuzione."},
    {"Waarschuwing", "Al actief", "Er is al een exemplaar actief."},
};
} // namespace

QString LaunchBlock(const QStringList &arguments, const QDateTime &now)
{
    const QString eol = QStringLiteral("\r\n");
    QString block = QString(29, u'-') + eol;
    block += QStringLiteral("Time: ") + now.toString(Qt::TextDate) + eol;
    block += QStringLiteral("EXE Path:") + eol;
    // The first argument is the program path; with an empty list its line stays blank and no
    // arguments follow.
    block += (arguments.isEmpty() ? QString() : arguments.first()) + eol;
    block += QStringLiteral("Arguments:") + eol;
    for (qsizetype i = 1; i < arguments.size(); ++i)
        block += arguments.at(i) + eol;
    block += eol;
    return block;
}

void AppendLaunchBlock(const QString &programDir, const QStringList &arguments)
{
    const QString path = platform::winpath::join(programDir, QStringLiteral("args_path"));
    platform::fs::append(path, LaunchBlock(arguments, QDateTime::currentDateTime()).toUtf8());
}

bool HasShellArgument(const QStringList &arguments)
{
    for (const QString &a : arguments)
        if (a.startsWith(u'2'))
            return true;
    return false;
}

QString TaskName(const QStringList &arguments, bool *found)
{
    const QString prefix = QString::fromLatin1(kTaskPrefix);
    for (const QString &a : arguments)
        if (a.startsWith(prefix)) {
            *found = true;
            // "$KVFST-Nightly" gives "Nightly". A bare "$KVFST-" gives an empty name with *found
            // true, which is how callers tell it from no task argument at all.
            return a.mid(prefix.size());
        }
    *found = false;
    return {};
}

bool IsValidTaskName(const QString &name)
{
    return erasureinputs::isAcceptedTaskName(name);
}

QString ShellListPath()
{
    return platform::winpath::join(platform::shell::homePath(), QStringLiteral("AppData\\Local\\Kestrova_Ext.txt"));
}

QString OwnProgramPath()
{
    // The path comes from the install key, not from the running process, so it matches list lines
    // only in the spelling stored there.
    platform::Settings install(settingskeys::installKey());
    return install.value(QStringLiteral("Path")).toString() + QStringLiteral("\\kvf.exe");
}

ListCheck CheckShellList(const QString &listPath, const QString &ownProgramPath)
{
    if (!platform::fs::exists(listPath))
        return ListCheck::Missing;
    QByteArray data;
    // Something that exists but is no file, such as a folder of that name, counts as unreadable,
    // not as missing.
    if (!platform::fs::isFile(listPath) || !platform::fs::readAll(listPath, &data))
        return ListCheck::Unreadable;
    qCDebug(lcApp) << "Registry Path:" << ownProgramPath;
    bool passed = true;
    const QStringList lines = erasureinputs::decodeText(data).split(u'\n');
    for (const QString &raw : lines) {
        // Trimming also removes the carriage return that splitting at line feeds leaves behind, so
        // the comparisons below see the bare path.
        const QString line = raw.trimmed();
        // Ignored lines leave the verdict as it was. The comparison with the own program path is
        // exact, including case.
        if (line.isEmpty() || line == u"." || line == u".." || line == ownProgramPath
            || !platform::winpath::isAbsolute(line)) {
            if (!line.isEmpty())
                qCDebug(lcApp) << "Ignored invalid path:" << line;
            continue;
        }
        // Each checked line overwrites the verdict: a readable path followed by a missing one
        // gives Failed, the reverse order gives Passed.
        if (isReadablePath(line)) {
            passed = true;
            qCDebug(lcApp) << "Valid path:" << line;
        } else {
            passed = false;
            qCDebug(lcApp) << "Invalid / Not found:" << line;
        }
    }
    return passed ? ListCheck::Passed : ListCheck::Failed;
}

Decision Decide(const QStringList &arguments, const QString &listPath, const QString &ownProgramPath)
{
    bool hasTask = false;
    const QString task = TaskName(arguments, &hasTask);
    bool listPassed = false;
    if (HasShellArgument(arguments)) {
        // A missing or unreadable list ends the start even when a task argument is also present. A
        // failed list does not end it: a valid task still runs unattended, and without a task the
        // start becomes interactive.
        switch (CheckShellList(listPath, ownProgramPath)) {
        case ListCheck::Missing:
            return {Kind::End, QStringLiteral("Control file NOT found!")};
        case ListCheck::Unreadable:
            return {Kind::End, QStringLiteral("Failed to open file!")};
        case ListCheck::Passed:
            listPassed = true;
            break;
        case ListCheck::Failed:
            break;
        }
    }
    // Tested before the unattended result, so a passed list cannot carry a bad task name through.
    if (hasTask && !IsValidTaskName(task))
        return {Kind::End, QStringLiteral("Invalid task name: ") + task};
    if (hasTask || listPassed)
        return {Kind::Unattended, {}};
    return {Kind::Interactive, {}};
}

bool AlreadyRunningMessage(int languageIndex, int theme, QString *title, QString *text)
{
    // The limits match the seven rows of kAlreadyRunning. On false, *title and *text stay
    // untouched.
    if (languageIndex < 0 || languageIndex > 6)
        return false;
    const LanguageText &t = kAlreadyRunning[languageIndex];
    *title = QString::fromUtf8(t.title);
    *text = QStringLiteral("<span style='color:%1; font-weight:bold;'>").arg(theme ? QStringLiteral("#ffffff") : QStringLiteral("#175C9F"))
            + QString::fromUtf8(t.headline) + QStringLiteral("</span><br>") + QString::fromUtf8(t.sentence);
    return true;
}

bool unattendedRun() { return g_unattended.load(); }
void setUnattendedRun(bool on) { g_unattended.store(on); }

} // namespace launch
