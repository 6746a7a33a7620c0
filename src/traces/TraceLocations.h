#pragma once
#include <QString>

// Rules every trace location obeys before it enters the catalogue.
namespace tracelocations {

constexpr qsizetype kMaxLocation = 259;

// Why a file-system location may not be listed ("" when it may): it must be an absolute
// drive path without "." or ".." components, must not be a drive root once its trailing
// "\*" or "*" is taken off, and must fit in maxChars (0: no limit) - a location is never cut.
QString refusal(const QString &path, qsizetype maxChars = kMaxLocation);

// The running user's folder moved onto another profile: profile + the part of folder that
// follows "Users\<name>" (or, outside "Users\", the folder from its first "\"), with "\*"
// appended. "" when the folder is unknown or that part is empty (a drive root, the profile
// itself): such a location would name a whole profile or drive.
QString rebasedContents(const QString &ownFolder, const QString &profilePath);

} // namespace tracelocations
