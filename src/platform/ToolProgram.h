#pragma once
#include <QString>

#include <cstdint>
#include <functional>

// Helper programs that sit in the program folder beside kvf.exe (a host executable by the same
// name), and files there that host libraries read by host path.
namespace platform::tool {

inline constexpr uint32_t kStillActive = 259;   // the exit code of a program that has not ended

struct ToolRun {
    bool found = false;      // the program is in the program folder
    bool started = false;
    bool ended = false;      // it ended within the wait
    bool stopped = false;    // the wait was given up on request
    uint32_t exitCode = kStillActive;
};

// Starts the program folder's `fileName` without arguments, without a console or inherited
// handles, in the program's environment, with the program folder as its working folder (the
// folder that takes the program folder's writes when it is read-only), and waits up to
// timeoutMs, looking at stopRequested meanwhile. A program still running then is left running
// (it is reaped when it ends) and its exit code reads kStillActive.
ToolRun runInProgramFolder(const QString &fileName, int timeoutMs, const std::function<bool()> &stopRequested = {});

// The host path of an existing file in the program folder (for libraries that open files
// themselves, such as a certificate bundle); "" when it is not there.
QString hostFileInProgramFolder(const QString &fileName);

// Whether only the current user may read or change the file: owned by the user, no access for
// group or others (Windows: an owner-only ACL). False when it is missing.
bool isPrivateToUser(const QString &winPath);

} // namespace platform::tool
