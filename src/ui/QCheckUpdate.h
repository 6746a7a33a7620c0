#pragma once
#include <QDialog>
#include <QString>

#include <memory>

namespace Ui { class CheckUpdate; }
namespace update { class UpdateCheck; enum class Offer; }

// One update check: a hidden window that asks the update server for its version and either
// opens an offer dialog (its child), or emits NoUpdates, or CheckFailed when the server could
// not be asked (never "no updates" then). CheckEnded follows every way the check ends: after
// NoUpdates or CheckFailed, when the offer is cancelled, when the download window closes.
class QCheckUpdate : public QDialog {
    Q_OBJECT
public:
    explicit QCheckUpdate(QWidget *parent = nullptr);
    ~QCheckUpdate() override;

    // The version field of the local copy of the version file, not trimmed.
    static QString ReadVersionText();

signals:
    void NoUpdates();
    void CheckFailed(const QString &reason);
    void CheckEnded();

private:
    void StartVersionDownload();
    void offered(update::Offer offer, const QString &version);

    std::unique_ptr<Ui::CheckUpdate> m_form;
    update::UpdateCheck *m_check = nullptr;
    bool m_majorUpdate = false;
    bool m_minorUpdate = false;
};
