#pragma once
#include "app/DriveRecord.h"
#include "app/UserProfileRecord.h"
#include "platform/ShellFolders.h"

#include <QList>
#include <QString>
#include <cstdint>

class KestrovaFileEraser;

// What the catalogue and its collectors need of the program around them: the profile lists,
// the interface language, the drive list and the few facts of the platform. The registry and the
// files are the machine's own (platform layer).
class TraceHost {
public:
    virtual ~TraceHost() = default;

    virtual int languageIndex() const = 0;
    // At most five profiles, in ProfileList order; collectors write the two node ids in place.
    virtual QList<UserProfileRecord> &userProfiles() = 0;
    // Every qualifying profile.
    virtual QList<UserProfileRecord> &allUserProfiles() = 0;
    // Rebuilds the drive list and returns it.
    virtual QList<DriveRecord> refreshDrives() = 0;
    virtual void setCurrentUserSid(const QString &sid) = 0;
    // A line for the process log (profiles and locations left out of the catalogue); the
    // default writes it to the traces diagnostics only.
    virtual void tell(const QString &line);

    // Platform facts (the machine's by default).
    virtual uint32_t windowsBuild() const;
    // "" when the shell has no such folder; never creates one.
    virtual QString specialFolder(platform::Csidl folder) const;
    // Environment variables expanded; "" when the result does not fit in maxChars.
    virtual QString expand(const QString &text, qsizetype maxChars) const;
    // The profile folder of the user who runs the program.
    virtual QString ownProfileFolder() const;
};

// The host of the running program: the service object's lists and drive list.
class ServiceTraceHost : public TraceHost {
public:
    explicit ServiceTraceHost(KestrovaFileEraser &service) : m_service(service) {}
    int languageIndex() const override;
    QList<UserProfileRecord> &userProfiles() override;
    QList<UserProfileRecord> &allUserProfiles() override;
    QList<DriveRecord> refreshDrives() override;
    void setCurrentUserSid(const QString &sid) override;
    void tell(const QString &line) override;

private:
    KestrovaFileEraser &m_service;
};

// A host of its own lists on the current machine (tests, benchmarks, kvf-catalogue): the
// drive list is the machine's drives of types 2, 3 and 4 that have a file system.
class MachineTraceHost : public TraceHost {
public:
    explicit MachineTraceHost(int languageIndex = 0) : m_language(languageIndex) {}
    int languageIndex() const override { return m_language; }
    QList<UserProfileRecord> &userProfiles() override { return m_userProfiles; }
    QList<UserProfileRecord> &allUserProfiles() override { return m_allUserProfiles; }
    QList<DriveRecord> refreshDrives() override;
    void setCurrentUserSid(const QString &sid) override { m_currentUserSid = sid; }
    QString currentUserSid() const { return m_currentUserSid; }

private:
    int m_language;
    QList<UserProfileRecord> m_userProfiles, m_allUserProfiles;
    QString m_currentUserSid;
};
