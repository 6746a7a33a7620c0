#pragma once
#include "app/ErasureItemList.h"
#include "app/RegistryFunction.h"
#include "app/ErasureItem.h"
#include "app/DriveRecord.h"
#include "app/ListedPaths.h"
#include "app/UserProfileRecord.h"
#include "app/InterfaceLanguage.h"

#include <QList>
#include <QTranslator>

#include <QObject>
#include <QString>
#include <QStringList>
#include <atomic>
#include <functional>
#include <memory>
#include <cstdint>

class DatabaseManager;
struct ErasureItem;
struct TraceItem;
struct TraceCategoryHeader;
struct Navigation;
struct SystemFacts;
struct ProcessLogFile;
struct DriveList;
struct ErasureList;
struct ExclusionList;
struct StoredSettings;

// The one application-service object: program-wide settings, facts, drives, log and lists.
class KestrovaFileEraser : public QObject, public RegistryFunction {
    Q_OBJECT
public:
    static KestrovaFileEraser *getInstance();
    // Deletes the object; every thread and window that uses it must have ended. The program
    // calls it before it ends, and the application object's end calls it at the latest.
    static void releaseInstance();
    // The object when it has been created, else nullptr (creates nothing).
    static KestrovaFileEraser *existingInstance() { return s_instance; }

    // ---- service object, start-up ----
    ~KestrovaFileEraser() override;
    void Initialize();
    // The scrambled form in which the cloud password is sent.
    QString EncodeXorHex(const QString &text) const;
    // The common message box (information icon) through the installed user prompts; runs in
    // the GUI thread, also when a worker thread asks (the worker waits). In a run without a
    // user (or without prompts) it only logs and returns 0.
    int ShowMessage(const QString &title, const QString &text, const QString &imagePath, int buttonSet);

    // Made and deleted by the records layer's hooks; nullptr without them.
    DatabaseManager *m_database = nullptr;
    QString m_currentUserSid;
    bool m_processMode = true;
    QString m_productTitle;
    QString m_appDir;                 // program folder, "/" separators, no closing separator
    int32_t m_nextRowNumber = 1;
    bool m_translationsLoaded = false;
    // The language whose catalogues are installed (set by the start-up and the Settings window's
    // language switch; m_languageIndex follows only on OK). The one value behind the language
    // flags: at most one is set, none means English.
    InterfaceLanguage m_loadedLanguage = LanguageEnglish;
    QList<UserProfileRecord> m_userProfiles;
    QList<UserProfileRecord> m_allUserProfiles;
    TraceCategoryHeader *m_traceCategories = nullptr;
    TraceItem *m_allTraceItems = nullptr;
    TraceItem *m_applicationTraceItems = nullptr;
    TraceItem *m_internetTraceItems = nullptr;
    TraceItem *m_systemTraceItems = nullptr;
    QTranslator m_translators[14];

    // ---- settings store ----
    void EnsureRegistryDefaults();
    void LoadSettings();
    void SaveSettings();
    // The settings step of the start-up's database connection (ui::ConnectDatabaseFromSettings
    // connects or opens the dialog): the private server's settings when none are set, the
    // stored settings reloaded; true when the database settings are complete. Else the settings
    // are saved and the method, verification, theme and its mirror read back; false.
    bool ReloadDatabaseSettings();
    // Starts the user's private database server and stores its settings when none are set or
    // they are the private server's; true when it stored them (LoadSettings takes them up).
    bool EnsurePrivateDatabase();
    // Opens the help manual the installation names for the interface language: a web address
    // as such, or a PDF, HTML or CHM document inside the program folder; anything else (a
    // program, a script) is not opened. What cannot be opened is told through the sink.
    void OpenHelpManual();


