/*
 * Starts the service's process log on a fake machine and reads it back as lines a test can
 * compare. The reading goes by the path held in m_logFilePath at that moment.
 */
#include "ServiceLog.h"
#include "app/KestrovaFileEraser.h"
#include "app/StoredSettings.h"
#include "app/ProcessLogFile.h"
#include "app/LaunchDispatch.h"

#include <QRegularExpression>

KestrovaFileEraser *startServiceWithLog(FakeMachine &machine, const QString &logFolder)
{
    machine.makeDir(logFolder);
    launch::setUnattendedRun(true);
    KestrovaFileEraser *service = KestrovaFileEraser::getInstance();
    service->storedSettings().m_logFolder = logFolder;
    service->processLog().m_logFilePath.clear();
    service->StartLog();
    return service;
}

QStringList serviceLogLines(const FakeMachine &machine, const KestrovaFileEraser *service)
{
    const QByteArray bytes = machine.readFile(service->processLog().m_logFilePath);
    // The file holds two-byte characters, so 10 bytes make 5 of them; blank lines are dropped.
    QStringList lines = QString::fromUtf16(reinterpret_cast<const char16_t *>(bytes.constData()), bytes.size() / 2)
                            .split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    static const QRegularExpression timeLast(QStringLiteral(" on \\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d$"));
    static const QRegularExpression timeFirst(QStringLiteral("^\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d "));
    // "Started on 2024-05-01 08:00:00" becomes "Started"; a time in the middle of a line stays.
    for (QString &l : lines)
        l.remove(timeLast).remove(timeFirst);
    return lines;
}
