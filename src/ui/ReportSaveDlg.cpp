/*
 * Saves a stored process as PDF or XML in three stages: the save button checks the input and
 * prepares the folder, startWrite loads and writes on a worker thread, and writeEnded takes the
 * result back on the GUI thread. m_worker is set from the start of a write until writeEnded and
 * tells the other methods that one is running. m_stop carries the wish to stop to the worker,
 * which reaches the widgets only through queued calls. The first attempt keeps an existing file;
 * only a Yes starts a second one that may replace it.
 */
#include "ui/ReportSaveDlg.h"

#include "app/KestrovaFileEraser.h"
#include "records/report/ReportModel.h"
#include "records/report/ReportXmlWriter.h"
#include "ui/FileFolderChooser.h"
#include "ui/MassageBoxDlg.h"
#include "ui/Theme.h"
#include "ui_ReportSaveDlg.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QFileDialog>
#include <QThread>

using namespace records::report;

namespace {

// The format box uses the same order, and its index is used here directly: 0 for PDF, 1 for XML.
const char *const kExtensions[] = {".pdf", ".xml"};   // by ReportFormat

// Characters a Windows file name cannot hold.
bool isPlainFileName(const QString &name)
{
    static const QString forbidden = QStringLiteral("\\/:*?\"<>|");
    // The two dot names stand for the folder itself and its parent, so neither can be a file.
    if (name.trimmed().isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
        return false;
    for (QChar c : name)
        if (forbidden.contains(c) || c.unicode() < 32)
            return false;
    return true;
}

QString joined(QString folder, const QString &name)
{
    while (folder.endsWith(u'\\') && folder.size() > 3)
        folder.chop(1);
    return folder.endsWith(u'\\') ? folder + name : folder + u'\\' + name;
}

int ask(QWidget *parent, const QString &title, const QString &text, int icon, unsigned buttons)
{
    MassageBoxDlg box(title, text, icon, buttons, parent);
    return box.exec();
}

} // namespace

ReportSaveDlg::ReportSaveDlg(DatabaseManager *database, const QString &processId, ReportFormat format, QWidget *parent)
    : ui::FramelessDialog(parent), m_form(std::make_unique<Ui::ReportSaveDlg>()), m_database(database),
      m_processId(processId)
{
    m_form->setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setFixedSize(520, 300);
    ui::setRoundedShape(this, 12);
    setWindowModality(Qt::ApplicationModal);
    // The dialog has to be created with new, as the close deletes it.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(m_form->label_title->text());

    m_form->label_process->setText(tr("Process %1").arg(processId));
    m_form->comboBox_format->addItem(QStringLiteral("PDF"));
    m_form->comboBox_format->addItem(QStringLiteral("XML"));
    m_form->comboBox_paper->addItem(QStringLiteral("A4"), int(PaperSize::A4));
    m_form->comboBox_paper->addItem(tr("Letter"), int(PaperSize::Letter));
    // US and Canadian users print on Letter (where the host is, whatever the interface language).
    const QLocale::Territory here = QLocale::system().territory();
    if (here == QLocale::UnitedStates || here == QLocale::Canada)
        m_form->comboBox_paper->setCurrentIndex(1);
    m_form->lineEdit_folder->setText(defaultReportFolder());
    m_form->lineEdit_fileName->setText(defaultReportFileName(processId, format));
    m_form->comboBox_format->setCurrentIndex(int(format));
    // Set here as well, because a PDF start leaves the index at 0 and so triggers no change slot.
    m_form->comboBox_paper->setEnabled(format == ReportFormat::Pdf);
    m_form->pushButton_save->setProperty("look", "filled");
    m_form->pushButton_cancel->setProperty("look", "outlined");
    m_form->pushButton_browse->setProperty("look", "outlined");
    m_form->progressBar->setRange(0, 100);
    m_form->pushButton_save->setDefault(true);
    ApplyTheme();
    ui::placeOnPrimaryScreen(this);
}

// The worker uses this object and its members, so it is told to stop and waited for before they
// are destroyed. The wait blocks the GUI thread until the worker notices the flag.
ReportSaveDlg::~ReportSaveDlg()
{
    m_stop = true;
    if (m_worker) {
        m_worker->wait();
        delete m_worker;
    }
}

void ReportSaveDlg::ApplyTheme()
{
    theme::apply(this, theme::isDark());
}

ReportFormat ReportSaveDlg::format() const
{
    return m_form->comboBox_format->currentIndex() == 1 ? ReportFormat::Xml : ReportFormat::Pdf;
}

QString ReportSaveDlg::targetPath() const
{
    // Reads the fields as they are now, so a name corrected by the save button must be written
    // back before this is called.
    return joined(m_form->lineEdit_folder->text().trimmed(), m_form->lineEdit_fileName->text().trimmed());
}

void ReportSaveDlg::on_comboBox_format_currentIndexChanged(int index)
{
    if (!m_form->lineEdit_fileName)
        return;
    m_form->comboBox_paper->setEnabled(index == 0);
    // The name follows the format when it carries the other format's extension.
    QString name = m_form->lineEdit_fileName->text();
    // With index 1 the other extension is .pdf, so run.pdf becomes run.xml. A name with neither
    // extension is left alone until the save button completes it.
    const QString other = QLatin1String(kExtensions[index == 0 ? 1 : 0]);
    if (name.endsWith(other, Qt::CaseInsensitive)) {
        name.chop(other.size());
        m_form->lineEdit_fileName->setText(name + QLatin1String(kExtensions[index == 0 ? 0 : 1]));
    }
}

void ReportSaveDlg::on_pushButton_browse_clicked()
{
    std::unique_ptr<QFileDialog> chooser(FileFolderChooser::Build("ReportSaveDlg", FileFolderChooser::Size::Fixed));
    // Folders only: the box that switches to files stays ticked and out of sight.
    if (QCheckBox *folders = FileFolderChooser::FolderCheckBox(chooser.get())) {
        folders->setChecked(true);
        folders->hide();
    }
    chooser->setFileMode(QFileDialog::Directory);
    // TakeResult is called after a cancel too and is told so; an empty list leaves the folder as
    // it was.
    const FileFolderChooser::Result chosen =
        FileFolderChooser::TakeResult(chooser.get(), chooser->exec() == QDialog::Accepted);
    if (!chosen.paths.isEmpty())
        m_form->lineEdit_folder->setText(chosen.paths.first());
}

void ReportSaveDlg::on_pushButton_save_clicked()
{
    // A second worker would overwrite the pointer to the first, which could then be neither waited
    // for nor deleted.
    if (m_worker)
        return;
    const QString folder = m_form->lineEdit_folder->text().trimmed();
    QString name = m_form->lineEdit_fileName->text().trimmed();
    if (folder.isEmpty() || !isPlainFileName(name)) {
        m_form->label_status->setText(tr("Enter a folder and a file name without \\ / : * ? \" < > |."));
        return;
    }
    const QString extension = QLatin1String(kExtensions[int(format())]);
    // Only the chosen format's extension counts: a typed run.xml saved as PDF becomes run.xml.pdf.
    // The field is updated because startWrite takes the target from it.
    if (!name.endsWith(extension, Qt::CaseInsensitive)) {
        name += extension;
        m_form->lineEdit_fileName->setText(name);
    }
    // Only the default folder is created here; a folder the user chose is passed on as it is.
    if (folder.compare(defaultReportFolder(), Qt::CaseInsensitive) == 0) {
        QString why;
        if (!ensureDefaultReportFolder(&why)) {
            // Sends the failure down the same path as a failed write. No worker exists yet, so
            // writeEnded skips the wait and goes on to show the reason.
            writeEnded({false, false, targetPath(), why}, ExistingFile::Keep);
            return;
        }
    }
    startWrite(ExistingFile::Keep);
}

// Expects that no worker exists. Settings, target, format and paper are read on the GUI thread and
// captured by value, since the worker must not read widgets.
void ReportSaveDlg::startWrite(ExistingFile existing)
{
    KestrovaFileEraser *service = KestrovaFileEraser::getInstance();
    const ReportSettings settings = ReportSettings::fromService(*service);
    const StatusVocabulary vocabulary = StatusVocabulary::ofService(*service);
    const QString target = targetPath();
    const ReportFormat fmt = format();
    const auto paper = PaperSize(m_form->comboBox_paper->currentData().toInt());
    // Reset before the thread exists, so that a new write does not begin as already stopped.
    m_stop = false;
    setBusy(true);
    m_form->label_status->setText(tr("Writing the report..."));
    m_worker = QThread::create([this, settings, vocabulary, target, fmt, paper, existing] {
        const auto progress = [this](int percent) {
            // The bar belongs to the GUI thread, so the value is queued. The return value tells
            // the writer whether to go on; false asks it to stop.
            QMetaObject::invokeMethod(this, [this, percent] { m_form->progressBar->setValue(percent); },
                                      Qt::QueuedConnection);
            return !m_stop.load();
        };
        // Starts as a failure with the target filled in, so a load that fails only has to add its
        // reason.
        ReportResult result{false, false, target, {}};
        ReportModel model;
        if (model.load(m_database, m_processId, settings, vocabulary, &result.reason)) {
            // Loading is given no progress callback, so a stop requested meanwhile is noticed
            // here, before a file is begun.
            if (m_stop)
                result.reason = tr("The report was stopped.");
            else if (fmt == ReportFormat::Pdf)
                result = ReportPdfWriter::write(model, target, PdfOptions{paper, existing, progress});
            else
                result = ReportXmlWriter::write(model, target, XmlOptions{existing, progress});
        }
        // Queued so that writeEnded runs on the GUI thread; called directly, it would have the
        // worker wait for itself.
        QMetaObject::invokeMethod(this, [this, result, existing] { writeEnded(result, existing); },
                                  Qt::QueuedConnection);
    });
    m_worker->start();
}

void ReportSaveDlg::writeEnded(const ReportResult &result, ExistingFile existing)
{
    if (m_worker) {
        // Posting the result is the worker's last step, so this wait is short. The pointer must be
        // null afterwards, as closeEvent and the save button test it.
        m_worker->wait();
        delete m_worker;
        m_worker = nullptr;
    }
    setBusy(false);
    m_result = result;
    const QString name = result.path.toHtmlEscaped();
    // The user has already asked to close, so the outcome is neither shown nor announced, even if
    // the write had succeeded. With the worker gone, closeEvent now lets the close through.
    if (m_closeWhenStopped) {
        close();
        return;
    }
    if (result.ok) {
        m_form->progressBar->setValue(100);
        m_form->label_status->setText(tr("Saved."));
        // Sent before the message box, which holds this method until the user dismisses it.
        emit reportSaved(result.path);
        ask(this, tr("Report Saved"), tr("The report was saved as<br><b>%1</b>").arg(name), 0, 0);
        accept();
        return;
    }
    m_form->progressBar->setValue(0);
    // Only an attempt that had to keep the file asks. If a replacing write still reports an
    // existing file, it falls through to the failure message instead of asking again in a circle.
    if (result.exists && existing == ExistingFile::Keep) {
        if (ask(this, tr("Replace Report"), tr("The file<br><b>%1</b><br>exists already. Replace it?").arg(name), 2, 6)
            == MassageBoxDlg::ResultYes) {
            startWrite(ExistingFile::Replace);
            return;
        }
        m_form->label_status->setText(tr("Not saved: the file exists already."));
        return;
    }
    m_form->label_status->setText(tr("Not saved."));
    ask(this, tr("Report Not Saved"),
        tr("The report could not be saved as<br><b>%1</b><br>%2").arg(name, result.reason.toHtmlEscaped()), 1, 0);
}

// Cancel and close are left out on purpose of the list, so a running write can still be stopped.
// The paper box depends on the format as well and must not simply be enabled again.
void ReportSaveDlg::setBusy(bool busy)
{
    for (QWidget *w : std::initializer_list<QWidget *>{m_form->lineEdit_folder, m_form->lineEdit_fileName,
                                                       m_form->pushButton_browse, m_form->comboBox_format,
                                                       m_form->pushButton_save})
        w->setEnabled(!busy);
    m_form->comboBox_paper->setEnabled(!busy && format() == ReportFormat::Pdf);
}

void ReportSaveDlg::on_pushButton_cancel_clicked()
{
    // During a write this only asks for the stop, because closeEvent refuses the close.
    close();
}

void ReportSaveDlg::on_pushButton_close_clicked()
{
    close();
}

// Closing while a report is written stops it first; the dialog goes once the worker ended.
void ReportSaveDlg::closeEvent(QCloseEvent *event)
{
    if (m_worker) {
        m_stop = true;
        m_closeWhenStopped = true;
        m_form->label_status->setText(tr("Stopping..."));
        // Refused because the worker still uses the dialog; writeEnded repeats the close once the
        // thread has ended.
        event->ignore();
        return;
    }
    event->accept();
}
