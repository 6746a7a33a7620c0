/*
 * Finds Thunderbird, IncrediMail and Eudora and adds, below each user's node, nodes for the
 * client's profiles or identities and their items. CollectTraces pairs a detect method with a
 * collect method for each client; detectEudora leaves its findings in members that CollectEudora
 * reads, so detection has to come first. The collect methods first gather a user's accounts in
 * m_applications and then build every item in the same order: new path list, locations,
 * AddTraceItem. These lists are shared members, so they are cleared between users and between
 * items. Folders taken from ini files or the registry must pass insideProfile before their files
 * are collected.
 */
#include "traces/email/EmailAppTraces.h"

#include "platform/FileSystem.h"
#include "platform/WinPath.h"
#include "traces/TraceHost.h"
#include "traces/TraceLocations.h"
#include "traces/TracesDiagnostics.h"
#include "traces/email/EmailAppTable.h"

#include <QCoreApplication>
#include <QRegularExpression>

using namespace mailapps;

namespace {

// A Qt resource path; the closing slash is needed because icon names are glued on directly.
const QString kIconFolder = QStringLiteral(":/images/Images/Applications/EmailAppImages/");
// Windows keeps one sub-key per program here, named after its exe, whose default value is the
// program's path.
const QString kAppPaths = QStringLiteral("SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\App Paths\\");

// "<base>\<CurrentVersion>\Main" of a Mozilla-style key; "" when the version names no sub-key.
QString versionMainKey(const QString &base)
{
    // The version is read from the registry and becomes part of a key path, so it must be a plain
    // name first. A version 1.5 gives "<base>\1.5\Main".
    const QString version = TraceCollector::ReadValueTwoStep(kTraceHklm, base, QStringLiteral("CurrentVersion"));
    return TraceCollector::IsPlainName(version) ? base + u'\\' + version + QStringLiteral("\\Main") : QString();
}

QString readText(const QString &path)
{
    QByteArray data;
    // A path that is not on a drive is never opened. Callers can't tell a refused or unreadable
    // file from an empty one; in each case they find no profile lines.
    if (!TraceCollector::IsDrivePath(path) || !platform::fs::readAll(path, &data))
        return {};
    return QString::fromUtf8(data);
}

} // namespace

bool EmailAppTraces::CollectTraces(int parentId)
{
    // The Eudora findings outlive a run, so a client removed since the last one would otherwise
    // still count as found.
    m_eudoraProgramPath.clear();
    m_eudoraClassicFound = m_eudoraMozillaFound = 0;
    // The ids, names and icons are repeated in the detect methods and must be changed in both
    // places. The macro only marks a name for translation.
    const Client<EmailAppTraces> clients[] = {
        {101000, QT_TRANSLATE_NOOP("QObject", "Thunderbird"), kIconFolder + QStringLiteral("Mozila Thuder.ico"),
         &EmailAppTraces::detectThunderbird, &EmailAppTraces::CollectThunderbird},
        {102000, QT_TRANSLATE_NOOP("QObject", "IncrediMail"), kIconFolder + QStringLiteral("Incredimail.ico"),
         &EmailAppTraces::detectIncrediMail, &EmailAppTraces::CollectIncrediMail},
        {103000, QT_TRANSLATE_NOOP("QObject", "Eudora"), kIconFolder + QStringLiteral("Eudora.ico"), &EmailAppTraces::detectEudora,
         &EmailAppTraces::CollectEudora},
    };
    CollectClients<EmailAppTraces>(*this, clients, parentId);
    // The result does not tell whether a client was found.
    return true;
}

bool EmailAppTraces::detectThunderbird(int32_t parentId)
{
    const QString name = QCoreApplication::translate("QObject", "Thunderbird");
    const QString icon = kIconFolder + QStringLiteral("Mozila Thuder.ico");
    const QString paths = kAppPaths + QStringLiteral("thunderbird.exe");
    // The first place that names an installed program wins, and the version key is then not
    // consulted.
    if (TryInstalledApp(kTraceHklm, ReadValueTwoStep(kTraceHklm, paths, QString()), paths, name, parentId, 101000, icon))
        return true;
    const QString main = versionMainKey(QStringLiteral("Software\\Mozilla\\Mozilla Thunderbird"));
    // An empty key means that no usable version is registered, so nothing is read from it.
    return !main.isEmpty()
           && TryInstalledApp(kTraceHklm, ReadValueTwoStep(kTraceHklm, main, QStringLiteral("PathToExe")), main, name, parentId,
                      101000, icon);
}

