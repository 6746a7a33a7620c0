#pragma once
#include "TestDatabase.h"

#include <QString>

// The real program's records in a database of its own on the records fixture's server: the
// registry text that points the program at it, and its drop at the end of a test.
namespace e2e {

inline QString regString(const QString &text)
{
    QString out = text;
    out.replace(u'\\', QStringLiteral("\\\\"));
    out.replace(u'"', QStringLiteral("\\\""));
    return u'"' + out + u'"';
}

inline QString databaseRegistry(const TestServer &server, const QString &database)
{
    return QStringLiteral("[HKEY_CURRENT_USER\\SOFTWARE\\Korvane\\Kestrova File Erasure]\n")
           + QStringLiteral("\"DataBase Host Id\"=") + regString(server.host) + u'\n'
           + QStringLiteral("\"DataBase UserName\"=") + regString(server.user) + u'\n'
           + QStringLiteral("\"DataBase Password\"=") + regString(server.password) + u'\n'
           + QStringLiteral("\"DataBase Name\"=") + regString(database) + u'\n'
           + QStringLiteral("\"DataBase Port No\"=dword:%1\n").arg(server.port, 8, 16, QChar(u'0'))
           + QStringLiteral("\n[HKEY_CURRENT_USER\\SOFTWARE\\Korvane\\Kestrova File]\n"
                            "\"Path\"=\"C:\\\\Program Files\\\\Kestrova File Eraser\"\n\n");
}

struct DatabaseDrop {
    TestServer server;
    QString name;
    ~DatabaseDrop()
    {
        RawConnection c(server);
        if (c.ok())
            c.exec("DROP DATABASE IF EXISTS " + name);
    }
};

} // namespace e2e
