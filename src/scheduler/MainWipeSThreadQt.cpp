#include "scheduler/MainWipeSThreadQt.h"

MainWipeSThreadQt::MainWipeSThreadQt(QObject *parent) : MainWipeThread(parent)
{
    // The process sends its first progress record only once its start has succeeded; the
    // direct connection notes it on the worker thread, before any later signal is queued.
    connect(this, &MainWipeThread::wipingStatusUpdated, this, [this] { m_started.store(true); },
            Qt::DirectConnection);
}

MainWipeSThreadQt::~MainWipeSThreadQt() = default;

void MainWipeSThreadQt::run()
{
    m_started.store(false);
    MainWipeThread::run();
}