bool EmailAppTraces::detectIncrediMail(int32_t parentId)
{
    const QString name = QCoreApplication::translate("QObject", "IncrediMail");
    const QString icon = kIconFolder + QStringLiteral("Incredimail.ico");
    const QString key = QStringLiteral("SOFTWARE\\IncrediMail");
    const QString install = ReadValueTwoStep(kTraceHklm, key, QStringLiteral("InstallationPath"));
    // Glued as the program writes it: a folder without its "\" gives no program.
    if (!install.isEmpty() && TryInstalledApp(kTraceHklm, install + QStringLiteral("Bin\\IncMail.exe"), key, name, parentId, 102000, icon))
        return true;
    // The fallback when the client's own key leads to no installed program.
    const QString paths = kAppPaths + QStringLiteral("IncrediMail.exe");
    return TryInstalledApp(kTraceHklm, ReadValueTwoStep(kTraceHklm, paths, QString()), paths, name, parentId, 102000, icon);
}

bool EmailAppTraces::detectEudora(int32_t parentId)
{
    const QString name = QCoreApplication::translate("QObject", "Eudora");
    const QString icon = kIconFolder + QStringLiteral("Eudora.ico");
    const QString paths = kAppPaths + QStringLiteral("eudora.exe");
    QString program = ReadValueTwoStep(kTraceHklm, paths, QString());
    if (TryInstalledApp(kTraceHklm, program, paths, name, parentId, 103000, icon)) {
        // Kept because collectEudoraClassic looks for deudora.ini in the program's folder.
        m_eudoraProgramPath = program;
        m_eudoraClassicFound = 1;
    } else {
        const QString command = QStringLiteral("Software\\Qualcomm\\Eudora\\CommandLine");
        const QString value = ReadValueTwoStep(kTraceHkcu, command, QStringLiteral("current"));
        const qsizetype at = value.indexOf(QStringLiteral("Eudora.exe"));
        // Cuts off whatever follows the program name, then puts the name back. The value
        // "C:\E\Eudora.exe" /x, with its quotes, first becomes "C:\E\Eudora.exe with just the
        // opening quote.
        program = (at >= 0 ? value.left(at) : value) + QStringLiteral("Eudora.exe");
        // The cut has already dropped a closing quote, so only the first character is left to
        // remove.
        if (program.contains(u'"'))
            program.remove(0, 1);
        // The value itself is tested because the program is never empty here: without a value it
        // would be the bare "Eudora.exe".
        if (!value.isEmpty() && TryInstalledApp(kTraceHkcu, program, command, name, parentId, 103000, icon)) {
            m_eudoraProgramPath = program;
            m_eudoraClassicFound = 1;
        }
    }
    // The Thunderbird-based layout is looked for in any case; with the classic one found it
    // only decides whether that layout is collected too.
    const QString main = versionMainKey(QStringLiteral("Software\\Mozilla\\Eudora"));
    const QString mozilla = main.isEmpty() ? QString() : ReadValueTwoStep(kTraceHklm, main, QStringLiteral("PathToExe"));
    if (m_eudoraClassicFound) {
        // AddPath serves only as a test here. It gets a list of its own, which is dropped
        // afterwards so that the path does not end up in a later item.
        NewPathList();
        m_eudoraMozillaFound = IsDrivePath(mozilla) && AddPath(kTraceHklm, mozilla, main, false) ? 1 : 0;
        NewPathList();
        return true;
    }
    // Without the classic layout this one has to supply the client's node itself.
    m_eudoraMozillaFound = TryInstalledApp(kTraceHklm, mozilla, main, name, parentId, 103000, icon) ? 1 : 0;
    return m_eudoraMozillaFound == 1;
}

int32_t EmailAppTraces::childId(int32_t userNodeId, int j)
{
    // The first four children sit at 20, 40, 60 and 80 above the user node, and the 20 ids of each
    // leave room for its items' offsets. From the fifth on, a block of 20 is reserved instead. j
    // counts from 1; 0 would give the user node's own id.
    return j <= 4 ? userNodeId + 20 * j : m_ids.reserve(20);
}

