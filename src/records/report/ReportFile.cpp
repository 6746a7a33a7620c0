/*
 * Writes a report so that its name appears only once the data is complete: begin() checks the
 * target and creates a temporary file beside it, the caller fills device(), and commit() finishes
 * and renames it. Errors in both go through failure(), which discards the temporary file before it
 * returns the reason. m_temp is non-empty just while there is such a file to delete.
 */
#include "records/report/ReportFile.h"

#include "platform/FileSystem.h"
#include "platform/WinError.h"
#include "platform/WinPath.h"

#include <QCoreApplication>
#include <QRandomGenerator>

namespace records::report {

namespace {
QString tr(const char *text) { return QCoreApplication::translate("ReportWriter", text); }

QString systemText(platform::WinError e)
{
    const QString m = platform::systemMessage(e).trimmed();
    return m.isEmpty() ? tr("error %1").arg(e) : m;
}
} // namespace

ReportFile::~ReportFile() { abandon(); }

// The reason is already a finished text when abandon() closes the device, so cleaning up cannot
// lose the error code it was made from.
ReportResult ReportFile::failure(const QString &reason, bool exists)
{
    abandon();
    ReportResult r;
    r.path = m_target;
    r.exists = exists;
    r.reason = tr("The report could not be saved as \"%1\": %2").arg(m_target, reason);
    return r;
}

ReportResult ReportFile::begin(const QString &target, ExistingFile existing)
{
    namespace wp = platform::winpath;
    abandon();
    m_target = wp::clean(wp::toNative(target.trimmed()));
    m_existing = existing;
    const QString name = wp::fileName(m_target);
    const QString folder = wp::parent(m_target);
    if (name.isEmpty() || folder.isEmpty() || m_target == folder)
        return failure(tr("no file name is given."));
    const uint32_t folderAttributes = platform::fs::attributes(folder);
    if (folderAttributes == platform::fs::kInvalidAttributes || !(folderAttributes & platform::fs::kAttrDirectory))
        return failure(tr("the folder \"%1\" does not exist.").arg(folder));
    if (platform::fs::isDir(m_target))
        return failure(tr("a folder of that name exists."));
    // An early answer before anything is written; commit() deals with a name that is taken in the
    // meantime.
    if (platform::fs::exists(m_target) && existing == ExistingFile::Keep)
        return failure(tr("a file of that name exists already."), true);
    // Only a name collision is worth another try with a new random number; other errors end the
    // loop at once. Cutting the name to 64 keeps the temporary name within 79 characters.
    for (int round = 0; round < 20; ++round) {
        const QString temp = wp::join(folder, QStringLiteral("~%1.%2.part")
                                                  .arg(name.left(64))
                                                  .arg(QRandomGenerator::system()->generate(), 8, 16, QLatin1Char('0')));
        if (m_device.create(temp)) {
            m_temp = temp;
            ReportResult r;
            r.ok = true;
            r.path = m_target;
            return r;
        }
        if (m_device.error() != platform::kErrorFileExists && m_device.error() != platform::kErrorAlreadyExists)
            return failure(systemText(m_device.error()));
    }
    return failure(systemText(platform::kErrorFileExists));
}

ReportResult ReportFile::commit(const QString &writerError)
{
    if (m_temp.isEmpty())
        return failure(tr("nothing was written."));
    // A failed write of the file says more than what the writer made of it.
    if (m_device.error() != platform::kErrorSuccess)
        return failure(systemText(m_device.error()));
    if (!writerError.isEmpty())
        return failure(writerError);
    if (!m_device.finish())
        return failure(systemText(m_device.error()));
    m_device.close();
    const bool moved = m_existing == ExistingFile::Replace ? platform::fs::moveFileReplacing(m_temp, m_target)
                                                           : platform::fs::moveFile(m_temp, m_target);
    if (!moved) {
        // Read directly after the move, before failure() deletes the temporary file and may
        // overwrite the code.
        const platform::WinError e = platform::lastError();
        const bool taken = e == platform::kErrorAlreadyExists || e == platform::kErrorFileExists;
        return failure(taken ? tr("a file of that name exists already.") : systemText(e), taken);
    }
    // The file now bears the target's name; clearing this keeps the destructor from trying to
    // delete it.
    m_temp.clear();
    ReportResult r;
    r.ok = true;
    r.path = m_target;
    return r;
}

void ReportFile::abandon()
{
    m_device.close();
    if (!m_temp.isEmpty())
        platform::fs::deleteFile(m_temp);
    m_temp.clear();
}

ReportResult writeReportFile(const QString &target, ExistingFile existing,
                             const std::function<bool(QIODevice *, QString *)> &write)
{
    ReportFile file;
    const ReportResult started = file.begin(target, existing);
    if (!started)
        return started;
    QString why;
    // commit() takes an empty text as success, so a writer that fails without a reason needs this
    // one.
    if (!write(file.device(), &why) && why.isEmpty())
        why = tr("the report could not be written.");
    return file.commit(why);
}

} // namespace records::report
