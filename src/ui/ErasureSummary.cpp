/*
 * Asks for confirmation before an erasure and tells what it will cover. The constructor sets
 * texts, theme and label places first, then adds the statement and, where needed, the
 * copy-on-write note. Each of these two measures what is already placed and grows the dialog by
 * the height it lacks, so their order matters. The button slots turn the answer into the dialog's
 * result. The service's selection lists are emptied by the destructor, not by closing, so they
 * still stand between the end of exec() and the destruction.
 */
#include "ui/ErasureSummary.h"
#include "ui/UiDiagnostics.h"
#include "app/CopyOnWriteItems.h"
#include "app/ErasureList.h"
#include "app/KestrovaFileEraser.h"
#include "app/StoredSettings.h"
#include "app/Navigation.h"
#include "app/MainPage.h"
#include "ui/FileFolderChooser.h"
#include "ui/Theme.h"
#include "ui_ErasureSummary.h"

#include <QCoreApplication>
#include <QDebug>
#include <QEvent>
#include <QLabel>
#include <QLocale>

#include <algorithm>

namespace {

KestrovaFileEraser *service() { return KestrovaFileEraser::getInstance(); }


// The free-space sentence in each language of the interface, by language index.
const char *const kFreeSpaceSentences[] = {
    "This action will erase the free space of the selected volume.\n"
    "Deleted data cannot be recovered after this operation.",
    "この操作により、選択したボリュームの空き領域が消去されます。\n"
    "この操作の後、削除されたデータは元に戻せません。",
    "Cette action efface l'espace libre du volume sélectionné.\n"
    "Les données effacées ne peuvent pas être récupérées après ce processus.",
    "Bei dieser Aktion wird der freie Speicherplatz auf dem ausgewählten Volume gelöscht.\n"
    "Gelöschte Daten können nach diesem Vorgang nicht mehr wiederhergestellt werden.",
    "Esta acción borrará el espacio libre del volumen seleccionado.\n"
    "Los datos borrados no se pueden recuperar después de este proceso.",
    "Questa azione cancellerà lo spazio libero del volume selezionato.\n"
    "I dati cancellati non possono essere recuperati dopo questo processo.",
    "Deze actie wist de vrije ruimte van het geselecteerde volume.\n"
    "Gewiste gegevens kunnen niet worden hersteld na dit proces.",
};

// Index 0 and everything outside 1 to 6 counts as English, the same fallback FreeSpaceSentence
// has, so text and places agree: 7 or -1 gives the English sentence in the English layout.
bool isEnglishLayout(int languageIndex) { return languageIndex <= 0 || languageIndex > 6; }

// "1.50 MB", "11 bytes" in the interface language, the number kept on the line of its unit.
QString sizeText(int64_t bytes)
{
    return SizeDelegate::RewriteUnits(QLocale().formattedDataSize(bytes)).replace(u' ', QChar::Nbsp);
}

// "D: (Data)"; the root alone without a label.
QString volumeName(const QString &root, const QString &label)
{
    QString drive = root;
    // A root such as "D:\" becomes "D:". The loop also ends on an empty root, which has no last
    // character to match.
    while (drive.endsWith(u'\\'))
        drive.chop(1);
    return label.trimmed().isEmpty() ? drive : QStringLiteral("%1 (%2)").arg(drive, label.trimmed());
}

// The statement's place: under the lowest of the sentences' boxes, above the buttons.
constexpr int kStatementTop = 122;
constexpr int kStatementLeft = 45;
constexpr int kStatementWidth = 340;

} // namespace

ErasureSummary::ErasureSummary(QWidget *parent) : ui::FramelessDialog(parent), ui(std::make_unique<Ui::ErasureSummary>())
{
    qCDebug(lcUi) << "ErasureSummary setupUi";
    ui->setupUi(this);
    ui->pushButton_close->hide();
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    setWindowModality(Qt::ApplicationModal);
    setWindowTitle(ui->label->text());   // what a task switcher shows, not the form's "Dialog"
    ui->label_4->hide();
    ui->widget->setAttribute(Qt::WA_StyledBackground, true);

    const KestrovaFileEraser *s = service();
    const int page = s->navigation().m_currentPage;
    if (page == PageFreeSpace) {
        const QString sentence = FreeSpaceSentence(s->storedSettings().m_languageIndex);
        ui->label_2->setText(sentence);
        // Everything after the first line break, put on the label's second line. On this page
        // layOutLabels hides label_3, because label_2 already holds both lines.
        ui->label_3->setText(QStringLiteral("\n") + sentence.section(u'\n', 1));
    }
    // Comes before the labels are placed and measured: a font set by the theme changes the heights
    // that heightForWidth gives later.
    theme::apply(this, s->storedSettings().m_theme == 1);
    layOutLabels(s->storedSettings().m_languageIndex, page);
    shapeAndPlace();
    showSelection(SelectionStatement(*s));
    // Told before the start: an overwrite there writes new blocks and is not erasure.
    if (listReachesCopyOnWrite(s->erasureList().m_eraseListHead))
        ShowCopyOnWriteNote();

    // Connected by hand because the slot's name does not follow Qt's on_object_signal pattern, by
    // which the slots of the other two buttons are found.
    connect(ui->pushButton_Cancel_2, &QPushButton::clicked, this, &ErasureSummary::OnBtnCancel_clicked);
    ui->next_btn->raise();
}

