// The token program, the credential file it leaves, the label record and the token's age.
#include "cloud/GoogleDriveAccess.h"

#include "app/KestrovaFileEraser.h"
#include "cloud/CloudDiagnostics.h"
#include "cloud/GoogleDriveTransfer.h"
#include "platform/FileSystem.h"
#include "platform/Machine.h"
#include "platform/ToolProgram.h"
#include "platform/WinPath.h"

#include <QCoreApplication>

using namespace googledrive;

namespace {

constexpr const char *kTokenProgram = "generate_token_json.exe";
constexpr const char *kTokenFile = "token.json";
constexpr const char *kLastDriveFile = "last_drive.txt";

QString inProgramFolder(const char *name)
{
    return platform::winpath::join(platform::Machine::current().programDir(), QString::fromLatin1(name));
}

void showError(const QString &text)
{
    KestrovaFileEraser::getInstance()->ShowMessage(QStringLiteral("Error"), text, QString(), 0);
}

// The trimmed, non-empty lines of last_drive.txt.
QStringList labelLines(const QByteArray &data)
{
    // SaveLastDrive() ends its lines with a carriage return and a line feed; the split takes the
    // line feed and the trim takes the carriage return.
    QStringList lines;
    for (const QByteArray &line : data.split('\n')) {
        const QString label = QString::fromUtf8(line).trimmed();
        if (!label.isEmpty())
            lines << label;
    }
    return lines;
}

} // namespace

bool TokenProgramInstalled()
{
    return !platform::tool::hostFileInProgramFolder(QString::fromLatin1(kTokenProgram)).isEmpty();
}

// Runs the token program and then waits for its file. The checks go in the order found, started,
// stopped, exit code, as each makes sense only once the one before has passed. True says only that
// token.json exists; LoadTokenJson() reads and checks it.
bool GenerateTokenJson(const std::function<bool()> &stopRequested)
{
    const Timing t = timing();
    const platform::tool::ToolRun run =
        platform::tool::runInProgramFolder(QString::fromLatin1(kTokenProgram), t.tokenProgramWaitMs, stopRequested);
    if (!run.found) {
        showError(QStringLiteral("generate_token_json.exe not found."));
        return false;
    }
    if (!run.started) {
        showError(QStringLiteral("Failed to start EXE"));
        return false;
    }
    // A stop was asked for by the caller, so no error box is shown, here or in the wait below.
    if (run.stopped)
        return false;
    if (run.exitCode != 0) {
        showError(QStringLiteral("Token generator failed. Exit code: %1").arg(run.exitCode));
        return false;
    }
    const QString file = inProgramFolder(kTokenFile);
    // The file may appear a little after the program has ended, hence several looks. Ten looks
    // with 500 ms between them would give it about five seconds.
    for (int look = 0; look < t.tokenFileLooks; ++look) {
        if (platform::fs::isFile(file))
            return true;
        if (!transfer::pause(t.tokenFileLookMs, stopRequested))
            return false;
    }
    showError(QStringLiteral("token.json was not created."));
    return false;
}

// Returns the access token, or an empty value after an error box. The stored credentials change
// only when every check has passed. Since the file is deleted before its content is checked, a
// failed load normally needs a new run of the token program.
QByteArray CGoogleDriveAPI::LoadTokenJson()
{
    const QString file = inProgramFolder(kTokenFile);
    qCDebug(lcCloud).noquote() << "Token path:" << file;
    QByteArray data;
    if (!platform::fs::isFile(file) || !platform::fs::readAll(file, &data)) {
        showError(QStringLiteral("token.json not found. Run GenerateTokenJson first."));
        return {};
    }
    // The file holds the grant's secrets: read once, it is not left in the program folder, and
    // one that other users may read is not used.
    const bool ownerOnly = platform::tool::isPrivateToUser(file);
    // The check of who may read the file has to come before this, as it needs the file in place.
    // If the deletion fails, only a warning is logged and the load goes on.
    if (!platform::fs::deleteFile(file))
        qCWarning(lcCloud) << "token.json could not be deleted after it was read";
    if (!ownerOnly) {
        showError(QCoreApplication::translate("CGoogleDriveAPI",
                                              "token.json could be read by other users of this computer, so it was "
                                              "deleted unused. The token program must make it readable by you alone."));
        return {};
    }
    Json::Value root;
    if (!transfer::parse(data, &root)) {
        showError(QStringLiteral("Failed to parse token.json"));
        return {};
    }
    // Starts from the stored values, so that whatever is not set below is kept.
    GoogleDriveCredentials::Values c = GoogleDriveCredentials::get();
    const QByteArray access = transfer::member(root, "access_token");
    const QByteArray refresh = transfer::member(root, "refresh_token");
    const QByteArray id = transfer::member(root, "client_id");
    const QByteArray secret = transfer::member(root, "client_secret");
    // All four are required, because RefreshAccessToken() later sends the refresh token, the id
    // and the secret. A field that is not a string counts as missing too.
    if (access.isEmpty() || refresh.isEmpty() || id.isEmpty() || secret.isEmpty()) {
        showError(QStringLiteral("Missing required fields in token.json"));
        return {};
    }
    c.accessToken = access;
    c.refreshToken = refresh;
    c.clientId = id;
    c.clientSecret = secret;
    // The age is counted from this load, not from the moment the token was issued.
    c.tokenTime = googledrive::now();
    c.tokenTimeSet = true;
    GoogleDriveCredentials::set(c);
    return access;
}

// Gives the first label only, and creates an empty file if there is none. A file holding Work and
// then Home gives Work; a blank first line gives an empty label, even if others follow.
QString CGoogleDriveAPI::ReadLastDrive()
{
    const QString file = inProgramFolder(kLastDriveFile);
    if (!platform::fs::exists(file))
        platform::fs::writeAll(file, QByteArray());
    QByteArray data;
    if (!platform::fs::readAll(file, &data))
        return {};
    return QString::fromUtf8(data.left(data.indexOf('\n') < 0 ? data.size() : data.indexOf('\n'))).trimmed();
}

// Keeps at most two different labels, compared without regard to case. With Work stored, saving
// work changes nothing and saving Home adds a second line; after that, any further label is
// dropped. A file that cannot be read is treated as empty, so the write below then leaves only the
// new label.
void CGoogleDriveAPI::SaveLastDrive(const QString &label)
{
    const QString file = inProgramFolder(kLastDriveFile);
    QByteArray data;
    QStringList lines;
    if (platform::fs::readAll(file, &data))
        lines = labelLines(data);
    if (lines.size() >= 2 || lines.contains(label, Qt::CaseInsensitive))
        return;
    lines << label;
    QByteArray out;
    for (const QString &line : lines)
        out += line.toUtf8() + "\r\n";
    platform::fs::writeAll(file, out);
}

// Without a recorded time the token is taken as still good, and its end then shows only as a 401
// from Drive.
bool CGoogleDriveAPI::IsTokenExpiring()
{
    const GoogleDriveCredentials::Values c = GoogleDriveCredentials::get();
    if (!c.tokenTimeSet)
        return false;
    const auto elapsed = googledrive::now() - c.tokenTime;
    qCDebug(lcCloud) << "Minutes Passed:" << std::chrono::duration_cast<std::chrono::minutes>(elapsed).count();
    return elapsed >= timing().tokenLifetime;
}
