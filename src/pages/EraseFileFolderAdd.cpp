// Adding rows to the Erase Files & Folders page: the chooser, drops, Search & Erase results,
#include "pages/TableCells.h"
// and the folder walk behind each row.
#include "pages/EraseFileFolderDlg.h"
#include "app/KestrovaFileEraser.h"
#include "app/SelectionWalk.h"
#include "pages/PagesDiagnostics.h"
#include "pages/Search_erase.h"
#include "platform/FileSystem.h"
#include "platform/Machine.h"
#include "platform/TestEvents.h"
#include "ui/FileFolderChooser.h"
#include "ui/MassageBoxDlg.h"
#include "ui/Theme.h"
#include "ui_EraseFileFolderDlg.h"

#include <QCoreApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QEventLoop>
#include <QIcon>
#include <QMimeData>
#include <QMouseEvent>
#include <QMovie>
#include <QTableWidget>
#include <QThread>
#include <QUrl>

#include <optional>

namespace fs = platform::fs;

namespace {

KestrovaFileEraser *service() { return KestrovaFileEraser::getInstance(); }

// The same order as the Column enum in EraseFileFolderDlg.cpp, which reads the cells AddItem
// writes here; a column moved in one enum must move in the other.
enum Column { ColNumber, ColName, ColFolders, ColFiles, ColSize };
// Must keep the value of the constant of the same name in EraseFileFolderDlg.cpp: AddItem stores
// the left-out count under this role and updateLeftOutNote reads it back.
const int kLeftOutRole = Qt::UserRole + 1;
// Both the folder count in AddItem and the name search take their rule facts with this value, so
// the two work from the same facts.
const int kFilesPageOrigin = 6;

constexpr auto cell = pages::readOnlyCell;

} // namespace

// Formats with 1024-based units and two decimals, then shows the unit in its short form: in an
// English locale 1536 bytes become "1.50 KiB" and then "1.50 KB". A text with none of the four
// units, such as a plain byte count, is returned as it is.
QString EraseFileFolderDlg::SizeText(int64_t bytes, const QLocale &locale)
{
    // A copy, so that dropping the thousands separator does not touch the caller's locale.
    QLocale plain = locale;
    plain.setNumberOptions(locale.numberOptions() | QLocale::OmitGroupSeparator);
    QString text = plain.formattedDataSize(bytes, 2, QLocale::DataSizeIecFormat);
    static const std::pair<const char *, const char *> kUnits[] = {
        {"MiB", "MB"}, {"GiB", "GB"}, {"KiB", "KB"}, {"TiB", "TB"}};
    for (const auto &[from, to] : kUnits)
        if (text.contains(QLatin1String(from)))
            return text.replace(QLatin1String(from), QLatin1String(to));
    return text;
}

// Expects the path as the host system writes it, so addDroppedFile asks before it converts the
// path.
bool EraseFileFolderDlg::IsProtectedSystemPath(const QString &hostPath)
{
    return fs::isHostSystemFolderPath(hostPath);
}

void EraseFileFolderDlg::setBusy(bool busy)
{
    m_busy = busy;
    ui->pushButton_AddItems->setEnabled(!busy);
    ui->pushButton_AddItems_2->setEnabled(!busy);
    ui->pushButton_SearchErase->setEnabled(!busy);
    // The movie pointer doubles as the record that the picture is shown, so a repeated call with
    // the same value neither starts a second movie nor stops one twice.
    if (busy && !m_busyMovie) {
        m_busyMovie = new QMovie(QStringLiteral(":/images/Images/FileFolder/EraseFileFolder.gif"), QByteArray(), this);
        ui->m_GifLabel->setMovie(m_busyMovie);
        ui->m_GifLabel->setFixedSize(66, 66);
        const QRect zone = ui->groupBox_DragDrop->geometry();
        ui->m_GifLabel->move(zone.x() + zone.width() - 386, zone.y() + (zone.height() - 66) / 5);
        ui->m_GifLabel->show();
        ui->m_GifLabel->raise();
        m_busyMovie->start();
    } else if (!busy && m_busyMovie) {
        m_busyMovie->stop();
        ui->m_GifLabel->hide();
        // The label lets go of the movie before it is deleted.
        ui->m_GifLabel->setMovie(nullptr);
        m_busyMovie->deleteLater();
        m_busyMovie = nullptr;
    }
    emit busyChanged(busy);
}

