/*
 * Builds the tree of trace nodes by running the collectors one after another and merging their
 * nodes into one overall list and a list per tab. build() drops the old state, reads the user
 * profiles, then for each tab adds the top node, lets the collectors work and copies their nodes.
 * Each node has to pass place(), which wants a free id and a parent already placed, so the order
 * of these steps matters. One id pool serves the whole set of collectors and starts again at each
 * release.
 */
#include "traces/TracesCatalogue.h"

#include "app/RegistryFunction.h"
#include "platform/FileSystem.h"
#include "traces/TraceHost.h"
#include "traces/TraceLocations.h"
#include "traces/TraceNames.h"

namespace {

constexpr const char *kProfileListKey = "SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion\\ProfileList";
constexpr qsizetype kExpandChars = 1039;
// Ids of the top nodes. The last three also serve as header types and as the parent ids by which
// addCatalogueNode chooses a tab's list.
constexpr int32_t kEraseNow = 7, kApplications = 4, kInternet = 5, kSystem = 3;

const TraceNames kApplicationTraces{{u"Application Traces", u"アプリケーショントレース", u"Traces d'applications",
                                     u"Anwendungsspuren", u"Rastros aplicaciones", u"Tracce applicazioni", u"Applicatie sporen"}};
const TraceNames kInternetActivity{{u"Internet Activity", u"インターネット活動", u"Activité Internet", u"Internetaktivität",
                                    u"Actividad en Internet", u"Attività Internet", u"Internet activiteit"}};
const TraceNames kSystemTraces{{u"System Traces", u"システムトレース", u"Traces du système", u"Spuren löschen",
                                u"Rastreos del sistema", u"Tracce di sistema", u"Systeem sporen"}};

// The order of the rows is the order in the tree, so e-mail comes first although 50 is the highest
// id. A new row also needs its own case in build(), whose default branch runs the collector for
// 40.
const struct Category {
    int32_t id;
    TraceNames names;
    const char *icon;
} kCategories[] = {
    {50, {{u"Email And News Applications", u"メールとニュースのアプリケーション", u"Applications de messagerie et d'actualités",
           u"E-Mail- und News-Anwendungen", u"Aplicaciones de correo y noticias", u"Applicazioni di posta e notizie",
           u"E-mail- en nieuwsapplicaties"}},
     ":/images/Images/Applications/Email-&-News-Application.ico"},
    {10, {{u"Peer To Peer Applications", u"ピアツーピアアプリケーション", u"Applications pair à pair", u"Peer-to-Peer-Anwendungen",
           u"Aplicaciones punto a punto", u"Applicazioni peer-to-peer", u"Peer-to-peer applicaties"}},
     ":/images/Images/Applications/Peer-to-peer-application.ico"},
    {20, {{u"Microsoft Applications", u"Microsoftアプリケーション", u"Applications Microsoft", u"Microsoft-Anwendungen",
           u"Aplicaciones de Microsoft", u"Applicazioni Microsoft", u"Microsoft applicaties"}},
     ":/images/Images/Applications/Microsoft-Application.ico"},
    {30, {{u"Chat Application", u"チャットアプリケーション", u"Application de discussion", u"Chat-Anwendung",
           u"Aplicación de chat", u"Applicazione di chat", u"Chatapplicatie"}},
     ":/images/Images/Applications/Chat-Application.ico"},
    {40, {{u"Other Application", u"その他のアプリケーション", u"Autre application", u"Andere Anwendung",
           u"Otra aplicación", u"Altra applicazione", u"Andere applicatie"}},
     ":/images/Images/Applications/Other-Application.ico"},
};

// dumpTraceNodes writes file-system and HKU entries itself and calls this for the remaining roots;
// an unknown one shows as "?".
QString rootText(uint64_t root)
{
    switch (root) {
    case kTraceHkcr: return QStringLiteral("HKCR");
    case kTraceHkcu: return QStringLiteral("HKCU");
    case kTraceHklm: return QStringLiteral("HKLM");
    case kTraceHku: return QStringLiteral("HKU");
    default: return QStringLiteral("?");
    }
}

} // namespace

// The collectors are given the same id pool, so an overflow id taken by one family is not handed
// to another.
TracesCatalogue::TracesCatalogue(TraceHost &host)
    : m_host(host), m_internet(host, m_ids), m_microsoft(host, m_ids), m_peerToPeer(host, m_ids),
      m_other(host, m_ids), m_system(host, m_ids), m_email(host, m_ids), m_chat(host, m_ids)
{
}

TracesCatalogue::~TracesCatalogue() { release(); }

