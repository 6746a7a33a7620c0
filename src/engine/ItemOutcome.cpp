#include "engine/MainWipeThread.h"

#include "app/DropboxAccount.h"
#include "app/KestrovaFileEraser.h"
#include "engine/ItemRecorder.h"
#include "engine/ItemTime.h"
#include "platform/HostNames.h"
#include "platform/WinPath.h"

#include <algorithm>

namespace {

KestrovaFileEraser *service() { return KestrovaFileEraser::getInstance(); }

QString driveLetterOf(const QString &path)
{
    QString letter = path;
    return letter.remove(QStringLiteral(":\\"));
}

bool isItemClass(MainWipeThread::OutcomeClass cls)
{
    return cls == MainWipeThread::OutcomeFile || cls == MainWipeThread::OutcomeRegistryValue ||
           cls == MainWipeThread::OutcomeFolder;
}

} // namespace

QString MainWipeThread::RecordedPath(const QString &path)
{
    namespace wp = platform::winpath;
    return wp::clean(wp::stripLongPrefix(wp::toNative(path)));
}

const char *MainWipeThread::OutcomeText(ItemOutcome outcome)
{
    switch (outcome) {
    case ItemOutcome::Completed: return QT_TRANSLATE_NOOP("MainWipeThread", "Completed");
    case ItemOutcome::Aborted: return QT_TRANSLATE_NOOP("MainWipeThread", "Aborted");
    case ItemOutcome::Ignored: return QT_TRANSLATE_NOOP("MainWipeThread", "Ignored");
    case ItemOutcome::Failed:
    case ItemOutcome::NotReached: break;
    }
    return QT_TRANSLATE_NOOP("MainWipeThread", "Failed");
}

const char *MainWipeThread::CloudStatusCode(ItemOutcome outcome)
{
    switch (outcome) {
    case ItemOutcome::Completed: return "0";
    case ItemOutcome::Aborted: return "1";
    default: return "2";
    }
}

ItemOutcome MainWipeThread::ChooseOutcome(OutcomeClass cls, int r) const
{
    if (r != 0)
        return ItemOutcome::Completed;
    if (StopRequested())
        return ItemOutcome::Aborted;
    if (isItemClass(cls) && m_state.currentItemIgnored)
        return ItemOutcome::Ignored;
    return ItemOutcome::Failed;
}

