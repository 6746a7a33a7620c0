/*
 * Keeps the page's table of files and folders and hands the ticked ones to the service object for
 * erasure. Rows are made by AddItem in EraseFileFolderAdd.cpp; here a click in the number column
 * flips a row's tick, and AddSelectedToEraseList passes on the path held in each ticked row's Name
 * cell. While a folder is being counted m_busy is set and the actions that need a complete table
 * refuse to run. ResetPage may come during such a count: it raises the stop flag and changes
 * m_generation, by which the waiting add learns that its row is no longer wanted. The look of the
 * page follows from whether there are rows, through showRowsLook.
 */
#include "pages/EraseFileFolderDlg.h"
#include "app/KestrovaFileEraser.h"
#include "app/StoredSettings.h"
#include "pages/PagesDiagnostics.h"
#include "pages/Search_erase.h"
#include "platform/FileSystem.h"
#include "ui/ErasureSummary.h"
#include "ui/MassageBoxDlg.h"
#include "ui/Theme.h"
#include "ui_EraseFileFolderDlg.h"

#include <QEvent>
#include <QHeaderView>
#include <QIcon>
#include <QMovie>
#include <QPixmap>
#include <QTableWidget>

namespace {

KestrovaFileEraser *service() { return KestrovaFileEraser::getInstance(); }

// AddItem fills the cells by an enum of its own in the same order, so the two must stay alike.
// ColumnCount comes last and gives the number of columns.
enum Column { ColNumber, ColName, ColFolders, ColFiles, ColSize, ColumnCount };
// Together 650 pixels in a table 658 wide; the last column stretches over what is left.
const int kWidths[ColumnCount] = {50, 360, 80, 80, 80};
// Kept with the Name cell: protected entries left out below the row's folder.
const int kLeftOutRole = Qt::UserRole + 1;

QString tickImage(bool ticked)
{
    const bool dark = service()->storedSettings().m_theme == 1;
    if (ticked)
        return dark ? QStringLiteral(":/images/Images/Stylesheet/CheckF1.png") : QStringLiteral(":/images/Images/Stylesheet/Check.png");
    return dark ? QStringLiteral(":/images/Images/Stylesheet/NormalD.png") : QStringLiteral(":/images/Images/Stylesheet/Normal.png");
}

// The text must contain %1, which is filled with the headline colour of the current theme.
void showMessage(const QString &title, const QString &text)
{
    MassageBoxDlg box(title, text.arg(theme::headlineColour()), 0, 0);
    box.exec();
}

} // namespace

EraseFileFolderDlg::EraseFileFolderDlg(QWidget *parent) : QWidget(parent), ui(new Ui::EraseFileFolderDlg)
{
    qCDebug(lcPages) << "EraseFileFolderDlg setupUi";
    ui->setupUi(this);
    qCDebug(lcPages) << "EraseFileFolderDlg setupUi1";
    setWindowFlag(Qt::FramelessWindowHint);
    ui->widget_FilesFolders->setAttribute(Qt::WA_TranslucentBackground);
    setAcceptDrops(true);

    ui->label_2->hide();
    ui->pushButton_AddItems->hide();
    ui->m_GifLabel->hide();
    // Made before ApplyTheme runs at the end of the constructor, which passes the theme on to this
    // window.
    m_searchErase = new Search_erase(this);

    setupTable();
    ui->tableWidget_Search_erase->hide();
    ui->pushButton_AddItems_2->hide();
    ui->checkBox_FileFolder->setVisible(false);
    ui->label_FileFolder3->hide();

    connect(ui->pushButton_AddItems, &QPushButton::clicked, this, &EraseFileFolderDlg::OnClickedAddItems);
    connect(ui->pushButton_AddItems_2, &QPushButton::clicked, this, &EraseFileFolderDlg::OnClickedAddItems);
    connect(m_searchErase, &Search_erase::ProcessFileFolderPathForSearchErase, this,
            &EraseFileFolderDlg::ProcessFileSearchErasePath);
    connect(ui->tableWidget_FilesFolders, &QTableWidget::cellClicked, this, &EraseFileFolderDlg::onTableCellClicked);
    // Needed for clicks on the drop zone: eventFilter turns them into OnClickedAddItems.
    ui->groupBox_DragDrop->installEventFilter(this);
    ui->groupBox_DragDrop->setCursor(Qt::PointingHandCursor);
    // Last, because it works on the table's header items, and those exist only after setupTable.
    ApplyTheme();
}

