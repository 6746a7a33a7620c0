#include "records/DatabaseManager.h"

#include "app/SettingsLocations.h"
#include "platform/Settings.h"
#include "records/DatabaseSchema.h"
#include "records/SqlStatement.h"

#include <QCoreApplication>
#include <QDebug>
#include <QHostAddress>
#include <QMutexLocker>
#include <QRegularExpression>
#include <QSysInfo>
#include <QUuid>

#include <errmsg.h>
#include <mysql.h>
#include <mysqld_error.h>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <mutex>

namespace {

constexpr int kReconnectPauseMs = 10000;   // after a failed connect, quick failures for a while
constexpr int kPbkdf2Iterations = 100000;

const QString kInvalidConfigTitle = QStringLiteral("Invalid Database Configuration");
const QString kNotSavedText = QStringLiteral(
    "Database configuration is not valid. Erasure details will not be saved in the database.\n"
    "Erasure report will not be generated.");
const QString kDatabaseError = QStringLiteral("Database Error");
const QString kInsertError = QStringLiteral("Database Insert Error");

bool isConnectionError(unsigned int e)
{
    switch (e) {
    case CR_CONNECTION_ERROR: case CR_CONN_HOST_ERROR: case CR_SERVER_GONE_ERROR:
    case CR_SERVER_LOST: case CR_SERVER_LOST_EXTENDED: case CR_UNKNOWN_HOST:
    case ER_SERVER_SHUTDOWN: case ER_CONNECTION_KILLED: case 4031 /* idle timeout */:
        return true;
    default:
        return false;
    }
}

bool isLocalHost(const QString &host)
{
    if (host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0)
        return true;
    QHostAddress a(host);
    return !a.isNull() && a.isLoopback();
}

void libraryInit()
{
    static std::once_flag once;
    std::call_once(once, [] { mysql_library_init(0, nullptr, nullptr); });
}

// "Local" followed by digits only: the number, else 0.
quint64 localNumber(const QString &id)
{
    if (!id.startsWith(QLatin1String("Local")) || id.size() == 5)
        return 0;
    bool ok = false;
    const quint64 n = id.mid(5).toULongLong(&ok);
    return ok && !id.mid(5).startsWith(QLatin1Char('+')) ? n : 0;
}

struct Label {
    const char *label;
    const char *column;
};

const Label kProcessLabels[] = {
    {"Process Mode", "EraserType"}, {"Total Files", "TotalFiles"},
    {"Succesfull Erased", "SuccesfullErased"}, {"Failed To Erase", "FailedToErase"},
    {"ProcessStart Time", "ProcessStartTime"}, {"ProcessEnd Time", "ProcessEndTime"},
    {"ProcessID", "ProcessID"}, {"Process Type", "ProcessType"}, {"Status", "Status"},
    {"Send Data", "SendData"},
};

const Label kUserDataLabels[] = {
    {"Digital Signature", "DigitalSignature"}, {"Software Version", "SoftwareVersion"},
    {"OS Name", "OSName"}, {"OS Version", "OSVersion"}, {"Computer Name", "ComputerName"},
    {"Mac Address", "MacAddress"}, {"Wiping Algorithm", "WipingAlgorithm"},
    {"Verification", "Verification"}, {"Erasure Person", "ErasurePerson"},
    {"Department Name", "DepartmentName"}, {"Validator Person", "ValidatorPerson"},
    {"Department Address", "DepartmentAddress"}, {"Manufacturer", "Manufacturer"},
    {"Computer Type", "Computertype"}, {"Digital Signature Base64", "DigitalSignatureBase64"},
};

template <size_t N>
QByteArray selectColumns(const Label (&labels)[N], const char *table)
{
    QByteArray sql("SELECT ");
    for (size_t i = 0; i < N; ++i)
        sql += QByteArray(i ? ", " : "") + labels[i].column;
    return sql + " FROM " + table + " WHERE ProcessID = ?";
}

} // namespace

DatabaseManager::DatabaseManager()
    : m_databaseName(QString::fromLatin1(kDefaultDatabaseName))
{
    libraryInit();
    m_owner = QSysInfo::machineHostName().left(60) + QLatin1Char('/')
              + QString::number(QCoreApplication::applicationPid()) + QLatin1Char('/')
              + QUuid::createUuid().toString(QUuid::WithoutBraces).left(36);
}

DatabaseManager::~DatabaseManager()
{
    dropConnection();
}

bool DatabaseManager::isValidDatabaseName(const QString &name)
{
    static const QRegularExpression re(QStringLiteral("^[A-Za-z0-9_]{1,64}$"));
    return re.match(name).hasMatch();
}

// ---------------------------------------------------------------- connection

