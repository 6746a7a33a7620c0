#include "app/AppDiagnostics.h"
#include "app/KestrovaFileEraser.h"
#include "app/LaunchDispatch.h"
#include "app/SettingsLocations.h"
#include "engine/CloudFolderErasure.h"
#include "pages/KestrovaMain.h"
#include "platform/FileSystem.h"
#include "platform/Machine.h"
#include "platform/Settings.h"
#include "platform/SingleInstance.h"
#include "platform/WinPath.h"
#include "ui/MainWindowFactory.h"
#include "ui/MassageBoxDlg.h"
#include "ui/ProgramRestart.h"
#include "ui/ScheduleWipingWizard.h"
#include "ui/ServiceWiring.h"
#include "ui/ShownWindows.h"
#include "ui/SplashScreenDlg.h"
#include "ui/Theme.h"

#include <QApplication>
#include <QIcon>
#include <QPixmap>

namespace {
// The short date the program shows is "dd-MM-yyyy". The user's own regional setting is only
// recorded in the machine's registry; nothing else on the machine changes.
void recordShortDateFormat()
{
    platform::Settings international(QStringLiteral("HKEY_CURRENT_USER\\Control Panel\\International"));
    international.setValue(QStringLiteral("sShortDate"), QStringLiteral("dd-MM-yyyy"));
}

// The seams between the layers, set before the service object is made: its database manager
// (records), its traces catalogue (traces), the windows that speak to the user for the layers
// below (ui) and the main window the start-up dialogs open (the main window's layer).
void wireLayers()
{
    ui::wireServiceLayers();
    ui::setMainWindowFactory([]() -> QWidget * {
        auto *window = new KestrovaMain;
        window->setAttribute(Qt::WA_DeleteOnClose);   // closed once, at the end of the run
        return window;
    });
}

// The end of a run: windows closed with a deferred delete go first, then the service object,
// while the application object still exists.
int endRun(int exitCode)
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    KestrovaFileEraser::releaseInstance();
    return exitCode;
}
} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    theme::storeDevicePixelRatio();
    wireLayers();
    ui::reportShownWindows();
    settingskeys::record(QString::fromLatin1(settingskeys::kDefaultUserKey),
                         QString::fromLatin1(settingskeys::kDefaultInstallKey));

    QApplication::setWindowIcon(QIcon(QStringLiteral(":/images/Images/TitleBar/Kestrova logo.png")));
    recordShortDateFormat();

    const QString programDir = platform::Machine::current().programDir();
    const QString iconPath = platform::winpath::join(programDir, QStringLiteral("Images\\logo.ico"));
    qCDebug(lcApp) << "icon" << iconPath;
    QByteArray iconData;
    QPixmap iconPixmap;
    if (platform::fs::readAll(iconPath, &iconData) && iconPixmap.loadFromData(iconData))
        QApplication::setWindowIcon(QIcon(iconPixmap));

    const QStringList arguments = QCoreApplication::arguments();
    qCDebug(lcApp) << "check" << arguments;
    launch::AppendLaunchBlock(programDir, arguments);

    const launch::Decision decision = launch::Decide(arguments, launch::ShellListPath(), launch::OwnProgramPath());
    if (decision.kind == launch::Kind::End) {
        qCDebug(lcApp) << decision.debugLine;
        return 0;
    }
    // Cloud fillers of a run that was cut off go at every start, not only at the next erasure.
    cloudfolder::removeLeftFillers();
    if (decision.kind == launch::Kind::Unattended) {
        launch::setUnattendedRun(true);
        int exitCode = 0;
        {
            ScheduleWipingWizard wizard;   // its end stops and waits for the erasure thread
            wizard.show();
            exitCode = app.exec();
        }
        return endRun(exitCode);
    }

    const int theme = platform::Settings(settingskeys::userKey()).value(QStringLiteral("KVF_Theme"), 0).toInt();
    const int language = platform::Settings(settingskeys::installKey()).value(QStringLiteral("KVF_Language"), 0).toInt();

    platform::SingleInstance guard(QString::fromLatin1(launch::kSingleInstanceKey));
    if (!guard.tryAcquire()) {
        QString title, text;
        if (launch::AlreadyRunningMessage(language, theme, &title, &text)) {
            MassageBoxDlg box(title, text, 1, 0);
            box.exec();
        }
        return 0;
    }
    qCDebug(lcApp) << "Application started successfully.";
    SplashScreenDlg splash;
    const int exitCode = endRun(app.exec());
    // A change of language ends the run with a new start of the program, once this one has
    // given up its single-instance guard.
    guard.release();
    ui::restartIfRequested();
    return exitCode;
}
