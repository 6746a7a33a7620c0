/*
 * Builds the entries of a process log and appends them to its file, after finding or creating that
 * file. An entry passes through composeEntry, splitLongEntry and encode, then is appended under a
 * lock shared by the writing threads. For a failed erasure the error code is first looked up in a
 * table of reasons, and a code without one leaves no entry. OpenLogFile has to run before anything
 * is written, since WriteLog uses the path it stores and an empty path turns logging off.
 */
#include "app/ProcessLog.h"
#include "app/KestrovaFileEraser.h"
#include "app/StoredSettings.h"
#include "app/ProcessLogFile.h"
#include "app/LaunchDispatch.h"
#include "app/SettingsLocations.h"
#include "app/UserPrompts.h"

#include "platform/FileSystem.h"
#include "platform/HostNames.h"
#include "platform/Settings.h"
#include "platform/WinPath.h"

#include <QCoreApplication>
#include <QMutex>
#include <QVariant>

namespace wp = platform::winpath;
namespace fs = platform::fs;

namespace processlog {

namespace {

constexpr qsizetype kShortEntry = 258;     // written unchanged up to this length
constexpr qsizetype kPiece = 259;          // characters per written piece
constexpr qsizetype kSameLineRest = 253;   // a rest up to this length stays on the line

// Also the length of each text array. A new language needs this count raised and a text added to
// every Reason; a shorter list leaves a null pointer, which reads as an empty reason, and
// failureMessage then drops the entry.
constexpr int kLanguages = 7;   // English, Japanese, French, German, Spanish, Italian, Dutch

// One reason in the seven languages, in language-index order.
struct Reason {
    const char *text[kLanguages];
};

const Reason kFileNotFound = {{
    " Due to system cannot find the file specified. ",
    " 指定されたファイルが見つかりません。 ",
    " En raison du fichier spécifié introuvable. ",
    " Wegen Datei nicht gefunden. ",
    " Debido a que no se encuentra el archivo especificado. ",
    " A causa del file specificato non trovato. ",
    " Wegens opgegeven bestand niet gevonden. "}};
const Reason kCannotOpen = {{
    " Due to system cannot open the file. ",
    " ファイルを開けません。 ",
    " En raison de l'impossibilité d'ouvrir le fichier. ",
    " Wegen Datei kann nicht geöffnet werden. ",
    " Debido a que no se puede abrir el archivo. ",
    " A causa dell'impossibilità di aprire il file. ",
    " Wegens bestand kan niet worden geopend. "}};
const Reason kAccessDenied = {{
    " Due to Access is denied. ",
    " アクセスが拒否されました。 ",
    " En raison de l'accès est refusé. ",
    " Wegen Zugriff verweigert. ",
    "Debido a Acceso denegado. ",
    " A causa dell'accesso negato. ",
    " Wegens Toegang geweigerd. "}};
const Reason kControlBlocks = {{
    " Due to storage control blocks were destroyed. ",
    " 記憶域制御ブロックが破壊されました。 ",
    " En raison de blocs de contrôle de stockage détruits. ",
    " Wegen zerstörter Speichersteuerblöcke. ",
    " Debido a bloques de control de almacenamiento destruidos. ",
    " A causa di blocchi di controllo della memoria distrutti. ",
    " Wegens vernietigde opslagbesturingsblokken. "}};
const Reason kInvalidData = {{
    " Due to data is invalid. ",
    " データが無効です。 ",
    " En raison de données non valides. ",
    " Wegen ungültiger Daten. ",
    " Debido a datos no válidos. ",
    " A causa di dati non validi. ",
    " Wegens ongeldige gegevens. "}};
const Reason kNoMoreFilesDue = {{
    " Due to no more files. ",
    " これ以上ファイルがありません。 ",
    " En raison d'absence de fichiers supplémentaires. ",
    " Wegen keine weiteren Dateien. ",
    " Debido a que no hay más archivos. ",
    " A causa di nessun altro file. ",
    " Wegens geen bestanden meer. "}};
const Reason kNoMoreFiles = {{
    "There are no more files. ",
    "これ以上ファイルはありません。 ",
    "Il n'y a plus de fichiers. ",
    "Es sind keine weiteren Dateien vorhanden. ",
    "No hay más archivos. ",
    "Non ci sono altri file. ",
    "Er zijn geen bestanden meer. "}};
const Reason kDeviceNotFound = {{
    " Due to system cannot find the device specified. ",
    " 指定されたデバイスが見つかりません。 ",
    " En raison du périphérique spécifié introuvable. ",
    " Wegen Gerät nicht gefunden. ",
    " Debido a que no se encuentra el dispositivo especificado. ",
    " A causa del dispositivo specificato non trovato. ",
    " Wegens opgegeven apparaat niet gevonden. "}};
const Reason kInUse = {{
    " Due to file being used by another process. ",
    " ファイルは別のプロセスで使用中です。 ",
    " En raison du fichier utilisé par un autre processus. ",
    " Wegen Datei wird von einem anderen Prozess verwendet. ",
    " Debido a que el archivo está siendo utilizado por otro proceso. ",
    " A causa del file in uso da parte di un altro processo. ",
    " Wegens bestand in gebruik door een ander proces. "}};
const Reason kEndOfFile = {{
    " Due to Reached the end of the file. ",
    " ファイルの終わりに達しました。 ",
    " En raison de la fin du fichier atteinte. ",
    " Wegen Dateiende erreicht. ",
    " Debido a que se alcanzó el final del archivo. ",
    " A causa del raggiungimento della fine del file. ",
    " Wegens einde van het bestand bereikt. "}};
const Reason kDiskFull = {{
    " Due to disk is full. ",
    " ディスクがいっぱいです。 ",
    " En raison du disque plein. ",
    " Wegen Datenträger voll. ",
    " Debido a que el disco está lleno. ",
    " A causa del disco pieno. ",
    " Wegens schijf vol. "}};
const Reason kBadName = {{
    " Due to filename, directory name, or volume label syntax is incorrect. ",
    " ファイル名、ディレクトリ名、またはボリュームラベルの構文が正しくありません。 ",
    " En raison d'une syntaxe incorrecte du nom de fichier, de répertoire ou de volume. ",
    " Wegen falscher Syntax für Dateiname, Verzeichnisname oder Datenträgerbezeichnung. ",
    " Debido a que la sintaxis del nombre de archivo, directorio o etiqueta del volumen no es correcta. ",
    " A causa della sintassi errata del nome di file, cartella o volume. ",
    " Wegens onjuiste syntaxis van bestandsnaam, mapnaam of volumelabel. "}};
const Reason kNotEmpty = {{
    " The directory is not empty. ",
    " ディレクトリが空ではありません。 ",
    " Le répertoire n'est pas vide. ",
    " Das Verzeichnis ist nicht leer. ",
    " El directorio no está vacío. ",
    " La cartella non è vuota. ",
    " De map is niet leeg. "}};
const Reason kNoToken = {{
    "An attempt was made to reference a token that does not exist. ",
    "存在しないトークンを参照しようとしました。 ",
    "Tentative de référence à un jeton inexistant. ",
    "Es wurde versucht, auf ein nicht vorhandenes Token zu verweisen. ",
    "Se intentó hacer referencia a un token que no existe. ",
    "Tentativo di fare riferimento a un token inesistente. ",
    "Er is geprobeerd te verwijzen naar een token dat niet bestaat. "}};

// The pairing of codes and reasons is the one the log has always used (some reasons do not
// match the code's usual meaning; readers of existing logs rely on these texts).
struct CodeReason {
    uint32_t code;
    const Reason *reason;
};
// Searched from the top, and the first match wins. Several codes share one reason, for example 31
// and 32, so editing a text changes it for each code that points to it.
const CodeReason kReasons[] = {
    {1, &kFileNotFound}, {2, &kFileNotFound}, {3, &kCannotOpen},     {4, &kAccessDenied},
    {5, &kAccessDenied}, {6, &kControlBlocks}, {12, &kInvalidData},  {17, &kNoMoreFilesDue},
    {18, &kNoMoreFiles}, {19, &kDeviceNotFound}, {29, &kDeviceNotFound}, {31, &kInUse},
    {32, &kInUse},       {36, &kEndOfFile},    {38, &kDiskFull},     {123, &kBadName},
    {145, &kNotEmpty},   {1008, &kNoToken},
};

// A folder setting as a usable absolute folder: relative to the program folder, a rooted
// folder on the program folder's drive.
QString resolveFolder(const QString &folder, const QString &appDir)
{
    if (folder.isEmpty() || wp::isAbsolute(folder))
        return folder;
    const QString f = wp::toNative(folder);
    // With the program in "C:\App", the setting "\Logs" becomes "C:\Logs", while plain "Logs"
    // becomes "C:\App\Logs".
    if (f.startsWith(u'\\'))
        return wp::join(wp::root(appDir), f);
    return wp::join(appDir, f);
}

} // namespace

QString composeEntry(const QString &message, int languageIndex, const QDateTime &time, const QString &onWord,
                     const QString &startMessage)
{
    const QString t = time.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
    // The message "Done" becomes "Done on <time>" and a line break, or "<time> Done" for the
    // Japanese index. The word "on" comes from the caller already translated, so this function
    // needs no translator.
    QString entry = languageIndex == kJapanese ? t + u' ' + message + u'\n'
                                               : message + u' ' + onWord + u' ' + t + u'\n';
    // The comparison is with the whole text, so the caller must pass the start message in the same
    // language as the message itself. The test for an empty start message keeps an empty entry
    // from being taken for the start of a process.
    if (!startMessage.isEmpty() && message == startMessage)
        entry.prepend(u'\n');
    return entry;
}

QString splitLongEntry(const QString &entry)
{
    if (entry.size() <= kShortEntry)
        return entry;
    const QString continuation = u'\n' + QString(20, u' ') + u'-';
    QString out, rest = entry;
    // An entry of 600 characters gives a first piece of 259 and leaves 341. That is over 253, so
    // the 22-character continuation goes in front, making 363; the next piece takes 259 and the
    // last 104 follow on the same line. An entry of 500 leaves only 241 and therefore comes out
    // unbroken. Each pass removes more than the continuation adds, so the loop ends; keep kPiece
    // above 22.
    while (!rest.isEmpty()) {
        out += rest.left(kPiece);
        rest.remove(0, kPiece);
        if (rest.size() > kSameLineRest)
            rest.prepend(continuation);
    }
    return out;
}

QByteArray encode(const QString &text)
{
    QString crlf = text;
    // Expects bare "\n" breaks, as composeEntry and splitLongEntry produce them; a CR LF already
    // in the text would gain a second CR.
    crlf.replace(u'\n', QStringLiteral("\r\n"));
    QByteArray out;
    out.reserve(crlf.size() * 2);
    for (QChar c : std::as_const(crlf)) {
        // The low byte goes first whatever the machine's byte order: "A" (U+0041) is stored as 41
        // 00. A character beyond U+FFFF is two QChars and so takes four bytes.
        out.append(char(c.unicode() & 0xFF));
        out.append(char(c.unicode() >> 8));
    }
    return out;
}

QString failureReason(uint32_t code, int languageIndex)
{
    // An index outside 0 to 6 falls back to English, which keeps the array access below in range.
    const int lang = (languageIndex >= 0 && languageIndex < kLanguages) ? languageIndex : 0;
    for (const CodeReason &r : kReasons)
        if (r.code == code)
            return QString::fromUtf8(r.reason->text[lang]);
    return {};
}

QString failureMessage(uint32_t code, const QString &item, const QString &label, int languageIndex)
{
    const QString reason = failureReason(code, languageIndex);
    // The empty result tells LogErasureFailure to write nothing, so a failure whose code is not in
    // kReasons does not appear in the log.
    if (reason.isEmpty())
        return {};
    // "Erasing failed" stays English in every language; only the reason is translated. Code 5 with
    // label "File" and item "a.txt" gives "File: a.txt | Erasing failed |  Due to Access is
    // denied. ", with two blanks because the reason brings its own.
    return label + QStringLiteral(": ") + item + QStringLiteral(" | ") + QStringLiteral("Erasing failed") +
           QStringLiteral(" | ") + reason;
}

bool appendEntry(const QString &file, const QString &entry)
{
    static QMutex mutex;   // one log, written by the GUI thread and the erasure threads alike
    // Split and encoded before the lock is taken, so other threads wait only for the write itself.
    const QByteArray bytes = encode(splitLongEntry(entry));
    // Held until the append has returned. Without it, entries of two threads could mix in the
    // file.
    QMutexLocker lock(&mutex);
    return fs::append(file, bytes);
}

QString logFolderFor(const QString &setting)
{
    // The path rules call this function too, to keep the log folder from being erased, so a change
    // here moves both the log and the folder they protect. A drive root already ends in a
    // backslash, hence no separator is added.
    return setting.size() == 3 ? setting + QStringLiteral("KVLOGFILE") : setting;
}

OpenResult openLogFile(const OpenRequest &request)
{
    // filePath stays empty until the last step, so each early return below reports a log that
    // cannot be used.
    OpenResult result;
    result.logFolder = request.logFolder;
    QString folder = request.logFolder;

    // An empty setting is the current folder, which always exists.
    if (!folder.isEmpty() && !fs::isDir(resolveFolder(folder, request.appDir))) {
        result.asked = true;
        // Without a callback the answer counts as yes, and the folder is created further down.
        result.created = request.askCreateFolder ? request.askCreateFolder() : true;
        if (result.created) {
            platform::Settings(QStringLiteral("KestrovaApp"), QStringLiteral("Kestrova"))
                .setValue(QStringLiteral("KVFSaveLogMsg"), 1);
        } else {
            // A refusal switches to the program folder and saves it as the setting, so the next
            // start does not ask about the refused folder again.
            folder = request.appDir;
            platform::Settings(settingskeys::userKey()).setValue(QStringLiteral("Log file path"), folder);
            result.logFolder = folder;
        }
    }

    // Worked out after the question, so that a refusal is already taken into account. For an
    // existing "D:\" no question is asked, and a missing "D:\KVLOGFILE" is created without one.
    const QString dir = resolveFolder(logFolderFor(folder), request.appDir);
    // The result is not checked here; if the folder cannot be made, creating the file below fails
    // and the path stays empty.
    if (!dir.isEmpty() && !fs::isDir(dir))
        fs::createDirectories(dir);
    // No folder at all: the file sits at the root of the current (the program's) drive.
    const QString file = dir.isEmpty() ? wp::join(wp::root(request.appDir), QStringLiteral("Kestrova.log"))
                                       : wp::join(dir, QStringLiteral("Kestrova.log"));

    if (!fs::exists(file) && !fs::writeAll(file, QByteArray()))
        return result;
    // Appending zero bytes tests whether the file accepts entries and leaves earlier ones as they
    // are. The isFile test turns away a folder that has the log's name.
    if (!fs::isFile(file) || !fs::append(file, QByteArray()))
        return result;
    result.filePath = file;
    return result;
}

} // namespace processlog

