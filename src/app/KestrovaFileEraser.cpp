/*
 * Builds, starts and tears down the one service object that the rest of the program reaches
 * through getInstance. The constructor gives the owned parts their first values and ends in
 * Initialize, which loads the settings, picks the reporting service's base, starts the log and
 * takes in the paths of a scheduled or shell start. The order counts, because later steps read
 * what earlier ones set, such as m_appDir and the language index. ShowMessage serves callers on
 * any thread and turns into a log entry when nobody can answer.
 */
#include "app/KestrovaFileEraser.h"
#include "app/TaskNameRule.h"
#include "platform/TaskSchedulerStandIn.h"
#include "app/AppDiagnostics.h"
#include "app/DriveList.h"
#include "app/ErasureList.h"
#include "app/ExclusionList.h"
#include "app/LaunchDispatch.h"
#include "app/Navigation.h"
#include "app/ProcessLogFile.h"
#include "app/StoredSettings.h"
#include "app/SystemFacts.h"
#include "app/ServiceHooks.h"
#include "app/SettingsLocations.h"
#include "app/UserPrompts.h"
#include "platform/FileSystem.h"
#include "platform/Machine.h"
#include "platform/Settings.h"
#include "platform/WinPath.h"

#include <QCoreApplication>
#include <QSysInfo>
#include <QThread>

KestrovaFileEraser *KestrovaFileEraser::s_instance = nullptr;

namespace {
// Key byte of the password scrambler when the settings name none.
constexpr int kDefaultScrambleKey = 0x5A;
constexpr const char *kCloudApiPath = "/api/KestrovaFileIn/";
} // namespace

KestrovaFileEraser *KestrovaFileEraser::getInstance()
{
    if (!s_instance) {
        // Gone with the application object at the latest (once, however often it is rebuilt).
        [[maybe_unused]] static const bool releasedAtEnd = [] {
            qAddPostRoutine(&KestrovaFileEraser::releaseInstance);
            return true;
        }();
        new KestrovaFileEraser;   // publishes itself before its start-up steps run
    }
    return s_instance;
}

void KestrovaFileEraser::releaseInstance()
{
    // Deleting a null pointer does nothing, so the post routine may still run after the program
    // has released the object itself.
    delete s_instance;   // the destructor clears s_instance
}

KestrovaFileEraser::KestrovaFileEraser() : QObject(nullptr), m_navigation(std::make_unique<Navigation>()),
      m_systemFacts(std::make_unique<SystemFacts>()),
      m_processLog(std::make_unique<ProcessLogFile>()),
      m_driveList(std::make_unique<DriveList>()),
      m_erasureList(std::make_unique<ErasureList>()),
      m_exclusions(std::make_unique<ExclusionList>()),
      m_storedSettings(std::make_unique<StoredSettings>())
{
    // Published first: every start-up step below may reach the accessor again.
    s_instance = this;
    StoredSettings &settings = storedSettings();
    const platform::Settings machine(QString::fromLatin1(settingskeys::kMachineInstallKey));
    // The mask keeps the key to one byte, as EncodeXorHex works on single bytes: a stored 0x15A
    // acts as 0x5A.
    settings.m_scrambleKey = machine.value(QStringLiteral("CloudScrambleKey"), kDefaultScrambleKey).toInt() & 0xFF;
    // The scheduler registers only names the program's own rule accepts.
    platform::schtasks::setNameRule(&taskname::isAccepted);
    m_processMode = true;
    m_nextRowNumber = 1;
    settings.m_languageIndex = 0;
    // The hooks are optional, so each is tested before its call; without this one m_database stays
    // nullptr and the destructor skips the matching delete.
    if (servicehooks::hooks().createDatabase)
        m_database = servicehooks::hooks().createDatabase(launch::unattendedRun());

    systemFacts().m_hostName = QSysInfo::machineHostName();
    m_appDir = platform::winpath::fromNative(platform::Machine::current().programDir());
    // Paths are built by adding "/name", so closing separators go: "C:/Tools//" becomes
    // "C:/Tools". The size limit leaves a drive root such as "C:/" whole, since "C:" alone would
    // mean the current folder of that drive.
    while (m_appDir.size() > 3 && m_appDir.endsWith(u'/'))
        m_appDir.chop(1);
    settings.m_logFolder = m_appDir + QStringLiteral("/KVLOGFILE");
    settings.m_reportTopLogoPath = m_appDir + QStringLiteral("/Images/left-logo.png");
    erasureList().m_eraseListHead = nullptr;
    erasureList().m_eraseListTail = nullptr;

    EnsureRegistryDefaults();
    CollectSystemInformation();
    RefreshDriveList();

    settings.loadChoices();
    settings.loadLanguage();

    // Reset before Initialize, because its trace hook receives this object; a reset after it would
    // drop whatever the hook had stored here.
    m_traceCategories = nullptr;
    m_allTraceItems = m_applicationTraceItems = m_internetTraceItems = m_systemTraceItems = nullptr;
    Initialize();
}

