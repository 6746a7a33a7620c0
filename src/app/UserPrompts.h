#pragma once
#include <QString>

// What the service object asks of the user at the screen. The window layer implements it and
// installs it at program start; without one (or while it cannot ask) nobody is asked: messages
// go to the process log and questions take their default answer.
class UserPrompts {
public:
    virtual ~UserPrompts() = default;

    // False while no window can be shown (no screen session).
    virtual bool canAsk() const = 0;
    // The common message box with the information icon, run modally; its result (0 for OK).
    // Called in the GUI thread only.
    virtual int showMessage(const QString &title, const QString &text, int buttonSet) = 0;
    // The question whether to create the missing log folder; true: create it. GUI thread only.
    virtual bool askCreateLogFolder(const QString &title, const QString &text) = 0;
};

namespace userprompts {

// The result of a message nobody saw: OK.
constexpr int kResultOk = 0;

// Installed once at start, before any thread runs; nullptr removes it. Not owned.
void install(UserPrompts *prompts);
// The installed prompts when they can ask now, else nullptr.
UserPrompts *available();

} // namespace userprompts
