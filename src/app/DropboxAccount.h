#pragma once
#include <QString>

// The signed-in Dropbox account address of this run: empty until a Dropbox erasure has signed
// in. Written by the erasure thread, read by the drive list; safe from any thread.
QString DropboxAccountAddress();
void SetDropboxAccountAddress(const QString &address);

// The Dropbox volume's root in the drive list ("" before one was listed); GUI thread.
QString DropboxVolumeRoot();

// The address shown for a Dropbox volume whose account is not known yet.
inline constexpr const char *kDropboxPlaceholderAddress = "unknown-account@dropbox-placeholder.invalid";
