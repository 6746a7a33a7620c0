#include "engine/MainWipeThread.h"

#include <openssl/crypto.h>

#include "app/DriveSpace.h"
#include "app/KestrovaFileEraser.h"
#include "app/Navigation.h"
#include "cloud/CloudReply.h"
#include "cloud/KestrovaCloudService.h"
#include "engine/DriveLabelCut.h"
#include "engine/EngineDiagnostics.h"
#include "engine/ItemTime.h"
#include "engine/PathRuleScope.h"
#include "engine/ProcessRecords.h"
#include "engine/WipeVerification.h"
#include "platform/FileSystem.h"
#include "platform/WinPath.h"
#include "records/DatabaseManager.h"

#include <QDir>
#include <QMetaMethod>

namespace {

KestrovaFileEraser *service() { return KestrovaFileEraser::getInstance(); }

} // namespace

MainWipeThread::MainWipeThread(QObject *parent) : QThread(parent)
{
    qRegisterMetaType<WIPING_STATUS_STRUCT>("WIPING_STATUS_STRUCT");
    qRegisterMetaType<LastProcess>("LastProcess");
    m_clock.start();
    KestrovaFileEraser *s = service();
    // A new process starts without a stop request. This runs on the creating (GUI) thread before
    // the start, so a Stop pressed once the window shows is never lost.
    s->m_stopRequested = false;
    m_io.setEraseCategory(s->navigation().m_eraseCategory);
    m_wrapper.setStopCheck([this] { return StopRequested(); });
    // The chosen volume's label is taken (and cut) here, on the thread that sets it, before the
    // worker runs.
    if (isVolumeCategory(s->navigation().m_eraseCategory))
        m_state.driveFullLabel = s->navigation().m_selectedVolumeLabel;
    m_state.driveLabel = CutDriveLabel(s->navigation().m_selectedVolumeLabel);
}

MainWipeThread::~MainWipeThread()
{
    qCDebug(lcEngine) << "Wipe thread cleaned safely";
}

void MainWipeThread::start(QThread::Priority priority)
{
    m_context = engine::ProcessContext::of(*service());
    m_context.ruleFacts = pathrules::serviceFacts(*service());
    m_context.cloudPersons = CloudReportPersons::fromSettings();
    m_contextTaken = true;
    QThread::start(priority);
}

const engine::ProcessContext &MainWipeThread::context() const
{
    if (!m_contextTaken)
        m_context = engine::ProcessContext::of(*service());
    return m_context;
}

CloudReportPersons MainWipeThread::cloudPersons() const
{
    return m_contextTaken ? m_context.cloudPersons : CloudReportPersons::fromSettings();
}

QString MainWipeThread::CutDriveLabel(const QString &label) { return engine::cutDriveLabel(label); }

int32_t MainWipeThread::ProcessClock() const { return int32_t(m_clock.elapsed()); }

bool MainWipeThread::StopRequested() const { return service()->m_stopRequested.load(); }

void MainWipeThread::RequestStop()
{
    m_stopRequest = true;
    service()->m_stopRequested = true;
}

bool MainWipeThread::VerifyChunk(uint8_t driveCode, uint64_t startSector, const uint8_t *buffer, uint64_t length,
                                 platform::File *handle)
{
    return ::VerifyChunk(m_io, m_buffers, driveCode, startSector, buffer, length, handle);
}

void MainWipeThread::ReportStatus(uint64_t processed, uint64_t runningCount, uint64_t total, const QString &filePath,
                                  const QString &speedText, int startClock, int currentClock, bool flag1, bool flag2)
{
    WIPING_STATUS_STRUCT status;
    status.m_processed = processed;
    status.m_runningCount = runningCount;
    status.m_total = total;
    status.m_startClock = startClock;
    status.m_currentClock = currentClock;
    status.m_speedText = speedText;
    status.m_filePath = filePath;
    status.m_flag1 = flag1 ? 1 : 0;
    status.m_flag2 = flag2 ? 1 : 0;
    emit wipingStatusUpdated(status);
}

void MainWipeThread::ReportStep(uint64_t processed, uint64_t runningCount, uint64_t total, const QString &path,
                                int32_t startClock, bool flag1, bool flag2)
{
    static const QMetaMethod signal = QMetaMethod::fromSignal(&MainWipeThread::wipingStatusUpdated);
    if (!isSignalConnected(signal))
        return;
    const int32_t now = ProcessClock();
    ReportStatus(processed, runningCount, total, path, FormatThroughput(now, now, 0), startClock, now, flag1, flag2);
}

