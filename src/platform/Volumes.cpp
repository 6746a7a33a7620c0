#include "Volumes.h"
#include "Machine.h"
#include "WinPath.h"

#include <algorithm>

namespace platform::volumes {

namespace {
struct FsFlags {
    const char *name;
    uint32_t flags;
};

// Flags as the system reports them for each file-system kind.
const FsFlags kFsFlags[] = {
    {"NTFS", 0x03E706FF},
    {"ReFS", 0x03C706EF},
    {"exFAT", 0x00020206},
    {"FAT32", 0x00020206},
    {"FAT", 0x00020206},
    {"UDF", 0x00080005},
    {"CDFS", 0x00080005},
};

// Letter of a root written "C:\" (or "\\?\C:\"); QChar() for anything else.
QChar rootLetter(const QString &root, WinError *why)
{
    const QString p = winpath::stripLongPrefix(root);
    const QChar letter = winpath::driveLetter(p);
    if (letter.isNull() || p.size() < 3) {
        *why = kErrorInvalidName;
        return {};
    }
    if (p.size() > 3) {
        *why = 144;   // ERROR_DIR_NOT_ROOT
        return {};
    }
    return letter;
}
} // namespace

bool refreshDrives() { return Machine::current().refreshHostDrives(); }

uint32_t logicalDrives()
{
    uint32_t mask = 0;
    for (const DriveDesc &d : Machine::current().drives())
        if (d.letter >= u'A' && d.letter <= u'Z')
            mask |= 1u << (d.letter.unicode() - u'A');
    return mask;
}

QStringList logicalDriveStrings()
{
    QStringList out;
    const uint32_t mask = logicalDrives();
    for (int i = 0; i < 26; ++i)
        if (mask & (1u << i))
            out << QString(QChar(u'A' + i)) + QStringLiteral(":\\");
    return out;
}

int driveType(const QString &root)
{
    QString p = winpath::stripLongPrefix(root);
    if (p.size() == 2)
        p += u'\\';   // "C:" names the root of the drive here
    WinError why = kErrorSuccess;
    const QChar letter = rootLetter(p, &why);
    const DriveDesc *d = letter.isNull() ? nullptr : Machine::current().drive(letter);
    return d ? d->type : kDriveNoRootDir;
}

bool volumeInformation(const QString &root, VolumeInfo *info, QString *errorText)
{
    auto failWith = [&](WinError e) {
        setLastError(e);
        if (errorText)
            *errorText = systemMessage(e);
        return false;
    };
    WinError why = kErrorSuccess;
    const QChar letter = rootLetter(root, &why);
    if (letter.isNull())
        return failWith(why);
    const DriveDesc *d = Machine::current().drive(letter);
    if (!d)
        return failWith(kErrorPathNotFound);
    if (d->locked)
        return failWith(kErrorFveLockedVolume);
    if (d->notReady)
        return failWith(kErrorNotReady);
    if (d->fileSystem.isEmpty() || d->fileSystem.compare(u"RAW", Qt::CaseInsensitive) == 0)
        return failWith(kErrorUnrecognizedVolume);
    if (info) {
        info->label = d->label;
        info->fileSystem = d->fileSystem;
        info->serial = d->serial;
        info->maxComponentLength = 255;
        info->flags = 0x00000006;
        for (const FsFlags &f : kFsFlags)
            if (d->fileSystem == QLatin1String(f.name))
                info->flags = f.flags;
    }
    if (errorText)
        errorText->clear();
    setLastError(kErrorSuccess);
    return true;
}

QString devicePathForCode(uint8_t driveCode)
{
    if (driveCode & 0x80)
        return QStringLiteral("\\\\.\\PHYSICALDRIVE%1").arg(driveCode - 0x80);
    return QStringLiteral("\\\\.\\") + QChar(u'A' + driveCode) + u':';
}

} // namespace platform::volumes