    // ---- protected paths ----
    // Pages and scheduler: false when the path cannot be chosen.
    bool IsSelectablePath(const QString &path) const;
    // File and folder erasure: false when the item is not erased (checkKind 0 a file met in a
    // folder walk, 1 a selected item or sub-folder).
    bool IsErasablePath(const QString &path, int checkKind) const;
    bool IsOutsideSystemFolders(const QString &lowerPath) const;
    static bool IsBootVolume(const QString &path);
    // System-volume clean-up: true when the folder is neither entered nor removed.
    bool IsProtectedFolder(const QString &path) const;
    // System-volume clean-up: true when the folder or file stays.
    bool IsSpecialFolder(const QString &path) const;
    // Folder erasure: true when the emptied folder stays.
    bool IsUnderSystemFolder(const QString &path) const;

    // ---- process log ----
    // Finds or creates the log folder and file (may ask the user; GUI thread).
    void OpenLogFile();
    // OpenLogFile, then the start entry.
    void StartLog();
    // Appends one entry; false when there is no log. Safe from any thread.
    bool WriteLog(const QString &message);
    // Appends "label: item | Erasing failed | reason" for an error code that has a reason.
    void LogErasureFailure(uint32_t errorCode, const QString &item, const QString &label);


    // ---- drive list ----
    void RefreshDriveList();
    int64_t GetDriveSpace(const QString &root);      // free bytes to the caller, 0 when not ready
    static QString FormatSize(int64_t bytes);
    void ReadVolumeLabel(const QString &root);
    static void GetVolumeFileSystem(const QString &root, QString *fileSystem, QString *volumeName);
    void AddOneDriveVolumes();
    void AddDropboxVolumes();
    // Label of the listed entry with exactly this root, cloud placeholder replaced; "" when none.
    QString GetDropboxLabel(const QString &root);


    // ---- system facts ----
    // Bitness, OS name and MAC address (once, while the object is built).
    void CollectSystemInformation();
    void GetMacAddress();
    // Release label: "DisplayVersion", else "ReleaseId"; "" when neither can be read.
    static QString GetWindowsDisplayVersion();
    // BIOS manufacturer; "" when missing.
    static QString GetSystemManufacturer();
    // What follows the first "Microsoft" and the one character after it; "" without one.
    static QString TextAfterMicrosoft(const QString &text);
    // Current local time in the form of the interface language.
    QString GetTimestampText() const;
    // The pieces of the above, for any time, language or machine (month 1-12, 24-hour clock).
    static QString TimestampText(int year, int month, int day, int hour, int minute, int second,
                                 int languageIndex);
    static QString MacAddressText(const QByteArray &node);      // "00:1A:2B:3C:4D:5E"
    static QString BitnessText(int processorArchitecture);       // "64", "32" or ""
    // The OS name from the system-information command, else the install key's "ProductName".
    static QString QueryOsName();


    // ---- method and verification names ----
    // Translated texts; callable from any thread, they use no state of the object.
    QString GetAlgorithmName(int methodIndex) const;
    QString GetVerificationName(int verificationMode) const;
    QString GetPassCountText(int methodIndex) const;
    static QString AlgorithmNameText(int methodIndex);
    static QString VerificationNameText(int verificationMode);
    static QString PassCountText(int methodIndex);

    // ---- path and file utilities ----
    // Stateless; any thread. Kinds of GetPathPart: 0 root ("C:/"), 1 folder, 2 base name, 3 suffix.
    static QString GetPathPart(const QString &path, int kind);
    static QString GetSystemDriveRoot();
    static QString ShortPathIfTooLong(const QString &path);
    static QString GetShortPath(const QString &path);
    static bool CheckPathAttributes(const QString &path);
    static int64_t GetFileOrFolderSize(const QString &path, bool isFolder);
    static void FlushFile(const QString &path);
    static QString GetProfileRelativePath(const QString &path);

