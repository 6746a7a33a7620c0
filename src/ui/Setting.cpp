/*
 * Runs the Settings window: it fills the boxes from the stored settings, applies theme and
 * language at once and stores the rest on OK. A language choice goes from OnLanguageComboChanged
 * through a loader to switchLanguage, which swaps the translators. Qt answers that with a
 * LanguageChange event, and changeEvent then renews the texts and shows the restart notice, which
 * stores the language and asks for the restart. The two global flags outlast the window, since
 * each opening makes a new one.
 */
#include "ui/Setting.h"
#include "app/ErasureMethods.h"
#include "app/KestrovaFileEraser.h"
#include "app/StoredSettings.h"
#include "ui/FramelessWindow.h"
#include "ui/LanguageLocale.h"
#include "ui/MassageBoxDlg.h"
#include "ui/ProgramFlags.h"
#include "ui/ProgramRestart.h"
#include "ui/Theme.h"
#include "ui/TraceTickTrees.h"
#include "ui/UiDiagnostics.h"
#include "ui_Setting.h"

#include <QCoreApplication>
#include <QDebug>
#include <QHeaderView>
#include <QIcon>
#include <QPointer>
#include <QStyle>
#include <QTreeWidget>

#include <iterator>

bool g_restartNoticeShown = false;
bool g_settingsResetUsed = false;

namespace {

KestrovaFileEraser *service() { return KestrovaFileEraser::getInstance(); }
StoredSettings &settings() { return service()->storedSettings(); }

// The method list in the order of the method index.
const char *const kMethods[] = {
    "NIST 800-88 Clear",
    "British HMG IS5 (3 passes)",
    "B.Schneier's algorithm (7 passes)",
    "Canadian RCMP TSSIT OPS-II (4 passes)",
    "German Standard, VSITR (7 passes)",
    "North Atlantic Treaty Organization-NATO Standard (7 passes)",
    "Pseudo-random",
    "Pseudo-random & Zeroes (2 passes)",
    "Pfitzner algorithm (33 passes)",
    "Peter Gutmann (35 passes)",
    "Random Random Zero (6 passes)",
    "Russian Standard - GOST-R-50739-95 (2 passes)",
    "US Department of Defense, DoD 5220.22-M (3 passes)",
    "US Department of Defense, DoD 5220.22-M (ECE)(7 passes)",
    "US Department of Defense, DoD 5200.28-STD (7 passes)",
    "US Army AR 380-19 (3 passes)",
    "US Air Force, AFSSI 5020 (3 passes)",
    "Zeroes",
};
constexpr int kTotalVerification = methods::kTotalVerification;


// The language list by language index (literal in the box), and the first of the two
// translators each language installs (toolkit catalogue, then the program catalogue; English:
// the one never loaded, then the English program catalogue).
struct Language {
    const char *name;
    int firstTranslator;
};
// A row's position is the language index and also the item's position in the language box, so rows
// can't be reordered alone. Each language owns two neighbouring translator slots: German has 0 and
// 1, English 12 and 13, which makes 14 slots for seven languages.
const Language kLanguages[] = {
    {QT_TRANSLATE_NOOP("Setting", "English"), 12},
    {QT_TRANSLATE_NOOP("Setting", "Japanese"), 10},
    {QT_TRANSLATE_NOOP("Setting", "French"), 2},
    {QT_TRANSLATE_NOOP("Setting", "German"), 0},
    {QT_TRANSLATE_NOOP("Setting", "Spanish"), 6},
    {QT_TRANSLATE_NOOP("Setting", "Italian"), 4},
    {QT_TRANSLATE_NOOP("Setting", "Dutch"), 8},
};
constexpr int kLanguageCount = int(std::size(kLanguages));
enum {
    kEnglish = LanguageEnglish,
    kJapanese = LanguageJapanese,
    kFrench = LanguageFrench,
    kGerman = LanguageGerman,
    kSpanish = LanguageSpanish,
    kItalian = LanguageItalian,
    kDutch = LanguageDutch,
};

// The order in which the language switch and the box update test the languages.
const int kSwitchOrder[] = {kEnglish, kGerman, kFrench, kItalian, kSpanish, kJapanese, kDutch};

QString languageName(int language) { return QCoreApplication::translate("Setting", kLanguages[language].name); }

// The language whose catalogues are installed.
int flaggedLanguage(const KestrovaFileEraser *s) { return s->m_loadedLanguage; }

// A stored index outside a box's list shows (and is stored again as) the box's default item.
void selectStored(QComboBox *box, int stored, int fallback)
{
    box->setCurrentIndex(stored >= 0 && stored < box->count() ? stored : fallback);
}

// Sets a look property that the style sheets select on, and restyles the widget for it.
void setLook(QWidget *widget, const char *property, const QVariant &value)
{
    // Qt doesn't match property selectors again by itself when a dynamic property changes, so the
    // style is taken off and put on again.
    widget->setProperty(property, value);
    widget->style()->unpolish(widget);
    widget->style()->polish(widget);
    widget->update();
}

} // namespace

