/*
 * Supplies the form for a major-version offer and passes its text field and buttons to the base
 * class.
 */
#include "ui/QMajorUpdate.h"
#include "ui_ShowMajorVerAvail.h"

QMajorUpdate::QMajorUpdate(const QString &version, QWidget *parent)
    : UpdateOfferDialog(version, parent), m_form(std::make_unique<Ui::ShowMajorVerAvail>())
{
    m_form->setupUi(this);
    m_form->label_4->hide();
    setUpOffer(m_form->textEdit, m_form->UpdateButton, m_form->CancelButton);
}

QMajorUpdate::~QMajorUpdate() = default;

void QMajorUpdate::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        m_form->retranslateUi(this);
        // Runs after retranslateUi, so the form's own texts cannot overwrite the version details.
        ShowVersionDetails();
    }
    UpdateOfferDialog::changeEvent(event);
}
