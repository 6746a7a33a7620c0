/*
 * Fills an update offer, wires its two buttons and carries out the choice. A derived constructor
 * builds its form and then calls setUpOffer, which needs the finished widgets. Both choices hide
 * the offer and lead to ended(): Cancel emits it at once, while Install passes on the closed
 * signal of the download window.
 */
#include "ui/UpdateOfferDialog.h"
#include "app/KestrovaFileEraser.h"
#include "app/StoredSettings.h"
#include "platform/FileSystem.h"
#include "ui/QDownloadApp.h"
#include "ui/Theme.h"
#include "ui/UpdateDialogSupport.h"
#include "update/UpdateCheck.h"

#include <QMouseEvent>
#include <QPushButton>
#include <QTextEdit>

UpdateOfferDialog::UpdateOfferDialog(const QString &version, QWidget *parent)
    : UpdateDialog(parent), m_version(version)
{
}

void UpdateOfferDialog::setUpOffer(QTextEdit *details, QPushButton *install, QPushButton *cancel)
{
    // Stored first, because ShowVersionDetails writes into it.
    m_details = details;
    setAttribute(Qt::WA_TranslucentBackground);
    connect(install, &QPushButton::clicked, this, &UpdateOfferDialog::DownloadApp);
    connect(cancel, &QPushButton::clicked, this, &UpdateOfferDialog::CancelDownload);
    theme::apply(this, theme::index() == 1);
    ShowVersionDetails();
    // Changing the flags hides a window that is already visible, so this belongs before the offer
    // is shown.
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setWindowTitle(tr("Kestrova File Eraser"));
    updatedialogs::placeAboveCentre(this);
}

QString UpdateOfferDialog::darkHeader(int languageIndex)
{
    static const char *const headers[] = {
        QT_TRANSLATE_NOOP("UpdateOfferDialog", "New version details:<br>"),
        "\xe6\x96\xb0\xe3\x81\x97\xe3\x81\x84\xe3\x83\x90\xe3\x83\xbc\xe3\x82\xb8\xe3\x83\xa7\xe3\x83\xb3\xe3\x81\xae\xe8\xa9\xb3\xe7\xb4\xb0:<br>",
        "D\xc3\xa9tails de la nouvelle version :<br>",
        "Details zur neuen Version:<br>",
        "Detalles de la nueva versi\xc3\xb3n:<br>",
        "Dettagli della nuova versione:<br>",
        "Nieuwe versiedetails:<br>",
    };
    // An index of -1 or 7 falls back to entry 0; 6 is the last one with its own header.
    return QString::fromUtf8(headers[languageIndex >= 0 && languageIndex <= 6 ? languageIndex : 0]);
}

QString UpdateOfferDialog::detailsHtml(const QString &header, const QString &version, bool dark)
{
    // The header goes in as HTML, so its caller must escape it; the version is plain text, and
    // "1<2" becomes "1&lt;2".
    const QString text = header + tr("Update: Kestrova File Eraser ").toHtmlEscaped() + version.toHtmlEscaped();
    return dark ? QStringLiteral("<span style=\"color: white;\">%1</span>").arg(text) : text;
}

void UpdateOfferDialog::ShowVersionDetails()
{
    const bool dark = theme::index() == 1;
    // The dark header follows the stored language index, the light one the installed translation.
    const QString header = dark ? darkHeader(KestrovaFileEraser::getInstance()->storedSettings().m_languageIndex)
                                : tr("New version details: ").toHtmlEscaped() + QStringLiteral("<br>");
    // Append adds to what is there, so a second call would otherwise show the details twice.
    m_details->clear();
    m_details->append(detailsHtml(header, m_version, dark));
    m_details->setReadOnly(true);
}

void UpdateOfferDialog::DownloadApp()
{
    hide();
    // The offer is the parent of the download window and would take it along if deleted, so it is
    // only hidden.
    auto *download = new QDownloadApp(m_version, this);
    connect(download, &QDownloadApp::closed, this, &UpdateOfferDialog::ended);
    download->show();
}

void UpdateOfferDialog::CancelDownload()
{
    const QString path = update::UpdateCheck::versionFilePath();
    if (!path.isEmpty() && platform::fs::exists(path))
        platform::fs::deleteFile(path);
    hide();
    emit ended();
}