void DatabaseManager::setDatabaseName(const QString &name)
{
    QMutexLocker lock(&m_lock);
    m_databaseName = name.trimmed().isEmpty() ? QString::fromLatin1(kDefaultDatabaseName) : name.trimmed();
}

QString DatabaseManager::databaseName() const
{
    QMutexLocker lock(&m_lock);
    return m_databaseName;
}

void DatabaseManager::setTlsOptions(const TlsOptions &options)
{
    QMutexLocker lock(&m_lock);
    m_tls = options;
    m_tlsSet = true;
}

DatabaseManager::TlsOptions DatabaseManager::tlsOptionsFromSettings()
{
    platform::Settings s(settingskeys::userKey());
    TlsOptions t;
    t.enabled = s.value(QStringLiteral("DataBase Use TLS"), 0).toInt() != 0;
    t.caFile = s.value(QStringLiteral("DataBase TLS CA File")).toString();
    return t;
}

void DatabaseManager::setMessageSink(DatabaseMessageSink sink)
{
    QMutexLocker lock(&m_lock);
    m_sink = std::move(sink);
}

void DatabaseManager::setUnattended(bool unattended)
{
    QMutexLocker lock(&m_lock);
    m_unattended = unattended;
}

QString DatabaseManager::lastError() const
{
    QMutexLocker lock(&m_lock);
    return m_error;
}

bool DatabaseManager::isConnected() const
{
    QMutexLocker lock(&m_lock);
    return m_connected;
}

void DatabaseManager::setError(unsigned int number, const QString &text)
{
    m_errno = number;
    m_error = text;
}

bool DatabaseManager::lastErrorIsConnection() const
{
    return isConnectionError(m_errno);
}

void DatabaseManager::dropConnection()
{
    if (m_db)
        mysql_close(m_db);
    m_db = nullptr;
    m_connected = false;
}

void DatabaseManager::Disconnect()
{
    QMutexLocker lock(&m_lock);
    dropConnection();
    m_haveParams = false;
}

bool DatabaseManager::reconnect()
{
    dropConnection();
    m_db = mysql_init(nullptr);
    if (!m_db) {
        setError(CR_OUT_OF_MEMORY, QStringLiteral("mysql_init() failed"));
        qWarning("mysql_init() failed");
        m_sinceFailedConnect.start();
        return false;
    }
    const unsigned int connectTimeout = 5, ioTimeout = 30;
    const unsigned int tcp = MYSQL_PROTOCOL_TCP;
    mysql_options(m_db, MYSQL_SET_CHARSET_NAME, "utf8mb4");
    mysql_options(m_db, MYSQL_OPT_PROTOCOL, &tcp);
    mysql_options(m_db, MYSQL_OPT_CONNECT_TIMEOUT, &connectTimeout);
    mysql_options(m_db, MYSQL_OPT_READ_TIMEOUT, &ioTimeout);
    mysql_options(m_db, MYSQL_OPT_WRITE_TIMEOUT, &ioTimeout);
    if (!isLocalHost(m_host)) {
        if (!m_tlsSet) {
            m_tls = tlsOptionsFromSettings();
            m_tlsSet = true;
        }
        if (m_tls.enabled) {
            const my_bool on = 1;
            mysql_options(m_db, MYSQL_OPT_SSL_ENFORCE, &on);
            mysql_options(m_db, MYSQL_OPT_SSL_VERIFY_SERVER_CERT, &on);
            if (!m_tls.caFile.isEmpty())
                mysql_options(m_db, MYSQL_OPT_SSL_CA, m_tls.caFile.toLocal8Bit().constData());
        }
    }
    const QByteArray host = m_host.toUtf8(), user = m_user.toUtf8(), pw = m_password.toUtf8();
    if (!mysql_real_connect(m_db, host.constData(), user.constData(), pw.constData(), nullptr,
                            static_cast<unsigned int>(m_port), nullptr, 0)) {
        setError(mysql_errno(m_db), QString::fromUtf8(mysql_error(m_db)));
        qWarning().noquote() << "MySQL connection failed:" << m_error;
        dropConnection();
        m_sinceFailedConnect.start();
        return false;
    }
    m_connected = true;
    m_sinceFailedConnect.invalidate();
    if (mysql_select_db(m_db, m_databaseName.toUtf8().constData()) != 0) {
        setError(mysql_errno(m_db), QString::fromUtf8(mysql_error(m_db)));
        qWarning().noquote() << "mysql_select_db failed:" << m_error;
        return false;
    }
    setError(0, {});
    return true;
}

