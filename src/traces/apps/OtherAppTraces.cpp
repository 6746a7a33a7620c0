/*
 * Goes through the application table in order, decides whether each application is installed, and
 * for those found collects trace items per user profile. Detection walks an application's
 * candidates until a probe manages to add the application's node; one with no success gets a node
 * marked as not found and no categories. Collection then turns each category's locations into
 * paths or registry keys, using the profile's folders and the lists prepared for that application.
 * Both halves share the current path list of the base class, so a new list is started before each
 * detection attempt and each category.
 */
#include "traces/apps/OtherAppTraces.h"

#include "platform/FileSystem.h"
#include "traces/TraceHost.h"
#include "traces/TraceLocations.h"
#include "traces/TracesDiagnostics.h"
#include "traces/apps/OtherAppTable.h"

#include <QRegularExpression>

using namespace otherapps;

namespace {

const QString kIconFolder = QStringLiteral(":/images/Images/Applications/OtherAppImages/");

// A root other than the three named here is read from the local machine hive.
platform::Hive hiveOf(uint64_t root)
{
    switch (root) {
    case kTraceHkcu: return platform::Hive::CurrentUser;
    case kTraceHkcr: return platform::Hive::ClassesRoot;
    case kTraceHku: return platform::Hive::Users;
    default: return platform::Hive::LocalMachine;
    }
}

// A program file is only ever looked for at an absolute drive path: a bare or relative name
// would be looked up in the program's own working folder.
bool absoluteDrivePath(const QString &path)
{
    // Static, so the expression is built once. "C:\App\a.exe" passes; "a.exe", "C:a.exe" and
    // "\\server\share\a.exe" do not.
    static const QRegularExpression drive(QStringLiteral("^[A-Za-z]:\\\\"));
    return drive.match(path).hasMatch();
}

// A null pointer gives an empty string, so optional table fields can be appended without a check.
QString text(const char16_t *t) { return t ? QString::fromUtf16(t) : QString(); }

// A value as a path: cut after the candidate's text, unquoted, trimmed, in "\" form; "" when the
// cut text is missing (and the value is not taken whole).
QString programText(const Candidate &c, QString value)
{
    // With the cut text ".exe", the value "C:\App\a.exe" "%1" (quotes included) matches at index
    // 9, and the first 13 characters are kept. The arguments and closing quote go here, the
    // opening quote below.
    if (c.cut) {
        const QString cut = text(c.cut);
        const qsizetype at = value.indexOf(cut, 0, (c.flags & kCutCase) ? Qt::CaseSensitive : Qt::CaseInsensitive);
        if (at >= 0)
            value = value.left(at + cut.size());
        else if (!(c.flags & kWholeIfUncut))
            return {};
    }
    // Quotes go only after the cut, so the cut text is compared with the value as it was stored.
    value.remove(u'"');
    if (c.flags & kStripAt)
        value.remove(u'@');
    return value.trimmed().replace(u'/', u'\\');
}

// Locations on these bases need an entry index into a prepared list; addLocations uses this to
// tell them from locations added once.
bool isEntryBase(Base b)
{
    return b == Base::EntryFolder || b == Base::EntryKey || b == Base::EntryRoaming || b == Base::EntryLocal;
}

} // namespace

bool OtherAppTraces::CollectTraces(int parentId)
{
    for (const App &app : apps()) {
        NewPathList();
        // A successful search has already added the application's node, so only the failure case
        // adds one here.
        if (!findInstalled(app, parentId)) {
            AddAppNode(text(app.name), parentId, app.id, false, kIconFolder + text(app.icon));
            continue;
        }
        // The user nodes come before the categories, which are attached to each profile's user
        // node and take their ids from it.
        AddUserNodes(app.id);
        collectCategories(app);
    }
    NewPathList();
    return true;
}

// ---- detection ----

bool OtherAppTraces::findInstalled(const App &app, int32_t parentId)
{
    // Candidates are tried in table order and the first success ends the search, so a later
    // candidate matters only when the earlier ones fail. The probes add the node themselves; the
    // result only says whether that happened.
    const QString name = text(app.name);
    const QString icon = kIconFolder + text(app.icon);
    for (const Candidate &c : app.candidates) {
        bool found = false;
        switch (c.probe) {
        case Probe::Registry: found = findRegistry(c, name, parentId, app.id, icon); break;
        case Probe::MainApp: found = findMainApp(c, name, parentId, app.id, icon); break;
        case Probe::Nero: found = findNero(c, name, parentId, app.id, icon); break;
        case Probe::FixedFile:
            // A folder of the program's name does not count.
            found = platform::fs::isFile(text(c.key)) && AddAppNode(name, parentId, app.id, true, icon);
            break;
        case Probe::JavaRuntime: {
            const platform::Hive hive = hiveOf(c.root);
            const QString key = text(c.key);
            const QString version = ReadStringValue(hive, key, QStringLiteral("CurrentVersion"));
            // A version holding "\" would name another key than a sub-key.
            if (version.isEmpty() || version.contains(u'\\'))
                break;
            // A "CurrentVersion" of "1.8" leads to the sub-key "<key>\1.8", whose "RuntimeLib"
            // value is then tried as the file. When the version is unusable, the break above
            // leaves only the switch, and the next candidate still gets its turn.
            const QString sub = key + u'\\' + version;
            found = attempt(c.root, ReadStringValue(hive, sub, QStringLiteral("RuntimeLib")), sub, name, parentId,
                            app.id, icon);
            break;
        }
        }
        if (found) {
            qCDebug(lcTraces).noquote() << name << "found";
            return true;
        }
    }
    return false;
}

