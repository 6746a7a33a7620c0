#pragma once
#include <QString>
#include <cstdint>

// Stateless path and file helpers on Windows-form paths. The service object's members of the
// same names forward here; the protected-path rules use them directly.
namespace pathutil {

enum PathPart { kPartRoot = 0, kPartFolder = 1, kPartBaseName = 2, kPartSuffix = 3 };

// 0: root of the folder holding the entry in "/" form ("C:/"), 1: that folder in "/" form
// ("C:/Data"), 2: complete base name, 3: suffix; any other kind: "".
QString pathPart(const QString &path, int kind);

// Root of the drive holding the Windows system folder, in the form of pathPart kind 0.
QString systemDriveRoot();

// The path itself up to 258 characters, else its 8.3 short form ("" when there is none).
QString shortPathIfTooLong(const QString &path);
// The 8.3 short form, "" when the machine gives none or it does not fit 260 characters.
QString shortPath(const QString &path);

// Attributes of a path with the probe's debug lines; kInvalidAttributes when unreadable.
uint32_t probeAttributes(const QString &path);

// Bytes of a file, or of every file below a folder. Links are neither followed nor counted.
int64_t fileOrFolderSize(const QString &path, bool isFolder);

// Flushes a file's buffers through a second handle; the outcome goes to the debug output.
void flushFile(const QString &path);

// The part of a profile path below the profile folder ("\AppData\Roaming\x").
QString profileRelativePath(const QString &path);

} // namespace pathutil
