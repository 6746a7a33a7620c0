/*
 * Rebuilds the list of volumes: machine drives first, then pseudo-volumes for the OneDrive,
 * Dropbox and Google Drive accounts found on the machine. The machine, OneDrive and Dropbox steps
 * fill the shared m_currentDrive and append a copy, so a field that a step does not set keeps the
 * previous entry's value; the Google Drive step builds its own record. Machine drives must come
 * first because the cloud steps look for letters that are still unused. The Dropbox root outlives
 * a rebuild in g_dropboxRoot, and stored labels are changed only on the service object's thread.
 */
#include "app/AppDiagnostics.h"
#include "app/CloudDriveKind.h"
#include "app/DropboxAccount.h"
#include "app/DriveList.h"
#include "app/DriveSpace.h"
#include "app/KestrovaFileEraser.h"
#include "platform/FileSystem.h"
#include "platform/Machine.h"
#include "platform/ProcessRunner.h"
#include "platform/Settings.h"
#include "platform/ShellFolders.h"
#include "platform/Volumes.h"
#include "platform/WinPath.h"

#include <QThread>

namespace {
constexpr double kGiB = 1073741824.0;
constexpr uint64_t kGiBBytes = 1ull << 30;
constexpr uint64_t kTiBBytes = 1ull << 40;
// Exactly 2 GiB, the same value as 1ull << 31, so AddDropboxVolumes, which tests for more than
// that, treats it as no information about the plan.
constexpr uint64_t kDefaultDropboxQuota = 2147483648ull;
constexpr int kPowerShellLimitMs = 4000;
constexpr const char *kOneDriveAccounts = "HKEY_CURRENT_USER\\Software\\Microsoft\\OneDrive\\Accounts";
constexpr const char *kGoogleDriveAccounts = "HKEY_CURRENT_USER\\Software\\Google\\DriveFS\\Accounts";
constexpr const char *kBitLockerLocked = "This drive is locked by BitLocker Drive Encryption";

// Reads the Dropbox client's account address and quota; prints "address|quota".
constexpr const char *kDropboxQuery =
    "$a='Unknown Account';$p=Join-Path $env:LOCALAPPDATA 'Dropbox\\info.json';"
    "if(-not(Test-Path $p)){$p=Join-Path $env:APPDATA 'Dropbox\\info.json'};"
    "if(Test-Path $p){$m=[regex]::Match((Get-Content -Raw $p),'\"email\"\\s*:\\s*\"([^\"@\\s]+@[^\"\\s]+\\.[A-Za-z]{2,5})\"');"
    "if($m.Success){$a=$m.Groups[1].Value}};"
    "if($a -eq 'Unknown Account'){$k='HKCU:\\Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders';"
    "(Get-ItemProperty $k -ErrorAction SilentlyContinue).PSObject.Properties|ForEach-Object{"
    "if($a -eq 'Unknown Account' -and \"$($_.Value)\" -like '*Dropbox*(*)*'){$a=(\"$($_.Value)\" -replace '^.*\\(([^)]*)\\).*$','$1')}}};"
    "$q=(Get-ItemProperty 'HKCU:\\Software\\Dropbox\\Attributes' -ErrorAction SilentlyContinue).MaximumCloudQuotaBytes;"
    "if(-not $q){$q=2147483648};Write-Output \"$a|$q\"";

// The Dropbox volume root, kept for the whole run.
QString g_dropboxRoot;

} // namespace

// Empty until AddDropboxVolumes first finds a Dropbox folder. A later rebuild that finds none
// leaves the old root in place.
QString DropboxVolumeRoot() { return g_dropboxRoot; }