Setting::Setting(QWidget *parent) : QWidget(parent), ui(std::make_unique<Ui::Setting>())
{
    // setupUi() also connects the on_<object>_<signal> slots by name. They have no connect() call
    // below, and renaming a button in the form cuts its slot off without a compile error.
    ui->setupUi(this);
    resize(540, 353);
    setWindowFlags(windowFlags() & ~Qt::WindowMaximizeButtonHint);
    // Replaces the whole flag set. The window has no system title bar, hence the close button
    // connected below.
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    QPalette white = palette();
    white.setBrush(QPalette::Window, Qt::white);
    setPalette(white);
    setAutoFillBackground(true);
    // Without a compositor a translucent window shows black corners: the window is cut to
    // its rounded body instead.
    ::ui::setRoundedShape(this, 12);

    ui->ignorefile_tableWidget->hide();
    ui->pushButton_Reset->setText(tr("Reset"));
    ui->label_Theme->setText(tr("Theme"));

    ui->comboBox_Theme->addItems({tr("Light"), tr("Dark")});
    for (const Language &l : kLanguages)
        ui->comboBox_Language->addItem(QLatin1String(l.name));
    for (const char *name : kMethods)
        ui->m_Algo_comboBox->addItem(QLatin1String(name));
    ui->m_Verification_comboBox->addItems({tr("No Verification"), tr("Random Verification"), tr("Total Verification")});

    KestrovaFileEraser *s = service();
    const StoredSettings &stored = s->storedSettings();
    // The boxes are set before their signals are connected, so opening the window neither switches
    // the language nor brings up the restart notice. The method box doesn't lock the verification
    // box here either; the ApplyTheme() call at the end does that.
    selectStored(ui->m_Verification_comboBox, stored.m_verificationMode, kTotalVerification);
    selectStored(ui->m_Algo_comboBox, stored.m_algorithmIndex, 0);
    selectStored(ui->comboBox_Theme, stored.m_theme, 0);
    selectStored(ui->comboBox_Language, stored.m_languageIndex, kEnglish);

    QTreeWidget *tree = ui->treeWidget;
    tree->setColumnCount(4);
    tree->setHeaderLabels({tr("No."), tr("Name"), tr("Size"), tr("File Location")});
    const int widths[] = {40, 180, 68, 211};
    for (int column = 0; column < 4; ++column)
        tree->setColumnWidth(column, widths[column]);
    tree->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    tree->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    tree->setRootIsDecorated(false);
    tree->setIndentation(0);
    tree->setItemsExpandable(false);
    tree->header()->setStretchLastSection(false);
    tree->header()->setSectionResizeMode(QHeaderView::Fixed);
    tree->setFocusPolicy(Qt::NoFocus);

    ui->frame->hide();
    ui->frame_4->hide();
    ui->remove_Items->hide();
    CenterOnScreen();

    connect(ui->pushButton_close, &QPushButton::clicked, this, &QWidget::close);
    connect(ui->comboBox_Theme, &QComboBox::currentIndexChanged, this, &Setting::ApplyTheme);
    connect(ui->m_Algo_comboBox, &QComboBox::currentTextChanged, this, &Setting::comboboxItemChanged);
    connect(ui->comboBox_Language, &QComboBox::currentIndexChanged, this, &Setting::OnLanguageComboChanged);
    connect(tree, &QTreeWidget::itemClicked, this, &Setting::OnIgnoreItemClicked);
    // Must exist before the ApplyTheme() call below, which fills the trees through this pointer.
    m_traceTrees = new TraceTickTrees(s->m_appDir, this);
    connect(m_traceTrees, &TraceTickTrees::selectionNotSaved, this,
            [this](const QString &problem) { TraceTickTrees::tellNotSaved(this, problem); });
    connect(ui->tabWidget_Internet, &QTabWidget::currentChanged, this,
            [this](int index) { UpdateTraceTabIcons(ui->tabWidget_Internet, index); });
    ApplyTheme(ui->comboBox_Theme->currentIndex());   // the stored theme, or light for a value out of range
}

