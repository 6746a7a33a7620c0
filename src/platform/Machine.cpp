/*
 * Maps Windows paths to host paths and back, following a description folder whose machine.json
 * names the user, drives, disks and profiles. Unless KVF_MACHINE names a folder, current() first
 * makes or completes the default one; read() then fills the members that the lookups use. toHost()
 * tries the program folder, then the drive's mounts, then its root, and matches names without
 * case; fromHost() goes back by the longest host prefix. One instance serves the whole process,
 * and g_machineMutex guards its creation and replacement, not the lookups.
 */
#include "Machine.h"
#include "HostBrowsers.h"
#include "HostNames.h"
#include "FsNameIndex.h"
#include "FsResolve.h"
#include "FsShortNames.h"
#include "LockFile.h"
#include "PathValue.h"
#include "WinPath.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QMutex>
#include <QStandardPaths>

#include <dirent.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

std::unique_ptr<Machine> Machine::s_current;

namespace {
QMutex g_machineMutex;

QString hostUserName()
{
    if (const passwd *pw = getpwuid(geteuid()))
        return QString::fromLocal8Bit(pw->pw_name);
    return qEnvironmentVariable("USER", "user");
}

QString exeDir()
{
    // The link names the binary itself, so the result depends neither on the current folder nor on
    // how the program was called.
    QFileInfo exe(QFile::symLinkTarget("/proc/self/exe"));
    return exe.absolutePath();
}

// The program folder of the default machine, as the program sees it.
const char *const kDefaultProgramDir = "C:\\Program Files\\Kestrova File Eraser";

QString defaultDescriptionDir()
{
    QString base = qEnvironmentVariable("XDG_DATA_HOME");
    if (base.isEmpty())
        base = QDir::homePath() + "/.local/share";
    return base + "/KestrovaFileEraser/machine";
}

// The user's folder beside a description folder that takes the program folder's writes.
QString programDataBeside(const QString &descriptionDir)
{
    return QFileInfo(QDir::cleanPath(descriptionDir)).absolutePath() + "/program";
}

// A folder only its owner may enter (made with its parents when missing).
void makePrivateDir(const QString &dir)
{
    QDir().mkpath(dir);
    ::chmod(QFile::encodeName(dir).constData(), 0700);
}

QJsonObject readJson(const QString &path, bool *ok = nullptr)
{
    QFile f(path);
    QJsonParseError error{};
    // A file that can't be opened leaves error at NoError, so *ok also needs isOpen(). Text that
    // parses but is no object, such as [], gives false as well, with an empty object returned.
    const QJsonDocument doc = f.open(QIODevice::ReadOnly) ? QJsonDocument::fromJson(f.readAll(), &error) : QJsonDocument();
    if (ok)
        *ok = f.isOpen() && error.error == QJsonParseError::NoError && doc.isObject();   // else it is kept as it is
    return doc.object();
}

void writeJson(const QString &path, const QJsonObject &json)
{
    fsimpl::replaceFile(path, QJsonDocument(json).toJson(), true);
}

// Sections that descriptions made by earlier versions of the default lack.
// The default machine's registry lists the user's profile in ProfileList, as Windows does
// (the traces catalogue reads its profiles from there). Added once, to a store without it.
void seedDefaultProfileList(const QString &dir)
{
    bool ok = false;
    const QJsonObject user = readJson(dir + "/machine.json", &ok).value("user").toObject();
    const QString sid = user.value("sid").toString();
    const QString profile = user.value("profile").toString();
    if (!ok || sid.isEmpty() || profile.isEmpty())
        return;
    const QString key = "HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion\\ProfileList\\" + sid;
    // Held from the check to the append, so that two processes starting together can't both find
    // the key missing and add it twice.
    const LockFile lock(dir + "/state/registry.lock", LockFile::Exclusive);
    QFile file(dir + "/registry.reg");
    if (file.open(QIODevice::ReadOnly)) {
        // The closing bracket is part of the search: without it a SID ending in -1001 would be
        // found inside one ending in -10010.
        if (QString::fromUtf8(file.readAll()).contains("[" + key + "]", Qt::CaseInsensitive))
            return;
        file.close();
    }
    // REG_EXPAND_SZ, as Windows stores it.
    QString data = profile;
    // "C:\Users\ann" becomes "%SystemDrive%\Users\ann"; a profile without a drive letter is stored
    // unchanged.
    if (data.size() >= 2 && data.at(1) == u':')
        data.replace(0, 2, "%SystemDrive%");
    // The value is written as UTF-16 bytes, low byte first, with a closing null: "%" (U+0025)
    // gives 25,00 and the end gives 00,00.
    QStringList bytes;
    for (const QChar c : data + QChar(0))
        bytes << QString::asprintf("%02x,%02x", c.unicode() & 0xff, c.unicode() >> 8);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append))
        return;
    file.write(("\n[" + key + "]\n\"ProfileImagePath\"=hex(2):" + bytes.join(',') + "\n").toUtf8());
}