void KestrovaFileEraser::Initialize()
{
    m_productTitle = tr("Kestrova File Eraser");
    systemFacts().m_osVersion = GetWindowsDisplayVersion();
    platform::fs::createDirectories(platform::winpath::toNative(m_appDir + QStringLiteral("/KVFTask")));

    StoredSettings &settings = storedSettings();
    qCDebug(lcApp) << "language" << settings.m_languageIndex;
    qCDebug(lcApp) << "language1" << settings.m_languageIndex;
    LoadSettings();
    qCDebug(lcApp) << "language2" << settings.m_languageIndex;

    if (servicehooks::hooks().buildTracesCatalogue)
        servicehooks::hooks().buildTracesCatalogue(*this);

    // The reporting service's API base: only a domain of the installation selects one.
    const platform::Settings installation(QString::fromLatin1(settingskeys::kMachineInstallKey));
    const struct { const char *domain; const char *host; } services[] = {
        {"CloudProductionDomain", "CloudProductionApiHost"},
        {"CloudTestDomain", "CloudTestApiHost"},
    };
    // The first entry whose domain equals m_cloudUrl wins, so production goes before test. Both
    // values must be filled: otherwise an unset domain would match an unset m_cloudUrl, or the
    // address would have no host. Without a match m_cloudApiUrl keeps its value.
    for (const auto &s : services) {
        const QString domain = installation.value(QString::fromLatin1(s.domain)).toString();
        const QString host = installation.value(QString::fromLatin1(s.host)).toString();
        if (!domain.isEmpty() && !host.isEmpty() && settings.m_cloudUrl == domain) {
            settings.m_cloudApiUrl = QStringLiteral("https://") + host + QString::fromLatin1(kCloudApiPath);
            break;
        }
    }
    qCDebug(lcApp) << "S5";

    // Exclusions and log come before the task and shell lists, so both are in place when listed
    // paths are taken in.
    LoadIgnoreFileList();
    if (settings.m_loggingEnabled)
        StartLog();
    // The shell's list belongs to the hand-over the shell starts with "2": no other start
    // (an interactive one included) takes it from there.
    if (!HandleScheduledTaskArgument() && launch::unattendedRun()
        && launch::HasShellArgument(QCoreApplication::arguments()))
        LoadExplorerList();
}

KestrovaFileEraser::~KestrovaFileEraser()
{
    // The owned parts are members and outlive this body, so the list can still be emptied through
    // them. s_instance is cleared last, which lets code called from here reach this object instead
    // of building a second one.
    ClearErasureList();
    const servicehooks::Hooks &hooks = servicehooks::hooks();
    if (hooks.freeTraceNodes)
        hooks.freeTraceNodes();
    if (m_database && hooks.deleteDatabase)
        hooks.deleteDatabase(m_database);
    m_database = nullptr;
    if (s_instance == this)
        s_instance = nullptr;
}

QString KestrovaFileEraser::EncodeXorHex(const QString &text) const
{
    static const char digits[] = "0123456789abcdef";
    QString out;
    out.reserve(text.size() * 2);
    // Only the low byte of each UTF-16 unit is used, and it gives exactly two digits. With key
    // 0x5A, "A" (0x41) becomes 0x1B and is written "1b".
    for (QChar c : text) {
        const int v = (c.unicode() & 0xFF) ^ (storedSettings().m_scrambleKey & 0xFF);
        out += QChar::fromLatin1(digits[v >> 4]);
        out += QChar::fromLatin1(digits[v & 0xF]);
    }
    return out;
}

int KestrovaFileEraser::ShowMessage(const QString &title, const QString &text, const QString &imagePath, int buttonSet)
{
    Q_UNUSED(imagePath);
    // An unattended run counts as having no prompts, so one null test covers both cases.
    UserPrompts *prompts = launch::unattendedRun() ? nullptr : userprompts::available();
    if (!prompts) {
        // Nobody is at the screen: the message is recorded and answered with OK.
        qCWarning(lcApp).noquote() << "Message (unattended run):" << title << text;
        WriteLog(title + QStringLiteral(": ") + text);
        return userprompts::kResultOk;
    }
    auto show = [&]() -> int { return prompts->showMessage(title, text, buttonSet); };
    // A blocking queued call from the GUI thread to itself would deadlock, so that thread shows
    // the box directly. Other threads wait in invokeMethod, which also keeps the locals captured
    // by reference alive until the box closes.
    if (QThread::currentThread() == qApp->thread())
        return show();
    // This answer stands if the call cannot be delivered.
    int result = userprompts::kResultOk;
    QMetaObject::invokeMethod(qApp, show, Qt::BlockingQueuedConnection, &result);
    return result;
}