bool DatabaseManager::ensureConnected(bool force)
{
    if (m_connected && m_db)
        return true;
    if (!m_haveParams) {
        setError(CR_SERVER_GONE_ERROR, QStringLiteral("not connected to a database server"));
        return false;
    }
    if (!force && m_sinceFailedConnect.isValid() && m_sinceFailedConnect.elapsed() < kReconnectPauseMs) {
        setError(CR_CONN_HOST_ERROR, QStringLiteral("the database server is not reachable"));
        return false;
    }
    reconnect();
    return m_connected;
}

int DatabaseManager::Connect(const QString &host, const QString &user, const QString &password, int port)
{
    QMutexLocker lock(&m_lock);
    m_host = host;
    m_user = user;
    m_password = password;
    m_port = port;
    m_haveParams = true;
    if (!reconnect())
        return 0;
    qDebug("Connected to MySQL successfully!");
    return 1;
}

int DatabaseManager::CreateDatabase(const QString &name)
{
    QMutexLocker lock(&m_lock);
    const QString n = name.trimmed().isEmpty() ? QString::fromLatin1(kDefaultDatabaseName) : name.trimmed();
    if (!isValidDatabaseName(n)) {
        setError(ER_WRONG_DB_NAME, QStringLiteral("invalid database name \"%1\": use only letters, digits "
                                                  "and \"_\", at most 64 characters").arg(name));
        qWarning().noquote() << QStringLiteral("Database Not Created: %1").arg(m_error);
        return 0;
    }
    if (!ensureConnected(true)) {
        qWarning().noquote() << QStringLiteral("Database Not Created: %1").arg(m_error);
        return 0;
    }
    // The name is a checked identifier; it cannot be bound as a value.
    const QByteArray create = "CREATE DATABASE IF NOT EXISTS `" + n.toLatin1()
                              + "` CHARACTER SET utf8mb4 COLLATE utf8mb4_unicode_ci";
    if (!plain(create.constData())) {
        qWarning().noquote() << QStringLiteral("Database Not Created: %1").arg(m_error);
        return 0;
    }
    if (!plain(QByteArray("USE `" + n.toLatin1() + "`").constData())) {
        qWarning().noquote() << QStringLiteral("Database Not Used: %1").arg(m_error);
        return 0;
    }
    m_databaseName = n;
    return CreateTables();
}

int DatabaseManager::CreateTables()
{
    QMutexLocker lock(&m_lock);
    if (!ensureConnected(true))
        return 0;
    for (const auto &t : records::schema::kTables) {
        if (!plain(t.createSql)) {
            qWarning().noquote() << QStringLiteral("Table Not Created: %1: %2").arg(QLatin1String(t.name), m_error);
            return 0;
        }
    }
    return 1;
}

// ---------------------------------------------------------------- statements

bool DatabaseManager::plain(const char *sql)
{
    if (!ensureConnected(false))
        return false;
    if (mysql_query(m_db, sql) != 0) {
        setError(mysql_errno(m_db), QString::fromUtf8(mysql_error(m_db)));
        if (lastErrorIsConnection())
            dropConnection();
        return false;
    }
    if (MYSQL_RES *r = mysql_store_result(m_db))
        mysql_free_result(r);
    return true;
}

bool DatabaseManager::attempt(const char *sql, const QVariantList &params, QList<QStringList> *rows,
                              bool *executed, quint64 *affected)
{
    SqlStatement st(m_db, sql);
    if (!st.prepared()) {
        setError(st.errorNumber(), st.errorText());
        return false;
    }
    *executed = true;
    if (!st.execute(params) || (rows && !st.fetchAll(rows))) {
        setError(st.errorNumber(), st.errorText());
        return false;
    }
    if (affected)
        *affected = st.affectedRows();
    setError(0, {});
    return true;
}

// Runs one statement. A connection found lost is re-established and the statement tried once
// more: always when it failed before it ran, after it ran only when it may safely run twice.
bool DatabaseManager::query(const char *sql, const QVariantList &params, QList<QStringList> *rows,
                            Retry retry, quint64 *affected)
{
    if (!ensureConnected(false))
        return false;
    bool executed = false;
    if (attempt(sql, params, rows, &executed, affected))
        return true;
    if (!lastErrorIsConnection())
        return false;
    dropConnection();
    if (m_inTransaction || retry == Retry::Never || (executed && retry != Retry::Always))
        return false;
    if (!reconnect())
        return false;
    executed = false;
    return attempt(sql, params, rows, &executed, affected);
}

// ---------------------------------------------------------------- messages and process context

void DatabaseManager::report(const DatabaseMessage &message)
{
    if (m_sink)
        m_sink(message);
    else
        records::showDatabaseMessage(message, m_unattended);
}

void DatabaseManager::notifyProcessNotSaved(const QString &reason)
{
    qWarning().noquote() << "Erasure records not saved:" << reason;
    if (m_process.noticeShown)
        return;
    m_process.noticeShown = true;
    report({DatabaseMessage::Information, kInvalidConfigTitle, kNotSavedText});
}

