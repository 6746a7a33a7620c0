#pragma once
#include <QString>
#include <QStringList>
#include <QUrl>

// Hands a URL or file to the desktop's default handler. When the machine's options ask for
// it ("recordOpenedUrls"), the URL is only appended to state/opened-urls.txt.
namespace platform::desktop {

bool openUrl(const QUrl &url);
// A file of the machine (Windows path) opened by the desktop's handler for its type; false
// when the path maps to no host file or the desktop cannot open it.
bool openFile(const QString &winPath);
QStringList openedUrls();        // what was recorded, oldest first

} // namespace platform::desktop
