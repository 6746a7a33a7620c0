// kvf-cloud-peer: the tests' reporting service on 127.0.0.1 for manual use and the benchmarks.
//   kvf-cloud-peer [--port N] [--key 16CHARS] [--credentials user:password] [--licence TEXT]
// Prints the API base and the CA file to trust, then one line per record set it receives.
#include "CloudReportingService.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QJsonDocument>
#include <QJsonArray>
#include <QJsonObject>
#include <QTimer>

#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QCommandLineParser p;
    p.addHelpOption();
    p.addOption({"port", "port on 127.0.0.1 (0 picks one)", "N", "0"});
    p.addOption({"key", "envelope key, 16 characters", "KEY", "r8wq2nhx4kvz7pe1"});
    p.addOption({"credentials", "service credentials user:password", "C", "QuillMarshHub:Pondfern"});
    p.addOption({"licence", "the GetLicense reply", "TEXT", "Success"});
    p.process(app);

    HttpsTestPeer peer;
    if (!peer.start(quint16(p.value("port").toUInt()))) {
        std::fprintf(stderr, "kvf-cloud-peer: cannot start (openssl or the port)\n");
        return 1;
    }
    CloudReportingService service(peer, p.value("key").toLatin1(), p.value("credentials").toUtf8());
    service.setLicenceReply(p.value("licence").toUtf8());
    std::printf("API base: %sapi/KestrovaFileIn/\nCA file:  %s\n", qPrintable(peer.baseUrl()), qPrintable(peer.caFile()));
    std::fflush(stdout);

    qsizetype shown = 0;
    QTimer tick;
    QObject::connect(&tick, &QTimer::timeout, [&] {
        const QList<CloudReportingService::Received> got = service.received();
        for (; shown < got.size(); ++shown) {
            const QJsonObject doc = QJsonDocument::fromJson(got[shown].document).object();
            QStringList parts;
            for (auto it = doc.begin(); it != doc.end(); ++it)
                parts << QStringLiteral("%1[%2]").arg(it.key()).arg(it->isArray() ? it->toArray().size() : 0);
            std::printf("%s %s\n", qPrintable(got[shown].endpoint), qPrintable(parts.join(u' ')));
        }
        std::fflush(stdout);
    });
    tick.start(200);
    return app.exec();
}
