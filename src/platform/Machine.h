#pragma once
#include "MachineHostDrives.h"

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
//
// "hostDrives" (optional): besides the drives listed, every local file system the host has
// mounted is a drive; {"mounts": file, "sys": folder, "dev": folder} name where the host tells
// about them (default /proc/self/mounts, /sys, /dev) and "letters" keeps the letter given to
// each mount point.
// "programData" (optional): a host folder of the user's own that takes what the program
// writes into its folder; the program folder itself ("programHost", default the folder of
// the executable) is then read-only. Names are looked for in programData first. The folder
// that holds programData is changed only through the program folder's name.
namespace platform {

namespace winpath { class PathValue; }

enum DriveType { kDriveUnknown = 0, kDriveNoRootDir = 1, kDriveRemovable = 2, kDriveFixed = 3,
                 kDriveRemote = 4, kDriveCdRom = 5, kDriveRamDisk = 6 };

struct DriveMount {
    QString prefix;    // Windows form below the drive root, e.g. "Users\alice"
    QString hostPath;  // host folder it maps to
    bool operator==(const DriveMount &) const = default;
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
    bool hostMount = false;     // a file system the host mounted on hostRoot (serial: its id)
    bool operator==(const DriveDesc &) const = default;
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
    // Reads the host's mounted file systems again (machines with "hostDrives"): a file system
    // mounted since appears as a drive, one unmounted is gone. True when the drives changed.
    // Runs while no other thread uses the drives (pointers from drive() stay valid otherwise).
    bool refreshHostDrives();
    const DriveDesc *drive(QChar letter) const;
    const QList<ProfileDesc> &profiles() const { return m_profiles; }
    // Image file or block device of physical disk n ("disks" array), "" when none.
    QString diskPath(int index) const { return m_disks.value(index); }

    // Windows-form program folder (the folder of kvf.exe).
    QString programDir() const { return m_programDir; }
    // The user's folder that takes the program folder's writes ("" when the folder is writable).
    QString programDataDir() const { return m_programData; }
    // True for a host path that no change may reach by the Windows path given: the read-only
    // program folder, and the folder that holds the user's program data (the description, the
    // private server) except the program folder's own writes made by its own name.
    bool refusesChange(const QString &realHostPath, const QString &winPath) const;

    // Sections read by the other parts of the layer.
    QJsonObject shellFolders() const { return m_json.value("shellFolders").toObject(); }
    QJsonObject environment() const { return m_json.value("environment").toObject(); }
    QJsonObject facts() const { return m_json.value("facts").toObject(); }
    QJsonObject options() const { return m_json.value("options").toObject(); }

    // Windows path -> host path through the drive map; nullopt when the drive is unmapped.
    std::optional<QString> toHost(const QString &winPath) const;
    std::optional<QString> toHost(const winpath::PathValue &value) const;
    // Host path -> Windows path (the longest mount that holds it); "" when none does.
    QString fromHost(const QString &hostPath) const;

private:
    Machine() = default;
    void read(const QString &dir);
    std::optional<QString> programFolderHost(const QStringList &names) const;
    QList<DriveDesc> hostDrives();

    QString m_dir;
    QJsonObject m_json;
    QString m_userName, m_userSid, m_computerName, m_programDir;
    QString m_programHost, m_programData;   // read-only program folder and the user's writes
    bool m_elevated = false;
    QList<DriveDesc> m_drives, m_describedDrives;
    std::optional<hostdrives::HostView> m_hostView;
    QList<ProfileDesc> m_profiles;
    QHash<int, QString> m_disks;
    static std::unique_ptr<Machine> s_current;
};

} // namespace platform
