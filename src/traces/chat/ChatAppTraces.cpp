/*
 * Finds the installed chat clients through the registry and builds trace items for each Windows
 * user. Pidgin's items hang directly below the user node, while ICQ and Skype first gather
 * accounts into m_applications and then run the item tables once per account. m_folders and
 * m_applications are scratch state shared by the steps, so they are cleared before each user.
 * Every item follows the same order: NewPathList starts a list, the location calls fill it, and
 * AddTraceItem files it under a name and id.
 */
#include "traces/chat/ChatAppTraces.h"

#include "app/PathUtilities.h"
#include "platform/FileSystem.h"
#include "traces/TraceHost.h"
#include "traces/chat/ChatAppTable.h"

#include <QCoreApplication>

using namespace chatapps;

namespace {

const QString kIconFolder = QStringLiteral(":/images/Images/Applications/chatAppImages/");
const QString kAppPaths = QStringLiteral("SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\App Paths\\");
// Begins with a backslash because it is joined to a user's SID; CollectIcq drops that first
// character where the SID is passed separately.
const QString kLogins = QStringLiteral("\\Software\\ICQ\\ICQ\\magent_logins3");

// Without a backslash lastIndexOf gives -1, so the whole text is returned.
QString lastName(const QString &path) { return path.mid(path.lastIndexOf(u'\\') + 1); }

// The account named by an ICQ "key\fetch" file: its non-zero bytes as letters, cut before
// "&rnd", then the part after its last ":".
QString fetchedAccount(const QString &file)
{
    QByteArray data;
    if (!platform::fs::isFile(file) || !platform::fs::readAll(file, &data))
        return {};
    QString text;
    // Dropping zero bytes lets two-byte text with plain Latin letters read like one-byte text; the
    // uchar cast keeps bytes above 127 from turning negative.
    for (char c : std::as_const(data))
        if (c != 0)
            text += QChar(uchar(c));
    // The cut comes before the search for the last colon, so a colon after the marker cannot be
    // picked: "a:123&rnd=x:9" gives "123", not "9".
    if (const qsizetype at = text.indexOf(QStringLiteral("&rnd")); at > 0)
        text.truncate(at);
    if (const qsizetype colon = text.lastIndexOf(u':'); colon >= 0)
        text = text.mid(colon + 1);
    return text;
}

} // namespace

bool ChatAppTraces::CollectTraces(int parentId)
{
    // The node ids and icons are repeated in the detect methods, so a change here has to be made
    // there too.
    const Client<ChatAppTraces> clients[] = {
        {401000, QT_TRANSLATE_NOOP("QObject", "Pidgin"), kIconFolder + QStringLiteral("Pidgin.ico"), &ChatAppTraces::detectPidgin,
         &ChatAppTraces::CollectPidgin},
        {403000, QT_TRANSLATE_NOOP("QObject", "ICQ"), kIconFolder + QStringLiteral("ICQ.ico"), &ChatAppTraces::detectIcq,
         &ChatAppTraces::CollectIcq},
        {404000, QT_TRANSLATE_NOOP("QObject", "Skype"), kIconFolder + QStringLiteral("Skype.ico"), &ChatAppTraces::detectSkype,
         &ChatAppTraces::CollectSkype},
    };
    CollectClients<ChatAppTraces>(*this, clients, parentId);
    return true;
}

bool ChatAppTraces::attempt(uint64_t root, const QString &program, const QString &key, int32_t parentId, int32_t id,
                            const char *name, const char16_t *icon)
{
    return TryInstalledApp(root, program, key, QCoreApplication::translate("QObject", name), parentId, id,
                           kIconFolder + QString::fromUtf16(icon));
}

// An App Paths key keeps the program's path in its default value, hence the empty value name.
bool ChatAppTraces::detectPidgin(int32_t parentId)
{
    const QString key = kAppPaths + QStringLiteral("pidgin.exe");
    return attempt(kTraceHklm, ReadValueTwoStep(kTraceHklm, key, QString()), key, parentId, 401000, "Pidgin", u"Pidgin.ico");
}

// Tries three keys in turn and stops at the first that succeeds. InstallPath names a folder, so
// the program's file name is added to it; the other two values are used as read.
bool ChatAppTraces::detectIcq(int32_t parentId)
{
    const QString own = QStringLiteral("Software\\ICQ\\ICQ");
    const QString paths = kAppPaths + QStringLiteral("ICQ.exe");
    const QString desktop = QStringLiteral("Software\\icq.desktop");
    return attempt(kTraceHkcu, ReadValueTwoStep(kTraceHkcu, own, QStringLiteral("InstallPath")) + QStringLiteral("\\icq.exe"),
                   own, parentId, 403000, "ICQ", u"ICQ.ico")
           || attempt(kTraceHklm, ReadValueTwoStep(kTraceHklm, paths, QString()), paths, parentId, 403000, "ICQ", u"ICQ.ico")
           || attempt(kTraceHkcu, ReadValueTwoStep(kTraceHkcu, desktop, QStringLiteral("path")), desktop, parentId, 403000,
                      "ICQ", u"ICQ.ico");
}

