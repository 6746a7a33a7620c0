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

// Shows a message as a box; installed by the window layer at program start, before any
// thread runs. It must not make the calling thread wait.
void setMessageBoxes(DatabaseMessageSink boxes);

// Writes the message to the debug output and, when a user is at the screen (the run is not
// unattended and the window layer installed its boxes), hands it to the boxes.
void showDatabaseMessage(const DatabaseMessage &message, bool unattended);

} // namespace records
