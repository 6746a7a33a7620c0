#include "ui/WipingWizard.h"

#include "app/CloudDriveKind.h"
#include "app/DriveList.h"
#include "app/ErasureList.h"
#include "app/KestrovaFileEraser.h"
#include "app/StoredSettings.h"
#include "app/Navigation.h"
#include "cloud/GoogleDriveAccess.h"
#include "engine/MainWipeThread.h"
#include "platform/TestEvents.h"
#include "ui/FramelessWindow.h"
#include "ui/MassageBoxDlg.h"
#include "ui/Theme.h"
#include "ui/UiDiagnostics.h"
#include "ui/WindowPlacement.h"
#include "ui_WipingWizard.h"

#include <QFontMetrics>

#include <iterator>

namespace {

KestrovaFileEraser *service() { return KestrovaFileEraser::getInstance(); }

// What the completion message tells of the process.
enum class Shown { Aborted, Completed, Neither };

struct CompletionMessage {
    int category;
    Shown outcome;
    const char *title;
    const char *headline;
    const char *sentence; // with counts: %1 erased, %2 listed, %3 not erased
    bool counts;
};

// Files and traces say "erased" only when every item was; a stopped process and one with items
// not erased say so, with their counts.
const CompletionMessage kCompletionMessages[] = {
    {CategoryFilesFolders, Shown::Completed, QT_TRANSLATE_NOOP("WipingWizard", "Erasure Complete"),
     QT_TRANSLATE_NOOP("WipingWizard", "Files & Folders Erasure Complete"),
     QT_TRANSLATE_NOOP("WipingWizard", "Selected files and folders have been erased."), false},
    {CategoryFilesFolders, Shown::Aborted, QT_TRANSLATE_NOOP("WipingWizard", "Erasure Aborted"),
     QT_TRANSLATE_NOOP("WipingWizard", "Files & Folders Erasure Aborted"),
     QT_TRANSLATE_NOOP("WipingWizard", "The erasure was stopped: %1 of %2 items erased, %3 not erased."), true},
    {CategoryFilesFolders, Shown::Neither, QT_TRANSLATE_NOOP("WipingWizard", "Erasure Incomplete"),
     QT_TRANSLATE_NOOP("WipingWizard", "Files & Folders Erasure Incomplete"),
     QT_TRANSLATE_NOOP("WipingWizard", "%1 of %2 items erased, %3 not erased. The result page shows which."), true},
    {CategoryTraces, Shown::Completed, QT_TRANSLATE_NOOP("WipingWizard", "Erasure Complete"),
     QT_TRANSLATE_NOOP("WipingWizard", "Traces Erasure Complete"),
     QT_TRANSLATE_NOOP("WipingWizard", "Traces have been erased. Restart your computer to allow changes to take effect."),
     false},
    {CategoryTraces, Shown::Aborted, QT_TRANSLATE_NOOP("WipingWizard", "Erasure Aborted"),
     QT_TRANSLATE_NOOP("WipingWizard", "Traces Erasure Aborted"),
     QT_TRANSLATE_NOOP("WipingWizard", "The erasure was stopped: %1 of %2 traces erased, %3 not erased."), true},
    {CategoryTraces, Shown::Neither, QT_TRANSLATE_NOOP("WipingWizard", "Erasure Incomplete"),
     QT_TRANSLATE_NOOP("WipingWizard", "Traces Erasure Incomplete"),
     QT_TRANSLATE_NOOP("WipingWizard", "%1 of %2 traces erased, %3 not erased. The result page shows which."), true},
    {CategoryFreeSpace, Shown::Aborted,
     QT_TRANSLATE_NOOP("WipingWizard", "Erasure Aborted"), QT_TRANSLATE_NOOP("WipingWizard", "Erasure Aborted"),
     QT_TRANSLATE_NOOP("WipingWizard", "Free Space of the selected volume aborted."), false},
    {CategoryFreeSpace, Shown::Completed,
     QT_TRANSLATE_NOOP("WipingWizard", "Erasure Complete"), QT_TRANSLATE_NOOP("WipingWizard", "Erasure Complete"),
     QT_TRANSLATE_NOOP("WipingWizard", "Free Space of the selected volume erased."), false},
    {CategoryFreeSpace, Shown::Neither,
     QT_TRANSLATE_NOOP("WipingWizard", "Erasure Failed"), QT_TRANSLATE_NOOP("WipingWizard", "Erasure Failed"),
     QT_TRANSLATE_NOOP("WipingWizard", "Free Space of the selected volume failed."), false},
    {CategoryVolume, Shown::Aborted,
     QT_TRANSLATE_NOOP("WipingWizard", "Erasure Aborted"), QT_TRANSLATE_NOOP("WipingWizard", "Erasure Aborted"),
     QT_TRANSLATE_NOOP("WipingWizard", "Selected volume has been aborted."), false},
    {CategoryVolume, Shown::Completed, QT_TRANSLATE_NOOP("WipingWizard", "Erasure Complete"),
     QT_TRANSLATE_NOOP("WipingWizard", "Volume Erasure Complete"),
     QT_TRANSLATE_NOOP("WipingWizard", "Selected volume has been erased."), false},
    {CategoryVolume, Shown::Neither,
     QT_TRANSLATE_NOOP("WipingWizard", "Erasure Failed"), QT_TRANSLATE_NOOP("WipingWizard", "Volume Erasure Failed"),
     QT_TRANSLATE_NOOP("WipingWizard", "Selected volume has been failed."), false},
};

const char *const kTitles[] = {
    QT_TRANSLATE_NOOP("WipingWizard", "Erasing Traces"), QT_TRANSLATE_NOOP("WipingWizard", "Erasing Free Space"),
    QT_TRANSLATE_NOOP("WipingWizard", "Erasing Files & Folders"), QT_TRANSLATE_NOOP("WipingWizard", "Erasing Volume"),
    QT_TRANSLATE_NOOP("WipingWizard", "Schedule Erasure")};

// The logo just left of the title, which stays centred in the header however long its
// translation (a title wider than the room left beside the logo is shortened at its end).
void placeTitle(QLabel *logo, QLabel *title)
{
    constexpr int kGap = 6, kMargin = 8;
    const QWidget *header = title->parentWidget();
    const int centre = header->width() / 2;
    const int room = header->width() - 2 * (kMargin + logo->width() + kGap);
    title->ensurePolished();
    const QFontMetrics metrics = title->fontMetrics();
    title->setText(metrics.elidedText(title->text(), Qt::ElideRight, room));
    const int textWidth = metrics.horizontalAdvance(title->text());
    title->setGeometry(centre - room / 2, title->y(), room, title->height());
    logo->move(centre - (textWidth + 1) / 2 - kGap - logo->width(), logo->y());
}

// The end of `rest` that fits in `width` after an ellipsis, keeping the item's own name (after
// its last separator) whole where it fits and else cutting the name in its middle, so that the
// name's end (its extension) stays.
QString keepEnd(const QFontMetrics &metrics, const QString &rest, int width)
{
    if (metrics.horizontalAdvance(rest) <= width)
        return rest;
    const QString ellipsis(QChar(0x2026));
    const qsizetype nameStart = rest.lastIndexOf(u'\\') + 1;
    if (nameStart > 0 && metrics.horizontalAdvance(ellipsis + rest.mid(nameStart - 1)) <= width) {
        // Folders kept from the one nearest the name outwards, each from its separator.
        qsizetype from = nameStart - 1;
        for (qsizetype i = from - 1; i >= 0; --i)
            if (rest[i] == u'\\') {
                if (metrics.horizontalAdvance(ellipsis + rest.mid(i)) > width)
                    break;
                from = i;
            }
        return ellipsis + rest.mid(from);
    }
    // Only the name, cut in its middle; an ellipsis for the folders left out before it.
    const QString lead = nameStart > 0 ? ellipsis + u'\\' : QString();
    return lead + metrics.elidedText(rest.mid(nameStart), Qt::ElideMiddle, width - metrics.horizontalAdvance(lead));
}

// The text in as many lines of the label as it has room for (one or two), its middle left out
// when it is longer: the start on the first line, an ellipsis and the end, with the item's name,
// on the second. The full path is the tooltip.
void showPath(QLabel *label, const QString &text, const QString &path)
{
    label->ensurePolished();
    const QFontMetrics metrics = label->fontMetrics();
    const int width = label->contentsRect().width() - 2;
    const bool twoLines = label->contentsRect().height() >= 2 * metrics.lineSpacing();
    QString shown = text;
    if (metrics.horizontalAdvance(text) > width && !twoLines) {
        shown = metrics.elidedText(text, Qt::ElideMiddle, width);
    } else if (metrics.horizontalAdvance(text) > width) {
        // The longest start that fits, broken after a folder's separator in its second half.
        qsizetype fits = 0, over = text.size();
        while (over - fits > 1) {
            const qsizetype mid = (fits + over) / 2;
            (metrics.horizontalAdvance(text.left(mid)) <= width ? fits : over) = mid;
        }
        const qsizetype separator = text.lastIndexOf(u'\\', fits - 1);
        if (separator >= fits / 2)
            fits = separator + 1;
        shown = text.left(fits) + u'\n' + keepEnd(metrics, text.mid(fits), width);
    }
    if (label->text() != shown)
        label->setText(shown);
    label->setToolTip(path);
}

} // namespace

