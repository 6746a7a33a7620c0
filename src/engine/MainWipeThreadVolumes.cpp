#include "engine/MainWipeThread.h"

#include "app/DriveSpace.h"
#include "app/KestrovaFileEraser.h"
#include "app/ProtectedPaths.h"
#include "engine/EngineDiagnostics.h"
#include "engine/FreeSpaceErasure.h"
#include "engine/PathRuleScope.h"
#include "engine/SystemVolumeCleanup.h"
#include "engine/VolumeOverwrite.h"
#include "app/VolumeFacts.h"
#include "platform/FileSystem.h"
#include "platform/HostSystem.h"
#include "platform/Machine.h"
#include "platform/ShellFolders.h"
#include "platform/Volumes.h"
#include "platform/WinPath.h"

// The erasure thread's entry points for volume items; the work itself is done by
// VolumeOverwrite, FreeSpaceErasure and SystemVolumeCleanup.

namespace {
// " (pass 3 of 6 failed first)" for the log line of a failed volume item; "" without a pass.
QString failedPassText(int pass, int count)
{
    return pass > 0 ? QStringLiteral(" (pass %1 of %2 failed first)").arg(pass).arg(count) : QString();
}
bool onDrive(const QString &path, QChar letter)
{
    return !path.isEmpty() && platform::winpath::driveLetter(path).toUpper() == letter.toUpper();
}

// Whether the free blocks the filler files could not take may be overwritten through the raw
// volume while its file system is frozen: a volume of its own (a stick, an image) with raw
// access, ext2/3/4, holding neither the system, the user's profile, the program nor its log
// (none of them may have to write while it is frozen).
bool rawTailAllowed(const QString &volumePath, const QString &fileSystem, const QString &logFilePath)
{
    const QChar letter = platform::winpath::driveLetter(volumePath).toUpper();
    if (letter.isNull() || !platform::freeblocks::readsFileSystem(fileSystem))
        return false;
    const VolumeFacts facts = volumefacts::query(volumePath);
    if (!facts.rawAccess || facts.systemVolume)
        return false;
    for (const QString &p : {platform::shell::homePath(), platform::Machine::current().programDir(), logFilePath,
                             KestrovaFileEraser::GetSystemDriveRoot()})
        if (onDrive(p, letter))
            return false;
    return true;
}

int64_t totalFreeBytes(const QString &path)
{
    uint64_t free = 0, total = 0, totalFree = 0;
    return platform::fs::diskFreeSpace(path, &free, &total, &totalFree) ? int64_t(totalFree) : -1;
}
} // namespace

// ---- erasure thread: raw volume overwrite ----

platform::File MainWipeThread::OpenVolume(uint8_t driveCode)
{
    return VolumeOverwrite::OpenVolumeHandle(driveCode);
}

bool MainWipeThread::IsNetworkDrive(const QString &volumePath)
{
    if (!VolumeOverwrite::IsNetworkDrive(context().drives, volumePath))
        return false;
    m_networkDrive = 1;
    return true;
}

bool MainWipeThread::EraseDriveSectors(platform::File &handle, uint8_t driveCode, const QString &volumePath,
                                       int64_t &byteCounter, uint64_t &itemCounter, int64_t bytesToErase,
                                       uint64_t processTotal, int32_t methodIndex, int32_t verificationMode,
                                       int32_t verifyInterval, int32_t processStartClock, const QString &categoryText)
{
    Q_UNUSED(categoryText);   // "Erase Disk" would name a whole-disk item; no list holds one
    KestrovaFileEraser *service = KestrovaFileEraser::getInstance();
    // The whole volume is overwritten, whatever size the item carries.
    const int64_t regionBytes = VolumeOverwrite::RegionBytes(handle, bytesToErase);
    m_state.totalSectorsText = QString::number(regionBytes > 0 ? regionBytes / 512 : 0);

    VolumeOverwrite::Job job;
    job.driveCode = driveCode;
    job.volumePath = volumePath;
    job.bytesToErase = bytesToErase;
    job.methodIndex = methodIndex;
    job.verificationMode = verificationMode;
    job.verifyInterval = verifyInterval;
    job.lockVolume = context().eraseCategory != CategoryWholeDisk;

    const int64_t before = byteCounter;
    VolumeOverwrite::Hooks hooks;
    hooks.stopRequested = [this] { return StopRequested(); };
    hooks.chunkDone = [&](uint64_t startSector, uint64_t length, int32_t startClock) {
        const QString speed = FormatThroughput(startClock, platform::host::clockMs(), int64_t(length));
        emit WipingStatus(byteCounter, volumePath);
        ReportStatus(itemCounter, uint64_t(byteCounter), processTotal, volumePath + u'\\', speed, processStartClock,
                     ProcessClock(), true, startSector % 8192 == 0);
        m_state.erasedSectorsText = QString::number((byteCounter - before) / 512);
    };
    m_io.setEraseCategory(context().eraseCategory);
    const VolumeOverwrite::Result r = VolumeOverwrite::Run(handle, m_io, m_buffers, job, hooks, byteCounter);
    m_state.erasedSectorsText = QString::number(r.writtenBytes / 512);
    if (!r.ok() && r.outcome != VolumeOverwrite::Outcome::Stopped)
        service->WriteLog(volumePath + QStringLiteral(" : ") + QString::fromLatin1(VolumeOverwrite::OutcomeText(r.outcome))
                          + failedPassText(r.failedPass, r.passCount));
    return r.ok();
}

