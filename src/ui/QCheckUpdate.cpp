#include "ui/QCheckUpdate.h"

#include <QTimer>

QCheckUpdate::QCheckUpdate(QObject *parent) : QObject(parent)
{
    QTimer::singleShot(0, this, [this] {
        emit NoUpdates();
        deleteLater();
    });
}
