#pragma once
#include <QByteArray>
#include <QJsonArray>
#include <QJsonObject>
#include <QString>
#include <QTemporaryDir>

// Builds a whole fake machine in a temporary folder and makes it the process's machine.
//   FakeMachine m;                       // user "alice", drive C: (NTFS), program folder (its
//                                        // kvf.exe the built program), task triggers "record"
//   m.addDrive('D', "FAT32", "Data");
//   m.seedRegistry("[HKEY_CURRENT_USER\\Software\\X]\n\"A\"=\"b\"\n");
//   m.install();
//   m.writeFile("D:\\a.txt", "x");
class FakeMachine {
public:
    explicit FakeMachine(const QString &userName = "alice");

    struct Drive {
        QChar letter;
        QString fileSystem = "NTFS";
        QString label;
        int type = 3;              // fixed
        qint64 quota = 0;
        QString raw;               // image file for raw access
        bool locked = false;
        bool notReady = false;
    };
    FakeMachine &addDrive(const Drive &drive);
    FakeMachine &addDrive(QChar letter, const QString &fileSystem = "NTFS", const QString &label = {});
    FakeMachine &addProfile(const QString &userName, const QString &sid = {});
    FakeMachine &setElevated(bool on);
    FakeMachine &setShellFolder(const QString &csidlName, const QString &winPath);
    FakeMachine &setEnv(const QString &name, const QString &value);
    FakeMachine &setFact(const QString &name, const QJsonValue &value);
    FakeMachine &setOption(const QString &name, const QJsonValue &value);
    FakeMachine &setProgramDir(const QString &winPath);
    // The program folder read-only in hostProgram, what the program writes in hostData.
    FakeMachine &setProgramData(const QString &hostData, const QString &hostProgram);
    // The host's mounted file systems become drives, from this mount table, sysfs-like folder
    // and device folder ("" keeps the host's own).
    FakeMachine &setHostDrives(const QString &mounts, const QString &sys = {}, const QString &dev = {});
    FakeMachine &seedRegistry(const QString &text);   // applied at install() (and at once after it)

    // Drive and disk backing; after install() the description is rewritten and reloaded at once.
    FakeMachine &setDriveHost(QChar letter, const QString &hostFolder);   // in place of its own folder
    FakeMachine &addMount(QChar letter, const QString &prefix, const QString &hostFolder);
    FakeMachine &setDriveRaw(QChar letter, const QString &image);         // image file for raw access
    FakeMachine &setDisk(int index, const QString &image);                // physical disk n

    // Writes the description, points $KVF_MACHINE and the layer at it.
    void install();

    QString dir() const { return m_tmp.path(); }
    QString driveHost(QChar letter) const;            // the folder made for a drive (setDriveHost aside)
    QString host(const QString &winPath) const;       // host path behind a Windows path
    QString userSid() const { return m_sid; }
    QString userName() const { return m_user; }
    QString programDir() const { return m_programDir; }

    // Host-side helpers that bypass the layer (seeding and checking).
    void writeFile(const QString &winPath, const QByteArray &data) const;
    bool writeSparse(const QString &winPath, qint64 size) const;   // that long, taking no room
    QByteArray readFile(const QString &winPath) const;
    QString readUtf16(const QString &winPath) const;   // a UTF-16LE text file (the logs)
    bool hostExists(const QString &winPath) const;
    void makeDir(const QString &winPath) const;

private:
    FakeMachine &editDrive(QChar letter, const QString &field, const QJsonValue &value);
    FakeMachine &described();   // rewrites and reloads the description once installed
    void writeDescription();

    QTemporaryDir m_tmp;
    QString m_user, m_sid, m_programDir;
    QJsonObject m_json;
    QJsonArray m_drives, m_profiles, m_disks;
    QString m_registrySeed;
    bool m_installed = false;
};
