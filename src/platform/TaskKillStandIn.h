#pragma once
#include "ProcessRunner.h"

#include <QStringList>

// The program that ends processes by image name ("taskkill"), over the host's processes:
//   [/F] [/T] /IM IMAGE [/IM IMAGE ...]
// An image matches a running program of this user whose file name is the image name, compared
// without case and without ".exe" ("Dropbox.exe" is the host's "dropbox"); what it was started
// with does not count. /T takes the matched processes' children along, /F ends them at once
// (and waits until they have ended), without /F they are asked to end. The program itself and
// other users' processes are never ended. Exit code 0 when one was ended, 128 when none was
// found, 1 for bad arguments or a process that could not be ended.
// Machine option "taskkillScope" (a host folder): only programs whose file lies below it
// match (their children still go with /T); none: every program of the user.
namespace platform::taskkill {

RunResult run(const QStringList &arguments);

} // namespace platform::taskkill
