/*
 * Runs one update check, beginning in the constructor, and turns the outcome of UpdateCheck into
 * either an offer dialog or signals. The check and the dialog are both children of this hidden
 * window, so deleting it deletes them too.
 */
#include "ui/QCheckUpdate.h"
#include "ui/QMajorUpdate.h"
#include "ui/QMinorUpdate.h"
#include "ui/Theme.h"
#include "ui/UiDiagnostics.h"
#include "ui_CheckUpdate.h"
#include "update/UpdateCheck.h"

QCheckUpdate::QCheckUpdate(QWidget *parent) : QDialog(parent), m_form(std::make_unique<Ui::CheckUpdate>())
{
    m_form->setupUi(this);
    setModal(true);
    setAutoFillBackground(true);
    setAttribute(Qt::WA_TranslucentBackground);
    theme::apply(this, theme::index() == 1);
    StartVersionDownload();
}

QCheckUpdate::~QCheckUpdate() = default;

QString QCheckUpdate::ReadVersionText() { return update::UpdateCheck::ReadVersionText(); }

void QCheckUpdate::StartVersionDownload()
{
    hide();
    m_check = new update::UpdateCheck(this);
    connect(m_check, &update::UpdateCheck::offered, this, &QCheckUpdate::offered);
    // The result goes out before CheckEnded, so a receiver that cleans up on CheckEnded has
    // already had it.
    connect(m_check, &update::UpdateCheck::noUpdates, this, [this] {
        emit NoUpdates();
        emit CheckEnded();
    });
    connect(m_check, &update::UpdateCheck::failed, this, [this](const QString &reason) {
        qCDebug(lcUi).noquote() << "update check failed:" << reason;
        emit CheckFailed(reason);
        emit CheckEnded();
    });
    m_check->start();
}

void QCheckUpdate::offered(update::Offer offer, const QString &version)
{
    QDialog *dialog = nullptr;
    // Only Major is tested; whatever else is offered opens the minor dialog.
    if (offer == update::Offer::Major) {
        m_majorUpdate = true;
        dialog = new QMajorUpdate(version, this);
    } else {
        m_minorUpdate = true;
        dialog = new QMinorUpdate(version, this);
    }
    // Connected by name because the variable is a plain QDialog, a type that declares no ended
    // signal.
    connect(dialog, SIGNAL(ended()), this, SIGNAL(CheckEnded()));
    dialog->show();
}
