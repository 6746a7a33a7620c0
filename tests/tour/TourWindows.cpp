/*
 * Holds the list of windows the tour can show, each a name and a function that builds the window
 * in one particular state. A builder first prepares what the window reads (the service object's
 * settings, lists and navigation state, and where needed registry values, files or scheduled
 * tasks), then constructs the window, and last fills fields or presses buttons on it. That order
 * matters, because windows take over much of this state while they are constructed. Most of the
 * state is shared and stays as the last builder left it, so a builder has to set what it depends
 * on. A builder returns null when its window cannot be produced.
 */
#include "TourWindows.h"
#include "TourReports.h"

#include "app/DriveList.h"
#include "app/ErasureList.h"
#include "app/KestrovaFileEraser.h"
#include "app/StoredSettings.h"
#include "app/SystemFacts.h"
#include "app/Navigation.h"
#include "app/LaunchDispatch.h"
#include "engine/MainWipeThread.h"
#include "pages/DiskCardWidget.h"
#include "pages/EraseFileFolderDlg.h"
#include "pages/EraseFileFolderSummary.h"
#include "pages/EraseSummary.h"
#include "pages/EraseTraces.h"
#include "pages/EraseUnusedSpace.h"
#include "pages/EraseVolume.h"
#include "pages/FreeSpaceSummary.h"
#include "pages/TracesSummary.h"
#include "pages/KestrovaMain.h"
#include "pages/ProcessResult.h"
#include "pages/Search_erase.h"
#include "ui/ErasureSummary.h"
#include "ui/DatabaseConnection.h"
#include "ui/WipingWizard.h"
#include "ui_EraseTraces.h"
#include "records/DatabaseMessage.h"
#include "ui/About.h"
#include "ui/AnimationWindow.h"
#include "ui/ConnectCloud.h"
#include "ui/FileFolderChooser.h"
#include "pages/Rescheduletask.h"
#include "pages/Scheduler.h"
#include "platform/ProcessRunner.h"
#include "platform/WinPath.h"

#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include "scheduler/ScheduledTasks.h"
#include "ui/KestrovaDashBoardDlg.h"
#include "ui/LicenseAgreement.h"
#include "ui/MassageBoxDlg.h"
#include "ui/QDownloadApp.h"
#include "ui/QMajorUpdate.h"
#include "ui/QMinorUpdate.h"
#include "ui/Setting.h"
#include "ui/SplashScreenDlg.h"
#include "ui/Theme.h"
#include "ui/UpdateWizard.h"
#include "platform/FileSystem.h"
#include "platform/Settings.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QEventLoop>
#include <QTimer>
#include <QFileDialog>
#include <QCoreApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSpinBox>
#include <QTcpServer>
#include <QTextEdit>
#include <QTreeWidget>

