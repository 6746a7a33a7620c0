#pragma once
#include "cloud/KestrovaCloudService.h"
#include "ui/FramelessWindow.h"

#include <QWidget>

#include <memory>

namespace Ui { class ConnectCloud; }

// The cloud login window: logs the user in to the cloud reporting account (the service checks
// it) and out of it. A login stores the account in the user settings, the password protected,
// and raises the service object's cloud flag; a logout clears both. Built hidden by the main
// window, shown by its cloud button, closed (hidden) only by its close button.
class ConnectCloud : public QWidget {
    Q_OBJECT
public:
    explicit ConnectCloud(QWidget *parent = nullptr);
    ~ConnectCloud() override;

    // The stored account in the fields; "Connected" when either value is stored.
    void UpdateLoginState();
    // Restyles for the current theme and loads the stored account into the service object;
    // "Connected" (fields disabled, cloud flag raised) only when both values are stored.
    void ApplyTheme();

signals:
    // After a login (once its message is closed) or a confirmed logout; the settings hold the
    // new state by then.
    void cloudLoginStatusChanged(bool connected);

private slots:
    void on_pushButton_close_clicked();
    void on_Cloud_Login_btn_clicked();
    void on_Cloud_Logout_btn_clicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    enum class Shown { Connected, NotConnected, Rejected };
    void CenterOnScreen();
    void showState(Shown state, const QString &text = QString());
    void showButtons(bool connected);
    void enableFields(bool enabled);
    int message(const QString &title, const QString &text, int icon, int buttons);
    static QString storedPassword();

    KestrovaCloudService m_cloudService;
    ::ui::WindowDrag m_drag;
    std::unique_ptr<Ui::ConnectCloud> ui;
};