void DatabaseManager::processWriteFailed(const char *operation, DatabaseMessage::Kind kind,
                                         const QString &title, const QString &text)
{
    if (lastErrorIsConnection()) {
        notifyProcessNotSaved(QLatin1String(operation) + QStringLiteral(": ") + m_error);
    } else if (title.isEmpty()) {
        qWarning().noquote() << operation << "failed:" << m_error;
    } else {
        qWarning().noquote() << operation << "failed:" << m_error;
        report({kind, title, text});
    }
}

bool DatabaseManager::isCurrentProcess(const QString &processId) const
{
    return m_process.inserted && m_process.processId == processId.trimmed();
}

bool DatabaseManager::claimLocalNumber(quint64 number)
{
    return query("INSERT INTO LocalProcessNumbers (Number, Owner) VALUES (?, ?)",
                 {QVariant::fromValue(number), m_owner}, nullptr, Retry::BeforeExecute);
}

// ---------------------------------------------------------------- process records

QString DatabaseManager::UpdateNextProcessId(QString *nextNumber)
{
    QMutexLocker lock(&m_lock);
    m_process = ProcessContext{};
    m_process.fromAllocation = true;
    if (!ensureConnected(true)) {
        notifyProcessNotSaved(m_error);
        return {};
    }
    // The next number lies above every number handed out and every "Local" id stored; the
    // primary key of LocalProcessNumbers lets only one claimant have it, the other tries again.
    for (int round = 0; round < 100; ++round) {
        QList<QStringList> rows;
        if (!query("SELECT GREATEST("
                   " COALESCE((SELECT MAX(Number) FROM LocalProcessNumbers), 0),"
                   " COALESCE((SELECT MAX(CAST(SUBSTRING(ProcessID, 6) AS UNSIGNED)) FROM ProcessInfo"
                   "           WHERE ProcessID LIKE 'Local%'), 0)) + 1",
                   {}, &rows, Retry::Always)
            || rows.isEmpty()) {
            notifyProcessNotSaved(m_error);
            return {};
        }
        const quint64 n = rows.first().value(0).toULongLong();
        if (claimLocalNumber(n)) {
            m_process.allocatedNumber = n;
            const QString text = QString::number(n);
            if (nextNumber)
                *nextNumber = text;
            return text;
        }
        if (m_errno != ER_DUP_ENTRY) {
            notifyProcessNotSaved(m_error);
            return {};
        }
    }
    notifyProcessNotSaved(QStringLiteral("no free process number"));
    return {};
}

bool DatabaseManager::InsertProcessInfo(const QString &processId, int totalFiles, int succeeded, int failed,
                                        const QString &startTime, const QString &endTime, int eraseType,
                                        int eraserType, const QString &status, int sendFlag)
{
    QMutexLocker lock(&m_lock);
    const QString id = processId.trimmed();
    const bool sameProcess = m_process.inserted && m_process.processId == id;
    if (!sameProcess) {
        if (!(m_process.fromAllocation && m_process.processId.isEmpty())) {
            m_process = ProcessContext{};
        }
        m_process.fromAllocation = false;
        m_process.processId = id;
    }
    const QString processType = QString::number(eraserType != 0 ? eraseType : 2);
    const QVariantList values{QString::number(totalFiles), QString::number(succeeded),
                              QString::number(failed), startTime, endTime, processType,
                              QString::number(eraserType), status, QString::number(sendFlag)};
    if (!ensureConnected(true)) {
        notifyProcessNotSaved(m_error);
        return false;
    }
    if (sameProcess) {
        QVariantList params = values;
        params << id;
        if (query("UPDATE ProcessInfo SET TotalFiles = ?, SuccesfullErased = ?, FailedToErase = ?,"
                  " ProcessStartTime = ?, ProcessEndTime = ?, ProcessType = ?, EraserType = ?,"
                  " Status = ?, SendData = ? WHERE ProcessID = ?",
                  params, nullptr, Retry::Always))
            return true;
        notifyProcessNotSaved(m_error);
        return false;
    }
    // A "Local" number that this object did not hand out must be claimed first, so that no
    // other process takes it afterwards.
    const quint64 number = localNumber(id);
    if (number != 0 && number != m_process.allocatedNumber && !claimLocalNumber(number)) {
        if (m_errno == ER_DUP_ENTRY)
            setError(ER_DUP_ENTRY, QStringLiteral("process ID %1 belongs to another process").arg(id));
        notifyProcessNotSaved(m_error);
        return false;
    }
    QVariantList params{id};
    params << values;
    if (!query("INSERT INTO ProcessInfo (ProcessID, TotalFiles, SuccesfullErased, FailedToErase,"
               " ProcessStartTime, ProcessEndTime, ProcessType, EraserType, Status, SendData)"
               " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
               params, nullptr, Retry::BeforeExecute)) {
        if (m_errno == ER_DUP_ENTRY)
            setError(ER_DUP_ENTRY, QStringLiteral("process ID %1 belongs to another process").arg(id));
        notifyProcessNotSaved(m_error);
        return false;
    }
    m_process.inserted = true;
    return true;
}