EraseFileFolderDlg::~EraseFileFolderDlg()
{
    m_stopWork = true;
    delete ui;
}

void EraseFileFolderDlg::setupTable()
{
    QTableWidget *t = ui->tableWidget_FilesFolders;
    t->setRowCount(0);
    // Before the labels: header labels are set only for columns that exist, and the alignment loop
    // below uses the header items without a null check.
    t->setColumnCount(ColumnCount);
    t->setHorizontalHeaderLabels({tr("No"), tr("Name"), tr("Folder"), tr("File"), tr("Size")});
    t->verticalHeader()->hide();
    t->verticalHeader()->setDefaultSectionSize(21);
    t->setShowGrid(false);
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    t->setSelectionMode(QAbstractItemView::NoSelection);
    t->setTextElideMode(Qt::ElideNone);
    t->setWordWrap(false);
    t->setFocusPolicy(Qt::NoFocus);
    t->horizontalHeader()->setStretchLastSection(true);
    t->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    for (int c = 0; c < ColumnCount; ++c)
        t->setColumnWidth(c, kWidths[c]);
    for (int c : {ColFolders, ColFiles, ColSize})
        t->horizontalHeaderItem(c)->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Both rectangles end at 480 (120 + 360 and 100 + 380); language index 2 starts the table 20
    // pixels lower. placeForLanguage applies the same figures again.
    t->setGeometry(service()->storedSettings().m_languageIndex == 2 ? QRect(16, 120, 658, 360) : QRect(16, 100, 658, 380));
    t->setAcceptDrops(true);
    t->viewport()->setAcceptDrops(true);
    t->setDragEnabled(true);
    t->setDropIndicatorShown(true);
    t->hide();
}

void EraseFileFolderDlg::ResetAndShow()
{
    ResetPage();
    ui->pushButton_AddItems_2->hide();
    show();
}

void EraseFileFolderDlg::ResetPage()
{
    // A walk still running belongs to the page as it was: it ends and its row is not added.
    m_stopWork = true;
    // runBusy noted the old number when it started, so the changed one makes it return false and
    // AddItem leaves without adding a row to the emptied table.
    ++m_generation;
    service()->m_nextRowNumber = 1;
    // Paths count as duplicates while they are in this set; without clearing it they could not be
    // added to the emptied page again.
    m_addedPaths.clear();
    ui->tableWidget_FilesFolders->clearContents();
    ui->tableWidget_FilesFolders->setRowCount(0);
    showRowsLook(false);
}

void EraseFileFolderDlg::showRowsLook(bool rows)
{
    ui->groupBox_DragDrop->setVisible(!rows);
    ui->tableWidget_FilesFolders->setVisible(rows);
    ui->pushButton_AddItems_2->setVisible(rows);
    // After the visibility changes, since the note is shown only when the table is not hidden.
    updateLeftOutNote();
}

// Rebuilds the note from all rows each time, so it needs no state of its own. One row with
// left-out entries and one on a copy-on-write volume are enough to give both sentences, joined by
// a space.
void EraseFileFolderDlg::updateLeftOutNote()
{
    QTableWidget *t = ui->tableWidget_FilesFolders;
    bool any = false, copyOnWrite = false;
    for (int r = 0; r < t->rowCount(); ++r) {
        const QTableWidgetItem *name = t->item(r, ColName);
        any = any || (name && name->data(kLeftOutRole).toLongLong() > 0);
        // Told before the start: an overwrite there writes new blocks and is not erasure.
        copyOnWrite = copyOnWrite || (name && !platform::fs::overwritesInPlace(name->text()));
    }
    QStringList notes;
    if (any)
        notes << tr("Marked rows hold protected system locations: they are left out of the counts and are not erased.");
    if (copyOnWrite)
        notes << ErasureSummary::CopyOnWriteNote();   // the confirmation repeats it
    ui->label_FileFolder3->setText(notes.join(u' '));
    // isHidden tells whether the table itself was hidden. isVisible would also be false while the
    // page is not on screen, and the note would then stay off.
    ui->label_FileFolder3->setVisible(!notes.isEmpty() && !t->isHidden());
}

