// Erase Now and the end of an interactive erasure.
#include "pages/KestrovaMain.h"
#include "pages/PagesDiagnostics.h"
#include "app/CloudDriveKind.h"
#include "app/ErasureList.h"
#include "app/KestrovaFileEraser.h"
#include "app/Navigation.h"
#include "app/MainPage.h"
#include "app/VolumeFacts.h"
#include "ui/WipingWizard.h"
#include "pages/DiskCardWidget.h"
#include "pages/EraseFileFolderDlg.h"
#include "pages/EraseSummary.h"
#include "pages/EraseTraces.h"
#include "pages/EraseUnusedSpace.h"
#include "pages/EraseVolume.h"
#include "pages/Scheduler.h"
#include "pages/TracesSummary.h"
#include "pages/VolumeCards.h"
#include "ui/ErasureSummary.h"
#include "ui/MassageBoxDlg.h"
#include "ui/Theme.h"
#include "ui_KestrovaMain.h"

#include <QDebug>

namespace {

KestrovaFileEraser *service() { return KestrovaFileEraser::getInstance(); }

// The label the progress window and the erasure thread tell cloud volumes by.
void setChosenVolumeLabel(const QString &label) { service()->navigation().m_selectedVolumeLabel = label; }

void tellVolumeProblem(const QString &headline, const QString &sentence)
{
    const QString text = QStringLiteral("<span style='color:%1; font-weight:bold;'>%2</span><br>%3")
                             .arg(theme::headlineColour(), headline.toHtmlEscaped(), sentence.toHtmlEscaped());
    MassageBoxDlg box(KestrovaMain::tr("Select to Erase"), text, 0, 0);
    box.exec();
}

} // namespace

void KestrovaMain::on_pushButton_EraseNow_clicked()
{
    KestrovaFileEraser *s = service();
    s->ClearSelectionLists();
    if (s->erasureList().m_eraseListHead)
        s->ClearErasureList();
    const int page = s->navigation().m_currentPage;
    switch (page) {
    case 0:
        s->erasureList().m_eraseOrigin = 6;
        m_FileFolder->AddSelectedToEraseList();
        break;
    case 1:
        s->erasureList().m_eraseOrigin = 7;
        m_EraseTraces->AddCheckedTracesToEraseList();
        break;
    case 2:
    case 3:
        if (!collectVolumeSelection(page == 2))
            return;
        break;
    default:
        break;
    }
    if (s->erasureList().m_selectedPaths.isEmpty() && s->navigation().m_selectedVolumes.isEmpty() && s->navigation().m_selectedTraces.isEmpty())
        return;

    int answer = 0;
    {
        ErasureSummary confirmation(this);
        answer = confirmation.exec();
    }
    if (answer != 1)
        return;
    // Everything on a volume is lost: the user confirms once more, for this drive by name.
    if (page == 2 && !confirmVolumeErasure())
        return;

    auto *progress = new WipingWizard(this);
    progress->setWindowModality(Qt::ApplicationModal);
    progress->setAttribute(Qt::WA_DeleteOnClose);
    connect(progress, &WipingWizard::signalProcessCompleted, this, &KestrovaMain::OnProgressWindowCompleted);
    progress->show();
}

bool KestrovaMain::collectVolumeSelection(bool wholeVolume)
{
    KestrovaFileEraser *s = service();
    const QList<DiskCardWidget *> &cards = wholeVolume ? m_EraseVolume->m_cards : m_freespace->m_cards;
    const volumecards::Purpose purpose =
        wholeVolume ? volumecards::Purpose::WholeVolume : volumecards::Purpose::FreeSpace;
    bool counted = false;
    // The drives as they are now: a file system unmounted since the cards were built is gone.
    s->RefreshDriveList();
    for (qsizetype i = 0; i < cards.size(); ++i) {
        DiskCardWidget *card = cards.at(i);
        if (!card || !card->isChecked() || !card->isAvailable())
            continue;
        const DriveRecord *listed = volumecards::driveOf(card);
        if (!listed) {
            const QString label = card->m_driveLabel;
            s->ClearSelectionLists();
            s->ClearErasureList();
            // Its card goes, and no card stays ticked for a drive that is not there.
            wholeVolume ? m_EraseVolume->LoadVolumeCards() : m_freespace->LoadVolumeCards();
            tellVolumeProblem(label, volumecards::goneReason());
            return false;
        }
        const DriveRecord d = *listed;
        // Sizes and readiness as they are now, exact to the byte; a drive that cannot be erased
        // any more is told, and nothing is started.
        const VolumeFacts facts = volumecards::factsFor(d);
        const QString reason = volumecards::unavailableReason(d, facts, purpose);
        if (!reason.isEmpty()) {
            tellVolumeProblem(d.m_label, reason);
            s->ClearSelectionLists();
            s->ClearErasureList();
            return false;
        }
        // A whole volume is all of its raw volume; free space is that of its file system. A cloud
        // account has the figures of its entry, and its fill is no larger than its folder takes.
        const bool cloud = clouddrive::isCloud(d.m_cloud);
        const int64_t totalBytes = cloud ? clouddrive::sizeTextBytes(d.m_totalSizeText)
                                         : wholeVolume ? facts.rawBytes : facts.totalBytes;
        const int64_t eraseBytes = cloud ? clouddrive::fillTotal(d) : wholeVolume ? facts.rawBytes : facts.freeBytes;
        setChosenVolumeLabel(d.m_label);
        s->navigation().m_selectedVolumes.append(d.m_root);
        qCDebug(lcPages).noquote() << "Erase Now: volume" << d.m_root;
        s->AddErasureItem(wholeVolume ? QStringLiteral("Erase Volume") : QStringLiteral("Unused Space"), std::nullopt,
                          d.m_root, eraseBytes, wholeVolume ? ErasureItem::KindVolume : ErasureItem::KindFreeSpace, 0);
        s->navigation().m_volumeTotalBytes = totalBytes;
        s->navigation().m_volumeEraseBytes = eraseBytes;
        m_chosenVolume = {d.m_root, d.m_label, totalBytes, cloud ? d.m_cloudAccount : QString(), d.m_cloud};
        counted = true;
    }
    if (counted)
        return true;
    const QString text = wholeVolume ? tr("<span style='color:%1; font-weight:bold;'>No Volume Selected</span><br>"
                                          "Select a volume that is to be erased.")
                                     : tr("<span style='color:%1; font-weight:bold;'>No Volume Selected</span><br>"
                                          "Select a volume to proceed with free space erasure.");
    MassageBoxDlg box(tr("Select to Erase"), text.arg(theme::headlineColour()), 0, 0);
    box.exec();
    return false;
}

