/*
 * Reads the update settings from the install key and supplies the paths built from them.
 * readOptions() starts from the struct's defaults and overrides them with usable stored values,
 * while privateFolder() checks or creates the download folder on each call and reports failure as
 * an empty string.
 */
#include "update/UpdateOptions.h"
#include "app/SettingsLocations.h"
#include "platform/FileSystem.h"
#include "platform/Settings.h"
#include "platform/ShellFolders.h"
#include "update/UpdateDiagnostics.h"

namespace update {

QByteArray builtInPublisherKey()
{
    return QByteArrayLiteral("-----BEGIN PUBLIC KEY-----\n"
                             "MCowBQYDK2VwAyEARzpzyanf+3tqC4c5HSnTP6NXmnK1xZwfQZkxnNgPkaU=\n"
                             "-----END PUBLIC KEY-----\n");
}

UpdateOptions readOptions()
{
    const platform::Settings s(settingskeys::installKey());
    UpdateOptions o;
    o.link = s.value(QStringLiteral("UpdateLink")).toString();
    const QString keyName = QStringLiteral("Update Publisher Key");
    // Presence is tested, not content: a stored empty value stays an empty key and does not fall
    // back to the built-in one.
    o.publisherKey = s.contains(keyName) ? s.value(keyName).toString().toUtf8() : builtInPublisherKey();
    bool ok = false;
    const qint64 maximum = s.value(QStringLiteral("Update Installer Maximum")).toLongLong(&ok);
    // Text that is not a number, zero and negative values leave the default limit in place.
    if (ok && maximum > 0)
        o.installerMaximum = maximum;
    o.caFile = s.value(QStringLiteral("Update CA File")).toString();
    return o;
}

QString fileAddress(const QString &link, const QString &name) { return link + QLatin1Char('/') + name; }

QString privateFolder()
{
    const QString temp = platform::shell::tempPath();
    if (temp.isEmpty())
        return {};
    const QString folder = temp + QStringLiteral("\\Kestrova Update");
    if (!platform::fs::isDir(folder)) {
        if (platform::fs::exists(folder) || platform::fs::isLink(folder)) {
            qCWarning(lcUpdate).noquote() << "update folder is not a real folder:" << folder;
            return {};
        }
        if (!platform::fs::isDir(temp))
            platform::fs::createDirectories(temp);
        // The second isDir accepts a folder that another process made between the first check and
        // this call.
        if (!platform::fs::createDirectory(folder, true) && !platform::fs::isDir(folder)) {
            qCWarning(lcUpdate).noquote() << "update folder cannot be made:" << folder;
            return {};
        }
    }
    return folder;
}

} // namespace update
