/*
 * Builds the tree nodes and trace locations of the Microsoft applications from the tables of
 * msapps. CollectTraces gathers the installed Office versions, then takes the applications in
 * table order: detect works out a program path by the application's rule and hands it to attempt,
 * and an application that is found gets its user nodes and its items. CollectOffice and
 * CollectUserItems both turn table rows into path lists through addLocations, one list per item
 * and profile. The Office version list and m_wordKey are shared between applications during a run,
 * so the Office tools can only be found after Word has been processed.
 */
#include "traces/microsoft/MicrosoftAppTraces.h"

#include "platform/FileSystem.h"
#include "traces/TraceHost.h"
#include "traces/microsoft/MicrosoftAppTable.h"

using namespace msapps;

namespace {

const QString kIconFolder = QStringLiteral(":/images/Images/Applications/MicroSoftAppImages/");
const QString kOffice = QStringLiteral("SOFTWARE\\Microsoft\\Office");
constexpr qsizetype kExpandChars = 260;

// The sub-keys of HKLM "SOFTWARE\Microsoft\Office"; none (and no warning) without Office.
QStringList officeSubKeys()
{
    QStringList names = TraceCollector::SubKeysIfAny(platform::Hive::LocalMachine, kOffice);
    // The names become parts of longer key paths in the callers, so those that are not plain are
    // dropped here once for all of them.
    names.removeIf([](const QString &n) { return !TraceCollector::IsPlainName(n); });
    return names;
}

// "15.0" gives "SOFTWARE\Microsoft\Office\15.0\Common\InstallRoot".
QString installRoot(const QString &version) { return kOffice + u'\\' + version + QStringLiteral("\\Common\\InstallRoot"); }

// The text up to and including the first `name` (exact case) when it starts after the first
// character; the whole text otherwise.
QString cutAfterLater(const QString &text, const QString &name)
{
    // With the name "moviemk.exe", the text "C:\M\moviemk.exe" /x loses everything behind ".exe",
    // the closing quote included. A name that is missing (-1) or stands at the very start (0)
    // leaves the text as it is.
    const qsizetype at = text.indexOf(name);
    return at > 0 ? text.left(at + name.size()) : text;
}

} // namespace

bool MicrosoftAppTraces::CollectTraces(int parentId)
{
    ClearOfficeVersions();
    // An empty key tells officeRule that Word has not been processed yet. Without this reset a
    // second run could use the key of the run before.
    m_wordKey.clear();
    findOfficeVersions();
    for (const App &app : apps()) {
        // Starts each application with a fresh path list, so locations gathered for the one before
        // do not carry over.
        NewPathList();
        const QString name = QString::fromUtf16(app.name);
        if (!detect(app, parentId)) {
            AddAppNode(name, parentId, app.id, false, kIconFolder + QString::fromUtf16(app.icon));
        } else {
            // The user nodes have to come first: both collectors take m_userNodeId as the parent
            // and as the base of the new ids.
            AddUserNodes(app.id);
            if (app.office)
                CollectOffice(*app.office);
            else if (!app.items.empty())
                CollectUserItems(app.items);
        }
        // Tied to the order of kApps: an Office rule placed after this id would find the version
        // list empty.
        if (app.id == 311000)   // the last application that uses the Office versions
            ClearOfficeVersions();
    }
    NewPathList();
    return true;
}

void MicrosoftAppTraces::findOfficeVersions()
{
    // Only the name of the version is kept, in registry order; the path just proves that something
    // is installed, and officeRule reads it again. A sub-key without any of the four values is
    // left out.
    for (const QString &v : officeSubKeys()) {
        const QString root = installRoot(v);
        QString path = ReadValueTwoStep(kTraceHklm, root, QStringLiteral("Path"));
        // Click-to-Run installations record their folder in the default value of this key, which
        // is asked only for 16.0 and only when "Path" gave nothing.
        if (path.isEmpty() && v.contains(QStringLiteral("16.0")))
            path = ReadValueTwoStep(kTraceHklm, kOffice + u'\\' + v + QStringLiteral("\\ClickToRunStore\\Applications"), QString());
        if (path.isEmpty())
            path = ReadStringValue(platform::Hive::LocalMachine, root, QStringLiteral("InstallPath"));
        if (path.isEmpty())
            path = ReadStringValue(platform::Hive::LocalMachine, root, QStringLiteral("ProductRoot"));
        if (!path.isEmpty())
            s_officeVersions << v;
    }
}

bool MicrosoftAppTraces::attempt(const App &app, uint64_t root, const QString &program, const QString &key, int32_t parentId)
{
    return TryInstalledApp(root, program, key, QString::fromUtf16(app.name), parentId, app.id,
                           kIconFolder + QString::fromUtf16(app.icon));
}

