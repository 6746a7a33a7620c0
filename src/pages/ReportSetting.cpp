/*
 * Edits the stored report texts and pictures through one table that ties a line edit to a
 * StoredSettings member. The constructor prepares the widgets, applies the theme and loads the
 * stored values. Load() and the save slot walk the same table, one from the settings to the form,
 * the other back. A picture row also has a browse button, which leads through chooseImage() to
 * SetImagePath() and changes the form alone, so nothing reaches the settings before the save slot
 * runs.
 */
#include "pages/ReportSetting.h"
#include "platform/WinPath.h"

#include "app/KestrovaFileEraser.h"
#include "app/StoredSettings.h"
#include "records/report/ReportImages.h"
#include "ui/FileFolderChooser.h"
#include "ui/MassageBoxDlg.h"
#include "ui/Theme.h"
#include "ui_ReportSetting.h"

#include <QCheckBox>
#include <QFileDialog>
#include <QPushButton>

namespace {

// Holds pointers to members rather than to widgets or strings, so one constant table can serve
// whichever form and settings object it is applied to.
struct Field {
    QLineEdit *Ui::ReportSetting::*edit;
    QString StoredSettings::*member;
    const char *settingName;           // the stored value's name
    // Null marks a plain text field; Load(), the constructor and the save slot tell pictures from
    // texts by this pointer.
    QPushButton *Ui::ReportSetting::*browse = nullptr;   // image fields
};

using F = Ui::ReportSetting;
using S = StoredSettings;
// A new line here is enough for a field to be loaded, shown and saved. The picture names go to
// loadReportImage() exactly as written, double blanks included.
const Field kFields[] = {
    {&F::lineEdit_erasurePersonName, &S::m_erasurePersonName, "Erasure Person Name"},
    {&F::lineEdit_erasurePersonDepartment, &S::m_erasurePersonDepartment, "Erasure Person Department"},
    {&F::lineEdit_validatorPersonName, &S::m_validatorPersonName, "Validator Person Name"},
    {&F::lineEdit_validatorPersonDepartment, &S::m_validatorPersonDepartment, "Validator Person Department"},
    {&F::lineEdit_reportHeader, &S::m_reportHeader, "Report Header"},
    {&F::lineEdit_technicianSignaturePath, &S::m_technicianSignaturePath, "Technician Signature Path",
     &F::pushButton_technicianSignaturePath},
    {&F::lineEdit_validatorSignaturePath, &S::m_validatorSignaturePath, "Validator Signature Path",
     &F::pushButton_validatorSignaturePath},
    {&F::lineEdit_reportTopLogoPath, &S::m_reportTopLogoPath, "Report Top Logo  Image Path",
     &F::pushButton_reportTopLogoPath},
    {&F::lineEdit_reportWatermarkPath, &S::m_reportWatermarkPath, "Report Watermark  Image Path",
     &F::pushButton_reportWatermarkPath},
};

} // namespace

ReportSetting::ReportSetting(QWidget *parent) : QWidget(parent), m_form(std::make_unique<Ui::ReportSetting>())
{
    m_form->setupUi(this);
    setObjectName(QStringLiteral("ReportSetting"));
    m_form->pushButton_save->setProperty("look", "filled");
    m_form->pushButton_back->setProperty("look", "outlined");
    for (const Field &f : kFields) {
        QLineEdit *edit = m_form.get()->*f.edit;
        edit->setClearButtonEnabled(true);
        if (!f.browse)
            continue;
        edit->setPlaceholderText(tr("No picture"));
        QPushButton *browse = m_form.get()->*f.browse;
        browse->setProperty("look", "outlined");
        // The edit is captured by value; it and the button belong to the same form, so the pointer
        // holds as long as the button can be clicked.
        connect(browse, &QPushButton::clicked, this, [this, edit] { chooseImage(edit); });
    }
    // Comes after the "look" properties are set, because a Qt style sheet does not follow a later
    // property change by itself.
    ApplyTheme();
    Load();
}

// Defined here, where Ui::ReportSetting is complete, as the unique_ptr needs the full type to
// delete it.
ReportSetting::~ReportSetting() = default;

void ReportSetting::ApplyTheme()
{
    theme::apply(this, theme::isDark());
}

void ReportSetting::Load()
{
    const StoredSettings &settings = KestrovaFileEraser::getInstance()->storedSettings();
    for (const Field &f : kFields) {
        // A picture's path in the Windows form, as every path is shown.
        const QString value = settings.*f.member;
        // A Qt resource path such as ":/images/a.png" must keep its colon and forward slashes to
        // be found again, so it goes in unconverted.
        if (f.browse && !value.startsWith(u':'))   // not the program's own pictures
            SetImagePath(m_form.get()->*f.edit, platform::winpath::toNative(value));
        else
            (m_form.get()->*f.edit)->setText(value);
    }
}

// The tooltip carries the whole path, which may be wider than the field.
void ReportSetting::SetImagePath(QLineEdit *field, const QString &path)
{
    field->setText(path);
    field->setToolTip(path);
}

// An image file: the chooser in file mode, one file, pictures only.
void ReportSetting::chooseImage(QLineEdit *field)
{
    std::unique_ptr<QFileDialog> chooser(FileFolderChooser::Build("ReportSetting", FileFolderChooser::Size::Fixed));
    // The chooser may come without this check box, hence the test for null.
    if (QCheckBox *folders = FileFolderChooser::FolderCheckBox(chooser.get()))
        folders->hide();
    chooser->setFileMode(QFileDialog::ExistingFile);
    chooser->setNameFilters({tr("Images (*.png *.jpg *.jpeg *.bmp *.gif)")});
    const FileFolderChooser::Result chosen =
        FileFolderChooser::TakeResult(chooser.get(), chooser->exec() == QDialog::Accepted);
    // With no path returned the field keeps what it had.
    if (!chosen.paths.isEmpty())
        SetImagePath(field, chosen.paths.first());
}

void ReportSetting::on_pushButton_save_clicked()
{
    KestrovaFileEraser *service = KestrovaFileEraser::getInstance();
    QStringList unreadable;
    for (const Field &f : kFields) {
        const QString value = (m_form.get()->*f.edit)->text().trimmed();
        service->storedSettings().setReportText(f.member, value);
        // The value is stored before this test, so an unreadable picture is reported but not
        // refused. An empty field means no picture and is not tried. The path is escaped because
        // the message below is HTML.
        if (f.browse && !value.isEmpty()
            && records::report::loadReportImage(QLatin1String(f.settingName), value, service->m_appDir, {}).isNull())
            unreadable << value.toHtmlEscaped();
    }
    // Called once after the loop, when the settings object holds the new values of the whole
    // table.
    service->SaveSettings();
    // Reports are still made: without the pictures that cannot be read.
    if (!unreadable.isEmpty()) {
        MassageBoxDlg box(tr("Report Settings"),
                          tr("The settings are saved, but these pictures cannot be read; reports are made without "
                             "them:<br>%1")
                              .arg(unreadable.join(QStringLiteral("<br>"))),
                          1, 0, this);
        box.exec();
    }
    emit closed();
}

void ReportSetting::on_pushButton_back_clicked()
{
    // Puts the stored values back, so edits given up here do not show when the page is opened
    // again.
    Load();
    emit closed();
}