WipingWizard::WipingWizard(QWidget *parent)
    : QWidget(parent), ui(std::make_unique<Ui::WipingWizard>())
{
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    ui->setupUi(this);   // connects on_StopButton_clicked by name
    ::ui::makeRoundedWindow(this, 12);

    KestrovaFileEraser *s = service();
    m_thread = new MainWipeThread();

    theme::apply(this, s->storedSettings().m_theme == 1);

    const int category = s->navigation().m_eraseCategory;
    if (category >= 0 && category < int(std::size(kTitles)))
        ui->Application_name_lbl->setText(tr(kTitles[category]));
    placeTitle(ui->Application_logo, ui->Application_name_lbl);
    setWindowTitle(ui->Application_name_lbl->text());
    // Over the main window, or centred on the screen: without a window manager nobody else
    // places it.
    if (parentWidget())
        ::ui::CenterOnWidget(parentWidget()->window(), this);
    else
        ::ui::placeOnPrimaryScreen(this);

    if (isVolumeProcess()) {
        m_thread->setProcessTotal(uint64_t(s->navigation().m_volumeTotalBytes));
        if (ErasureItem *first = s->erasureList().m_eraseListHead) {
            m_shownVolume = first->m_path;   // shown in place of the filler files' names
            first->m_size = s->navigation().m_volumeEraseBytes;
            first->m_runningTotal = s->navigation().m_volumeTotalBytes;
        }
    } else {
        m_thread->setProcessTotal(uint64_t(s->erasureList().m_totalItemBytes));
    }

    connect(m_thread, &MainWipeThread::WipingStart, this, &WipingWizard::StartWipingProcess);
    connect(m_thread, &MainWipeThread::WipingStatus, this, &WipingWizard::UpdateWipingStatus);
    connect(m_thread, &MainWipeThread::ProcessFinished, this, &WipingWizard::OnProcessFinished);
    connect(m_thread, &MainWipeThread::WipingComplete, this, &WipingWizard::CompleteWipingProcess);

    // The chosen volume's entry, as the run routes it; Stop stays for cloud accounts too (their
    // erasers look at it between steps).
    m_googleDriveVolume = isVolumeProcess() && !s->navigation().m_selectedVolumes.isEmpty()
                          && clouddrive::kindOf(s->driveList().m_drives, s->navigation().m_selectedVolumes.constFirst()) == CloudDrive::GoogleDrive;
    // The process's Google Drive eraser: the thread calls it, its uploads' progress comes here
    // (queued), and its filler clean-up runs here, for a Google Drive account only.
    m_googleDrive = std::make_unique<CGoogleDriveAPI>();
    m_thread->setGoogleDrive(m_googleDrive.get());
    connect(m_googleDrive.get(), &CGoogleDriveAPI::DriveUploadProgress, this, &WipingWizard::UpdateWipingStatus);
    if (m_googleDriveVolume)
        connect(this, &WipingWizard::triggerDeleteTempFiles, m_googleDrive.get(), &CGoogleDriveAPI::onDeleteTempFiles);

    m_thread->start(QThread::HighestPriority);
}

