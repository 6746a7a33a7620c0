/*
 * Fetches a signature and then the installer it belongs to, and checks the two together. start()
 * collects the signature in memory and its completion calls fetchInstaller(), which streams the
 * file through m_writer and passes the writer's digest and size to m_installer.verify(). Failures
 * and success alike leave through end(), which emits finished().
 */
#include "update/InstallerDownload.h"
#include "platform/FileSystem.h"
#include "platform/TestEvents.h"
#include "update/HttpsFetch.h"
#include "update/InstallerSignature.h"
#include "update/UpdateDiagnostics.h"
#include "update/UpdateCheck.h"
#include "update/UpdateOptions.h"

#include <QTimer>

namespace update {

InstallerDownload::InstallerDownload(QObject *parent) : QObject(parent) {}

void InstallerDownload::start(const QString &offeredVersion)
{
    m_version = offeredVersion;
    const QString versionFile = UpdateCheck::versionFilePath();
    // Done before anything can fail, so a failed download does not bring the version file back.
    if (!versionFile.isEmpty() && platform::fs::exists(versionFile))
        platform::fs::deleteFile(versionFile);
    const QString folder = privateFolder();
    if (folder.isEmpty()) {
        QTimer::singleShot(0, this, [this] { end(false, QStringLiteral("the update folder cannot be made")); });
        return;
    }
    m_path = folder + QStringLiteral("\\kvf.exe");
    const UpdateOptions options = readOptions();
    m_signature.clear();
    m_fetch = new HttpsFetch(this);
    connect(m_fetch, &HttpsFetch::finished, this, [this](bool ok, const QString &reason) {
        m_fetch->deleteLater();
        if (!ok)
            end(false, QStringLiteral("the signature could not be fetched: ") + reason);
        else
            fetchInstaller();
    });
    // The size limit refuses a signature file of 65 bytes here. One of 63 bytes still arrives as a
    // success and is refused only by verify(), after the installer has been fetched.
    m_fetch->start(fileAddress(options.link, QStringLiteral("kvf.exe.sig")), kSignatureSize, options.caFile,
                   [this](const QByteArray &data) {
                       m_signature += data;
                       return true;
                   });
}

void InstallerDownload::fetchInstaller()
{
    const UpdateOptions options = readOptions();
    if (!m_writer.open(m_path, options.installerMaximum)) {
        end(false, m_writer.error());
        return;
    }
    m_fetch = new HttpsFetch(this);
    connect(m_fetch, &HttpsFetch::progress, this, &InstallerDownload::progress);
    connect(m_fetch, &HttpsFetch::finished, this, [this](bool ok, const QString &reason) {
        m_fetch->deleteLater();
        m_fetch = nullptr;
        // Closed before the outcome is looked at: close() produces the digest that verify() needs,
        // and end() may delete the file.
        const bool closed = m_writer.close();
        if (!ok) {
            // When the sink refuses a piece, the fetch knows only that the file cannot be stored;
            // the writer's own error is more exact and goes first.
            end(false, m_writer.error().isEmpty() ? reason : m_writer.error());
            return;
        }
        if (!closed) {
            end(false, m_writer.error());
            return;
        }
        QString why;
        if (!m_installer.verify(m_path, m_version, m_writer.sha256Hex(), m_writer.size(), m_signature,
                                readOptions().publisherKey, &why)) {
            end(false, why);
            return;
        }
        qCDebug(lcUpdate).noquote() << "installer verified:" << m_path;
        testevents::emitEvent(QStringLiteral("installer verified"), m_path);
        end(true, {});
    });
    m_fetch->start(fileAddress(options.link, QStringLiteral("kvf.exe")), options.installerMaximum, options.caFile,
                   [this](const QByteArray &data) { return m_writer.write(data); });
}

void InstallerDownload::end(bool ok, const QString &reason)
{
    // The deletion comes before the signal, so a listener that starts again does not have its new
    // file removed.
    if (!ok && !m_path.isEmpty() && platform::fs::exists(m_path))
        platform::fs::deleteFile(m_path);
    emit finished(ok, reason);
}

} // namespace update
