// The task launcher that host triggers start (platform/TaskLauncher.h).
#include "platform/TaskLauncher.h"

#include <QCoreApplication>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    return platform::tasklauncher::launcherMain(QCoreApplication::arguments().mid(1));
}