// Runs work on a thread of its own and returns only when that thread has ended, so the caller's
// lambda may capture locals by reference and read its results afterwards without a lock. The
// result is false when ResetPage ran meanwhile, and the caller must then drop what it found.
// Callers check m_busy first, because a nested run would clear the stop flag of the outer one and
// end its busy state early.
bool EraseFileFolderDlg::runBusy(const std::function<void(const std::atomic<bool> &stop)> &work)
{
    const int generation = m_generation;
    m_stopWork = false;
    setBusy(true);
    QEventLoop loop;
    QThread *worker = QThread::create([this, &work] { work(m_stopWork); });
    connect(worker, &QThread::finished, &loop, &QEventLoop::quit);
    worker->start();
    // The window goes on: the busy picture runs, other pages can be chosen, the program can end.
    while (!worker->isFinished()) {
        // Returns when the worker's finished signal arrives, but also when the application is told
        // to quit; in that case the loop goes round again until the worker has noticed the stop
        // flag.
        loop.exec();
        if (!worker->isFinished())
            m_stopWork = true;   // the program is ending: the walk is no longer wanted
    }
    // Deleting a QThread that is still running aborts the program, so the wait comes first.
    worker->wait();
    delete worker;
    setBusy(false);
    return generation == m_generation;
}

void EraseFileFolderDlg::AddItem(const QString &path)
{
    qCDebug(lcPages) << "Size:" << fs::fileSize(path) << path;
    if (m_addedPaths.contains(path)) {
        qCDebug(lcPages) << "Already added:" << path;
        return;
    }
    if (m_busy) {
        // Another add is counting a folder: the table is not complete, nothing joins it now.
        qCDebug(lcPages) << "Busy, not added:" << path;
        return;
    }
    // Marked before the walk: a second add of the same path meanwhile is a duplicate.
    m_addedPaths.insert(path);
    const uint32_t attrs = fs::attributes(path);
    // A link or mount point (reparse point) is not walked: it counts as one file of 0 bytes, so
    // nothing behind it enters the totals. A path whose attributes can't be read still gets a row,
    // with all counts at 0.
    const bool folder = attrs != fs::kInvalidAttributes && (attrs & fs::kAttrDirectory) && !(attrs & fs::kAttrReparsePoint);
    selectionwalk::Tally tally;
    if (folder) {
        const PathRuleFacts facts = selectionwalk::factsFor(kFilesPageOrigin);
        const bool current = runBusy([&](const std::atomic<bool> &stop) { tally = selectionwalk::walk(facts, path, {}, &stop); });
        if (!current || tally.stopped) {
            // The path was marked before the walk, so it is unmarked here and can be added again.
            // After a reset there is nothing to undo, since ResetPage has already cleared the set.
            if (current)
                m_addedPaths.remove(path);
            return;   // the page was emptied meanwhile (or the program is ending)
        }
    } else if (attrs != fs::kInvalidAttributes) {
        tally.files = 1;
        tally.bytes = (attrs & fs::kAttrReparsePoint) ? 0 : std::max<int64_t>(0, fs::fileSize(path));
    }

    KestrovaFileEraser *s = service();
    QTableWidget *t = ui->tableWidget_FilesFolders;
    const int row = t->rowCount();
    t->insertRow(row);
    auto *number = cell(QString::number(s->m_nextRowNumber) + u'.', Qt::AlignLeft);
    t->setItem(row, ColNumber, number);
    // Comes after the number cell is in the table: setTick looks the cell up there and does
    // nothing when it finds none.
    setTick(row, true);
    auto *name = cell(path, Qt::AlignLeft);
    name->setData(kLeftOutRole, qlonglong(tally.leftOut));
    if (tally.leftOut > 0) {
        name->setIcon(QIcon(QStringLiteral(":/images/Images/Message/Warning100DPI.png")));
        name->setToolTip(tr("Protected system locations inside this folder are left out: %n folder(s) or file(s) are not erased.",
                            nullptr, int(tally.leftOut)));
    }
    t->setItem(row, ColName, name);
    t->setItem(row, ColFolders, cell(QString::number(tally.folders), Qt::AlignRight));
    t->setItem(row, ColFiles, cell(QString::number(tally.files), Qt::AlignRight));
    t->setItem(row, ColSize, cell(SizeText(tally.bytes, locale()), Qt::AlignRight));
    qCDebug(lcPages) << "Row added:" << s->m_nextRowNumber << path;
    testevents::emitEvent(QStringLiteral("row added"), QStringLiteral("%1 %2").arg(s->m_nextRowNumber).arg(path));
    // The counter lives in the service object and ResetPage sets it back to 1. It moves on only
    // once a row exists, so an add that was refused or stopped leaves no gap in the numbers.
    ++s->m_nextRowNumber;
    if (!path.isEmpty())
        showRowsLook(true);
}