bool DatabaseManager::InsertUserData(const QString &processId, int methodIndex, int verificationMode,
                                     int productId, const QString &email, const QString &userId,
                                     const QString &softwareVersion, const QString &macAddress,
                                     const QString &domainProfile, const QString &osName,
                                     const QString &osVersion, const QString &computerName,
                                     const QString &digitalSignature, const QString &erasurePerson,
                                     const QString &validatorPerson, const QString &erasureProcess,
                                     const QString &departmentName, const QString &departmentAddress,
                                     const QString &manufacturer, const QString &computerType,
                                     const QString &digitalSignatureBase64)
{
    UserDataValues v;
    v.m_processId = processId;
    v.m_wipingAlgorithm = methodIndex;
    v.m_verification = verificationMode;
    v.m_productId = productId;
    v.m_emailId = email;
    v.m_userId = userId;
    v.m_softwareVersion = softwareVersion;
    v.m_macAddress = macAddress;
    v.m_domainProfile = domainProfile;
    v.m_osName = osName;
    v.m_osVersion = osVersion;
    v.m_computerName = computerName;
    v.m_digitalSignature = digitalSignature;
    v.m_erasurePerson = erasurePerson;
    v.m_validatorPerson = validatorPerson;
    v.m_erasureProcess = erasureProcess;
    v.m_departmentName = departmentName;
    v.m_departmentAddress = departmentAddress;
    v.m_manufacturer = manufacturer;
    v.m_computerType = computerType;
    v.m_digitalSignatureBase64 = digitalSignatureBase64;
    return InsertUserData(v);
}

bool DatabaseManager::InsertUserData(const UserDataValues &v)
{
    QMutexLocker lock(&m_lock);
    m_currentUserData = v;
    if (!isCurrentProcess(v.m_processId)) {
        qWarning().noquote() << "InsertUserData: process" << v.m_processId << "has no record in this run";
        return false;
    }
    const QVariantList params{
        v.m_processId.trimmed(), QString::number(v.m_wipingAlgorithm), QString::number(v.m_verification),
        QString::number(v.m_productId), v.m_emailId, v.m_userId, v.m_softwareVersion, v.m_macAddress,
        v.m_domainProfile, v.m_osName, v.m_osVersion, v.m_computerName, v.m_digitalSignature,
        v.m_erasurePerson, v.m_validatorPerson, v.m_erasureProcess, v.m_departmentName,
        v.m_departmentAddress, v.m_manufacturer, v.m_computerType, v.m_digitalSignatureBase64};
    if (query("INSERT INTO KestrovaUserData (ProcessID, WipingAlgorithm, Verification, ProductID,"
              " EmailId, UserID, SoftwareVersion, MacAddress, DomainProfile, OSName, OSVersion,"
              " ComputerName, DigitalSignature, ErasurePerson, ValidatorPerson, ErasureProcess,"
              " DepartmentName, DepartmentAddress, Manufacturer, Computertype, DigitalSignatureBase64)"
              " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"
              " ON DUPLICATE KEY UPDATE"
              " WipingAlgorithm = VALUES(WipingAlgorithm), Verification = VALUES(Verification), ProductID = VALUES(ProductID),"
              " EmailId = VALUES(EmailId), UserID = VALUES(UserID), SoftwareVersion = VALUES(SoftwareVersion),"
              " MacAddress = VALUES(MacAddress), DomainProfile = VALUES(DomainProfile), OSName = VALUES(OSName),"
              " OSVersion = VALUES(OSVersion), ComputerName = VALUES(ComputerName), DigitalSignature = VALUES(DigitalSignature),"
              " ErasurePerson = VALUES(ErasurePerson), ValidatorPerson = VALUES(ValidatorPerson), ErasureProcess = VALUES(ErasureProcess),"
              " DepartmentName = VALUES(DepartmentName), DepartmentAddress = VALUES(DepartmentAddress), Manufacturer = VALUES(Manufacturer),"
              " Computertype = VALUES(Computertype), DigitalSignatureBase64 = VALUES(DigitalSignatureBase64)",
              params, nullptr, Retry::Always))
        return true;
    processWriteFailed("InsertUserData", DatabaseMessage::Critical, kDatabaseError, m_error);
    return false;
}

