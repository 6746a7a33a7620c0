#pragma once
#include <QString>
#include <QStringList>

// Starting this program again.
namespace platform::program {

// A new process of this program's own executable file (the absolute path of the running
// file, never looked up on a search path) with the given arguments, detached from this
// process and inheriting its environment. False when it could not be started.
bool startAgain(const QStringList &arguments);

} // namespace platform::program
