#include "ProcessRunner.h"
#include "FileSystem.h"
#include "HostSystem.h"
#include "Registry.h"
#include "ShellFolders.h"
#include "TaskKillStandIn.h"
#include "TaskSchedulerStandIn.h"
#include "WinPath.h"

#include <QFileInfo>
#include <QHash>
#include <QMutex>
#include <QProcess>
#include <QRegularExpression>
#include <QThread>

#include <algorithm>
#include <csignal>
#include <sys/types.h>
#include <unistd.h>

namespace platform {

namespace {

// "C:\Windows\System32\CMD.EXE" -> "cmd"
QString programKey(const QString &program)
{
    // Folder, case and a final ".exe" do not count, so a delay set for "systeminfo" also applies
    // to "C:\Windows\System32\SystemInfo.exe".
    QString name = winpath::fileName(program).toLower();
    if (name.endsWith(u".exe"))
        name.chop(4);
    return name;
}

// Both maps are keyed by programKey and read or written only under the mutex. A negative delay is
// a mark, not a time: run then empties the output.
struct StandInTable {
    QMutex mutex;
    QHash<QString, int> delays;
    QHash<QString, ProcessRunner::StandIn> registered;
};

StandInTable &table()
{
    static StandInTable t;
    return t;
}

RunResult finished(int exitCode, const QByteArray &out, const QByteArray &err = {})
{
    return RunResult::finished(exitCode, out, err);
}

// ---- systeminfo ----

RunResult systemInfo(const QStringList &) { return finished(0, host::systemInfoOutput()); }

// ---- powershell: the Dropbox account query ----

QString quotaText(const RegKey &key)
{
    RegValue v;
    // An empty result means no usable quota, be it a missing value, short data, zero or another
    // type; dropboxQuery then puts in its default.
    if (key.queryValue(QStringLiteral("MaximumCloudQuotaBytes"), &v) != kErrorSuccess)
        return {};
    switch (v.type) {
    case kRegDword:
        if (v.data.size() >= 4) {
            // The length is checked first because registry data can be shorter than its type
            // promises. memcpy avoids reading a number from a possibly misaligned address.
            quint32 n;
            memcpy(&n, v.data.constData(), 4);
            return n ? QString::number(n) : QString();
        }
        return {};
    case kRegQword:
        if (v.data.size() >= 8) {
            quint64 n;
            memcpy(&n, v.data.constData(), 8);
            return n ? QString::number(n) : QString();
        }
        return {};
    case kRegSz:
    case kRegExpandSz:
        return RegKey::stringFromData(v.data).trimmed();
    default:
        return {};
    }
}

QString dropboxAddressFromInfo()
{
    // The domain has to end in a dot and two to five letters right before the closing quote;
    // otherwise the lookup goes on to the shell folders.
    static const QRegularExpression email(
        QStringLiteral("\"email\"\\s*:\\s*\"([^\"@\\s]+@[^\"\\s]+\\.[A-Za-z]{2,5})\""));
    QString file = winpath::join(env::value(QStringLiteral("LOCALAPPDATA")), QStringLiteral("Dropbox\\info.json"));
    // Existence decides which file is read. If the first exists but cannot be read, the second is
    // not tried.
    if (!fs::exists(file))
        file = winpath::join(env::value(QStringLiteral("APPDATA")), QStringLiteral("Dropbox\\info.json"));
    QByteArray json;
    if (!fs::readAll(file, &json))
        return {};
    const QRegularExpressionMatch m = email.match(QString::fromUtf8(json));
    return m.hasMatch() ? m.captured(1) : QString();
}

// The first value like "*Dropbox*(*)*" gives the text in its last parentheses.
QString dropboxAddressFromShellFolders()
{
    static const QRegularExpression like(QStringLiteral("Dropbox.*\\(.*\\)"),
                                         QRegularExpression::CaseInsensitiveOption
                                             | QRegularExpression::DotMatchesEverythingOption);
    // The greedy start runs to the last opening parenthesis that still has a closing one: "Dropbox
    // (Old) (Team)" gives "Team".
    static const QRegularExpression lastGroup(QStringLiteral("^.*\\(([^)]*)\\).*$"));
    RegKey key;
    if (key.open(Hive::CurrentUser, QStringLiteral("Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders"))
        != kErrorSuccess)
        return {};
    for (uint32_t i = 0;; ++i) {
        RegValue v;
        const WinError e = key.enumValue(i, &v);
        if (e == kErrorNoMoreItems)
            break;
        // One unreadable or non-text value does not end the search; only the end of the list does.
        if (e != kErrorSuccess || (v.type != kRegSz && v.type != kRegExpandSz))
            continue;
        const QString text = RegKey::stringFromData(v.data);
        if (!like.match(text).hasMatch())
            continue;
        const QRegularExpressionMatch m = lastGroup.match(text);
        return m.hasMatch() ? m.captured(1) : text;
    }
    return {};
}

RunResult dropboxQuery()
{
    // Each source is asked only if the one before gave nothing. The query succeeds even with no
    // data at all, and then prints "Unknown Account|2147483648".
    QString address = dropboxAddressFromInfo();
    if (address.isEmpty())
        address = dropboxAddressFromShellFolders();
    if (address.isEmpty())
        address = QStringLiteral("Unknown Account");
    QString quota;
    RegKey attributes;
    if (attributes.open(Hive::CurrentUser, QStringLiteral("Software\\Dropbox\\Attributes")) == kErrorSuccess)
        quota = quotaText(attributes);
    if (quota.isEmpty())
        quota = QStringLiteral("2147483648");
    return finished(0, (address + u'|' + quota + QStringLiteral("\r\n")).toUtf8());
}

QString environmentValue(const QStringList &environment, const QString &name)
{
    // The "=" belongs to the prefix, so a longer variable name that merely begins the same does
    // not match. The first match wins.
    const QString prefix = name + u'=';
    for (const QString &entry : environment)
        if (entry.startsWith(prefix))
            return entry.mid(prefix.size());
    return {};
}

RunResult powerShell(const QStringList &args, const QStringList &environment)
{
    qsizetype i = 0;
    while (i < args.size() && args[i].compare(u"-Command", Qt::CaseInsensitive) != 0
           && args[i].compare(u"-c", Qt::CaseInsensitive) != 0)
        ++i;
    // Everything after the switch is the script, joined again with single blanks. Without a switch
    // it is empty and the error at the end is returned.
    const QString script = args.mid(i + 1).join(u' ');
    // Scripts are not interpreted. Two telltale words together pick one of the known answers, so
    // rewording a caller's script can turn it into an error.
    if (script.contains(u"MaximumCloudQuotaBytes", Qt::CaseInsensitive)
        && script.contains(u"info.json", Qt::CaseInsensitive))
        return dropboxQuery();
    if (script.contains(u"Export-ScheduledTask", Qt::CaseInsensitive)
        && script.contains(u"Register-ScheduledTask", Qt::CaseInsensitive))
        return schtasks::settingsFixup(script, environmentValue(environment, QStringLiteral("KVF_TASK_NAME")));
    return finished(1, {}, "The term is not recognized as a cmdlet available on this system.\r\n");
}

// ---- cmd.exe /c ----

struct Token {
    // The text has lost its quotes, so the flag is what lets find tell a quoted "/V" to search for
    // from the switch.
    QString text;
    bool quoted = false;
};

QList<Token> tokens(const QString &segment)
{
    QList<Token> out;
    Token cur;
    // any marks that a token has begun. Quotes set it too, so a quoted empty string still counts
    // as an argument and repeated blanks do not.
    bool inQuote = false, any = false;
    for (QChar c : segment) {
        if (c == u'"') {
            inQuote = !inQuote;
            cur.quoted = true;
            any = true;
        } else if (!inQuote && (c == u' ' || c == u'\t')) {
            if (any)
                out.append(cur);
            cur = Token();
            any = false;
        } else {
            cur.text += c;
            any = true;
        }
    }
    if (any)
        out.append(cur);
    return out;
}

// Splits at "|" outside quotes.
QStringList pipeline(const QString &line)
{
    QStringList parts;
    QString cur;
    bool inQuote = false;
    for (QChar c : line) {
        if (c == u'"')
            inQuote = !inQuote;
        // The quotes stay in the parts because tokens needs them later. "a || b" gives an empty
        // middle part, which cmd answers with a syntax error.
        if (c == u'|' && !inQuote) {
            parts << cur.trimmed();
            cur.clear();
        } else {
            cur += c;
        }
    }
    parts << cur.trimmed();
    return parts;
}

// The command line Windows would hand to cmd: arguments with blanks and no quotes are quoted.
QString joinCommandLine(const QStringList &args)
{
    QStringList parts;
    // An argument that already holds a quote is left alone, since another pair around it would
    // change where the quoting begins and ends.
    for (const QString &a : args)
        parts << ((a.contains(u' ') || a.contains(u'\t')) && !a.contains(u'"') ? u'"' + a + u'"' : a);
    return parts.join(u' ');
}

RunResult notRecognized(const QString &name)
{
    return finished(1, {}, (u'\'' + name + QStringLiteral("' is not recognized as an internal or external command,\r\n"
                                                          "operable program or batch file.\r\n")).toLocal8Bit());
}

// find [/V] [/C] [/N] [/I] "string" over piped input.
RunResult find(const QList<Token> &tok, const QByteArray &input)
{
    bool invert = false, count = false, number = false, noCase = false;
    QString needle;
    bool haveNeedle = false;
    for (qsizetype i = 1; i < tok.size(); ++i) {
        const Token &t = tok[i];
        if (!t.quoted && t.text.startsWith(u'/')) {
            // "/OFF" and "/OFFLINE" are accepted without effect; any other unknown switch ends
            // with exit code 2.
            const QString o = t.text.toUpper();
            if (o == u"/V") invert = true;
            else if (o == u"/C") count = true;
            else if (o == u"/N") number = true;
            else if (o == u"/I") noCase = true;
            else if (o != u"/OFF" && o != u"/OFFLINE")
                return finished(2, {}, "FIND: Invalid switch\r\n");
        } else if (!haveNeedle && t.quoted) {
            needle = t.text;
            haveNeedle = true;
        } else {
            // A bare word or a second quoted string counts as a file name, and this find reads
            // piped input only.
            return finished(2, {}, "File not found - " + t.text.toLocal8Bit() + "\r\n");
        }
    }
    if (!haveNeedle)
        return finished(2, {}, "FIND: Parameter format not correct\r\n");

    const QString text = QString::fromLocal8Bit(input);
    QStringList lines = text.split(u'\n');
    // "a\r\nb\r\n" splits into three parts, the last one empty. Dropping it keeps the count with
    // /V at the real number of lines.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    QByteArray out;
    int matches = 0;
    for (qsizetype n = 0; n < lines.size(); ++n) {
        QString line = lines[n];
        if (line.endsWith(u'\r'))
            line.chop(1);
        // Comparing with invert flips the test: with /V, a line that holds the needle gives true
        // != true and is skipped.
        const bool hit = line.contains(needle, noCase ? Qt::CaseInsensitive : Qt::CaseSensitive) != invert;
        if (!hit)
            continue;
        ++matches;
        // The number is the line's position in the input, not among the matches, so a single hit
        // on the third line prints "[3]".
        if (!count)
            out += ((number ? QStringLiteral("[%1]").arg(n + 1) : QString()) + line + QStringLiteral("\r\n")).toLocal8Bit();
    }
    if (count)
        out = QByteArray::number(matches) + "\r\n";
    // As with the real tool, 0 means something was found and 1 nothing; with /V that refers to the
    // lines left over.
    return finished(matches > 0 ? 0 : 1, out);
}

// Declared ahead because cmd and runStandIn call each other; a nested "cmd /c cmd /c ..." works
// through this.
RunResult runStandIn(const QString &key, const QStringList &args, bool *found, const QStringList &environment = {});

RunResult cmd(const QStringList &args)
{
    qsizetype i = 0;
    while (i < args.size() && args[i].compare(u"/c", Qt::CaseInsensitive) != 0
           && args[i].compare(u"/k", Qt::CaseInsensitive) != 0)
        ++i;
    if (i >= args.size())
        return finished(1, {}, "Interactive command prompt is not available.\r\n");
    QString line = joinCommandLine(args.mid(i + 1)).trimmed();
    // cmd /c "..." drops the first and the last quote of the line.
    if (line.startsWith(u'"')) {
        // The single argument "systeminfo /fo csv" was quoted by joinCommandLine and loses that
        // pair here; otherwise the whole line would be taken for one program name.
        line.remove(0, 1);
        const qsizetype last = line.lastIndexOf(u'"');
        if (last >= 0)
            line.remove(last, 1);
    }

    RunResult result = finished(0, {});
    bool first = true;
    // The parts run one after the other, each to its end, and find receives the finished output of
    // the part before it.
    for (const QString &segment : pipeline(line)) {
        const QList<Token> tok = tokens(segment);
        if (tok.isEmpty())
            return finished(255, {}, "The syntax of the command is incorrect.\r\n");
        const QString name = programKey(tok.first().text);
        // find is known only behind a pipe. In first place it goes to runStandIn like any other
        // name, and it is unknown there unless registered.
        if (!first && name == u"find") {
            const QByteArray err = result.standardError;
            result = find(tok, result.standardOutput);
            result.standardError.prepend(err);
            continue;
        }
        QStringList rest;
        for (qsizetype k = 1; k < tok.size(); ++k)
            rest << tok[k].text;
        bool found = false;
        RunResult r = runStandIn(name, rest, &found);
        if (!found)
            return notRecognized(tok.first().text);
        // Error text gathers in pipe order, while output and exit code are those of the last part.
        r.standardError.prepend(result.standardError);
        result = r;
        first = false;
    }
    return result;
}

RunResult runStandIn(const QString &key, const QStringList &args, bool *found, const QStringList &environment)
{
    ProcessRunner::StandIn registered;
    {
        QMutexLocker lock(&table().mutex);
        registered = table().registered.value(key);
    }
    *found = true;
    if (registered)
        return registered(args);
    if (key == u"systeminfo")
        return systemInfo(args);
    if (key == u"cmd")
        return cmd(args);
    if (key == u"powershell" || key == u"pwsh")
        return powerShell(args, environment);
    if (key == u"schtasks")
        return schtasks::run(args);
    if (key == u"taskkill")
        return taskkill::run(args);
    *found = false;
    return {};
}

int delayFor(const QString &key, const QStringList &args)
{
    QMutexLocker lock(&table().mutex);
    // A delay set for the name itself comes first, so one given for "cmd" hides those of the
    // commands inside it.
    if (table().delays.contains(key))
        return table().delays.value(key);
    // "cmd /c systeminfo ..." is slowed by the delay given for the command it runs.
    if (key == u"cmd")
        for (const QString &a : args)
            for (const Token &t : tokens(a))
                if (table().delays.contains(programKey(t.text)))
                    return table().delays.value(programKey(t.text));
    return 0;
}

// ---- host programs ----

RunResult runHost(const QString &program, const QStringList &arguments, int timeoutMs,
                  const QStringList &environment, const QString &workingDir)
{
    RunResult r;
    QProcess p;
    p.setProgram(program);
    p.setArguments(arguments);
    if (!environment.isEmpty()) {
        // The given entries are added to the host's environment or replace values in it; nothing
        // is removed. Entries without a name before the "=" are skipped.
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const QString &entry : environment) {
            const qsizetype eq = entry.indexOf(u'=');
            if (eq > 0)
                env.insert(entry.left(eq), entry.mid(eq + 1));
        }
        p.setProcessEnvironment(env);
    }
    if (!workingDir.isEmpty())
        p.setWorkingDirectory(workingDir);
    // A program that reads its input meets the end at once instead of waiting until the time
    // limit.
    p.setStandardInputFile(QProcess::nullDevice());
    // Own process group, so the limit ends the program together with what it started.
    p.setChildProcessModifier([] { ::setpgid(0, 0); });
    p.start();
    // A program that cannot be started returns here with the reason as its error text, before
    // started is set.
    if (!p.waitForStarted()) {
        r.standardError = p.errorString().toLocal8Bit();
        return r;
    }
    r.started = true;
    const qint64 pid = p.processId();
    // waitForFinished also returns false for a process that has already ended, so the state is
    // checked before this counts as a timeout.
    if (!p.waitForFinished(timeoutMs) && p.state() != QProcess::NotRunning) {
        // A negative number addresses the whole process group. Zero must not get through, because
        // kill(0) would hit the group of the caller.
        if (pid > 0)
            ::kill(-pid_t(pid), SIGKILL);
        p.kill();
        // Collects the killed process, but waits five seconds at most so that the time limit stays
        // meaningful.
        p.waitForFinished(5000);
        r.timedOut = true;
    }
    // Read after a timeout as well, so what the program wrote before it was ended is kept. The
    // exit code is then -1, as after a crash.
    r.standardOutput = p.readAllStandardOutput();
    r.standardError = p.readAllStandardError();
    r.exitCode = (r.timedOut || p.exitStatus() != QProcess::NormalExit) ? -1 : p.exitCode();
    return r;
}

bool looksWindows(const QString &program)
{
    // One sign is enough: a backslash, a drive letter or the ending ".exe". A plain "ls" has none
    // and stays a host program.
    return program.contains(u'\\') || !winpath::driveLetter(program).isNull()
        || program.endsWith(u".exe", Qt::CaseInsensitive);
}

RunResult notFound()
{
    RunResult r;
    r.standardError = "The system cannot find the file specified.\r\n";
    return r;
}

} // namespace

