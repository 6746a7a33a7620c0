// The installer download: an installer of --size (default 200M) from an HTTPS peer on
// 127.0.0.1 (in a child process), streamed to disk with its SHA-256 and checked against its
// Ed25519 signature, against curl fetching the same file from the same peer. Prints the
// seconds of each and the growth of this process's resident memory over the download.
//   update_bench --dir /work --size 200M --reps 3
#include "BenchSupport.h"
#include "FakeMachine.h"
#include "HttpsTestPeer.h"

#include "app/SettingsLocations.h"
#include "platform/Settings.h"
#include "update/InstallerDownload.h"
#include "update/InstallerSignature.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>

#include <openssl/evp.h>
#include <openssl/pem.h>

#include <cstdio>

namespace {

QByteArray installerBody(qint64 size)
{
    QByteArray b(size, Qt::Uninitialized);
    for (qint64 i = 0; i < size; ++i)
        b[i] = char((i * 2654435761u) >> 24);
    return b;
}

qint64 residentKiB()
{
    QFile f("/proc/self/status");
    f.open(QIODevice::ReadOnly);
    for (const QByteArray &line : f.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toLongLong();
    return -1;
}

// The peer's process: serves the signature once, then the installer to every request.
int serve(qint64 size)
{
    EVP_PKEY *key = EVP_PKEY_Q_keygen(nullptr, nullptr, "ED25519");
    const QByteArray body = installerBody(size);
    const QByteArray digest = QCryptographicHash::hash(body, QCryptographicHash::Sha256).toHex();
    const QByteArray message = update::signedText("7.0.0.0", digest, size);
    QByteArray sig(64, '\0');
    size_t len = 64;
    EVP_MD_CTX *ctx = EVP_MD_CTX_new();
    EVP_DigestSignInit(ctx, nullptr, nullptr, nullptr, key);
    EVP_DigestSign(ctx, reinterpret_cast<unsigned char *>(sig.data()), &len,
                   reinterpret_cast<const unsigned char *>(message.constData()), message.size());
    BIO *bio = BIO_new(BIO_s_mem());
    PEM_write_bio_PUBKEY(bio, key);
    char *pem = nullptr;
    const long n = BIO_get_mem_data(bio, &pem);
    HttpsTestPeer peer;
    if (!peer.start())
        return 1;
    peer.setDefaultReply(body);
    peer.queueReplies({sig});
    QTextStream out(stdout);
    out << peer.port() << '\n' << peer.caFile() << '\n' << QByteArray(pem, int(n)).toBase64() << '\n';
    out.flush();
    QTextStream in(stdin);
    in.readLine();   // runs until the parent closes its end
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QCommandLineParser p;
    p.addOptions({{"dir", "folder for the machine and the download", "dir", QDir::tempPath()},
                  {"size", "installer size", "size", "200M"},
                  {"reps", "repetitions", "n", "3"},
                  {"serve", "internal: the peer's process"}});
    p.process(app);
    const qint64 size = qint64(bench::parseSize(p.value("size")));
    if (p.isSet("serve"))
        return serve(size);

    QProcess peer;
    peer.start(QCoreApplication::applicationFilePath(), {"--serve", "--size", p.value("size")});
    if (!peer.waitForStarted())
        return 1;
    QStringList lines;
    while (lines.size() < 3 && peer.waitForReadyRead(120000))
        while (peer.canReadLine())
            lines << QString::fromUtf8(peer.readLine()).trimmed();
    if (lines.size() < 3) {
        std::fprintf(stderr, "the peer did not start\n");
        return 1;
    }
    const QString base = "https://127.0.0.1:" + lines[0];

    qputenv("KVF_TEST_TMP", p.value("dir").toUtf8());
    FakeMachine machine;
    machine.install();
    platform::Settings s(settingskeys::installKey());
    s.setValue("UpdateLink", base);
    s.setValue("Update CA File", lines[1]);
    s.setValue("Update Publisher Key", QString::fromLatin1(QByteArray::fromBase64(lines[2].toLatin1())));

    std::vector<double> ours, curls;
    qint64 growth = 0;
    for (int rep = 0; rep < p.value("reps").toInt(); ++rep) {
        // The peer serves the signature once: the program's download runs in the first
        // repetition, curl in every one.
        const qint64 before = residentKiB();
        QElapsedTimer t;
        t.start();
        bool ok = false;
        QString reason;
        if (rep == 0) {
            update::InstallerDownload download;
            QEventLoop loop;
            QObject::connect(&download, &update::InstallerDownload::finished, &loop, [&](bool good, const QString &why) {
                ok = good;
                reason = why;
                loop.quit();
            });
            download.start("7.0.0.0");
            loop.exec();
            ours.push_back(t.elapsed() / 1000.0);
            growth = std::max(growth, residentKiB() - before);
            if (!ok) {
                std::fprintf(stderr, "download failed: %s\n", qPrintable(reason));
                return 1;
            }
        }
        QProcess curl;
        t.restart();
        curl.start("curl", {"-s", "--cacert", lines[1], "-o", p.value("dir") + "/curl-copy", base + "/kvf.exe"});
        curl.waitForFinished(-1);
        curls.push_back(t.elapsed() / 1000.0);
        QFile::remove(p.value("dir") + "/curl-copy");
    }
    peer.closeWriteChannel();
    peer.waitForFinished(10000);
    std::printf("installer %lld MiB: download + verification %.2f s, curl %.2f s (median of %zu), resident growth %lld MiB\n",
                size >> 20, bench::median(ours), bench::median(curls), curls.size(), growth >> 10);
    return growth <= 64 * 1024 ? 0 : 2;
}
