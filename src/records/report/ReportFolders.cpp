/*
 * Chooses where a report is saved by default and under what name, and creates that folder when it
 * is missing.
 */
#include "records/report/ReportFolders.h"

#include "platform/FileSystem.h"
#include "platform/ShellFolders.h"
#include "platform/WinError.h"
#include "platform/WinPath.h"

#include <QCoreApplication>

namespace records::report {

QString defaultReportFolder()
{
    const QString documents = platform::shell::folderPath(platform::Csidl::Personal);
    return documents.isEmpty() ? QString() : platform::winpath::join(documents, QStringLiteral("Kestrova Reports"));
}

bool ensureDefaultReportFolder(QString *reason)
{
    const QString folder = defaultReportFolder();
    if (!folder.isEmpty() && (platform::fs::isDir(folder) || platform::fs::createDirectories(folder)))
        return true;
    // Without a Documents folder no directory call was made, so lastError() would hold some
    // unrelated code; "path not found" is given instead.
    if (reason)
        *reason = QCoreApplication::translate("ReportWriter", "The report folder \"%1\" could not be created: %2")
                      .arg(folder, platform::systemMessage(folder.isEmpty() ? platform::kErrorPathNotFound
                                                                            : platform::lastError()));
    return false;
}

QString defaultReportFileName(const QString &processId, ReportFormat format)
{
    // The ID "a/b." becomes "a_b." and then "a_b". The loop takes dots and blanks in any mixture,
    // as removing one can expose the other. An ID of dots alone leaves nothing and becomes "_".
    QString id = processId.trimmed();
    for (QChar &c : id)
        if (c.unicode() < 0x20 || QStringLiteral("<>:\"/\\|?*").contains(c))
            c = u'_';
    while (id.endsWith(u'.') || id.endsWith(u' '))
        id.chop(1);
    if (id.isEmpty())
        id = QStringLiteral("_");
    return QStringLiteral("Erasure Report ") + id.left(120)
           + (format == ReportFormat::Pdf ? QStringLiteral(".pdf") : QStringLiteral(".xml"));
}

} // namespace records::report
