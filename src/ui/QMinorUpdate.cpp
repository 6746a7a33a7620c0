/*
 * Supplies the form for a minor-version offer; the base class gets its text field and buttons.
 */
#include "ui/QMinorUpdate.h"
#include "ui_ShowUpdateAvail.h"

QMinorUpdate::QMinorUpdate(const QString &version, QWidget *parent)
    : UpdateOfferDialog(version, parent), m_form(std::make_unique<Ui::ShowUpdateAvail>())
{
    m_form->setupUi(this);
    // Puts the text field above any sibling that overlaps it.
    m_form->textEdit->raise();
    setUpOffer(m_form->textEdit, m_form->UpdateButton, m_form->CancelButton);
}

QMinorUpdate::~QMinorUpdate() = default;

void QMinorUpdate::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        m_form->retranslateUi(this);
        // Follows retranslateUi so that the version details have the last word.
        ShowVersionDetails();
    }
    UpdateOfferDialog::changeEvent(event);
}