ErasureSummary::~ErasureSummary()
{
    service()->ClearSelectionLists();
}

QString ErasureSummary::FreeSpaceSentence(int languageIndex)
{
    // The table has seven entries, 0 to 6, so no other index may reach it; 7 and -1 both read
    // entry 0.
    const int i = languageIndex >= 1 && languageIndex <= 6 ? languageIndex : 0;
    return QString::fromUtf8(kFreeSpaceSentences[i]);
}

QString ErasureSummary::SelectionStatement(const KestrovaFileEraser &s)
{
    if (s.navigation().m_currentPage == PageVolume || s.navigation().m_currentPage == PageFreeSpace) {
        // An empty statement makes showSelection add no label and leave the dialog's size as it
        // is.
        if (s.navigation().m_selectedVolumes.isEmpty())
            return {};
        const QString volume = volumeName(s.navigation().m_selectedVolumes.constFirst(), s.navigation().m_selectedVolumeLabel);
        if (s.navigation().m_currentPage == PageVolume)
            return tr("To be erased: everything on volume %1, %2.").arg(volume, sizeText(s.navigation().m_volumeTotalBytes));
        return tr("To be erased: the free space of %1, %2 of %3.")
            .arg(volume, sizeText(s.navigation().m_volumeEraseBytes), sizeText(s.navigation().m_volumeTotalBytes));
    }
    // The items the process will erase: a listed path that was not taken is never erased.
    qint64 items = 0, bytes = 0;
    for (const ErasureItem *i = s.erasureList().m_eraseListHead; i; i = i->m_next) {
        // Refused items stay in the list with their reason, so they must be skipped here or the
        // user would confirm a larger number than is erased.
        if (!i->m_refusal.isEmpty())
            continue;
        ++items;
        // Items of other kinds are counted but add no bytes: a folder and a file of 1 MB read "2
        // items, 1.00 MB".
        if (i->m_kind == ErasureItem::KindFile || i->m_kind == ErasureItem::KindTraceFile)
            bytes += i->m_size;
    }
    // Nothing was chosen at all. When paths or traces were chosen but all their items are refused,
    // the statement still appears and says 0 items.
    if (items == 0 && s.erasureList().m_selectedPaths.isEmpty() && s.navigation().m_selectedTraces.isEmpty())
        return {};
    const QString size = sizeText(bytes);
    return items == 1 ? tr("To be erased: 1 item, %1.").arg(size)
                      : tr("To be erased: %1 items, %2.").arg(QLocale().toString(items), size);
}

void ErasureSummary::showSelection(const QString &statement)
{
    if (statement.isEmpty())
        return;
    auto *label = new QLabel(statement, ui->frame);
    // ShowCopyOnWriteNote finds the label by this name to place its note below it.
    label->setObjectName(QStringLiteral("label_selection"));
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The height is measured for the same width the label gets in the next step; with another
    // width the wrapped text could be cut off.
    const int lines = label->heightForWidth(kStatementWidth);
    label->setGeometry(kStatementLeft, kStatementTop, kStatementWidth, lines);
    // The dialog grows by the statement's lines; the buttons stay under it.
    const int grow = kStatementTop + lines + 8 - ui->next_btn->y();
    // With the button at 150 and a statement 34 high, 122 + 34 + 8 - 150 gives 14, so buttons,
    // dialog and frame move or grow by 14. With the button at 170 the result is -6 and nothing
    // changes, as the buttons are not moved up.
    if (grow > 0) {
        for (QWidget *button : {static_cast<QWidget *>(ui->next_btn), static_cast<QWidget *>(ui->pushButton_Cancel_2)})
            button->move(button->x(), button->y() + grow);
        setFixedSize(width(), height() + grow);
        ui->frame->resize(ui->frame->width(), ui->frame->height() + grow);
        // The mask was cut for the old size and would clip the added strip, so it is cut again and
        // the taller dialog centred anew.
        shapeAndPlace();
    }
}

QString ErasureSummary::CopyOnWriteNote()
{
    // The Files page's sentence, with its translations.
    return QCoreApplication::translate("EraseFileFolderDlg",
                                       "Some rows are on a file system that writes new blocks instead of overwriting "
                                       "(copy-on-write): what they hold may remain on the medium until the free space "
                                       "is erased, and they are not reported erased.");
}

