#pragma once
#include "app/ErasureItemList.h"
#include "engine/DiskIO.h"
#include "engine/ProcessContext.h"
#include "app/ErasureItem.h"
#include "engine/ProcessState.h"
#include "engine/RegistryErasure.h"
#include "engine/WipeBuffers.h"
#include "engine/WipingStatus.h"
#include "engine/WipingWrapper.h"
#include "platform/OpenFolder.h"

#include <QElapsedTimer>
#include <QString>
#include <QThread>
#include <atomic>
#include <cstdint>
#include <json/value.h>
#include <json/writer.h>

struct ErasureItem;
class CGoogleDriveAPI;
class MainWipeThread;

// The cloud-drive volume items' steps (CloudDriveItems.cpp) run on the thread's state and
// current item, reached through this.
namespace engine::clouditems {
struct ThreadParts;
} // namespace engine::clouditems

// The worker thread of one erasure process: walks the service's erasure-item list and erases
// each item with its method and verification mode. What the process knows of itself is its own
// (m_state); the window hears of it through the signals, and gets the finished process from
// ProcessFinished. The stop request is the one value it shares while it runs.
class MainWipeThread : public QThread {
    Q_OBJECT
public:
    explicit MainWipeThread(QObject *parent = nullptr);
    ~MainWipeThread() override;

    // ---- process run ----
    // Starts the process (GUI thread): takes its context from the service, then runs it.
    void start(QThread::Priority priority = InheritPriority);
    // Byte total of the process, set before the start (the progress of every item is told
    // against it).
    void setProcessTotal(uint64_t total) { m_processTotal = total; }
    // The Google Drive eraser of the process (made and owned by the progress window); before start().
    void setGoogleDrive(CGoogleDriveAPI *eraser) { m_googleDrive = eraser; }
    // What the process reads of the program: the copy taken when it started; before a start
    // (the thread's parts called on the caller's own thread) the service's values of now.
    const engine::ProcessContext &context() const;
    bool StopRequested() const;
    // The user's stop (any thread): the service's flag, which the process polls, and this
    // thread's own. The one value a running process shares.
    void RequestStop();
    // The finished process as it stands: the items of the list it ran, with their outcomes.
    LastProcess FinishedProcess() const;
    // Tests and diagnostics: every sector transfer of the process's writers.
    void setDiskIoObserver(DiskIoObserver *observer) { m_io.setObserver(observer); }
    // Tests: sizes of the process's two large areas (defaults: 256 MiB + 1 and 256 MiB).
    void setBufferSizes(uint64_t workSize, uint64_t verifySize) { m_workSize = workSize; m_verifySize = verifySize; }

    // ---- the process's texts and names (stateless; any thread) ----
    // "Data (D:)" -> "Data": the characters before the first "(", trimmed.
    static QString CutDriveLabel(const QString &label);
    // "16.0 Mb/s": bits per second over the clock span, one decimal, binary units.
    static QString FormatThroughput(int startClock, int currentClock, int64_t bytes);
    static bool RenameToRandomName(QString &path);
    static QString RandomFileName(int32_t length);
    static QString RebootRenameTarget(const QString &path);
    static QString IgnoredText(int languageIndex);
    enum OutcomeClass { OutcomeFile, OutcomeRegistryValue, OutcomeFolder, OutcomeUnusedSpace, OutcomeVolume };
    static const char *OutcomeText(ItemOutcome outcome);   // English
    // The form in which items and their rows name a path: "\" separators, "." and ".."
    // resolved, no long-path prefix.
    static QString RecordedPath(const QString &path);
    static const char *CloudStatusCode(ItemOutcome outcome);
    static QString BuildReportFields(const QString &status, int processMode, const QString &processId,
                                     const QString &softwareVersion, int eraseType, int total, int succeeded,
                                     int failed, const QString &computerName, const QString &startTime,
                                     const QString &endTime, int methodIndex, int verificationMode);
    static QString HashText(const QString &text);      // MD5, 32 lower-case hex digits
    using RegistryItemTarget = RegistryErasure::Target;
    static RegistryItemTarget ParseRegistryItemPath(const QString &path, const QString &valueName);
    // "\\.\X:" for a letter index, "\\.\PHYSICALDRIVEn" for 0x80 + n, opened for reading and
    // writing; a closed File when that fails.
    static platform::File OpenVolume(uint8_t driveCode);
    static bool IsFolderEmpty(const QString &path);
    // n characters alternating a letter and a digit chosen by the counter, which advances
    // (0..259, then 0 again): counter 13 and n 6 give "B3B3B3".
    static QString FolderNamePattern(int32_t length, int32_t &counter);
    static QString GetFileSystemName(const QString &path);

signals:
    void wipingStatusUpdated(WIPING_STATUS_STRUCT status);
    void WipingStart(QString path);
    void WipingStatus(qint64 bytes, QString path);
    // The finished process, right before WipingComplete.
    void ProcessFinished(LastProcess process);
    void WipingComplete();

protected:
    void run() override;

private:
    // The engine tests reach the parts one by one (tests/support/MainWipeThreadTestAccess.h).
    friend struct MainWipeThreadTestAccess;
    friend struct engine::clouditems::ThreadParts;

