// What some other applications' categories need besides the profile's folders and hive: their
// version keys and folders, install folder and VirtualStore copy, read per profile. Nothing here
// writes.
#include "app/PathUtilities.h"
#include "platform/FileSystem.h"
#include "platform/ShellFolders.h"
#include "traces/TraceHost.h"
#include "traces/TraceLocations.h"
#include "traces/apps/OtherAppTable.h"
#include "traces/apps/OtherAppTraces.h"

#include <QRegularExpression>

using namespace otherapps;
using Prepared = OtherAppTraces::Prepared;

namespace {

constexpr platform::Hive kUsers = platform::Hive::Users;

QStringList subKeys(const QString &key)
{
    QStringList names;
    if (RegistryFunction::KeyExists64(kUsers, key))
        RegistryFunction::EnumSubKeys(kUsers, key, names);
    return names;
}

// "<key>\<name>" for every sub-key name (empty names left out: they would give "\\" in a key).
QStringList versionKeys(const QString &key)
{
    QStringList out;
    for (const QString &n : subKeys(key))
        if (!n.isEmpty())
            out << key + u'\\' + n;
    return out;
}

// A path that another user's registry names is taken only when it is a file inside that user's
// profile, reached through real folders (no link on the way): never a folder, never elsewhere.
bool fileInsideProfile(const QString &path, const QString &profile)
{
    if (profile.isEmpty() || !tracelocations::refusal(path).isEmpty() || path.endsWith(u'*'))
        return false;
    if (!path.startsWith(profile + u'\\', Qt::CaseInsensitive))
        return false;
    const QStringList names = path.mid(profile.size() + 1).split(u'\\');
    QString at = profile;
    for (qsizetype i = 0; i + 1 < names.size(); ++i) {
        at += u'\\' + names[i];
        if (!platform::fs::isDir(at))
            return false;
    }
    return platform::fs::isFile(path);
}

// A registry name that may stand as one folder name.
bool plainFolderName(const QString &name)
{
    static const QRegularExpression bad(QStringLiteral("[\\\\/:*?\"<>|]"));
    return !name.isEmpty() && name != u"." && name != u".." && !name.contains(bad);
}

// The VirtualStore copy of a folder below the program-files folder ("" when it is not below it).
QString virtualStore(const QString &folder, const QString &programs, const QString &local)
{
    if (programs.isEmpty() || !folder.contains(programs, Qt::CaseInsensitive))
        return {};
    return local + QStringLiteral("\\VirtualStore") + programs.mid(programs.lastIndexOf(u'\\'));
}

// Every %NAME% replaced by the variable's value ("" when it is not set).
QString expandVariables(QString text)
{
    static const QRegularExpression var(QStringLiteral("%([^%]+)%"));
    qsizetype from = 0;
    for (;;) {
        const QRegularExpressionMatch m = var.match(text, from);
        if (!m.hasMatch())
            return text;
        from = m.capturedEnd();
        text.replace(m.captured(0), platform::env::value(m.captured(1)));
    }
}

void prepareWinAce(const UserProfileRecord &p, const QString &programs, Prepared &out)
{
    platform::RegKey key;
    if (key.open(kUsers, p.m_sid + QStringLiteral("\\Software\\e-merge\\WinAce\\2.0\\MRU Items")) == platform::kErrorSuccess) {
        platform::RegValue v;
        for (uint32_t i = 0; key.enumValue(i, &v) == platform::kErrorSuccess; ++i) {
            if (v.type != platform::kRegSz)
                continue;
            const QString data = platform::RegKey::stringFromData(v.data);
            if ((data.contains(u'\\') || data.contains(u':')) && fileInsideProfile(data, p.m_profilePath))
                out.folders << data;
        }
    }
    const QString install = RegistryFunction::ReadStringValue(kUsers, p.m_sid + QStringLiteral("\\Software\\e-merge\\WinAce"),
                                                              QStringLiteral("Path"));
    // The profile's hive names the folder, and any user writes their own hive: its action log is
    // taken only beside the program itself (else another user's folder could be named), never
    // at a drive root.
    const qsizetype slash = install.lastIndexOf(u'\\');
    const QString folder = slash >= 0 ? install.left(slash) : install;
    if (folder.isEmpty() || !tracelocations::refusal(folder).isEmpty() || !platform::fs::isDir(folder)
        || install.mid(slash + 1).compare(QStringLiteral("winace.exe"), Qt::CaseInsensitive) != 0
        || !platform::fs::isFile(install))
        return;
    out.install = folder;
    out.store = virtualStore(out.install, programs, p.m_localPath);
}

void prepareIrfanView(const UserProfileRecord &p, const QString &programs, Prepared &out)
{
    const QString command = RegistryFunction::ReadStringValue(
        platform::Hive::LocalMachine, QStringLiteral("SOFTWARE\\Classes\\IrfanView\\shell\\open\\command"), QString());
    QString ini = command;
    for (const char16_t *exe : {u"i_view32", u"i_view64"}) {
        const qsizetype at = command.indexOf(QString::fromUtf16(exe) + QStringLiteral(".exe"));
        if (at >= 0) {
            ini = command.left(at) + QString::fromUtf16(exe) + QStringLiteral(".ini");
            break;
        }
    }
    ini.remove(u'"');
    QString folder;
    QByteArray bytes;
    if (tracelocations::refusal(ini).isEmpty() && platform::fs::isFile(ini) && platform::fs::readAll(ini, &bytes)) {
        for (const QString &line : QString::fromLocal8Bit(bytes).split(u'\n')) {
            if (line.startsWith(QStringLiteral("INI_Folder="))) {
                folder = line.mid(line.indexOf(u'=') + 1).trimmed();
                break;
            }
        }
    }
    if (!folder.isEmpty()) {
        folder = expandVariables(folder);
        if (folder.contains(QStringLiteral("Users"), Qt::CaseInsensitive)) {
            // The running user's folder carried over to this profile.
            const QString part = pathutil::profileRelativePath(folder);
            folder = p.m_profilePath + (part.startsWith(u'\\') ? part : QString());
        }
        // Never the drive's root (its files would be the root's).
        if (tracelocations::refusal(folder).isEmpty())
            out.install = folder;
        return;
    }
    if (ini.contains(u'\\'))
        out.install = ini.left(ini.lastIndexOf(u'\\'));
    const QString store = virtualStore(ini, programs, p.m_localPath);
    if (!store.isEmpty())
        out.store = store + QStringLiteral("\\IrfanView");
}

// "<sid>\Software\Nero\<N>\<M>" with N not sorting before "Nero" and M not before "Vision"; its
// folder part "\Nero\<N>\<M>" below Roaming and Local. A name that cannot stand as one folder
// name is left out (it would reach another folder).
void prepareNero(const UserProfileRecord &p, Prepared &out)
{
    const QString base = p.m_sid + QStringLiteral("\\Software\\Nero");
    for (const QString &n : subKeys(base)) {
        if (QString::compare(QStringLiteral("Nero"), n, Qt::CaseSensitive) > 0)
            continue;
        for (const QString &m : subKeys(base + u'\\' + n)) {
            if (QString::compare(QStringLiteral("Vision"), m, Qt::CaseSensitive) > 0)
                continue;
            if (!plainFolderName(n) || !plainFolderName(m))
                continue;
            out.keys << base + u'\\' + n + u'\\' + m;
            out.parts << QStringLiteral("\\Nero\\") + n + u'\\' + m;
        }
    }
}

} // namespace

