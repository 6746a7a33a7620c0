#include "Machine.h"
#include "FsNameIndex.h"
#include "FsResolve.h"
#include "FsShortNames.h"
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
    QFileInfo exe(QFile::symLinkTarget("/proc/self/exe"));
    return exe.absolutePath();
}

QString defaultDescriptionDir()
{
    QString base = qEnvironmentVariable("XDG_DATA_HOME");
    if (base.isEmpty())
        base = QDir::homePath() + "/.local/share";
    return base + "/KestrovaFileEraser/machine";
}

// Resolves one name inside a host folder without case, preferring the exact spelling.
QString resolveComponent(const QString &hostDir, const QString &name)
{
    QString exact = hostDir + u'/' + name;
    struct stat st;
    if (lstat(QFile::encodeName(exact).constData(), &st) == 0)
        return exact;
    QString found;
    QString indexed;
    const fsinternal::NameMatch known = fsinternal::findCaseVariant(hostDir, name, &indexed);
    if (known == fsinternal::NameMatch::Found) {
        found = hostDir + u'/' + indexed;
    } else if (known == fsinternal::NameMatch::Unknown) {
        // "" is the root here, not the current folder.
        DIR *dir = opendir(QFile::encodeName(hostDir.isEmpty() ? u"/"_qs : hostDir).constData());
        if (!dir)
            return exact;
        while (const dirent *e = readdir(dir)) {
            const QString n = QFile::decodeName(e->d_name);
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
    return found.isEmpty() ? exact : found;
}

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
    QMutexLocker lock(&g_machineMutex);
    if (!s_current) {
        QString dir = qEnvironmentVariable("KVF_MACHINE");
        if (dir.isEmpty()) {
            dir = defaultDescriptionDir();
            if (!QFile::exists(dir + "/machine.json"))
                createDefault(dir);
        }
        s_current.reset(new Machine);
        s_current->read(dir);
    }
    return *s_current;
}

void Machine::load(const QString &descriptionDir)
{
    QMutexLocker lock(&g_machineMutex);
    s_current.reset(new Machine);
    s_current->read(descriptionDir);
}

void Machine::createDefault(const QString &dir)
{
    QDir().mkpath(dir + "/state");
    const QString user = hostUserName();
    const QString home = QDir::homePath();
    QJsonObject c{{"letter", "C"}, {"host", "/"}, {"type", kDriveFixed}, {"label", ""},
                  {"fileSystem", "NTFS"}, {"serial", 0x4B56},
                  {"mounts", QJsonArray{QJsonObject{{"prefix", "Users\\" + user}, {"host", home}}}}};
    const QString profile = "C:\\Users\\" + user;
    const QString sid = QString("S-1-5-21-3623811015-3361044348-30300820-%1").arg(1000 + geteuid());
    QJsonObject json{
        {"user", QJsonObject{{"name", user}, {"sid", sid}, {"profile", profile}}},
        {"computerName", QSysInfo::machineHostName().toUpper()},
        {"elevated", geteuid() == 0},
        {"drives", QJsonArray{c}},
        {"profiles", QJsonArray{QJsonObject{{"name", user}, {"sid", sid}, {"path", profile}}}},
    };
    fsimpl::replaceFile(dir + "/machine.json", QJsonDocument(json).toJson(), true);
}

void Machine::read(const QString &dir)
{
    m_dir = QDir(dir).absolutePath();
    QFile f(m_dir + "/machine.json");
    if (f.open(QIODevice::ReadOnly))
        m_json = QJsonDocument::fromJson(f.readAll()).object();
    const QJsonObject user = m_json.value("user").toObject();
    m_userName = user.value("name").toString(hostUserName());
    m_userSid = user.value("sid").toString("S-1-5-21-0-0-0-1001");
    m_computerName = m_json.value("computerName").toString("KVF-PC");
    m_elevated = m_json.value("elevated").toBool(false);

    m_drives.clear();
    for (const QJsonValue &v : m_json.value("drives").toArray()) {
        const QJsonObject o = v.toObject();
        DriveDesc d;
        d.letter = o.value("letter").toString("C").at(0).toUpper();
        d.hostRoot = o.value("host").toString();
        d.rawPath = o.value("raw").toString();
        d.type = o.value("type").toInt(kDriveFixed);
        d.label = o.value("label").toString();
        d.fileSystem = o.value("fileSystem").toString("NTFS");
        d.serial = quint32(o.value("serial").toDouble(0));
        d.locked = o.value("locked").toBool(false);
        d.notReady = o.value("notReady").toBool(false);
        d.quota = qint64(o.value("quota").toDouble(0));
        for (const QJsonValue &m : o.value("mounts").toArray())
            d.mounts.append({winpath::clean(m.toObject().value("prefix").toString()), m.toObject().value("host").toString()});
        std::sort(d.mounts.begin(), d.mounts.end(), [](const DriveMount &a, const DriveMount &b) {
            return a.prefix.size() > b.prefix.size();
        });
        m_drives.append(d);
    }

    // "disks": ["/img0", ...] (index = position) or [{"index": 3, "raw": "/img3"}, ...]
    m_disks.clear();
    const QJsonArray disks = m_json.value("disks").toArray();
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
    if (m_programDir.isEmpty())
        m_programDir = fromHost(exeDir());
}

void Machine::setElevated(bool on) { m_elevated = on; }

QString Machine::statePath(const QString &name) const
{
    QDir().mkpath(m_dir + "/state");
    return m_dir + "/state/" + name;
}

const DriveDesc *Machine::drive(QChar letter) const
{
    for (const DriveDesc &d : m_drives)
        if (d.letter == letter.toUpper())
            return &d;
    return nullptr;
}

std::optional<QString> Machine::toHost(const QString &winPath) const
{
    if (!winpath::isAbsolute(winPath) || winpath::isDevicePath(winPath))
        return std::nullopt;
    const QChar letter = winpath::driveLetter(winPath);
    const DriveDesc *d = letter.isNull() ? nullptr : drive(letter);
    if (!d || d->hostRoot.isEmpty())
        return std::nullopt;
    QStringList names = winpath::components(winPath);
    names.removeFirst();   // the root
    if (const DriveMount *m = mountFor(*d, names))
        return joinHost(m->hostPath, names.mid(m->prefix.split(u'\\', Qt::SkipEmptyParts).size()));
    return joinHost(d->hostRoot, names);
}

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
        if (host.size() <= bestLen)
            return;
        bestLen = host.size();
        QString rest = isRoot ? p.mid(1) : p.mid(host.size() + 1);
        QString win = QString(letter) + QStringLiteral(":\\");
        if (!prefix.isEmpty())
            win = winpath::join(win, prefix);
        best = rest.isEmpty() ? win : winpath::join(win, winpath::toNative(rest));
    };
    for (const DriveDesc &d : m_drives) {
        if (!d.hostRoot.isEmpty())
            consider(d.letter, QString(), d.hostRoot);
        for (const DriveMount &m : d.mounts)
            consider(d.letter, m.prefix, m.hostPath);
    }
    return best;
}

} // namespace platform
