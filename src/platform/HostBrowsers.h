#pragma once
#include "Machine.h"

#include <QList>
#include <QString>
#include <QStringList>

// The browsers of the host user on the default machine: their profile folders appear where the
// Windows programs keep theirs, and registry values name the installed programs, so the browser
// traces find the host's real profiles (the files have the same formats).
namespace platform::hostbrowsers {

// Mounts below the profile folder prefix ("Users\<name>") for every browser folder the host
// home holds now (read at every start: a browser installed later shows up).
QList<DriveMount> profileMounts(const QString &profilePrefix, const QString &home);

// Registry text that makes each installed browser program found (hostRoot: the host folder
// drive C: maps; "" when none): one block per installed browser, its first line its first
// section's header.
QStringList registrySeed(const QString &hostRoot);

} // namespace platform::hostbrowsers