OtherAppTraces::Prepared OtherAppTraces::prepare(const App &app, const UserProfileRecord &p) const
{
    Prepared out;
    const QString programs = m_host.specialFolder(platform::Csidl::ProgramFiles);
    const QString software = p.m_sid + QStringLiteral("\\Software\\");
    switch (app.prep) {
    case Prep::None: break;
    case Prep::WinAce: prepareWinAce(p, programs, out); break;
    case Prep::OpenOffice:
        out.folders = ListSubFolders(p.m_roamingPath + QStringLiteral("\\OpenOffice"))
                      + ListSubFolders(p.m_roamingPath + QStringLiteral("\\OpenOffice.org"));
        break;
    case Prep::SpeedCommander: out.folders = ListSubFolders(p.m_roamingPath + QStringLiteral("\\SpeedProject")); break;
    case Prep::AdobeAcrobat:
        out.keys = versionKeys(software + QStringLiteral("Adobe\\Adobe Acrobat"));
        out.skip = out.keys.isEmpty();
        break;
    case Prep::Photoshop: out.keys = versionKeys(software + QStringLiteral("Adobe\\Photoshop")); break;
    case Prep::Nero: prepareNero(p, out); break;
    case Prep::IrfanView: prepareIrfanView(p, programs, out); break;
    case Prep::Snagit: out.keys = versionKeys(software + QStringLiteral("TechSmith\\SnagIt")); break;
    case Prep::PaintShopPro:
        out.folders = ListSubFolders(p.m_localPath + QStringLiteral("\\Corel PaintShop Pro"));
        out.keys = versionKeys(software + QStringLiteral("Corel\\PaintShop Pro"));
        break;
    case Prep::AcrobatReader:
        for (const char16_t *v : {u"DC", u"2020", u"2017", u"11.0"})
            out.keys << software + QStringLiteral("Adobe\\Acrobat Reader\\") + QString::fromUtf16(v);
        break;
    }
    return out;
}