bool KestrovaMain::confirmVolumeErasure() const
{
    if (!m_chosenVolume.account.isEmpty()) {
        // A cloud account: named by the address its client recorded; what the provider keeps.
        // Google Drive deletes a file for good (no trash), the folder clients' providers keep it.
        const QString text =
            (m_chosenVolume.kind == CloudDrive::GoogleDrive
                 ? tr("<span style='color:%1; font-weight:bold;'>All Files of the Account Will Be Deleted</span><br>"
                      "Everything in the Google Drive account %2 will be deleted permanently, without going to its "
                      "trash, and cannot be restored. Do you want to erase it?")
                 : tr("<span style='color:%1; font-weight:bold;'>All Files of the Account Will Be Deleted</span><br>"
                      "Everything in the cloud account %2 will be deleted. Deleted files stay in the provider's "
                      "deleted-files area as long as the provider keeps them. Do you want to erase it?"))
                .arg(theme::headlineColour(), m_chosenVolume.account.toHtmlEscaped());
        MassageBoxDlg box(tr("Erase Volume"), text, 1, 8, const_cast<KestrovaMain *>(this));
        return box.exec() == MassageBoxDlg::ResultProceed;
    }
    const QString text =
        tr("<span style='color:%1; font-weight:bold;'>All Data on %2 Will Be Lost</span><br>"
           "Everything on the volume %3 (%4) will be erased beyond recovery, also its file system. "
           "Do you want to erase it?")
            .arg(theme::headlineColour(), m_chosenVolume.root.left(2), m_chosenVolume.label.toHtmlEscaped(),
                 KestrovaFileEraser::FormatSize(m_chosenVolume.totalBytes));
    MassageBoxDlg box(tr("Erase Volume"), text, 1, 8, const_cast<KestrovaMain *>(this));
    return box.exec() == MassageBoxDlg::ResultProceed;
}

void KestrovaMain::showResultButtons()
{
    ui->pushButton_EraseNow->hide();
    ui->pushButton_OK->setGeometry(kStepButtonPlace);
    ui->pushButton_OK->show();
    ui->pushButton_Next->hide();
}

void KestrovaMain::OnProgressWindowCompleted(const LastProcess &process)
{
    qCDebug(lcPages) << "process completed, outcome" << int(process.outcome());
    // A process run from the pages ends any Scheduler step in progress: the next Erase Now is an
    // erasure, not the definition of a task.
    m_Scheduler->m_step.tracesTask = false;
    m_Scheduler->m_step.taskEditing = false;
    service()->navigation().m_currentPage = PageSummary;
    OnProcessCompleted();
}

void KestrovaMain::OnProcessCompleted()
{
    KestrovaFileEraser *s = service();
    showResultButtons();
    qCDebug(lcPages) << "last node" << static_cast<const void *>(s->erasureList().m_eraseListTail) << "current page" << s->navigation().m_currentPage;
    switch (s->navigation().m_eraseCategory) {
    case CategoryFilesFolders:
        m_EraseSummary->ShowFileFolderSummary();
        break;
    case CategoryFreeSpace:
    case CategoryVolume:
        m_EraseSummary->ShowFreeSpaceSummary();
        break;
    case CategoryTraces:
        // What the page's own hand-off found nothing for (Erase Now on the traces page).
        m_EraseSummary->tracesSummary()->setNothingFound(s->erasureList().m_eraseOrigin == ErasureItem::OriginTracesPage
                                                             ? m_EraseTraces->nothingFound()
                                                             : QStringList());
        m_EraseSummary->ShowTracesSummary();
        break;
    default:
        return;
    }
    s->navigation().m_currentPage = PageSummary;
    ShowCurrentPage();
}
