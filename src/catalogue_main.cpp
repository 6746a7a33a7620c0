// kvf-catalogue: prints the traces catalogue of the machine $KVF_MACHINE names (or of the
// default machine), one line per node: id, parent id, enabled, name and locations, separated
// by tabs. With a language index as its argument (0 English ... 6 Dutch) the names are in
// that language. What the build leaves out goes to the standard error.
#include "traces/TraceHost.h"
#include "traces/TracesCatalogue.h"

#include <QCoreApplication>
#include <QTextStream>

namespace {
class PrintingHost : public MachineTraceHost {
public:
    using MachineTraceHost::MachineTraceHost;
    void tell(const QString &line) override { QTextStream(stderr) << line << '\n'; }
};
} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    bool ok = true;
    const int language = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt(&ok) : 0;
    if (!ok) {
        QTextStream(stderr) << "usage: kvf-catalogue [language index 0-6]\n";
        return 2;
    }
    PrintingHost host(language);
    TracesCatalogue catalogue(host);
    catalogue.build();
    QTextStream out(stdout);
    out << "# profiles:";
    for (const UserProfileRecord &p : host.userProfiles())
        out << ' ' << p.m_userName << " (" << p.m_sid << ')';
    out << "\n# current user: " << host.currentUserSid() << '\n' << catalogue.dump();
    return 0;
}