// The installed host browsers' registry values, each browser's once (a browser installed later
// gets its values at the next start; a removed one's values stay and name a missing program).
void seedHostBrowsers(const QString &dir)
{
    bool ok = false;
    const QJsonObject json = readJson(dir + "/machine.json", &ok);
    if (!ok || !json.value("hostBrowsers").toBool())
        return;
    // The browsers are looked up below the host folder that serves as drive C; it stays empty when
    // the description has no C.
    QString hostRoot;
    for (const QJsonValue &v : json.value("drives").toArray())
        if (v.toObject().value("letter").toString().compare("C", Qt::CaseInsensitive) == 0)
            hostRoot = v.toObject().value("host").toString();
    const QStringList seed = hostbrowsers::registrySeed(hostRoot);
    if (seed.isEmpty())
        return;
    const LockFile lock(dir + "/state/registry.lock", LockFile::Exclusive);
    QFile file(dir + "/registry.reg");
    QString text;
    if (file.open(QIODevice::ReadOnly)) {
        text = QString::fromUtf8(file.readAll());
        file.close();
    }
    // One block per browser: its first section header tells whether it is there already.
    QString add;
    // Blocks are compared with the text read under the lock and gathered first, so a store that
    // has them all is not opened for writing.
    for (const QString &block : seed) {
        const QString header = block.section(u'\n', 0, 0);
        if (!text.contains(header, Qt::CaseInsensitive))
            add += "\n" + block + (block.endsWith(u'\n') ? "" : "\n");
    }
    if (add.isEmpty() || !file.open(QIODevice::WriteOnly | QIODevice::Append))
        return;
    file.write(add.toUtf8());
}

// Fills in what an existing default description lacks, and leaves keys that are present alone: a
// "hostBrowsers" of false stays false. A machine.json that doesn't parse is never written back,
// since ok is then false at both writes.
void completeDefault(const QString &dir)
{
    seedDefaultProfileList(dir);
    bool ok = false;
    QJsonObject json = readJson(dir + "/machine.json", &ok);
    // Written before seedHostBrowsers() runs, because that reads the flag from the file again and
    // would otherwise add nothing until the next start.
    if (ok && !json.contains("hostBrowsers")) {
        json["hostBrowsers"] = true;
        writeJson(dir + "/machine.json", json);
    }
    seedHostBrowsers(dir);
    if (!ok || (json.contains("hostDrives") && json.contains("programData")))
        return;
    // An empty object is enough to turn the host's drives on, as read() tests only that the value
    // is an object.
    if (!json.contains("hostDrives"))
        json["hostDrives"] = QJsonObject();
    if (!json.contains("programData"))
        json["programData"] = programDataBeside(dir);
    if (!json.contains("programDir"))
        json["programDir"] = QString::fromLatin1(kDefaultProgramDir);
    writeJson(dir + "/machine.json", json);
}

// True for the folder itself and for what lies below it. The added slash keeps "/a/program2" out
// of "/a/program", and an unset (empty) folder contains nothing.
bool within(const QString &folder, const QString &path)
{
    return !folder.isEmpty() && (path == folder || path.startsWith(folder + u'/'));
}

