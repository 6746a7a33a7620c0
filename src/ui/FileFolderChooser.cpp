/*
 * Turns Qt's own file dialog into a chooser for files or folders and its answer into Windows-form
 * paths. Run joins the parts: Build creates and wires the dialog, exec() shows it, and TakeResult
 * reads check box and paths while the dialog still exists. Inside, Chooser drops a list selection
 * that disagrees with the typed name, and SizeDelegate redraws size and date cells for the
 * interface language. Much of this finds Qt's inner widgets by type or object name, so the results
 * are tested for null before use.
 */
#include "ui/FileFolderChooser.h"
#include "platform/ChooserEntries.h"
#include "platform/Machine.h"
#include "platform/Settings.h"
#include "platform/TestEvents.h"
#include "platform/WinPath.h"
#include "ui/FramelessWindow.h"
#include "ui/MassageBoxDlg.h"
#include "ui/Theme.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QGuiApplication>
#include <QHeaderView>
#include <QIcon>
#include <QLayout>
#include <QLineEdit>
#include <QListView>
#include <QSplitter>
#include <QScreen>
#include <QTreeView>

#include <memory>

namespace {

const char *const kOwnContext = "FileFolderChooser";
// QT_TRANSLATE_NOOP marks the text for the translation tools and leaves it as it is; text()
// translates it each time a dialog is built, so the language of that moment counts.
const char *const kTitle = QT_TRANSLATE_NOOP("FileFolderChooser", "Select File or Folder");
const char *const kLookIn = QT_TRANSLATE_NOOP("FileFolderChooser", "Look in:");
const char *const kFileName = QT_TRANSLATE_NOOP("FileFolderChooser", "File name:");
const char *const kFileType = QT_TRANSLATE_NOOP("FileFolderChooser", "File type:");
const char *const kAdd = QT_TRANSLATE_NOOP("FileFolderChooser", "Add");
const char *const kCancel = QT_TRANSLATE_NOOP("FileFolderChooser", "Cancel");
const char *const kAllFiles = QT_TRANSLATE_NOOP("FileFolderChooser", "All files (*)");
const char *const kSelectFolder = QT_TRANSLATE_NOOP("FileFolderChooser", "Select Folder");
const char *const kCheckBoxName = "checkBox_SelectFolder";

QString text(const char *context, const char *source)
{
    // translate() returns the source text when the context has no translation, so an unchanged
    // text leads to the chooser's own context. If that has none either, the English source is
    // shown.
    const QString own = QCoreApplication::translate(context, source);
    return own != QLatin1String(source) ? own : QCoreApplication::translate(kOwnContext, source);
}

// A click without Control keeps only the clicked row selected (with Control the view's own
// extended selection stands).
void selectOnlyClickedRow(QAbstractItemView *view)
{
    view->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // Otherwise pressing a selected row and moving the mouse would start dragging the file instead
    // of selecting.
    view->setDragEnabled(false);
    QObject::connect(view, &QAbstractItemView::clicked, view, [view](const QModelIndex &index) {
        if (QGuiApplication::keyboardModifiers() & Qt::ControlModifier)
            return;
        // Whole rows are selected because selectedRows(), which Chooser::accept reads, leaves out
        // rows with just some cells selected. As Control alone is tested above, a click with Shift
        // also ends with the one clicked row.
        view->selectionModel()->select(index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    });
}

// The entries the toolkit's file-name field shows for the views' selection: the names, quoted
// when there are several (folders left out unless folders are chosen).
QString fieldTextOf(const QFileDialog &dialog, const QModelIndexList &rows)
{
    // Without a file model a folder cannot be told from a file, so the names of all rows are
    // taken.
    const auto *model = dialog.findChild<QFileSystemModel *>();
    QStringList names;
    for (const QModelIndex &row : rows)
        if (dialog.fileMode() == QFileDialog::Directory || !model || !model->isDir(row))
            names << row.data().toString();
    // One row gives a.txt, two give "a.txt" "b.txt" with the quotes. The result is compared with
    // the field character by character, so quotes and spacing must match what Qt writes there.
    if (names.size() > 1)
        for (QString &name : names)
            name = u'"' + name + u'"';
    return names.join(u' ');
}

// The chooser takes what its file-name field shows. The toolkit's dialog takes the views'
// selection first, and while a path is typed that selection can still hold a row the path went
// through: a typed "…\Sched\a.txt" came back as the folder Sched, and in folder mode a typed
// subfolder as its parent. A selection the field does not show is dropped before accepting.
class Chooser : public QFileDialog {
public:
    using QFileDialog::QFileDialog;

    void accept() override
    {
        const auto *field = findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        auto *list = findChild<QListView *>(QStringLiteral("listView"));
        // An empty field says nothing against the selection, so the selection then stands.
        if (field && list && list->selectionModel() && !field->text().isEmpty()) {
            const QModelIndexList rows = list->selectionModel()->selectedRows();
            if (testevents::enabled()) {
                QStringList names;
                for (const QModelIndex &row : rows)
                    names << row.data().toString();
                testevents::emitEvent(QStringLiteral("chooser accept"), field->text() + QStringLiteral(" | ") + names.join(u','));
            }
            // In file mode a selected folder yields an empty text, which differs from any filled
            // field, so a folder passed through while typing is dropped. Files picked by clicking
            // yield just what the field shows and stay selected.
            if (!rows.isEmpty() && fieldTextOf(*this, rows) != field->text())
                list->selectionModel()->clearSelection();
        }
        QFileDialog::accept();
    }
};

} // namespace

QPoint FileFolderChooser::Position(const QSize &area, const QSize &dialog, QPoint offset)
{
    // The offset's x applies in both cases below. In an area of 1920 x 1040 a dialog of 700 x 450
    // with the offset (52, 30) gets x = 610 + 52 = 662 and y = 390 / 2 + 130 = 325; without an
    // offset it goes to (610, 295).
    const QPoint centred = ui::centredPosition(area, dialog, offset.x());
    // The Search & Erase placement: its window stands 130 pixels below the top of that space.
    if (offset == QPoint(52, 30))
        return {centred.x(), (area.height() - dialog.height() - 200) / 2 + 130};
    return {centred.x(), centred.y() + offset.y()};
}

QFileDialog *FileFolderChooser::Build(const char *context, Size size, QPoint offset)
{
    // Taken from the Windows setting, not from the program's stored theme, and used for both the
    // icon and the style sheet so that they match.
    const bool dark = IsWindowsDarkTheme();
    QFileDialog *dialog = new Chooser(nullptr, text(context, kTitle));
    dialog->setWindowIcon(QIcon(dark ? QStringLiteral(":/images/Images/TitleBar/Kestrova logoD.png")
                                     : QStringLiteral(":/images/Images/TitleBar/Kestrova logo.png")));
    dialog->setFileMode(QFileDialog::ExistingFiles);
    // The check box, the views and the splitter below need the widgets of Qt's own dialog; a
    // native one would not show these changes.
    dialog->setOption(QFileDialog::DontUseNativeDialog, true);
    dialog->setLabelText(QFileDialog::LookIn, text(context, kLookIn));
    dialog->setLabelText(QFileDialog::FileName, text(context, kFileName));
    dialog->setLabelText(QFileDialog::FileType, text(context, kFileType));
    dialog->setLabelText(QFileDialog::Accept, text(context, kAdd));
    dialog->setLabelText(QFileDialog::Reject, text(context, kCancel));
    const QStringList filters{text(context, kAllFiles)};
    dialog->setNameFilters(filters);
    dialog->setFilter(platform::fs::kChooserEntries);

    auto *folders = new QCheckBox(text(context, kSelectFolder), dialog);
    // FolderCheckBox, and through it TakeResult, finds the box by this name.
    folders->setObjectName(QLatin1String(kCheckBoxName));
    folders->setChecked(false);
    dialog->layout()->addWidget(folders);

    // The side bar wide enough for its places' names ("Computer" and its translations).
    if (auto *splitter = dialog->findChild<QSplitter *>(QStringLiteral("splitter")))
        splitter->setSizes({150, 550});

    auto *list = dialog->findChild<QListView *>(QStringLiteral("listView"));
    auto *details = dialog->findChild<QTreeView *>();
    // Qt's directory mode puts its own entry in the file type list, so unticking must set the name
    // filters again. Slots run in the order of connection: this one comes first, and the next one
    // then sets the final file mode.
    QObject::connect(folders, &QCheckBox::stateChanged, dialog, [dialog, filters](int state) {
        if (state == Qt::Checked)
            dialog->setFileMode(QFileDialog::Directory);
        else
            dialog->setNameFilters(filters);
    });
    QObject::connect(folders, &QCheckBox::stateChanged, dialog, [dialog, list, details](int state) {
        const bool checked = state == Qt::Checked;
        dialog->setFileMode(checked ? QFileDialog::Directory : QFileDialog::ExistingFiles);
        dialog->setOption(QFileDialog::ShowDirsOnly, checked);
        // Setting the file mode makes Qt choose the views' selection mode itself, a single row for
        // folders. Extended selection must therefore be set again afterwards, or just one folder
        // could be chosen.
        for (QAbstractItemView *view : {static_cast<QAbstractItemView *>(list), static_cast<QAbstractItemView *>(details)})
            if (view)
                view->setSelectionMode(QAbstractItemView::ExtendedSelection);
    });

    if (list) {
        selectOnlyClickedRow(list);
        list->setSelectionRectVisible(false);
    }
    if (details) {
        // A view does not own its delegate; the parent given here deletes it together with the
        // view.
        details->setItemDelegate(new SizeDelegate(details));
        selectOnlyClickedRow(details);
        QHeaderView *header = details->header();
        header->setStretchLastSection(false);
        // Sets all columns, so the stretch for column 0 has to come after it. The name column then
        // takes the width the others leave.
        header->setSectionResizeMode(QHeaderView::ResizeToContents);
        header->setSectionResizeMode(0, QHeaderView::Stretch);
    }

    // The folder it shows, for the test-event channel (a typed folder and Return go there).
    if (testevents::enabled()) {
        // The application outlives the dialog; with the dialog as context the connection ends when
        // it is destroyed, and the captured pointer is not used after that.
        QObject::connect(qApp, &QApplication::focusChanged, dialog, [dialog](QWidget *, QWidget *now) {
            if (now && dialog->isAncestorOf(now))
                testevents::emitEvent(QStringLiteral("chooser focus"), QString::fromLatin1(now->metaObject()->className()) + u' ' + now->objectName());
        });
        if (auto *model = dialog->findChild<QFileSystemModel *>())
            QObject::connect(model, &QFileSystemModel::rootPathChanged, dialog,
                             [](const QString &folder) { testevents::emitEvent(QStringLiteral("chooser folder"), folder); });
    }

    dialog->setStyleSheet(theme::styleSheet(QStringLiteral("FileFolderChooser"), dark));
    if (size == Size::Fixed) {
        dialog->setFixedSize(700, 450);
        dialog->setWindowFlags(dialog->windowFlags() & ~Qt::WindowMaximizeButtonHint);
    }
    if (QScreen *screen = QGuiApplication::primaryScreen()) {
        // A natural dialog has not been laid out before it is shown, so its size() is not yet
        // meaningful and the size hint stands in for it. A fixed one already has its 700 x 450.
        const QSize own = size == Size::Fixed ? dialog->size() : dialog->sizeHint();
        dialog->move(Position(screen->availableGeometry().size(), own, offset));
    }
    return dialog;
}

QCheckBox *FileFolderChooser::FolderCheckBox(const QFileDialog *dialog)
{
    return dialog->findChild<QCheckBox *>(QLatin1String(kCheckBoxName));
}

FileFolderChooser::Result FileFolderChooser::TakeResult(const QFileDialog *dialog, bool accepted)
{
    Result result;
    const QCheckBox *folders = FolderCheckBox(dialog);
    // Read before the test for acceptance, so a cancelled dialog also reports the state of the
    // box, with an empty list of paths.
    result.folderMode = folders && folders->isChecked();
    if (!accepted)
        return result;
    const platform::Machine &machine = platform::Machine::current();
    for (const QString &host : dialog->selectedFiles()) {
        // An empty path means that the entry has no Windows form here. It is left out and the
        // others keep their order, so the list can be shorter than the selection.
        const QString path = machine.fromHost(host);
        if (!path.isEmpty())
            result.paths.append(path);
    }
    return result;
}

FileFolderChooser::Result FileFolderChooser::Run(const char *context, Size size, QPoint offset)
{
    std::unique_ptr<QFileDialog> dialog(Build(context, size, offset));
    const bool accepted = dialog->exec() == QDialog::Accepted;
    // The result holds its own strings, so it stays valid when the dialog is deleted on return.
    return TakeResult(dialog.get(), accepted);
}

SizeDelegate::SizeDelegate(QObject *parent) : QStyledItemDelegate(parent) {}

// Just the unit's letters change, while the number still counts in steps of 1024: 2048 bytes come
// in as "2.00 KiB" and leave as "2.00 KB". Text without these units passes unchanged.
QString SizeDelegate::RewriteUnits(QString text)
{
    return text.replace(QStringLiteral("KiB"), QStringLiteral("KB"))
        .replace(QStringLiteral("MiB"), QStringLiteral("MB"))
        .replace(QStringLiteral("GiB"), QStringLiteral("GB"))
        .replace(QStringLiteral("TiB"), QStringLiteral("TB"));
}

// The base class asks for this text while it fills the style option, so it is what a cell shows
// wherever LocalText gives null.
QString SizeDelegate::displayText(const QVariant &value, const QLocale &locale) const
{
    return RewriteUnits(QStyledItemDelegate::displayText(value, locale));
}

QString SizeDelegate::LocalText(const QModelIndex &index, const QLocale &locale)
{
    // The sizes and dates are read from the file model itself, so an index of a proxy or another
    // model gives null and the cell keeps its text.
    const auto *model = qobject_cast<const QFileSystemModel *>(index.model());
    if (!model)
        return {};
    switch (index.column()) {
    case kSizeColumn:
        // A folder gives a null string, not a size of 0, and so its cell is left as the model
        // fills it.
        return model->isDir(index) ? QString() : RewriteUnits(locale.formattedDataSize(model->size(index)));
    case kDateColumn: {
        const QDateTime modified = model->lastModified(index);
        return modified.isValid() ? locale.toString(modified, QLocale::ShortFormat) : QString();
    }
    default: return {};
    }
}

void SizeDelegate::initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const
{
    // The base must run first: it sets the text and the locale, and the text is then replaced.
    QStyledItemDelegate::initStyleOption(option, index);
    // The file model formats sizes and dates in the host's locale; the view's is the interface's.
    const QString local = LocalText(index, option->locale);
    if (!local.isNull())
        option->text = local;
}

bool IsWindowsDarkTheme()
{
    const platform::Settings personalize(
        QStringLiteral("HKEY_CURRENT_USER\\Software\\Microsoft\\Windows\\CurrentVersion\\Themes\\Personalize"));
    bool ok = false;
    const int light = personalize.value(QStringLiteral("AppsUseLightTheme"), 1).toInt(&ok);
    // Text that is no number converts to 0, which alone would read as dark; ok is false for it, so
    // it counts as light.
    return ok && light == 0;
}

void ShowInvalidSelectionMessage()
{
    // The colour is put in after the translation, so each translated text must keep the %1.
    const QString body =
        QCoreApplication::translate("FileFolderChooser", "<span style='color:%1; font-weight:bold;'>Invalid Selection</span><br>"
                                                 "You have chosen to erase operating system folder.\nThis is an invalid "
                                                 "selection and can't be erased.")
            .arg(theme::headlineColour());
    MassageBoxDlg box(QCoreApplication::translate("FileFolderChooser", "Search Files"), body, 0, 0);
    box.exec();
}