ItemOutcome MainWipeThread::RecordItemOutcome(OutcomeClass cls, int r)
{
    KestrovaFileEraser *s = service();
    ErasureItem *item = m_currentItem;
    const ItemOutcome outcome = ChooseOutcome(cls, r);
    // Translated (context MainWipeThread) and English forms of the result.
    const char *english = OutcomeText(outcome);
    const QString translated = tr(english);
    const bool completed = outcome == ItemOutcome::Completed;

    if (completed)
        ++m_state.succeeded;
    else
        ++m_state.failed;
    item->m_outcome = outcome;
    m_state.itemEndTime = engine::itemTimeText(context().languageIndex);

    engine::ItemRecord record;
    record.code = QString::fromLatin1(CloudStatusCode(outcome));
    record.startTime = m_state.itemStartTime;
    record.endTime = m_state.itemEndTime;

    if (isItemClass(cls)) {
        // Files show the translated text for every outcome; registry values and folders only
        // for a completed one.
        item->m_status = (cls == OutcomeFile || completed) ? translated : QString::fromLatin1(english);
        if (outcome == ItemOutcome::Ignored)
            item->m_size = 0;
        const QString unchangedPath = item->m_path;
        // Every row, whatever its outcome, names the path in one form: back-slashes, "." and
        // ".." resolved, no long-path prefix. The item shows the same form.
        item->m_path = RecordedPath(item->m_path);
        // Why the item was not erased, in its row (and for an ignored item in the log).
        QString error = outcome == ItemOutcome::Failed ? item->m_refusal : QString();
        if (outcome == ItemOutcome::Failed && error.isEmpty())
            error = m_itemNote;
        if (outcome == ItemOutcome::Ignored) {
            error = context().exclusionReason(unchangedPath);
            if (error.isEmpty())
                error = QStringLiteral("something inside it is excluded by the exclusion list");
            s->WriteLog((cls == OutcomeFolder ? QStringLiteral("Folder Name: ") : QStringLiteral("File Name: "))
                        + item->m_path + QStringLiteral(" | ") + QString::fromLatin1(english) + QStringLiteral(" | ")
                        + error);
        }
        int64_t size = 0;
        switch (outcome) {
        case ItemOutcome::Completed: size = std::min(m_byteCounter, m_state.currentFileBytes); break;
        case ItemOutcome::Aborted: size = m_byteCounter; break;
        default: size = KestrovaFileEraser::GetFileOrFolderSize(unchangedPath, false); break;
        }
        record.table = engine::ItemRecord::FileData;
        record.status = translated;
        // Mapped characters of host names escaped: a row holds one line.
        record.fileName = platform::hostnames::printable(platform::winpath::fileName(item->m_path));
        record.filePath = platform::hostnames::printable(item->m_path);
        record.error = error;
        record.size = uint64_t(std::max<int64_t>(size, 0));
        engine::recordItem(record, m_state, context().database);
        if (completed)
            m_state.currentFileBytes = 0;
        return outcome;
    }

    const QString path = item->m_path;
    record.driveRoot = path;
    record.driveLetter = driveLetterOf(path);
    record.driveLabel = context().driveLabel(path);
    // The drive list takes the account's label on its own thread.
    if (!DropboxAccountAddress().isEmpty())
        QMetaObject::invokeMethod(s, [s, path] { s->GetDropboxLabel(path); }, Qt::AutoConnection);
    item->m_status = (cls == OutcomeUnusedSpace && completed) ? translated : QString::fromLatin1(english);
    // The log line's second figure: the bytes the filler files covered, or those overwritten.
    const int64_t loggedBytes = cls == OutcomeUnusedSpace ? m_fillerBytes : m_byteCounter;

    if (cls == OutcomeUnusedSpace) {
        record.table = engine::ItemRecord::DeletedData;
        // A completed unused-space row carries the English status, every other the translated one.
        record.status = completed ? QString::fromLatin1(english) : translated;
        record.totalBytes = uint64_t(std::max<int64_t>(item->m_size, 0));
        // What the filler files really covered, whatever the outcome: the free space measured
        // before the fill is not what was erased.
        record.erasedBytes = uint64_t(std::max<int64_t>(m_fillerBytes, 0));
        item->m_erasedBytes = std::max<int64_t>(m_fillerBytes, 0);
        item->m_unreachedBytes = m_unreachedBytes;
        // Space the erasure could not reach stays in the row: the free space it found is what it
        // covered and what it did not (more than measured before, when it reached a reserve).
        if (m_unreachedBytes > 0)
            record.totalBytes = record.erasedBytes + uint64_t(m_unreachedBytes);
        else if (m_unreachedBytes == 0)
            record.totalBytes = std::max(record.totalBytes, record.erasedBytes);
    } else {
        record.table = engine::ItemRecord::EraseVolume;
        record.status = translated;
        record.fileSystem = m_state.volumeFileSystem;
        record.totalSectors = m_state.totalSectorsText;
        record.erasedSectors = m_state.erasedSectorsText;
        item->m_erasedBytes = std::max<qlonglong>(m_state.erasedSectorsText.toLongLong(), 0) * 512;
    }
    engine::recordItem(record, m_state, context().database);
    QString line = QStringLiteral("Drive Letter: ") + path +
                   QStringLiteral(" | Total Unused Space = %1 | Erased Unused Space = %2").arg(item->m_size).arg(loggedBytes);
    if (cls == OutcomeUnusedSpace && m_unreachedBytes > 0)
        line += QStringLiteral(" | Not Reached = %1").arg(m_unreachedBytes);
    s->WriteLog(line);
    return outcome;
}