bool DatabaseManager::InsertUserInfo(const QString &userId, const QString &password)
{
    QMutexLocker lock(&m_lock);
    if (query("INSERT INTO UserInfoData (UserID, Password) VALUES (?, ?)",
              {userId, passwordDigest(password)}, nullptr, Retry::BeforeExecute))
        return true;
    processWriteFailed("InsertUserInfo", DatabaseMessage::Critical, kDatabaseError, m_error);
    return false;
}

bool DatabaseManager::UpdateDigitalSignature(const QString &digest, const QString &processId,
                                             const QString &base64)
{
    QMutexLocker lock(&m_lock);
    const QString id = processId.trimmed();
    if (!isCurrentProcess(id)) {
        qWarning().noquote() << "UpdateDigitalSignature: process" << id << "has no record in this run";
        return false;
    }
    if (query("UPDATE KestrovaUserData SET DigitalSignature = ?, DigitalSignatureBase64 = ?"
              " WHERE ProcessID = ?",
              {digest, base64, id}, nullptr, Retry::Always))
        return true;
    processWriteFailed("UpdateDigitalSignature", DatabaseMessage::Critical, kDatabaseError, m_error);
    return false;
}

bool DatabaseManager::InsertFileData(const QString &processId, const QString &fileName,
                                     const QString &filePath, const QString &status,
                                     const QString &startTime, const QString &endTime,
                                     quint64 sizeBytes, const QString &error)
{
    QMutexLocker lock(&m_lock);
    if (!isCurrentProcess(processId)) {
        qWarning().noquote() << "InsertFileData: process" << processId << "has no record in this run";
        return false;
    }
    if (query("INSERT INTO KestrovaFileData (ProcessID, FileName, FilePath, FileStatus,"
              " FileStartTime, FileEndTime, FileSize, Error) VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
              {processId.trimmed(), fileName, filePath, status, startTime, endTime,
               QVariant::fromValue(sizeBytes), error},
              nullptr, Retry::BeforeExecute))
        return true;
    processWriteFailed("InsertFileData", DatabaseMessage::Critical, {}, {});
    return false;
}

bool DatabaseManager::InsertDeletedData(const QString &processId, const QString &driveLetter,
                                        const QString &driveLabel, quint64 totalUnusedBytes,
                                        quint64 erasedUnusedBytes, const QString &status,
                                        const QString &startTime, const QString &endTime)
{
    QMutexLocker lock(&m_lock);
    if (!isCurrentProcess(processId)) {
        qWarning().noquote() << "InsertDeletedData: process" << processId << "has no record in this run";
        return false;
    }
    ensureConnected(true);
    if (query("INSERT INTO KestrovaDeletedData (ProcessID, DriveLetter, DriveLabel, TotalUnusedSpace,"
              " ErasedUnusedSpace, Status, FileStartTime, FileEndTime) VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
              {processId.trimmed(), driveLetter, driveLabel, QVariant::fromValue(totalUnusedBytes),
               QVariant::fromValue(erasedUnusedBytes), status, startTime, endTime},
              nullptr, Retry::BeforeExecute))
        return true;
    processWriteFailed("InsertDeletedData", DatabaseMessage::Information, kInsertError, m_error);
    return false;
}

bool DatabaseManager::InsertEraseVolume(const QString &processId, const QString &driveLetter,
                                        const QString &status, const QString &startTime,
                                        const QString &endTime, const QString &driveLabel,
                                        const QString &fileSystem, const QString &totalSectors,
                                        const QString &erasedSectors)
{
    QMutexLocker lock(&m_lock);
    if (!isCurrentProcess(processId)) {
        qWarning().noquote() << "InsertEraseVolume: process" << processId << "has no record in this run";
        return false;
    }
    ensureConnected(true);
    if (query("INSERT INTO KestrovaEraseVolume (ProcessID, DriveLetter, Status, FileStartTime,"
              " FileEndTime, DriveLabel, FileSystem, TotalSector, TotalErasedSector)"
              " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)",
              {processId.trimmed(), driveLetter, status, startTime, endTime, driveLabel, fileSystem,
               totalSectors, erasedSectors},
              nullptr, Retry::BeforeExecute))
        return true;
    processWriteFailed("InsertEraseVolume", DatabaseMessage::Information, kInsertError, m_error);
    return false;
}