bool ChatAppTraces::detectSkype(int32_t parentId)
{
    const QString phone = QStringLiteral("Software\\Skype\\Phone");
    const QString command = QStringLiteral("Software\\Classes\\skype\\shell\\open\\command");
    const QString run = QStringLiteral("Software\\Microsoft\\Windows\\CurrentVersion\\Run");
    if (attempt(kTraceHkcu, ReadValueTwoStep(kTraceHkcu, phone, QStringLiteral("SkypePath")), phone, parentId, 404000,
                "Skype", u"Skype.ico"))
        return true;
    QString value = ReadValueTwoStep(kTraceHkcu, command, QString());
    // Reduces a command line to the bare program path by cutting after the file name and dropping
    // an opening quote: "C:\Apps\Skype.exe" "%1" becomes C:\Apps\Skype.exe. A value without that
    // exact spelling goes on unchanged.
    if (const qsizetype at = value.indexOf(QStringLiteral("Skype.exe")); at > 0) {
        value = value.left(at) + QStringLiteral("Skype.exe");
        if (value.startsWith(u'"'))
            value.remove(0, 1);
    }
    return attempt(kTraceHkcu, value, command, parentId, 404000, "Skype", u"Skype.ico")
           || attempt(kTraceHkcu, ReadValueTwoStep(kTraceHkcu, run, QStringLiteral("Skype for Desktop")), run, parentId,
                      404000, "Skype", u"Skype.ico");
}

// Appends to m_folders without clearing it, so callers empty the list first. Mount points are
// skipped because they can lead to folders outside this one. The result is true even when nothing
// was found.
bool ChatAppTraces::ListSubFolders(const QString &folder)
{
    for (const platform::fs::DirEntry &e : platform::fs::listDirectory(folder))
        if (e.isDir() && !e.mountPoint)
            m_folders << folder + u'\\' + e.name;
    return true;
}

bool ChatAppTraces::AddMatchingEntries(const QString &pattern, bool foldersOnly)
{
    AddMatchingLocations(pattern, foldersOnly);
    return true;
}

// The name is the label shown, while the path is what later replaces %1 in the item texts; for ICQ
// the two can differ. The kind decides which item table CollectIcq uses.
void ChatAppTraces::addAccount(const QString &name, const QString &path, const UserProfileRecord &p, int kind)
{
    // A name read from a file or a key is a part of the account's paths: an empty one or ".."
    // would name every account or a folder above.
    if (!IsPlainName(path)) {
        m_host.tell(QStringLiteral("Chat account left out (not a plain name): ") + path);
        return;
    }
    // The first four accounts get fixed ids 20 apart, so the third sits at user node + 60 and its
    // second item at + 62. Later ones reserve a block of 20 from the pool, which leaves the same
    // room for item offsets.
    const int j = int(m_applications.size()) + 1;
    const int32_t id = j <= 4 ? p.m_userNodeId + 20 * j : m_ids.reserve(20);
    AddApplication(name, path, p.m_userNodeId, id, kind);
}

QString ChatAppTraces::itemName(const Item &item) const
{
    // Index 3 is German, whose wording comes from the table; other languages use the Qt
    // translation when the item has a source text. Items without one always use the table.
    if (!item.source || m_host.languageIndex() == 3)
        return pick(item.names);
    return QCoreApplication::translate("QObject", item.source);
}

void ChatAppTraces::addItems(std::span<const Item> items, const UserProfileRecord &p, const TraceApp &account)
{
    for (const Item &item : items) {
        NewPathList();
        for (const Location &l : item.locations) {
            // Unfilled locations have a null text, so an empty one stands in before the
            // conversion. For account 123, "\ICQ\%1\archive\*" becomes "\ICQ\123\archive\*".
            const QString text = QString::fromUtf16(l.text ? l.text : u"").replace(QStringLiteral("%1"), account.m_path);
            switch (l.base) {
            case Base::None: break;
            case Base::Roaming: AddLocation(p.m_roamingPath + text); break;
            case Base::RoamingMatch: AddMatchingEntries(p.m_roamingPath + text, false); break;
            case Base::Account: AddLocation(account.m_path + text); break;
            case Base::AccountMatch: AddMatchingEntries(account.m_path + text, false); break;
            case Base::Profile: AddLocation(p.m_profilePath + text); break;
            case Base::ReceivedFiles: {
                // The running user's Documents folder as the shell has it, moved into this profile.
                const QString documents = m_host.specialFolder(platform::Csidl::Personal);
                // Without a Documents folder no location is added, as the rest would be joined to
                // nothing.
                if (!documents.isEmpty())
                    AddLocation(p.m_profilePath
                                + pathutil::profileRelativePath(documents + QStringLiteral("\\ICQ Files\\") + account.m_path
                                                                + QStringLiteral("\\ReceivedFiles\\*")));
                break;
            }
            }
        }
        AddTraceItem(itemName(item), account.m_id, account.m_id + item.offset, kFolderIcon);
    }
}