// Resolves one name inside a host folder without case, preferring the exact spelling.
QString resolveComponent(const QString &hostDir, const QString &name)
{
    QString exact = hostDir + u'/' + name;
    struct stat st;
    // lstat, so that a link counts as present even when its target is gone.
    if (lstat(hostnames::toHost(exact).constData(), &st) == 0)
        return exact;
    QString found;
    QString indexed;
    // The name index is asked before the folder is read. Found gives the real spelling, Unknown
    // means that the folder has to be read here, and any other answer skips the reading and goes
    // on to the short names.
    const fsinternal::NameMatch known = fsinternal::findCaseVariant(hostDir, name, &indexed);
    if (known == fsinternal::NameMatch::Found) {
        found = hostDir + u'/' + indexed;
    } else if (known == fsinternal::NameMatch::Unknown) {
        // "" is the root here, not the current folder.
        DIR *dir = opendir(hostnames::toHost(hostDir.isEmpty() ? u"/"_qs : hostDir).constData());
        if (!dir)
            return exact;
        while (const dirent *e = readdir(dir)) {
            const QString n = hostnames::fromHost(e->d_name);
            if (n.size() == name.size() && n.compare(name, Qt::CaseInsensitive) == 0 && n != u"." && n != u"..") {
                found = hostDir + u'/' + n;
                break;
            }
        }
        closedir(dir);
    }
    if (found.isEmpty()) {
        // An 8.3 short name given back to the layer reaches its long entry.
        const QString longName = fsinternal::longNameForShort(hostDir, name);
        if (!longName.isEmpty())
            found = hostDir + u'/' + longName;
    }
    // A name that matches nothing comes back as given, so a path to be created keeps the caller's
    // spelling. programFolderHost() relies on this too: its lstat on the result then fails, which
    // tells it that the name is new.
    return found.isEmpty() ? exact : found;
}

// Resolves one name at a time, since each folder's real spelling is needed to look into it: "/"
// with HOME and Ann gives "/home", then "/home/ann". The root is passed on as an empty string
// because resolveComponent() adds the slash itself and would otherwise build "//home".
QString joinHost(QString base, const QStringList &names)
{
    if (base.size() > 1 && base.endsWith(u'/'))
        base.chop(1);
    for (const QString &n : names)
        base = resolveComponent(base == u"/" ? QString() : base, n);
    return base.isEmpty() ? u"/"_qs : base;
}
} // namespace

Machine &Machine::current()
{
    // The lock stays held while the description is made and read. QMutex is not recursive by
    // default, so nothing called from here may call current() or load().
    QMutexLocker lock(&g_machineMutex);
    if (!s_current) {
        QString dir = qEnvironmentVariable("KVF_MACHINE");
        // A folder named by KVF_MACHINE is read as it stands: it is neither created nor completed.
        if (dir.isEmpty()) {
            dir = defaultDescriptionDir();
            if (!QFile::exists(dir + "/machine.json"))
                createDefault(dir);
            else
                completeDefault(dir);   // also lists the user's profile in a store without it
        }
        s_current.reset(new Machine);
        s_current->read(dir);
    }
    return *s_current;
}

void Machine::load(const QString &descriptionDir)
{
    // Replaces the instance, so a reference taken from current() earlier, or a pointer from its
    // drive(), must not be used after this.
    QMutexLocker lock(&g_machineMutex);
    s_current.reset(new Machine);
    s_current->read(descriptionDir);
}