QString MainWipeThread::FormatThroughput(int startClock, int currentClock, int64_t bytes)
{
    double seconds = double(currentClock - startClock) / 1000.0;
    if (seconds == 0)
        seconds = 0.0001;
    const double rate = double(bytes) / seconds * 8;
    static const struct { double scale; const char *unit; } units[] = {
        {1073741824.0, "Gb/s"}, {1048576.0, "Mb/s"}, {1024.0, "Kb/s"}, {1.0, "b/s"}};
    for (const auto &u : units)
        if (rate >= u.scale || u.scale == 1.0)
            return QString::number(rate / u.scale, 'f', 1) + u' ' + QLatin1String(u.unit);
    return {};
}

int engine::progressPercent(int64_t done, int64_t total)
{
    if (total <= 0 || done <= 0)
        return 0;
    const double percent = double(done) / double(total) * 100.0;
    return percent >= 100.0 ? 100 : int(percent);
}

LastProcess MainWipeThread::FinishedProcess() const
{
    LastProcess p;
    p.category = context().eraseCategory;
    p.started = m_state.started;
    p.stopped = StopRequested();
    p.buffersUnavailable = m_state.buffersUnavailable;
    p.cloudConnected = m_state.cloudConnected;
    p.processId = m_state.processId;
    p.processNumber = m_state.processNumber;
    p.startTime = m_state.startTime;
    p.endTime = m_state.endTime;
    p.items = erasurelist::finishedItems(m_firstItem);
    return p;
}

// ---- the process ----

void MainWipeThread::run()
{
    // The passes' random source keeps per-thread state in the crypto library, freed only by the
    // thread's own exit; the window (or the unattended run, which ends the program right after)
    // may be done with the thread before that exit has happened.
    struct CryptoThreadState {
        ~CryptoThreadState() { OPENSSL_thread_stop(); }
    } cryptoThreadState;
    if (!StartProcess())
        return;   // StartProcess ended the process
    // The rules' facts hold for the whole process: they are gathered once, not for every path.
    const PathRuleFacts facts = m_contextTaken ? m_context.ruleFacts : pathrules::serviceFacts(*service());
    const engine::PathRuleScope rules(facts);
    while (m_currentItem) {
        if (StopRequested())
            break;
        ++m_itemCounter;
        m_state.currentItemIgnored = false;
        if (isVolumeCategory(context().eraseCategory)) {
            RunVolumeItem();
        } else {
            switch (m_currentItem->m_kind) {
            case ErasureItem::KindFile: RunFileItem(); break;
            case ErasureItem::KindRegistryValue: RunRegistryItem(); break;
            case ErasureItem::KindFolder: RunFolderItem(); break;
            default: break;   // no producer makes other kinds in such a process
            }
        }
        m_currentItem = m_currentItem->m_next;
    }
    CompleteProcess();   // ends with WipingComplete; nothing shared is touched after it
}

void MainWipeThread::EndProcess()
{
    emit ProcessFinished(FinishedProcess());
    emit WipingComplete();
}

