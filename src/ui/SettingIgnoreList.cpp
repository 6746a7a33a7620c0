// The Settings window's exclusion list panel: the table of "IgnoreFileList", saved at every edit.
#include "ui/Setting.h"
#include "app/ErasureInputs.h"
#include "app/ExclusionListFile.h"
#include "app/KestrovaFileEraser.h"
#include "platform/FileSystem.h"
#include "platform/WinError.h"
#include "platform/WinPath.h"
#include "ui/FileFolderChooser.h"
#include "ui/MassageBoxDlg.h"
#include "ui/Theme.h"
#include "ui_Setting.h"

#include <QTreeWidget>

namespace fs = platform::fs;
namespace wp = platform::winpath;

namespace {

KestrovaFileEraser *service() { return KestrovaFileEraser::getInstance(); }

QString listPath() { return service()->m_appDir + QStringLiteral("/IgnoreFileList"); }

// The form the list keeps a path in: absolute, cleaned, "/" separators.
QString listForm(const QString &path) { return wp::clean(wp::toNative(path)).replace(u'\\', u'/'); }

// One trailing "/" is dropped first, since the text after the last "/" would otherwise be empty:
// "C:/Data/" gives "Data" and "C:/" gives "C:". A path without "/" comes back whole, as
// lastIndexOf then returns -1 and the cut starts at 0.
QString lastName(const QString &path)
{
    const QString p = path.endsWith(u'/') ? path.left(path.size() - 1) : path;
    return p.mid(p.lastIndexOf(u'/') + 1);
}

} // namespace

// Divides by 1024 until the value is below it: 1536 becomes "1.50 KB", while 1023 stays "1023
// Bytes", without decimals.
QString Setting::FormatSize(int64_t bytes)
{
    static const char *const units[] = {"Bytes", "KB", "MB", "GB", "TB", "PB"};
    double value = double(bytes);
    int unit = 0;
    // The bound 5 is the index of the last unit, so larger sizes stay in PB and the array is not
    // overrun.
    while (value >= 1024.0 && unit < 5) {
        value /= 1024.0;
        ++unit;
    }
    return QString::number(value, 'f', unit == 0 ? 0 : 2) + u' ' + QLatin1String(units[unit]);
}

void Setting::setMarkIcon(QTreeWidgetItem *item, bool active)
{
    const bool dark = theme::isDark();
    // The first index is the theme (light, dark), the second the mark (off, on); the two bools
    // serve as 0 and 1.
    static const QString icons[2][2] = {
        {QStringLiteral(":/images/Images/Stylesheet/Normal.png"), QStringLiteral(":/images/Images/Stylesheet/Check.png")},
        {QStringLiteral(":/images/Images/Stylesheet/NormalD.png"), QStringLiteral(":/images/Images/Stylesheet/CheckF1.png")}};
    item->setIcon(0, QIcon(icons[dark][active]));
}

// A row of the table. An entry whose file or folder cannot be reached now (an unplugged or
// network drive, a deleted file) stays in the list, shown greyed as not available.
void Setting::appendIgnoreRow(bool active, const QString &path)
{
    const QString native = wp::toNative(path);
    const bool available = fs::exists(native);
    auto *item = new QTreeWidgetItem(ui->treeWidget);
    // The new item is already in the table, so the count is its own row number: the first row gets
    // "1".
    item->setText(0, QString::number(ui->treeWidget->topLevelItemCount()));
    // The mark's real state; the icon merely shows it. Toggling, removing and saving read this
    // value.
    item->setData(0, Qt::UserRole, active);
    setMarkIcon(item, active);
    // Shown in the Windows form; the list file keeps its own form (the item's data).
    item->setText(3, native);
    item->setData(3, Qt::UserRole, path);
    item->setToolTip(3, native);
    if (available) {
        item->setText(1, lastName(path));
        item->setText(2, FormatSize(KestrovaFileEraser::GetFileOrFolderSize(native, fs::isDir(native))));
        item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
        return;
    }
    // Greyed (not enabled), yet its mark still switches and Remove Items still takes it.
    item->setText(1, tr("%1 (not available)").arg(lastName(path)));
    const QString why = tr("This file or folder cannot be reached now. It stays in the list.");
    for (int column : {1, 2})
        item->setToolTip(column, why);
    item->setToolTip(3, why + u'\n' + native);
    item->setFlags(Qt::ItemIsSelectable);
}

// The numbers are plain text set when a row is added, so after a removal rows 1 and 3 have to be
// rewritten as 1 and 2.
void Setting::renumberIgnoreRows()
{
    for (int row = 0; row < ui->treeWidget->topLevelItemCount(); ++row)
        ui->treeWidget->topLevelItem(row)->setText(0, QString::number(row + 1));
}