void Machine::createDefault(const QString &dir)
{
    makePrivateDir(QFileInfo(QDir::cleanPath(dir)).absolutePath());
    makePrivateDir(dir);
    // Needed before the seeding below: LockFile makes state/registry.lock but not the folder it
    // lies in.
    makePrivateDir(dir + "/state");
    const QString user = hostUserName();
    const QString home = QDir::homePath();
    // Drive C is the whole host file system, with the home folder mounted over Users\<name>. So
    // "C:\Users\ann\a.txt" reaches the real home folder even when that is not below /Users.
    QJsonObject c{{"letter", "C"}, {"host", "/"}, {"type", kDriveFixed}, {"label", ""},
                  {"fileSystem", "NTFS"}, {"serial", 0x4B56},
                  {"mounts", QJsonArray{QJsonObject{{"prefix", "Users\\" + user}, {"host", home}}}}};
    const QString profile = "C:\\Users\\" + user;
    // The last part follows the effective user id, so accounts of one host get different SIDs: uid
    // 1000 gives one ending in -2000.
    const QString sid = QString("S-1-5-21-3623811015-3361044348-30300820-%1").arg(1000 + geteuid());
    QJsonObject json{
        {"user", QJsonObject{{"name", user}, {"sid", sid}, {"profile", profile}}},
        {"computerName", QSysInfo::machineHostName().toUpper()},
        {"elevated", geteuid() == 0},
        {"drives", QJsonArray{c}},
        {"hostDrives", QJsonObject()},
        {"programDir", QString::fromLatin1(kDefaultProgramDir)},
        {"programData", programDataBeside(dir)},
        {"profiles", QJsonArray{QJsonObject{{"name", user}, {"sid", sid}, {"path", profile}}}},
        {"hostBrowsers", true},
    };
    // Has to be on disk before the two seeding calls, which take the profile, the drives and the
    // browser flag from the file.
    writeJson(dir + "/machine.json", json);
    seedDefaultProfileList(dir);
    seedHostBrowsers(dir);
}

