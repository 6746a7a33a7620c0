// The token program's stand-in for the tests: copied into the program folder as
// "generate_token_json.exe", it does what "token-program.json" beside it says:
//   {"exitCode": 0, "delayMs": 0, "writeAfterExitMs": -1, "neverExit": false, "write": true,
//    "malformed": false, "omit": "", "mode": "0600",
//    "token": {"access_token": ..., "refresh_token": ..., "client_id": ..., "client_secret": ..., "email": ...}}
// It writes "token.json" into its working folder, and "token-program.ran" there
// ({"arguments": n, "pid": p}) as soon as it starts.
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QThread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

bool writeToken(const QJsonObject &plan)
{
    QJsonObject token = plan.value("token").toObject();
    const QString omit = plan.value("omit").toString();
    if (!omit.isEmpty())
        token.remove(omit);
    const QByteArray text = plan.value("malformed").toBool() ? QByteArray("{\"access_token\": \"x\", ")
                                                             : QJsonDocument(token).toJson();
    const mode_t mode = mode_t(plan.value("mode").toString("0600").toUInt(nullptr, 8));
    const int fd = ::open("token.json.part", O_CREAT | O_WRONLY | O_TRUNC, 0600);
    if (fd < 0)
        return false;
    const bool ok = ::write(fd, text.constData(), size_t(text.size())) == text.size() && ::fchmod(fd, mode) == 0;
    ::close(fd);
    // The whole file appears at once.
    return ok && ::rename("token.json.part", "token.json") == 0;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QFile planFile(QCoreApplication::applicationDirPath() + "/token-program.json");
    const QJsonObject plan = planFile.open(QIODevice::ReadOnly) ? QJsonDocument::fromJson(planFile.readAll()).object()
                                                                : QJsonObject();
    QFile ran("token-program.ran");
    if (ran.open(QIODevice::WriteOnly))
        ran.write(QJsonDocument(QJsonObject{{"arguments", argc - 1}, {"pid", qint64(::getpid())}}).toJson());
    ran.close();

    QThread::msleep(ulong(plan.value("delayMs").toInt(0)));
    const int afterExit = plan.value("writeAfterExitMs").toInt(-1);
    if (afterExit >= 0) {
        // The program ends at once; the file comes later from a child of its own.
        if (::fork() == 0) {
            ::setsid();
            QThread::msleep(ulong(afterExit));
            writeToken(plan);
            ::_exit(0);
        }
        return plan.value("exitCode").toInt(0);
    }
    if (plan.value("write").toBool(true) && !writeToken(plan))
        return 70;
    if (plan.value("neverExit").toBool())
        for (;;)
            QThread::sleep(3600);
    return plan.value("exitCode").toInt(0);
}
