#pragma once
#include <QString>
#include <QStringList>
#include <QUrl>

// Hands a URL or file to the desktop's default handler. When the machine's options ask for
// it ("recordOpenedUrls"), the URL is only appended to state/opened-urls.txt.
namespace platform::desktop {

bool openUrl(const QUrl &url);
QStringList openedUrls();        // what was recorded, oldest first

} // namespace platform::desktop