// Fills the members from the description, with a default for most values that are absent; an
// unreadable file acts like an empty object and describes no drives. The order matters: the drives
// are needed by fromHost(), and the program data folder by hostDrives(), further down.
void Machine::read(const QString &dir)
{
    m_dir = QDir(dir).absolutePath();
    m_json = readJson(m_dir + "/machine.json");
    const QJsonObject user = m_json.value("user").toObject();
    m_userName = user.value("name").toString(hostUserName());
    m_userSid = user.value("sid").toString("S-1-5-21-0-0-0-1001");
    m_computerName = m_json.value("computerName").toString("KVF-PC");
    m_elevated = m_json.value("elevated").toBool(false);

    m_describedDrives.clear();
    for (const QJsonValue &v : m_json.value("drives").toArray()) {
        const QJsonObject o = v.toObject();
        DriveDesc d;
        d.letter = o.value("letter").toString("C").at(0).toUpper();
        d.hostRoot = o.value("host").toString();
        d.rawPath = o.value("raw").toString();
        d.type = o.value("type").toInt(kDriveFixed);
        d.label = o.value("label").toString();
        d.fileSystem = o.value("fileSystem").toString("NTFS");
        // Read as a double because toInt() falls back to its default above 2147483647, which would
        // lose serials with the top bit set.
        d.serial = quint32(o.value("serial").toDouble(0));
        d.locked = o.value("locked").toBool(false);
        d.notReady = o.value("notReady").toBool(false);
        d.quota = qint64(o.value("quota").toDouble(0));
        for (const QJsonValue &m : o.value("mounts").toArray())
            d.mounts.append({winpath::clean(m.toObject().value("prefix").toString()), m.toObject().value("host").toString()});
        // "hostBrowsers": the host user's browser folders where the Windows browsers keep theirs.
        const QString ownPrefix = "Users\\" + m_userName;
        // Loops over a copy, since the body appends to d.mounts. Only the mount of the user's own
        // profile folder gets the browser folders added.
        if (m_json.value("hostBrowsers").toBool())
            for (const DriveMount &m : QList<DriveMount>(d.mounts))
                if (m.prefix.compare(ownPrefix, Qt::CaseInsensitive) == 0)
                    d.mounts += hostbrowsers::profileMounts(m.prefix, m.hostPath);
        // Longest prefix first, because mountFor() takes the first match: "Users\ann\AppData" has
        // to be tried before "Users\ann".
        std::sort(d.mounts.begin(), d.mounts.end(), [](const DriveMount &a, const DriveMount &b) {
            return a.prefix.size() > b.prefix.size();
        });
        m_describedDrives.append(d);
    }
    m_drives = m_describedDrives;

    // "disks": ["/img0", ...] (index = position) or [{"index": 3, "raw": "/img3"}, ...]
    m_disks.clear();
    const QJsonArray disks = m_json.value("disks").toArray();
    // An object without "index" takes its position in the array. ["/img0", {"index": 3, "raw":
    // "/img3"}] gives disks 0 and 3; of two entries with the same index, the later one stays.
    for (qsizetype i = 0; i < disks.size(); ++i) {
        const QJsonValue v = disks.at(i);
        if (v.isString())
            m_disks.insert(int(i), v.toString());
        else if (v.isObject())
            m_disks.insert(v.toObject().value("index").toInt(int(i)), v.toObject().value("raw").toString());
    }

    m_profiles.clear();
    for (const QJsonValue &v : m_json.value("profiles").toArray()) {
        const QJsonObject o = v.toObject();
        m_profiles.append({o.value("name").toString(), o.value("sid").toString(), o.value("path").toString()});
    }
    if (m_profiles.isEmpty())
        m_profiles.append({m_userName, m_userSid, user.value("profile").toString("C:\\Users\\" + m_userName)});

    m_programDir = m_json.value("programDir").toString();
    m_programData = m_json.value("programData").toString();
    m_programHost.clear();
    // With "programData" set, the program folder is a view of two host folders: the user's own,
    // which takes the writes, and the one with the program's files. A relative "programData"
    // counts from the description folder, and the folder is made before its real path is asked
    // for.
    if (!m_programData.isEmpty()) {
        m_programData = QDir::cleanPath(QDir(m_dir).absoluteFilePath(m_programData));
        makePrivateDir(m_programData);
        m_programData = fsimpl::realHostPath(m_programData, true);
        m_programHost = QDir::cleanPath(m_json.value("programHost").toString(exeDir()));
        m_programHost = fsimpl::realHostPath(m_programHost, true);
        if (m_programDir.isEmpty())
            m_programDir = QString::fromLatin1(kDefaultProgramDir);
        m_programDir = winpath::clean(m_programDir);
    }
    // Without a name in the description, the program goes by where its binary lies on the
    // described drives: /opt/kvf with C at "/" gives "C:\opt\kvf".
    if (m_programDir.isEmpty())
        m_programDir = fromHost(exeDir());

    m_hostView.reset();
    // Keys that are missing keep HostView's own values. m_hostView must be set before hostDrives()
    // is called, which dereferences it.
    if (m_json.value("hostDrives").isObject()) {
        const QJsonObject h = m_json.value("hostDrives").toObject();
        hostdrives::HostView view;
        view.mounts = h.value("mounts").toString(view.mounts);
        view.sys = h.value("sys").toString(view.sys);
        view.dev = h.value("dev").toString(view.dev);
        m_hostView = view;
        m_drives = m_describedDrives + hostDrives();
    }
}

