#pragma once
#include <QHash>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <memory>
#include <optional>

// The machine the program runs on, as one description folder:
//   machine.json   user, computer, drives, shell folders, environment, system facts, options
//   registry.reg   the registry store (see Registry.h)
//   state/         attributes, pending renames, opened URLs, locks, the secrets key
// The folder comes from $KVF_MACHINE; without it a default machine for the current host
// user is created under the user's data folder on first start.
namespace platform {

enum DriveType { kDriveUnknown = 0, kDriveNoRootDir = 1, kDriveRemovable = 2, kDriveFixed = 3,
                 kDriveRemote = 4, kDriveCdRom = 5, kDriveRamDisk = 6 };

struct DriveMount {
    QString prefix;    // Windows form below the drive root, e.g. "Users\alice"
    QString hostPath;  // host folder it maps to
};

struct DriveDesc {
    QChar letter;               // upper case
    QString hostRoot;           // host folder for file access ("" = no file access)
    QList<DriveMount> mounts;   // longer prefixes win
    QString rawPath;            // image file or block device for raw access ("" = none)
    int type = kDriveFixed;
    QString label;
    QString fileSystem = "NTFS";
    quint32 serial = 0;
    bool locked = false;        // BitLocker-locked
    bool notReady = false;
    qint64 quota = 0;           // bytes; 0 = sizes of the host file system
};

// The mount of a drive that holds a path given as its names below the drive root: the first
// whose prefix the names start with (compared without case); nullptr when none does.
const DriveMount *mountFor(const DriveDesc &drive, const QStringList &names);

struct ProfileDesc {
    QString userName;
    QString sid;
    QString profilePath;        // Windows form, e.g. "C:\Users\alice"
};

class Machine {
public:
    // The machine of this process (loaded on first use).
    static Machine &current();
    // Points the process at another description folder (tests); reloads everything.
    static void load(const QString &descriptionDir);
    // Creates the default description for the host user in dir when it has none.
    static void createDefault(const QString &dir);

    QString dir() const { return m_dir; }
    QString statePath(const QString &name) const;   // host path inside state/, folder created

    QString userName() const { return m_userName; }
    QString userSid() const { return m_userSid; }
    QString computerName() const { return m_computerName; }
    bool elevated() const { return m_elevated; }
    void setElevated(bool on);                       // this process only

    const QList<DriveDesc> &drives() const { return m_drives; }
    const DriveDesc *drive(QChar letter) const;
    const QList<ProfileDesc> &profiles() const { return m_profiles; }
    // Image file or block device of physical disk n ("disks" array), "" when none.
    QString diskPath(int index) const { return m_disks.value(index); }

    // Windows-form program folder (the folder of kvf.exe) and the host folder behind it.
    QString programDir() const { return m_programDir; }

    // Sections read by the other parts of the layer.
    QJsonObject shellFolders() const { return m_json.value("shellFolders").toObject(); }
    QJsonObject environment() const { return m_json.value("environment").toObject(); }
    QJsonObject facts() const { return m_json.value("facts").toObject(); }
    QJsonObject options() const { return m_json.value("options").toObject(); }

    // Windows path -> host path through the drive map; nullopt when the drive is unmapped.
    std::optional<QString> toHost(const QString &winPath) const;
    // Host path -> Windows path (the longest mount that holds it); "" when none does.
    QString fromHost(const QString &hostPath) const;

private:
    Machine() = default;
    void read(const QString &dir);

    QString m_dir;
    QJsonObject m_json;
    QString m_userName, m_userSid, m_computerName, m_programDir;
    bool m_elevated = false;
    QList<DriveDesc> m_drives;
    QList<ProfileDesc> m_profiles;
    QHash<int, QString> m_disks;
    static std::unique_ptr<Machine> s_current;
};

} // namespace platform
