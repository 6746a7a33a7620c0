#pragma once
#include "update/UpdateVersion.h"

#include <QObject>
#include <QString>

namespace update {

class HttpsFetch;

// One check of the update server: fetches "<UpdateLink>/kvf.txt" (at most 64 KiB) into the
// private update folder, reads the version from its first line and compares it with the
// running program's. Exactly one of the three signals follows start(), queued.
class UpdateCheck : public QObject {
    Q_OBJECT
public:
    explicit UpdateCheck(QObject *parent = nullptr);
    void start();

    // The local copy of the version file ("" when there is no private folder).
    static QString versionFilePath();
    // The version field of the local copy, untrimmed before the tab ("" when missing or empty).
    static QString ReadVersionText();

signals:
    void offered(update::Offer offer, const QString &version);
    void noUpdates();
    void failed(const QString &reason);

private:
    void finish(bool ok, const QString &reason);
    HttpsFetch *m_fetch = nullptr;
    QByteArray m_text;
};

} // namespace update
