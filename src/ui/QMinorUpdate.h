#pragma once
#include "ui/UpdateOfferDialog.h"

#include <memory>

namespace Ui { class ShowUpdateAvail; }

// The offer of an update within the same major version (higher later version parts).
class QMinorUpdate : public UpdateOfferDialog {
    Q_OBJECT
public:
    QMinorUpdate(const QString &version, QWidget *parent);
    ~QMinorUpdate() override;

protected:
    void changeEvent(QEvent *event) override;

private:
    std::unique_ptr<Ui::ShowUpdateAvail> m_form;
};
