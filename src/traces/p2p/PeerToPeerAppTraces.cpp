/*
 * Builds the tree nodes and trace locations for a table of peer-to-peer clients. CollectTraces
 * walks the table; findInstalled tries a client's candidates in order until attempt succeeds, and
 * a client with none gets a single node and nothing below it. For a found client, prepare works
 * out per profile the folders that come from a client's own settings, and addLocation turns each
 * table row into file or registry locations. The steps share one current path list: NewPathList
 * restarts it, the add methods fill it, and the node call comes last, so that order must be kept.
 */
#include "traces/p2p/PeerToPeerAppTraces.h"

#include "platform/FileSystem.h"
#include "platform/Registry.h"
#include "traces/TraceHost.h"
#include "traces/TraceLocations.h"
#include "traces/p2p/PeerToPeerTable.h"

using namespace p2papps;

namespace {

const QString kIconFolder = QStringLiteral(":/images/Images/Applications/PeertopeerAppImages/");

// Only kTraceHkcu is told apart; every other root comes out as LocalMachine. The client table's
// candidates name just these two roots, so a candidate under a third would need its own case here.
platform::Hive hiveOf(uint64_t root)
{
    return root == kTraceHkcu ? platform::Hive::CurrentUser : platform::Hive::LocalMachine;
}

// Table fields that a row leaves out are null. They become an empty string here, so callers can
// append them without effect or test them with isEmpty.
QString text(const char16_t *t) { return t ? QString::fromUtf16(t) : QString(); }

// The text up to and with the first `name` (with regard to case), else the whole text followed by
// `orAppend`; a leading double quote taken off.
QString cutProgram(const QString &value, const QString &name, const QString &orAppend)
{
    // For the value "C:\Ares\Ares.exe" "%1" (quotes included) and the name Ares.exe, the match is
    // at index 9: the folder Ares is passed over as no ".exe" follows it. The nine characters
    // before it plus the name, less the leading quote, give C:\Ares\Ares.exe; the arguments are
    // gone.
    const qsizetype at = value.indexOf(name, 0, Qt::CaseSensitive);
    QString program = at >= 0 ? value.left(at) + name : value + orAppend;
    if (program.startsWith(u'"'))
        program.remove(0, 1);
    return program;
}

} // namespace

bool PeerToPeerAppTraces::CollectTraces(int parentId)
{
    for (const p2papps::Client &client : clients()) {
        NewPathList();
        if (!findInstalled(client, parentId)) {
            AddAppNode(text(client.absentName), parentId, client.id, false, kIconFolder + text(client.icon));
            continue;
        }
        // User nodes come before the profile loop, since each category below takes m_userNodeId as
        // its parent and as the base of its own id.
        AddUserNodes(client.id);
        for (const UserProfileRecord &p : std::as_const(m_host.userProfiles())) {
            const Prepared prep = prepare(client, p);
            if (prep.skip)
                continue;
            for (const auto &c : client.categories) {
                NewPathList();
                for (const Location &l : c.locations) {
                    // A null text marks the end of the rows in use, so a category's locations must
                    // stand without gaps.
                    if (!l.text)
                        break;
                    addLocation(l, p, prep);
                }
                // Added even when no location gave a path. Offset 3 below user node n gets the id
                // n + 3, so offsets must be unique within a client.
                AddTraceItem(pick(c.names), p.m_userNodeId, p.m_userNodeId + c.offset, kFolderIcon);
            }
        }
    }
    NewPathList();
    return true;
}

// ---- detection ----

bool PeerToPeerAppTraces::attempt(uint64_t root, QString program, const QString &key, const p2papps::Client &client,
                                  int32_t parentId)
{
    // Only an absolute drive path: a bare name would be looked for in the working folder.
    if (program.size() < 3 || !program.at(0).isLetter() || program.at(1) != u':' || program.at(2) != u'\\')
        return false;
    // Restarted per attempt, so that a failed candidate's path is not carried over to the next
    // candidate.
    NewPathList();
    AddPath(root, program, key, false);
    return AddInstalledAppNode(root, text(client.name), parentId, client.id, kIconFolder + text(client.icon));
}