QList<DriveDesc> Machine::hostDrives()
{
    const QList<hostdrives::HostVolume> volumes =
        hostdrives::scan(*m_hostView, {u"/"_qs, m_dir, m_programData, QDir::homePath()});
    // Letters of described drives are passed on as taken, so they have to be read before this
    // runs.
    QString taken;
    for (const DriveDesc &d : std::as_const(m_describedDrives))
        taken += d.letter;
    QList<QChar> letters;
    {
        // Letters are kept in the description: one program process at a time records them.
        const LockFile lock(statePath("machine.lock"));
        bool ok = false;
        // Read again under the lock, not taken from m_json, because another process may have
        // recorded letters since. When the file can't be read, the copy in memory is used and
        // nothing is written back.
        QJsonObject json = readJson(m_dir + "/machine.json", &ok);
        if (!ok)
            json = m_json;
        QJsonObject host = json.value("hostDrives").toObject();
        QHash<QString, QString> recorded;
        const QJsonObject given = host.value("letters").toObject();
        for (auto it = given.begin(); it != given.end(); ++it)
            recorded.insert(it.key(), it.value().toString());
        if (hostdrives::assignLetters(volumes, taken, &recorded, &letters)) {
            QJsonObject keep;
            for (auto it = recorded.cbegin(); it != recorded.cend(); ++it)
                keep.insert(it.key(), it.value());
            host["letters"] = keep;
            json["hostDrives"] = host;
            if (ok)
                writeJson(m_dir + "/machine.json", json);
        }
        // The copy in memory follows what was read or assigned, so a later call that can't read
        // the file still knows the letters.
        m_json["hostDrives"] = json.value("hostDrives");
    }
    QList<DriveDesc> out;
    for (qsizetype i = 0; i < volumes.size(); ++i) {
        // letters runs parallel to volumes; a volume left without a letter does not become a
        // drive.
        if (letters[i].isNull())
            continue;
        const hostdrives::HostVolume &v = volumes[i];
        DriveDesc d;
        d.letter = letters[i];
        d.hostRoot = v.mountPoint;
        d.rawPath = v.raw;
        d.type = v.removable ? kDriveRemovable : kDriveFixed;
        d.label = v.label;
        d.fileSystem = v.fileSystem;
        d.serial = v.serial;
        d.hostMount = true;
        out.append(d);
    }
    // A fixed order lets refreshHostDrives() compare lists element by element without taking a
    // different scan order for a change.
    std::sort(out.begin(), out.end(), [](const DriveDesc &a, const DriveDesc &b) { return a.letter < b.letter; });
    return out;
}

bool Machine::refreshHostDrives()
{
    if (!m_hostView)
        return false;
    const QList<DriveDesc> now = m_describedDrives + hostDrives();
    if (now == m_drives)
        return false;
    // The list is replaced only on a real change; pointers from drive() are invalid after that.
    m_drives = now;
    return true;
}

// Tells whether a change to a host path must be refused. The user's program data may be changed
// only under its program folder name, not through, say, the home folder. The program's own files
// and the rest of the folder around the data, where the default description lies, are refused
// under any name.
bool Machine::refusesChange(const QString &realHostPath, const QString &winPath) const
{
    if (m_programData.isEmpty())
        return false;
    const QString p = QDir::cleanPath(realHostPath);
    // Tested before the folder around it, which contains it as well and would refuse every write
    // to the program folder.
    if (within(m_programData, p))
        return !winpath::startsWith(winPath, m_programDir);   // e.g. through the home folder's name
    return within(m_programHost, p) || within(QFileInfo(m_programData).absolutePath(), p);
}

// A path in the program folder: names found in the user's folder come from there, names the
// program folder holds from there, and new names go to the user's folder.
std::optional<QString> Machine::programFolderHost(const QStringList &names) const
{
    if (m_programData.isEmpty())
        return std::nullopt;
    const QStringList folder = winpath::components(m_programDir);
    if (names.size() < folder.size())
        return std::nullopt;
    // Compares whole names without case, so a folder that merely begins with the program folder's
    // name is not taken for it.
    for (qsizetype i = 0; i < folder.size(); ++i)
        if (folder[i].compare(names[i], Qt::CaseInsensitive) != 0)
            return std::nullopt;
    const QStringList rest = names.mid(folder.size());
    if (rest.isEmpty())
        return m_programHost;
    struct stat st;
    // The first name below the program folder decides for the whole path. If the user's folder has
    // "logs", then logs\a.txt is looked up there, even when only the program's own "logs" holds
    // a.txt.
    const QString inData = resolveComponent(m_programData, rest.first());
    if (::lstat(QFile::encodeName(inData).constData(), &st) == 0)
        return joinHost(m_programData, rest);
    const QString inProgram = resolveComponent(m_programHost, rest.first());
    if (::lstat(QFile::encodeName(inProgram).constData(), &st) == 0)
        return joinHost(m_programHost, rest);
    return joinHost(m_programData, rest);
}

void Machine::setElevated(bool on) { m_elevated = on; }

QString Machine::statePath(const QString &name) const
{
    // Made on each call, so that a lock or state file can be created at the returned path straight
    // away.
    QDir().mkpath(m_dir + "/state");
    return m_dir + "/state/" + name;
}