// A press on the drop zone opens the chooser. The press is swallowed during a walk too, so the
// group box itself does not handle it.
bool EraseFileFolderDlg::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == ui->groupBox_DragDrop && event->type() == QEvent::MouseButtonPress) {
        if (!m_busy)
            OnClickedAddItems();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void EraseFileFolderDlg::OnClickedAddItems()
{
    if (m_busy)
        return;
    const FileFolderChooser::Result chosen = FileFolderChooser::Run("EraseFileFolderDlg", FileFolderChooser::Size::Fixed);
    KestrovaFileEraser *s = service();
    // A path that may not be selected brings up the message and is skipped; the rest of the choice
    // is still added.
    for (const QString &path : chosen.paths) {
        if (!s->IsSelectablePath(path)) {
            ShowInvalidSelectionMessage();
            continue;
        }
        AddItem(path);
    }
}

// ---- drops: only local files, each judged as a chosen path ----

QStringList EraseFileFolderDlg::droppedFiles(const QMimeData *data)
{
    QStringList out;
    if (!data || !data->hasUrls())
        return out;
    for (const QUrl &url : data->urls()) {
        // Addresses that are not local files turn into an empty string and fall out at the next
        // test, so a mixed drop keeps just its local files.
        const QString local = url.isLocalFile() ? url.toLocalFile().trimmed() : QString();
        if (!local.isEmpty())
            out << local;
    }
    return out;
}

void EraseFileFolderDlg::dragEnterEvent(QDragEnterEvent *event)
{
    if (!m_busy && !droppedFiles(event->mimeData()).isEmpty())
        event->acceptProposedAction();
    else
        event->ignore();
}

// Tested again at each move, because a walk can begin or end after the drag came in.
void EraseFileFolderDlg::dragMoveEvent(QDragMoveEvent *event)
{
    if (!m_busy && !droppedFiles(event->mimeData()).isEmpty())
        event->acceptProposedAction();
    else
        event->ignore();
}

void EraseFileFolderDlg::dragLeaveEvent(QDragLeaveEvent *) {}

void EraseFileFolderDlg::dropEvent(QDropEvent *event)
{
    // During a walk the list is left empty, so the drop takes the same refusal as one without
    // local files.
    const QStringList files = m_busy ? QStringList() : droppedFiles(event->mimeData());
    qCDebug(lcPages) << "Dropped:" << files;
    if (files.isEmpty()) {
        event->ignore();   // plain text, registry paths, other programs' data: nothing to add
        return;
    }
    // Accepted before the rows are added, since adding can open message boxes and run an event
    // loop of its own. The paths are already copied out of the event by then.
    event->acceptProposedAction();
    for (const QString &host : files)
        addDroppedFile(host);
}

void EraseFileFolderDlg::addDroppedFile(const QString &hostPath)
{
    const QString path = platform::Machine::current().fromHost(hostPath);
    // An empty path means the host path has no counterpart among the program's own paths. It skips
    // the selection rule and ends in the not-found message below, which then shows the host path
    // instead.
    if (IsProtectedSystemPath(hostPath) || (!path.isEmpty() && !service()->IsSelectablePath(path))) {
        ShowInvalidSelectionMessage();
        return;
    }
    if (path.isEmpty() || fs::attributes(path) == fs::kInvalidAttributes) {
        // Colour and path go in with one arg call, so a file name that contains "%1" is not taken
        // for a placeholder. The path is escaped because the message is rich text.
        MassageBoxDlg box(tr("Select Item to Erase"),
                          tr("<span style='color:%1; font-weight:bold;'>File or Folder Not Found</span><br>%2 does not exist, so it was not added.")
                              .arg(theme::headlineColour(), (path.isEmpty() ? hostPath : path).toHtmlEscaped()),
                          0, 0);
        box.exec();
        return;
    }
    AddItem(path);
}

// ---- Search & Erase results ----

void EraseFileFolderDlg::ProcessFileSearchErasePath(QString pathName, QString pattern)
{
    qCDebug(lcPages) << pathName;
    qCDebug(lcPages) << pattern;
    if (m_busy)
        return;
    // "a;b" gives two terms. Empty parts are kept, so "a;" gives "a" and an empty term.
    const QStringList terms = pattern.split(u';');
    const PathRuleFacts facts = selectionwalk::factsFor(kFilesPageOrigin);
    QStringList matches;
    int64_t refused = 0;
    // False means the page was emptied during the search, and the matches are dropped without a
    // message.
    if (!runBusy([&](const std::atomic<bool> &stop) {
            matches = selectionwalk::findByName(facts, pathName, terms, &refused, &stop);
        }))
        return;
    // Each match goes through AddItem, which skips those already in the table and counts a
    // matching folder in a run of its own.
    for (const QString &match : std::as_const(matches))
        AddItem(match);
    if (!matches.isEmpty())
        return;
    // Reached only without a match: refused entries get the invalid-selection message, and a
    // search that met none of them reports that nothing was found. Refusals alongside matches are
    // not reported.
    if (refused > 0) {
        ShowInvalidSelectionMessage();
        return;
    }
    MassageBoxDlg box(tr("Search & Erase"),
                      tr("<span style='color:%1; font-weight:bold;'>No Records Found</span><br>No records matching with provided criteria found.")
                          .arg(theme::headlineColour()),
                      1, 0);
    box.exec();
}