Setting::~Setting() = default;

void Setting::CenterOnScreen() { ::ui::placeOnPrimaryScreen(this); }

void Setting::ApplyTheme(int index)
{
    StoredSettings &stored = settings();
    // Read before the new theme is stored, so that the program palette is set again only on a real
    // change between light and dark.
    const bool wasDark = stored.m_theme != 0;
    stored.storeTheme(ui->comboBox_Theme->currentIndex(), index);
    qCDebug(lcUi) << "Theme index:" << stored.m_theme;

    // Dark needs both values to be non-zero. Theme 1 with state 0 gives a light window, and
    // setTheme() below is then passed 0.
    const bool dark = stored.m_themeState != 0 && stored.m_theme != 0;
    theme::apply(this, dark);
    if (dark) {
        ui->frame_2->show();
        ui->frame->hide();
    }
    stored.setTheme(dark ? 1 : 0);
    if (dark != wasDark)
        theme::applyProgramPalette(dark);
    selectTab(0);
    for (int row = 0; row < ui->treeWidget->topLevelItemCount(); ++row) {
        // Each row keeps its mark as a flag in Qt::UserRole, from which the icon is set again for
        // the new theme.
        QTreeWidgetItem *item = ui->treeWidget->topLevelItem(row);
        setMarkIcon(item, item->data(0, Qt::UserRole).toBool());
    }

    // This only ever locks; unlocking is left to comboboxItemChanged(). In the constructor it is
    // what applies the lock for the stored method.
    if (methods::locksVerification(ui->m_Algo_comboBox->currentIndex()))
        setVerificationLocked(true);
    ui->comboBox_Theme->setFocusPolicy(Qt::NoFocus);
    ui->comboBox_Language->setFocusPolicy(Qt::NoFocus);
    ui->m_Algo_comboBox->view()->setFocusPolicy(Qt::NoFocus);
    ui->m_Verification_comboBox->setFocusPolicy(Qt::NoFocus);
    FillTraceTrees();
    // Comes after setTheme(), because the icons are chosen by the stored theme.
    UpdateTraceTabIcons(ui->tabWidget_Internet, ui->tabWidget_Internet->currentIndex());
    // Listeners get the stored theme state, not the index passed in.
    emit themeChanged(stored.m_themeState);
}

void Setting::FillTraceTrees()
{
    m_traceTrees->LoadTraceTrees(service()->m_traceCategories,
        TraceTickTrees::containers(ui->treeView_Application, ui->treeView_Internet, ui->treeView_System), QSize(507, 176));
}

