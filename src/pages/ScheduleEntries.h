#pragma once
#include "scheduler/ScheduledTasks.h"

#include <QList>
#include <QStringList>

class QComboBox;
class QDateEdit;
class QLineEdit;
class QObject;
class QTimeEdit;
class QWidget;

// The schedule entries the Scheduler page and the reschedule dialog share: the frequency list,
// the start date and time, the interval and the weekday, and the lines shown for each frequency.
// The frequency texts (Once, Daily, Weekly, Monthly, Every Boot) and weekday texts (Sunday
// first) come translated by the owner.
struct ScheduleEntries {
    QStringList frequencies;
    QStringList weekdayNames;
    QComboBox *frequency;
    QDateEdit *date;
    QTimeEdit *time;
    QLineEdit *interval;
    QComboBox *weekdays;
    QList<QWidget *> recurrence;   // every widget of the recurrence line
    QList<QWidget *> daily;        // shown for Daily
    QList<QWidget *> weekly;       // shown for Weekly

    // Fills the frequency list (Once current); the start date and time are now.
    void fill() const;
    // The frequency handler: the recurrence line for Daily and Weekly (the weekdays filled,
    // Sunday chosen), date and time disabled for Every Boot; the interval takes 0 to 999.
    void frequencyChanged() const;
    scheduledtasks::Schedule schedule() const;
    // The entries on the test-event channel ("schedule entries: Daily | 2026-12-28 | 06:40"):
    // report() once, reportChanges() whenever the frequency, date or time changes.
    void report() const;
    void reportChanges(QObject *owner) const;
};
