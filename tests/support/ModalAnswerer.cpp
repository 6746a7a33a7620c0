/*
 * Lets a test get past code that blocks in a modal box, and run code inside a real event loop.
 * Both rest on 10 ms timers, which also fire in the nested loop a modal box runs, so the answer
 * comes while the opener is still waiting.
 */
#include "ModalAnswerer.h"
#include "ui/MassageBoxDlg.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

struct MessageBoxAnswerer::State {
    int button = 0;
    QStringList titles, texts;
    QPointer<MassageBoxDlg> last;
    QTimer timer;
};

MessageBoxAnswerer::MessageBoxAnswerer(int button) : m_state(new State)
{
    m_state->button = button;
    m_state->timer.setInterval(10);
    QObject::connect(&m_state->timer, &QTimer::timeout, [s = m_state] {
        auto *box = qobject_cast<MassageBoxDlg *>(QApplication::activeModalWidget());
        if (!box || !box->isVisible() || box == s->last)
            return;
        // Marked and recorded before the click, which may close the box. Being a QPointer, last
        // turns null when the box is destroyed, so a later box at the same address still counts as
        // new.
        s->last = box;
        s->titles << box->title();
        s->texts << box->text();
        const QList<QPushButton *> buttons = box->buttons();
        if (s->button < buttons.size())
            buttons.at(s->button)->click();
        else
            box->reject();
    });
    m_state->timer.start();
}

MessageBoxAnswerer::~MessageBoxAnswerer() { delete m_state; }

int MessageBoxAnswerer::count() const { return int(m_state->texts.size()); }
QStringList MessageBoxAnswerer::titles() const { return m_state->titles; }
QStringList MessageBoxAnswerer::texts() const { return m_state->texts; }

bool runEventLoop(const std::function<void()> &start, const std::function<bool()> &finished, int timeoutMs)
{
    QEventLoop loop;
    bool held = false;
    QDeadlineTimer deadline(timeoutMs);
    QTimer poll;
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (finished()) {
            held = true;
            loop.quit();
        } else if (deadline.hasExpired()) {
            loop.quit();
        }
    });
    QTimer::singleShot(0, &loop, [&] {
        start();
        // Polling begins only after start() returns, so a blocking start() is not cut short by the
        // deadline.
        poll.start();
    });
    loop.exec();
    return held || finished();
}
