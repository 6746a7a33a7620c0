#include "scheduler/MainWipeSThreadQt.h"

#include <openssl/crypto.h>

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
    // The passes' random source keeps per-thread state in the crypto library, freed by the
    // thread's exit; the program ends right after this run, before that exit is sure to have
    // happened, and the library's own clean-up at the end skips other threads' state.
    OPENSSL_thread_stop();
}