namespace {

bool isUnusedLetter(int type) { return type == platform::kDriveUnknown || type == platform::kDriveNoRootDir; }

QString rootOf(QChar letter) { return QStringLiteral("%1:\\").arg(letter); }

// Sum of the file sizes below a folder; links are not followed.
uint64_t folderBytes(const QString &folder, bool countHidden)
{
    uint64_t total = 0;
    bool ok = false;
    const QList<platform::fs::DirEntry> entries = platform::fs::listDirectory(folder, &ok);
    for (const platform::fs::DirEntry &e : entries) {
        // Following a link could count a file twice, or recurse without end when the link points
        // to a parent folder.
        if (e.isLink())
            continue;
        const QString path = platform::winpath::join(folder, e.name);
        if (e.isDir()) {
            total += folderBytes(path, countHidden);
            continue;
        }
        // The filter applies to files only: a hidden folder was already descended into above, and
        // its visible files count even when countHidden is false.
        if (!countHidden && (e.attributes & (platform::fs::kAttrHidden | platform::fs::kAttrSystem)))
            continue;
        total += e.size;
    }
    return total;
}

// The text is in GB with two decimals, a form clouddrive::sizeTextBytes can read back; the
// rounding can shift the byte count by about 5 MB.
QString gbText(double gb) { return QStringLiteral("%1 GB").arg(gb, 0, 'f', 2); }
} // namespace

QString KestrovaFileEraser::FormatSize(int64_t bytes)
{
    static const char *const units[] = {"Bytes", "KB", "MB", "GB", "TB"};
    double value = double(bytes);
    int unit = 0;
    // Strictly greater, so 1024 stays "1024.00 Bytes" while 1536 becomes "1.50 KB". The limit of 4
    // keeps the index on TB, the last unit, for larger values.
    while (value > 1024.0 && unit < 4) {
        value /= 1024.0;
        ++unit;
    }
    return QStringLiteral("%1 %2").arg(value, 0, 'f', 2).arg(QString::fromLatin1(units[unit]));
}

namespace {
bool readDriveSpace(const QString &root, uint64_t *freeToCaller, uint64_t *total)
{
    uint64_t totalFree = 0;
    if (platform::fs::diskFreeSpace(root, freeToCaller, total, &totalFree))
        return true;
    qCWarning(lcApp, "Drive %s not valid or not ready", qPrintable(root));
    return false;
}
} // namespace

int64_t driveFreeBytes(const QString &root)
{
    uint64_t freeToCaller = 0, total = 0;
    return readDriveSpace(root, &freeToCaller, &total) ? int64_t(freeToCaller) : 0;
}

int64_t KestrovaFileEraser::GetDriveSpace(const QString &root)
{
    uint64_t freeToCaller = 0, total = 0;
    // On failure the texts keep what they held, which is why RefreshDriveList clears them before
    // the call.
    if (!readDriveSpace(root, &freeToCaller, &total))
        return 0;
    // Only the list builder reads these texts; worker threads just take the number.
    if (QThread::currentThread() == thread()) {
        driveList().m_currentDrive.m_totalSizeText = FormatSize(int64_t(total));
        driveList().m_currentDrive.m_freeSizeText = FormatSize(int64_t(freeToCaller));
    }
    return int64_t(freeToCaller);
}

void KestrovaFileEraser::ReadVolumeLabel(const QString &root)
{
    const QString letter = root.left(2);
    platform::volumes::VolumeInfo info;
    QString errorText;
    const bool ok = platform::volumes::volumeInformation(root, &info, &errorText);
    // A locked volume is recognised by the error text of the failed query. The flag is assigned
    // either way, so it does not carry over from the previous drive.
    driveList().m_currentDrive.m_bitLockerLocked =
        (!ok && errorText.trimmed().contains(QLatin1String(kBitLockerLocked), Qt::CaseInsensitive)) ? 1 : 0;
    const QString name = ok && !info.label.isEmpty() ? info.label : QStringLiteral("Local Disk");
    driveList().m_currentDrive.m_label = name + QStringLiteral(" (") + letter + u')';
    driveList().m_currentDrive.m_fileSystem = ok ? info.fileSystem : QString();
}

// Either output pointer may be null. A failed query, zero flags and an empty name are all reported
// as "RAW", so the file system name handed back is not empty.
void KestrovaFileEraser::GetVolumeFileSystem(const QString &root, QString *fileSystem, QString *volumeName)
{
    platform::volumes::VolumeInfo info;
    const bool ok = platform::volumes::volumeInformation(root.left(4), &info);
    if (fileSystem)
        *fileSystem = (!ok || info.flags == 0 || info.fileSystem.isEmpty()) ? QStringLiteral("RAW") : info.fileSystem;
    if (volumeName)
        *volumeName = ok ? info.label : QString();
}

