#include "app/KestrovaFileEraser.h"
#include "platform/FileSystem.h"
#include "platform/Machine.h"
#include "platform/Registry.h"
#include "platform/ShellFolders.h"

namespace {
constexpr const char *kProfileListKey = "SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion\\ProfileList";

// Every profile of the machine's profile list whose folder exists, in list order.
QList<UserProfileRecord> readProfileList()
{
    QList<UserProfileRecord> profiles;
    platform::RegKey list;
    if (list.open(platform::Hive::LocalMachine, QString::fromLatin1(kProfileListKey), platform::kKeyRead,
                  platform::RegView::View64) != platform::kErrorSuccess)
        return profiles;
    QString sid;
    for (uint32_t i = 0; list.enumKey(i, &sid) == platform::kErrorSuccess; ++i) {
        if (sid.size() < 9 || sid.size() > 49)
            continue;
        platform::RegKey entry;
        if (entry.openSub(list, sid) != platform::kErrorSuccess)
            continue;
        platform::RegValue value;
        if (entry.queryValue(QStringLiteral("ProfileImagePath"), &value) != platform::kErrorSuccess)
            continue;
        const QString path = platform::env::expand(platform::RegKey::stringFromData(value.data));
        if (path.isEmpty() || !platform::fs::isDir(path))
            continue;
        UserProfileRecord record;
        record.setProfilePath(path);
        record.m_sid = sid;
        const qsizetype cut = path.lastIndexOf(u'\\');
        record.m_userName = cut >= 0 ? path.mid(cut + 1) : path;
        profiles.append(record);
    }
    return profiles;
}
} // namespace

void KestrovaFileEraser::BuildTracesCatalogue()
{
    // The collectors reach the service through the accessor, also while it is being built.
    KestrovaFileEraser *service = KestrovaFileEraser::getInstance();
    service->m_allUserProfiles = readProfileList();
    service->m_userProfiles = service->m_allUserProfiles;
    const QString ownSid = platform::Machine::current().userSid();
    for (const UserProfileRecord &p : std::as_const(service->m_allUserProfiles))
        if (p.m_sid.compare(ownSid, Qt::CaseInsensitive) == 0)
            service->m_currentUserSid = p.m_sid;
}
