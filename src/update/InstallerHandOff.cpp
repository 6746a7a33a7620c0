/*
 * Gives a verified installer to the launcher, at most once per run. handOff() repeats the
 * integrity check, requests the quit, closes the file and calls the launcher, or opens the
 * containing folder when none is set. The launcher, the quit request and the flag are shared by
 * the whole process.
 */
#include "update/InstallerHandOff.h"
#include "platform/Desktop.h"
#include "update/InstallerFile.h"
#include "update/UpdateDiagnostics.h"

#include <QCoreApplication>

namespace update {

namespace {
bool revealFolder(const QString &winPath)
{
    qCInfo(lcUpdate).noquote() << "verified installer left for the user to run:" << winPath;
    return platform::desktop::openFile(winPath.section(QLatin1Char('\\'), 0, -2));
}

Launcher &launcher()
{
    static Launcher l;
    return l;
}
std::function<void()> &quitRequest()
{
    static std::function<void()> q;
    return q;
}
bool s_handedOff = false;
} // namespace

void setLauncher(Launcher l) { launcher() = std::move(l); }
void setQuitRequest(std::function<void()> quit) { quitRequest() = std::move(quit); }
bool handedOff() { return s_handedOff; }

bool handOff(VerifiedInstaller &installer, QString *why)
{
    if (s_handedOff) {
        *why = QStringLiteral("an installer was already started");
        return false;
    }
    if (!installer.isVerified()) {
        *why = QStringLiteral("the installer was not verified");
        return false;
    }
    if (!installer.stillIntact(why)) {
        installer.release();
        return false;
    }
    // Set before the calls below, so a nested handOff() is refused. A launcher that fails is not
    // tried again: the result is still true, since the quit was already requested.
    s_handedOff = true;
    const QString path = installer.path();
    // The event loop ends without asking the windows (OK already said the program closes).
    if (quitRequest())
        quitRequest()();
    else
        QCoreApplication::exit(0);
    installer.release();
    const bool started = launcher() ? launcher()(path) : revealFolder(path);
    if (!started)
        qCWarning(lcUpdate).noquote() << "the installer could not be handed on:" << path;
    return true;
}

} // namespace update
