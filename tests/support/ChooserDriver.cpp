/*
 * A timer polls every 20 ms, because the code that opens the dialog then waits in the dialog's own
 * event loop and the answer has to come from inside it. Early ticks look for the active modal file
 * dialog, the first to find one prepares it, and later ones wait for the folder's listing before
 * clicking. The result stays in State, where done() and problem() read it once the dialog has
 * closed.
 */
#include "ChooserDriver.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QDeadlineTimer>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QListView>
#include <QPointer>
#include <QTest>
#include <QTimer>

struct ChooserDriver::State {
    QString folder;
    QStringList names;
    bool folders = false;
    int step = 0;
    bool done = false;
    QString problem;
    // Counts from construction, not from the dialog's opening, so slow work before the dialog uses
    // up part of the 20 seconds.
    QDeadlineTimer deadline{20000};
    QPointer<QFileDialog> dialog;
    QTimer timer;

    // Rejecting the dialog lets the code that runs it return, so a failed step ends the test
    // instead of hanging it. done stays false.
    void fail(const QString &why)
    {
        problem = why;
        timer.stop();
        if (dialog)
            dialog->reject();
    }

    void tick()
    {
        if (deadline.hasExpired())
            return fail(QStringLiteral("timed out at step %1").arg(step));
        // Runs until a visible file dialog is found; once dialog is set, later ticks go straight
        // to the listing, so the box is clicked and the folder set once.
        if (!dialog) {
            dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
            if (!dialog || !dialog->isVisible())
                return;
            if (names.isEmpty()) {
                timer.stop();
                done = true;
                dialog->reject();
                return;
            }
            if (folders) {
                auto *box = dialog->findChild<QCheckBox *>(QStringLiteral("checkBox_SelectFolder"));
                if (!box)
                    return fail(QStringLiteral("no folder check box"));
                // The click lands 8 pixels from the left edge at half height, where the tick mark
                // is drawn, not in the middle of a possibly wide widget.
                QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, QPoint(8, box->height() / 2));
                if (!box->isChecked())
                    return fail(QStringLiteral("the folder check box did not tick"));
            }
            dialog->setDirectory(folder);
        }
        auto *list = dialog->findChild<QListView *>(QStringLiteral("listView"));
        if (!list)
            return fail(QStringLiteral("no list view"));
        QList<QModelIndex> found;
        for (const QString &name : std::as_const(names)) {
            QModelIndex hit;
            const QModelIndex root = list->rootIndex();
            for (int row = 0; row < list->model()->rowCount(root); ++row) {
                const QModelIndex i = list->model()->index(row, 0, root);
                if (i.data().toString() == name)
                    hit = i;
            }
            // One missing name abandons the whole tick, so nothing is clicked until all the names
            // are listed. A name that never appears ends at the deadline.
            if (!hit.isValid())
                return;   // still listing
            found.append(hit);
        }
        timer.stop();
        for (qsizetype i = 0; i < found.size(); ++i) {
            // The entry must be scrolled into view first, because visualRect gives viewport
            // coordinates and a click outside the viewport would miss it.
            list->scrollTo(found[i]);
            QTest::mouseClick(list->viewport(), Qt::LeftButton, i == 0 ? Qt::NoModifier : Qt::ControlModifier,
                              list->visualRect(found[i]).center());
        }
        auto *buttons = dialog->findChild<QDialogButtonBox *>();
        QAbstractButton *accept = nullptr;
        if (buttons)
            for (QAbstractButton *b : buttons->buttons())
                if (buttons->buttonRole(b) == QDialogButtonBox::AcceptRole)
                    accept = b;
        if (!accept || !accept->isEnabled())
            return fail(QStringLiteral("no enabled accept button"));
        // Set before the click, since the click can close the dialog and let the waiting code go
        // on.
        done = true;
        QTest::mouseClick(accept, Qt::LeftButton);
    }
};

ChooserDriver::ChooserDriver(const QString &hostFolder, const QStringList &names, bool folders) : m_state(new State)
{
    m_state->folder = hostFolder;
    m_state->names = names;
    m_state->folders = folders;
    m_state->timer.setInterval(20);
    // The lambda holds State, not the driver. The timer is a member of State, so deleting State
    // also ends the ticks.
    QObject::connect(&m_state->timer, &QTimer::timeout, [s = m_state] { s->tick(); });
    m_state->timer.start();
}

ChooserDriver::~ChooserDriver() { delete m_state; }

bool ChooserDriver::done() const { return m_state->done; }

QString ChooserDriver::problem() const { return m_state->problem; }
