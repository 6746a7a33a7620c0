#pragma once
#include <QString>

// Which cloud drive a volume's label names. Cloud drives are listed beside the local volumes;
// they are erased by their own erasers and never written sector by sector.
namespace engine {

enum class CloudDrive { None, OneDrive, Dropbox, GoogleDrive };

// Tested in this order, without regard to case: "OneDrive", "Dropbox", then the Google mail
// suffix anywhere or "Google Drive" at the start. A label naming two goes to the first.
CloudDrive cloudDriveOfLabel(const QString &label, const QString &googleMailSuffix);
CloudDrive cloudDriveOfLabel(const QString &label);   // with googleMailSuffix()

// The part of a volume label that marks a Google account: "@gmail.com" unless the user
// settings value "Google Mail Suffix" says otherwise.
QString googleMailSuffix();

// "Data (D:)" -> "Data": the characters before the first "(", trimmed.
QString cutDriveLabel(const QString &label);

} // namespace engine