// Tries the Office versions in their listed order and stops at the first one that attempt accepts.
// Office applications look in their own key for each version; the tools look in Word's key each
// time, so for them only the fallback to the common install root changes with the version.
bool MicrosoftAppTraces::officeRule(const App &app, int32_t parentId)
{
    const bool tool = app.rule != Rule::Office;
    if (tool && m_wordKey.isEmpty())
        return false;
    for (const QString &v : std::as_const(s_officeVersions)) {
        if (app.rule == Rule::OfficeTool11 && v != u"11.0")
            continue;
        // keyPart is null in the rows of the tools, and the conditional makes sure it is read for
        // Rule::Office only.
        const QString key = tool ? m_wordKey : kOffice + u'\\' + v + QString::fromUtf16(app.keyPart);
        // Overwritten in each round, so it ends as the key of the version where Word was found, or
        // of the last version tried if it was not.
        if (app.id == 307000)
            m_wordKey = key;   // the tools look in Word's key where Word's search stopped
        QString path = ReadValueTwoStep(kTraceHklm, key, QStringLiteral("Path"));
        if (path.isEmpty())
            path = ReadValueTwoStep(kTraceHklm, installRoot(v), QStringLiteral("Path"));
        // An empty path gets no backslash, which would otherwise turn the program into a path from
        // the root of the drive.
        if (!path.isEmpty() && !path.endsWith(u'\\'))
            path += u'\\';
        if (attempt(app, kTraceHklm, path + QString::fromUtf16(app.programFile), key, parentId))
            return true;
    }
    return false;
}

// Returns the first existing program among the registry's command and a list of usual places, or
// an empty string. `root` and `key` are filled in either case, and the caller passes them on to
// attempt.
QString MicrosoftAppTraces::programSearch(bool paint, uint64_t *root, QString *key) const
{
    *root = kTraceHkcr;
    *key = paint ? QStringLiteral("Applications\\mspaint.exe\\shell\\edit\\command")
                 : QStringLiteral("Applications\\wordpad.exe\\shell\\open\\command");
    QString value = ReadStringValue(platform::Hive::ClassesRoot, *key, QString());
    if (value.isEmpty()) {
        *key = QStringLiteral("SOFTWARE\\Classes\\Local Settings\\Software\\Microsoft\\Windows\\Shell\\MuiCache");
        value = ReadStringValue(platform::Hive::CurrentUser, *key, QString());
    }
    // Strips a command line down to its program: "C:\W\mspaint.exe" "%1" first loses its quotes
    // and is then cut behind the first ".exe", which leaves C:\W\mspaint.exe. Text without ".exe"
    // is not cut.
    value = value.trimmed().remove(u'"');
    const qsizetype exe = value.indexOf(QStringLiteral(".exe"), 0, Qt::CaseInsensitive);
    if (exe >= 0)
        value.truncate(exe + 4);
    value = m_host.expand(value, kExpandChars).trimmed();

    // The registry's answer stands first and so wins over the fixed places whenever that file
    // exists.
    QStringList candidates{value};
    if (!paint) {
        candidates << QStringLiteral("C:\\Program Files\\Windows NT\\Accessories\\wordpad.exe")
                   << QStringLiteral("C:\\Program Files (x86)\\Windows NT\\Accessories\\wordpad.exe")
                   << QStringLiteral("C:\\Windows\\write.exe");
    } else {
        candidates << QStringLiteral("C:\\Windows\\System32\\mspaint.exe")
                   << QStringLiteral("C:\\Program Files\\Windows NT\\Accessories\\mspaint.exe")
                   << QStringLiteral("C:\\Program Files (x86)\\Windows NT\\Accessories\\mspaint.exe")
                   << QStringLiteral("C:\\Program Files\\WindowsApps\\Microsoft.Paint_[Version_Specific_String]\\PaintApp\\mspaint.exe")
                   << QStringLiteral("C:\\Program Files\\WindowsApps\\Microsoft.Paint_11.2601.441.0_x64__8wekyb3d8bbwe\\PaintApp\\mspaint.exe");
        // The package folder has the version in its name, so the folder is listed and every
        // "Microsoft.Paint_" entry becomes a candidate.
        const QString apps = QStringLiteral("C:\\Program Files\\WindowsApps");
        if (platform::fs::isDir(apps))
            for (const platform::fs::DirEntry &e : platform::fs::listDirectory(apps))
                if (e.isDir() && e.name.startsWith(QStringLiteral("Microsoft.Paint_"), Qt::CaseInsensitive))
                    candidates << apps + u'\\' + e.name + QStringLiteral("\\PaintApp\\mspaint.exe");
    }
    for (const QString &c : std::as_const(candidates)) {
        if (!IsDrivePath(c) || !platform::fs::isFile(c))
            continue;
        // Paint: an executable file that holds something.
        if (paint && (!c.endsWith(QStringLiteral(".exe"), Qt::CaseInsensitive) || platform::fs::fileSize(c) <= 0))
            continue;
        return c;
    }
    return {};
}

