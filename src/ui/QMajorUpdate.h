#pragma once
#include "ui/UpdateOfferDialog.h"

#include <memory>

namespace Ui { class ShowMajorVerAvail; }

// The offer of a new major version (a higher first version part).
class QMajorUpdate : public UpdateOfferDialog {
    Q_OBJECT
public:
    QMajorUpdate(const QString &version, QWidget *parent);
    ~QMajorUpdate() override;

protected:
    void changeEvent(QEvent *event) override;

private:
    std::unique_ptr<Ui::ShowMajorVerAvail> m_form;
};