bool EmailAppTraces::insideProfile(const QString &folder, const UserProfileRecord &profile)
{
    // An empty reason means that the general location rules accept the folder. It must also lie
    // below the profile; the profile folder itself is refused.
    const QString why = tracelocations::refusal(folder);
    bool inside = why.isEmpty() && platform::winpath::startsWith(folder, profile.m_profilePath)
                  && !platform::winpath::equals(folder, profile.m_profilePath);
    // No link on the way down from the profile: it could lead anywhere.
    for (qsizetype at = profile.m_profilePath.size(); inside && at < folder.size(); at = folder.indexOf(u'\\', at + 1)) {
        // No further backslash: the last part of the path is tested after the loop.
        if (at < 0)
            break;
        // Tests each level from the profile down. For the profile C:\U\A and the folder C:\U\A\M\T
        // these are C:\U\A and C:\U\A\M, and the line after the loop tests the full path.
        inside = !platform::fs::isLink(folder.left(at));
    }
    inside = inside && !platform::fs::isLink(folder);
    if (!inside)
        m_host.tell(QStringLiteral("Mail folder left out (not inside the profile %1): %2").arg(profile.m_profilePath, folder));
    return inside;
}

bool EmailAppTraces::ListSubFolders(const QString &folder)
{
    for (const platform::fs::DirEntry &e : platform::fs::listDirectory(folder)) {
        // Skipping mount points keeps the recursion inside this folder tree.
        if (!e.isDir() || e.mountPoint)
            continue;
        const QString path = folder + u'\\' + e.name;
        // Appends to the shared list, each folder before its own sub-folders. The list is not
        // cleared here because the method calls itself; the first caller must do that.
        m_folders << path;
        ListSubFolders(path);
    }
    return true;
}

bool EmailAppTraces::AddMatchingEntries(const QString &pattern, bool folders)
{
    AddMatchingLocations(pattern, folders);
    // True even when nothing matched.
    return true;
}

void EmailAppTraces::addSteps(const Item &item, const ItemBase &base)
{
    const platform::Hive users = platform::Hive::Users;
    for (const Location &l : item.locations) {
        const QString text = QString::fromUtf16(l.text ? l.text : u"");
        switch (l.step) {
        // Leaves the method, not just the switch: unused places in a row hold None, so nothing can
        // follow it.
        case Step::None: return;
        case Step::File:
            // An empty folder marks one that was refused. File steps are then skipped, for the
            // suffix alone would be a path of its own, while the key steps still run.
            if (!base.folder.isEmpty())
                AddLocation(base.folder + text);
            break;
        case Step::MatchFiles:
        case Step::MatchFolders:
            if (!base.folder.isEmpty())
                AddMatchingEntries(base.folder + text, l.step == Step::MatchFolders);
            break;
        // The SID is passed separately here, whereas the sub-key steps below put it in front of
        // the key to read the users hive.
        case Step::Key: AddUserKey(base.sid, base.key + text); break;
        case Step::SubKeyFolders:
            // The sub-keys name the folders: a sub-key G below "\Signatures" gives
            // "<folder>\Signature\G\*".
            for (const QString &g : SubKeysIfAny(users, base.sid + u'\\' + base.key + text))
                if (!base.folder.isEmpty() && IsPlainName(g))
                    AddLocation(base.folder + QString::fromUtf16(l.text2) + g + QStringLiteral("\\*"));
            break;
        case Step::SubKeyKeys:
            // A sub-key Q below "\Rules" gives the key "<key>\Rules\Q\*".
            for (const QString &q : SubKeysIfAny(users, base.sid + u'\\' + base.key + text))
                if (IsPlainName(q))
                    AddUserKey(base.sid, base.key + text + u'\\' + q + QStringLiteral("\\*"));
            break;
        case Step::ListedMatchFiles:
            // Runs over the folders that ListSubFolders gathered for the current profile.
            for (const QString &g : std::as_const(m_folders))
                AddMatchingEntries(g + text, false);
            break;
        case Step::ListedFile:
            for (const QString &g : std::as_const(m_folders))
                AddLocation(g + text);
            break;
        }
    }
}

void EmailAppTraces::addItems(std::span<const Item> items, const ItemBase &base, int32_t parentId, const QString &twin)
{
    for (const Item &item : items) {
        // A fresh list for each item, or it would also hold the locations of the item before.
        NewPathList();
        addSteps(item, base);
        // The twin's locations join the same list, so one item covers both folders.
        if (!twin.isEmpty())
            addSteps(item, ItemBase{twin, base.sid, base.key});
        // Must follow the steps that fill the path list. The item is added even if they found no
        // location, unlike Thunderbird's groups.
        AddTraceItem(pick(item.names), parentId, parentId + item.offset, QString());
    }
}

