#pragma once
#include "ui/UpdateDialogSupport.h"
#include <QElapsedTimer>
#include <QPoint>
#include <QString>

#include <functional>
#include <memory>

namespace Ui { class DownloadUpdate; }
namespace update { class InstallerDownload; }

// The installer download: the transfer with its progress, time and rate texts; a verified
// installer ends with the finished text and OK, which asks the program to quit and hands
// the installer on; a failed one with the reason and Close. No key closes it.
class QDownloadApp : public updatedialogs::UpdateDialog {
    Q_OBJECT
public:
    QDownloadApp(const QString &offeredVersion, QWidget *parent);
    ~QDownloadApp() override;

    // The milliseconds since the request went out (tests put their own clock here).
    static void setClock(std::function<qint64()> elapsedMs);

    // "Time Elapsed: N sec (x.xx MB of  y.yy MB copied) " and "Transfer Rate: R KB/sec "
    // ("" when the rate is below 1 KB/sec: whole megabytes count).
    static QString timeText(qint64 elapsedMs, qint64 received, qint64 total);
    static QString rateText(qint64 elapsedMs, qint64 received);
    // The bar's maximum and value for 64-bit sizes (scaled to thousandths past 2 GiB); a
    // total that is not known gives a busy bar.
    static std::pair<int, int> barRange(qint64 received, qint64 total);

signals:
    void closed();

private slots:
    void downloadFinished(bool ok, const QString &reason);
    void OnDownloadProgress(qint64 bytesReceived, qint64 bytesTotal);
    void OnOk();
    void OnClose();

protected:
    void changeEvent(QEvent *event) override;

private:
    void StartDownload();
    void finishedText();
    qint64 elapsed() const;

    std::unique_ptr<Ui::DownloadUpdate> m_form;
    update::InstallerDownload *m_download = nullptr;
    QString m_version;
    QElapsedTimer m_elapsedTimer;
};
