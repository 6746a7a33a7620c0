#pragma once
#include "ui/UpdateDialogSupport.h"
#include <QPoint>
#include <QString>

class QPushButton;
class QTextEdit;

// What the two update offers share: frameless, dragged by the header, no key closes them,
// the details line with the offered version, Install (hides the offer, opens the download
// window) and Cancel (removes the local version file, hides the offer).
class UpdateOfferDialog : public updatedialogs::UpdateDialog {
    Q_OBJECT
public:
    QString offeredVersion() const { return m_version; }
    // The details: the header, then "Update: Kestrova File Eraser " and the version, escaped.
    static QString detailsHtml(const QString &header, const QString &version, bool dark);
    // The dark theme's header by language index (English outside 0 to 6).
    static QString darkHeader(int languageIndex);

signals:
    void ended();

public slots:
    void DownloadApp();
    void CancelDownload();

protected:
    UpdateOfferDialog(const QString &version, QWidget *parent);
    // Called by the constructors once the form is built.
    void setUpOffer(QTextEdit *details, QPushButton *install, QPushButton *cancel);
    void ShowVersionDetails();

    QTextEdit *m_details = nullptr;

private:
    QString m_version;
};
