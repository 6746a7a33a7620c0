#pragma once
#include <QString>

// The stored form of a password (UserInfoData): a salted PBKDF2-SHA256 digest
// "pbkdf2-sha256$<iterations>$<salt>$<hash>" (Base64), and its check.
namespace records {

QString passwordDigest(const QString &password);   // "" for an empty password
bool verifyPasswordDigest(const QString &password, const QString &digest);

} // namespace records