bool EmailAppTraces::CollectThunderbird()
{
    for (const UserProfileRecord &p : std::as_const(m_host.userProfiles())) {
        ClearApplications();
        const QString data = p.m_roamingPath + QStringLiteral("\\Thunderbird");
        QString name;
        int j = 0;
        // Name= is remembered until the next Path= line, so a profile's name has to come before
        // its path. Trimming also removes the carriage return that splitting at the line feed
        // leaves.
        for (const QString &raw : readText(data + QStringLiteral("\\profiles.ini")).split(u'\n', Qt::SkipEmptyParts)) {
            const QString line = raw.trimmed();
            if (line.startsWith(QStringLiteral("Name="))) {
                name = line.mid(5);
            } else if (line.startsWith(QStringLiteral("Path="))) {
                const QString path = line.mid(5);
                // A colon can only come from a drive letter here, so such a path is taken whole.
                // Otherwise Path=Profiles/x becomes "<data>\Profiles\x".
                const bool absolute = path.contains(u':');
                const QString folder = QString(absolute ? path : data + u'\\' + path).replace(u'/', u'\\');
                if (insideProfile(folder, p)) {
                    // Counted only after the check, so a refused folder uses up no id.
                    ++j;
                    AddApplication(name, folder, p.m_userNodeId, childId(p.m_userNodeId, j), absolute ? 1 : 0);
                }
            }
        }
        for (const TraceApp &profile : std::as_const(m_applications)) {
            qCDebug(lcTraces) << "Using Profile =" << profile.m_path;
            for (const ThunderbirdGroup &g : thunderbirdGroups()) {
                NewPathList();
                for (const char16_t *c : g.candidates) {
                    if (!c)
                        break;
                    const QString path = profile.m_path + QString::fromUtf16(c);
                    // Unlike File steps, candidates are added only if they exist.
                    if (g.folder ? platform::fs::isDir(path) : platform::fs::isFile(path))
                        AddLocation(path);
                }
                // A group without an existing candidate gives no item. The id is ten times the
                // profile's id plus the offset, so group 3 of profile 500 gets 5003.
                if (!m_current.isEmpty())
                    AddTraceItem(QString::fromUtf16(g.name), profile.m_id, 10 * profile.m_id + g.offset, QString());
            }
        }
        // Leaves nothing of this user in the shared lists for the next one.
        ClearApplications();
        ClearFolderList();
        ClearNames();
        NewPathList();
    }
    return true;
}

bool EmailAppTraces::CollectIncrediMail()
{
    const platform::Hive users = platform::Hive::Users;
    for (const UserProfileRecord &p : std::as_const(m_host.userProfiles())) {
        ClearApplications();
        const QString own = QStringLiteral("Software\\IncrediMail");
        // Read through the user's SID in the users hive, as the collector covers every listed user
        // and not just the current one.
        const QString application = ReadStringValue(users, p.m_sid + u'\\' + own, QStringLiteral("ApplicationPath"));
        int n = 0;
        for (const QString &identity : SubKeysIfAny(users, p.m_sid + u'\\' + own + QStringLiteral("\\Identities"))) {
            // The name becomes part of both a folder and a key path, so anything but a plain name
            // is reported and skipped before it is counted.
            if (!IsPlainName(identity)) {
                m_host.tell(QStringLiteral("Mail identity left out (not a plain key name): ") + identity);
                continue;
            }
            const QString key = p.m_sid + u'\\' + own + QStringLiteral("\\Identities\\") + identity;
            QString name = ReadValueTwoStep(kTraceHku, key, QStringLiteral("Identity"));
            if (name.isEmpty())
                name = pick(defaultIdentity());
            ++n;
            AddApplication(name, application + QStringLiteral("\\Identities\\") + identity, p.m_userNodeId,
                           childId(p.m_userNodeId, n), 1);
        }
        for (const TraceApp &identity : std::as_const(m_applications)) {
            const QString folder = identity.m_path;
            // Gets the identity's key name back from the end of the folder path, since that path
            // was built with it as the last part.
            const QString keyName = folder.mid(folder.lastIndexOf(u'\\') + 1);
            // A refused folder is passed on empty, so the identity keeps its node and its registry
            // items.
            const ItemBase base{insideProfile(folder, p) ? folder : QString(), p.m_sid,
                                own + QStringLiteral("\\Identities\\") + keyName};
            addItems(incrediMailItems(), base, identity.m_id);
        }
        ClearApplications();
    }
    return true;
}

