#pragma once
#include "FakeMachine.h"
#include "traces/TraceHost.h"
#include "traces/TracesCatalogue.h"

#include <QString>
#include <QStringList>

namespace tracetest {

constexpr const char *kProfileList = "HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion\\ProfileList\\";

// A ProfileList entry in the registry's text form; the path is written as given.
inline QString profileEntry(const QString &sid, const QString &imagePath, bool expandable = false)
{
    QString escaped = imagePath;
    escaped.replace("\\", "\\\\").replace("\"", "\\\"");
    return "[" + QString::fromLatin1(kProfileList) + sid + "]\n\"ProfileImagePath\"=" + (expandable ? "expand:" : "")
           + "\"" + escaped + "\"\n";
}

// Text escaped for a string of the registry's text form.
inline QString regEscaped(QString s) { return s.replace("\\", "\\\\").replace("\"", "\\\""); }

// A key with one string value in the registry's text form ("" names the default value).
inline QString regValue(const QString &key, const QString &name, const QString &value)
{
    return "[" + key + "]\n" + (name.isEmpty() ? QString("@") : "\"" + name + "\"") + "=\"" + regEscaped(value) + "\"\n";
}

inline const QString kBobSid = "S-1-5-21-1111111111-2222222222-3333333333-1002";

// alice (the running user) and bob, the registry text and the files given, each holding
// `content`; build: the Windows build the machine reports (0: the machine's own).
inline void twoProfiles(FakeMachine &m, const QString &registry, const QStringList &files, int build = 6000,
                        const QByteArray &content = "x")
{
    m.addProfile("bob", kBobSid);
    if (build != 0)
        m.setFact("buildNumber", build);
    m.seedRegistry(profileEntry(m.userSid(), "C:\\Users\\alice") + profileEntry(kBobSid, "C:\\Users\\bob") + registry);
    m.install();
    for (const QString &f : files)
        m.writeFile(f, content);
}

// The same with ProgramFiles set and the files starting as programs do.
inline void twoUserMachine(FakeMachine &m, const QString &registry, const QStringList &files)
{
    m.setEnv("ProgramFiles", "C:\\Program Files");
    twoProfiles(m, registry, files, 0, "MZ");
}

// The lines of a dump whose id lies in [first, last].
inline QStringList linesBetween(const QString &dump, int first, int last)
{
    QStringList out;
    for (const QString &line : dump.split('\n', Qt::SkipEmptyParts)) {
        const int id = line.section('\t', 0, 0).toInt();
        if (id >= first && id <= last)
            out << line;
    }
    return out;
}

// One node line: id, parent, enabled, name and locations joined by tabs.
inline QString line(int id, int parent, bool enabled, const QString &name, const QStringList &locations = {})
{
    QStringList fields{QString::number(id), QString::number(parent), enabled ? "1" : "0", name};
    return (fields + locations).join('\t');
}

// The nodes below one node, as "id name" in the order they were appended.
inline QStringList childNodes(const TraceItem *head, int parent)
{
    QStringList out;
    for (const TraceItem *n = head; n; n = n->m_next)
        if (n->m_parentId == parent)
            out << QString::number(n->m_id) + " " + n->m_name;
    return out;
}

// Records what the catalogue tells the log.
class RecordingHost : public MachineTraceHost {
public:
    using MachineTraceHost::MachineTraceHost;
    void tell(const QString &l) override { told << l; }
    QStringList told;
};

// A catalogue built on the current machine, and the locations of one of its nodes.
struct BuiltCatalogue {
    explicit BuiltCatalogue(int languageIndex = 0) : host(languageIndex) { catalogue.build(); }
    QStringList locations(int id) const { return linesBetween(catalogue.dump(), id, id).value(0).split('\t').mid(4); }
    QString name(int id) const { return linesBetween(catalogue.dump(), id, id).value(0).section('\t', 3, 3); }

    RecordingHost host;
    TracesCatalogue catalogue{host};
};

} // namespace tracetest
