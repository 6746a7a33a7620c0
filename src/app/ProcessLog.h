#pragma once
#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <cstdint>
#include <functional>

// The process log "Kestrova.log": entry layout, long-entry splitting, the on-disk encoding,
// failure reasons and finding or creating the file.
namespace processlog {

constexpr int kJapanese = 1;

// One entry with its line breaks ("\n"): message, " on " and the time, the time first in
// Japanese; the start-of-process message gets an empty line before it.
QString composeEntry(const QString &message, int languageIndex, const QDateTime &time, const QString &onWord,
                     const QString &startMessage);

// An entry of more than 258 characters continues on lines that begin with 20 blanks and "-".
QString splitLongEntry(const QString &entry);

// Text as the file holds it: UTF-16LE without byte-order mark, every "\n" as CR LF.
QByteArray encode(const QString &text);

// Splits, encodes and appends one entry in one write; entries from several threads never mix.
bool appendEntry(const QString &file, const QString &entry);

// Reason text for a Windows error code in the language; "" for a code without a reason.
QString failureReason(uint32_t code, int languageIndex);
// "label: item | Erasing failed | reason", or "" when the code has no reason.
QString failureMessage(uint32_t code, const QString &item, const QString &label, int languageIndex);

// Finding or creating the log file. A refused folder is replaced by the program folder in the
// "Log file path" setting.
struct OpenRequest {
    QString logFolder;      // the "Log file path" setting
    QString appDir;         // program folder, the fallback folder
    // Asked when the folder is missing; true: create it, false: use the program folder.
    std::function<bool()> askCreateFolder;
};
struct OpenResult {
    QString filePath;       // "" when the log cannot be used
    QString logFolder;      // the setting after the call (the program folder after a refusal)
    bool asked = false;     // the folder was missing
    bool created = false;   // answer to the question
};
OpenResult openLogFile(const OpenRequest &request);

// The folder a "Log file path" setting puts the file in ("D:\" gives "D:\KVLOGFILE").
QString logFolderFor(const QString &setting);

} // namespace processlog
