#pragma once
#include <QByteArray>
#include <QString>

// The installation's update settings, under the install key
// ("HKEY_CURRENT_USER\SOFTWARE\Korvane\Kestrova File"):
//   "UpdateLink"                 the update server's base address (https only); no default
//   "Update Publisher Key"       the publisher's Ed25519 public key (PEM); the built-in key when
//                                absent; an empty value means no key: nothing is ever started
//   "Update Installer Maximum"   the largest installer accepted, in bytes (default 1 GiB)
//   "Update CA File"             extra trusted authorities (PEM); "" = the system's
namespace update {

inline constexpr qint64 kVersionFileMaximum = 64 * 1024;
inline constexpr qint64 kDefaultInstallerMaximum = qint64(1) << 30;

struct UpdateOptions {
    QString link;
    QByteArray publisherKey;
    qint64 installerMaximum = kDefaultInstallerMaximum;
    QString caFile;
};

QByteArray builtInPublisherKey();
UpdateOptions readOptions();

// "<link>/<name>" as the server's address for a file (a link ending in "/" gives "//name").
QString fileAddress(const QString &link, const QString &name);

// The private folder that receives the version file and the installer: "Kestrova Update" in
// the user's temporary folder, made (owner-only) when missing; Windows form. "" when it
// cannot be made or is not a real folder.
QString privateFolder();

} // namespace update
