/*
 * Turns a stored process into report HTML and shows it in a browser that resolves embedded
 * pictures and nothing else. The constructor only prepares the window; Load must run to fill it,
 * and it tells the user itself when it fails. The save buttons write nothing: they emit
 * saveRequested with the process and the format.
 */
#include "ui/ReportPreviewDlg.h"

#include "app/KestrovaFileEraser.h"
#include "records/report/ReportHtml.h"
#include "records/report/ReportModel.h"
#include "ui/MassageBoxDlg.h"
#include "ui/Theme.h"
#include "ui_ReportPreviewDlg.h"

#include <QGuiApplication>
#include <QImage>
#include <QUrl>

using namespace records::report;

QVariant ReportBrowser::loadResource(int type, const QUrl &name)
{
    // Returns an empty variant without asking the base class, which could otherwise read a local
    // file named in the text.
    if (type != QTextDocument::ImageResource || name.scheme() != QLatin1String("data"))
        return {};
    // data:image/png;base64,...
    const QString spec = name.toString(QUrl::FullyEncoded);
    // The part before the comma must end in ;base64 and the rest is the picture; data in another
    // encoding is dropped.
    const qsizetype comma = spec.indexOf(u',');
    if (comma < 0 || !spec.left(comma).endsWith(QLatin1String(";base64")))
        return {};
    const QImage image = QImage::fromData(QByteArray::fromBase64(spec.mid(comma + 1).toLatin1()));
    return image.isNull() ? QVariant() : QVariant(image);
}

ReportPreviewDlg::ReportPreviewDlg(DatabaseManager *database, const QString &processId, QWidget *parent)
    : ui::FramelessDialog(parent), m_form(std::make_unique<Ui::ReportPreviewDlg>()), m_database(database),
      m_processId(processId)
{
    m_form->setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setFixedSize(780, 620);
    ui::setRoundedShape(this, 12);
    setWindowModality(Qt::ApplicationModal);
    // The dialog must be created with new and not be touched after it has closed.
    setAttribute(Qt::WA_DeleteOnClose);
    m_form->label_title->setText(tr("Report Preview: %1").arg(processId));
    setWindowTitle(m_form->label_title->text());
    QTextBrowser *browser = m_form->textBrowser_report;
    browser->setOpenLinks(false);
    browser->setOpenExternalLinks(false);
    m_form->pushButton_savePdf->setProperty("look", "filled");
    m_form->pushButton_saveXml->setProperty("look", "filled");
    m_form->pushButton_done->setProperty("look", "outlined");
    ApplyTheme();
    ui::placeOnPrimaryScreen(this);
}

ReportPreviewDlg::~ReportPreviewDlg() = default;

void ReportPreviewDlg::ApplyTheme()
{
    theme::apply(this, theme::isDark());
}

bool ReportPreviewDlg::Load()
{
    KestrovaFileEraser *service = KestrovaFileEraser::getInstance();
    ReportModel model;
    QString why;
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    const bool loaded = model.load(m_database, m_processId, ReportSettings::fromService(*service),
                                   StatusVocabulary::ofService(*service), &why);
    if (loaded)
        m_html = ReportHtml::build(model, HtmlOptions{kItemLimit}, &why);
    // Restored on success and failure alike, and before the message box, which would otherwise
    // appear under the wait cursor.
    QGuiApplication::restoreOverrideCursor();
    if (!loaded || m_html.isEmpty()) {
        // After a failed load the member could still hold the text of an earlier one; clearing it
        // keeps html() empty after every failure.
        m_html.clear();
        // The message contains markup, so the process name and the reason are escaped; a < in them
        // would otherwise be read as a tag.
        MassageBoxDlg box(tr("Report Preview"),
                          tr("The report of %1 cannot be shown.<br>%2").arg(m_processId.toHtmlEscaped(), why.toHtmlEscaped()),
                          1, 0, this);
        box.exec();
        return false;
    }
    m_form->textBrowser_report->setHtml(m_html);
    return true;
}

void ReportPreviewDlg::on_pushButton_close_clicked() { close(); }
void ReportPreviewDlg::on_pushButton_done_clicked() { close(); }

void ReportPreviewDlg::on_pushButton_savePdf_clicked()
{
    emit saveRequested(m_processId, ReportFormat::Pdf);
}

void ReportPreviewDlg::on_pushButton_saveXml_clicked()
{
    emit saveRequested(m_processId, ReportFormat::Xml);
}