const DriveDesc *Machine::drive(QChar letter) const
{
    // The pointer leads into m_drives and lasts only until that list is replaced.
    for (const DriveDesc &d : m_drives)
        if (d.letter == letter.toUpper())
            return &d;
    return nullptr;
}

std::optional<QString> Machine::toHost(const QString &winPath) const
{
    return toHost(winpath::PathValue::parse(winPath));
}

std::optional<QString> Machine::toHost(const winpath::PathValue &value) const
{
    const DriveDesc *d = value.isValid() ? drive(value.drive()) : nullptr;
    // A drive without a host folder, such as one with just a raw path, has no host paths.
    if (!d || d->hostRoot.isEmpty())
        return std::nullopt;
    // Asked before mounts and drive root, which would otherwise lead to the plain host folder of
    // that name. The root goes in front because the program folder's components include it and
    // names() does not.
    if (const auto inProgramFolder = programFolderHost(QStringList{value.root()} + value.names()))
        return inProgramFolder;
    const QStringList &names = value.names();
    // The names covered by the prefix are dropped: with "Users\ann" on /home/ann,
    // Users\ann\Docs\a.txt leaves Docs and a.txt to resolve there.
    if (const DriveMount *m = mountFor(*d, names))
        return joinHost(m->hostPath, names.mid(m->prefix.split(u'\\', Qt::SkipEmptyParts).size()));
    return joinHost(d->hostRoot, names);
}

// Compares name by name, so "Users\ann" does not match Users\anna. An empty prefix matches every
// path, and null means that the drive's own root applies.
const DriveMount *mountFor(const DriveDesc &drive, const QStringList &names)
{
    for (const DriveMount &m : drive.mounts) {
        const QStringList prefix = m.prefix.split(u'\\', Qt::SkipEmptyParts);
        if (prefix.size() > names.size())
            continue;
        bool match = true;
        for (qsizetype i = 0; i < prefix.size() && match; ++i)
            match = prefix[i].compare(names[i], Qt::CaseInsensitive) == 0;
        if (match)
            return &m;
    }
    return nullptr;
}

// The longest host folder containing the path wins. With C on "/" and a mount of /home/ann at
// Users\ann, /home/ann/a.txt first matches with length 1, then with 9, and gives
// "C:\Users\ann\a.txt". A path outside all of them gives an empty string.
QString Machine::fromHost(const QString &hostPath) const
{
    const QString p = QDir::cleanPath(QFileInfo(hostPath).absoluteFilePath());
    QString best;
    qsizetype bestLen = -1;
    auto consider = [&](QChar letter, const QString &prefix, QString host) {
        host = QDir::cleanPath(host);
        const bool isRoot = host == u"/";
        if (!(p == host || isRoot || p.startsWith(host + u'/')))
            return;
        // On equal length the first one stays, so a described drive goes before a host drive with
        // the same folder, as m_drives lists the described ones first.
        if (host.size() <= bestLen)
            return;
        bestLen = host.size();
        // "/" already ends in the slash that other folders need skipped, hence 1 and not size + 1.
        QString rest = isRoot ? p.mid(1) : p.mid(host.size() + 1);
        QString win = QString(letter) + QStringLiteral(":\\");
        if (!prefix.isEmpty())
            win = winpath::join(win, prefix);
        best = rest.isEmpty() ? win : winpath::join(win, winpath::toNative(rest));
    };
    // The program folder's two host folders go by its own name before any drive's.
    for (const QString &host : {m_programData, m_programHost}) {
        if (!within(host, p))
            continue;
        const QString rest = p.mid(host.size() + 1);
        return rest.isEmpty() ? m_programDir : winpath::join(m_programDir, winpath::toNative(rest));
    }
    for (const DriveDesc &d : m_drives) {
        if (!d.hostRoot.isEmpty())
            consider(d.letter, QString(), d.hostRoot);
        for (const DriveMount &m : d.mounts)
            consider(d.letter, m.prefix, m.hostPath);
    }
    return best;
}

} // namespace platform