// ---- erasure thread: free-space erasure ----

int MainWipeThread::EraseFreeSpace(platform::File &volumeHandle, uint8_t driveIndex, const QString &volumePath,
                                   int64_t &byteCounter, uint64_t &itemCounter, int64_t freeBytes,
                                   uint64_t processTotal, int32_t methodIndex, int32_t verificationMode,
                                   int32_t verifyInterval, int32_t processStartClock)
{
    KestrovaFileEraser *service = KestrovaFileEraser::getInstance();
    m_networkDrive = 0;
    IsNetworkDrive(volumePath);
    m_fillerBytes = 0;
    m_unreachedBytes = -1;

    FreeSpaceErasure::Job job;
    job.driveIndex = driveIndex;
    job.volumePath = volumePath;
    job.freeBytes = freeBytes;
    job.methodIndex = methodIndex;
    job.verificationMode = verificationMode;
    job.verifyInterval = verifyInterval;
    job.networkDrive = m_networkDrive == 1;
    job.rawTail = rawTailAllowed(volumePath, FreeSpaceErasure::VolumeFileSystem(volumePath), context().logFilePath);
    job.fallbackFolder = platform::shell::homePath();

    FreeSpaceErasure::Hooks hooks;
    hooks.stopRequested = [this] { return StopRequested(); };
    hooks.freeSpace = driveFreeBytes;
    hooks.totalFree = totalFreeBytes;
    hooks.sync = [](const QString &path) { platform::volumes::syncFileSystem(path); };
    hooks.volumeThere = [](const QString &root) { return platform::volumes::openFileSystem(root); };
    hooks.chunkDone = [&](const QString &fillerPath, uint64_t startSector, uint64_t length, int32_t startClock) {
        m_fillerBytes += int64_t(length);
        const QString speed = FormatThroughput(startClock, platform::host::clockMs(), int64_t(length));
        ReportStatus(itemCounter, uint64_t(byteCounter), processTotal, volumePath + u'\\', speed, processStartClock,
                     ProcessClock(), true, startSector > 0 && startSector % 8192 == 0);
        emit WipingStatus(byteCounter, fillerPath);
    };
    // The free space is filled through the file system: its root folder is the handle that must
    // open (raw access is not needed; a raw handle alone does not do).
    const bool reachable = platform::volumes::openFileSystem(volumePath) || (volumeHandle.isOpen() && !volumeHandle.isVolume());
    const FreeSpaceErasure::Result r = FreeSpaceErasure::Run(reachable, m_io, m_buffers, job, hooks, byteCounter);
    m_fillerFolder = r.fillerFolder;
    m_fillerBytes = r.erasedBytes;
    m_unreachedBytes = r.unreachedBytes;
    qCDebug(lcEngine).noquote() << "Free space of" << volumePath << ": covered" << r.erasedBytes << "raw" << r.rawTailBytes
                                << "not reached" << r.unreachedBytes << "free after" << r.freeAfterRemoval
                                << (r.rawTailError.isEmpty() ? QString() : "raw overwrite: " + r.rawTailError);
    if (!r.ok() && r.outcome != FreeSpaceErasure::Outcome::Stopped) {
        QString detail = failedPassText(r.failedPass, r.passCount);
        if (r.outcome == FreeSpaceErasure::Outcome::NotReached)
            detail = r.rawTailError.isEmpty() || !job.rawTail
                         ? QStringLiteral(" (%1 bytes)").arg(r.unreachedBytes)
                         : QStringLiteral(" (%1 bytes; not overwritten through the raw volume: %2)")
                               .arg(r.unreachedBytes).arg(r.rawTailError);
        service->WriteLog(volumePath + QStringLiteral(" : ") + QString::fromLatin1(FreeSpaceErasure::OutcomeText(r.outcome))
                          + detail);
    }
    return r.ok() ? 1 : 0;
}

QString MainWipeThread::GetFileSystemName(const QString &path) { return FreeSpaceErasure::GetFileSystemName(path); }


// ---- erasure thread: system-volume user data ----

void MainWipeThread::DeleteUserDataOnBootVolume(const QString &folder, int)
{
    // The rules' facts are the process's (or, outside one, gathered once for the whole walk).
    std::optional<PathRuleFacts> gathered;
    const PathRuleFacts &facts = engine::ruleFacts(gathered);
    SystemVolumeCleanup::Rules rules;
    rules.isProtectedFolder = [&facts](const QString &p) { return pathrules::isProtectedFolder(facts, p); };
    rules.isSpecialFolder = [&facts](const QString &p) { return pathrules::isSpecialFolder(facts, p); };
    rules.isExcluded = [&c = context()](const QString &p) { return c.isExcluded(p); };
    rules.stopRequested = [this] { return StopRequested(); };
    SystemVolumeCleanup::Run(folder, rules);
}