bool MicrosoftAppTraces::detect(const App &app, int32_t parentId)
{
    switch (app.rule) {
    case Rule::Office:
    case Rule::OfficeTool:
    case Rule::OfficeTool11:
        return officeRule(app, parentId);
    case Rule::WordPad:
    case Rule::Paint: {
        uint64_t root = 0;
        QString key;
        const QString program = programSearch(app.rule == Rule::Paint, &root, &key);
        return !program.isEmpty() && attempt(app, root, program, key, parentId);
    }
    case Rule::ManagementConsole: {
        // The system folder as the shell has it: never created here.
        const QString system = m_host.specialFolder(platform::Csidl::System);
        // Without this test an empty system folder would lead to a search for "\mmc.exe".
        return !system.isEmpty()
               && attempt(app, kTraceHklm, system + QStringLiteral("\\mmc.exe"), QStringLiteral("SOFTWARE\\Microsoft\\MMC"),
                          parentId);
    }
    case Rule::MovieMaker: {
        const std::pair<QString, QString> tries[] = {
            {QStringLiteral("SOFTWARE\\Classes\\Windows.Movie.Maker\\Shell\\Open\\Command"), QStringLiteral("moviemk.exe")},
            {QStringLiteral("SOFTWARE\\Classes\\WindowsLive.MovieMaker.WLMP\\Shell\\Open\\Command"),
             QStringLiteral("MovieMaker.exe")},
        };
        // The older Movie Maker is tried first; a command that is missing or not accepted moves on
        // to the Windows Live one.
        for (const auto &[key, file] : tries) {
            QString value = ReadStringValue(platform::Hive::LocalMachine, key, QString());
            if (value.isEmpty())
                continue;
            value = cutAfterLater(value, file);
            // Only the opening quote is left to remove, as the cut behind the file name has
            // already dropped the closing one.
            if (value.startsWith(u'"'))
                value.remove(0, 1);
            value.replace(QStringLiteral("%ProgramFiles%"), platform::env::value(QStringLiteral("ProgramFiles")),
                          Qt::CaseInsensitive);
            if (attempt(app, kTraceHklm, value, key, parentId))
                return true;
        }
        return false;
    }
    case Rule::PhotoGallery: {
        const QString classes = QStringLiteral("SOFTWARE\\Classes");
        // The class name goes on after "jpg.", so the key is looked up by a part of its name.
        const QString sub = FindSubKeyContaining(platform::Hive::LocalMachine, classes,
                                                 QStringLiteral("WindowsLive.PhotoGallery.jpg."));
        if (!sub.isEmpty()) {
            const QString key = classes + u'\\' + sub + QStringLiteral("\\Shell\\Open\\Command");
            QString value = ReadStringValue(platform::Hive::LocalMachine, key, QString());
            value = cutAfterLater(value, QStringLiteral("WLXPhotoGallery.exe")).remove(u'"');
            if (attempt(app, kTraceHklm, m_host.expand(value, kExpandChars), key, parentId))
                return true;
        }
        const QString key = QStringLiteral("SOFTWARE\\Microsoft\\WindowsLive\\Capabilities");
        QString value = ReadStringValue(platform::Hive::LocalMachine, key, QStringLiteral("ApplicationDescription"));
        value = cutAfterLater(value, QStringLiteral("photoviewer.dll"));
        // A value such as "@C:\X\photoviewer.dll,-1" has lost its tail in the cut above; dropping
        // everything up to the "@" leaves "C:\X\photoviewer.dll".
        const qsizetype at = value.indexOf(u'@');
        if (at >= 0)
            value.remove(0, at + 1);
        return attempt(app, kTraceHklm, m_host.expand(value, kExpandChars), key, parentId);
    }
    case Rule::MediaPlayer: {
        const QString key = QStringLiteral("SOFTWARE\\Microsoft\\MediaPlayer");
        const QString folder = ReadStringValue(platform::Hive::LocalMachine, key, QStringLiteral("Installation Directory"));
        const QString expanded = m_host.expand(folder, kExpandChars);
        return !expanded.isEmpty() && attempt(app, kTraceHklm, expanded + QStringLiteral("\\wmplayer.exe"), key, parentId);
    }
    }
    // Each case above returns by itself. With no default label, the compiler can warn when a new
    // Rule has no case.
    return false;
}

