/*
 * Drives an asynchronous update check in which start() prepares and launches the download and
 * finish() turns the result into a signal. The bytes pass through m_text: the fetch callback
 * appends to it, and finish() stores it on disk and reads the version from the same memory, not
 * from the stored copy. Early refusals in start() go through a zero timer, so callers get their
 * answer from the event loop in those cases too.
 */
#include "update/UpdateCheck.h"
#include "platform/FileSystem.h"
#include "platform/TestEvents.h"
#include "update/HttpsFetch.h"
#include "update/UpdateDiagnostics.h"
#include "update/UpdateOptions.h"

#include <QTimer>

namespace update {

UpdateCheck::UpdateCheck(QObject *parent) : QObject(parent) {}

QString UpdateCheck::versionFilePath()
{
    const QString folder = privateFolder();
    return folder.isEmpty() ? QString() : folder + QStringLiteral("\\kvf.txt");
}

QString UpdateCheck::ReadVersionText()
{
    QByteArray text;
    const QString path = versionFilePath();
    // A missing folder, a failed read and an empty file all give the same empty result.
    if (path.isEmpty() || !platform::fs::readAll(path, &text) || text.isEmpty())
        return {};
    const qsizetype end = text.indexOf('\n');
    QString line = QString::fromUtf8(end < 0 ? text : text.left(end));
    if (line.endsWith(QLatin1Char('\r')))
        line.chop(1);
    return line.section(QLatin1Char('\t'), 0, 0);
}

void UpdateCheck::start()
{
    const UpdateOptions options = readOptions();
    const QString path = versionFilePath();
    if (path.isEmpty()) {
        QTimer::singleShot(0, this, [this] { emit failed(QStringLiteral("the update folder cannot be made")); });
        return;
    }
    // No update server set: nothing to ask and nothing wrong (a manual check still says it failed).
    if (options.link.isEmpty()) {
        QTimer::singleShot(0, this, [this] { emit failed(QStringLiteral("no update server is set")); });
        return;
    }
    // The old copy goes first, so that a failed fetch does not leave an earlier answer for
    // ReadVersionText.
    if (platform::fs::exists(path))
        platform::fs::deleteFile(path);
    m_text.clear();
    m_fetch = new HttpsFetch(this);
    connect(m_fetch, &HttpsFetch::finished, this, &UpdateCheck::finish);
    m_fetch->start(fileAddress(options.link, QStringLiteral("kvf.txt")), kVersionFileMaximum, options.caFile,
                   [this](const QByteArray &data) {
                       m_text += data;
                       return true;
                   });
}

void UpdateCheck::finish(bool ok, const QString &reason)
{
    // This slot runs while the fetch is emitting finished, so the object is deleted later, not
    // under its own signal.
    m_fetch->deleteLater();
    m_fetch = nullptr;
    if (!ok) {
        emit failed(reason);
        return;
    }
    const QString path = versionFilePath();
    if (path.isEmpty() || !platform::fs::writeAll(path, m_text)) {
        emit failed(QStringLiteral("the version file cannot be stored"));
        return;
    }
    const QString version = versionField(m_text);
    // compareVersions relies on numeric parts, so the text is checked before it gets there.
    if (!isVersionText(version)) {
        qCWarning(lcUpdate) << "the server's version file holds no version";
        emit failed(QStringLiteral("the server's version file holds no version"));
        return;
    }
    const Offer offer = compareVersions(builtInVersion(), version);
    qCDebug(lcUpdate).noquote() << "update check: server" << version << "running" << builtInVersion();
    testevents::emitEvent(QStringLiteral("update check"), QStringLiteral("server ") + version);
    if (offer == Offer::None)
        emit noUpdates();
    else
        emit offered(offer, version);
}

} // namespace update
