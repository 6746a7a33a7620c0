#pragma once
#include <QString>

// One Windows user profile as the trace collectors and the protected-path rules see it.
struct UserProfileRecord {
    char16_t m_profilePath[260] = {};   // "ProfileImagePath", expanded, "\" separators, NUL-terminated
    QString m_sid;
    QString m_userName;

    QString profilePath() const { return QString::fromUtf16(m_profilePath); }
    void setProfilePath(const QString &path)
    {
        const qsizetype n = qMin<qsizetype>(path.size(), 259);
        for (qsizetype i = 0; i < n; ++i)
            m_profilePath[i] = path.at(i).unicode();
        m_profilePath[n] = 0;
    }
};