void Setting::UpdateTraceTabIcons(QTabWidget *tabWidget, int currentIndex)
{
    // One row per tab, in tab order: selected, unselected in light, unselected in dark. A selected
    // tab has the same picture in both themes. With tab 0 current in dark, tab 2 takes
    // kIcons[2][2], "SystemTraces_unselectD.png". Resource paths are case-sensitive, so the
    // spellings must match the resource file.
    static const char *const kIcons[][3] = {
        {"ApplicationTraces_selectD.png", "ApplicationTraces_unselect.png", "ApplicationTraces_unselectD.png"},
        {"internetExplorer_selectD.png", "internetExplorer_unselect.png", "internetExplorer_unselectD.png"},
        {"Systemtraces_selectD.png", "SystemTraces_unselect.png", "SystemTraces_unselectD.png"},
    };
    const bool dark = service()->storedSettings().m_theme == 1;
    for (int i = 0; i < tabWidget->count() && i < int(std::size(kIcons)); ++i) {
        const char *name = kIcons[i][i == currentIndex ? 0 : dark ? 2 : 1];
        tabWidget->setTabIcon(i, QIcon(QStringLiteral(":/images/Images/Home Screen Updated/") + QLatin1String(name)));
    }
}

void Setting::comboboxItemChanged(QString)
{
    // Goes by the index and ignores the text, so the order of kMethods must agree with the method
    // indexes that locksVerification() knows.
    setVerificationLocked(methods::locksVerification(ui->m_Algo_comboBox->currentIndex()));
}

// Locking overwrites the user's choice with total verification. Unlocking only enables the box
// again: the earlier choice doesn't come back and total stays selected.
void Setting::setVerificationLocked(bool locked)
{
    // The locked look is the box's disabled look in the sheets.
    if (locked)
        ui->m_Verification_comboBox->setCurrentIndex(kTotalVerification);
    ui->m_Verification_comboBox->setEnabled(!locked);
}

void Setting::selectTab(int tab)
{
    // Changes only the look of the buttons; showing and hiding the panels is up to the callers.
    QPushButton *const buttons[] = {ui->pushButton_Genernal, ui->pushButton_EraseTraces, ui->pushButton_IgnoreFileList};
    for (int i = 0; i < 3; ++i)
        setLook(buttons[i], "selected", i == tab);
}

void Setting::on_pushButton_Genernal_clicked()
{
    ui->frame->hide();
    ui->frame_4->hide();
    ui->frame_2->show();
    selectTab(0);
    ui->remove_Items->hide();
    ui->pushButton_Reset->show();
}

void Setting::on_pushButton_EraseTraces_clicked()
{
    ui->frame->show();
    ui->pushButton_Reset->show();
    ui->frame_2->hide();
    ui->frame_4->hide();
    ui->remove_Items->hide();
    selectTab(1);
}

void Setting::on_ok_btn_clicked()
{
    KestrovaFileEraser *s = service();
    StoredSettings &stored = s->storedSettings();
    // The box positions are stored as they are, so a new or moved item would change the meaning of
    // values already stored.
    stored.storeChoices(ui->m_Algo_comboBox->currentIndex(), ui->m_Verification_comboBox->currentIndex(),
                        ui->comboBox_Theme->currentIndex(), ui->comboBox_Language->currentIndex());
    qCDebug(lcUi) << "Algorithm:" << stored.m_algorithmIndex << "verification:" << stored.m_verificationMode
                  << "theme:" << stored.m_theme << "language:" << stored.m_languageIndex;
    s->LoadIgnoreFileList();
    close();
}

void Setting::on_pushButton_Reset_clicked()
{
    // The method goes first, because changing it can lock or unlock the verification box. Each box
    // that really changes also fires its signal, so a language other than English is switched here
    // already.
    ui->m_Algo_comboBox->setCurrentIndex(0);
    ui->m_Verification_comboBox->setCurrentIndex(kTotalVerification);
    ui->comboBox_Language->setCurrentIndex(kEnglish);
    ui->comboBox_Theme->setCurrentText(tr("Light"));
    settings().setTheme(0);
    settings().setThemeState(0);
    // Called directly because the theme box sends no signal when it already stands on Light.
    ApplyTheme(0);
    on_ok_btn_clicked();
    // Makes a restart notice shown later in this run store theme 0 again before it opens.
    g_settingsResetUsed = true;
}

