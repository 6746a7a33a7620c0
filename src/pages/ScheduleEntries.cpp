/*
 * Turns a set of schedule widgets owned by a page or dialog into a scheduledtasks::Schedule, and
 * shows the widgets that fit the chosen frequency. The owner calls fill() once, then
 * frequencyChanged() on each change of the frequency, and schedule() when it needs the values. The
 * struct holds plain pointers and owns no widget, so it may be copied freely but must not outlive
 * the form in use.
 */
#include "pages/ScheduleEntries.h"
#include "platform/ProgramFile.h"
#include "platform/TestEvents.h"

#include <QComboBox>
#include <QDateEdit>
#include <QIntValidator>
#include <QLineEdit>
#include <QTimeEdit>

// addItems() appends, so a second call would double the list; on an empty combo box it also makes
// the first entry current.
void ScheduleEntries::fill() const
{
    frequency->addItems(frequencies);
    time->setDisplayFormat(QStringLiteral("hh:mm AP"));
    time->setTime(QTime::currentTime());
    date->setDisplayFormat(platform::program::shortDateFormat());
    date->setDate(QDate::currentDate());
    time->setContextMenuPolicy(Qt::NoContextMenu);
    date->setContextMenuPolicy(Qt::NoContextMenu);
}

void ScheduleEntries::frequencyChanged() const
{
    const scheduledtasks::Frequency f = schedule().frequency;
    // Hidden first for any frequency; Once, Monthly and Every Boot then show none of them.
    for (QWidget *w : recurrence)
        w->hide();
    date->setEnabled(f != scheduledtasks::Frequency::EveryBoot);
    time->setEnabled(f != scheduledtasks::Frequency::EveryBoot);
    interval->setValidator(new QIntValidator(0, 999, interval));
    if (f == scheduledtasks::Frequency::Daily) {
        for (QWidget *w : daily)
            w->show();
    } else if (f == scheduledtasks::Frequency::Weekly) {
        for (QWidget *w : weekly)
            w->show();
        // Cleared first, or the seven names would be added again each time Weekly is chosen.
        weekdays->clear();
        weekdays->addItems(weekdayNames);
        weekdays->setCurrentIndex(0);
    }
}

scheduledtasks::Schedule ScheduleEntries::schedule() const
{
    scheduledtasks::Schedule s;
    const QString text = frequency->currentText();
    // The place in the list is the enum value: "Weekly" at index 2 becomes Frequency(2). A text
    // not in the list leaves the default frequency of Schedule.
    const qsizetype index = frequencies.indexOf(text);
    if (index >= 0)
        s.frequency = scheduledtasks::Frequency(index);
    // Drops the seconds that fill() took from the clock: 06:40:37 becomes 06:40:00.
    s.time = QTime(time->time().hour(), time->time().minute());
    s.date = date->date();
    s.intervalText = interval->text();
    // -1 stands for no weekday, whatever the hidden list last held.
    s.weekdayIndex = s.frequency == scheduledtasks::Frequency::Weekly ? weekdays->currentIndex() : -1;
    return s;
}

void ScheduleEntries::report() const
{
    if (!testevents::enabled())
        return;
    // Fixed English words in enum order, so the event reads the same in any display language.
    static const char *const kWords[] = {"Once", "Daily", "Weekly", "Monthly", "Every Boot"};
    const scheduledtasks::Schedule s = schedule();
    const int f = int(s.frequency);
    testevents::emitEvent(QStringLiteral("schedule entries"),
                          QString::fromLatin1(f >= 0 && f < 5 ? kWords[f] : "?") + QStringLiteral(" | ")
                              + s.date.toString(Qt::ISODate) + QStringLiteral(" | ") + s.time.toString(u"HH:mm"));
}

void ScheduleEntries::reportChanges(QObject *owner) const
{
    if (!testevents::enabled())
        return;
    // Copied into the handlers because the caller's object is often a temporary, as with
    // entries().reportChanges(this).
    const ScheduleEntries self = *this;
    const auto tell = [self] { self.report(); };
    QObject::connect(frequency, &QComboBox::currentIndexChanged, owner, tell);
    QObject::connect(date, &QDateEdit::dateChanged, owner, tell);
    QObject::connect(time, &QTimeEdit::timeChanged, owner, tell);
}