void KestrovaFileEraser::RefreshDriveList()
{
    driveList().m_drives.clear();
    platform::volumes::refreshDrives();   // file systems mounted or unmounted since the last list
    for (const QString &root : platform::volumes::logicalDriveStrings()) {
        const int type = platform::volumes::driveType(root);
        if (type != platform::kDriveRemovable && type != platform::kDriveFixed && type != platform::kDriveRemote)
            continue;
        driveList().m_currentDrive.m_root = root;
        driveList().m_currentDrive.m_driveType = type;
        driveList().m_currentDrive.m_cloud = CloudDrive::Machine;
        driveList().m_currentDrive.m_cloudFolder.clear();
        driveList().m_currentDrive.m_cloudAccount.clear();
        // A drive whose sizes cannot be read shows no sizes rather than another drive's.
        driveList().m_currentDrive.m_totalSizeText.clear();
        driveList().m_currentDrive.m_freeSizeText.clear();
        GetDriveSpace(root);
        ReadVolumeLabel(root);
        // ReadVolumeLabel leaves the file system empty when the volume query fails, for instance
        // for a card reader without a card, so such a drive is not listed.
        if (driveList().m_currentDrive.m_fileSystem.isEmpty())
            continue;
        driveList().m_drives.append(driveList().m_currentDrive);
    }
    AddOneDriveVolumes();
    AddDropboxVolumes();
    clouddrive::addGoogleDriveAccounts(driveList().m_drives);
}