    // Milliseconds since the thread object was made (the process clock of the progress records).
    int32_t ProcessClock() const;
    // Fills one progress record and emits wipingStatusUpdated with it.
    void ReportStatus(uint64_t processed, uint64_t runningCount, uint64_t total, const QString &filePath,
                      const QString &speedText, int startClock, int currentClock, bool flag1, bool flag2);
    // Reads a just-written region back from the medium and compares it with buffer.
    bool VerifyChunk(uint8_t driveCode, uint64_t startSector, const uint8_t *buffer, uint64_t length,
                     platform::File *handle);

    // The process's own state; written only by this thread (tests read it once it has ended).
    engine::ProcessState m_state;

    ErasureItem *m_currentItem = nullptr;
    WipeBuffers m_buffers;            // the work buffer and verification area of the process
    std::atomic<bool> m_stopRequest{false};   // set by RequestStop, with the service's flag
    int32_t m_emptyRecycleBin = 0;
    uint64_t m_processTotal = 0;      // byte total of the process, set before the start
    CGoogleDriveAPI *m_googleDrive = nullptr;   // owned by the progress window
    DiskIO m_io;                      // sector transfers of the process (category of the process)
    WipingWrapper m_wrapper{m_io, m_buffers};   // stops with the service's stop flag

    // Values of the running process, handed to the erasers by the run.
    uint64_t m_itemCounter = 0;
    int64_t m_byteCounter = 0;
    int32_t m_verifyInterval = 1;
    int32_t m_processStartClock = 0;
    QString m_firstCategory;          // the first item's category text

    // Cloud-drive volume items: each sets the state's cloudEraseSucceeded to its outcome.
    void EraseOneDrive();
    void EraseDropbox();
    void EraseGoogleDrive();

    // ---- file erasure ----
    // 1 when the file was overwritten, emptied, renamed and deleted; 0 when it was excluded,
    // protected, stopped or any step failed (a rename at the next restart is then registered).
    // folder and entry: a file of a folder walk, erased in its open folder.
    int EraseFile(const QString &path, int64_t &byteCounter, uint64_t &itemCounter, uint64_t processTotal,
                  int32_t methodIndex, int32_t verificationMode, int32_t verifyInterval, int32_t processStartClock,
                  std::shared_ptr<const platform::fs::OpenFolder> folder = {},
                  const platform::fs::OpenFolder::Entry &entry = {});

    // ---- item outcome records ----
    // The outcome of an eraser's result r for the current item.
    ItemOutcome ChooseOutcome(OutcomeClass cls, int r) const;
    // Status, counters, end time, database row, cloud record (and log line for volumes) of the
    // current item.
    ItemOutcome RecordItemOutcome(OutcomeClass cls, int r);
    int64_t m_fillerBytes = 0;        // bytes of the last filler file (free-space erasure)
    // Free bytes the last free-space erasure could not reach; -1 when the volume did not tell.
    int64_t m_unreachedBytes = -1;

    // ---- process records and completion ----
    // Database rows of a starting process: process info, user data, cloud account.
    void SaveInitialRecords();
    // Digest and Base64 form of the finished process's report fields, in the process state, the
    // database layer's current user data and the process's user-data row.
    void BuildReportDigest(const QString &status);
    QString BuildProcessJson();                        // to "KestrovaFileInitialData"
    QString BuildFinalJson();                          // to "KestrovaFinalData"
    QString BuildUserDataJson();                       // to "UpdateKestrovaUserData"
    // Writes value with writer, wraps it and posts it to "KestrovaFileLiveData"; the reply.
    QString PostLiveData(Json::StreamWriterBuilder &writer, const Json::Value &value);
    // The end of the run: totals, cloud batches, final rows, digest, final records, log line,
    // buffers released, ProcessFinished and WipingComplete. Returns right after emitting them.
    void CompleteProcess();

