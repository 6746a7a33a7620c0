/*
 * Answers the application's prompts without windows and remembers what was asked. install()
 * registers one shared RecordingPrompts object; tests then read, empty or steer it through the
 * functions at the end, with one mutex guarding the list and the answer.
 */
#include "TestPrompts.h"
#include "app/UserPrompts.h"

#include <QApplication>
#include <QMutex>
#include <QMutexLocker>

namespace testprompts {

namespace {

class RecordingPrompts : public UserPrompts {
public:
    // As the windows: nobody is asked without a widget application.
    bool canAsk() const override { return qobject_cast<QApplication *>(QCoreApplication::instance()) != nullptr; }
    int showMessage(const QString &title, const QString &text, int) override
    {
        record(title, text);
        return userprompts::kResultOk;
    }
    bool askCreateLogFolder(const QString &title, const QString &text) override
    {
        // Must come before the lock below: record() takes the same mutex, which is not recursive,
        // and would wait forever.
        record(title, text);
        QMutexLocker lock(&mutex);
        return createLogFolder;
    }
    void record(const QString &title, const QString &text)
    {
        QMutexLocker lock(&mutex);
        asked << title + QLatin1String(" | ") + text;
    }

    QMutex mutex;
    QStringList asked;
    bool createLogFolder = true;
};

RecordingPrompts &prompts()
{
    static RecordingPrompts p;
    return p;
}

} // namespace

void install() { userprompts::install(&prompts()); }

QStringList asked()
{
    QMutexLocker lock(&prompts().mutex);
    return prompts().asked;
}

void clear()
{
    QMutexLocker lock(&prompts().mutex);
    // Only the list is emptied; an answer set by answerCreateLogFolder() carries over.
    prompts().asked.clear();
}

void answerCreateLogFolder(bool create)
{
    QMutexLocker lock(&prompts().mutex);
    prompts().createLogFolder = create;
}

} // namespace testprompts
