#pragma once
#include <QString>
#include <cstdint>

// One Windows user profile as the trace collectors and the protected-path rules see it. Its
// texts are whole: a profile whose folders would not fit in 259 characters is not listed at all
// (a shortened folder would name another one).
struct UserProfileRecord {
    static constexpr qsizetype kMaxText = 259;

    QString m_profilePath;       // "ProfileImagePath", expanded, "\" separators
    QString m_sid;               // the ProfileList sub-key, also the hive's name under HKEY_USERS
    QString m_userName;          // last component of the profile folder
    QString m_roamingPath;       // profile folder + "\AppData\Roaming"
    QString m_localPath;         // profile folder + "\AppData\Local"
    int32_t m_parentNodeId = 0;  // application whose user nodes are being made (collectors write it)
    int32_t m_userNodeId = 0;    // this profile's user node under that application

    QString profilePath() const { return m_profilePath; }
    // Sets the profile folder and the folders derived from it; false (and nothing set) when
    // one of them would not fit.
    bool setProfilePath(const QString &path)
    {
        const QString roaming = path + QStringLiteral("\\AppData\\Roaming");
        const QString local = path + QStringLiteral("\\AppData\\Local");
        if (path.isEmpty() || roaming.size() > kMaxText || local.size() > kMaxText)
            return false;
        m_profilePath = path;
        m_roamingPath = roaming;
        m_localPath = local;
        const qsizetype cut = path.lastIndexOf(u'\\');
        m_userName = cut >= 0 ? path.mid(cut + 1) : path;
        return true;
    }
};