bool PeerToPeerAppTraces::findInstalled(const p2papps::Client &client, int32_t parentId)
{
    // The first accepted candidate ends the search. A break below leaves only the switch, so the
    // loop goes on to the next candidate.
    for (const Candidate &c : client.candidates) {
        const platform::Hive hive = hiveOf(c.root);
        const QString key = text(c.key);
        switch (c.probe) {
        case Probe::Value: {
            QString value = ReadStringValue(hive, key, text(c.value));
            // A folder written with its trailing "\" names the same program.
            if (value.endsWith(u'\\') && text(c.suffix).startsWith(u'\\'))
                value.chop(1);
            if (!value.isEmpty() && attempt(c.root, value + text(c.suffix), key, client, parentId))
                return true;
            break;
        }
        case Probe::Command:
            // With an empty orAppend, a command lacking the expected program name is tried as it
            // stands. A missing command stays empty and attempt turns it down for its length.
            if (attempt(c.root, cutProgram(ReadStringValue(hive, key, QString()), text(c.cut), QString()), key, client,
                        parentId))
                return true;
            break;
        case Probe::ClassScan: {
            // One pass over the class keys; a class without an open command is passed over
            // below its parent, without a read of its own path.
            platform::RegKey classes;
            if (classes.open(hive, key) != platform::kErrorSuccess)
                break;
            QStringList names;
            classes.enumKeys(&names);
            const QString first = text(c.value), program = text(c.cut);
            for (const QString &name : std::as_const(names)) {
                // Passes over names that sort before the start name: with "Ares", "Applications"
                // is skipped, while "Ares.File" and also "torrent" are looked at. It is a lower
                // bound, not a prefix test.
                if (QString::compare(first, name, Qt::CaseSensitive) > 0)
                    continue;
                const QString sub = name + QStringLiteral("\\shell\\open\\command");
                platform::RegKey probe;
                if (probe.openSub(classes, sub) != platform::kErrorSuccess)
                    continue;
                const QString command = key + u'\\' + sub;
                const QString value = ReadStringValue(hive, command, QString());
                if (!value.isEmpty() && attempt(c.root, cutProgram(value, program, program), command, client, parentId))
                    return true;
            }
            break;
        }
        case Probe::FindSubKey: {
            QString name = FindSubKeyContaining(hive, key, text(c.value));
            if (name.isEmpty())
                name = FindSubKeyMatching(hive, key, text(c.value));
            if (name.isEmpty())
                break;
            const QString command = key + u'\\' + name + QStringLiteral("\\command");
            QString value = ReadStringValue(hive, command, QString());
            if (value.isEmpty())
                value = GetStringValue(hive, command, QString());
            if (attempt(c.root, value, command, client, parentId))
                return true;
            break;
        }
        }
    }
    return false;
}

// ---- categories ----

PeerToPeerAppTraces::Prepared PeerToPeerAppTraces::prepare(const p2papps::Client &client, const UserProfileRecord &p)
{
    Prepared out;
    if (client.prep == Prep::BitSpirit) {
        // The folder comes from the profile's own hive: taken only when it holds the program, so
        // it cannot name any other folder to be emptied.
        QString folder = ReadStringValue(platform::Hive::Users, p.m_sid + QStringLiteral("\\Software\\ByteLinker\\BitSpirit"),
                                         QStringLiteral("AppPath"));
        if (!folder.isEmpty() && !folder.endsWith(u'\\'))
            folder += u'\\';
        // The empty test must stay first: chopped(1) needs at least one character to take off.
        out.skip = folder.isEmpty() || !tracelocations::refusal(folder.chopped(1)).isEmpty()
                   || !platform::fs::isDir(folder.chopped(1)) || !platform::fs::isFile(folder + QStringLiteral("BitSpirit.exe"));
        // An empty folder is left unreported, since the profile then names no folder at all.
        if (out.skip && !folder.isEmpty())
            m_host.tell(QStringLiteral("Trace locations left out (no program in the folder a profile names): ") + folder);
        out.appPath = folder;
    } else if (client.prep == Prep::Blubster) {
        QString install = ReadStringValue(platform::Hive::LocalMachine, QStringLiteral("SOFTWARE\\Blubster"),
                                          QStringLiteral("InstallDir"));
        while (install.endsWith(u'\\'))
            install.chop(1);
        // An empty or root folder gives no location (its literals would name the drive's root).
        if (install.isEmpty() || !tracelocations::refusal(install).isEmpty())
            return out;
        // On the early return above, both folders are empty but skip is still false: the
        // categories appear, and addLocation adds nothing for their Install rows.
        out.install = install;
        // Files written below the program-files folder go to the profile's VirtualStore copy.
        const QString programs = m_host.specialFolder(platform::Csidl::ProgramFiles);
        // mid(2) drops the drive: C:\Program Files\Blubster becomes <local>\VirtualStore\Program
        // Files\Blubster.
        if (!programs.isEmpty() && install.startsWith(programs, Qt::CaseInsensitive))
            out.store = p.m_localPath + QStringLiteral("\\VirtualStore") + install.mid(2);
    }
    return out;
}

