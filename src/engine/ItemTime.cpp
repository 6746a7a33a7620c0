/*
 * Formats the current local time for records: item times follow the interface language and are
 * cached per thread, so no lock is needed, while process times are built afresh on every call.
 */
#include "engine/ItemTime.h"

#include "app/KestrovaFileEraser.h"

#include <QDateTime>
#include <QLocale>

namespace engine {

QString itemTimeText(int languageIndex)
{
    // Per thread: the last second and language asked for, and their text.
    thread_local qint64 second = -1;
    thread_local int language = -1;
    thread_local QString text;
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    // Either key differing rebuilds the text, so a language change within the same second is
    // honoured; second starts at -1, which forces the first build.
    if (now != second || languageIndex != language) {
        const QDateTime local = QDateTime::fromSecsSinceEpoch(now);
        const QDate d = local.date();
        const QTime t = local.time();
        text = KestrovaFileEraser::TimestampText(d.year(), d.month(), d.day(), t.hour(), t.minute(), t.second(),
                                                 languageIndex)
                   .replace(u'\n', u' ');
        second = now;
        language = languageIndex;
    }
    return text;
}

QString processTimeText()
{
    return QLocale::c().toString(QDateTime::currentDateTime(), QStringLiteral("MMMM dd, yyyy  HH:mm:ss"));
}

} // namespace engine