// The common last step of the probes that record a detection entry: the file and the key that
// named it become the only entry of a new path list, from which the installed node is made. False
// means the caller should go on with its next possibility.
bool OtherAppTraces::attempt(uint64_t root, const QString &file, const QString &key, const QString &name,
                             int32_t parentId, int32_t id, const QString &icon)
{
    if (!absoluteDrivePath(file))
        return false;
    NewPathList();
    AddPath(root, file, key, false);
    return AddInstalledAppNode(root, name, parentId, id, icon);
}

bool OtherAppTraces::findRegistry(const Candidate &c, const QString &name, int32_t parentId, int32_t id,
                                  const QString &icon)
{
    const platform::Hive hive = hiveOf(c.root);
    const QString base = text(c.key);
    QStringList keys;
    // Without a filter the key itself is the only one read and the candidate's sub text is not
    // used. An empty filter is contained in any name, which is how kEverySubKey takes them all.
    if (!c.filter) {
        keys << base;
    } else {
        // Listed only where the key is: an application that is not installed gives no warning.
        QStringList names;
        if (KeyExistsAnyView(hive, base))
            EnumSubKeys(hive, base, names);
        const QString filter = text(c.filter);
        for (const QString &n : std::as_const(names)) {
            if (!n.contains(filter, Qt::CaseInsensitive))
                continue;
            keys << base + u'\\' + n + text(c.sub);
            // Stops at the first matching name, before its value is read; if that key turns out to
            // be unusable, no other sub-key is tried.
            if (c.flags & kFirstOnly)
                break;
        }
    }
    // Without a suffix the list holds one empty string, so the loop below still runs once with the
    // bare value. All alternatives are tried for one key before the next key is read.
    const QStringList suffixes = c.suffix ? text(c.suffix).split(u'|') : QStringList{QString()};
    for (const QString &key : std::as_const(keys)) {
        const QString program = programText(c, ReadStringValue(hive, key, text(c.value)));
        if (program.isEmpty())
            continue;
        for (const QString &suffix : suffixes) {
            QString file = program;
            // "C:\App" with the suffix "a.exe" becomes "C:\App\a.exe"; a value already ending in
            // "\" is not given a second one.
            if ((c.flags & kAddSeparator) && !file.endsWith(u'\\'))
                file += u'\\';
            file += suffix;
            if (!absoluteDrivePath(file))
                continue;
            // Tested before kNoEntry, so a candidate with both flags is decided by the folder
            // alone.
            if (c.flags & kFolderFound) {
                if (platform::fs::isDir(file))
                    return AddAppNode(name, parentId, id, true, icon);
                continue;
            }
            if (c.flags & kNoEntry) {
                if (platform::fs::isFile(file))
                    return AddAppNode(name, parentId, id, true, icon);
                continue;
            }
            if (attempt(c.root, file, key, name, parentId, id, icon))
                return true;
        }
    }
    return false;
}

// For each sub-key of the base, reads the default value of "<base>\<sub-key>\<value>"; here the
// candidate's value field is part of the key path, not a value name.
bool OtherAppTraces::findMainApp(const Candidate &c, const QString &name, int32_t parentId, int32_t id,
                                 const QString &icon)
{
    const platform::Hive hive = hiveOf(c.root);
    const QString base = text(c.key);
    QStringList versions;
    if (KeyExistsAnyView(hive, base))
        EnumSubKeys(hive, base, versions);
    for (const QString &version : std::as_const(versions)) {
        const QString key = base + u'\\' + version + u'\\' + text(c.value);
        const QString file = ReadStringValue(hive, key, QString());
        if (!absoluteDrivePath(file))
            continue;
        if (platform::fs::isFile(file)) {
            if (attempt(c.root, file, key, name, parentId, id, icon))
                return true;
            // The file exists but gave no node, so the folder test below is passed over and the
            // next version is tried.
            continue;
        }
        // A program file gone from a folder that is still there counts as installed.
        if (IsDirectory(file.left(file.lastIndexOf(u'\\'))))
            return AddAppNode(name, parentId, id, true, icon);
    }
    return false;
}