void Setting::OnLanguageComboChanged(int index)
{
    const QString name = ui->comboBox_Language->itemText(index);
    ui->comboBox_Language->setCurrentText(name);
    // The match is by shown text, not by index, so the box texts must equal what languageName()
    // returns. When none matches, no loader runs and the installed catalogues stay.
    for (int language : kSwitchOrder) {
        if (name != languageName(language))
            continue;
        switch (language) {
        case kEnglish: LoadEnglishLanguages(); break;
        case kGerman: LoadGermanLanguages(); break;
        case kFrench: LoadFrenchLanguages(); break;
        case kItalian: LoadItalianLanguages(); break;
        case kSpanish: LoadSpanishLanguages(); break;
        case kJapanese: LoadJapaneseLanguages(); break;
        case kDutch: LoadDucheLanguages(); break;
        }
        return;
    }
}

void Setting::LoadEnglishLanguages() { switchLanguage(kEnglish); }
void Setting::LoadGermanLanguages() { switchLanguage(kGerman); }
void Setting::LoadFrenchLanguages() { switchLanguage(kFrench); }
void Setting::LoadItalianLanguages() { switchLanguage(kItalian); }
void Setting::LoadSpanishLanguages() { switchLanguage(kSpanish); }
void Setting::LoadJapaneseLanguages() { switchLanguage(kJapanese); }
void Setting::LoadDucheLanguages() { switchLanguage(kDutch); }

void Setting::switchLanguage(int languageIndex)
{
    KestrovaFileEraser *s = service();
    // Set before the translators change, since the language-change handling reads it for the font,
    // the language box and the notice. The index must be 0 to 6: kLanguages is read below without
    // a check.
    s->m_loadedLanguage = interfaceLanguage(languageIndex);
    // Before the catalogues change: the windows' language-change handlers format with it.
    ::ui::applyLanguageLocale(languageIndex);
    const int first = kLanguages[languageIndex].firstTranslator;
    // Takes out the translators of the other languages. For French, first is 2, so slots 2 and 3
    // stay and the other twelve go.
    for (int i = 0; i < 14; ++i)
        if (i != first && i != first + 1)
            QCoreApplication::removeTranslator(&s->m_translators[i]);
    // Toolkit catalogue first, so that the program catalogue installed after it is searched first.
    for (int i = first; i <= first + 1; ++i)
        if (!s->m_translators[i].isEmpty())
            QCoreApplication::installTranslator(&s->m_translators[i]);
}

namespace {

// The form's texts (object name, English text), re-set after a language change.
const struct {
    const char *objectName;
    const char *text;
} kFormTexts[] = {
    {"Application_name_lbl", QT_TRANSLATE_NOOP("Setting", "Settings")},
    {"pushButton_Genernal", QT_TRANSLATE_NOOP("Setting", "General")},
    {"pushButton_EraseTraces", QT_TRANSLATE_NOOP("Setting", "Erase Traces")},
    {"pushButton_IgnoreFileList", QT_TRANSLATE_NOOP("Setting", "Ignore File List")},
    {"label", QT_TRANSLATE_NOOP("Setting", "Erasure Options")},
    {"label_notAvailable", QT_TRANSLATE_NOOP("Setting", "This panel is not available yet.")},
    {"AddBtn", QT_TRANSLATE_NOOP("Setting", "Add")},
    {"pushButton_Reset", QT_TRANSLATE_NOOP("Setting", "Reset")},
    {"remove_Items", QT_TRANSLATE_NOOP("Setting", "Remove Items")},
    {"ok_btn", QT_TRANSLATE_NOOP("Setting", "OK")},
};

} // namespace