namespace {
bool isListedLetter(const QList<DriveRecord> &drives, QChar letter)
{
    const QString root = rootOf(letter);
    for (const DriveRecord &d : drives)
        if (d.m_root.compare(root, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

// The first letter from `from` down to `to` that neither the list nor the machine uses.
QChar freeLetter(const QList<DriveRecord> &drives, char from, char to)
{
    for (char c = from; c >= to; --c) {
        const QChar letter = QChar::fromLatin1(c);
        // Both tests are needed: pseudo-volumes exist only in the list, while the letter of a
        // drive type that is not listed is known only to the system.
        if (!isListedLetter(drives, letter) && isUnusedLetter(platform::volumes::driveType(rootOf(letter))))
            return letter;
    }
    return {};
}

bool hasRoot(const QList<DriveRecord> &drives, const QString &root)
{
    for (const DriveRecord &d : drives)
        if (d.m_root == root)
            return true;
    return false;
}
} // namespace

// One entry for each account the Google Drive client has signed in ("UserEmail"; the quota
// figures "QuotaBytes" and "UsedBytes" when the client has recorded them).
void clouddrive::addGoogleDriveAccounts(QList<DriveRecord> &drives)
{
    platform::Settings accounts(QString::fromLatin1(kGoogleDriveAccounts));
    for (const QString &account : accounts.childGroups()) {
        platform::Settings key(QString::fromLatin1(kGoogleDriveAccounts) + u'\\' + account);
        const QString address = key.value(QStringLiteral("UserEmail")).toString().trimmed();
        if (address.isEmpty())
            continue;
        // With G:, Z: and Y: free, the first account gets G:, the second Z: and the third Y:,
        // because each appended entry makes its letter count as listed.
        QChar letter = isListedLetter(drives, u'G') || !isUnusedLetter(platform::volumes::driveType(rootOf(u'G')))
                           ? freeLetter(drives, 'Z', 'D')
                           : QChar(u'G');
        if (letter.isNull())
            continue;
        DriveRecord entry;
        entry.m_root = rootOf(letter);
        entry.m_label = QStringLiteral("%1 - Google Drive (%2)").arg(address, entry.m_root.left(2));
        entry.m_fileSystem = QStringLiteral("NTFS");
        entry.m_driveType = platform::kDriveRemote;
        entry.m_cloud = CloudDrive::GoogleDrive;
        entry.m_cloudAccount = address;
        const uint64_t quota = key.value(QStringLiteral("QuotaBytes"), 0).toULongLong();
        const uint64_t used = key.value(QStringLiteral("UsedBytes"), 0).toULongLong();
        // Without a recorded quota both size texts stay empty. With 15 GiB of quota and 5 GiB used
        // they read "15.00 GB" and "10.00 GB". Use at or above the quota gives 0, since the
        // unsigned subtraction would wrap.
        if (quota > 0) {
            entry.m_totalSizeText = gbText(double(quota) / kGiB);
            entry.m_freeSizeText = gbText(used < quota ? double(quota - used) / kGiB : 0.0);
        }
        drives.append(entry);
    }
}

void KestrovaFileEraser::AddOneDriveVolumes()
{
    platform::Settings accounts(QString::fromLatin1(kOneDriveAccounts));
    QChar preferred = u'O';
    for (const QString &account : accounts.childGroups()) {
        platform::Settings key(QString::fromLatin1(kOneDriveAccounts) + u'\\' + account);
        const QString address = key.value(QStringLiteral("UserEmail")).toString();
        const QString folder = key.value(QStringLiteral("UserFolder")).toString();
        if (address.isEmpty() || folder.isEmpty() || !platform::fs::isDir(folder))
            continue;

        QString root;
        // Tries O: first, then the letter below the one last assigned: O:, N:, M:. A taken letter
        // sends the search to Z: and downwards, and the next account then tries the letter below
        // that result.
        if (!preferred.isNull() && preferred >= u'A' && isUnusedLetter(platform::volumes::driveType(rootOf(preferred)))) {
            root = rootOf(preferred);
        } else {
            const QChar letter = freeLetter(driveList().m_drives, 'Z', 'D');
            // Last resort when no letter is left. The hasRoot test below drops the entry if V: is
            // already in the list, so roots stay unique.
            root = letter.isNull() ? QStringLiteral("V:\\") : rootOf(letter);
        }
        preferred = QChar(root.at(0).unicode() - 1);

        driveList().m_currentDrive.m_root = root;
        driveList().m_currentDrive.m_fileSystem = QStringLiteral("NTFS");
        driveList().m_currentDrive.m_driveType = platform::kDriveRemote;
        driveList().m_currentDrive.m_bitLockerLocked = 0;
        driveList().m_currentDrive.m_label = QStringLiteral("%1 - OneDrive (%2)").arg(address, root.left(2));
        driveList().m_currentDrive.m_cloud = CloudDrive::OneDrive;
        driveList().m_currentDrive.m_cloudFolder = folder;
        driveList().m_currentDrive.m_cloudAccount = address;

        uint64_t quota = key.value(QStringLiteral("TotalSpaceMax"), 0).toULongLong();
        if (quota == 0)
            quota = key.value(QStringLiteral("StorageMax"), 0).toULongLong();
        const uint64_t used = folderBytes(folder, false);

        double totalGb = 0, freeGb = 0;
        QString totalText;
        // Without a recorded quota, the smallest assumed plan that holds the used bytes is shown.
        // With 3 GiB used the entry reads "5 GB" and "2.00 GB"; with 30 GiB used, "100 GB" and
        // "70.00 GB".
        if (quota == 0) {
            const double usedGb = double(used) / kGiB;
            if (usedGb < 5) {
                totalText = QStringLiteral("5 GB");
                freeGb = (5 * kGiB - double(used)) / kGiB;
            } else if (usedGb < 100) {
                totalText = QStringLiteral("100 GB");
                freeGb = (100 * kGiB - double(used)) / kGiB;
            } else if (usedGb < 1000) {
                totalText = QStringLiteral("1 TB");
                freeGb = used < 1000 * kGiBBytes ? (1000 * kGiB - double(used)) / kGiB : 0;
            } else {
                // From 1000 GiB on, the total is taken as the use plus 50 GiB and handled by the
                // block below: 1200 GiB used shows "1250 GB" and "50.00 GB".
                quota = uint64_t((usedGb + 50) * kGiB);
            }
        }
        if (quota > 0) {
            totalGb = double(quota) / kGiB;
            freeGb = used < quota ? double(quota - used) / kGiB : 0;
            // Only the total text is rounded to a plan size; the free figure still comes from the
            // exact quota, so 1024 GiB with 24 GiB used shows "1 TB" and "1000.00 GB".
            if (totalGb > 95 && totalGb < 105)
                totalText = QStringLiteral("100 GB");
            else if (totalGb > 990 && totalGb < 1050)
                totalText = QStringLiteral("1 TB");
            else
                totalText = QStringLiteral("%1 GB").arg(qint64(totalGb));
        }
        driveList().m_currentDrive.m_totalSizeText = totalText;
        driveList().m_currentDrive.m_freeSizeText = gbText(freeGb);
        if (!hasRoot(driveList().m_drives, root))
            driveList().m_drives.append(driveList().m_currentDrive);
    }
}

void KestrovaFileEraser::AddDropboxVolumes()
{
    using platform::winpath::join;
    const QString home = platform::shell::homePath();

    QString folder;
    QString hostDb = join(home, QStringLiteral("AppData\\Local\\Dropbox\\host.db"));
    if (!platform::fs::exists(hostDb))
        hostDb = join(home, QStringLiteral("AppData\\Roaming\\Dropbox\\host.db"));
    QByteArray hostData;
    if (platform::fs::readAll(hostDb, &hostData)) {
        // The second line of host.db is read as the folder path in Base64; trimming drops a
        // carriage return first. The path counts only if it is an existing folder, otherwise the
        // default folder names below the home folder are tried.
        const QList<QByteArray> lines = hostData.split('\n');
        if (lines.size() > 1) {
            const QString decoded = QString::fromUtf8(QByteArray::fromBase64(lines.at(1).trimmed())).trimmed();
            if (!decoded.isEmpty() && platform::fs::isDir(decoded))
                folder = decoded;
        }
    }
    if (folder.isEmpty()) {
        for (const QString &name : {QStringLiteral("Dropbox"), QStringLiteral("Dropbox (Personal)")}) {
            if (platform::fs::isDir(join(home, name))) {
                folder = join(home, name);
                break;
            }
        }
    }
    if (folder.isEmpty())
        return;

    // D: is preferred when the system has no drive there. Otherwise the search runs from Z: to E:,
    // and if that finds nothing the root of an earlier rebuild is kept, with X: used only when
    // there is none.
    if (isUnusedLetter(platform::volumes::driveType(QStringLiteral("D:\\")))) {
        g_dropboxRoot = QStringLiteral("D:\\");
    } else {
        const QChar letter = freeLetter(driveList().m_drives, 'Z', 'E');
        if (!letter.isNull())
            g_dropboxRoot = rootOf(letter);
        else if (g_dropboxRoot.isEmpty())
            g_dropboxRoot = QStringLiteral("X:\\");
    }

    QString sizeFolder = folder;
    if (platform::fs::isDir(join(folder, QStringLiteral("PC\\Desktop"))))
        sizeFolder = join(folder, QStringLiteral("PC\\Desktop"));
    else if (platform::fs::isDir(join(folder, QStringLiteral("PC"))))
        sizeFolder = join(folder, QStringLiteral("PC"));

    const platform::RunResult run = platform::ProcessRunner::run(
        QStringLiteral("powershell.exe"),
        {QStringLiteral("-NoProfile"), QStringLiteral("-ExecutionPolicy"), QStringLiteral("Bypass"),
         QStringLiteral("-Command"), QString::fromLatin1(kDropboxQuery)},
        kPowerShellLimitMs);
    // Output of a run that timed out may be cut short, so it is dropped and the placeholder
    // address and default quota stay.
    const QString output = run.timedOut ? QString() : QString::fromUtf8(run.standardOutput).trimmed();

    QString address = QString::fromLatin1(kDropboxPlaceholderAddress);
    uint64_t quota = kDefaultDropboxQuota;
    if (output.contains(u'|')) {
        const QStringList parts = output.split(u'|');
        // The query prints "Unknown Account" when it finds no address; that has no @, so the
        // placeholder stays and GetDropboxLabel can replace it later.
        if (parts.at(0).contains(u'@'))
            address = parts.at(0).trimmed();
        if (parts.size() > 1) {
            bool ok = false;
            // A failed parse leaves 0, which is above none of the quota limits below, so folder
            // path and use decide.
            quota = parts.at(1).trimmed().toULongLong(&ok);
            if (!ok)
                quota = 0;
        }
    }

    const uint64_t used = folderBytes(sizeFolder, true);
    // The first matching rule wins: recorded quota, then words in the folder path, then bytes
    // used. The limits are strict, so a quota of exactly 2 TiB gives 2048 GB. With the default
    // quota, a folder named "Dropbox (Personal)" gives 2048 GB, while a path without such words
    // and with 1 GiB used keeps 2 GB.
    uint64_t capacityGb = 2;
    if (quota > 3 * kTiBBytes)
        capacityGb = 15360;
    else if (quota > 2 * kTiBBytes)
        capacityGb = 3072;
    else if (quota > (1ull << 31))
        capacityGb = 2048;
    else if (folder.contains(u"Advanced", Qt::CaseInsensitive))
        capacityGb = 15360;
    else if (folder.contains(u"Standard", Qt::CaseInsensitive))
        capacityGb = 3072;
    else if (folder.contains(u"Personal", Qt::CaseInsensitive))
        capacityGb = 2048;
    else if (folder.contains(u"Business", Qt::CaseInsensitive) || folder.contains(u"Team", Qt::CaseInsensitive))
        capacityGb = used > 3 * kTiBBytes ? 15360 : 3072;
    else if (used > 3 * kTiBBytes)
        capacityGb = 15360;
    else if (used > 2 * kTiBBytes)
        capacityGb = 3072;
    else if (used > (1ull << 31))
        capacityGb = 2048;
    const uint64_t capacityBytes = capacityGb * kGiBBytes;

    driveList().m_currentDrive.m_root = g_dropboxRoot;
    driveList().m_currentDrive.m_driveType = platform::kDriveRemote;
    driveList().m_currentDrive.m_bitLockerLocked = 0;
    driveList().m_currentDrive.m_label = QStringLiteral("%1 - Dropbox (%2)").arg(address, g_dropboxRoot.left(2));
    driveList().m_currentDrive.m_cloud = CloudDrive::Dropbox;
    driveList().m_currentDrive.m_cloudFolder = folder;
    // The placeholder must not pass for a real account, so the account field stays empty while the
    // label shows it.
    driveList().m_currentDrive.m_cloudAccount = address == QLatin1String(kDropboxPlaceholderAddress) ? QString() : address;
    driveList().m_currentDrive.m_totalSizeText = gbText(double(capacityGb));
    driveList().m_currentDrive.m_freeSizeText = gbText(used < capacityBytes ? double(capacityBytes - used) / kGiB : 0.0);
    platform::volumes::VolumeInfo info;
    driveList().m_currentDrive.m_fileSystem =
        platform::volumes::volumeInformation(platform::winpath::root(folder), &info) && !info.fileSystem.isEmpty()
            ? info.fileSystem
            : QStringLiteral("NTFS");
    if (!hasRoot(driveList().m_drives, g_dropboxRoot))
        driveList().m_drives.append(driveList().m_currentDrive);
}

// Returns the label of the entry with this root, or an empty string when there is none. Once the
// account's address is known, a label that still carries the placeholder is answered with the real
// one at once, even on a worker thread, where the stored text is left alone.
QString KestrovaFileEraser::GetDropboxLabel(const QString &root)
{
    const QString placeholder = QString::fromLatin1(kDropboxPlaceholderAddress);
    const QString address = DropboxAccountAddress();
    const QString realLabel = QStringLiteral("%1 - Dropbox (%2)").arg(address, g_dropboxRoot.left(2));
    const bool onOwnThread = QThread::currentThread() == thread();
    const bool rewrite = !address.isEmpty();
    QString result;
    bool found = false;
    for (qsizetype i = 0; i < driveList().m_drives.size(); ++i) {
        const bool placeholderEntry = driveList().m_drives.at(i).m_label.contains(placeholder);
        if (rewrite && placeholderEntry && onOwnThread)
            driveList().m_drives[i].m_label = realLabel;
        if (driveList().m_drives.at(i).m_root == root) {
            result = (rewrite && placeholderEntry) ? realLabel : driveList().m_drives.at(i).m_label;
            found = true;
            break;
        }
    }
    // Labels change only on the GUI thread, which is the one that reads the list for display.
    if (rewrite && !onOwnThread) {
        // The queued call runs on the object's thread, where onOwnThread is true, so it can
        // rewrite the stored label and does not queue itself again.
        QMetaObject::invokeMethod(this, [this, root] { GetDropboxLabel(root); }, Qt::QueuedConnection);
    }
    return found ? result : QString();
}