void ErasureSummary::ShowCopyOnWriteNote()
{
    QLabel *note = ui->label_copyOnWrite;
    // A second call stops here instead of growing the dialog again. isHidden() tells the label's
    // own state even in the constructor, where the dialog is not shown yet and isVisible() would
    // be false in any case.
    if (!note->isHidden())
        return;
    note->setText(CopyOnWriteNote());
    // Applies the style now, since the label was hidden so far and its height would otherwise be
    // measured with the unstyled font.
    note->ensurePolished();
    const QLabel *above = findChild<QLabel *>(QStringLiteral("label_selection"));
    // Without a statement the note goes under the lowest sentence in use, which is label_2 where
    // layOutLabels has hidden label_3.
    if (!above)
        above = ui->label_3->isHidden() ? ui->label_2 : ui->label_3;
    // bottom() is top + height - 1, so a statement at 122 that is 34 high ends at 155 and the note
    // starts at 163.
    const int top = above->geometry().bottom() + 8;
    const int noteWidth = width() - note->x() - 15;   // the right margin of the sentences
    const int noteHeight = note->heightForWidth(noteWidth);
    note->setGeometry(note->x(), top, noteWidth, noteHeight);
    note->show();
    // The buttons go below the note, with the form's margin above and below them.
    const int grow = std::max(0, top + noteHeight + 9 - ui->pushButton_Cancel_2->y());
    // A note at 163 that is 48 high needs the buttons at 220; with Cancel at 180 both move down by
    // 40, which keeps them level with each other.
    for (QWidget *button : {static_cast<QWidget *>(ui->next_btn), static_cast<QWidget *>(ui->pushButton_Cancel_2)})
        button->move(button->x(), button->y() + grow);
    const QSize size(width(), height() + grow);
    ui->frame->resize(size);
    setFixedSize(size);
    shapeAndPlace();
}

// Works from the current size, so it must run after each change of size: the mask does not follow
// a resize, and a grown dialog would sit too low.
void ErasureSummary::shapeAndPlace()
{
    ::ui::setRoundedShape(this, service()->storedSettings().m_theme == 1 ? 12 : 5);
    setGeometry(0, 0, width(), height());
    ::ui::placeOnPrimaryScreen(this);
}

// The places depend on each other: outside the form's own places, the sentences end at or above
// 122, where the statement begins (52 + 70 and 62 + 60 both give 122). A taller box here needs
// kStatementTop moved too.
void ErasureSummary::layOutLabels(int languageIndex, int page)
{
    if (isEnglishLayout(languageIndex)) {
        if (page == PageFreeSpace) {
            // The other languages' places: the two sentences take four lines, which the
            // English places leave no room for above the buttons.
            ui->label->setGeometry(45, 27, 350, 30);
            ui->label_2->setGeometry(45, 52, 350, 70);
            ui->label_2->setWordWrap(true);
            ui->label_3->setGeometry(45, 84, 339, 30);
            ui->label_3->hide();
        } else {
            ui->label->setGeometry(45, 40, 350, 30);
            ui->label_2->setGeometry(45, 69, 340, 40);
            ui->label_3->setGeometry(45, 84, 300, 30);
            ui->label_3->setWordWrap(true);
        }
        return;
    }
    if (page == PageFreeSpace) {
        ui->label->setGeometry(45, 27, 350, 30);
        ui->label_2->setGeometry(45, 52, 350, 70);
        ui->label_3->hide();
        return;
    }
    if (languageIndex == 2 && page == PageFilesFolders)
        return;   // French on the files page keeps the form's places
    ui->label->setGeometry(45, 40, 350, 20);
    ui->label_2->setGeometry(45, 62, 340, 60);
    ui->label_3->setGeometry(45, 94, 300, 20);
    ui->label_3->setWordWrap(true);
}

void ErasureSummary::on_next_btn_clicked()
{
    // close() rejects the dialog, which sets the result to 0, so the 1 must be set after it.
    // exec() reads the result once this slot has returned. The finished() signal is already sent
    // by then and carries 0, so callers must go by what exec() returns.
    close();
    setResult(1);
}

void ErasureSummary::OnBtnCancel_clicked()
{
    close();
    setResult(0);
}

void ErasureSummary::on_pushButton_close_clicked()
{
    close();
    setResult(0);
}

void ErasureSummary::changeEvent(QEvent *event)
{
    // Texts are renewed before languageChanged() is sent, so that receivers find the new ones in
    // place. Without loaded translations the texts stay, but the font is set and the signal sent
    // all the same.
    if (event->type() == QEvent::LanguageChange) {
        QFont f(QStringLiteral("Helvetica Neue"), 13);
        const KestrovaFileEraser *s = service();
        if (s->m_translationsLoaded) {
            ui->retranslateUi(this);
            // Indexes 0 to 6 keep 13 points; one outside that range gets 15.
            if (s->storedSettings().m_languageIndex < 0 || s->storedSettings().m_languageIndex > 6)
                f.setPointSize(15);
        }
        setFont(f);
        emit languageChanged();
    }
    ui::FramelessDialog::changeEvent(event);
}
