/*
 * Decides from the text of a volume label which cloud drive it names, if any, and cuts the
 * bracketed part off a label. The one-argument lookup reads the Google suffix from the user
 * settings on each call; a caller with many labels can read it once and pass it in.
 */
#include "engine/CloudDriveLabel.h"

#include "app/SettingsLocations.h"
#include "platform/Settings.h"

namespace engine {

CloudDrive cloudDriveOfLabel(const QString &label, const QString &googleMailSuffix)
{
    if (label.contains(QStringLiteral("OneDrive"), Qt::CaseInsensitive))
        return CloudDrive::OneDrive;
    if (label.contains(QStringLiteral("Dropbox"), Qt::CaseInsensitive))
        return CloudDrive::Dropbox;
    // contains() is true for an empty string, so without the isEmpty() test an empty suffix would
    // turn every label that gets here into Google Drive.
    if ((!googleMailSuffix.isEmpty() && label.contains(googleMailSuffix, Qt::CaseInsensitive))
        || label.startsWith(QStringLiteral("Google Drive"), Qt::CaseInsensitive))
        return CloudDrive::GoogleDrive;
    return CloudDrive::None;
}

CloudDrive cloudDriveOfLabel(const QString &label) { return cloudDriveOfLabel(label, googleMailSuffix()); }

QString googleMailSuffix()
{
    const QString value =
        platform::Settings(settingskeys::userKey()).value(QStringLiteral("Google Mail Suffix")).toString().trimmed();
    // A value of blanks alone is empty after trimming and so counts as not set.
    return value.isEmpty() ? QStringLiteral("@gmail.com") : value;
}

QString cutDriveLabel(const QString &label)
{
    const qsizetype bracket = label.indexOf(u'(');
    return (bracket < 0 ? label : label.left(bracket)).trimmed();
}

} // namespace engine
