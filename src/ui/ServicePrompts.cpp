/*
 * Puts questions and messages from the layers below on screen. WindowPrompts answers the service
 * object's questions with modal boxes whose result goes back to the caller, so the caller waits.
 * Database messages go the other way: showDatabaseMessageBox moves itself to the GUI thread if
 * needed and returns nothing. installServicePrompts hands both to the lower layers, which so need
 * no knowledge of widgets.
 */
#include "ui/ServicePrompts.h"

#include "app/UserPrompts.h"
#include "records/DatabaseMessage.h"
#include "ui/MassageBoxDlg.h"
#include "ui/Theme.h"

#include <QAbstractButton>
#include <QApplication>
#include <QIcon>
#include <QMessageBox>
#include <QMetaObject>
#include <QThread>

namespace ui {

namespace {

// Null without an application object and also under a plain QCoreApplication, where no widget may
// be made.
QApplication *guiApplication() { return qobject_cast<QApplication *>(QCoreApplication::instance()); }


class WindowPrompts : public UserPrompts {
public:
    bool canAsk() const override { return guiApplication() != nullptr; }

    int showMessage(const QString &title, const QString &text, int buttonSet) override
    {
        MassageBoxDlg box(title, text, 0, buttonSet);
        return box.exec();
    }

    bool askCreateLogFolder(const QString &title, const QString &text) override
    {
        QMessageBox box(QMessageBox::Information, title, text, QMessageBox::Ok | QMessageBox::Cancel);
        box.setDefaultButton(QMessageBox::Ok);
        dressToolkitBox(&box, 2);
        return box.exec() == QMessageBox::Ok;
    }
};

// The database layer's box: shown from the GUI thread without making the caller wait.
void showDatabaseMessageBox(const DatabaseMessage &message)
{
    QApplication *app = guiApplication();
    if (!app)
        return;
    // The message is copied into the lambda because a queued call runs after the caller's
    // reference may be gone.
    auto show = [message] {
        auto *box = new QMessageBox(message.kind == DatabaseMessage::Critical ? QMessageBox::Critical
                                                                             : QMessageBox::Information,
                                    message.title, message.text, QMessageBox::Ok);
        box->setObjectName(QStringLiteral("databaseMessageBox"));
        dressToolkitBox(box, message.kind == DatabaseMessage::Critical ? 1 : 0);
        // show() returns at once, so the box lives on the heap and deletes itself when closed.
        box->setAttribute(Qt::WA_DeleteOnClose);
        box->setWindowModality(Qt::ApplicationModal);
        box->show();
    };
    if (QThread::currentThread() == app->thread())
        show();
    else
        QMetaObject::invokeMethod(app, show, Qt::QueuedConnection);
}

} // namespace

void dressToolkitBox(QMessageBox *box, int iconKind)
{
    const bool dark = theme::isDark();
    theme::apply(box, dark);
    const QPixmap icon(MassageBoxDlg::iconPath(iconKind, dark, 2.0));   // the large picture
    if (!icon.isNull())
        box->setIconPixmap(icon.scaled(32, 32, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    for (QAbstractButton *button : box->buttons())
        button->setIcon(QIcon());   // the program's buttons carry no pictures
}

void installServicePrompts()
{
    // Static, because install() is given its address and the object must outlive this call.
    static WindowPrompts prompts;
    userprompts::install(&prompts);
    records::setMessageBoxes(&showDatabaseMessageBox);
}

} // namespace ui
