#include "traces/apps/OtherAppTraces.h"

#include "platform/FileSystem.h"
#include "traces/TraceHost.h"
#include "traces/apps/OtherAppTable.h"

#include <QRegularExpression>

using namespace otherapps;

namespace {

const QString kIconFolder = QStringLiteral(":/images/Images/Applications/OtherAppImages/");

platform::Hive hiveOf(uint64_t root)
{
    switch (root) {
    case kTraceHkcu: return platform::Hive::CurrentUser;
    case kTraceHkcr: return platform::Hive::ClassesRoot;
    default: return platform::Hive::LocalMachine;
    }
}

// A program file is only ever looked for at an absolute drive path: a bare or relative name
// would be looked up in the program's own working folder.
bool absoluteDrivePath(const QString &path)
{
    static const QRegularExpression drive(QStringLiteral("^[A-Za-z]:\\\\"));
    return drive.match(path).hasMatch();
}

// The text up to and including the first `name` (any case), without double quotes; "" when
// the text does not hold the name.
QString cutAfter(const QString &text, const QString &name)
{
    const qsizetype at = text.indexOf(name, 0, Qt::CaseInsensitive);
    if (at < 0)
        return {};
    return text.left(at + name.size()).remove(u'"').trimmed();
}

// The program file and the registry key that names it, for one candidate.
struct Found {
    QString file;
    QString key;
};

Found probe(const Candidate &c)
{
    const platform::Hive hive = hiveOf(c.root);
    const QString key = QString::fromUtf16(c.key);
    switch (c.probe) {
    case Probe::Command:
        return {cutAfter(RegistryFunction::ReadStringValue(hive, key, QString()), QString::fromUtf16(c.name)), key};
    case Probe::ValueFile: {
        const QString value = RegistryFunction::ReadStringValue(hive, key, QString::fromUtf16(c.name));
        if (value.isEmpty())
            return {};
        return {QString(value + QString::fromUtf16(c.suffix)).replace(u'/', u'\\'), key};
    }
    case Probe::JavaRuntime: {
        const QString version = RegistryFunction::ReadStringValue(hive, key, QStringLiteral("CurrentVersion"));
        if (version.isEmpty() || version.contains(u'\\'))
            return {};
        const QString sub = key + u'\\' + version;
        return {RegistryFunction::ReadStringValue(hive, sub, QStringLiteral("RuntimeLib")), sub};
    }
    case Probe::FixedFile:
        return {key, QString()};
    case Probe::MainApp:
        break;
    }
    return {};
}

} // namespace

bool OtherAppTraces::CollectTraces(int parentId)
{
    for (const App &app : apps()) {
        NewPathList();
        const QString name = QString::fromUtf16(app.name);
        if (!findInstalled(app, parentId)) {
            AddAppNode(name, parentId, app.id, false, kIconFolder + QString::fromUtf16(app.icon));
            continue;
        }
        AddUserNodes(app.id);
        collectCategories(app);
    }
    NewPathList();
    return true;
}

bool OtherAppTraces::findInstalled(const App &app, int32_t parentId)
{
    const QString name = QString::fromUtf16(app.name);
    const QString icon = kIconFolder + QString::fromUtf16(app.icon);
    for (const Candidate &c : app.candidates) {
        if (c.probe == Probe::MainApp) {
            if (findMainApp(c, name, parentId, app.id, icon))
                return true;
            continue;
        }
        const Found found = probe(c);
        if (!absoluteDrivePath(found.file))
            continue;
        if (c.probe == Probe::FixedFile) {
            if (!platform::fs::isFile(found.file))
                continue;
            return AddAppNode(name, parentId, app.id, true, icon);
        }
        NewPathList();
        AddPath(c.root, found.file, found.key, false);
        if (AddInstalledAppNode(c.root, name, parentId, app.id, icon))
            return true;
    }
    return false;
}

bool OtherAppTraces::findMainApp(const Candidate &c, const QString &name, int32_t parentId, int32_t id,
                                 const QString &icon)
{
    const platform::Hive hive = hiveOf(c.root);
    const QString base = QString::fromUtf16(c.key);
    QStringList versions;
    // An application that is not installed has no key: listed only where it is, without a warning.
    platform::RegKey probe;
    if (probe.open(hive, base, platform::kKeyRead) == platform::kErrorSuccess)
        EnumSubKeys(hive, base, versions);
    for (const QString &version : std::as_const(versions)) {
        const QString key = base + u'\\' + version + u'\\' + QString::fromUtf16(c.name);
        const QString file = ReadStringValue(hive, key, QString());
        if (!absoluteDrivePath(file))
            continue;
        if (platform::fs::isFile(file)) {
            NewPathList();
            AddPath(c.root, file, key, false);
            if (AddInstalledAppNode(c.root, name, parentId, id, icon))
                return true;
            continue;
        }
        // A program file gone from a folder that is still there counts as installed.
        if (RegistryFunction::IsDirectory(file.left(file.lastIndexOf(u'\\'))))
            return AddAppNode(name, parentId, id, true, icon);
    }
    return false;
}

void OtherAppTraces::collectCategories(const App &app)
{
    const uint32_t build = m_host.windowsBuild();
    for (const UserProfileRecord &p : std::as_const(m_host.userProfiles())) {
        for (const Category &c : app.categories) {
            NewPathList();
            const QString text = QString::fromUtf16(c.location.text);
            switch (c.location.base) {
            case Base::Roaming: AddLocation(p.m_roamingPath + text); break;
            case Base::Local: AddLocation(p.m_localPath + text); break;
            case Base::LocalLow:
                // Builds before 2196 have neither layout: no location rather than a bare literal.
                if (build > 5999)
                    AddLocation(p.m_localPath + QStringLiteral("Low") + text);
                else if (build >= 2196)
                    AddLocation(p.m_localPath + text);
                break;
            case Base::UserKey: AddUserKey(p.m_sid, text.mid(1)); break;
            }
            const int32_t id = c.pooledId ? overflowId() : p.m_userNodeId + c.offset;
            AddTraceItem(pick(c.names), p.m_userNodeId, id, kFolderIcon);
        }
    }
}