// Appends the item's locations to the current path list, so the caller has to start a new list
// before and create the node afterwards. keyBase is empty for applications outside Office and the
// version's key for Office.
void MicrosoftAppTraces::addLocations(const Item &item, const UserProfileRecord &p, const QString &keyBase)
{
    for (const Location &l : item.locations) {
        if (l.step == Step::None)
            break;
        const QString text = QString::fromUtf16(l.text);
        switch (l.step) {
        case Step::Key: AddUserKey(p.m_sid, keyBase + text); break;
        case Step::Values: {
            // A key that is not there holds no value (and is not worth a warning).
            const QString key = p.m_sid + u'\\' + keyBase + text;
            // Keys below HKEY_USERS start with the profile's SID, so a profile without one is
            // skipped before the registry is asked.
            if (p.m_sid.startsWith(QStringLiteral("S-1-")) && KeyExists64(platform::Hive::Users, key))
                AddValuePatternItems(kTraceHku, key, QString::fromUtf16(l.pattern));
            break;
        }
        case Step::RoamingFile: AddLocation(p.m_roamingPath + text); break;
        case Step::LocalFile: AddLocation(p.m_localPath + text); break;
        case Step::None: break;
        }
    }
}

bool MicrosoftAppTraces::CollectUserItems(std::span<const Item> items)
{
    for (const UserProfileRecord &p : std::as_const(m_host.userProfiles())) {
        for (const Item &item : items) {
            // One list per item; without it each node would also show the locations of the items
            // before it.
            NewPathList();
            addLocations(item, p, QString());
            AddTraceItem(pick(item.names), p.m_userNodeId, p.m_userNodeId + item.offset, kFolderIcon);
        }
    }
    return true;
}

// Works in two passes per profile: the first adds a node for each usable version, the second adds
// the items below those nodes, so parents precede their children. It lists the sub-keys itself and
// so does not depend on findOfficeVersions.
bool MicrosoftAppTraces::CollectOffice(const OfficeApp &office)
{
    for (const UserProfileRecord &p : std::as_const(m_host.userProfiles())) {
        // m_applications serves as the list of this profile's version nodes. Entries left from
        // before would get this profile's items a second time.
        ClearApplications();
        const int32_t user = p.m_userNodeId;
        int32_t n = 0;
        for (const QString &v : officeSubKeys()) {
            QString path = ReadValueTwoStep(kTraceHklm, installRoot(v), QStringLiteral("Path"));
            // For 16.0 the Click-to-Run folder takes precedence over "Path". It gets its backslash
            // here, while "Path" is used as it was read.
            if (v.contains(QStringLiteral("16.0"))) {
                const QString store =
                    ReadValueTwoStep(kTraceHklm, kOffice + u'\\' + v + QStringLiteral("\\ClickToRunStore\\Applications"), QString());
                if (!store.isEmpty())
                    path = store + u'\\';
            }
            if (path.isEmpty())
                continue;
            // Example with 15.0 and 16.0 installed: they take user + 20 and user + 40, and a row
            // with offset 3 below 16.0 becomes user + 43. If the program is missing from 15.0,
            // 16.0 still gets user + 40.
            ++n;   // every version with an install folder takes a number, found or not
            const QString program = path + QString::fromUtf16(office.programFile);
            if (!IsDrivePath(program) || !platform::fs::exists(program))
                continue;
            const int code = versionCode(v);
            if (!code || !(office.versions & version(code)))
                continue;
            // Four versions fit below a user node; a fifth would take the next user's id.
            const int32_t id = n <= 4 ? user + 20 * n : m_ids.reserve(5);
            // The five ids reserved for a further version cover the node and the offsets 1 to 4,
            // the highest in the Office tables. A row with offset 5 would need a larger block.
            AddOfficeVersionNode(QString::fromUtf16(office.stem) + versionSuffix(code),
                                 QStringLiteral("SOFTWARE\\Microsoft\\Office\\") + v, user, id, code);
        }
        for (const TraceApp &node : std::as_const(m_applications)) {
            for (const VersionItem &row : office.items) {
                // The node carries the version code it was added with, so only the rows of that
                // version become its children.
                if (row.version != node.m_value)
                    continue;
                NewPathList();
                addLocations(row.item, p, node.m_path);
                AddTraceItem(pick(row.item.names), node.m_id, node.m_id + row.item.offset, kFolderIcon);
            }
        }
        ClearApplications();
    }
    return true;
}

bool MicrosoftAppTraces::CollectPictureManager() { return CollectOffice(pictureManager()); }
