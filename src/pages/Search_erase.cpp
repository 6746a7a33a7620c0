/*
 * Takes file-name terms and a folder, checks them and passes both on in one signal. The Search
 * button runs findPath, which stops at the first failed check with a message and leaves the window
 * open; the signal and the hide come only when the checks pass. The Browse button runs
 * SearchFiles, which fills the folder field. The terms live in textEdit and the folder in
 * lineEdit. Look and layout follow the service's stored settings, and a language change places the
 * widgets again once translations are loaded.
 */
#include "pages/Search_erase.h"
#include "app/KestrovaFileEraser.h"
#include "app/StoredSettings.h"
#include "platform/WinPath.h"
#include "ui/FileFolderChooser.h"
#include "ui/MassageBoxDlg.h"
#include "ui/Theme.h"
#include "ui_Search_erase.h"

#include <QEvent>
#include <QKeyEvent>

namespace {

KestrovaFileEraser *service() { return KestrovaFileEraser::getInstance(); }

void inform(const QString &title, const QString &text)
{
    MassageBoxDlg box(title, text, 0, 0);
    box.exec();
}

} // namespace

Search_erase::Search_erase(QWidget *parent) : QWidget(parent), ui(new Ui::Search_erase)
{
    ui->setupUi(this);
    // Qt::Dialog keeps this a window of its own even when it has a parent. Flags and modality are
    // set before the first show, since a modality changed on a visible window has no effect until
    // it is shown again.
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setWindowModality(Qt::ApplicationModal);
    ui->Application_logo->hide();
    ui->ok_searchbtn->setEnabled(true);
    ClearFields();
    ui->textEdit->installEventFilter(this);
    applyLook(service()->storedSettings().m_theme == 1);
    placeForLanguage();
    ui::placeOnPrimaryScreen(this, 52);
    connect(ui->ok_searchbtn, &QPushButton::clicked, this, &Search_erase::findPath);
    connect(ui->Log_Browse_Btn, &QPushButton::clicked, this, &Search_erase::SearchFiles);
}

// Frees only the form structure; the widgets it points to are children of this window and go with
// it.
Search_erase::~Search_erase() { delete ui; }

void Search_erase::ClearFields()
{
    ui->lineEdit->clear();
    ui->textEdit->clear();
}

void Search_erase::applyLook(bool dark)
{
    theme::apply(this, dark);
    ui::setRoundedShape(this, 12);
}

void Search_erase::ApplyDarkTheme() { applyLook(true); }

void Search_erase::ApplyLightTheme()
{
    applyLook(false);
    placeForLanguage();
}

// English keeps the form; the other languages take the taller window with wider labels.
void Search_erase::placeForLanguage()
{
    // Indexes 1 to 6 are the other languages; 0, a negative value or 7 and above gets the English
    // layout.
    const int language = service()->storedSettings().m_languageIndex;
    const bool english = language < 1 || language > 6;
    const int h = english ? 216 : 233;
    setFixedSize(500, h);
    ui->frame->setGeometry(0, 0, 500, h);
    ui->Application_name_lbl->setGeometry(english ? QRect(150, 4, 200, 21) : QRect(100, 5, 300, 21));
    const int labelWidth = english ? 86 : 100;
    // The fields start at x 108 in English and 123 otherwise. The terms field ends at 479 either
    // way (108 + 371 or 123 + 356); the folder field is 262 or 247 wide, which leaves 8 pixels
    // before the Browse button at 378.
    const int field = 108 + (english ? 0 : 15);
    ui->Algorithm_Lbl->setGeometry(english ? 20 : 8, 48, labelWidth + (english ? 0 : 12), 25);
    ui->textEdit->setGeometry(field, 48, 479 - field, 25);
    ui->Info_FN_Label->setGeometry(field, 74, 479 - field, 44);
    ui->LogFile_Lbl->setGeometry(english ? 20 : 8, 124, labelWidth + (english ? 0 : 12), 25);
    ui->lineEdit->setGeometry(field, 124, 378 - 8 - field, 25);
    ui->Log_Browse_Btn->setGeometry(378, 124, 102, 25);
    ui->ok_searchbtn->setGeometry(378, h - 44, 102, 24);
}

void Search_erase::on_pushButton_close_clicked() { hide(); }

bool Search_erase::ValidateSearchCriteria(const QString &pattern)
{
    // Stars are counted per term, not over the whole text: "*a*;*b*" has four and passes, "*a*b*"
    // has three in one term and fails.
    for (const QString &term : pattern.split(u';')) {
        if (term.count(u'*') >= 3) {
            inform(tr("Search Files"), tr("Invalid search criteria."));
            return false;
        }
    }
    return true;
}

void Search_erase::findPath()
{
    const QString location = ui->lineEdit->text();
    const QString pattern = ui->textEdit->text();
    // The terms are checked before the folder, so two empty fields bring up only the file-name
    // message.
    if (pattern.isEmpty()) {
        inform(tr("Search & Erase"), tr("<span style='color:%1; font-weight:bold;'>No File Name</span><br>Enter a file name you want to search for erasure.")
                                          .arg(theme::headlineColour()));
        return;
    }
    if (location.isEmpty()) {
        inform(tr("Search & Erase"), tr("Select the location path to perform search."));
        return;
    }
    if (!ValidateSearchCriteria(pattern))
        return;
    emit ProcessFileFolderPathForSearchErase(location, pattern);
    hide();
}

void Search_erase::SearchFiles()
{
    ui->Log_Browse_Btn->setEnabled(false);
    // The old folder goes before the chooser opens, so a run that returns no path does not bring
    // it back.
    ui->lineEdit->clear();
    const FileFolderChooser::Result chosen =
        FileFolderChooser::Run("Search_erase", FileFolderChooser::Size::Natural, QPoint(52, 30));
    QString location;
    if (!chosen.paths.isEmpty()) {
        const QString first = chosen.paths.first();
        // In file mode the location is the folder of the first chosen file; further choices are
        // not used.
        location = chosen.folderMode ? first : platform::winpath::parent(first);
    }
    ui->lineEdit->setText(location);
    if (!service()->IsSelectablePath(location)) {
        ShowInvalidSelectionMessage();
        ui->lineEdit->clear();
    }
    ui->Log_Browse_Btn->setEnabled(true);
}

bool Search_erase::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == ui->textEdit && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter)
            return true;
    }
    return QWidget::eventFilter(watched, event);
}

void Search_erase::mousePressEvent(QMouseEvent *event) { m_drag.press(this, event, true); }
void Search_erase::mouseReleaseEvent(QMouseEvent *) { m_drag.release(); }
void Search_erase::mouseMoveEvent(QMouseEvent *event) { m_drag.move(this, event); }

void Search_erase::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape)
        event->ignore();
    else
        event->accept();
}

void Search_erase::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange && ui) {
        // A changed font sends this window another change event, which enters this method again
        // and goes straight to the base class because its type is not LanguageChange.
        setFont(QFont(QStringLiteral("Helvetica Neue"), 13));
        emit languageChanged();
        if (service()->m_translationsLoaded) {
            ui->retranslateUi(this);
            placeForLanguage();
        }
    }
    QWidget::changeEvent(event);
}
