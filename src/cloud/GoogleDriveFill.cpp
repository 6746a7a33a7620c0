// The filler stage: multipart uploads of random content until the target (or the quota) is
// reached, and the clean-up of the fillers.
#include "cloud/GoogleDriveAccess.h"

#include "cloud/CloudDiagnostics.h"
#include "cloud/GoogleDriveTransfer.h"

#include <QElapsedTimer>

#include <cstring>
#include <random>

using namespace googledrive;
namespace tx = googledrive::transfer;

namespace {

// The body's delimiter lines are this text with two more hyphens in front, and the Content-Type
// header of the upload names the same text, so both must come from this one constant.
constexpr const char *kBoundary = "-------314159265358979323846";
// Least time in milliseconds between two progress signals while an upload runs, as libcurl may
// call back far more often.
constexpr int kProgressGapMs = 40;

// One filler's request body, made as libcurl asks for it: the two part heads, N random bytes
// (drawn afresh for every upload), the closing delimiter.
class FillerBody {
public:
    // The name goes into the JSON part as it is, without escaping, so it must hold no quote or
    // backslash. The caller builds it from the filler prefix and a number.
    FillerBody(const QByteArray &name, int64_t content)
        : m_head("--" + QByteArray(kBoundary) + "\r\nContent-Type: application/json; charset=UTF-8\r\n\r\n{ \"name\": \"" + name
                 + "\" }\r\n--" + kBoundary + "\r\nContent-Type: application/octet-stream\r\n\r\n"),
          m_tail("\r\n--" + QByteArray(kBoundary) + "--"), m_content(content), m_random(std::random_device{}())
    {
    }
    // Announced to libcurl before the first byte is read, so it must equal exactly what read()
    // hands out in total.
    int64_t size() const { return m_head.size() + m_content + m_tail.size(); }
    int64_t headSize() const { return m_head.size(); }

    // Takes bytes from the head, the random content or the tail, as m_pos falls, and one call may
    // cross from one to the next. With a head of 150 bytes and 1000 bytes of content, a first call
    // with room for 512 gets the whole head and 362 random bytes. It returns less than room only
    // at the end of the body, and 0 after that. The position never goes back, so one body serves
    // one transfer.
    size_t read(char *buffer, size_t room)
    {
        size_t given = 0;
        while (given < room && m_pos < size()) {
            const size_t want = room - given;
            if (m_pos < m_head.size()) {
                const size_t n = std::min<size_t>(want, size_t(m_head.size() - m_pos));
                std::memcpy(buffer + given, m_head.constData() + m_pos, n);
                given += n;
                m_pos += int64_t(n);
            } else if (m_pos < m_head.size() + m_content) {
                const size_t n = std::min<size_t>(want, size_t(m_head.size() + m_content - m_pos));
                fill(buffer + given, n);
                given += n;
                m_pos += int64_t(n);
            } else {
                const int64_t at = m_pos - m_head.size() - m_content;
                const size_t n = std::min<size_t>(want, size_t(m_tail.size() - at));
                std::memcpy(buffer + given, m_tail.constData() + at, n);
                given += n;
                m_pos += int64_t(n);
            }
        }
        return given;
    }

private:
    // Each draw gives eight bytes, and a last draw covers the rest: for n = 20, two whole draws
    // and four bytes of a third. The copy goes through memcpy because out may lie at any
    // alignment.
    void fill(char *out, size_t n)
    {
        while (n >= 8) {
            const uint64_t v = m_random();
            std::memcpy(out, &v, 8);
            out += 8;
            n -= 8;
        }
        if (n) {
            const uint64_t v = m_random();
            std::memcpy(out, &v, n);
        }
    }

    QByteArray m_head, m_tail;
    int64_t m_content;
    // Counts over the whole body, heads included, from 0 to size().
    int64_t m_pos = 0;
    std::mt19937_64 m_random;
};

// Sets the flag for the stage's length.
struct Running {
    // A reference, so the flag must outlive this object.
    std::atomic<bool> &flag;
    explicit Running(std::atomic<bool> &f) : flag(f) { flag = true; }
    ~Running() { flag = false; }
};

} // namespace

