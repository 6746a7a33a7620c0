/*
 * Reads and writes the ticked trace locations as a text file. Both directions pass each line
 * through normalised(), so a selection read back equals the one written. write() first reads the
 * file already there, to learn whether it has to be moved aside, and then replaces it as a whole.
 */
#include "traces/TraceSelectionFile.h"

#include "app/ErasureInputs.h"
#include "platform/FileSystem.h"
#include "platform/WinError.h"
#include "platform/WinPath.h"
#include "traces/TracesDiagnostics.h"

#include <QSet>
#include <QStringDecoder>

#include <algorithm>

namespace traceselection {
namespace {

namespace fs = platform::fs;

// A selection is UTF-8 text: no NUL, valid sequences only.
bool decode(const QByteArray &data, QString *text)
{
    // NUL is valid UTF-8 and the decoder would let it pass; this test also catches ASCII text
    // saved as UTF-16.
    if (data.contains('\0'))
        return false;
    QStringDecoder utf8(QStringDecoder::Utf8);
    *text = utf8(data);
    return !utf8.hasError();
}

QString normalised(const QString &line) { return platform::winpath::toNative(line.trimmed()); }

} // namespace

QString filePath(const QString &appDir) { return erasureinputs::traceSelectionPath(appDir); }

Selection read(const QString &appDir)
{
    Selection s;
    const QString path = filePath(appDir);
    s.exists = fs::exists(path);
    if (!s.exists)
        return s;
    QByteArray data;
    QString text;
    // A folder at this path exists but is no file, so it too counts as unreadable.
    if (!fs::isFile(path) || !fs::readAll(path, &data) || !decode(data, &text)) {
        s.readable = false;
        qCWarning(lcTraces) << "The trace selection cannot be read:" << path;
        return s;
    }
    // Splitting at LF leaves the CR at the end of each line, where trimmed() removes it.
    for (const QString &line : text.split(u'\n')) {
        const QString l = normalised(line);
        if (!l.isEmpty())
            s.lines.append(l);
    }
    return s;
}

QByteArray serialize(const QStringList &locations)
{
    QSet<QString> unique;
    for (const QString &l : locations) {
        // Normalised before it enters the set, so "C:/Temp" and "C:\Temp" become one line;
        // spellings that differ in case stay apart.
        const QString n = normalised(l);
        if (!n.isEmpty())
            unique.insert(n);
    }
    // A QSet has no fixed order; sorting makes equal sets give equal bytes.
    QStringList sorted(unique.begin(), unique.end());
    std::sort(sorted.begin(), sorted.end());   // code-unit order, case-sensitive
    QByteArray bytes;
    for (const QString &l : std::as_const(sorted))
        bytes += l.toUtf8() + "\r\n";
    return bytes;
}

bool write(const QString &appDir, const QStringList &locations, QString *problem)
{
    const QString path = filePath(appDir);
    const auto fail = [&](const QString &why) {
        qCWarning(lcTraces).noquote() << "The trace selection was not saved:" << path << why;
        if (problem)
            *problem = why;
        return false;
    };
    if (fs::exists(path)) {
        const Selection old = read(appDir);
        // When the move fails, write() stops before the replacement, so the unreadable file isn't
        // overwritten.
        if (!old.readable && fs::isFile(path) && !fs::moveFileReplacing(path, path + QStringLiteral(".unreadable")))
            return fail(platform::systemMessage(platform::lastError()));
    }
    if (!fs::replaceAll(path, serialize(locations))) {
        // An empty system message gives way to a fixed text, so the caller has a reason to show.
        const QString why = platform::systemMessage(platform::lastError());
        return fail(why.isEmpty() ? QStringLiteral("the file cannot be written") : why.trimmed());
    }
    return true;
}

} // namespace traceselection
