/*
 * Runs one prepared MySQL statement: the constructor prepares it, execute() binds the values and
 * sends it, and fetchAll() reads the result as texts. The order is fixed, and execute() returns
 * false when preparing failed. A failed step copies the error number and text into the object,
 * where they stay readable after later library calls.
 */
#include "records/SqlStatement.h"

#include <cstring>
#include <deque>
#include <vector>

SqlStatement::SqlStatement(MYSQL *db, const char *sql) : m_db(db)
{
    m_stmt = db ? mysql_stmt_init(db) : nullptr;
    if (!m_stmt) {
        // Without a connection there is nothing to ask for an error, so 2006 is set, the client
        // library's number for a server that has gone away.
        m_errno = db ? mysql_errno(db) : 2006;
        m_error = db ? QString::fromUtf8(mysql_error(db)) : QStringLiteral("not connected");
        return;
    }
    if (mysql_stmt_prepare(m_stmt, sql, static_cast<unsigned long>(std::strlen(sql))) != 0)
        takeError();
    else
        m_prepared = true;
}

SqlStatement::~SqlStatement()
{
    // A statement that failed to prepare still has its handle and is closed here too.
    if (m_stmt)
        mysql_stmt_close(m_stmt);
}

void SqlStatement::takeError()
{
    m_errno = mysql_stmt_errno(m_stmt);
    m_error = QString::fromUtf8(mysql_stmt_error(m_stmt));
}

// params needs one value for each placeholder, since the library reads as many binds as the
// statement has marks.
bool SqlStatement::execute(const QVariantList &params)
{
    if (!prepared())
        return false;
    std::vector<MYSQL_BIND> binds(params.size());
    // The binds hold pointers into these containers until the statement has run. A deque leaves
    // its elements in place when it grows; a vector could move them and leave the pointers
    // dangling.
    std::deque<QByteArray> texts;
    std::deque<long long> numbers;
    std::deque<unsigned long> lengths;
    for (qsizetype i = 0; i < params.size(); ++i) {
        const QVariant &v = params[i];
        MYSQL_BIND &b = binds[i];
        std::memset(&b, 0, sizeof b);
        // A null QString is left out on purpose: it is bound as an empty text, so it also fits
        // columns declared NOT NULL.
        if (v.isNull() && v.typeId() != QMetaType::QString) {
            b.buffer_type = MYSQL_TYPE_NULL;
            continue;
        }
        switch (v.typeId()) {
        case QMetaType::Int:
        case QMetaType::LongLong:
        case QMetaType::UInt:
        case QMetaType::ULongLong:
            numbers.push_back(v.toLongLong());
            b.buffer_type = MYSQL_TYPE_LONGLONG;
            b.buffer = &numbers.back();
            b.is_unsigned = (v.typeId() == QMetaType::UInt || v.typeId() == QMetaType::ULongLong);
            // The bits are kept and the flag tells how to read them: 18446744073709551615 is held
            // as -1 and sent as the original number.
            if (b.is_unsigned)
                numbers.back() = static_cast<long long>(v.toULongLong());
            break;
        default:
            texts.push_back(v.toString().toUtf8());
            lengths.push_back(static_cast<unsigned long>(texts.back().size()));
            b.buffer_type = MYSQL_TYPE_STRING;
            b.buffer = texts.back().data();
            b.buffer_length = lengths.back();
            b.length = &lengths.back();
            break;
        }
    }
    if (!binds.empty() && mysql_stmt_bind_param(m_stmt, binds.data()) != 0) {
        takeError();
        return false;
    }
    if (mysql_stmt_execute(m_stmt) != 0) {
        takeError();
        return false;
    }
    return true;
}

bool SqlStatement::fetchAll(QList<QStringList> *rows)
{
    rows->clear();
    MYSQL_RES *meta = mysql_stmt_result_metadata(m_stmt);
    // No metadata and no error means a statement without a result set, such as an UPDATE: success
    // with an empty list.
    if (!meta)
        return mysql_stmt_errno(m_stmt) == 0 ? true : (takeError(), false);
    my_bool updateMax = 1;
    // Must be set before the result is stored, or max_length is not filled in and the buffers
    // below could not be sized by it.
    mysql_stmt_attr_set(m_stmt, STMT_ATTR_UPDATE_MAX_LENGTH, &updateMax);
    if (mysql_stmt_store_result(m_stmt) != 0) {
        takeError();
        mysql_free_result(meta);
        return false;
    }
    const unsigned int columns = mysql_num_fields(meta);
    MYSQL_FIELD *fields = mysql_fetch_fields(meta);
    std::vector<MYSQL_BIND> binds(columns);
    std::vector<QByteArray> buffers(columns);
    std::vector<unsigned long> lengths(columns);
    std::vector<my_bool> nulls(columns);
    for (unsigned int c = 0; c < columns; ++c) {
        // A longest value of 10 bytes gets a buffer of 64, one of 200 bytes a buffer of 201.
        buffers[c].resize(qMax<qsizetype>(64, static_cast<qsizetype>(fields[c].max_length) + 1));
        std::memset(&binds[c], 0, sizeof(MYSQL_BIND));
        binds[c].buffer_type = MYSQL_TYPE_STRING;
        binds[c].buffer = buffers[c].data();
        binds[c].buffer_length = static_cast<unsigned long>(buffers[c].size());
        binds[c].length = &lengths[c];
        binds[c].is_null = &nulls[c];
    }
    bool ok = mysql_stmt_bind_result(m_stmt, binds.data()) == 0;
    while (ok) {
        const int r = mysql_stmt_fetch(m_stmt);
        if (r == MYSQL_NO_DATA)
            break;
        // Only 1 is an error. A truncated row has a code of its own and goes on to the length
        // check below.
        if (r == 1) {
            ok = false;
            break;
        }
        QStringList row;
        for (unsigned int c = 0; c < columns; ++c) {
            if (nulls[c]) {
                row << QString();
            } else if (lengths[c] > binds[c].buffer_length) {   // larger than reported: fetch it whole
                QByteArray big(static_cast<qsizetype>(lengths[c]), '\0');
                MYSQL_BIND one;
                std::memset(&one, 0, sizeof one);
                unsigned long len = 0;
                one.buffer_type = MYSQL_TYPE_STRING;
                one.buffer = big.data();
                one.buffer_length = lengths[c];
                one.length = &len;
                mysql_stmt_fetch_column(m_stmt, &one, c, 0);
                row << QString::fromUtf8(big.constData(), static_cast<qsizetype>(len));
            } else {
                row << QString::fromUtf8(buffers[c].constData(), static_cast<qsizetype>(lengths[c]));
            }
        }
        rows->append(row);
    }
    // Taken before the result is freed, which could clear the error. Rows read before the failure
    // stay in the list.
    if (!ok)
        takeError();
    mysql_stmt_free_result(m_stmt);
    mysql_free_result(meta);
    return ok;
}

// For an UPDATE, MySQL by default counts rows whose values changed, so 0 can also mean that the
// row already held them.
quint64 SqlStatement::affectedRows() const
{
    return m_stmt ? static_cast<quint64>(mysql_stmt_affected_rows(m_stmt)) : 0;
}
