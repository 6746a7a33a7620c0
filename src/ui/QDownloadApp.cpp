/*
 * Takes an installer download from the request to the hand-off. The constructor starts the
 * transfer, progress reports refresh the bar and the texts, and the end of the transfer swaps the
 * progress widgets for the finished text with OK, or for a failure text with Close. OK hands the
 * installer on and then leaves by the same path as Close. The arithmetic behind the texts and the
 * bar sits in static functions that touch no widget, and the time comes from a clock that can be
 * replaced for all instances at once.
 */
#include "ui/QDownloadApp.h"
#include "ui/MassageBoxDlg.h"
#include "ui/Theme.h"
#include "ui/UiDiagnostics.h"
#include "ui/UpdateDialogSupport.h"
#include "ui_DownloadUpdate.h"
#include "update/InstallerDownload.h"
#include "update/InstallerHandOff.h"

#include <QMouseEvent>

#include <climits>

namespace {
// Shared by all instances and created on first use. While it is empty, elapsed falls back to the
// dialog's own timer.
std::function<qint64()> &progressClock()
{
    static std::function<qint64()> c;
    return c;
}
constexpr double kMiB = 1048576.0;
} // namespace

QDownloadApp::QDownloadApp(const QString &offeredVersion, QWidget *parent)
    : UpdateDialog(parent), m_form(std::make_unique<Ui::DownloadUpdate>()), m_version(offeredVersion)
{
    m_form->setupUi(this);
    // These three belong to the end of the transfer; downloadFinished shows the ones that fit the
    // outcome.
    m_form->OkButton->hide();
    m_form->CloseButton->hide();
    m_form->RestartLabel->hide();
    connect(m_form->OkButton, &QPushButton::clicked, this, &QDownloadApp::OnOk);
    connect(m_form->CloseButton, &QPushButton::clicked, this, &QDownloadApp::OnClose);
    StartDownload();
    setAttribute(Qt::WA_TranslucentBackground);
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    theme::apply(this, theme::index() == 1);
    setWindowTitle(tr("Kestrova File Eraser"));
    finishedText();
    updatedialogs::placeAboveCentre(this);
}

QDownloadApp::~QDownloadApp() = default;

void QDownloadApp::setClock(std::function<qint64()> elapsedMs) { progressClock() = std::move(elapsedMs); }

qint64 QDownloadApp::elapsed() const { return progressClock() ? progressClock()() : m_elapsedTimer.elapsed(); }

void QDownloadApp::finishedText()
{
    m_form->RestartLabel->setText(QStringLiteral("<b style=\"font-weight:600\">%1</b><br>%2<p></p>%3")
                                      .arg(QCoreApplication::translate("DownloadUpdate", "Update downloaded"),
                                           QCoreApplication::translate("DownloadUpdate",
                                               "The update of Kestrova File Eraser was downloaded and its signature checked."),
                                           QCoreApplication::translate("DownloadUpdate",
                                               "Click on OK to close Kestrova File Eraser and start the installer.")));
}

void QDownloadApp::StartDownload()
{
    m_download = new update::InstallerDownload(this);
    // Connected before start, so that no early report is lost.
    connect(m_download, &update::InstallerDownload::progress, this, &QDownloadApp::OnDownloadProgress);
    connect(m_download, &update::InstallerDownload::finished, this, &QDownloadApp::downloadFinished);
    m_download->start(m_version);
    m_elapsedTimer.start();
    m_form->InfoLabel->setText(tr("Please wait as this process will take several ") + tr("seconds to few minutes "));
}

QString QDownloadApp::timeText(qint64 elapsedMs, qint64 received, qint64 total)
{
    // A negative total means the size is unknown; the bytes received then stand in for it, and
    // both figures read the same.
    const qint64 shownTotal = total < 0 ? received : total;
    return tr("Time Elapsed: ") + QString::number(elapsedMs / 1000) + tr(" sec ") + QLatin1Char('(')
           + QString::number(double(received) / kMiB, 'f', 2) + tr(" MB of  ")
           + QString::number(double(shownTotal) / kMiB, 'f', 2) + tr(" MB copied) ");
}