// There is no account lookup: each user gets the full table, with ids counted from the user node
// itself.
bool ChatAppTraces::CollectPidgin()
{
    for (const UserProfileRecord &p : std::as_const(m_host.userProfiles())) {
        for (const Item &item : pidginItems()) {
            NewPathList();
            for (const Location &l : item.locations)
                if (l.base == Base::Roaming)
                    AddLocation(p.m_roamingPath + QString::fromUtf16(l.text));
            AddTraceItem(pick(item.names), p.m_userNodeId, p.m_userNodeId + item.offset, kFolderIcon);
        }
    }
    return true;
}

// Accounts come from three sources, in this order: folders holding Owner.qdb, folders whose
// key\fetch file names an account, and login keys in the user's registry. The first two have kind
// 0, the last kind 1. The order also settles which accounts get the fixed ids.
bool ChatAppTraces::CollectIcq()
{
    for (const UserProfileRecord &p : std::as_const(m_host.userProfiles())) {
        ClearApplications();
        m_folders.clear();
        if (IsDrivePath(p.m_roamingPath))
            ListSubFolders(p.m_roamingPath + QStringLiteral("\\ICQ"));
        for (const QString &f : std::as_const(m_folders))
            if (platform::fs::isFile(f + QStringLiteral("\\Owner.qdb")))
                addAccount(lastName(f), lastName(f), p, 0);
        for (const QString &f : std::as_const(m_folders)) {
            const QString name = fetchedAccount(f + QStringLiteral("\\key\\fetch"));
            // The label comes from the file's content, but the paths need the folder's own name.
            if (!name.isEmpty())
                addAccount(name, lastName(f), p, 0);
        }
        const QStringList logins = SubKeysIfAny(platform::Hive::Users, p.m_sid + kLogins);
        for (const QString &n : logins) {
            // The account is the part after the first "#": "x#123" gives "123", and a key without
            // "#" is taken whole.
            const qsizetype hash = n.indexOf(u'#');
            const QString number = hash >= 0 ? n.mid(hash + 1) : n;
            addAccount(number, number, p, 1);
        }
        m_folders.clear();
        // Looping over a copy keeps the iteration valid even if a call below changes the member
        // list.
        const QList<TraceApp> accounts = m_applications;
        for (const TraceApp &a : accounts) {
            if (a.m_value == 0) {
                addItems(icqFolderItems(), p, a);
                continue;
            }
            addItems(icqRegistryItems(), p, a);
            // Login Information: one item per key of the account (the first at +4, others apart).
            bool first = true;
            for (const QString &n : logins) {
                // The key name becomes part of a registry path ending in "\*", so a name that is
                // not plain is left out here as well.
                if (!n.contains(a.m_path, Qt::CaseInsensitive) || !IsPlainName(n))
                    continue;
                NewPathList();
                AddUserKey(p.m_sid, kLogins.mid(1) + u'\\' + n + QStringLiteral("\\*"));
                const Item login = icqFolderItems()[3];
                // The first key takes the free offset 4; further keys draw single ids from the
                // pool, since + 5 and up are not assigned by the table.
                AddTraceItem(itemName(login), a.m_id, first ? a.m_id + 4 : m_ids.next(), kFolderIcon);
                first = false;
            }
        }
        // Emptying the list restarts the account count, so the next user's first account is again
        // at + 20.
        ClearApplications();
    }
    return true;
}

// A subfolder of Roaming\Skype counts as an account only if it holds config.xml, which leaves out
// folders shared by all accounts.
bool ChatAppTraces::CollectSkype()
{
    for (const UserProfileRecord &p : std::as_const(m_host.userProfiles())) {
        ClearApplications();
        m_folders.clear();
        if (IsDrivePath(p.m_roamingPath))
            ListSubFolders(p.m_roamingPath + QStringLiteral("\\Skype"));
        for (const QString &f : std::as_const(m_folders))
            if (platform::fs::exists(f + QStringLiteral("\\config.xml"))) {
                const int j = int(m_applications.size()) + 1;
                // Stores the full folder as the path, because the Skype table's account locations
                // are joined directly to it. The numbering matches addAccount.
                AddApplication(lastName(f), f, p.m_userNodeId, j <= 4 ? p.m_userNodeId + 20 * j : m_ids.reserve(20), 1);
            }
        m_folders.clear();
        const QList<TraceApp> accounts = m_applications;
        for (const TraceApp &a : accounts)
            addItems(skypeItems(), p, a);
        ClearApplications();
    }
    return true;
}
