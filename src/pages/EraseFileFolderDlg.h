#pragma once
#include <QSet>
#include <QString>
#include <QWidget>

#include <atomic>
#include <cstdint>
#include <functional>

class QMimeData;
class QMovie;
class Search_erase;
namespace Ui { class EraseFileFolderDlg; }

// The Erase Files & Folders page: the user gathers files and folders (chooser, drop, Search &
// Erase) into a table whose rows tell how many folders and files below each path the erasure
// takes and their size; Erase Now hands the ticked rows' paths to the service.
//
// A folder is counted by the walk the erasure list is expanded with (selectionwalk::walk), on a
// worker thread while the window goes on handling events; meanwhile the add buttons, drops and
// Search & Erase are off and busyChanged(true) tells the main window to turn Erase Now off. A
// protected location inside a chosen folder is left out of its count and the row says so.
class EraseFileFolderDlg : public QWidget {
    Q_OBJECT
public:
    explicit EraseFileFolderDlg(QWidget *parent = nullptr);
    ~EraseFileFolderDlg() override;

    // Empties the page and shows it; every visit of the page starts with row number 1.
    void ResetAndShow();
    void ResetPage();
    // Hands the ticked rows to the service in table order; false when none was handed over
    // (after the message that says why; nothing while a folder is being counted).
    bool AddSelectedToEraseList();
    void ApplyTheme();
    // One row for a path (Windows form) unless it has one already.
    void AddItem(const QString &path);
    // True when a path is one of the host's own system folders (refused in drops).
    static bool IsProtectedSystemPath(const QString &hostPath);
    // The size text of a row: 2 decimals, binary units written "KB", "MB", "GB", "TB".
    static QString SizeText(int64_t bytes, const QLocale &locale);

    bool isBusy() const { return m_busy; }
    Search_erase *searchErase() const { return m_searchErase; }
    Ui::EraseFileFolderDlg *form() const { return ui; }

signals:
    void changed(const QMimeData *mimeData);
    void changed();
    // A folder walk or a search started (true) or ended (false).
    void busyChanged(bool busy);

public slots:
    void changeEvent(QEvent *event) override;
    void OnClickedSearch_Erase();
    void OnClickedAddItems();
    void OnBtnSelectAllCheckBox();
    void ProcessFileSearchErasePath(QString pathName, QString pattern);
    void onTableCellClicked(int row, int column);
    void on_pushButton_SearchErase_clicked();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dragLeaveEvent(QDragLeaveEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    // Runs work on a worker thread while this thread keeps handling events (busy picture on,
    // adds off); false when the page was reset meanwhile (the result is stale).
    bool runBusy(const std::function<void(const std::atomic<bool> &stop)> &work);
    void setBusy(bool busy);
    void setupTable();
    void placeForLanguage();
    void showRowsLook(bool rows);
    void setTick(int row, bool ticked);
    void updateLeftOutNote();
    // The local files a drop carries, in the host's form; empty when it carries none.
    static QStringList droppedFiles(const QMimeData *data);
    void addDroppedFile(const QString &hostPath);

    Ui::EraseFileFolderDlg *ui;
    QSet<QString> m_addedPaths;
    Search_erase *m_searchErase = nullptr;
    QMovie *m_busyMovie = nullptr;
    bool m_busy = false;
    int m_generation = 0;                 // changes with every reset
    std::atomic<bool> m_stopWork{false};  // asks a running walk to end (reset, close)
};