namespace {

KestrovaFileEraser *service() { return KestrovaFileEraser::getInstance(); }

// Well over a hundred characters long, so the progress window has to show a path that is hard to
// fit on one line.
const QString kLongPath = QStringLiteral(
    "C:\\Users\\alice\\Documents\\Projects\\2024 Quarterly Reports\\Financial Statements (Final Versions)\\"
    "Consolidated Balance Sheet - Q3 2024 - reviewed and approved by the board.xlsx");

// Looks a text up in the catalogue of the class that shows it. The source text is the key and has
// to match that class's literal character for character; otherwise translate() returns it
// unchanged and the picture is in English.
QString tr(const char *context, const char *text) { return QCoreApplication::translate(context, text); }

// A progress window of an erasure that is well under way. Its thread starts with the window;
// with an empty list it ends at once and erases nothing. Its queued reports are dropped, so
// the window keeps the state set here.
QWidget *progressWindow(int category, qint64 done, qint64 total, const QString &path)
{
    // Clearing the list and the stop flag has to come before the window is made, since its thread
    // starts at once. The total goes into the item and the volume fields alike, so one helper
    // serves files and volumes. For example, 1'932'735'283 of 4'831'838'208 bytes shows a process
    // at 40 percent.
    KestrovaFileEraser *s = service();
    s->ClearErasureList();
    s->m_stopRequested = false;
    s->navigation().m_eraseCategory = category;
    s->erasureList().m_totalItemBytes = total;
    s->navigation().m_volumeTotalBytes = total;
    s->navigation().m_volumeEraseBytes = total;
    auto *w = new WipingWizard;
    // The thread must have ended before its queued reports are removed below; while it runs it
    // could post more. If there is no thread, or it is still running after 30 seconds, no window
    // is returned.
    if (!w->thread() || !w->thread()->wait(30000))
        return nullptr;
    // Signals queued from another thread arrive as MetaCall events, so removing this type drops
    // the reports and leaves the window's other events in place.
    QCoreApplication::removePostedEvents(w, QEvent::MetaCall);
    w->StartWipingProcess(path);
    w->UpdateWipingStatus(done, path);
    return w;
}

// The progress window of a Google Drive account's fill: the filler just written on its path line.
QWidget *googleDriveProgress()
{
    // The account is added to the shared drive list just for the time the window is built. It has
    // to be the last entry again when removeLast() runs, so nothing in between may refresh or
    // extend the list. The clean-up also runs when progressWindow() returns null.
    KestrovaFileEraser *s = service();
    DriveRecord account;
    account.m_root = QStringLiteral("G:\\");
    account.m_label = QStringLiteral("erin@example.test - Google Drive (G:)");
    account.m_cloud = CloudDrive::GoogleDrive;
    s->driveList().m_drives.append(account);
    s->navigation().m_selectedVolumes = {account.m_root};
    QWidget *w = progressWindow(1, 5'798'205'849, 9'663'676'416, QStringLiteral("$$VELQTEMP_55"));
    s->navigation().m_selectedVolumes.clear();
    s->driveList().m_drives.removeLast();
    return w;
}

QString headlineColour() { return theme::headlineColour(); }

// The common message box with a headline in the theme's colour above a sentence, texts of the
// progress window.
QWidget *messageBox(int iconKind, int buttonSet, const char *title, const char *headline, const char *sentence)
{
    // Headline and sentence are separate catalogue entries, put into the markup here. The
    // three-argument arg() replaces the places in one pass, so a percent sign in a translated text
    // is not taken for another place. As the names of the list entries show, icon kind 0 is
    // information, 1 a warning, 2 a question and 3 no icon.
    const QString body = QStringLiteral("<span style='color:%1; font-weight:bold;'>%2</span><br>%3")
                             .arg(headlineColour(), tr("WipingWizard", headline), tr("WipingWizard", sentence));
    return new MassageBoxDlg(tr("WipingWizard", title), body, iconKind, buttonSet);
}

// Fills in the dialog without connecting. The fields are found by object name; findChild() returns
// null for a name that is gone from the form, and the call on it would crash, so renaming a field
// means changing it here too. The password is a parameter because one entry needs it empty.
DatabaseConnection *connectionDialog(const QString &password)
{
    auto *d = new DatabaseConnection(service()->m_database);
    d->findChild<QLineEdit *>(QStringLiteral("lineEdit_host"))->setText(QStringLiteral("records.example.lan"));
    d->findChild<QLineEdit *>(QStringLiteral("lineEdit_user"))->setText(QStringLiteral("eraser"));
    d->findChild<QLineEdit *>(QStringLiteral("lineEdit_password"))->setText(password);
    d->findChild<QLineEdit *>(QStringLiteral("lineEdit_database"))->setText(QStringLiteral("kestrova_records"));
    d->findChild<QSpinBox *>(QStringLiteral("spinBox_port"))->setValue(3306);
    return d;
}

// The start-up with complete database settings for a server that does not answer: it tells
// that records are not stored. (No main window: the tour sets no factory.)
SplashScreenDlg *startUpWithoutServer()
{
    // Listening on port 0 makes the system pick a free port. Its number has to be read before
    // close(), which resets it to 0. Once closed, nothing listens there, so a connection is
    // refused quickly instead of waiting for a timeout. The settings keep pointing to this port
    // after the function returns.
    QTcpServer port;
    port.listen(QHostAddress::LocalHost, 0);
    KestrovaFileEraser *s = service();
    s->storedSettings().m_databaseHost = QStringLiteral("127.0.0.1");
    s->storedSettings().m_databaseUser = QStringLiteral("eraser");
    s->storedSettings().m_databasePassword = QStringLiteral("secret");
    s->storedSettings().m_databasePort = port.serverPort();
    port.close();
    return new SplashScreenDlg;
}

// Put into the text field by the LicenseAgreement entry once the dialog is built, replacing what
// the dialog holds by then.
const char *const kAgreementSample =
    "END-USER LICENCE AGREEMENT\n\n"
    "Please read this agreement carefully before you use Kestrova File Eraser. By choosing \"I Agree\" you "
    "accept its terms.\n\n"
    "1. The program erases the data you choose beyond recovery. Erased data cannot be restored.\n"
    "2. Keep copies of everything you may need before you erase it.\n";

// The main window in its work view with the page of a menu entry.
KestrovaMain *mainWindowWithPage(KestrovaMain::PageSlot pageSlot)
{
    // The page is opened through the menu button's own slot, so the main window goes through the
    // same steps as on a click. The window has no parent and belongs to the caller.
    auto *w = new KestrovaMain;
    (w->*pageSlot)();
    return w;
}

// Files and folders of the user's own, some of them on the exclusion list (one of its entries
// on a drive that is not there now).
void writeUserFiles()
{
    const QString home = QStringLiteral("C:\\Users\\alice");
    for (const char *folder : {"Documents\\Contracts\\2024", "Documents\\Tax Returns", "Pictures\\Family Holidays",
                               "Music", "Projects\\Website"})
        platform::fs::createDirectories(home + QStringLiteral("\\") + QLatin1String(folder));
    // The two contracts, the tax return and the photo have the sizes that the sample records in
    // TourReports.cpp give them, so the pictures agree with each other; change both together.
    const std::pair<const char *, int> files[] = {{"Documents\\Contracts\\2024\\Lease agreement.pdf", 183'422},
                                                  {"Documents\\Contracts\\Service contract.docx", 48'610},
                                                  {"Documents\\Tax Returns\\Return 2023 (final).pdf", 2'611'904},
                                                  {"Pictures\\Family Holidays\\beach.jpg", 3'411'003},
                                                  {"Projects\\Website\\index.html", 12'044},
                                                  {"Budget 2024.xlsx", 96'300}};
    // Real content of the stated length, since pages read the size from the disk. Together the
    // files take about 6.4 MB.
    for (const auto &[file, size] : files)
        platform::fs::writeAll(home + QStringLiteral("\\") + QLatin1String(file), QByteArray(size, 'k'));
}

// Method and verification mode are set before the window is made, which then shows them. The
// entries pass method 9, and 0 for the locked view. With a null tab the window stays on the tab it
// opens with; otherwise the named button is clicked.
QWidget *settingsWindow(const char *tab, int method)
{
    service()->storedSettings().m_algorithmIndex = method;
    service()->storedSettings().m_verificationMode = 1;
    auto *w = new Setting;
    if (tab)
        w->findChild<QPushButton *>(QLatin1String(tab))->click();
    return w;
}

QWidget *exclusionList()
{
    writeUserFiles();
    // One entry per line: a digit, a bar and the path with forward slashes. The digit does not
    // tell folders from files, as both values stand before both kinds here. The file has to be
    // written before the Setting window is built, or the window would show the earlier list.
    platform::fs::writeAll(service()->m_appDir + QStringLiteral("/IgnoreFileList"),
                           "1|C:/Users/alice/Documents/Contracts\r\n"
                           "0|C:/Users/alice/Budget 2024.xlsx\r\n"
                           "1|E:/Backup/Archive 2019\r\n"
                           "1|C:/Users/alice/Documents/Tax Returns/Return 2023 (final).pdf\r\n"
                           "0|C:/Users/alice/Pictures/Family Holidays\r\n");
    return settingsWindow("pushButton_IgnoreFileList", 9);
}

// The chooser as the exclusion list opens it, in the user's folder, in the look of the
// Windows theme (here the same as the program's).
QWidget *chooser(bool folders, const char *context = "Setting")
{
    writeUserFiles();
    // The two values run in opposite directions: m_theme 0 is the light look and needs
    // AppsUseLightTheme 1, while any other theme needs 0. It is written before Build(), so the
    // dialog finds it when it is made.
    platform::Settings(QStringLiteral("HKEY_CURRENT_USER\\Software\\Microsoft\\Windows\\CurrentVersion\\Themes\\Personalize"))
        .setValue(QStringLiteral("AppsUseLightTheme"), service()->storedSettings().m_theme != 0 ? 0 : 1);
    QFileDialog *d = FileFolderChooser::Build(context, FileFolderChooser::Size::Fixed);
    d->setAttribute(Qt::WA_DeleteOnClose);
    // QFileDialog works on the file system of the machine the tour runs on, so the Windows path is
    // mapped to its host path first.
    d->setDirectory(platform::fs::hostPath(QStringLiteral("C:\\Users\\alice")));
    if (folders)
        FileFolderChooser::FolderCheckBox(d)->setChecked(true);
    return d;
}

// The files page with rows: folders, files, an unticked row and a folder that holds a
// protected location (the profile's AppData), which its row marks.
QWidget *filesPageWithRows()
{
    writeUserFiles();
    // This folder has to exist before the profile folder is added as a row below, because it is
    // the protected location that row is marked for.
    platform::fs::createDirectories(QStringLiteral("C:\\Users\\alice\\AppData\\Local\\Cache"));
    platform::fs::writeAll(QStringLiteral("C:\\Users\\alice\\AppData\\Local\\Cache\\data.bin"), QByteArray(40'960, 'c'));
    KestrovaMain *w = mainWindowWithPage(&KestrovaMain::on_pushButton_EraseFilesFolders_2_clicked);
    for (const char *p : {"C:\\Users\\alice\\Documents", "C:\\Users\\alice\\Pictures\\Family Holidays\\beach.jpg",
                          "C:\\Users\\alice\\Budget 2024.xlsx", "C:\\Users\\alice\\Projects", "C:\\Users\\alice"})
        w->m_FileFolder->AddItem(QString::fromLatin1(p));
    // Index 3 is the fourth path of the list above, the Projects folder, and the click takes its
    // tick away. The order of the list and this index have to change together.
    w->m_FileFolder->onTableCellClicked(3, 0);
    return w;
}

QWidget *searchErase()
{
    // The theme is applied here by hand, with the same test as elsewhere: 0 is light, anything
    // else dark.
    auto *s = new Search_erase;
    if (service()->storedSettings().m_theme != 0)
        s->ApplyDarkTheme();
    else
        s->ApplyLightTheme();
    // The field named textEdit is a QLineEdit in spite of its name; asking findChild() for a
    // QTextEdit would give null.
    s->findChild<QLineEdit *>(QStringLiteral("textEdit"))->setText(QStringLiteral("report;invoice"));
    s->findChild<QLineEdit *>(QStringLiteral("lineEdit"))->setText(QStringLiteral("C:\\Users\\alice\\Documents"));
    return s;
}

// A box with the plain button set 0. Unlike messageBox(), it takes the finished body, so the
// caller translates the text, fills its places and escapes what is not markup.
QWidget *settingsMessage(const char *context, const char *title, const QString &body, int iconKind)
{
    return new MassageBoxDlg(tr(context, title), body, iconKind, 0);
}

// The restart notice of the run's language, as the Settings window shows it.
QWidget *restartNotice()
{
    // The source text itself is already in the loaded language. If the catalogue has no entry for
    // it, translate() returns it as it stands and the notice is still in the right language. Any
    // language other than German and Japanese gets the English sentence.
    const KestrovaFileEraser *s = service();
    const char *notice = s->m_loadedLanguage == LanguageGerman     ? "Die Sprachänderung wird wirksam, sobald Sie die App neu starten."
                         : s->m_loadedLanguage == LanguageJapanese ? "言語の変更はアプリを再起動すると有効になります."
                                                 : "Language change will take effect once you restart the app.";
    return settingsMessage("Setting", "Settings", tr("Setting", notice).toHtmlEscaped(), 0);
}

// The main window on a volume page with the card of drive D: ticked.
KestrovaMain *volumePageTicked(bool wholeVolume)
{
    KestrovaMain *w = mainWindowWithPage(wholeVolume ? &KestrovaMain::on_pushButton_EraseVolume_2_clicked
                                                     : &KestrovaMain::on_pushButton_EraseUnusedSpace_2_clicked);
    // Cards and drives are matched by position: card i belongs to drive i of the service's list.
    // The loop stops at the shorter of the two, and without a drive D: the page simply stays
    // unticked.
    const QList<DiskCardWidget *> &cards = wholeVolume ? w->m_EraseVolume->m_cards : w->m_freespace->m_cards;
    for (qsizetype i = 0; i < cards.size() && i < service()->driveList().m_drives.size(); ++i)
        if (service()->driveList().m_drives.at(i).m_root == QLatin1String("D:\\"))
            cards.at(i)->setChecked(true);
    return w;
}

// A volume page with a Google Drive account's card, as its client records the account (with
// its storage figures or without); ticked when the installation's token program is there, else
// disabled with the reason. The records and the program go once the page is built (the cards
// stay as built).
KestrovaMain *googleDrivePage(bool wholeVolume, bool tokenProgram)
{
    const QString accounts = QStringLiteral("HKEY_CURRENT_USER\\Software\\Google\\DriveFS\\Accounts");
    {
        // The block ends the life of this settings object before the page is built and reads the
        // same key.
        platform::Settings account(accounts + QStringLiteral("\\118204"));
        account.setValue(QStringLiteral("UserEmail"), QStringLiteral("erin.long-name@example.test"));
        if (tokenProgram) {
            // 15 GiB of storage with 6 GiB used leaves 9 GiB free, the same amount the progress
            // window of googleDriveProgress() has as its total. Without the token program no
            // figures are written, so that page also shows an account without them.
            account.setValue(QStringLiteral("QuotaBytes"), qulonglong(15) << 30);
            account.setValue(QStringLiteral("UsedBytes"), qulonglong(6) << 30);
        }
    }
    const QString program = platform::winpath::join(platform::winpath::toNative(service()->m_appDir),
                                                    QStringLiteral("generate_token_json.exe"));
    if (tokenProgram)
        platform::fs::writeAll(program, "MZ");
    // The account's registry values and the program file have to be in place by now, as the page
    // makes its cards from them while it opens.
    KestrovaMain *w = mainWindowWithPage(wholeVolume ? &KestrovaMain::on_pushButton_EraseVolume_2_clicked
                                                     : &KestrovaMain::on_pushButton_EraseUnusedSpace_2_clicked);
    const QList<DiskCardWidget *> &cards = wholeVolume ? w->m_EraseVolume->m_cards : w->m_freespace->m_cards;
    // A disabled card is passed over, so without the token program the page keeps the unticked
    // card with its reason.
    for (qsizetype i = 0; i < cards.size() && i < service()->driveList().m_drives.size(); ++i)
        if (service()->driveList().m_drives.at(i).m_cloud == CloudDrive::GoogleDrive && cards.at(i)->isAvailable())
            cards.at(i)->setChecked(true);
    platform::Settings(accounts).remove(QString());
    platform::fs::deleteFile(program);
    // Takes the removed account out of the shared drive list again; otherwise volume pages built
    // later would still show it.
    service()->RefreshDriveList();
    return w;
}

// Erase Volume's question for a cloud account (the main window's text of that source).
QWidget *accountQuestion(const char *source, const char *account)
{
    // source is the translation key and has to equal the main window's literal, including its
    // markup. %1 takes the colour and %2 the account.
    const QString body = tr("KestrovaMain", source).arg(headlineColour(), QLatin1String(account));
    return new MassageBoxDlg(tr("KestrovaMain", "Erase Volume"), body, 1, 8);
}

// The confirmation as Erase Now opens it: the page's list built (two files and their folder, or
// drive D:), so that it states what will be erased.
QWidget *confirmation(int page)
{
    // Both kinds of list are emptied first, so that nothing chosen for an earlier window is
    // counted in this confirmation.
    KestrovaFileEraser *s = service();
    s->ClearSelectionLists();
    s->ClearErasureList();
    // Page numbers are not category numbers. Here 2 is the whole volume and 3 the free space,
    // while m_eraseCategory uses 3 and 1 for them; 0 is the files page.
    s->navigation().m_currentPage = page;
    constexpr qint64 GiB = qint64(1) << 30;
    if (page >= 2) {
        s->navigation().m_selectedVolumes = {QStringLiteral("D:\\")};
        s->navigation().m_selectedVolumeLabel = QStringLiteral("Data");
        s->navigation().m_volumeTotalBytes = 500 * GiB;
        // The whole volume is erased on page 2, so both figures are 500 GiB; on page 3 just the
        // 120 GiB of free space count.
        s->navigation().m_volumeEraseBytes = page == 2 ? 500 * GiB : 120 * GiB;
    } else {
        const QString folder = QStringLiteral("C:\\Users\\alice\\Documents\\Old Contracts");
        s->erasureList().m_selectedPaths = {folder};
        // The files are 1.5 MiB and 0.5 MiB, so the confirmation speaks of 2 MiB. The folder is
        // added after its files and with size 0, because its content is already counted.
        s->AddErasureItem(QStringLiteral("x"), std::nullopt, folder + QStringLiteral("\\2019.pdf"), 1572864, ErasureItem::KindFile, 6);
        s->AddErasureItem(QStringLiteral("x"), std::nullopt, folder + QStringLiteral("\\2020.pdf"), 524288, ErasureItem::KindFile, 6);
        s->AddErasureItem(QStringLiteral("x"), std::nullopt, folder, 0, ErasureItem::KindFolder, 6);
    }
    // Made last, because the confirmation takes its text from the lists and the navigation state
    // set above.
    return new ErasureSummary;
}

// Takes the status as its English key: the row shows the translation, while completed is decided
// on the key and so comes out right in every language. An erased value of -1 is the default for
// rows that give no such figure.
ProcessResult::Item resultItem(const QString &path, qint64 size, const char *status, qint64 total = 0,
                               qint64 erased = -1)
{
    ProcessResult::Item i;
    i.path = path;
    i.size = size;
    i.totalBytes = total;
    i.erasedBytes = erased;
    i.status = tr("MainWipeThread", status);
    i.completed = QLatin1String(status) == QLatin1String("Completed");
    return i;
}

// The result page of a files and folders process: every item completed, or stopped, or some failed.
KestrovaMain *filesResult(bool stopped, bool failures)
{
    KestrovaMain *w = mainWindowWithPage(&KestrovaMain::on_pushButton_EraseFilesFolders_2_clicked);
    // The category is set before OnProcessCompleted(), so the main window opens the result view of
    // the right kind. ShowResults() comes after both and fills the page that is then in view.
    service()->navigation().m_eraseCategory = CategoryFilesFolders;
    w->OnProcessCompleted();
    ProcessResult r;
    r.category = 2;
    r.stopped = stopped;
    const QString home = QStringLiteral("C:\\Users\\alice\\Documents\\");
    // stopped wins over failures when both are set. Stopped gives two completed and three aborted
    // rows; failures alone gives two completed, two failed and one ignored; with neither, all five
    // are completed.
    r.items = {resultItem(home + "Contracts\\2024\\Lease agreement.pdf", 183'422, "Completed"),
               resultItem(home + "Contracts\\Service contract.docx", 48'610, "Completed"),
               resultItem(home + "Tax Returns\\Return 2023 (final).pdf", 2'611'904,
                          stopped ? "Aborted" : failures ? "Failed" : "Completed"),
               resultItem(home + "Tax Returns\\Receipts.zip", 9'310'221,
                          stopped ? "Aborted" : failures ? "Ignored" : "Completed"),
               resultItem(home + "Tax Returns", 0, stopped ? "Aborted" : failures ? "Failed" : "Completed")};
    w->m_EraseSummary->fileFolderSummary()->ShowResults(r);
    return w;
}

// The Erase Traces page on its system tab, two traces chosen in the selection file.
KestrovaMain *tracesPageTicked()
{
    platform::fs::createDirectories(service()->m_appDir + QStringLiteral("/KVFTask"));
    // The page reads this selection file when it opens, one trace per line, so it has to be
    // written before the window is made.
    platform::fs::writeAll(service()->m_appDir + QStringLiteral("/KVFTask/EraseTraces"),
                           "C:\\Windows\\SoftwareDistribution\r\nC:\\Windows\\Temp\\*\r\n");
    KestrovaMain *w = mainWindowWithPage(&KestrovaMain::on_pushButton_EraseTraces_2_clicked);
    w->m_EraseTraces->form()->tabWidget_Internet->setCurrentIndex(2);
    return w;
}

// The Erase Traces page on its browsing tab: Firefox opened down to its profile's items, its
// cookies chosen, Chrome opened down to its profile.
KestrovaMain *tracesPageBrowsers()
{
    KestrovaMain *w = mainWindowWithPage(&KestrovaMain::on_pushButton_EraseTraces_2_clicked);
    w->m_EraseTraces->form()->tabWidget_Internet->setCurrentIndex(1);
    // Tree and tab share their numbers: 0 is the applications, 1 the browsers. value() returns a
    // null pointer when there are fewer trees, where at() would be an error, and the check below
    // then leaves the page as it is.
    QTreeWidget *tree = w->m_EraseTraces->trees().value(1);
    if (!tree || tree->topLevelItemCount() == 0)
        return w;
    QTreeWidgetItem *root = tree->topLevelItem(0);
    for (int i = 0; i < root->childCount(); ++i) {
        QTreeWidgetItem *browser = root->child(i);
        const bool firefox = browser->text(0) == QLatin1String("Mozilla Firefox");
        if (!firefox && browser->text(0) != QLatin1String("Google Chrome"))
            continue;
        // Goes down the first child of every level and opens each node that has children. Other
        // profiles next to the first stay closed, which keeps the picture short.
        for (QTreeWidgetItem *item = browser; item && item->childCount() > 0; item = item->child(0))
            item->setExpanded(true);
        // The levels below a browser are the user, the profile and the profile's items, so this is
        // the first item of the first profile. child(0) returns null on an empty level; the tests
        // run from the top down, so none of them is made on a null item.
        if (firefox && browser->child(0) && browser->child(0)->child(0) && browser->child(0)->child(0)->child(0))
            browser->child(0)->child(0)->child(0)->setCheckState(0, Qt::Checked);   // as a click does: the file too
    }
    return w;
}

// The application traces opened: the families, their applications and an installed one's nodes
// (the peer-to-peer family closed for the other applications).
KestrovaMain *tracesApplications(bool others)
{
    KestrovaMain *w = mainWindowWithPage(&KestrovaMain::on_pushButton_EraseTraces_2_clicked);
    w->m_EraseTraces->form()->tabWidget_Internet->setCurrentIndex(0);
    if (w->m_EraseTraces->trees().isEmpty())
        return w;
    QTreeWidget *tree = w->m_EraseTraces->trees().first();
    // Depth counts from 0, so this opens the top level and three levels below it. The second
    // family is then closed again when the others are wanted, which moves the applications after
    // it up into view.
    tree->expandToDepth(3);
    if (others && tree->topLevelItem(0) && tree->topLevelItem(0)->childCount() > 1)
        tree->topLevelItem(0)->child(1)->setExpanded(false);
    return w;
}

// The Erase Traces page's applications: every node with an enabled child opened (the tour's
// machine has Word, Thunderbird and Skype installed), from the top or scrolled to the end.
KestrovaMain *tracesApplicationsOpened(bool toEnd)
{
    KestrovaMain *w = mainWindowWithPage(&KestrovaMain::on_pushButton_EraseTraces_2_clicked);
    const QList<QTreeWidget *> trees = w->m_EraseTraces->trees();
    if (trees.isEmpty())
        return w;
    // The iterator visits closed nodes too, so the whole tree is covered. A node is opened as soon
    // as one of its children is enabled; nodes whose children are all disabled, such as
    // applications that are not installed, stay closed. Opening a node twice changes nothing.
    for (QTreeWidgetItemIterator it(trees.first()); *it; ++it)
        for (int i = 0; i < (*it)->childCount(); ++i)
            if (!(*it)->child(i)->isDisabled())
                (*it)->setExpanded(true);
    // After the nodes are opened, because opening them makes the tree longer.
    if (toEnd)
        trees.first()->scrollToBottom();
    return w;
}

// The result page of a traces process: every trace erased (and one chosen item found nothing),
// or one that could not be.
KestrovaMain *tracesResult(bool failures)
{
    KestrovaMain *w = mainWindowWithPage(&KestrovaMain::on_pushButton_EraseTraces_2_clicked);
    service()->navigation().m_eraseCategory = CategoryTraces;
    w->OnProcessCompleted();
    ProcessResult r;
    r.category = 0;
    const QString roaming = QStringLiteral("C:\\Users\\alice\\AppData\\Roaming\\Microsoft\\Windows\\");
    r.items = {resultItem(roaming + "Recent\\Quarterly report.lnk", 1'204, "Completed"),
               resultItem(roaming + "Recent\\Holiday photos.lnk", 986, "Completed"),
               resultItem(QStringLiteral("C:\\Windows\\Temp\\setup-4711.log"), 48'610, failures ? "Failed" : "Completed"),
               resultItem(service()->m_currentUserSid + "\\Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\"
                                                        "RunMRU\\a",
                          12, "Completed")};
    // A chosen item with nothing to erase has its own row.
    if (!failures)
        w->m_EraseSummary->tracesSummary()->setNothingFound({QStringLiteral("Mozilla Firefox > alice > DEFAULT-RELEASE > Session Restore")});
    w->m_EraseSummary->tracesSummary()->ShowSummary(r);
    return w;
}

// The result page of a volume process (category 1 free space, 3 whole volume).
KestrovaMain *volumeResult(int category, const char *status, bool stopped)
{
    KestrovaMain *w = mainWindowWithPage(category == 1 ? &KestrovaMain::on_pushButton_EraseUnusedSpace_2_clicked
                                                       : &KestrovaMain::on_pushButton_EraseVolume_2_clicked);
    service()->navigation().m_eraseCategory = category;
    w->OnProcessCompleted();
    ProcessResult r;
    r.category = category;
    r.stopped = stopped;
    // 500 GiB. A whole volume has this as its size, and its erased bytes are all of it when
    // completed, otherwise 96'636'764'160, which is 90 GiB or 18 percent. The free space row keeps
    // the default of -1 for erased bytes.
    const qint64 total = 500LL << 30;
    r.items = {category == 1 ? resultItem(QStringLiteral("D:\\"), 312'744'177'664, status, total)
                             : resultItem(QStringLiteral("D:\\"), total, status, total,
                                          QLatin1String(status) == QLatin1String("Completed") ? total : 96'636'764'160)};
    // 16 MiB, added for the failed free space process alone, as the reason its row gives.
    if (category == 1 && QLatin1String(status) == QLatin1String("Failed"))
        r.items.first().unreachedBytes = 16LL << 20;   // the file system's reserve, not reached
    w->m_EraseSummary->freeSpaceSummary()->ShowResults(r);
    return w;
}

// The Scheduler page's views: a new files task with its items, and the existing tasks
// (registered with the machine's scheduler, which keeps them in its store only here).
template <typename Signal> void waitForPage(Scheduler *page, Signal signal)
{
    // Runs the event loop until the page sends the signal. The signal has to come after this call:
    // one sent earlier is missed, and the wait then lasts the full 30 seconds. A timeout is not
    // reported; the page is shown as far as it has got. The loop is the receiver of both
    // connections, so they end with it when the function returns.
    QEventLoop loop;
    QObject::connect(page, signal, &loop, &QEventLoop::quit);
    QTimer::singleShot(30000, &loop, &QEventLoop::quit);
    loop.exec();
}

QWidget *schedulerNewTask()
{
    writeUserFiles();
    KestrovaMain *w = mainWindowWithPage(&KestrovaMain::on_pushButton_Scheduler_2_clicked);
    Scheduler *page = w->m_Scheduler;
    page->on_pushButton_FileFolders_clicked();
    page->findChild<QLineEdit *>(QStringLiteral("lineEdit"))->setText(QStringLiteral("Weekly documents"));
    // The sizes of the chosen paths are worked out while the event loop runs. Without the wait
    // below, the picture would show the items before their sizes are known.
    page->AddChosenPaths({QStringLiteral("C:\\Users\\alice\\Documents"), QStringLiteral("C:\\Users\\alice\\Budget 2024.xlsx")});
    waitForPage(page, &Scheduler::itemsSized);
    return w;
}

// A task has two halves that belong together by name: the entry in the machine's scheduler and a
// list file of the same name in KVFTask. Both have to be made here for the page to show a schedule
// together with its items.
void registerTourTask(const QString &name, const QStringList &schedule)
{
    const QString appDir = service()->m_appDir;
    const QString action = scheduledtasks::taskAction(appDir, platform::winpath::toNative(appDir + QStringLiteral("/kvf.exe")), name);
    // /f replaces a task of the same name without asking, so building the window again does not
    // stop at a question. The schedule arguments follow the fixed ones.
    platform::ProcessRunner::run(QStringLiteral("schtasks"),
                                 QStringList{"/create", "/f", "/tn", name, "/tr", action} + schedule);
    platform::fs::createDirectories(appDir + QStringLiteral("/KVFTask"));
    // The paths come first, then an empty line, then the count of files.
    platform::fs::writeAll(appDir + QStringLiteral("/KVFTask/") + name, "C:/Users/alice/Documents\r\n\r\nTotalFiles=1\r\n");
}

QWidget *schedulerExistingTasks()
{
    registerTourTask(QStringLiteral("Weekly documents"), {"/sc", "weekly", "/d", "FRI", "/st", "18:30"});
    registerTourTask(QStringLiteral("Month end"), {"/sc", "monthly", "/d", "28", "/st", "22:00"});
    // A list file without a registered task, to show next to the two complete ones.
    platform::fs::writeAll(service()->m_appDir + QStringLiteral("/KVFTask/Old list"), "C:/Users/alice/Music\r\n");
    KestrovaMain *w = mainWindowWithPage(&KestrovaMain::on_pushButton_Scheduler_2_clicked);
    Scheduler *page = w->m_Scheduler;
    // The files kind is chosen first, as the list of existing tasks is opened from within it.
    page->on_pushButton_FileFolders_clicked();
    page->on_ExtingTakBtn_clicked();
    waitForPage(page, &Scheduler::tasksListed);
    return w;
}

QWidget *rescheduleDialog()
{
    // The name is that of a task registerTourTask() makes for the existing tasks view. That entry
    // stands before this one in the list, and this builder does not register the task itself.
    auto *d = new Rescheduletask(QStringLiteral("Weekly documents"));
    d->setAttribute(Qt::WA_DeleteOnClose);
    d->findChild<QComboBox *>(QStringLiteral("comboBox"))->setCurrentIndex(2);
    return d;
}

// Finds a window opened by code that does not hand it back. Returns null when no top-level window
// has the name.
QWidget *topLevelNamed(const QString &objectName)
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->objectName() == objectName)
            return w;
    return nullptr;
}

// The installer download, in progress (a server that takes the connection and never answers)
// or failed (no server).
QWidget *installerDownload(bool failed)
{
    // Static, so the server outlives this function and the connection stays open while the picture
    // is taken. It never answers the TLS handshake of the https address, so the download neither
    // proceeds nor fails. A second call uses the server that is already listening.
    static QTcpServer silent;
    if (!silent.isListening())
        silent.listen(QHostAddress::LocalHost);
    // The link has to be stored before the download window is made, because the window starts from
    // it. An empty link gives the failed case.
    platform::Settings(QStringLiteral("HKEY_CURRENT_USER\\SOFTWARE\\Korvane\\Kestrova File"))
        .setValue(QStringLiteral("UpdateLink"),
                  failed ? QString() : QStringLiteral("https://127.0.0.1:%1").arg(silent.serverPort()));
    auto *download = new QDownloadApp(QStringLiteral("7.0.0.0"), nullptr);
    if (failed) {
        auto *close = download->findChild<QPushButton *>(QStringLiteral("CloseButton"));
        // Handles events until the failure has brought up the close button, at most 200 rounds of
        // 20 ms, about four seconds. isHidden() is asked instead of isVisible(), because a child
        // of a window that is not shown is never visible, even when it has been told to show.
        for (int i = 0; i < 200 && close->isHidden(); ++i)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    } else {
        // Reports 3.5 MiB of 10 MiB, so the bar stands at 35 percent. The slot is called by name:
        // if it is renamed or its parameter types change, this still compiles, but the call fails
        // at run time and the bar stays where it was.
        QMetaObject::invokeMethod(download, "OnDownloadProgress", Q_ARG(qint64, 7 * 1048576 / 2), Q_ARG(qint64, 10 * 1048576));
    }
    return download;
}

} // namespace

// The list is made on the first call and lives as long as the process, so the returned reference
// stays valid. Making it builds no window; that happens when an entry's function is called.
// Entries that use shared state see what the entries called before them have left, so moving one
// can change its picture.
const QList<TourWindow> &tourWindows()
{
    static const QList<TourWindow> windows = {
        {"KestrovaMain", [] { return new KestrovaMain; }},
        {"KestrovaMain-FilesFolders", [] { return mainWindowWithPage(&KestrovaMain::on_pushButton_EraseFilesFolders_2_clicked); }},
        {"KestrovaMain-FreeSpace", [] { return mainWindowWithPage(&KestrovaMain::on_pushButton_EraseUnusedSpace_2_clicked); }},
        {"KestrovaMain-Traces", [] { return mainWindowWithPage(&KestrovaMain::on_pushButton_EraseTraces_2_clicked); }},
        {"KestrovaMain-Traces-ticked", [] { return tracesPageTicked(); }},
        {"KestrovaMain-Traces-browsers", [] { return tracesPageBrowsers(); }},
        {"KestrovaMain-Traces-PeerToPeer", [] { return tracesApplications(false); }},
        {"KestrovaMain-Traces-OtherApplications", [] { return tracesApplications(true); }},
        {"KestrovaMain-Traces-applications", [] { return tracesApplicationsOpened(false); }},
        {"KestrovaMain-Traces-applications-end", [] { return tracesApplicationsOpened(true); }},
        {"KestrovaMain-Volume", [] { return mainWindowWithPage(&KestrovaMain::on_pushButton_EraseVolume_2_clicked); }},
        {"KestrovaMain-Scheduler", [] { return mainWindowWithPage(&KestrovaMain::on_pushButton_Scheduler_2_clicked); }},
        {"KestrovaMain-Scheduler-NewTask", [] { return schedulerNewTask(); }},
        {"KestrovaMain-Scheduler-ExistingTasks", [] { return schedulerExistingTasks(); }},
        {"Rescheduletask", [] { return rescheduleDialog(); }},
        {"FileFolderChooser-Scheduler", [] { return chooser(true, "Scheduler"); }},
        {"KestrovaMain-Reports",
         []() -> QWidget * {
             // Without a records server there is no window for this entry.
             return tour::prepareReportRecords() ? mainWindowWithPage(&KestrovaMain::on_pushButton_Reports_2_clicked)
                                                 : nullptr;
         }},
        {"KestrovaMain-ReportSettings",
         []() -> QWidget * {
             // The return type is written out because the two returns differ: nullptr and
             // KestrovaMain * would not give one deduced type.
             if (!tour::prepareReportRecords())
                 return nullptr;
             KestrovaMain *w = mainWindowWithPage(&KestrovaMain::on_pushButton_Reports_2_clicked);
             // The button exists once the Reports page has been opened, so the page comes first.
             w->findChild<QPushButton *>(QStringLiteral("pushButton_ReportSettings"))->click();
             return w;
         }},
        {"ReportSaveDlg", [] { return tour::reportSaveDialog(); }},
        {"ReportPreviewDlg", [] { return tour::reportPreview(); }},
        {"ReportPdf-page1", [] { return tour::reportPdfFirstPage(); }},
        {"KestrovaMain-FreeSpace-ticked", [] { return volumePageTicked(false); }},
        {"KestrovaMain-Volume-ticked", [] { return volumePageTicked(true); }},
        {"KestrovaMain-FreeSpace-GoogleDrive", [] { return googleDrivePage(false, true); }},
        {"KestrovaMain-Volume-GoogleDrive", [] { return googleDrivePage(true, true); }},
        {"KestrovaMain-Volume-GoogleDrive-noSignInProgram", [] { return googleDrivePage(true, false); }},
        {"ErasureSummary", [] { return confirmation(0); }},
        {"ErasureSummary-FreeSpace", [] { return confirmation(3); }},
        {"ErasureSummary-CopyOnWrite",
         [] {
             // The cast holds because confirmation() makes an ErasureSummary on every path, though
             // it returns it as a QWidget.
             auto *w = static_cast<ErasureSummary *>(confirmation(0));
             w->ShowCopyOnWriteNote();
             return w;
         }},
        {"ErasureSummary-Volume", [] { return confirmation(2); }},
        {"MassageBoxDlg-EraseVolume",
         [] {
             // The text is the main window's own literal, as the translation is found by it. The
             // places are colour, drive, label with drive, and size; the 500.00 GB agrees with the
             // volume in confirmation().
             const QString body = tr("KestrovaMain", "<span style='color:%1; font-weight:bold;'>All Data on %2 Will Be "
                                                     "Lost</span><br>Everything on the volume %3 (%4) will be erased "
                                                     "beyond recovery, also its file system. Do you want to erase it?")
                                      .arg(headlineColour(), QStringLiteral("D:"), QStringLiteral("Data (D:)"),
                                           QStringLiteral("500.00 GB"));
             return new MassageBoxDlg(tr("KestrovaMain", "Erase Volume"), body, 1, 8);
         }},
        {"MassageBoxDlg-EraseCloudAccount",
         [] {
             return accountQuestion("<span style='color:%1; font-weight:bold;'>All Files of the Account Will Be "
                                    "Deleted</span><br>Everything in the cloud account %2 will be deleted. Deleted files "
                                    "stay in the provider's deleted-files area as long as the provider keeps them. Do "
                                    "you want to erase it?",
                                    "ann.long-name@example.test");
         }},
        {"MassageBoxDlg-EraseGoogleDriveAccount",
         [] {
             return accountQuestion("<span style='color:%1; font-weight:bold;'>All Files of the Account Will Be "
                                    "Deleted</span><br>Everything in the Google Drive account %2 will be deleted "
                                    "permanently, without going to its trash, and cannot be restored. Do you want to "
                                    "erase it?",
                                    "erin.long-name@example.test");
         }},
        {"MassageBoxDlg-NoVolumeSelected",
         [] {
             const QString body = tr("KestrovaMain", "<span style='color:%1; font-weight:bold;'>No Volume Selected</span>"
                                                     "<br>Select a volume to proceed with free space erasure.")
                                      .arg(headlineColour());
             return new MassageBoxDlg(tr("KestrovaMain", "Select to Erase"), body, 0, 0);
         }},
        {"KestrovaMain-Result-Files-Completed", [] { return filesResult(false, false); }},
        {"KestrovaMain-Result-Files-Aborted", [] { return filesResult(true, false); }},
        {"KestrovaMain-Result-Files-Failed", [] { return filesResult(false, true); }},
        {"KestrovaMain-Result-Traces-Completed", [] { return tracesResult(false); }},
        {"KestrovaMain-Result-Traces-Failed", [] { return tracesResult(true); }},
        {"KestrovaMain-Result-FreeSpace-Completed", [] { return volumeResult(1, "Completed", false); }},
        {"KestrovaMain-Result-FreeSpace-Failed", [] { return volumeResult(1, "Failed", false); }},
        {"KestrovaMain-Result-Volume-Completed", [] { return volumeResult(3, "Completed", false); }},
        {"KestrovaMain-Result-Volume-Aborted", [] { return volumeResult(3, "Aborted", true); }},
        {"MassageBoxDlg-NoUpdates",
         [] {
             const QString body = tr("KestrovaMain", "<span style='color:%1; font-weight:bold;'>Update Wizard</span><br>"
                                                     "Application has all latest updates.")
                                      .arg(headlineColour());
             return new MassageBoxDlg(tr("KestrovaMain", "Update"), body, 0, 0);
         }},
        {"MassageBoxDlg-UpdateCheckFailed",
         [] {
             const QString body = tr("KestrovaMain", "<span style='color:%1; font-weight:bold;'>Update Wizard</span><br>"
                                                     "Could not check for updates: the update server could not be reached.")
                                      .arg(headlineColour());
             return new MassageBoxDlg(tr("KestrovaMain", "Update"), body, 1, 0);
         }},
        {"QMajorUpdate", [] { return new QMajorUpdate(QStringLiteral("7.0.0.0"), nullptr); }},
        {"QMinorUpdate", [] { return new QMinorUpdate(QStringLiteral("6.0.1.0"), nullptr); }},
        {"QDownloadApp", [] { return installerDownload(false); }},
        {"QDownloadApp-failed", [] { return installerDownload(true); }},
        {"UpdateWizard", [] { return new UpdateWizard; }},
        {"MassageBoxDlg-HelpProblem",
         [] {
             // Two lookups in different contexts: the service object's sentence, then the main
             // window's frame around it. The sentence is escaped before it goes into the frame,
             // because it carries quotes and a path and the frame is markup.
             const QString problem = tr("KestrovaFileEraser", "The help manual \"%1\" is not opened: only a web address "
                                                              "or a PDF, HTML or CHM document in the program folder can "
                                                              "be the help manual.")
                                         .arg(QStringLiteral("C:\\Tools\\manual.exe"));
             const QString body = tr("KestrovaMain", "<span style='color:%1; font-weight:bold;'>Help Manual</span><br>%2")
                                      .arg(headlineColour(), problem.toHtmlEscaped());
             return new MassageBoxDlg(tr("KestrovaMain", "Open Help Manual"), body, 1, 0);
         }},
        {"WipingWizard", [] { return progressWindow(2, 1'932'735'283, 4'831'838'208, kLongPath); }},
        {"WipingWizard-GoogleDrive", [] { return googleDriveProgress(); }},
        {"WipingWizard-volume",
         [] { return progressWindow(3, 402'653'184'000, 1'000'204'886'016, QStringLiteral("\\\\.\\D:")); }},
        {"DatabaseConnection", [] { return connectionDialog(QStringLiteral("secret")); }},
        {"DatabaseConnection-problem",
         []() -> QWidget * {
             // Connect without a password: the dialog says what is missing in a warning box.
             DatabaseConnection *d = connectionDialog(QString());
             // The dialog is shown first, as its warning box opens on top of it. click() returns
             // while the box is still open, so it can be found as the dialog's child. The box
             // belongs to the dialog, which therefore has to live as long as the box is used.
             d->show();
             d->findChild<QPushButton *>(QStringLiteral("pushButton_connect"))->click();
             return d->findChild<QMessageBox *>();
         }},
        {"DatabaseMessage",
         [] {
             records::showDatabaseMessage({DatabaseMessage::Critical, QStringLiteral("Database Error"),
                                           QStringLiteral("Can't connect to server on 'records.example.lan' (111)")},
                                          false);
             // The function above opens the box without returning it, so it is looked up by its
             // object name.
             return topLevelNamed(QStringLiteral("databaseMessageBox"));
         }},
        {"MassageBoxDlg-AlreadyRunning",
         []() -> QWidget * {
             QString title, text;
             // Title and text come back in the language and theme passed in. When there is no
             // message to show, the entry has no window.
             if (!launch::AlreadyRunningMessage(service()->storedSettings().m_languageIndex, service()->storedSettings().m_theme, &title, &text))
                 return nullptr;
             return new MassageBoxDlg(title, text, 1, 0);
         }},
        {"MassageBoxDlg-set0-information",
         [] {
             return messageBox(0, 0, "Erasure Complete", "Files & Folders Erasure Complete",
                               "Selected files and folders have been erased.");
         }},
        {"MassageBoxDlg-set1-warning",
         [] { return messageBox(1, 1, "Stop Process", "Stop Erasure", "Do you want to stop the current process?"); }},
        {"MassageBoxDlg-set5-information",
         [] {
             return messageBox(0, 5, "Erasure Complete", "Volume Erasure Complete", "Selected volume has been erased.");
         }},
        {"MassageBoxDlg-set6-question",
         [] {
             const QString body = tr("KestrovaMain", "<span style='color:%1; font-weight:bold;'>Exit Application</span>"
                                                     "<br>Do you want to exit the application?")
                                      .arg(headlineColour());
             return new MassageBoxDlg(tr("KestrovaMain", "Exit"), body, 2, 6);
         }},
        {"MassageBoxDlg-set7-question",
         [] {
             return messageBox(2, 7, "Erasure Complete", "Traces Erasure Complete",
                               "Traces have been erased. Restart your computer to allow changes to take effect.");
         }},
        {"MassageBoxDlg-set8-warning",
         [] {
             return messageBox(1, 8, "Erasure Aborted", "Erasure Aborted", "Free Space of the selected volume aborted.");
         }},
        {"MassageBoxDlg-set401-noicon",
         [] { return messageBox(3, 401, "Erasure Complete", "Erasure Complete", "Selected volume has been erased."); }},
        {"MassageBoxDlg-RecordsNotStored",
         []() -> QWidget * {
             startUpWithoutServer();
             // The start-up window opens the box itself, so it is searched for among the top-level
             // windows. Boxes built for earlier entries may still exist; the visibility test keeps
             // a hidden one from being taken for this message.
             for (QWidget *w : QApplication::topLevelWidgets())
                 if (qobject_cast<MassageBoxDlg *>(w) && w->isVisible())
                     return w;
             return nullptr;
         }},
        {"SplashScreenDlg", [] { return startUpWithoutServer(); }},
        {"About",
         [] {
             // Fixed values, set before the window reads them, so the picture is the same on every
             // machine.
             service()->systemFacts().m_osName = QStringLiteral("Microsoft Windows 11 Pro");
             service()->systemFacts().m_osVersion = QStringLiteral("23H2");
             return new About;
         }},
        {"Setting-general", [] { return settingsWindow(nullptr, 9); }},
        {"Setting-general-locked", [] { return settingsWindow(nullptr, 0); }},
        {"Setting-traces", [] { return settingsWindow("pushButton_EraseTraces", 9); }},
        {"Setting-ignorelist", [] { return exclusionList(); }},
        {"Setting-RestartNotice", [] { return restartNotice(); }},
        {"Setting-ListNotSaved",
         [] {
             // %1 takes the headline's colour and %2 the reason the system gave; icon kind 1 marks
             // it as a warning.
             return settingsMessage(
                 "Setting", "Ignore File List",
                 tr("Setting", "<span style='color:%1; font-weight:bold;'>List Not Saved</span><br>"
                               "The list of files and folders that are not erased could not be saved (%2). "
                               "Your change stays in this window but does not take effect until the list "
                               "can be saved.")
                     .arg(headlineColour(), QStringLiteral("Access is denied")),
                 1);
         }},
        {"FileFolderChooser", [] { return chooser(false); }},
        {"FileFolderChooser-FilesFolders", [] { return chooser(true, "EraseFileFolderDlg"); }},
        {"KestrovaMain-FilesFolders-rows", [] { return filesPageWithRows(); }},
        {"Search_erase", [] { return searchErase(); }},
        {"EraseFileFolderDlg-NoFileOrFolder",
         [] {
             return settingsMessage("EraseFileFolderDlg", "Select Item to Erase",
                                    tr("EraseFileFolderDlg", "<span style='color:%1; font-weight:bold;'>No File or Folder</span><br>Select the files and folders that are to be erased.")
                                        .arg(theme::headlineColour()),
                                    0);
         }},
        {"EraseFileFolderDlg-NotFound",
         [] {
             return settingsMessage("EraseFileFolderDlg", "Select Item to Erase",
                                    tr("EraseFileFolderDlg", "<span style='color:%1; font-weight:bold;'>File or Folder Not Found</span><br>%2 does not exist, so it was not added.")
                                        .arg(theme::headlineColour(), QStringLiteral("C:\\Users\\alice\\Documents\\old notes.txt")),
                                    0);
         }},
        {"EraseFileFolderDlg-NoRecordsFound",
         [] {
             return settingsMessage("EraseFileFolderDlg", "Search & Erase",
                                    tr("EraseFileFolderDlg", "<span style='color:%1; font-weight:bold;'>No Records Found</span><br>No records matching with provided criteria found.")
                                        .arg(theme::headlineColour()),
                                    1);
         }},
        {"FileFolderChooser-folders", [] { return chooser(true); }},
        {"FileFolderChooser-InvalidSelection",
         [] {
             // The line break inside the sentence is part of the translation key and has to stay.
             // In rich text it shows as a mere space.
             return settingsMessage("FileFolderChooser", "Search Files",
                                    tr("FileFolderChooser",
                                       "<span style='color:%1; font-weight:bold;'>Invalid Selection</span><br>"
                                       "You have chosen to erase operating system folder.\nThis is an invalid "
                                       "selection and can't be erased.")
                                        .arg(headlineColour()),
                                    0);
         }},
        {"ConnectCloud", [] { return new ConnectCloud; }},
        {"KestrovaDashBoardDlg", [] { return new KestrovaDashBoardDlg; }},
        {"LicenseAgreement",
         [] {
             auto *d = new LicenseAgreement;
             d->findChild<QTextEdit *>(QStringLiteral("AgreementTextEdit"))->setPlainText(QString::fromUtf8(kAgreementSample));
             return d;
         }},
        {"AnimationWindow", [] { return new AnimationWindow(true); }},
    };
    return windows;
}