// Version keys "<key>\<X>\<Y>" with X not sorting before "Nero" and Y not before "Vision" (an
// ordinal comparison, not a prefix test); the program below the program-files folder.
bool OtherAppTraces::findNero(const Candidate &c, const QString &name, int32_t parentId, int32_t id,
                              const QString &icon)
{
    const platform::Hive hive = hiveOf(c.root);
    const QString base = text(c.key);
    const QString programs = m_host.specialFolder(platform::Csidl::ProgramFiles);
    QStringList products;
    if (programs.isEmpty() || !KeyExistsAnyView(hive, base) || !EnumSubKeys(hive, base, products))
        return false;
    for (const QString &x : std::as_const(products)) {
        // "Nero 7" sorts after "Nero" and is kept, "Ahead" sorts before it and is skipped, and
        // "Shared" is kept too, as it sorts later.
        if (QString::compare(QStringLiteral("Nero"), x, Qt::CaseSensitive) > 0)
            continue;
        QStringList parts;
        EnumSubKeys(hive, base + u'\\' + x, parts);
        for (const QString &y : std::as_const(parts)) {
            if (QString::compare(QStringLiteral("Vision"), y, Qt::CaseSensitive) > 0)
                continue;
            // The path depends only on the product key; the inner key is merely what gets recorded
            // as the detection entry.
            const QString file = programs + QStringLiteral("\\Nero\\") + x + QStringLiteral("\\Nero Vision\\NeroVision.exe");
            if (attempt(c.root, file, base + u'\\' + x + u'\\' + y, name, parentId, id, icon))
                return true;
        }
    }
    return false;
}

// ---- categories ----

void OtherAppTraces::collectCategories(const App &app)
{
    for (const UserProfileRecord &p : std::as_const(m_host.userProfiles())) {
        // Prepared once per profile and shared by all the application's categories. A skipped
        // profile gets none of them.
        const Prepared prep = prepare(app, p);
        if (prep.skip)
            continue;
        for (const Category &c : app.categories) {
            // A fresh list per category keeps the locations of the previous one out of this item.
            NewPathList();
            addLocations(c, p, prep);
            const int32_t id = c.pooledId ? overflowId() : p.m_userNodeId + c.offset;
            AddTraceItem(pick(c.names), p.m_userNodeId, id, kFolderIcon);
        }
    }
}

// In table order; a run of per-entry locations is taken entry by entry (all of the first
// entry's, then the next's).
void OtherAppTraces::addLocations(const Category &c, const UserProfileRecord &p, const Prepared &prep)
{
    // A null text ends the list early, but a category that fills the whole array has no such end
    // mark, so the index is checked as well.
    const qsizetype n = std::size(c.locations);
    for (qsizetype i = 0; i < n && c.locations[i].text;) {
        const Location &l = c.locations[i];
        if (!isEntryBase(l.base) && !l.perEntry) {
            addLocation(l, p, prep, -1);
            ++i;
            continue;
        }
        // Finds the end of the run and the list it repeats over. With two entries, locations A, B,
        // C, D where only B and C are per entry are added as A, B1, C1, B2, C2, D.
        qsizetype end = i;
        const QStringList *entries = nullptr;
        for (; end < n && c.locations[end].text && (isEntryBase(c.locations[end].base) || c.locations[end].perEntry); ++end) {
            // The first entry base in the run picks the list for the whole run; later ones only
            // extend it. A run made up solely of perEntry locations has no list and adds nothing.
            if (entries)
                continue;
            switch (c.locations[end].base) {
            case Base::EntryFolder: entries = &prep.folders; break;
            case Base::EntryKey: entries = &prep.keys; break;
            case Base::EntryRoaming:
            case Base::EntryLocal: entries = &prep.parts; break;
            default: break;
            }
        }
        for (qsizetype e = 0; entries && e < entries->size(); ++e)
            for (qsizetype k = i; k < end; ++k)
                addLocation(c.locations[k], p, prep, e);
        i = end;
    }
}

