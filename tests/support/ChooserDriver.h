#pragma once
#include <QString>
#include <QStringList>

// Answers the next file dialog that opens modally, as a user would, with real mouse clicks:
// ticks "Select Folder" (the check box "checkBox_SelectFolder") when folders is set, goes to the host folder, clicks the named entries
// (the first plainly, the others with Control held) and clicks the accept button. An empty
// list of names presses Cancel. Call it before the code that runs the dialog; done() tells
// whether it happened, problem() what went wrong when it did not.
class ChooserDriver {
public:
    ChooserDriver(const QString &hostFolder, const QStringList &names, bool folders = false);
    ~ChooserDriver();
    bool done() const;
    QString problem() const;

private:
    struct State;
    State *m_state;
};
