#pragma once
#include <QPoint>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QStyledItemDelegate>

class QCheckBox;
class QFileDialog;

// The file and folder chooser of every page that picks paths from disk: the toolkit's own
// (non-native) file dialog, styled after the Windows application theme, with a "Select Folder"
// check box that switches between choosing existing files and choosing folders, several at a
// time. Each use builds a new dialog, runs it modally and destroys it.
//
//   const auto chosen = FileFolderChooser::Run("Setting", FileFolderChooser::Size::Fixed);
//   for (const QString &path : chosen.paths)            // Windows form, in the dialog's order
//       if (!service->IsSelectablePath(path))
//           ShowInvalidSelectionMessage();              // at that path's place, then go on
//
// The dialog lists the host's folders; the paths it returns are handed over in the program's
// Windows form (a chosen entry that no drive of the machine holds is left out).
class FileFolderChooser {
public:
    // Fixed: 700 x 450, no maximise button. Natural: the toolkit's size and title-bar buttons.
    enum class Size { Fixed, Natural };
    struct Result {
        QStringList paths;        // empty when cancelled or nothing was chosen
        bool folderMode = false;  // "Select Folder" was ticked when the dialog closed
    };

    // Builds, places and runs the chooser. Its texts are looked up in the caller's translation
    // context first, then in the chooser's own ("FileFolderChooser"). offset: added to the
    // centred position, (0, 0) or (52, 30).
    static Result Run(const char *context, Size size, QPoint offset = {});

    // The parts of Run, for callers that need the dialog itself (tests, the screenshot tour):
    // the dialog built and placed (the caller owns it), and the result of one that was run.
    static QFileDialog *Build(const char *context, Size size, QPoint offset = {});
    static Result TakeResult(const QFileDialog *dialog, bool accepted);
    static QCheckBox *FolderCheckBox(const QFileDialog *dialog);
    // Where a dialog of size `dialog` goes on a primary screen whose available area has size
    // `area`: centred, plus the offset (the offset (52, 30) places it as Search & Erase needs).
    static QPoint Position(const QSize &area, const QSize &dialog, QPoint offset);
};

// The chooser's detail view shows sizes as "KB", "MB", "GB" and "TB" in place of the toolkit's
// "KiB", "MiB", "GiB" and "TiB" (in every column: what the dialog returns is not touched), and
// sizes and dates in the view's locale (the interface language's).
class SizeDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    enum { kSizeColumn = 1, kDateColumn = 3 };
    explicit SizeDelegate(QObject *parent = nullptr);
    QString displayText(const QVariant &value, const QLocale &locale) const override;
    static QString RewriteUnits(QString text);
    // A file model's size or date cell in `locale`; null for other cells and models.
    static QString LocalText(const QModelIndex &index, const QLocale &locale);

protected:
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override;
};

// True when Windows shows its applications dark ("AppsUseLightTheme" 0 under the user's
// Personalize key); a missing or unreadable value counts as light.
bool IsWindowsDarkTheme();

// The refusal every user of the chooser shows for a chosen path that the protected-path rules
// keep ("Invalid Selection"), in the program's theme, modal, without a parent.
void ShowInvalidSelectionMessage();
