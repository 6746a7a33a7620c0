#pragma once
#include <QString>

#include <functional>

// A message of the database layer for the user: the toolkit's standard information or
// critical box, always shown by the GUI thread.
struct DatabaseMessage {
    enum Kind { Information, Critical };
    Kind kind = Information;
    QString title;
    QString text;
};

using DatabaseMessageSink = std::function<void(const DatabaseMessage &)>;

namespace records {

// Writes the message to the debug output and, when a user is at the screen (a QApplication
// exists and the run is not unattended), shows it as a box from the GUI thread without
// making the calling thread wait.
void showDatabaseMessage(const DatabaseMessage &message, bool unattended);

} // namespace records
