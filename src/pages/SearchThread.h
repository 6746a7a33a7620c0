#pragma once
#include <QStringList>
#include <QThread>

#include <atomic>

// The worker of the "Find Results" window (which nothing opens): lists the files below a root
// whose names match one of its filters, one signal per file, 50 ms apart, until the end or an abort.
class SearchThread : public QThread {
    Q_OBJECT
public:
    explicit SearchThread(QObject *parent = nullptr) : QThread(parent) {}
    QString m_root;
    QStringList m_nameFilters;
    std::atomic<bool> m_abort{false};

signals:
    void SearchingString(QString qsFileName);
    void SearchingComplete();

protected:
    void run() override;
};