// The entry index is read only by the entry bases; other locations outside a run pass -1. A base
// whose folder is unknown adds nothing, because the literal alone would be a wrong path.
void OtherAppTraces::addLocation(const Location &l, const UserProfileRecord &p, const Prepared &prep, qsizetype entry)
{
    const QString literal = text(l.text);
    if (l.onlyIfRoaming && !platform::fs::isFile(p.m_roamingPath + text(l.onlyIfRoaming)))
        return;
    QString path;
    switch (l.base) {
    case Base::Roaming: path = p.m_roamingPath + literal; break;
    case Base::Local: path = p.m_localPath + literal; break;
    case Base::LocalLow: {
        // Builds before 2196 have neither layout: no location rather than a bare literal.
        const uint32_t build = m_host.windowsBuild();
        // From build 6000 on, "Low" is joined directly to the local path, so "...\Local" becomes
        // "...\LocalLow"; builds 2196 to 5999 use the local path itself.
        if (build > 5999)
            path = p.m_localPath + QStringLiteral("Low") + literal;
        else if (build >= 2196)
            path = p.m_localPath + literal;
        else
            return;
        break;
    }
    case Base::Profile: path = p.m_profilePath + literal; break;
    case Base::ProgramData: {
        const QString data = m_host.specialFolder(platform::Csidl::CommonAppData);
        if (data.isEmpty())
            return;
        path = data + literal;
        break;
    }
    case Base::Documents: {
        // "<documents part>\*" carried over to the profile; nothing when that part is empty.
        const QString own = m_host.specialFolder(platform::Csidl::Personal);
        // The last two characters, "\*", are taken off before the folder is carried over: "\App\*"
        // is passed on as "<documents>\App".
        path = own.isEmpty() ? QString() : tracelocations::rebasedContents(own + literal.chopped(2), p.m_profilePath);
        if (path.isEmpty()) {
            m_host.tell(QStringLiteral("Trace location left out (no documents folder): ") + p.m_profilePath + literal);
            return;
        }
        break;
    }
    case Base::Install:
    case Base::Store: {
        const QString &folder = l.base == Base::Install ? prep.install : prep.store;
        if (folder.isEmpty())
            return;
        path = folder + literal;
        break;
    }
    case Base::EntryFolder: path = prep.folders.value(entry) + literal; break;
    case Base::EntryRoaming: path = p.m_roamingPath + prep.parts.value(entry) + literal; break;
    case Base::EntryLocal: path = p.m_localPath + prep.parts.value(entry) + literal; break;
    // Registry bases return here, since the file handling after the switch is for folder paths
    // only.
    case Base::UserKey: addKey(p.m_sid + literal, l.kind == Kind::Values); return;
    case Base::EntryKey: addKey(prep.keys.value(entry) + literal, l.kind == Kind::Values); return;
    }
    if (l.kind == Kind::Files)
        ExpandWildcardPath(path);
    else
        AddLocation(path);
}

void OtherAppTraces::addKey(const QString &key, bool values)
{
    // Keys are rooted at a user's SID. With an empty SID the text would start with "\" and name no
    // profile's hive, so it is dropped.
    if (!key.startsWith(QStringLiteral("S-1-")))
        return;
    if (!values) {
        AddPath(kTraceHku, QString(), key, true);
        return;
    }
    // "<sid>\Software\App\File*" is split into the key "<sid>\Software\App" and the value pattern
    // "File*".
    const qsizetype at = key.lastIndexOf(u'\\');
    if (KeyExists64(platform::Hive::Users, key.left(at)))   // no warning for a key never written
        AddValuePatternItems(kTraceHku, key.left(at), key.mid(at + 1));
}

// False is returned only for text without a "\"; a refused folder is reported to the host and
// still counts as handled.
bool OtherAppTraces::ExpandWildcardPath(const QString &folderAndPattern)
{
    const qsizetype at = folderAndPattern.lastIndexOf(u'\\');
    if (at < 0)
        return false;
    const QString folder = folderAndPattern.left(at);
    QString pattern = folderAndPattern.mid(at + 1);
    // With the wildcards gone the rest is a plain "contains" test: "*.log" matches "a.log" and
    // also "a.log.bak", and a bare "*" matches any name.
    pattern.remove(u'*').remove(u'?');
    pattern = pattern.toLower();
    // The folder obeys the location rules before anything in it is listed.
    const QString why = tracelocations::refusal(folder);
    if (!why.isEmpty()) {
        m_host.tell(QStringLiteral("Trace location left out (%1): %2").arg(why, folderAndPattern));
        return true;
    }
    // Only visible, ordinary files directly in the folder are taken; there is no descent into
    // sub-folders.
    for (const platform::fs::DirEntry &e : platform::fs::listDirectory(folder)) {
        if (e.isDir() || e.isLink() || (e.attributes & platform::fs::kAttrHidden))
            continue;
        if (e.name.toLower().contains(pattern))
            AddLocation(folder + u'\\' + e.name, 0);
    }
    return true;
}

// Gives whole paths of the direct sub-folders. A refused folder yields an empty list without a
// message to the host.
QStringList OtherAppTraces::ListSubFolders(const QString &folder)
{
    QStringList out;
    if (!tracelocations::refusal(folder).isEmpty())
        return out;
    for (const platform::fs::DirEntry &e : platform::fs::listDirectory(folder))
        if (e.isDir())
            out << folder + u'\\' + e.name;
    return out;
}