// Uploads one filler at a time, each of at most chunkBytes, and counts only accepted content
// towards the target. The lambda run() holds the loop, so that each of its exits still leads to
// the clean-up below. A target of 0 or less counts as reached, with no request sent.
DriveFillResult CGoogleDriveAPI::FillFreeQuota(int64_t target, const std::function<bool()> &stopRequested)
{
    DriveFillResult result;
    const Timing t = timing();
    const auto stop = [&] { return stopRequested && stopRequested(); };
    if (GoogleDriveCredentials::accessToken().isEmpty()) {
        result.problem = QStringLiteral("no Google Drive access token");
        return result;
    }
    Running running(m_fillRunning);
    int64_t counter = 0;
    // Both count since the last accepted upload, not strictly in a row: a busy answer between two
    // transport failures does not reset the first counter.
    int transportFailures = 0, busyRepeats = 0;
    bool renewed = false;   // a refresh after a 401, with no upload accepted since
    // Set before the request goes out, because an upload that ends in an error here may still have
    // been stored by Drive.
    bool sent = false;
    QElapsedTimer sinceProgress;
    sinceProgress.start();
    // Writes the outcome into the shared result. The returned copy only serves to leave run() in
    // one statement.
    const auto finish = [&](DriveFillResult::Kind kind, const QString &problem = {}) {
        result.kind = kind;
        result.problem = problem;
        return result;
    };
    const auto run = [&]() -> DriveFillResult {
        while (result.uploaded < target) {
            if (stop())
                return finish(DriveFillResult::Stopped);
            // Asked before each upload, so that an old token is renewed before a long transfer
            // begins. A token without a recorded time is not caught here, only by the 401 branch.
            if (IsTokenExpiring()) {
                qCDebug(lcCloud) << "Token 58 min reached → refreshing";
                if (!RefreshAccessToken())
                    return finish(DriveFillResult::Failed, QStringLiteral("the Google Drive token could not be renewed"));
            }
            // The last piece is cut to fit: a target of 250 with chunks of 100 gives 100, 100 and
            // 50.
            const int64_t n = std::min(target - result.uploaded, t.chunkBytes);
            // The clean-up finds fillers by this prefix. A repeat after a transport failure or a
            // busy answer uses the same number again, which Drive accepts, since it tells files
            // apart by id and not by name.
            const QByteArray name = QByteArray(kFillerPrefix) + '_' + QByteArray::number(counter);
            // Made anew for each try, so a repeat starts at the first byte. The callbacks below
            // hold references to it, so it must live until perform() returns.
            FillerBody body(name, n);
            tx::Upload upload;
            upload.size = body.size();
            upload.read = [&body](char *buffer, size_t room) { return body.read(buffer, room); };
            upload.sent = [&](curl_off_t bytes) {
                if (sinceProgress.elapsed() < kProgressGapMs)
                    return;
                sinceProgress.restart();
                // libcurl counts the part heads and the closing delimiter too. With a head of 150
                // bytes and n = 1000, 100 bytes sent show as 0, 650 as 500 and 1180 as 1000.
                const int64_t content = std::clamp<int64_t>(bytes - body.headSize(), 0, n);
                emit DriveUploadProgress(qint64(result.uploaded + content), QString::fromUtf8(name));
            };
            tx::Request request;
            request.method = "POST";
            request.url = tx::apiUrl("/upload/drive/v3/files?uploadType=multipart");
            request.bearer = GoogleDriveCredentials::accessToken();
            request.headers << "Content-Type: multipart/related; boundary=" + QByteArray(kBoundary);
            request.upload = &upload;
            request.stop = stopRequested;
            sent = true;
            const tx::Reply reply = tx::perform(request);
            // Asked first, so that an abort by the stop function is not counted as a transport
            // failure.
            if (reply.stopped)
                return finish(DriveFillResult::Stopped);
            if (!reply.completed()) {
                qCDebug(lcCloud).noquote() << "CURL ERROR:" << reply.error;
                // Five failures are each followed by a pause and a new try; the sixth ends the
                // stage.
                if (++transportFailures > 5)
                    return finish(DriveFillResult::Failed, QStringLiteral("Google Drive could not be reached: %1").arg(reply.error));
                if (!tx::pause(t.transportRetryMs, stopRequested))
                    return finish(DriveFillResult::Stopped);
                continue;
            }
            const long status = reply.status;
            if (status == 200 || status == 201) {
                result.uploaded += n;
                sinceProgress.restart();
                emit DriveUploadProgress(qint64(result.uploaded), QString::fromUtf8(name));
                ++counter;
                transportFailures = 0;
                busyRepeats = 0;
                renewed = false;
                // A stop during the pause after the last piece still counts as reached, because
                // the target was already met.
                if (!tx::pause(t.afterUploadMs, stopRequested))
                    return finish(result.uploaded >= target ? DriveFillResult::Reached : DriveFillResult::Stopped);
                continue;
            }
            if (status == 401) {
                // A renewed token refused as well would be renewed for ever.
                if (renewed)
                    return finish(DriveFillResult::Failed, QStringLiteral("Google Drive refused the renewed token"));
                renewed = true;
                if (!RefreshAccessToken())
                    return finish(DriveFillResult::Failed, QStringLiteral("the Google Drive token could not be renewed"));
                // Nothing was stored, so uploaded stays as it is and the same amount is tried
                // again under the next number.
                ++counter;
                continue;
            }
            // The account's storage is full: nothing more can be written, which is the aim.
            if (status == 403 && tx::errorReason(reply.body) == "storageQuotaExceeded")
                return finish(DriveFillResult::Reached);
            // The full-quota 403 has been dealt with above, so this takes the remaining 403
            // answers and the server errors. With busyRetries at 3, the fourth such answer ends
            // the stage.
            if (status == 403 || status >= 500) {
                if (++busyRepeats > t.busyRetries)
                    return finish(DriveFillResult::Failed,
                                  QStringLiteral("Google Drive refused the upload %1 times (HTTP %2)").arg(busyRepeats).arg(status));
                if (!tx::pause(t.busyRetryMs, stopRequested))
                    return finish(DriveFillResult::Stopped);
                continue;
            }
            qCDebug(lcCloud) << "HTTP ERROR:" << status;
            return finish(DriveFillResult::Failed, QStringLiteral("Google Drive refused the upload (HTTP %1)").arg(status));
        }
        return finish(DriveFillResult::Reached);
    };
    run();
    // Whatever ended the stage, the fillers go (the stop no longer applies to this).
    if (sent) {
        int deleted = 0;
        // Goes by the prefix and not by this run's numbers, so fillers left from an earlier run
        // are removed as well. A failure here shows only in fillersRemoved; kind and problem keep
        // the outcome of the uploads.
        result.fillersRemoved = DeleteTempFiles(&deleted);
        qCDebug(lcCloud) << "Google Drive fillers removed:" << deleted << (result.fillersRemoved ? "none left" : "some may be left");
    } else {
        result.fillersRemoved = true;
    }
    return result;
}

void CGoogleDriveAPI::onDeleteTempFiles()
{
    if (fillRunning())
        DeleteTempFiles();
}