RunResult ProcessRunner::run(const QString &program, const QStringList &arguments, int timeoutMs,
                             const QStringList &environment, const QString &workingDir)
{
    // Zero and negative limits mean the default, not "no limit", and the upper bound holds for
    // every caller.
    if (timeoutMs <= 0)
        timeoutMs = kDefaultTimeoutMs;
    timeoutMs = std::min(timeoutMs, kLongestTimeoutMs);
    const QString key = programKey(program);
    bool found = false;
    const int delay = delayFor(key, arguments);
    if (delay > 0 && delay >= timeoutMs) {
        bool known = hasStandIn(program);
        if (known) {
            QThread::msleep(ulong(timeoutMs));
            RunResult r;
            r.started = true;
            r.timedOut = true;
            return r;
        }
    }
    RunResult r = runStandIn(key, arguments, &found, environment);
    if (found) {
        // A shorter delay is added after the work is done, so the result is complete but late.
        if (delay > 0)
            QThread::msleep(ulong(delay));
        if (delay < 0) {
            r.standardOutput.clear();
            r.standardError.clear();
        }
        return r;
    }
    if (looksWindows(program)) {
        // Windows programs exist here only where the drive map leads to a real executable.
        if (!winpath::isAbsolute(program))
            return notFound();
        const QString hostPath = fs::hostPath(program);
        const QFileInfo info(hostPath);
        if (hostPath.isEmpty() || !info.isFile() || !info.isExecutable())
            return notFound();
        return runHost(hostPath, arguments, timeoutMs, environment, workingDir);
    }
    // Host names go on unchanged, so QProcess looks a bare name up in PATH.
    return runHost(program, arguments, timeoutMs, environment, workingDir);
}

void ProcessRunner::setStandInDelay(const QString &program, int delayMs)
{
    QMutexLocker lock(&table().mutex);
    // Zero removes the entry and with it the delay; negative values are stored because run gives
    // them a meaning.
    if (delayMs == 0)
        table().delays.remove(programKey(program));
    else
        table().delays.insert(programKey(program), delayMs);
}

void ProcessRunner::setStandIn(const QString &program, StandIn standIn)
{
    QMutexLocker lock(&table().mutex);
    // An empty function unregisters the name, after which a built-in of the same name answers
    // again.
    if (standIn)
        table().registered.insert(programKey(program), std::move(standIn));
    else
        table().registered.remove(programKey(program));
}

bool ProcessRunner::hasStandIn(const QString &program)
{
    const QString key = programKey(program);
    {
        QMutexLocker lock(&table().mutex);
        if (table().registered.contains(key))
            return true;
    }
    // Has to list the same names as runStandIn. One missing here would still run, but a delay
    // beyond its limit would no longer end in a timeout.
    return key == u"systeminfo" || key == u"cmd" || key == u"powershell" || key == u"pwsh" || key == u"schtasks"
        || key == u"taskkill";
}

} // namespace platform