void Setting::retranslateTexts()
{
    // Widgets are found by object name, and a name that isn't in the form is skipped silently. The
    // text is set as a property because labels and buttons share no base class with setText().
    for (const auto &t : kFormTexts)
        if (QWidget *w = findChild<QWidget *>(QLatin1String(t.objectName)))
            w->setProperty("text", tr(t.text));
    // The items are renamed in place instead of being refilled, so the selection stays and no
    // index change calls ApplyTheme().
    const QString themes[] = {tr("Light"), tr("Dark")};
    for (int i = 0; i < 2 && i < ui->comboBox_Theme->count(); ++i)
        ui->comboBox_Theme->setItemText(i, themes[i]);
    const QString checks[] = {tr("No Verification"), tr("Random Verification"), tr("Total Verification")};
    for (int i = 0; i < 3 && i < ui->m_Verification_comboBox->count(); ++i)
        ui->m_Verification_comboBox->setItemText(i, checks[i]);
    ui->treeWidget->setHeaderLabels({tr("No."), tr("Name"), tr("Size"), tr("File Location")});
}

void Setting::OnLanguageChangeCheckBoxUpdate()
{
    // Brings the box in line with the installed language. If it already shows that language, no
    // signal follows and nothing is switched again.
    ui->comboBox_Language->setCurrentText(languageName(flaggedLanguage(service())));
}

void Setting::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() != QEvent::LanguageChange)
        return;
    const KestrovaFileEraser *s = service();
    QFont font(QStringLiteral("Helvetica Neue"), 13);
    ui->label_Theme->setText(tr("Theme"));
    ui->label_Language->setText(tr("Language"));
    ui->Algorithm_Lbl->setText(tr("Erasure Algorithm"));
    ui->Verifcation_Lbl->setText(tr("Verification"));
    // The rest of the window too: it stays open under the restart notice, in one language.
    retranslateTexts();
    if (s->m_translationsLoaded && flaggedLanguage(s) == kEnglish)
        font.setPointSize(15);
    // This comes back to changeEvent() as a font change, which the type test above turns away, so
    // there is no endless loop.
    setFont(font);
    if (s->m_translationsLoaded)
        OnLanguageChangeCheckBoxUpdate();
    // Sent before the notice, which blocks until it is answered and may end in a restart.
    emit languageChanged();
    showRestartNotice();
}

void Setting::showRestartNotice()
{
    KestrovaFileEraser *s = service();
    QString notice;
    // Chosen by the installed language, not by the box. The literals are already in the target
    // language, so they read correctly even without a catalogue entry.
    switch (flaggedLanguage(s)) {
    case kGerman: notice = tr("Die Sprachänderung wird wirksam, sobald Sie die App neu starten."); break;
    case kFrench:
        notice = tr("Le changement de langue prendra effet une fois que vous aurez redémarré l'application.");
        break;
    case kItalian: notice = tr("Il cambio della lingua avrà effetto una volta riavviata l'app."); break;
    case kSpanish: notice = tr("El cambio de idioma surtirá efecto una vez que reinicies la aplicación."); break;
    case kDutch: notice = tr("De taalwijziging wordt van kracht zodra u de app opnieuw opstart."); break;
    case kJapanese: notice = tr("言語の変更はアプリを再起動すると有効になります."); break;
    default: notice = tr("Language change will take effect once you restart the app."); break;
    }
    if (g_restartNoticeShown)
        return;
    // Set before exec(), whose event loop can deliver another LanguageChange and would otherwise
    // open a second notice. Later switches in the same run still swap the catalogues, but their
    // language is stored only by OK.
    g_restartNoticeShown = true;
    if (g_settingsResetUsed) {
        s->storedSettings().storeTheme(0, 0);
    }
    // The window may be closed (Reset) and deleted while the notice is open: what the notice
    // stores is taken now.
    const int language = ui->comboBox_Language->currentIndex();
    MassageBoxDlg box(tr("Settings"), notice.toHtmlEscaped(), 0, 0);
    // Any other answer stores nothing here, though the new catalogues stay installed for this run.
    if (box.exec() != MassageBoxDlg::ResultOk)
        return;
    // From here on only the service and program-wide state are used, no member of the window, as
    // it may no longer exist.
    s->storedSettings().storeLanguage(language);
    g_exitConfirmed = true;
    ::ui::requestRestart();
}
