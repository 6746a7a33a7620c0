/*
 * Logs database messages and passes them to one program-wide box sink, unless the run is
 * unattended or no sink is installed.
 */
#include "records/DatabaseMessage.h"
#include "records/RecordsDiagnostics.h"


namespace records {

namespace {
DatabaseMessageSink &boxes()
{
    static DatabaseMessageSink sink;
    return sink;
}
} // namespace

void setMessageBoxes(DatabaseMessageSink sink) { boxes() = std::move(sink); }

void showDatabaseMessage(const DatabaseMessage &message, bool unattended)
{
    qCWarning(lcRecords).noquote() << message.title + QStringLiteral(": ") + message.text;
    // Calling an empty std::function would throw, hence the test.
    if (!unattended && boxes())
        boxes()(message);
}

} // namespace records
