#pragma once
#include <QString>

// Per-user data protection for stored secrets: authenticated encryption with a key that
// only the user can read (state/ of the machine, mode 0600). Protected values carry a
// marker, so values stored in the clear by earlier versions are recognised.
namespace platform::secrets {

QString protect(const QString &plain);              // "" stays ""
// The plain text of a stored value; *wasPlain tells that it was stored unprotected.
// A protected value that does not decrypt (other user, damaged) gives false.
bool unprotect(const QString &stored, QString *plain, bool *wasPlain = nullptr);
bool isProtected(const QString &stored);

} // namespace platform::secrets