bool EmailAppTraces::CollectEudora()
{
    for (const UserProfileRecord &p : std::as_const(m_host.userProfiles())) {
        ClearApplications();
        if (m_eudoraClassicFound)
            collectEudoraClassic(p);
        // The Thunderbird-based collector walks the whole account list, so the classic profile
        // must be gone from it first.
        ClearApplications();
        // The classic profile already holds user node + 20, so counting starts one step later when
        // both layouts are present.
        if (m_eudoraMozillaFound)
            collectEudoraMozilla(p, m_eudoraClassicFound ? 20 : 0);
        ClearApplications();
    }
    return true;
}

void EmailAppTraces::collectEudoraClassic(const UserProfileRecord &p)
{
    QString program = m_eudoraProgramPath;
    // Leaves the folder with its closing backslash, ready for the ini file's name.
    if (const qsizetype at = program.indexOf(QStringLiteral("Eudora.exe")); at >= 0)
        program.truncate(at);
    QString data, twin;
    bool named = false;
    static const QRegularExpression lines(QStringLiteral("\r?\n"));
    for (const QString &line : readText(program + QStringLiteral("deudora.ini")).split(lines)) {
        if (line.startsWith(QStringLiteral("DataFolder"))) {
            // If several lines match, the last one counts. A line without "=" still counts as
            // named, so the default folder is not used then.
            const qsizetype eq = line.indexOf(u'=');
            data = eq >= 0 ? line.mid(eq + 1) : QString();
            named = true;
        }
    }
    if (!named) {
        data = p.m_roamingPath + QStringLiteral("\\Qualcomm\\Eudora");
    } else {
        const QString programFiles = m_host.specialFolder(platform::Csidl::ProgramFiles);
        // Writes by older programs to Program Files are redirected by Windows to the user's
        // VirtualStore. The drive is cut off: C:\Program Files gives "<local>\VirtualStore\Program
        // Files\Eudora".
        if (!programFiles.isEmpty() && data == programFiles)
            twin = p.m_localPath + QStringLiteral("\\VirtualStore") + data.mid(data.indexOf(u'\\')) + QStringLiteral("\\Eudora");
    }
    // There is one classic profile per user, so its id is fixed.
    const int32_t id = p.m_userNodeId + 20;
    AddApplication(QStringLiteral("Profile %1").arg(1), data, p.m_userNodeId, id, 0);
    // A data folder shared by the machine (Program Files) gives its user's VirtualStore copy only.
    const QString own = insideProfile(data, p) ? data : QString();
    // The twin is checked separately, as it can lie inside the profile when the data folder does
    // not.
    addItems(eudoraClassicItems(), ItemBase{own, {}, {}}, id, twin.isEmpty() || !insideProfile(twin, p) ? QString() : twin);
}

void EmailAppTraces::collectEudoraMozilla(const UserProfileRecord &p, int counter)
{
    const QString data = p.m_roamingPath + QStringLiteral("\\Thunderbird");
    QString name;
    for (const QString &line : readText(data + QStringLiteral("\\profiles.ini")).split(QStringLiteral("\r\n"))) {
        if (line.startsWith(QStringLiteral("Name="))) {
            name = line.mid(5);
            continue;
        }
        if (!line.startsWith(QStringLiteral("Path=")))
            continue;
        const QString path = line.mid(5);
        // Raised before the folder is checked, so here a refused profile leaves a gap in the ids.
        counter += 20;
        // "Profiles/" is the nine characters cut off below; a path without it is taken as a full
        // one.
        const bool relative = path.startsWith(QStringLiteral("Profiles/"));
        const QString folder = QString(relative ? data + QStringLiteral("\\Profiles\\") + path.mid(9) : path).replace(u'/', u'\\');
        // Starting from 0, four profiles get fixed ids; after a classic profile, three do, at 40,
        // 60 and 80.
        const int32_t id = counter <= 80 ? p.m_userNodeId + counter : m_ids.reserve(20);
        if (insideProfile(folder, p))
            AddApplication(name, folder, p.m_userNodeId, id, relative ? 0 : 1);
    }
    for (const TraceApp &profile : std::as_const(m_applications)) {
        ClearFolderList();
        // Must run before addItems, whose listed steps read this list, and start from an empty
        // one, or the folders of the previous profile would be collected again under this one.
        ListSubFolders(profile.m_path + QStringLiteral("\\ImapMail"));
        addItems(eudoraMozillaItems(), ItemBase{profile.m_path, {}, {}}, profile.m_id);
        ClearFolderList();
    }
}