void Setting::on_pushButton_IgnoreFileList_clicked()
{
    ui->frame_4->show();
    ui->frame->hide();
    ui->frame_2->hide();
    ui->pushButton_Reset->hide();
    selectTab(2);
    ui->label_2->setText(
        tr("Add files and folders to the 'Ignore File List'. These files and folders will not be \nerased."));
    ui->label_3->setText(tr("Click 'Add' button to add files to the list."));
    ui->label_2->show();
    ui->label_3->show();
    ui->remove_Items->show();

    ui->treeWidget->setEnabled(true);
    // Rows are appended below, so without clearing, a second visit to the page would list the
    // entries twice. A file that cannot be read leaves the table empty.
    ui->treeWidget->clear();
    QString text;
    if (!erasureinputs::readText(listPath(), &text))
        return;
    for (const exclusionfile::Entry &entry : exclusionfile::parse(text))
        appendIgnoreRow(entry.active, entry.path);
}

void Setting::on_AddBtn_clicked() { AddIgnoreItems(); }

// A path that may not be selected is reported and skipped while the rest of the choice goes on.
// The list is saved once after the loop, also when no row was added; an empty choice ends before
// that.
void Setting::AddIgnoreItems()
{
    const FileFolderChooser::Result chosen = FileFolderChooser::Run("Setting", FileFolderChooser::Size::Fixed);
    if (chosen.paths.isEmpty())
        return;
    KestrovaFileEraser *s = service();
    for (const QString &chosenPath : chosen.paths) {
        if (!s->IsSelectablePath(chosenPath)) {
            ShowInvalidSelectionMessage();
            continue;
        }
        const QString path = listForm(chosenPath);
        bool listed = false;
        // Compared as exact text, which is why the path is brought to the list form first. Rows
        // added earlier in this loop are seen too, so a path chosen twice gives one row.
        for (int row = 0; row < ui->treeWidget->topLevelItemCount() && !listed; ++row)
            listed = ui->treeWidget->topLevelItem(row)->data(3, Qt::UserRole).toString() == path;
        if (!listed)
            appendIgnoreRow(true, path);
    }
    SaveIgnoreFileList();
}

void Setting::OnIgnoreItemClicked(QTreeWidgetItem *item, int column)
{
    if (!item || column != 0)
        return;
    const bool active = !item->data(0, Qt::UserRole).toBool();
    item->setData(0, Qt::UserRole, active);
    setMarkIcon(item, active);
    SaveIgnoreFileList();
}

void Setting::on_remove_Items_clicked()
{
    QTreeWidget *tree = ui->treeWidget;
    if (tree->topLevelItemCount() == 0)
        return;
    // From the bottom up, since taking a row out moves those below it up by one. takeTopLevelItem
    // gives the item's ownership to the caller, so it is deleted here.
    for (int row = tree->topLevelItemCount() - 1; row >= 0; --row)
        if (tree->topLevelItem(row)->data(0, Qt::UserRole).toBool())
            delete tree->takeTopLevelItem(row);
    renumberIgnoreRows();
    SaveIgnoreFileList();
}

// Writes the marks and paths in the order of the table, then has the service load the new file. On
// failure the rows stay as they are, the service does not reload, the user is told and false is
// returned.
bool Setting::SaveIgnoreFileList()
{
    QList<exclusionfile::Entry> entries;
    for (int row = 0; row < ui->treeWidget->topLevelItemCount(); ++row) {
        const QTreeWidgetItem *item = ui->treeWidget->topLevelItem(row);
        entries.append({item->data(0, Qt::UserRole).toBool(), item->data(3, Qt::UserRole).toString()});
    }
    // The whole list is replaced at once: a failed write leaves the earlier list in place.
    const QString file = listPath();
    if (!fs::replaceAll(file, exclusionfile::serialize(entries))) {
        // Read at once, before another system call can replace the error of the failed write.
        const platform::WinError error = platform::lastError();
        QString reason = platform::systemMessage(error).trimmed();
        if (reason.endsWith(u'.'))
            reason.chop(1);
        if (reason.isEmpty())
            reason = tr("error %1").arg(uint32_t(error));
        qWarning().noquote() << "IgnoreFileList could not be saved:" << file << reason;
        // The body is rich text, so the reason is escaped to keep a "<" or "&" in it from being
        // read as markup.
        const QString body = tr("<span style='color:%1; font-weight:bold;'>List Not Saved</span><br>"
                                "The list of files and folders that are not erased could not be saved (%2). "
                                "Your change stays in this window but does not take effect until the list "
                                "can be saved.")
                                 .arg(theme::headlineColour(), reason.toHtmlEscaped());
        MassageBoxDlg box(tr("Ignore File List"), body, 1, 0);
        box.exec();
        return false;
    }
    // The next erasure keeps what the list now names, also when the window is closed without OK.
    service()->LoadIgnoreFileList();
    return true;
}
