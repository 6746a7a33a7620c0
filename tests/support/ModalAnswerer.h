#pragma once
#include <QString>
#include <QStringList>

#include <functional>

// While it lives, answers every program message box that opens modally: records its title and
// text and clicks its button at `button` (counted from the left).
class MessageBoxAnswerer {
public:
    explicit MessageBoxAnswerer(int button = 0);
    ~MessageBoxAnswerer();
    int count() const;
    QStringList titles() const;
    QStringList texts() const;

private:
    struct State;
    State *m_state;
};

// Runs an event loop as the program's own (so that windows closed with a deferred delete go
// only when the loop gets back to them): start runs first in it, then the loop ends once
// finished() holds, or after timeoutMs. True when finished() held.
bool runEventLoop(const std::function<void()> &start, const std::function<bool()> &finished, int timeoutMs = 10000);
