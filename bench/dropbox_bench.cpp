// Dropbox deletions against the Dropbox stand-in on the HTTPS test peer: a sign-in through the
// test browser, then 2,500 paths deleted in batches (each job followed with its check call)
// and 1,000 paths deleted one by one after a failed batch.
//
//   dropbox_bench [--paths 2500] [--fallback 1000]
#include "DropboxTestService.h"
#include "HttpsTestPeer.h"
#include "cloud/DropboxAccess.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTextStream>

// Signs one session in and then uses it for two timed deletions, first with batches that work and
// then with batches set to fail, so that the second time covers the single requests. Each run
// needs its paths placed in the service beforehand, because the deletions act on what the service
// holds. The service's state is shared with the peer's request handler and is therefore touched
// under its lock. A peer that does not start, a failed sign-in or any undeleted path gives exit
// code 1.
int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    const QStringList args = app.arguments();
    auto option = [&](const QString &name, int fallback) {
        const qsizetype i = args.indexOf(name);
        return i >= 0 && i + 1 < args.size() ? args.at(i + 1).toInt() : fallback;
    };
    const int batched = option("--paths", 2500), single = option("--fallback", 1000);

    HttpsTestPeer peer;
    if (!peer.start()) {
        out << "the test peer did not start" << Qt::endl;
        return 1;
    }
    dropboxtest::FakeDropbox service;
    service.checksBeforeDone = 1;
    peer.setHandler([&service](const HttpsTestPeer::Request &r) { return service.handle(r); });
    dropboxtest::Browser browser;
    dropbox::setUrlOpener(dropboxtest::browserFor(service, browser, {}, "code-1"));
    dropbox::Endpoints e;
    e.appKey = dropboxtest::kAppKey;
    e.authBase = e.apiBase = peer.baseUrl();
    e.caFile = peer.caFile();
    e.loopbackPort = dropboxtest::freePort();
    dropbox::Session session(e);
    if (!session.signIn(60000)) {
        out << "sign-in failed: " << session.error() << Qt::endl;
        return 1;
    }
    // The opener fills in the browser's thread during signIn(), so it can be waited for only after
    // a successful sign-in. Waiting here keeps its end out of the timings.
    browser.thread->wait();

    auto paths = [](const QString &prefix, int n) {
        QStringList list;
        for (int i = 0; i < n; ++i)
            list << QString("/%1%2").arg(prefix).arg(i);
        return list;
    };
    const QStringList many = paths("b", batched);
    {
        // The inner block releases the lock before deletePaths(), whose requests are answered from
        // this same service.
        QMutexLocker l(&service.lock);
        service.root = many;
    }
    QElapsedTimer t;
    t.start();
    // The 50 is the pause in milliseconds between check calls, as printed below.
    const auto d = session.deletePaths(many, {}, 50);
    const qint64 batchMs = t.elapsed();
    const QStringList few = paths("s", single);
    {
        QMutexLocker l(&service.lock);
        service.root = few;
        // Set together with the new paths under one lock, so no request sees one without the
        // other.
        service.batchFails = true;
    }
    t.restart();
    const auto f = session.deletePaths(few, {}, 50);
    const qint64 fallbackMs = t.elapsed();
    // Declared after the service, so it is released before the service is destroyed.
    QMutexLocker l(&service.lock);
    out << QString("%1 paths in %2 batches (%3 check calls, 50 ms apart): %4 ms, %5 deleted\n")
               .arg(batched).arg(service.batches.size()).arg(service.checks).arg(batchMs).arg(d.deleted);
    // qMax keeps --fallback 0 from dividing by zero; 2000 ms for 1000 paths prints 2.0.
    out << QString("%1 paths one by one after a failed batch: %2 ms, %3 deleted (%4 ms a request)\n")
               .arg(single).arg(fallbackMs).arg(f.deleted).arg(double(fallbackMs) / qMax(1, single), 0, 'f', 1);
    return d.failed.isEmpty() && f.failed.isEmpty() ? 0 : 1;
}