WipingWizard::~WipingWizard()
{
    endThread(true);
}

bool WipingWizard::isVolumeProcess() const { return isVolumeCategory(service()->navigation().m_eraseCategory); }

int WipingWizard::ProgressPercent(qint64 done, qint64 total) { return engine::progressPercent(done, total); }

QString WipingWizard::headlineColour() const
{
    return theme::headlineColour(service()->storedSettings().m_theme != 0);
}

QString WipingWizard::shownPath(const QString &filePath) const
{
    // A free-space or volume process works through filler files of its own: the volume is shown.
    return m_shownVolume.isEmpty() ? filePath : m_shownVolume;
}

void WipingWizard::StartWipingProcess(QString FilePath)
{
    // With the prefix the next status line adds, so the line does not jump.
    const QString path = shownPath(FilePath);
    showPath(ui->WipingLabel, tr("Path: ") + path, path);
}

qint64 WipingWizard::progressTotal() const
{
    KestrovaFileEraser *s = service();
    // A Google Drive account's fill counts against the free quota the account reported.
    if (m_googleDriveVolume && m_googleDrive && m_googleDrive->fillTarget() > 0)
        return m_googleDrive->fillTarget();
    return isVolumeProcess() ? s->navigation().m_volumeEraseBytes : s->erasureList().m_totalItemBytes;
}