    // ---- erasure items and inputs ----
    ErasureItem *AddErasureItem(const QString &category, ErasureRootKey hKey, const QString &path, int64_t size,
                                int kind, int origin);
    // Expands one selected path into items; false only for an empty path.
    bool AddFileFolder(const QString &path);
    void AddFolderFiles(const QString &category, const QString &folder);
    void AddRegistryKey(const QString &keyPath, const QString &category);
    static bool AcceptsFile(const QString &path);
    // A path of an unattended run's list: AddFileFolder, unless the protected-path rules keep
    // it (then it is refused as SkipListedPath does).
    void AddListedPath(const QString &path);
    // A listed path that is not taken: a refused one becomes an item that is recorded as not
    // erased, with the reason; one that names nothing is only told in the process log.
    void SkipListedPath(const QString &path, const QString &reason, bool refused);
    bool ClearErasureList();
    void ClearSelectionLists();
    // Unattended inputs and the exclusion list ("IgnoreFileList").
    void LoadIgnoreFileList();
    bool HandleScheduledTaskArgument();                               // the program's own arguments
    bool HandleScheduledTaskArgument(const QStringList &arguments);
    bool LoadScheduledTaskPaths(const QString &taskName);
    QStringList ReadScheduledTracePaths();
    bool LoadExplorerList();
    // True when an entry of the exclusion list covers the path (the path itself or below it).
    bool IsExcludedPath(const QString &path) const;
    // Why the exclusion list keeps the path ("" when it does not): an entry covers it, or the
    // list exists but cannot be read (then it keeps every path).
    QString ExclusionReason(const QString &path) const;
    // A process-log line when the exclusion list exists but cannot be read.
    void LogUnreadableExclusionList();


    // ---- erasure engine state ----
    // Stop request of the running process: set by the progress window (GUI thread), polled by
    // the erasure thread; cleared when a process is created and by the result pages. The one
    // value shared with a running process; everything else of it is the thread's own until it
    // hands over the finished process.
    std::atomic<bool> m_stopRequested{false};
    int32_t m_cloudConnected = 0;         // 1 while the user is signed in to the cloud reporting
    QString m_nextProcessNumber;          // the last "Local" number handed out
    // The last finished process (GUI thread; set when its thread hands it over): its items with
    // their results, its outcome and category. The result pages read it.
    LastProcess m_lastProcess;
    void SetLastProcess(const LastProcess &process);

    // ---- owned parts ----
    // The page shown, the erase type and what the pages chose (app/Navigation.h).
    Navigation &navigation() { return *m_navigation; }
    const Navigation &navigation() const { return *m_navigation; }
    // Host name, OS name, version and bitness, MAC address (app/SystemFacts.h).
    SystemFacts &systemFacts() { return *m_systemFacts; }
    const SystemFacts &systemFacts() const { return *m_systemFacts; }
    // The list of the next (or the last) process (app/ErasureList.h).
    ErasureList &erasureList() { return *m_erasureList; }
    const ErasureList &erasureList() const { return *m_erasureList; }
    // The paths never erased (app/ExclusionList.h).
    ExclusionList &exclusionList() { return *m_exclusions; }
    const ExclusionList &exclusionList() const { return *m_exclusions; }
    // The listed volumes (app/DriveList.h).
    DriveList &driveList() { return *m_driveList; }
    const DriveList &driveList() const { return *m_driveList; }
    // The open process log's file (app/ProcessLogFile.h).
    ProcessLogFile &processLog() { return *m_processLog; }
    const ProcessLogFile &processLog() const { return *m_processLog; }
    // The values kept in the settings: theme, language, method, verification, the report's,
    // database's and cloud's settings (app/StoredSettings.h).
    StoredSettings &storedSettings() { return *m_storedSettings; }
    const StoredSettings &storedSettings() const { return *m_storedSettings; }

private:
    KestrovaFileEraser();
    static KestrovaFileEraser *s_instance;
    std::unique_ptr<Navigation> m_navigation;
    std::unique_ptr<SystemFacts> m_systemFacts;
    std::unique_ptr<ProcessLogFile> m_processLog;
    std::unique_ptr<DriveList> m_driveList;
    std::unique_ptr<ErasureList> m_erasureList;
    std::unique_ptr<ExclusionList> m_exclusions;
    std::unique_ptr<StoredSettings> m_storedSettings;
};
