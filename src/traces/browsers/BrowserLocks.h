#pragma once
#include <QString>

// Whether a browser has a profile open now: its lock link names a process that runs.
namespace browserlocks {

// A Mozilla profile folder's "lock" link ("<host>:+<pid>"): the pid when it runs, else "".
QString runningMozilla(const QString &profileFolder);
// A Chromium "User Data" folder's "SingletonLock" link ("<host>-<pid>"): the pid when it runs.
QString runningChromium(const QString &userDataFolder);

} // namespace browserlocks