bool DatabaseManager::UpdateProcessInfo(const QString &processId, qint32 total, qint32 succeeded,
                                        qint32 failed, const QString &endTime, const QString &status,
                                        int sendFlag)
{
    QMutexLocker lock(&m_lock);
    if (!isCurrentProcess(processId)) {
        qWarning().noquote() << "UpdateProcessInfo: process" << processId << "has no record in this run";
        return false;
    }
    ensureConnected(true);
    if (query("UPDATE ProcessInfo SET TotalFiles = ?, SuccesfullErased = ?, FailedToErase = ?,"
              " ProcessEndTime = ?, Status = ?, SendData = ? WHERE ProcessID = ?",
              {QString::number(total), QString::number(succeeded), QString::number(failed), endTime,
               status, QString::number(sendFlag), processId.trimmed()},
              nullptr, Retry::Always))
        return true;
    processWriteFailed("UpdateProcessInfo", DatabaseMessage::Critical, kDatabaseError, m_error);
    return false;
}

// ---------------------------------------------------------------- loaders

bool DatabaseManager::LoadProcessInfo(const QString &processId)
{
    QMutexLocker lock(&m_lock);
    m_processInfoRecords.clear();
    QList<QStringList> rows;
    if (!query(selectColumns(kProcessLabels, "ProcessInfo").constData(), {processId}, &rows, Retry::Always)) {
        report({DatabaseMessage::Critical, kDatabaseError, m_error});
        return false;
    }
    if (!rows.isEmpty())
        for (size_t i = 0; i < std::size(kProcessLabels); ++i)
            m_processInfoRecords.append({QString::fromLatin1(kProcessLabels[i].label), rows.first().value(int(i))});
    return true;
}

bool DatabaseManager::LoadUserData(const QString &processId)
{
    QMutexLocker lock(&m_lock);
    m_userDataRecords.clear();
    QList<QStringList> rows;
    if (!query(selectColumns(kUserDataLabels, "KestrovaUserData").constData(), {processId}, &rows,
               Retry::Always)) {
        report({DatabaseMessage::Critical, kDatabaseError, m_error});
        return false;
    }
    if (!rows.isEmpty())
        for (size_t i = 0; i < std::size(kUserDataLabels); ++i)
            m_userDataRecords.append({QString::fromLatin1(kUserDataLabels[i].label), rows.first().value(int(i))});
    return true;
}

bool DatabaseManager::LoadFileData(const QString &processId)
{
    QMutexLocker lock(&m_lock);
    m_fileDataRecords.clear();
    QList<QStringList> rows;
    if (!query("SELECT FileName, FilePath, FileSize, FileStatus, FileStartTime, FileEndTime, Error"
               " FROM KestrovaFileData WHERE ProcessID = ? ORDER BY Id",
               {processId}, &rows, Retry::Always)) {
        report({DatabaseMessage::Critical, kDatabaseError, m_error});
        return false;
    }
    for (const QStringList &r : rows)
        m_fileDataRecords.append({r.value(0), r.value(1), r.value(2), r.value(3), r.value(4), r.value(5), r.value(6)});
    return true;
}

bool DatabaseManager::LoadDeletedData(const QString &processId)
{
    QMutexLocker lock(&m_lock);
    m_deletedDataRecords.clear();
    QList<QStringList> rows;
    if (!query("SELECT DriveLetter, DriveLabel, TotalUnusedSpace, ErasedUnusedSpace, Status,"
               " FileStartTime, FileEndTime FROM KestrovaDeletedData WHERE ProcessID = ? ORDER BY Id",
               {processId}, &rows, Retry::Always)) {
        report({DatabaseMessage::Critical, kDatabaseError, m_error});
        return false;
    }
    for (const QStringList &r : rows)
        m_deletedDataRecords.append({r.value(0), r.value(1), r.value(2), r.value(3), r.value(4), r.value(5), r.value(6)});
    return true;
}

bool DatabaseManager::LoadEraseVolume(const QString &processId)
{
    QMutexLocker lock(&m_lock);
    m_eraseVolumeRecords.clear();
    QList<QStringList> rows;
    if (!query("SELECT DriveLetter, FileStartTime, FileEndTime, Status, DriveLabel, FileSystem,"
               " TotalSector, TotalErasedSector FROM KestrovaEraseVolume WHERE ProcessID = ? ORDER BY Id",
               {processId}, &rows, Retry::Always)) {
        report({DatabaseMessage::Critical, kDatabaseError, m_error});
        return false;
    }
    for (const QStringList &r : rows)
        m_eraseVolumeRecords.append({r.value(0), r.value(1), r.value(2), r.value(3), r.value(4), r.value(5),
                                     r.value(6), r.value(7)});
    return true;
}

bool DatabaseManager::ListProcesses(QList<ProcessListRow> *out)
{
    QMutexLocker lock(&m_lock);
    out->clear();
    QList<QStringList> rows;
    if (!query("SELECT ProcessID, TotalFiles, SuccesfullErased, FailedToErase, ProcessStartTime,"
               " ProcessEndTime, ProcessType, EraserType, Status, SendData FROM ProcessInfo"
               " ORDER BY RecordedAt DESC, ProcessID DESC",
               {}, &rows, Retry::Always)) {
        report({DatabaseMessage::Critical, kDatabaseError, m_error});
        return false;
    }
    for (const QStringList &r : rows)
        out->append({r.value(0), r.value(1), r.value(2), r.value(3), r.value(4), r.value(5), r.value(6),
                     r.value(7), r.value(8), r.value(9)});
    return true;
}

