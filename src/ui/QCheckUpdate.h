#pragma once
#include <QObject>

// The update check, not available yet: a stand-in that touches no network and reports "no
// updates" as soon as the event loop runs (so a receiver connected right after construction
// gets it), then deletes itself.
class QCheckUpdate : public QObject {
    Q_OBJECT
public:
    explicit QCheckUpdate(QObject *parent = nullptr);
    // False while the check is a stand-in: "no updates" then means "not checked".
    static bool checksForUpdates() { return false; }

signals:
    void NoUpdates();
};
