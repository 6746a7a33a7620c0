/*
 * Keeps the two settings key paths in globals that start with the default texts and change only
 * through record().
 */
#include "app/SettingsLocations.h"

namespace settingskeys {
namespace {
QString g_user = QString::fromLatin1(kDefaultUserKey);
QString g_install = QString::fromLatin1(kDefaultInstallKey);
}

QString userKey() { return g_user; }
QString installKey() { return g_install; }

void record(const QString &userKeyPath, const QString &installKeyPath)
{
    g_user = userKeyPath;
    g_install = installKeyPath;
}

} // namespace settingskeys