// Empties the collectors as well as the catalogue's own lists; both the destructor and each new
// build() go through here.
void TracesCatalogue::release()
{
    for (TraceCollector *c : std::initializer_list<TraceCollector *>{&m_chat, &m_email, &m_system, &m_other,
                                                                     &m_peerToPeer, &m_microsoft, &m_internet}) {
        c->FreeTraceNodes();
        c->ClearApplications();
        c->ClearNames();
    }
    // The copies share their location lists with the collectors' nodes through shared pointers, so
    // a list is freed with its last holder and the order of clearing doesn't matter.
    m_all.clear();
    m_applicationItems.clear();
    m_internetItems.clear();
    m_systemItems.clear();
    m_headers.clear();
    m_placed.clear();
    // Ids start again at 2000000, which works only together with the cleared m_placed: an id still
    // recorded there would be refused as taken.
    m_ids.reset();
}

// Refills the host's two lists in place, in the order in which the registry returns the sub-keys.
// A profile that fails a check enters neither list; one that passes after the shorter list is full
// enters only the longer.
void TracesCatalogue::readProfiles()
{
    QList<UserProfileRecord> &all = m_host.allUserProfiles();
    QList<UserProfileRecord> &first = m_host.userProfiles();
    all.clear();
    first.clear();
    const QString list = QString::fromLatin1(kProfileListKey);
    for (const QString &sid : RegistryFunction::EnumRegistrySubKeys(platform::Hive::LocalMachine, list)) {
        // The system's own service profiles have eight-character names; a hive name that is no
        // SID would make a key text that reads as a file path.
        if (sid.size() < 9 || sid.size() > 49 || !sid.startsWith(QStringLiteral("S-1-")))
            continue;
        const QString read = RegistryFunction::ReadStringValue(platform::Hive::LocalMachine, list + u'\\' + sid,
                                                               QStringLiteral("ProfileImagePath"));
        if (read.isEmpty())
            continue;
        QString folder = m_host.expand(read, kExpandChars);
        // Expansion also gives "" when the result exceeds kExpandChars. The raw text then goes on
        // to the checks, and one that begins with a variable, such as "%SystemDrive%\Users", is
        // refused there as no drive path.
        if (folder.isEmpty())
            folder = read;
        // refusal() accepts only a backslash after the colon, so "C:/Users/x" would be turned down
        // without this.
        folder.replace(u'/', u'\\');
        // The 0 switches off the length test; a folder that is too long is caught by
        // setProfilePath below.
        if (const QString why = tracelocations::refusal(folder, 0); !why.isEmpty()) {
            m_host.tell(QStringLiteral("User profile %1 left out of the traces (%2): %3").arg(sid, why, folder));
            continue;
        }
        // The registry can still name a profile whose folder is gone; it is skipped without a line
        // in the log.
        if (!platform::fs::isDir(folder))
            continue;
        UserProfileRecord record;
        record.m_sid = sid;
        if (!record.setProfilePath(folder)) {
            m_host.tell(QStringLiteral("User profile %1 left out of the traces (its folders are longer than 259 characters): %2")
                            .arg(sid, folder));
            continue;
        }
        // Each list gets its own copy of the record, so node ids written into one list's record
        // don't show in the other.
        all.append(record);
        if (first.size() < kMaxUserProfiles)
            first.append(record);
        else
            m_host.tell(QStringLiteral("User profile %1 (%2) gets no traces: only the first %3 profiles are listed")
                            .arg(sid, folder).arg(kMaxUserProfiles));
    }
}

// addCatalogueNode and copyNodes both ask here before they append, so a refused node reaches none
// of the lists and the log tells why.
bool TracesCatalogue::place(const TraceItem &node)
{
    const QString why = m_placed.place(node);
    if (!why.isEmpty())
        m_host.tell(QStringLiteral("Trace node %1 \"%2\" left out: %3").arg(node.m_id).arg(node.m_name, why));
    return why.isEmpty();
}

// Adds one of the builder's own nodes, enabled and without locations. A category such as 50 has
// parent 4 and goes into the application list and the overall list; a top node has parent 0 and
// goes into the overall list only.
void TracesCatalogue::addCatalogueNode(const QString &name, int32_t parentId, int32_t id, const QString &iconPath)
{
    TraceItem node;
    node.m_name = name;
    node.m_parentId = parentId;
    node.m_id = id;
    node.m_enabled = true;
    node.m_flag = 1;
    node.m_marker = 1;
    node.m_iconPath = iconPath;
    if (!place(node))
        return;
    if (parentId == kApplications)
        m_applicationItems.append(node);
    else if (parentId == kInternet)
        m_internetItems.append(node);
    else if (parentId == kSystem)
        m_systemItems.append(node);
    m_all.append(node);
}

