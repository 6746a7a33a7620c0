#pragma once
#include "ui/FramelessWindow.h"

#include <memory>

namespace Ui { class LicenseAgreement; }

// An agreement dialog that no path opens: the licence text of the interface language from
// the program folder, "I Agree" (result 1) and "Disagree" (result 0). No key closes it.
class LicenseAgreement : public ui::FramelessDialog {
    Q_OBJECT
public:
    explicit LicenseAgreement(QWidget *parent = nullptr);
    ~LicenseAgreement() override;

    // The licence text file of a language index, in the program folder.
    static QString agreementFile(int languageIndex);
    // The user's own folder that "I Agree" creates.
    static QString agreementFolder();

private slots:
    void on_Agree_Btn_clicked();
    void on_Disagree_Btn_clicked();

private:
    std::unique_ptr<Ui::LicenseAgreement> m_form;
};
