#pragma once
#include "TaskStore.h"

#include <QString>

// The host triggers that start a task at its time, chosen when it is created (machine option
// "taskTrigger": "auto" (default: a systemd user timer when a user manager answers, else a
// crontab line), "systemd", "cron" or "record" (kept in the store only; tests)). A unit file
// or crontab line holds only the launcher's path and the task's id.
namespace platform::tasktriggers {

// Arms the task's trigger and sets record->trigger; false with *error (the reason) when no
// trigger can be armed.
bool arm(tasks::TaskRecord *record, QString *error);
// Removes the task's trigger (nothing for "record").
void disarm(const tasks::TaskRecord &record);

// What the triggers hold, for the checks.
QString unitName(const QString &id);                                     // "kvf-task-<id>"
QString onCalendar(const tasks::TaskRecord &record);                     // "" for a logon task
QString cronSchedule(const tasks::TaskRecord &record);                   // "M H D Mon DOW" or "@reboot"
QString cronMarker(const QString &id);                                   // "# kvf-task <id>"
// A launcher path that a unit file and a crontab line carry unchanged.
bool isPlainLauncherPath(const QString &path);
// The user's crontab with the task's lines removed (and the new ones added when line is set).
QString editedCrontab(const QString &crontab, const QString &id, const QString &line = {});
// Whether a systemd user manager answers here.
bool userManagerAnswers();

} // namespace platform::tasktriggers
