#include "records/DatabaseMessage.h"

#include <QApplication>
#include <QDebug>
#include <QMessageBox>
#include <QMetaObject>
#include <QThread>

namespace records {

void showDatabaseMessage(const DatabaseMessage &message, bool unattended)
{
    qWarning().noquote() << message.title + QStringLiteral(": ") + message.text;
    auto *app = qobject_cast<QApplication *>(QCoreApplication::instance());
    if (unattended || !app)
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

} // namespace records