void PeerToPeerAppTraces::addLocation(const Location &l, const UserProfileRecord &p, const Prepared &prep)
{
    const QString literal = text(l.text);
    switch (l.base) {
    case Base::Roaming: addFileLocation(p.m_roamingPath + literal, l); return;
    case Base::Local: addFileLocation(p.m_localPath + literal, l); return;
    case Base::Profile: addFileLocation(p.m_profilePath + literal, l); return;
    case Base::AppPath: addFileLocation(prep.appPath + literal, l); return;
    case Base::Install:
        if (!prep.install.isEmpty())
            addFileLocation(prep.install + literal, l);
        if (!prep.store.isEmpty())
            addFileLocation(prep.store + literal, l);
        return;
    case Base::Documents:
    case Base::Music: {
        // specialFolder answers for the running user, so the path is rebased onto the profile at
        // hand. chopped(2) takes off the literal's closing "\*", which every Documents and Music
        // row must therefore have.
        const QString own = m_host.specialFolder(l.base == Base::Documents ? platform::Csidl::Personal : platform::Csidl::MyMusic);
        const QString path = own.isEmpty() ? QString() : tracelocations::rebasedContents(own + literal.chopped(2), p.m_profilePath);
        if (path.isEmpty())
            m_host.tell(QStringLiteral("Trace location left out (no folder of the running user): ") + p.m_profilePath + literal);
        else
            AddLocation(path);
        return;
    }
    case Base::UserKey:
        // The pattern form needs the SID and key as one text; AddUserKey takes them apart, so the
        // literal's leading "\" is dropped.
        if (l.kind == Kind::Values)
            AddCaseValuePatternItems(kTraceHku, p.m_sid + literal);
        else
            AddUserKey(p.m_sid, literal.mid(1));
        return;
    }
}

void PeerToPeerAppTraces::addFileLocation(const QString &path, const Location &l)
{
    if (l.kind == Kind::Entries || l.kind == Kind::Folders)
        ExpandWildcardPath(path, l.kind == Kind::Folders);
    else
        AddLocation(path);
}

bool PeerToPeerAppTraces::ExpandWildcardPath(const QString &folderAndPattern, bool folders)
{
    const qsizetype at = folderAndPattern.lastIndexOf(u'\\');
    if (at < 0)
        return false;
    const QString folder = folderAndPattern.left(at);
    QString pattern = folderAndPattern.mid(at + 1);
    // Cut at the first "*" and lower-cased to match the lower-cased entry names. An empty pattern,
    // as from "\Data\*", would match every entry.
    pattern = pattern.left(pattern.indexOf(u'*') < 0 ? pattern.size() : pattern.indexOf(u'*')).toLower();
    const QString why = tracelocations::refusal(folder);
    // A refused folder is reported and still counts as handled; false is kept for text without a
    // "\".
    if (!why.isEmpty()) {
        m_host.tell(QStringLiteral("Trace location left out (%1): %2").arg(why, folderAndPattern));
        return true;
    }
    for (const platform::fs::DirEntry &e : platform::fs::listDirectory(folder)) {
        if (e.isLink() || !e.name.toLower().contains(pattern))
            continue;
        if (!folders)
            AddLocation(folder + u'\\' + e.name, 0);
        else if (e.isDir())
            AddLocation(folder + u'\\' + e.name + QStringLiteral("\\*"), 0);
    }
    return true;
}

bool PeerToPeerAppTraces::AddCaseValuePatternItems(uint64_t root, const QString &keyAndPattern)
{
    // For S-1-5-21-7\Software\Ares\Personal.* the key is all before the last "\" and the pattern
    // is "Personal.". Another root, or text not starting with a SID, is turned down before the
    // registry is touched.
    const qsizetype at = keyAndPattern.lastIndexOf(u'\\');
    if (at < 0 || root != kTraceHku || !keyAndPattern.startsWith(QStringLiteral("S-1-")))
        return false;
    const QString key = keyAndPattern.left(at);
    QString pattern = keyAndPattern.mid(at + 1);
    pattern = pattern.left(pattern.indexOf(u'*') < 0 ? pattern.size() : pattern.indexOf(u'*'));
    // A client that never wrote the key has no values there (and no warning is due).
    if (!KeyExists64(platform::Hive::Users, key))
        return true;
    bool opened = false;
    // The text may stand anywhere in the name, so "Personal." finds Personal.Nickname and
    // Old.Personal.Age, but not personal.age.
    for (const QString &name : EnumValueNames(platform::Hive::Users, key, opened))
        if (name.contains(pattern, Qt::CaseSensitive))
            AddPath(root, QString(), key + u'\\' + name, true);
    return true;
}
