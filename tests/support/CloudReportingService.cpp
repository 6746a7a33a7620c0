/*
 * Plays the reporting service by installing answer() as the peer's handler. A request passes the
 * path, the credentials, the method and endpoint, the content type and the envelope in that order,
 * and the first mismatch decides the reply. The handler runs on the peer's thread while a test
 * sets replies and reads results, so the replies, counters and kept documents are shared under
 * m_lock.
 */
#include "CloudReportingService.h"

#include "CloudEnvelopeOpener.h"

#include <QMutexLocker>

namespace {
// The endpoints that take a POSTed record; a name not listed here is answered with 404.
const char *const kEndpoints[] = {"KestrovaFileInitialData", "KestrovaFileLiveData", "KestrovaDeletedData",
                                  "KestrovaVolumeData", "UpdateKestrovaUserData", "KestrovaFinalData"};
}

CloudReportingService::CloudReportingService(HttpsTestPeer &peer, const QByteArray &envelopeKey,
                                             const QByteArray &credentials)
    : m_key(envelopeKey), m_authorization("Basic " + credentials.toBase64())
{
    // The handler keeps a pointer to this object, so the service must outlive the peer's last
    // request.
    peer.setHandler([this](const HttpsTestPeer::Request &r) { return answer(r); });
}

void CloudReportingService::setLicenceReply(const QByteArray &reply)
{
    QMutexLocker l(&m_lock);
    m_licenceReply = reply;
}

void CloudReportingService::setStartReply(const QByteArray &reply)
{
    QMutexLocker l(&m_lock);
    m_startReply = reply;
}

void CloudReportingService::setResultReply(const QByteArray &reply)
{
    QMutexLocker l(&m_lock);
    m_resultReply = reply;
}

void CloudReportingService::setKeepDocuments(bool keep)
{
    QMutexLocker l(&m_lock);
    m_keep = keep;
}

QList<CloudReportingService::Received> CloudReportingService::received() const
{
    // The list is copied under the lock, so the caller's copy does not change when further records
    // arrive.
    QMutexLocker l(&m_lock);
    return m_received;
}

qsizetype CloudReportingService::receivedCount() const
{
    QMutexLocker l(&m_lock);
    return m_count;
}

qsizetype CloudReportingService::unopened() const
{
    QMutexLocker l(&m_lock);
    return m_unopened;
}

std::optional<HttpsTestPeer::Reply> CloudReportingService::answer(const HttpsTestPeer::Request &r)
{
    if (!r.route.startsWith(apiPath()))
        return HttpsTestPeer::Reply::text("Not Found", 404);
    // Compared before the endpoint is looked at, so an unknown endpoint without credentials gets
    // 401, not 404. m_authorization is not changed after construction and needs no lock.
    if (r.headers.value(QStringLiteral("authorization")).toLatin1() != m_authorization)
        return HttpsTestPeer::Reply::unauthorized("reporting");
    // "/api/KestrovaFileIn/GetLicense" leaves "GetLicense"; the base path alone leaves an empty
    // text, which is the ping.
    const QString endpoint = r.route.mid(apiPath().size());
    QMutexLocker l(&m_lock);
    if (r.method == QLatin1String("GET")) {
        if (endpoint.isEmpty())
            return HttpsTestPeer::Reply::text("Kestrova reporting service running");
        if (endpoint == QLatin1String("GetLicense"))
            return HttpsTestPeer::Reply::text(m_licenceReply);
        return HttpsTestPeer::Reply::text("Not Found", 404);
    }
    bool known = false;
    for (const char *e : kEndpoints)
        known = known || endpoint == QLatin1String(e);
    if (!known || r.method != QLatin1String("POST"))
        return HttpsTestPeer::Reply::text("Not Found", 404);
    if (!r.headers.value(QStringLiteral("content-type")).startsWith(QLatin1String("application/json")))
        return HttpsTestPeer::Reply::text("Failed: not JSON", 415);
    const cloudpeer::Opened opened = cloudpeer::openEnvelope(r.body, m_key);
    // Counts each record that gets as far as its envelope, whether or not it opens; requests
    // answered 401, 404 or 415 are not counted.
    ++m_count;
    // An envelope that opens but does not hold JSON counts as unopened too, and its document is
    // not kept.
    if (!opened.ok || QJsonDocument::fromJson(opened.document).isNull()) {
        ++m_unopened;
        return HttpsTestPeer::Reply::text("Failed: " + opened.error.toUtf8());
    }
    if (m_keep)
        m_received.append({endpoint, opened.document});
    // Without a set reply the first record gets "Success|4711" and the next "Success|4712"; a set
    // reply uses up no id.
    if (endpoint == QLatin1String("KestrovaFileInitialData"))
        return HttpsTestPeer::Reply::text(m_startReply.isEmpty() ? "Success|" + QByteArray::number(m_nextId++)
                                                                 : m_startReply);
    return HttpsTestPeer::Reply::text(m_resultReply);
}