void WipingWizard::UpdateWipingStatus(qint64 currentsize, QString FilePath)
{
    const qint64 total = progressTotal();
    const double exact = total > 0 ? double(currentsize) / double(total) * 100.0 : 0.0;
    // Near the end of a Google Drive fill the fillers uploaded so far are removed: once for each
    // filler reported past 98 % (the eraser removes the rest when its fill ends).
    if (m_googleDriveVolume && int(exact) > 98 && FilePath != m_cleanedUpTo) {
        m_cleanedUpTo = FilePath;
        emit triggerDeleteTempFiles();
    }
    // Hidden files inside folders are erased without being in the total: the display stops at
    // 100 % and keeps following the items.
    const int percent = ProgressPercent(currentsize, total);
    if (percent != m_reportedPercent) {   // at most 101 lines a process
        m_reportedPercent = percent;
        testevents::emitEvent(QStringLiteral("erasure progress"), QString::number(percent));
    }
    ui->ErasingLabel->setText(tr("Erasing In Progress  [ %1% ]").arg(percent));
    ui->progressBar->setValue(percent);
    // A Google Drive fill names the filler it has just written.
    const QString path = m_googleDriveVolume ? FilePath : shownPath(FilePath);
    showPath(ui->WipingLabel, tr("Path: ") + path, path);
    // A burst of status signals is painted once per 40 ms; the last one's paint is only queued.
    if (!m_lastRepaint.isValid() || m_lastRepaint.elapsed() >= 40) {
        ui->progressBar->repaint();
        m_lastRepaint.start();
    }
}

void WipingWizard::OnWipingStatusReceived(WIPING_STATUS_STRUCT status)
{
    QString name = status.m_filePath;
    if (name.size() > 50)
        name = name.left(25) + QStringLiteral(" ... ") + name.right(20);
    ui->WipingLabel->setText(tr("Erasing: ") + name);
    const int percent = status.m_total > 0 ? ProgressPercent(qint64(status.m_processed), qint64(status.m_total)) : 0;
    ui->progressBar->setValue(percent);
    ui->ErasingLabel->setText(tr("In Progress  [ %1% ]").arg(percent));
}

