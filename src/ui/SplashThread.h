#pragma once
#include <QThread>

// A start-up thread that nothing creates: its run only signals its end. (It gathers nothing
// and starts no program.)
class SplashThread : public QThread {
    Q_OBJECT
public:
    using QThread::QThread;

signals:
    void EndSplashScreen();

protected:
    void run() override { emit EndSplashScreen(); }
};
