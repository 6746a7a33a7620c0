#pragma once
#include <QString>

#include <optional>

// A private MariaDB server of the user in a folder of its own: bound to 127.0.0.1, run as the
// current user, started detached so that it serves every instance of the program (an
// interactive and a scheduled run at once). The folder layout is the one of
// scripts/mariadb-private.sh: mariadbd.pid, mysqld.sock, mariadbd.log and kvf-private.env
// (the account, mode 0600) beside the server's own files, kvf-tmp (the server's own temporary
// folder: several servers must never share one), kvf-install (the system tables while they are
// made; moved in when complete), kvf-start.lock (one start or stop of a folder at a time) and
// kvf-users.lock (held shared by every program process that uses the server).
// A folder path too long for a unix socket gets its socket in a private kvfdb.XXXXXX folder in
// the temporary folder, removed when the server stops.
namespace platform {

class LocalDatabaseServer {
public:
    struct Info {
        QString host = QStringLiteral("127.0.0.1");
        int port = 0;
        QString socket;
        QString user;
        QString password;
        QString dataDir;
        qint64 pid = 0;
    };

    // <XDG data folder>/KestrovaFileEraser/mariadb (normally ~/.local/share/...).
    static QString defaultDataDir();

    // Starts the server of dataDir unless it runs already (initialising the folder on first use)
    // and waits until it answers. port 0: the last port when it is free, else a free one.
    static std::optional<Info> ensureRunning(const QString &dataDir, int port = 0, QString *error = nullptr);
    // The server of dataDir when it runs.
    static std::optional<Info> running(const QString &dataDir);
    // Clean shutdown (waits up to timeoutMs, then kills it); false when it still runs.
    static bool stop(const QString &dataDir, int timeoutMs = 30000);

    // Start-up: when the user settings name no database server, starts the user's private
    // server and stores its settings ("DataBase Host Id", "DataBase UserName", "DataBase
    // Password" protected, "DataBase Port No", "DataBase Name" when empty). Settings that the
    // user gave for a server of their own stay as they are. Returns false (and *error) when
    // no private server could be started for settings that need one.
    // The private server runs while program processes use it: each one holds the folder's
    // users lock shared from before it starts or finds the server until the process ends; the
    // last one to end (the one that then gets the lock exclusively) stops the server, and a
    // process starting meanwhile waits for that and starts the server again. A process that is
    // killed leaves the server to the next one that ends. Idempotent within a process.
    static bool holdWhileRunning(const QString &dataDir);
    // Ends this process's hold now (else it ends at exit): stops the server when no other
    // process holds it.
    static void releaseHold();

    // *stored: the private server's settings were written (it is the configured server).
    static bool configureUserSettings(const QString &userSettingsKey, QString *error = nullptr, bool *stored = nullptr);
};

} // namespace platform
