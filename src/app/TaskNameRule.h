#pragma once
#include <QString>

// The one rule for scheduled task names, used wherever a name comes in: typed on the Scheduler
// page, read back from the task list, rescheduled, registered, and read by the unattended run.
// A name is also the task file's name and part of the task's command line, so only plain
// characters pass: letters, digits, blank, "_", "-" and ".", not starting or ending with a
// blank or ".", never holding "..", not a device name (CON, NUL, COM1, ...) and at most
// kMaxTaskNameLength characters.
namespace taskname {

inline constexpr int kMaxTaskNameLength = 200;

enum class Verdict { Accepted, Empty, TooLong, Character, Edge, DotDot, DeviceName };

Verdict judge(const QString &name);
inline bool isAccepted(const QString &name) { return judge(name) == Verdict::Accepted; }
// The traces task's name in any letter case: no files task may take it.
bool isTracesTaskName(const QString &name);

} // namespace taskname
