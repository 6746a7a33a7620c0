/*
 * Builds a pretend Windows machine in a temporary folder: a JSON description, a host folder for
 * each drive and registry text. Before install() the setters only collect values; install() writes
 * machine.json, loads it and seeds the registry. After that, setters ending in described() rewrite
 * and reload the description at once, while the others change only the values held here until the
 * next rewrite. The file helpers turn Windows paths into host paths under the same folder.
 */
#include "FakeMachine.h"
#include "platform/Machine.h"
#include "platform/Registry.h"
#include "platform/WinPath.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>

namespace {
QString tempBase()
{
    QString base = qEnvironmentVariable("KVF_TEST_TMP");
    if (base.isEmpty())
        base = QDir::tempPath();
    // The base must exist before a temporary folder can be made inside it, and KVF_TEST_TMP may
    // name one that does not.
    QDir().mkpath(base);
    return base + "/machine-XXXXXX";
}
} // namespace

FakeMachine::FakeMachine(const QString &userName)
    : m_tmp(tempBase()), m_user(userName), m_sid("S-1-5-21-1111111111-2222222222-3333333333-1001"),
      m_programDir("C:\\Program Files\\Kestrova File Eraser")
{
    m_json["user"] = QJsonObject{{"name", m_user}, {"sid", m_sid}, {"profile", "C:\\Users\\" + m_user}};
    m_json["computerName"] = "KVF-TEST";
    m_json["elevated"] = false;
    m_profiles.append(QJsonObject{{"name", m_user}, {"sid", m_sid}, {"path", "C:\\Users\\" + m_user}});
    // The profiles and the program folder lie on C:, so a machine starts with that drive; adding C
    // again replaces this entry.
    addDrive('C', "NTFS", "");
    m_json["options"] = QJsonObject{{"recordOpenedUrls", true}, {"privateDatabase", false}};
    // Scheduled tasks: the built program and its launcher, and triggers kept in the store only
    // (a test never reaches the user's own crontab or timers unless it asks for them).
    const QString bin = qEnvironmentVariable("KVF_BIN_DIR");
    if (!bin.isEmpty())
        setOption("programFile", bin + "/kvf").setOption("taskLauncher", bin + "/kvf-schtasks");
    setOption("taskTrigger", "record");
    // taskkill ends only programs the test placed in the machine's folder, never the user's own.
    setOption("taskkillScope", m_tmp.path());
}

FakeMachine &FakeMachine::addDrive(const Drive &d)
{
    // The host folder is made at once, even before install(), so files can be put on the drive
    // while the machine is still being set up.
    const QString host = m_tmp.path() + "/drives/" + d.letter.toUpper();
    QDir().mkpath(host);
    // The serial follows from the letter, so it is the same in each run: C is 0x43 and gives
    // 0x1043. The quota goes in as a double, as JSON numbers do, which is exact up to 2^53.
    QJsonObject o{{"letter", QString(d.letter.toUpper())}, {"host", host}, {"type", d.type},
                  {"label", d.label}, {"fileSystem", d.fileSystem}, {"quota", double(d.quota)},
                  {"serial", double(0x1000 + d.letter.toUpper().unicode())},
                  {"locked", d.locked}, {"notReady", d.notReady}};
    if (!d.raw.isEmpty())
        o["raw"] = d.raw;
    // One entry for each letter: a second drive with the same letter takes the first one's place,
    // and mounts added to the old entry are lost.
    for (qsizetype i = 0; i < m_drives.size(); ++i)
        if (m_drives[i].toObject().value("letter").toString() == QString(d.letter.toUpper())) {
            m_drives[i] = o;
            return *this;
        }
    m_drives.append(o);
    return *this;
}

FakeMachine &FakeMachine::addDrive(QChar letter, const QString &fileSystem, const QString &label)
{
    Drive d;
    d.letter = letter;
    d.fileSystem = fileSystem;
    d.label = label;
    return addDrive(d);
}

FakeMachine &FakeMachine::addProfile(const QString &userName, const QString &sid)
{
    // The machine's own user is already in the list and has 1001, so the first added profile gets
    // 1002 + 1 = 1003 and the next 1004.
    QString s = sid.isEmpty() ? QString("S-1-5-21-1111111111-2222222222-3333333333-%1").arg(1002 + m_profiles.size()) : sid;
    m_profiles.append(QJsonObject{{"name", userName}, {"sid", s}, {"path", "C:\\Users\\" + userName}});
    makeDir("C:\\Users\\" + userName);
    return *this;
}

