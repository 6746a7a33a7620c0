/*
 * Opens URLs with the desktop's handler or, while recording is on, writes them to a file that
 * openedUrls reads back. openFile maps its path to a host file and goes through openUrl, so files
 * are recorded too, as file URLs.
 */
#include "Desktop.h"
#include "Machine.h"

#include <QDesktopServices>
#include <QFile>
#include <QJsonObject>

namespace platform::desktop {

namespace {
QString recordFile() { return Machine::current().statePath(QStringLiteral("opened-urls.txt")); }

// Read anew on each call; off unless the option is set.
bool recording() { return Machine::current().options().value(QLatin1String("recordOpenedUrls")).toBool(false); }
} // namespace

bool openUrl(const QUrl &url)
{
    if (!url.isValid() || url.isEmpty())
        return false;
    if (recording()) {
        QFile f(recordFile());
        if (!f.open(QIODevice::WriteOnly | QIODevice::Append))
            return false;
        // One line per URL; the encoded form holds no line breaks.
        return f.write(url.toString(QUrl::FullyEncoded).toUtf8() + '\n') > 0;
    }
    return QDesktopServices::openUrl(url);
}

bool openFile(const QString &winPath)
{
    const std::optional<QString> host = Machine::current().toHost(winPath);
    if (!host || host->isEmpty())
        return false;
    return openUrl(QUrl::fromLocalFile(*host));
}

QStringList openedUrls()
{
    QFile f(recordFile());
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QStringList out;
    // The newline after the last URL leaves an empty piece, which is dropped here.
    for (const QByteArray &line : f.readAll().split('\n'))
        if (!line.isEmpty())
            out << QString::fromUtf8(line);
    return out;
}

} // namespace platform::desktop
