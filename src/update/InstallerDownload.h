#pragma once
#include "update/InstallerFile.h"

#include <QObject>
#include <QString>

namespace update {

class HttpsFetch;

// The installer download: "<UpdateLink>/kvf.exe.sig" (the 64-byte signature), then
// "<UpdateLink>/kvf.exe" streamed into the private update folder, its size capped by the
// configured maximum. At the end the file is checked against the signature for the offered
// version; finished(true) only for a verified file, which installer() then holds. A failed
// download leaves no file behind.
class InstallerDownload : public QObject {
    Q_OBJECT
public:
    explicit InstallerDownload(QObject *parent = nullptr);
    void start(const QString &offeredVersion);
    VerifiedInstaller &installer() { return m_installer; }
    QString installerPath() const { return m_path; }

signals:
    void progress(qint64 received, qint64 total);
    void finished(bool ok, const QString &reason);

private:
    void fetchInstaller();
    void end(bool ok, const QString &reason);

    HttpsFetch *m_fetch = nullptr;
    QString m_version, m_path;
    QByteArray m_signature;
    InstallerWriter m_writer;
    VerifiedInstaller m_installer;
};

} // namespace update
