#pragma once
#include <QWidget>

#include <memory>

class QLineEdit;
namespace Ui { class ReportSetting; }

// The report settings, shown in the Reports page: the erasure person and the validator with
// their departments, the report header, and the pictures every report carries (the two
// signatures, the top logo and the watermark), chosen from image files. Save stores them in
// the user settings; Back leaves them as stored. Both end with closed().
class ReportSetting : public QWidget {
    Q_OBJECT
public:
    explicit ReportSetting(QWidget *parent = nullptr);
    ~ReportSetting() override;

    // Shows the stored values.
    void Load();
    void ApplyTheme();
    // The path an image field is set to by a choice (the chooser's first path).
    void SetImagePath(QLineEdit *field, const QString &path);

signals:
    void closed();

public slots:
    void on_pushButton_save_clicked();
    void on_pushButton_back_clicked();

private:
    void chooseImage(QLineEdit *field);

    std::unique_ptr<Ui::ReportSetting> m_form;
};
