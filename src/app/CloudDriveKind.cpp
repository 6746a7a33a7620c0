/*
 * Finds drive list entries by root and turns their size texts back into bytes, so a cloud fill is
 * sized from the text the list shows.
 */
#include "app/CloudDriveKind.h"

#include "platform/FileSystem.h"

#include <algorithm>

namespace clouddrive {

const DriveRecord *entryOf(const QList<DriveRecord> &drives, const QString &root)
{
    for (const DriveRecord &d : drives)
        if (d.m_root == root)
            return &d;
    return nullptr;
}

CloudDrive kindOf(const QList<DriveRecord> &drives, const QString &root)
{
    const DriveRecord *entry = entryOf(drives, root);
    return entry ? entry->m_cloud : CloudDrive::Machine;
}

int64_t sizeTextBytes(const QString &text)
{
    const QString t = text.trimmed();
    static const struct { const char *suffix; int power; } units[] = {{"TB", 4}, {"GB", 3}, {"MB", 2}, {"KB", 1}};
    for (const auto &u : units) {
        if (!t.endsWith(QLatin1String(u.suffix), Qt::CaseInsensitive))
            continue;
        bool ok = false;
        // Each supported suffix is two characters, so the rest is the number: "1.5 KB" gives 1.5,
        // then 1536 bytes.
        double value = t.left(t.size() - 2).trimmed().toDouble(&ok);
        if (!ok)
            return 0;
        for (int i = 0; i < u.power; ++i)
            value *= 1024.0;
        return int64_t(value);
    }
    bool ok = false;
    const qint64 whole = t.toLongLong(&ok, 10);
    return ok ? whole : 0;
}

int64_t fillTotal(const DriveRecord &entry)
{
    const int64_t account = std::max<int64_t>(0, sizeTextBytes(entry.m_freeSizeText));
    // No local folder means no file system to ask, so the account figure stands alone.
    if (entry.m_cloudFolder.isEmpty())
        return account;
    uint64_t free = 0, total = 0, totalFree = 0;
    if (!platform::fs::diskFreeSpace(entry.m_cloudFolder, &free, &total, &totalFree))
        return 0;
    // The unsigned figure is capped before the cast, which could otherwise turn negative.
    return std::min<int64_t>(account, int64_t(std::min<uint64_t>(free, uint64_t(INT64_MAX))));
}

} // namespace clouddrive