bool MainWipeThread::StartProcess()
{
    KestrovaFileEraser *s = service();
    m_state.cloudConnected = context().cloudConnected;
    m_state.processNumber = context().nextProcessNumber;
    m_itemCounter = 0;
    m_byteCounter = 0;

    s->WriteLog(QStringLiteral("Start Erasing Process"));

    // An empty job leaves no records behind: nothing is written for it.
    ErasureItem *head = context().eraseListHead;
    m_firstItem = head;
    if (!head || head->m_category.isEmpty()) {
        EndProcess();
        return false;
    }

    // Every overwrite of the process needs the two large areas; without them nothing is erased.
    if (!m_buffers.allocate(m_workSize, m_verifySize)) {
        const QString text = tr("Not enough memory to start the erasure; nothing was erased.");
        s->WriteLog(QStringLiteral("Erasing process not started: the work buffer could not be allocated"));
        s->ShowMessage(context().productTitle, text, QString(), 0);
        m_state.buffersUnavailable = true;
        EndProcess();
        return false;
    }

    s->LogUnreadableExclusionList();
    m_state.startTime = engine::processTimeText();

    QString reply;
    if (m_state.cloudConnected)
        reply = PostProcessRecord();
    // The cloud's process ID from "Success|<id>". The records carry it as a number, so a reply
    // without one gives the process no cloud ID (and no two such processes share one).
    const QString cloudId = m_state.cloudConnected ? cloudreply::processIdOf(reply) : QString();
    if (processrecords::ProcessIdNumber(cloudId) > 0) {
        m_state.processId = cloudId;
        m_state.cloudConnected = true;
    } else {
        // The database hands out a number no other process (of any instance) holds.
        QString number;
        if (context().database && !context().database->UpdateNextProcessId(&number).isEmpty())
            m_state.processNumber = number;
        m_state.processId = QStringLiteral("Local") + m_state.processNumber;
        m_state.cloudConnected = false;
    }
    SaveInitialRecords();

    m_currentItem = head;
    m_firstCategory = head->m_category;
    m_processStartClock = ProcessClock();

    s->WriteLog(QObject::tr("Algorithm") + QStringLiteral(" : ") + KestrovaFileEraser::AlgorithmNameText(context().algorithmIndex));
    s->WriteLog(QObject::tr("Algorithm Pass") + QStringLiteral(" : ") + KestrovaFileEraser::PassCountText(context().algorithmIndex));
    s->WriteLog(QObject::tr("Verification") + QStringLiteral(" : ") +
                KestrovaFileEraser::VerificationNameText(context().verificationMode));

    m_verifyInterval = ::VerifyInterval(int64_t(m_processTotal), context().verificationMode);
    ReportStatus(1, 0, 999999999, QStringLiteral("Kestrova File Eraser"), QString(), m_processStartClock,
                 m_processStartClock, false, false);
    m_state.cloudRecords = Json::Value(Json::objectValue);
    m_state.started = true;
    return true;
}

QString MainWipeThread::PostProcessRecord()
{
    const KestrovaCloudService::Options options = KestrovaCloudService::optionsFromSettings();
    return KestrovaCloudService::PostJson(QStringLiteral("KestrovaFileInitialData"),
                                          KestrovaCloudService::MakeSendLiveData(BuildProcessJson(), options), options);
}

void MainWipeThread::MarkIgnored()
{
    if (m_currentItem)
        m_currentItem->m_status = IgnoredText(context().languageIndex);
    m_state.currentItemIgnored = true;
}

void MainWipeThread::RunFileItem()
{
    ErasureItem *item = m_currentItem;
    m_byteCounter = item->m_size;
    m_itemNote.clear();
    m_state.itemStartTime = engine::itemTimeText(context().languageIndex);
    emit WipingStart(item->m_path);
    // A listed path that was not taken is never erased: it is told and recorded as not erased.
    if (!item->m_refusal.isEmpty()) {
        LogFileFailure(item->m_path, item->m_refusal);
        RecordItemOutcome(OutcomeFile, 0);
        return;
    }
    const int r = EraseFile(item->m_path, m_byteCounter, m_itemCounter, m_processTotal, item->m_algorithm,
                            item->m_verification, m_verifyInterval, m_processStartClock);
    RecordItemOutcome(OutcomeFile, r);
}

void MainWipeThread::RunRegistryItem()
{
    ErasureItem *item = m_currentItem;
    m_state.itemStartTime = engine::itemTimeText(context().languageIndex);
    emit WipingStart(item->m_path);
    const int r = EraseRegistryItem(item->m_hKey, item->m_path, m_byteCounter, m_itemCounter, m_processTotal,
                                    m_processStartClock);
    RecordItemOutcome(OutcomeRegistryValue, r);
}

void MainWipeThread::RunFolderItem()
{
    ErasureItem *item = m_currentItem;
    --m_itemCounter;   // folder erasure counts the folder and its files itself
    m_itemNote.clear();
    m_state.itemStartTime = engine::itemTimeText(context().languageIndex);
    emit WipingStart(item->m_path);
    const QString path = item->m_path;   // the outcome step may rewrite the item's path
    const int r = EraseFolder(path, m_byteCounter, m_itemCounter, m_processTotal, item->m_algorithm,
                              item->m_verification, m_verifyInterval, m_processStartClock);
    // A folder that was left alone on purpose stays even when it is empty.
    if (RecordItemOutcome(OutcomeFolder, r) != ItemOutcome::Ignored && !IsFolderKept(path))
        RemoveEmptiedFolder(path);
}