void WipingWizard::on_StopButton_clicked()
{
    const QString body = QStringLiteral("<span style='color:%1; font-weight:bold;'>").arg(headlineColour())
        + tr("Stop Erasure") + QStringLiteral("</span><br>") + tr("Do you want to stop the current process?");
    MassageBoxDlg box(tr("Stop Process"), body, 2, 6, this);
    ::ui::CenterOnWidget(this, &box);
    m_stopQuestion = &box;
    const int answer = box.exec();
    m_stopQuestion = nullptr;
    // The process ended while the question was open: its completion was held back until the
    // question (a child of this window) is gone; the answer changes nothing.
    if (m_completionPending) {
        CompleteWipingProcess();
        return;
    }
    if (answer != MassageBoxDlg::ResultYes || !m_thread)
        return;
    m_thread->RequestStop();
}

void WipingWizard::endThread(bool askToStop)
{
    if (!m_thread)
        return;
    disconnect(m_thread, nullptr, this, nullptr);
    if (m_googleDrive)
        disconnect(m_googleDrive.get(), nullptr, this, nullptr);
    // Never terminated: a run that is still going (the window went before the completion) is
    // asked to stop, and waited for.
    if (askToStop && m_thread->isRunning())
        m_thread->RequestStop();
    m_thread->wait();
    delete m_thread;
    m_thread = nullptr;
    m_googleDrive.reset();   // the thread that called it has ended
}

void WipingWizard::OnProcessFinished(LastProcess process)
{
    if (!m_completed)
        m_finished = std::move(process);
}

void WipingWizard::CompleteWipingProcess()
{
    if (m_completed)
        return;
    // Inside the Stop question's event loop the window must not close (that would delete the
    // question under its own exec): close the question and complete once it has returned.
    if (m_stopQuestion) {
        m_completionPending = true;
        m_stopQuestion->done(MassageBoxDlg::ResultNo);
        return;
    }
    m_completionPending = false;
    m_completed = true;
    KestrovaFileEraser *s = service();
    const LastProcess &p = m_finished;
    qCDebug(lcUi) << "CompleteWipingProcess" << (!p.stopped ? "true" : "false");
    testevents::emitEvent(QStringLiteral("erasure ended"), p.stopped ? QStringLiteral("stopped") : QStringLiteral("completed"));

    // The run returns right after WipingComplete; wait for it, then the thread can go.
    endThread(false);

    // The result pages read the finished process from the service.
    s->SetLastProcess(p);
    const int category = p.category >= 0 ? p.category : s->navigation().m_eraseCategory;
    const int erased = p.erasedCount();
    const int listed = int(p.items.size());
    Shown outcome = Shown::Neither;
    if (isVolumeCategory(category))
        outcome = p.freeSpaceAborted() ? Shown::Aborted
                  : (p.volumeEraseCompleted() && p.notErasedCount() == 0) ? Shown::Completed : Shown::Neither;
    else
        outcome = p.stopped ? Shown::Aborted : erased < listed ? Shown::Neither : Shown::Completed;

    hide();
    emit signalProcessCompleted(p);

    for (const CompletionMessage &m : kCompletionMessages) {
        // A process without its work buffers erased nothing and has said so: no completion message.
        if (p.buffersUnavailable)
            break;
        if (m.category != category || m.outcome != outcome)
            continue;
        QString sentence = tr(m.sentence);
        if (m.counts)
            sentence = sentence.arg(erased).arg(listed).arg(listed - erased);
        const QString body = QStringLiteral("<span style='color:%1; font-weight:bold;'>").arg(headlineColour())
            + tr(m.headline) + QStringLiteral("</span><br>") + sentence;
        MassageBoxDlg box(tr(m.title), body, 0, 0, this);
        ::ui::CenterOnWidget(this, &box);
        box.exec();
        break;
    }
    close();
}
