#pragma once
#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <mysql.h>

// One prepared statement on a connection. Every value is bound as data; results come back
// as texts (NULL as an empty text).
class SqlStatement {
public:
    SqlStatement(MYSQL *db, const char *sql);
    ~SqlStatement();
    SqlStatement(const SqlStatement &) = delete;
    SqlStatement &operator=(const SqlStatement &) = delete;

    bool prepared() const { return m_stmt && m_prepared; }
    // Binds QString, int, qint64 and quint64 values in order; a null QVariant binds NULL.
    bool execute(const QVariantList &params);
    bool fetchAll(QList<QStringList> *rows);
    quint64 affectedRows() const;

    unsigned int errorNumber() const { return m_errno; }
    QString errorText() const { return m_error; }

private:
    void takeError();
    MYSQL *m_db;
    MYSQL_STMT *m_stmt = nullptr;
    bool m_prepared = false;
    unsigned int m_errno = 0;
    QString m_error;
};