QString QDownloadApp::rateText(qint64 elapsedMs, qint64 received)
{
    const qint64 seconds = elapsedMs / 1000;
    // Nothing is shown during the first second, which also keeps the division below from dividing
    // by zero.
    if (seconds == 0)
        return {};
    // The bytes are cut to whole MiB before they become KiB: 5.5 MiB in 2 s counts as 5 * 1024 / 2
    // = 2560 KB/sec, and anything under 1 MiB gives 0 and so no text.
    const qint64 rate = (received / qint64(kMiB)) * 1024 / seconds;
    return rate >= 1 ? tr("Transfer Rate: ") + QString::number(rate) + tr(" KB/sec ") : QString();
}

std::pair<int, int> QDownloadApp::barRange(qint64 received, qint64 total)
{
    // A range of 0 to 0 is what QProgressBar draws as busy; an empty file counts as unknown here
    // too.
    if (total <= 0)
        return {0, 0};
    // The size fits an int, so the bar counts bytes. The minimum keeps the value in range if more
    // arrives than was announced.
    if (total <= INT_MAX)
        return {int(total), int(std::min(received, total))};
    // For 3 GiB a step is 3221225472 / 1000 = 3221225 bytes, so 1.5 GiB received gives 500. The
    // remainder lost in that division is below 1000 bytes, far less than a step, so a full
    // transfer gives exactly 1000.
    return {1000, int(std::min(received, total) / (total / 1000))};
}

void QDownloadApp::OnDownloadProgress(qint64 bytesReceived, qint64 bytesTotal)
{
    const auto [maximum, value] = barRange(bytesReceived, bytesTotal);
    m_form->ExeDownLoadProgressBar->reset();
    // The maximum goes first, because QProgressBar ignores a value outside its current range.
    m_form->ExeDownLoadProgressBar->setMaximum(maximum);
    m_form->ExeDownLoadProgressBar->setValue(value);
    const qint64 ms = elapsed();
    m_form->TimeElapsedLabel->setText(timeText(ms, bytesReceived, bytesTotal));
    // An empty rate leaves the last one on display instead of blanking the label.
    const QString rate = rateText(ms, bytesReceived);
    if (!rate.isEmpty())
        m_form->TransferRateLabel->setText(rate);
}

void QDownloadApp::downloadFinished(bool ok, const QString &reason)
{
    if (!ok) {
        qCInfo(lcUi).noquote() << "installer download failed:" << reason;
        m_form->DownLoadLabel->setText(QCoreApplication::translate("DownloadUpdate", "Download failed"));
        m_form->InfoLabel->setText(tr("The update could not be downloaded or its signature did not pass the check. Nothing was started."));
        // The reason takes the room the progress lines leave.
        m_form->TimeElapsedLabel->hide();
        m_form->TransferRateLabel->hide();
        m_form->InfoLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        // Stretches the label down to the bottom edge of the elapsed-time line, which has just
        // been hidden.
        m_form->InfoLabel->resize(m_form->InfoLabel->width(),
                                  m_form->TimeElapsedLabel->geometry().bottom() - m_form->InfoLabel->y());
        m_form->ExeDownLoadProgressBar->hide();
        m_form->DownLoadProgressLabel->hide();
        m_form->CloseButton->show();
        return;
    }
    for (QWidget *w : {static_cast<QWidget *>(m_form->InfoLabel), static_cast<QWidget *>(m_form->DownLoadLabel),
                       static_cast<QWidget *>(m_form->TimeElapsedLabel), static_cast<QWidget *>(m_form->TransferRateLabel),
                       static_cast<QWidget *>(m_form->ExeDownLoadProgressBar),
                       static_cast<QWidget *>(m_form->DownLoadProgressLabel)})
        w->hide();
    m_form->OkButton->show();
    m_form->RestartLabel->show();
}

void QDownloadApp::OnOk()
{
    // Keeps a second click from handing the installer on twice.
    m_form->OkButton->setEnabled(false);
    QString why;
    // The dialog closes whether or not the hand-off worked; after a failure it waits until the
    // message is dismissed.
    if (!update::handOff(m_download->installer(), &why)) {
        qCWarning(lcUi).noquote() << "installer not started:" << why;
        MassageBoxDlg box(tr("Update"),
                          tr("The downloaded installer failed verification and was not started."), 1, 0, this);
        box.exec();
    }
    OnClose();
}

void QDownloadApp::OnClose()
{
    // Hidden first, so receivers of closed find the window already gone from the screen.
    close();
    emit closed();
}


void QDownloadApp::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        m_form->retranslateUi(this);
        // The finished text is put together in code, so retranslateUi alone would not bring it
        // into the new language.
        finishedText();
    }
    UpdateDialog::changeEvent(event);
}