// ---- members of the service object ----

void KestrovaFileEraser::OpenLogFile()
{
    // Nobody answers a question in a run without a user: the folder is then created, as the
    // question's default answer would do, and the log says so.
    UserPrompts *prompts = launch::unattendedRun() ? nullptr : userprompts::available();
    const bool askUser = prompts != nullptr;
    processlog::OpenRequest request;
    request.logFolder = storedSettings().m_logFolder;
    request.appDir = m_appDir;
    // Called only while openLogFile runs, so the captured pointers need not outlive this method.
    request.askCreateFolder = [this, prompts] {
        if (!prompts)
            return true;
        return prompts->askCreateLogFolder(m_productTitle, tr("Log directory does not exist. Create it?"));
    };
    const processlog::OpenResult result = processlog::openLogFile(request);
    // Brings the setting in memory in line with the answer: after a refusal it names the program
    // folder, otherwise it is unchanged.
    storedSettings().m_logFolder = result.logFolder;
    processLog().m_logFilePath = result.filePath;
    // Kept for StartLog, because the note about the created folder can be written only once the
    // log is open.
    processLog().m_logFolderCreatedUnasked = result.asked && !askUser;
}

void KestrovaFileEraser::StartLog()
{
    // Must come first, since both writes below need the path that it sets.
    OpenLogFile();
    // An empty message still gets its time, so each start leaves a line of its own.
    WriteLog(QString());
    if (processLog().m_logFolderCreatedUnasked)
        WriteLog(QStringLiteral("Log directory does not exist. Created it without asking: no user at the screen"));
}

bool KestrovaFileEraser::WriteLog(const QString &message)
{
    // With no open log the message is dropped and false returned, so callers need not check for a
    // log first.
    if (processLog().m_logFilePath.isEmpty())
        return false;
    // Host names that are not Windows names show their mapped characters escaped, on one line.
    const QString entry = processlog::composeEntry(platform::hostnames::printable(message), storedSettings().m_languageIndex, QDateTime::currentDateTime(), tr("on"),
                                                   QCoreApplication::translate("QObject", "Start Erasing Process"));
    return processlog::appendEntry(processLog().m_logFilePath, entry);
}

void KestrovaFileEraser::LogErasureFailure(uint32_t errorCode, const QString &item, const QString &label)
{
    const QString message = processlog::failureMessage(errorCode, item, label, storedSettings().m_languageIndex);
    if (!message.isEmpty())
        WriteLog(message);
}
