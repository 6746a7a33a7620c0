#pragma once
#include <QString>

// The program file as the machine sees it ("<program folder>\kvf.exe") and the host files
// behind it: the program itself and the task launcher beside it (kvf-schtasks).
namespace platform::program {

QString programFile();               // Windows form
bool isProgramFile(const QString &winPath);
// The host executable: machine option "programFile", else "kvf" beside the running executable.
QString hostProgramFile();
// Whether the program file is there to be started (the mapped host executable exists).
bool programFileExists(const QString &winPath);
// The task launcher: machine option "taskLauncher", else "kvf-schtasks" beside hostProgramFile.
QString hostLauncherFile();
// The user's short date format as the machine records it (HKCU\Control Panel\International
// sShortDate, "dd-MM-yyyy" when missing or not a plain day-month-year pattern), in the
// toolkit's date pattern letters.
QString shortDateFormat();

} // namespace platform::program