void MainWipeThread::RemoveEmptiedFolder(const QString &path)
{
    namespace fs = platform::fs;
    if (!fs::isDir(path))
        return;
    bool ok = false;
    const QList<fs::DirEntry> entries = fs::listDirectory(path, &ok);
    if (!ok)
        return;
    bool listed = false;
    for (const fs::DirEntry &e : entries)
        if (!(e.attributes & (fs::kAttrHidden | fs::kAttrSystem)))
            listed = true;
    if (listed) {
        qCDebug(lcEngine).noquote() << "Directory not deleted because it contains files:" << path;
    } else if (entries.isEmpty() && fs::removeDirectory(path)) {
        qCDebug(lcEngine).noquote() << "Empty directory deleted successfully:" << path;
    } else {
        // Hidden or system entries remain: the folder is not empty and stays.
        qCDebug(lcEngine).noquote() << "Failed to delete empty directory:" << path;
    }
}

void MainWipeThread::RunVolumeItem()
{
    ErasureItem *item = m_currentItem;
    const QString path = item->m_path;
    const int category = context().eraseCategory;
    // Only a drive letter names a volume: any other first character would give a code of a
    // physical disk or nothing at all, so no handle is opened and the item fails.
    const QChar first = path.isEmpty() ? QChar() : path.at(0).toUpper();
    const bool isLetter = first >= u'A' && first <= u'Z';
    const uint8_t driveIndex = isLetter ? uint8_t(first.unicode() - u'A') : uint8_t(0);
    m_volumeHandle.close();
    // Free space is filled through the file system; only an overwrite needs the raw volume.
    const bool throughFileSystem = category == CategoryFreeSpace || path.toLower() == u"c:\\";
    if (isLetter && !throughFileSystem)
        m_volumeHandle = OpenVolume(driveIndex);
    m_state.itemStartTime = engine::itemTimeText(context().languageIndex);
    DiskTrace::reset("Log file created.1");
    emit WipingStart(path);
    if (category == CategoryVolume)
        m_state.volumeFileSystem = GetFileSystemName(path);

    int r = 0;
    const int64_t counterBefore = m_byteCounter;
    // A cloud item's row tells only what its own eraser covered.
    m_fillerBytes = 0;
    m_unreachedBytes = -1;
    switch (context().cloudDriveOf(path)) {
    case CloudDrive::OneDrive: EraseOneDrive(); r = m_state.cloudEraseSucceeded ? 1 : 0; break;
    case CloudDrive::Dropbox: EraseDropbox(); r = m_state.cloudEraseSucceeded ? 1 : 0; break;
    case CloudDrive::GoogleDrive: EraseGoogleDrive(); r = m_state.cloudEraseSucceeded ? 1 : 0; break;
    case CloudDrive::Machine:
        if (category == CategoryFreeSpace) {
            r = EraseFreeSpace(m_volumeHandle, driveIndex, path, m_byteCounter, m_itemCounter, item->m_size,
                               m_processTotal, item->m_algorithm, item->m_verification, m_verifyInterval,
                               m_processStartClock);
        } else if (path.toLower() == u"c:\\") {
            DeleteUserDataOnBootVolume(path, 1);
            m_processTotal += uint64_t(driveFreeBytes(path));
            r = EraseFreeSpace(m_volumeHandle, driveIndex, path, m_byteCounter, m_itemCounter,
                               driveFreeBytes(path), m_processTotal, item->m_algorithm, item->m_verification,
                               m_verifyInterval, m_processStartClock);
            m_state.totalSectorsText = QString::number(driveFreeBytes(path) / 512);
            m_state.erasedSectorsText = QString::number((m_byteCounter - counterBefore) / 512);
        } else {
            r = EraseDriveSectors(m_volumeHandle, 0, path, m_byteCounter, m_itemCounter, item->m_size,
                                  m_processTotal, item->m_algorithm, item->m_verification, m_verifyInterval,
                                  m_processStartClock, m_firstCategory);
        }
        break;
    }
    RecordItemOutcome(category == CategoryVolume ? OutcomeVolume : OutcomeUnusedSpace, r);
}