// ---------------------------------------------------------------- renames

// All rows of the process move in one transaction (the child rows follow the process row
// through their foreign keys; the named table is updated as well for older layouts).
bool DatabaseManager::rename(const QString &oldId, const QString &newId, const char *childTable)
{
    QMutexLocker lock(&m_lock);
    const QString to = newId.trimmed();
    if (to.isEmpty()) {
        report({DatabaseMessage::Information, kDatabaseError, QStringLiteral("The new process ID is empty.")});
        return false;
    }
    const QByteArray child = QByteArray("UPDATE ") + childTable + " SET ProcessID = ? WHERE ProcessID = ?";
    for (int round = 0; round < 2; ++round) {
        if (!ensureConnected(true))
            break;
        if (!plain("START TRANSACTION")) {
            if (lastErrorIsConnection() && round == 0)
                continue;
            break;
        }
        m_inTransaction = true;
        bool ok = query("UPDATE ProcessInfo SET ProcessID = ?, SendData = '1' WHERE ProcessID = ?",
                        {to, oldId}, nullptr, Retry::Never)
                  && query(child.constData(), {to, oldId}, nullptr, Retry::Never)
                  && query("UPDATE KestrovaUserData SET ProcessID = ? WHERE ProcessID = ?",
                           {to, oldId}, nullptr, Retry::Never);
        m_inTransaction = false;
        if (ok && plain("COMMIT")) {
            if (m_process.processId == oldId.trimmed())
                m_process.processId = to;
            return true;
        }
        const unsigned int e = m_errno;
        const QString text = m_error;
        if (m_connected)
            plain("ROLLBACK");
        setError(e, text);
        if (!isConnectionError(e) || round == 1)
            break;
    }
    report({DatabaseMessage::Information, kDatabaseError, m_error});
    return false;
}

bool DatabaseManager::RenameFileDataProcessId(const QString &oldId, const QString &newId)
{
    return rename(oldId, newId, "KestrovaFileData");
}

bool DatabaseManager::RenameDeletedDataProcessId(const QString &oldId, const QString &newId)
{
    return rename(oldId, newId, "KestrovaDeletedData");
}

bool DatabaseManager::RenameVolumeProcessId(const QString &oldId, const QString &newId)
{
    return rename(oldId, newId, "KestrovaEraseVolume");
}

// ---------------------------------------------------------------- password digest

QString DatabaseManager::passwordDigest(const QString &password)
{
    if (password.isEmpty())
        return {};
    QByteArray salt(16, '\0'), hash(32, '\0');
    RAND_bytes(reinterpret_cast<unsigned char *>(salt.data()), int(salt.size()));
    const QByteArray pw = password.toUtf8();
    PKCS5_PBKDF2_HMAC(pw.constData(), int(pw.size()), reinterpret_cast<const unsigned char *>(salt.constData()),
                      int(salt.size()), kPbkdf2Iterations, EVP_sha256(), int(hash.size()),
                      reinterpret_cast<unsigned char *>(hash.data()));
    return QStringLiteral("pbkdf2-sha256$%1$%2$%3")
        .arg(kPbkdf2Iterations)
        .arg(QString::fromLatin1(salt.toBase64()), QString::fromLatin1(hash.toBase64()));
}

bool DatabaseManager::verifyPasswordDigest(const QString &password, const QString &digest)
{
    if (digest.isEmpty())
        return password.isEmpty();
    const QStringList parts = digest.split(QLatin1Char('$'));
    if (parts.size() != 4 || parts[0] != QLatin1String("pbkdf2-sha256"))
        return false;
    const int iterations = parts[1].toInt();
    const QByteArray salt = QByteArray::fromBase64(parts[2].toLatin1());
    const QByteArray want = QByteArray::fromBase64(parts[3].toLatin1());
    if (iterations <= 0 || want.isEmpty())
        return false;
    QByteArray got(want.size(), '\0');
    const QByteArray pw = password.toUtf8();
    PKCS5_PBKDF2_HMAC(pw.constData(), int(pw.size()), reinterpret_cast<const unsigned char *>(salt.constData()),
                      int(salt.size()), iterations, EVP_sha256(), int(got.size()),
                      reinterpret_cast<unsigned char *>(got.data()));
    return CRYPTO_memcmp(got.constData(), want.constData(), size_t(got.size())) == 0;
}