void TracesCatalogue::addCategoryHeader(const QString &name, int32_t type, const QString &iconPath)
{
    auto header = std::make_unique<TraceCategoryHeader>();
    header->m_name = name;
    header->m_type = type;
    header->m_iconPath = iconPath;
    // m_headers owns the headers and m_next only links them. Each header has its own heap block,
    // so the links stay valid when the container grows.
    if (!m_headers.empty())
        m_headers.back()->m_next = header.get();
    m_headers.push_back(std::move(header));
}

// Takes the nodes in the collector's order, so a collector has to list a parent before its
// children. A refused node is passed over and the rest still go through place().
void TracesCatalogue::copyNodes(const TraceCollector &collector, TraceNodeList &family)
{
    for (const TraceItem *n = collector.nodes().head(); n; n = n->m_next) {
        if (!place(*n))
            continue;
        TraceItem copy = *n;
        // Only the copies lose the value; the collector's own nodes keep it.
        copy.m_value = 0;
        m_all.append(copy);
        family.append(copy);
    }
}

void TracesCatalogue::build()
{
    // Must come first: ids left from an earlier build would make place() refuse the new nodes.
    release();
    // The collectors work with the host's profile lists and write node ids into their records, so
    // the lists have to be filled before the first collector runs.
    readProfiles();
    const int lang = m_host.languageIndex();

    addCatalogueNode(QStringLiteral("Erase Now"), 0, kEraseNow, QStringLiteral(":/images/Images/Traces/Drive.png"));

    const QString appIcon = QStringLiteral(":/images/Images/Traces/Application_Traces.png");
    const QString appName = kApplicationTraces.pick(lang);
    addCatalogueNode(lang == 5 ? QStringLiteral("Tracce applicazionine") : appName, 0, kApplications, appIcon);
    addCategoryHeader(appName, kApplications, appIcon);
    for (const Category &c : kCategories) {
        // The category node has to be placed before copyNodes brings in the nodes below it, or
        // they would be refused for want of a parent.
        addCatalogueNode(c.names.pick(lang), kApplications, c.id, QString::fromLatin1(c.icon));
        TraceCollector *collector = nullptr;
        switch (c.id) {
        case 50: m_email.CollectTraces(50); collector = &m_email; break;
        case 10: m_peerToPeer.CollectTraces(10); collector = &m_peerToPeer; break;
        case 20: m_microsoft.CollectTraces(20); collector = &m_microsoft; break;
        case 30: m_chat.CollectTraces(30); collector = &m_chat; break;
        default: m_other.CollectTraces(40); collector = &m_other; break;
        }
        // Copying right after each collector keeps a family's nodes directly behind their category
        // node in the overall list.
        copyNodes(*collector, m_applicationItems);
    }

    const QString internetIcon = QStringLiteral(":/images/Images/Traces/InternetActivity.png");
    addCatalogueNode(kInternetActivity.pick(lang), 0, kInternet, internetIcon);
    addCategoryHeader(kInternetActivity.pick(lang), kInternet, internetIcon);
    // There is no category level here: the collector gets the top node's own id as parent, and so
    // does the system collector below.
    m_internet.CollectBrowserTraces(kInternet);
    copyNodes(m_internet, m_internetItems);

    const QString systemIcon = QStringLiteral(":/images/Images/Traces/System_Traces.png");
    addCatalogueNode(kSystemTraces.pick(lang), 0, kSystem, systemIcon);
    addCategoryHeader(kSystemTraces.pick(lang), kSystem, systemIcon);
    m_system.CollectSystemTraces(kSystem);
    copyNodes(m_system, m_systemItems);
}

QString TracesCatalogue::dump() const { return dumpTraceNodes(m_all.head()); }

// Writes one line per node with tabs between the fields: id, parent id, 1 or 0, name, then the
// locations. A file shows as its path, a user's key as "HKU\" and the key, a detection entry as
// "HKLM\key | program".
QString dumpTraceNodes(const TraceItem *head)
{
    QString out;
    for (const TraceItem *n = head; n; n = n->m_next) {
        // The 1 or 0 is the node's own setting: a node below a disabled parent can still show 1,
        // while TraceLineJudge counts it as disabled.
        out += QStringLiteral("%1\t%2\t%3\t").arg(n->m_id).arg(n->m_parentId).arg(n->m_enabled ? 1 : 0) + n->m_name;
        if (n->m_paths)
            for (const TracePath &p : *n->m_paths) {
                out += u'\t';
                if (p.m_root == kTraceFileSystem)
                    out += p.m_path;
                else if (p.m_root == kTraceHku)
                    out += QStringLiteral("HKU\\") + p.m_keyPath;
                else
                    out += rootText(p.m_root) + u'\\' + p.m_keyPath + QStringLiteral(" | ") + p.m_path;
            }
        out += u'\n';
    }
    return out;
}