FakeMachine &FakeMachine::setElevated(bool on) { m_json["elevated"] = on; return *this; }

namespace {
void setIn(QJsonObject &json, const QString &section, const QString &name, const QJsonValue &v)
{
    // toObject() gives a copy, so the changed section has to be stored back. A section not there
    // yet starts as an empty object.
    QJsonObject o = json.value(section).toObject();
    o[name] = v;
    json[section] = o;
}
} // namespace

// This setter and the ones down to setProgramDir do not reload: called after install(), they show
// only once something else calls described(), such as setDriveHost().
FakeMachine &FakeMachine::setShellFolder(const QString &n, const QString &p) { setIn(m_json, "shellFolders", n, p); return *this; }
FakeMachine &FakeMachine::setEnv(const QString &n, const QString &v) { setIn(m_json, "environment", n, v); return *this; }
FakeMachine &FakeMachine::setFact(const QString &n, const QJsonValue &v) { setIn(m_json, "facts", n, v); return *this; }
FakeMachine &FakeMachine::setOption(const QString &n, const QJsonValue &v) { setIn(m_json, "options", n, v); return *this; }
FakeMachine &FakeMachine::setProgramDir(const QString &p) { m_programDir = p; return *this; }

FakeMachine &FakeMachine::setProgramData(const QString &hostData, const QString &hostProgram)
{
    m_json["programData"] = hostData;
    m_json["programHost"] = hostProgram;
    return described();
}

FakeMachine &FakeMachine::setHostDrives(const QString &mounts, const QString &sys, const QString &dev)
{
    // Starts from an empty object, so a second call replaces all three paths; one left empty is
    // absent from the description.
    QJsonObject h;
    for (const auto &[name, value] : {std::pair{"mounts", mounts}, {"sys", sys}, {"dev", dev}})
        if (!value.isEmpty())
            h[name] = value;
    m_json["hostDrives"] = h;
    return described();
}

FakeMachine &FakeMachine::seedRegistry(const QString &text)
{
    // Until the machine is installed the text is only gathered, and install() seeds it elevated.
    // Afterwards it is seeded at once, with whatever elevation the machine then has.
    if (m_installed)
        platform::registry::seed(text);
    else
        m_registrySeed += text + "\n";
    return *this;
}

FakeMachine &FakeMachine::editDrive(QChar letter, const QString &field, const QJsonValue &value)
{
    // The array hands out copies, so the edited drive is put back in its place. A letter that is
    // not there changes nothing.
    for (qsizetype i = 0; i < m_drives.size(); ++i) {
        QJsonObject d = m_drives[i].toObject();
        if (d.value("letter").toString() == QString(letter.toUpper())) {
            d[field] = value;
            m_drives[i] = d;
        }
    }
    return described();
}

FakeMachine &FakeMachine::setDriveHost(QChar letter, const QString &hostFolder) { return editDrive(letter, "host", hostFolder); }
FakeMachine &FakeMachine::setDriveRaw(QChar letter, const QString &image) { return editDrive(letter, "raw", image); }

FakeMachine &FakeMachine::addMount(QChar letter, const QString &prefix, const QString &hostFolder)
{
    // The drive's present mounts are read first because editDrive replaces the whole field;
    // without that, each new mount would drop the earlier ones.
    QJsonArray mounts;
    for (const QJsonValue &d : std::as_const(m_drives))
        if (d.toObject().value("letter").toString() == QString(letter.toUpper()))
            mounts = d.toObject().value("mounts").toArray();
    mounts.append(QJsonObject{{"prefix", prefix}, {"host", hostFolder}});
    return editDrive(letter, "mounts", mounts);
}

FakeMachine &FakeMachine::setDisk(int index, const QString &image)
{
    // Any entry with this index goes first, so an index has one image. removeAt moves the rest
    // down, and i-- keeps the loop from skipping the entry that moved up into the gap.
    for (qsizetype i = 0; i < m_disks.size(); ++i)
        if (m_disks[i].toObject().value("index").toInt() == index)
            m_disks.removeAt(i--);
    m_disks.append(QJsonObject{{"index", index}, {"raw", image}});
    return described();
}

