#pragma once
#include <QString>

#include <functional>

namespace update {

class VerifiedInstaller;

// Starting a verified installer. The program asks to quit, then hands the file to the
// launcher, once per run. On this host a Windows installer is never run: the default launcher
// shows the folder that holds it (recorded instead when the machine asks for it).
using Launcher = std::function<bool(const QString &winPath)>;
void setLauncher(Launcher launcher);            // an empty function restores the default
void setQuitRequest(std::function<void()> quit);
bool handedOff();                               // a file went to the launcher in this run

// Checks once more that the path still names the verified file, unchanged; then the quit
// request and the launcher. False (nothing asked, nothing started) when the check fails or a
// file was already handed off; *why gets the reason.
bool handOff(VerifiedInstaller &installer, QString *why);

} // namespace update
