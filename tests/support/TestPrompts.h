#pragma once
#include <QString>
#include <QStringList>

// The user prompts of a test without windows (asking, as the windows do, only in a widget
// application): every message and question the service object puts to the user is recorded; a message is answered OK, the log-folder question by the
// answer set (yes until told otherwise).
namespace testprompts {

// Installs the stand-in (once, at application start).
void install();
// "title | text" of every message and question since the last clear, in order.
QStringList asked();
void clear();
void answerCreateLogFolder(bool create);

} // namespace testprompts