FakeMachine &FakeMachine::described()
{
    // Before install() there is nothing loaded to refresh. Afterwards the file is written first,
    // so that the reload sees the new values.
    if (m_installed) {
        writeDescription();
        platform::Machine::load(m_tmp.path());
    }
    return *this;
}

void FakeMachine::writeDescription()
{
    // Drives, profiles and disks are kept in arrays of their own while they are edited and join
    // the rest of the description only here.
    m_json["drives"] = m_drives;
    m_json["profiles"] = m_profiles;
    m_json["programDir"] = m_programDir;
    if (!m_disks.isEmpty())
        m_json["disks"] = m_disks;
    QFile f(m_tmp.path() + "/machine.json");
    f.open(QIODevice::WriteOnly | QIODevice::Truncate);
    f.write(QJsonDocument(m_json).toJson());
}

void FakeMachine::install()
{
    QDir().mkpath(m_tmp.path() + "/state");
    writeDescription();
    // Set in the environment so that programs the test starts afterwards inherit the same machine.
    qputenv("KVF_MACHINE", QFile::encodeName(m_tmp.path()));
    platform::Machine::load(m_tmp.path());
    makeDir("C:\\Users\\" + m_user);
    makeDir(m_programDir);
    // From here on setters reload and registry text is seeded directly, so this is set only once
    // the machine is loaded.
    m_installed = true;
    if (!m_registrySeed.isEmpty()) {
        // The gathered text may hold HKEY_LOCAL_MACHINE keys, so it is seeded as an elevated user,
        // and the elevation the test chose is put back afterwards. Clearing the text keeps a
        // second install() from seeding it again.
        const bool elevated = platform::Machine::current().elevated();
        platform::Machine::current().setElevated(true);
        platform::registry::seed(m_registrySeed);
        platform::Machine::current().setElevated(elevated);
        m_registrySeed.clear();
    }
}

QString FakeMachine::driveHost(QChar letter) const { return m_tmp.path() + "/drives/" + letter.toUpper(); }

// Drops the drive component and joins the rest with slashes: "C:\Users\ann\a.txt" becomes
// drives/C/Users/ann/a.txt in the machine's folder, and a bare drive root becomes the drive's
// folder. Folders given to setDriveHost or addMount are not considered.
QString FakeMachine::host(const QString &winPath) const
{
    const QChar letter = platform::winpath::driveLetter(winPath);
    QStringList names = platform::winpath::components(winPath);
    if (!names.isEmpty())
        names.removeFirst();
    return driveHost(letter) + (names.isEmpty() ? QString() : "/" + names.join('/'));
}

void FakeMachine::writeFile(const QString &winPath, const QByteArray &data) const
{
    const QString h = host(winPath);
    // Opening a file for writing does not create its parent folders, so they are made first.
    QDir().mkpath(QFileInfo(h).absolutePath());
    QFile f(h);
    f.open(QIODevice::WriteOnly | QIODevice::Truncate);
    f.write(data);
}

bool FakeMachine::writeSparse(const QString &winPath, qint64 size) const
{
    // Writing an empty file first creates the parent folders and drops old content; resize then
    // sets the length without writing the data itself.
    writeFile(winPath, QByteArray());
    QFile f(host(winPath));
    return f.open(QIODevice::ReadWrite) && f.resize(size);
}

QByteArray FakeMachine::readFile(const QString &winPath) const
{
    QFile f(host(winPath));
    // A file that is missing and one that is empty both give an empty array; hostExists tells them
    // apart.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QString FakeMachine::readUtf16(const QString &winPath) const
{
    const QByteArray bytes = readFile(winPath);
    // The length is in 16-bit units, so an odd last byte is left out: 7 bytes are read as 3 units.
    return QString::fromUtf16(reinterpret_cast<const char16_t *>(bytes.constData()), bytes.size() / 2);
}

bool FakeMachine::hostExists(const QString &winPath) const { return QFileInfo::exists(host(winPath)); }
void FakeMachine::makeDir(const QString &winPath) const { QDir().mkpath(host(winPath)); }
