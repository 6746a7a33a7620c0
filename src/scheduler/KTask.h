#pragma once
#include <QDateTime>
#include <QString>
#include <cstdint>

// A wrapper over the task scheduler for one task described by its fields: create it, query its
// definition and listing, delete it, tell whether a name is taken, with the conversions
// between SYSTEMTIME, date-times and text. Every program runs with an argument list.
struct SYSTEMTIME {
    uint16_t wYear = 0, wMonth = 0, wDayOfWeek = 0, wDay = 0, wHour = 0, wMinute = 0, wSecond = 0, wMilliseconds = 0;
};

class KTaskBase {
public:
    virtual ~KTaskBase() = default;
    virtual int DeleteTask(const QString &name) = 0;
    virtual int SaveTask(const QString &name) = 0;
    virtual void Reserved() {}
    virtual int IsTaskNameFree(const QString &name) = 0;

protected:
    SYSTEMTIME m_start, m_end;
    int32_t m_frequency = 0;          // 1 once, 2 daily, 3 weekly, 4 monthly, 5 logon
    QString m_startingDirectory, m_parameters, m_description, m_accountName, m_program, m_comment;
    uint16_t m_daysOfWeek = 0;        // bit 0 Sunday
    int32_t m_daysOfMonth = 0;        // bit d-1
};

class KTask : public KTaskBase {
public:
    int DeleteTask(const QString &name) override;
    int SaveTask(const QString &name) override;
    int IsTaskNameFree(const QString &name) override;

    // kind: "once", "daily", "weekly", "monthly", "logon" (exact words; any other adds no
    // schedule). True when the scheduler took the task (exit code 0).
    static bool CreateTask(const QString &name, const QString &program, const QString &kind, const QString &startTime,
                           const QString &days, const QString &months);
    bool QueryTaskInfo(const QString &name, QString *status, QString *trigger, SYSTEMTIME *start, SYSTEMTIME *lastRun,
                       QString *author);
    // The trigger text and start of a task definition (both the scheduler's CalendarTrigger form
    // and the older Daily/Weekly/MonthlyTrigger form); false when it does not parse.
    static bool ParseDefinition(const QString &xml, QString *trigger, SYSTEMTIME *start, QString *author);

    int GetStartDateTime(SYSTEMTIME *out) const;
    int GetEndDateTime(SYSTEMTIME *out) const;
    int CheckLegacyWindows();
    static void ToSystemTime(const QDateTime &value, SYSTEMTIME *out);
    static QString SystemTimeToText(const SYSTEMTIME &t);
    static SYSTEMTIME TextToSystemTime(const QString &text);
    static uint16_t DayOfWeekBit(int index);
    static int32_t DayOfMonthBit(const SYSTEMTIME &t);
    static bool GetCurrentAccount(QString *account);

    void SetProgram(const QString &v) { m_program = v; }
    QString GetProgram() const { return m_program; }
    void SetStartingDirectory(const QString &v) { m_startingDirectory = v; }
    QString GetStartingDirectory() const { return m_startingDirectory; }
    void SetParameters(const QString &v) { m_parameters = v; }
    QString GetParameters() const { return m_parameters; }
    void SetDescription(const QString &v) { m_description = v; }
    QString GetDescription() const { return m_description; }
    void SetComment(const QString &v) { m_comment = v; }
    QString GetComment() const { return m_comment; }
    void SetAccountName(const QString &v) { m_accountName = v; }
    QString GetAccountName() const { return m_accountName; }
    void SetStartDateTime(const SYSTEMTIME &t) { m_start = t; }
    void SetEndDateTime(const SYSTEMTIME &t) { m_end = t; }
    void SetFrequency(int32_t f) { m_frequency = f; }
    int32_t GetFrequency() const { return m_frequency; }
    void SetDaysOfWeek(uint32_t mask) { m_daysOfWeek = uint16_t(mask & 0xFFFF); }
    void SetDaysOfMonth(int32_t mask) { m_daysOfMonth = mask; }

private:
    int32_t m_legacyWindows = 0;
};
