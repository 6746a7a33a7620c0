#include "ui/ServicePrompts.h"

#include "app/UserPrompts.h"
#include "records/DatabaseMessage.h"
#include "ui/MassageBoxDlg.h"

#include <QApplication>
#include <QMessageBox>
#include <QMetaObject>
#include <QThread>

namespace ui {

namespace {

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
        return QMessageBox::information(nullptr, title, text, QMessageBox::Ok | QMessageBox::Cancel,
                                        QMessageBox::NoButton) == QMessageBox::Ok;
    }
};

// The database layer's box: shown from the GUI thread without making the caller wait.
void showDatabaseMessageBox(const DatabaseMessage &message)
{
    QApplication *app = guiApplication();
    if (!app)
        return;
    auto show = [message] {
        auto *box = new QMessageBox(message.kind == DatabaseMessage::Critical ? QMessageBox::Critical
                                                                             : QMessageBox::Information,
                                    message.title, message.text, QMessageBox::Ok);
        box->setObjectName(QStringLiteral("databaseMessageBox"));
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

void installServicePrompts()
{
    static WindowPrompts prompts;
    userprompts::install(&prompts);
    records::setMessageBoxes(&showDatabaseMessageBox);
}

} // namespace ui
