#include "engine/MainWipeThread.h"

#include "app/KestrovaFileEraser.h"
#include "cloud/CloudRecordJson.h"
#include "platform/WinPath.h"
#include "records/DatabaseManager.h"

#include <algorithm>

namespace {

KestrovaFileEraser *service() { return KestrovaFileEraser::getInstance(); }

QString itemTimeText()
{
    return service()->GetTimestampText().replace(u'\n', u' ');
}

// The process ID as the cloud records carry it: a decimal number, 0 for anything else.
int processIdNumber(const QString &processId)
{
    bool ok = false;
    const int n = processId.toInt(&ok);
    return ok ? n : 0;
}

QString driveLetterOf(const QString &path)
{
    QString letter = path;
    return letter.remove(QStringLiteral(":\\"));
}

} // namespace

QString MainWipeThread::RecordedPath(const QString &path)
{
    namespace wp = platform::winpath;
    return wp::clean(wp::stripLongPrefix(wp::toNative(path)));
}

const char *MainWipeThread::OutcomeText(Outcome outcome)
{
    switch (outcome) {
    case Completed: return QT_TRANSLATE_NOOP("MainWipeThread", "Completed");
    case Aborted: return QT_TRANSLATE_NOOP("MainWipeThread", "Aborted");
    case Ignored: return QT_TRANSLATE_NOOP("MainWipeThread", "Ignored");
    case Failed: break;
    }
    return QT_TRANSLATE_NOOP("MainWipeThread", "Failed");
}

const char *MainWipeThread::CloudStatusCode(Outcome outcome)
{
    switch (outcome) {
    case Completed: return "0";
    case Aborted: return "1";
    default: return "2";
    }
}

MainWipeThread::Outcome MainWipeThread::ChooseOutcome(OutcomeClass cls, int r) const
{
    KestrovaFileEraser *s = service();
    if (r != 0)
        return Completed;
    if (s->m_stopRequested)
        return Aborted;
    const bool itemClass = cls == OutcomeFile || cls == OutcomeRegistryValue || cls == OutcomeFolder;
    if (itemClass && s->m_currentItemIgnored)
        return Ignored;
    return Failed;
}

MainWipeThread::Outcome MainWipeThread::RecordItemOutcome(OutcomeClass cls, int r)
{
    KestrovaFileEraser *s = service();
    ErasureItem *item = m_currentItem;
    const Outcome outcome = ChooseOutcome(cls, r);
    // Translated (context MainWipeThread) and English forms of the result.
    const char *english = OutcomeText(outcome);
    const QString translated = tr(english);
    const QString code = QString::fromLatin1(CloudStatusCode(outcome));
    const int idNumber = processIdNumber(s->m_processId);
    const bool toCloud = s->m_cloudConnected == 1;
    DatabaseManager *db = s->m_database;

    if (outcome == Completed)
        ++s->m_succeededCount;
    else
        ++s->m_failedCount;

    if (cls == OutcomeFile || cls == OutcomeRegistryValue || cls == OutcomeFolder) {
        // Files show the translated text for every outcome; registry values and folders only
        // for a completed one.
        item->m_status = (cls == OutcomeFile || outcome == Completed) ? translated : QString::fromLatin1(english);
        if (outcome == Ignored)
            item->m_size = 0;
        s->m_itemEndTime = itemTimeText();
        const QString unchangedPath = item->m_path;
        // Every row, whatever its outcome, names the path in one form: back-slashes, "." and
        // ".." resolved, no long-path prefix. The item shows the same form.
        item->m_path = RecordedPath(item->m_path);
        const QString fileName = platform::winpath::fileName(item->m_path);
        // Why the item was not erased, in its row (and for an ignored item in the log).
        QString error = outcome == Failed ? item->m_refusal : QString();
        if (outcome == Ignored) {
            error = s->ExclusionReason(unchangedPath);
            if (error.isEmpty())
                error = QStringLiteral("something inside it is excluded by the exclusion list");
            s->WriteLog((cls == OutcomeFolder ? QStringLiteral("Folder Name: ") : QStringLiteral("File Name: "))
                        + item->m_path + QStringLiteral(" | ") + QString::fromLatin1(english) + QStringLiteral(" | ")
                        + error);
        }
        int64_t size = 0;
        switch (outcome) {
        case Completed: size = std::min(m_byteCounter, s->m_currentFileBytes); break;
        case Aborted: size = m_byteCounter; break;
        default: size = KestrovaFileEraser::GetFileOrFolderSize(unchangedPath, false); break;
        }
        size = std::max<int64_t>(size, 0);
        if (toCloud)
            m_cloudRecords["EraseFileData"].append(MakeEraseFileDataJson(fileName, item->m_path, code,
                                                                         s->m_itemStartTime, s->m_itemEndTime,
                                                                         uint64_t(size), error, idNumber));
        if (db)
            db->InsertFileData(s->m_processId, fileName, item->m_path, translated, s->m_itemStartTime,
                               s->m_itemEndTime, quint64(size), error);
        if (outcome == Completed)
            s->m_currentFileBytes = 0;
        return outcome;
    }

    const QString path = item->m_path;
    const QString letter = driveLetterOf(path);
    const QString label = s->GetDropboxLabel(path);
    s->m_itemEndTime = itemTimeText();
    item->m_status = (cls == OutcomeUnusedSpace && outcome == Completed) ? translated : QString::fromLatin1(english);
    if (outcome == Completed)
        g_volumeCompleted = true;
    else if (outcome == Aborted)
        g_volumeAborted = true;

    if (cls == OutcomeUnusedSpace) {
        const uint64_t total = uint64_t(std::max<int64_t>(item->m_size, 0));
        // What the filler files really covered, whatever the outcome: the free space measured
        // before the fill is not what was erased.
        const uint64_t erased = uint64_t(std::max<int64_t>(m_fillerBytes, 0));
        // A completed unused-space row carries the English status, every other the translated one.
        const QString dbStatus = outcome == Completed ? QString::fromLatin1(english) : translated;
        if (toCloud)
            m_cloudRecords["EraseDeletedData"].append(MakeEraseDeletedDataJson(
                letter, label, total, erased, code, s->m_itemStartTime, s->m_itemEndTime, idNumber));
        if (db)
            db->InsertDeletedData(s->m_processId, path, label, total, erased, dbStatus, s->m_itemStartTime,
                                  s->m_itemEndTime);
        s->WriteLog(QStringLiteral("Drive Letter: ") + path +
                    QStringLiteral(" | Total Unused Space = %1 | Erased Unused Space = %2")
                        .arg(item->m_size)
                        .arg(m_fillerBytes));
        return outcome;
    }

    if (toCloud)
        m_cloudRecords["EraseVolumeData"].append(MakeEraseVolumeDataJson(
            letter, code, s->m_itemStartTime, s->m_itemEndTime, idNumber, label, s->m_volumeFileSystem,
            s->m_totalSectorsText, s->m_erasedSectorsText));
    if (db)
        db->InsertEraseVolume(s->m_processId, letter, translated, s->m_itemStartTime, s->m_itemEndTime, label,
                              s->m_volumeFileSystem, s->m_totalSectorsText, s->m_erasedSectorsText);
    s->WriteLog(QStringLiteral("Drive Letter: ") + path +
                QStringLiteral(" | Total Unused Space = %1 | Erased Unused Space = %2")
                    .arg(item->m_size)
                    .arg(m_byteCounter));
    return outcome;
}
