#pragma once
#include <QProcess>
#include <QString>
#include <QTemporaryDir>

// A systemd user manager of the test's own, for tasks armed as user timers on a host whose PID 1
// is not systemd: it runs in a mount namespace with a tmpfs on /run/systemd (root only) and
// folders of its own for XDG_RUNTIME_DIR, XDG_CONFIG_HOME and XDG_DATA_HOME. start() points
// this process's variables at them, so that `systemctl --user` of this test and of the programs
// it starts reaches the manager. The manager gets no display, as a user service has none. It is
// stopped when this goes.
class PrivateUserManager {
public:
    // Why no manager can be started here ("" when one can).
    static QString unavailableReason();

    PrivateUserManager();
    ~PrivateUserManager();
    PrivateUserManager(const PrivateUserManager &) = delete;
    PrivateUserManager &operator=(const PrivateUserManager &) = delete;

    // True once the manager answers (within timeoutMs); false with *error otherwise.
    bool start(QString *error, int timeoutMs = 60000);
    // The user unit folder: where the scheduler writes its timers and services.
    QString unitDir() const { return m_dir.path() + QStringLiteral("/config/systemd/user"); }

private:
    QTemporaryDir m_dir;
    QProcess m_manager;
};