    // ---- folder erasure ----
    // Erases a folder item: every file below it (links are removed themselves, never followed),
    // then every folder the walk emptied, hidden behind a pattern name first on NTFS. 1 when
    // the whole tree is gone; 0 when it was left alone (stop, excluded, History or Recent) or
    // anything below it, or the folder itself, stayed.
    int EraseFolder(const QString &path, int64_t &byteCounter, uint64_t &itemCounter, uint64_t processTotal,
                    int32_t methodIndex, int32_t verificationMode, int32_t verifyInterval, int32_t processStartClock);
    // True when the folder itself must stay whatever its walk did: History or Recent, a folder
    // the system keeps, excluded, reached through a link, or refused by the protected-path rules.
    bool IsFolderKept(const QString &path) const;
    // Renames the entry to a pattern name of the same length (path follows when that worked),
    // then removes it.
    bool RenameAndRemove(QString &path, bool isFolder);
    // The pattern above with the thread's own counter.
    QString FolderNamePattern(int32_t length);

    int32_t m_folderNameCounter = 0;
    QString m_itemNote;   // why the current item, though overwritten, is not erased (its row says it)

    // ---- registry erasure ----
    // Overwrites or deletes one value or removes a key tree. False when a value could not be
    // written or deleted, a key could not be removed, the key could not be opened (other than
    // missing) or a stop came first. valueName empty: taken from the current item when its path
    // is path.
    bool EraseRegistryItem(ErasureRootKey hKey, const QString &path, int64_t &runningCount, uint64_t &doneCounter,
                           uint64_t total, int32_t startClock, const QString &valueName = QString());

    // ---- raw volume overwrite ----
    // True (and m_networkDrive = 1) when the drive list holds a remote drive with this root.
    bool IsNetworkDrive(const QString &volumePath);
    // Overwrites the whole volume under its lock (not for a whole disk) and closes the handle.
    // True only when every sector got every pass: false for a stop, an invalid handle, a volume
    // below one sector, a failed lock (in use) or sectors that failed.
    bool EraseDriveSectors(platform::File &handle, uint8_t driveCode, const QString &volumePath, int64_t &byteCounter,
                           uint64_t &itemCounter, int64_t bytesToErase, uint64_t processTotal, int32_t methodIndex,
                           int32_t verificationMode, int32_t verifyInterval, int32_t processStartClock,
                           const QString &categoryText);

    platform::File m_volumeHandle;    // the raw volume of the current volume item

    // ---- free-space erasure ----
    // Fills the volume's free space with filler files written with the method, then removes
    // them. 1 when done; 0 when stopped or failed (invalid volume handle, filler folder or file
    // not created, a filler write that failed other than for a full volume, a failed check).
    // m_fillerBytes gets the bytes of every filler chunk written.
    int EraseFreeSpace(platform::File &volumeHandle, uint8_t driveIndex, const QString &volumePath,
                       int64_t &byteCounter, uint64_t &itemCounter, int64_t freeBytes, uint64_t processTotal,
                       int32_t methodIndex, int32_t verificationMode, int32_t verifyInterval,
                       int32_t processStartClock);

    QString m_fillerFolder;           // the current filler folder
    int32_t m_networkDrive = 0;       // 1 while the volume being filled is a network drive

    // ---- system-volume user data ----
    // Deletes what the protected-path rules let go below the folder (the system volume's
    // root); folders are removed only once empty.
    void DeleteUserDataOnBootVolume(const QString &folder, int unused = 1);

    // ---- the run ----
    bool StartProcess();
    void EndProcess();                // ProcessFinished, then WipingComplete
    QString PostProcessRecord();      // the cloud's reply to the process record
    void RunFileItem();
    void RunRegistryItem();
    void RunFolderItem();
    void RunVolumeItem();
    void RemoveEmptiedFolder(const QString &path);
    void LogFileFailure(const QString &path, const QString &reason);
    void MarkIgnored();               // the current item: "Ignored" in the interface language
    // A progress record (wipingStatusUpdated) with a throughput text of no bytes, built only
    // when something receives it.
    void ReportStep(uint64_t processed, uint64_t runningCount, uint64_t total, const QString &path,
                    int32_t startClock, bool flag1 = false, bool flag2 = false);

    QElapsedTimer m_clock;
    mutable engine::ProcessContext m_context;   // re-read by context() until a start takes it
    bool m_contextTaken = false;
    CloudReportPersons cloudPersons() const;   // the context's, or the settings' of now
    ErasureItem *m_firstItem = nullptr;   // the head of the list the process runs
    uint64_t m_workSize = WipeBuffers::kWorkBufferSize;
    uint64_t m_verifySize = WipeBuffers::kVerifyAreaSize;
};
