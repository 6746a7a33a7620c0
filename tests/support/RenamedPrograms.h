#pragma once
// Host programs copied under another name into a test's folder and started there, standing in
// for other programs' processes ("dropbox" that is /bin/sleep). Whatever is still running goes
// when the set does.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <fcntl.h>
#include <grp.h>
#include <list>
#include <memory>
#include <signal.h>
#include <unistd.h>
#include <vector>

class RenamedPrograms {
public:
    // Programs go below root (a test's own folder).
    explicit RenamedPrograms(const QString &root) : m_root(QDir::cleanPath(root)) {}

    // Copies hostProgram to root/relative and starts it with the arguments; runAs >= 0 starts it
    // as that user (root only). nullptr when it did not start.
    QProcess *start(const QString &hostProgram, const QString &relative, const QStringList &arguments, int runAs = -1)
    {
        const QString program = m_root + u'/' + relative;
        const QString folder = QFileInfo(program).path();
        QDir().mkpath(folder);
        if (!QFileInfo::exists(program)) {
            if (!QFile::copy(QFileInfo(hostProgram).canonicalFilePath(), program))
                return nullptr;
            QFile::setPermissions(program, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadOther
                                               | QFile::ExeOther | QFile::ReadGroup | QFile::ExeGroup);
        }
        QProcess &p = m_processes.emplace_back();
        p.setProgram(program);
        p.setArguments(arguments);
        if (runAs >= 0) {
            // The program is opened before the user changes: the test's folders stay its own.
            auto argv = std::make_shared<std::vector<QByteArray>>();
            argv->push_back(QFile::encodeName(program));
            for (const QString &a : arguments)
                argv->push_back(a.toLocal8Bit());
            auto pointers = std::make_shared<std::vector<char *>>();
            for (QByteArray &a : *argv)
                pointers->push_back(a.data());
            pointers->push_back(nullptr);
            const QByteArray file = QFile::encodeName(program);
            p.setChildProcessModifier([runAs, file, argv, pointers] {
                const int fd = ::open(file.constData(), O_RDONLY);
                if (fd < 0 || ::setgroups(0, nullptr) != 0 || ::setgid(gid_t(runAs)) != 0 || ::setuid(uid_t(runAs)) != 0)
                    ::_exit(126);
                ::fexecve(fd, pointers->data(), environ);
                ::_exit(127);
            });
        }
        p.start();
        if (!p.waitForStarted(30000))
            return nullptr;
        return &p;
    }

    ~RenamedPrograms()
    {
        for (QProcess &p : m_processes)
            if (p.state() != QProcess::NotRunning) {
                ::kill(pid_t(p.processId()), SIGKILL);
                p.waitForFinished(10000);
            }
    }

    // Ended, or ends within the time (the process object may have seen its end already).
    static bool ends(QProcess *p, int timeoutMs = 30000)
    {
        return p->state() == QProcess::NotRunning || p->waitForFinished(timeoutMs);
    }

    // Running and not ended (a zombie has ended).
    static bool alive(qint64 pid)
    {
        QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
        if (!stat.open(QIODevice::ReadOnly))
            return false;
        const QByteArray s = stat.readAll();
        const qsizetype close = s.lastIndexOf(')');
        return close > 0 && s.mid(close + 2, 1) != "Z" && s.mid(close + 2, 1) != "X";
    }

private:
    QString m_root;
    std::list<QProcess> m_processes;
};
