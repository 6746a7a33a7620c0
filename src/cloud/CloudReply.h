#pragma once
#include <QString>

// The reporting service's replies, read in one place for the erasure threads and the upload.
namespace cloudreply {

// The cloud's process id of a start reply "Success|<id>" ("success" in any case, blanks around
// the id allowed): the id when it is a positive decimal number, else "" (no id at all, so a
// process is never renamed to a reply's text).
QString processIdOf(const QString &reply);

// A record set the service took: the reply begins with "Success".
bool isAccepted(const QString &reply);

} // namespace cloudreply