// The tick is the boolean kept in the number cell under Qt::UserRole; the icon only pictures it.
// Changing both here keeps them in step. A row without that cell is left alone.
void EraseFileFolderDlg::setTick(int row, bool ticked)
{
    QTableWidgetItem *cell = ui->tableWidget_FilesFolders->item(row, ColNumber);
    if (!cell)
        return;
    cell->setIcon(QIcon(tickImage(ticked)));
    cell->setData(Qt::UserRole, ticked);
}

void EraseFileFolderDlg::onTableCellClicked(int row, int column)
{
    // Clicks on the name or the counts leave the tick as it is.
    if (column != ColNumber)
        return;
    const QTableWidgetItem *cell = ui->tableWidget_FilesFolders->item(row, ColNumber);
    if (cell)
        setTick(row, !cell->data(Qt::UserRole).toBool());
}

// Returns true when at least one row was handed to the service. An empty table and a table without
// ticks each get their own message and return false. The rows stay in the table.
bool EraseFileFolderDlg::AddSelectedToEraseList()
{
    if (m_busy)
        return false;   // the table is not complete yet
    QTableWidget *t = ui->tableWidget_FilesFolders;
    const QString title = tr("Select Item to Erase");
    if (t->rowCount() == 0) {
        showMessage(title, tr("<span style='color:%1; font-weight:bold;'>No File or Folder</span><br>Add the files and folders that are to be erased."));
        return false;
    }
    bool handed = false;
    for (int r = 0; r < t->rowCount(); ++r) {
        const QTableWidgetItem *tick = t->item(r, ColNumber);
        const QTableWidgetItem *name = t->item(r, ColName);
        if (!tick || !name || !tick->data(Qt::UserRole).toBool())
            continue;
        // The cell's text is the path that gets erased, so it has to stay whole and must not be
        // shortened for display.
        service()->AddFileFolder(name->text());
        handed = true;
    }
    if (!handed)
        showMessage(title, tr("<span style='color:%1; font-weight:bold;'>No File or Folder</span><br>Select the files and folders that are to be erased."));
    return handed;
}

void EraseFileFolderDlg::OnBtnSelectAllCheckBox() {}

void EraseFileFolderDlg::OnClickedSearch_Erase()
{
    if (m_busy)
        return;
    m_searchErase->ClearFields();
    // Shown without waiting for an answer: the search comes back later through the signal
    // connected in the constructor, which is why ProcessFileSearchErasePath checks m_busy again.
    m_searchErase->show();
    m_searchErase->raise();
}

void EraseFileFolderDlg::on_pushButton_SearchErase_clicked()
{
    // The button's click runs OnClickedSearch_Erase (connected by the form's name); one body.
    OnClickedSearch_Erase();
}

void EraseFileFolderDlg::ApplyTheme()
{
    const bool dark = service()->storedSettings().m_theme != 0;
    theme::apply(this, dark);
    ui->label_3->setPixmap(QPixmap(dark ? QStringLiteral(":/images/Images/Home Screen Updated/filefolderD.png")
                                        : QStringLiteral(":/images/Images/Home Screen Updated/filefolder.png")));
    ui->label_3->setGeometry(283, 125, 83, 83);
    ui->pushButton_AddItems->setIcon(QIcon(QStringLiteral(":/images/Images/Home Screen Updated/AddItemsB.png")));
    if (dark)
        ui->pushButton_AddItems->setIconSize(QSize(40, 22));
    // After the style sheet, because the button widths are measured with the buttons' current
    // fonts.
    placeForLanguage();
    if (dark)
        m_searchErase->ApplyDarkTheme();
    else
        m_searchErase->ApplyLightTheme();
    QTableWidget *t = ui->tableWidget_FilesFolders;
    for (int r = 0; r < t->rowCount(); ++r)
        if (const QTableWidgetItem *cell = t->item(r, ColNumber))
            setTick(r, cell->data(Qt::UserRole).toBool());
    // Brings back the drop zone or the table according to the rows present and refreshes the note.
    showRowsLook(t->rowCount() > 0);
    for (int c : {ColFolders, ColFiles, ColSize})
        t->horizontalHeaderItem(c)->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
}

