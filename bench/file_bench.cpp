// Throughput of platform::File against dd on the same folder: 256 MiB chunk writes with a
// flush per pass, as the pass engine does them.
//   file_bench [folder] [GiB]
#include "platform/File.h"
#include "platform/Machine.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>
#include <cstring>

// Times whole-chunk writes through platform::File, once with no flags and once with NoBuffering,
// then has dd write the same amount so the three rates can be compared. A one-drive machine
// description in a temporary folder maps C: to a real subfolder, and it has to be loaded before
// the first open because platform::File is given a Windows path. Both File runs recreate the same
// file, while dd writes its own beside that folder.
int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QString base = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::currentPath();
    const int gib = argc > 2 ? std::atoi(argv[2]) : 1;
    QTemporaryDir tmp(base + "/file-bench-XXXXXX");
    QDir().mkpath(tmp.path() + "/c");
    QJsonObject json{{"drives", QJsonArray{QJsonObject{{"letter", "C"}, {"host", tmp.path() + "/c"}}}}};
    QFile f(tmp.path() + "/machine.json");
    f.open(QIODevice::WriteOnly);
    f.write(QJsonDocument(json).toJson());
    f.close();
    platform::Machine::load(tmp.path());

    constexpr uint64_t kChunk = 256ull << 20;
    const int chunks = gib * 4;
    // aligned_alloc expects the size to be a multiple of the alignment: 256 MiB is 65,536 times
    // 4096.
    char *buffer = static_cast<char *>(std::aligned_alloc(4096, kChunk));
    std::memset(buffer, 0x5A, kChunk);

    for (int flags : {int(platform::File::None), int(platform::File::NoBuffering)}) {
        platform::File file;
        if (!file.open("C:\\bench.bin", platform::File::ReadWrite, platform::File::CreateAlways, flags)) {
            std::fprintf(stderr, "open failed: %u\n", file.error());
            return 1;
        }
        // The timer starts after the open, so creating the file is not part of the rate; the dd
        // figure below does include starting the process.
        QElapsedTimer t;
        t.start();
        for (int i = 0; i < chunks; ++i)
            if (!file.writeAt(uint64_t(i) * kChunk, buffer, kChunk) || !file.flush()) {
                std::fprintf(stderr, "write failed: %u\n", file.error());
                return 1;
            }
        const double s = t.nsecsElapsed() / 1e9;
        std::printf("File %-12s %d MiB in %.2f s: %.0f MiB/s\n", flags ? "no-buffering" : "buffered",
                    chunks * 256, s, chunks * 256 / s);
    }

    QElapsedTimer t;
    t.start();
    QProcess dd;
    // conv=fdatasync flushes once at the end, whereas the loop above flushes after each chunk.
    dd.start("dd", {"if=/dev/zero", "of=" + tmp.path() + "/dd.bin", "bs=256M", QString("count=%1").arg(chunks),
                    "conv=fdatasync", "status=none"});
    dd.waitForFinished(-1);
    const double s = t.nsecsElapsed() / 1e9;
    std::printf("dd                %d MiB in %.2f s: %.0f MiB/s\n", chunks * 256, s, chunks * 256 / s);
    std::free(buffer);
    return 0;
}