// The translated texts decide the buttons' widths: Search & Erase at the left, Add Items ending
// where the form has it (the main window's Erase Now stands right of it), the left-out note
// between them.
void EraseFileFolderDlg::placeForLanguage()
{
    KestrovaFileEraser *s = service();
    // Before the widths are measured, so that the button is sized for this text.
    if (s->storedSettings().m_languageIndex == 5 || s->storedSettings().m_languageIndex == 6)
        ui->pushButton_SearchErase->setText(tr("Cerca e cancella"));
    // A doubled ampersand is drawn as one, so it is measured as one. With 24 pixels of padding, a
    // text 110 wide gives 134, while one 70 wide gives 94 and is raised to the least width of 116.
    const auto widthFor = [](QPushButton *b, int least) {
        return std::max(least, b->fontMetrics().horizontalAdvance(b->text().replace(QStringLiteral("&&"), QStringLiteral("&"))) + 24);
    };
    const int search = widthFor(ui->pushButton_SearchErase, 116);
    const int add = widthFor(ui->pushButton_AddItems_2, 79);
    ui->pushButton_SearchErase->setGeometry(16, 500, search, 24);
    // Erase Now's left edge in the main window by language, less the page area's 219 pixels.
    const int eraseNow = s->m_loadedLanguage == LanguageFrench    ? 768
                         : s->m_loadedLanguage == LanguageGerman  ? 793
                         : s->m_loadedLanguage == LanguageSpanish ? 791
                         : s->m_loadedLanguage == LanguageItalian ? 762
                         : s->m_loadedLanguage == LanguageDutch   ? 791
                                                                  : 807;
    // Leaves 10 pixels before Erase Now and goes no further right than 579: the default 807 gives
    // 578, French 768 gives 539.
    const int addRight = std::min(579, eraseNow - 219 - 10);
    ui->pushButton_AddItems_2->setGeometry(addRight - add, 500, add, 24);
    // Fills the space between the buttons with 12 pixels free on each side. With the least widths
    // and the default language it starts at 144 and is 343 wide. At 52 high from 486 its middle is
    // at 512, level with the middle of the buttons.
    ui->label_FileFolder3->setGeometry(16 + search + 12, 486, addRight - add - 12 - (16 + search + 12), 52);
    ui->label_FileFolder3->setWordWrap(true);
    ui->label_DragDrop->setGeometry(57, 210, 544, 22);
    const int table = s->storedSettings().m_languageIndex == 2 ? 120 : 100;
    // The lower edge stays at 480 whichever top is used.
    ui->tableWidget_FilesFolders->setGeometry(16, table, 658, 480 - table);
    ui->pushButton_AddItems->setToolTip(tr("Add file & folder"));
    if (s->storedSettings().m_languageIndex != 0)
        ui->pushButton_AddItems_2->setToolTip(tr("Add file & folder"));
}

void EraseFileFolderDlg::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange && ui) {
        if (service()->m_translationsLoaded) {
            ui->retranslateUi(this);
            // New texts need new widths, and retranslateUi may have replaced the text set for
            // language indexes 5 and 6.
            placeForLanguage();
        }
        QTableWidget *t = ui->tableWidget_FilesFolders;
        // The header texts are set in code by setupTable, so they are renewed here as well,
        // whether or not translations are loaded.
        t->setHorizontalHeaderLabels({tr("No"), tr("Name"), tr("Folder"), tr("File"), tr("Size")});
        for (int c : {ColFolders, ColFiles, ColSize})
            t->horizontalHeaderItem(c)->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    QWidget::changeEvent(event);
}
