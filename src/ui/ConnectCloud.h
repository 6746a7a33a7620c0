#pragma once
#include <QDialog>

class QLabel;

// The cloud login dialog, not available yet: a frameless box that says so and shows whether
// a cloud account is stored. Built hidden, shown with show().
class ConnectCloud : public QDialog {
    Q_OBJECT
public:
    explicit ConnectCloud(QWidget *parent = nullptr);

    // Re-reads "CloudUserId" and "CloudPassword": "Connected" when either is stored, else
    // "Not Connected".
    void UpdateLoginState();
    void ApplyTheme();

signals:
    void cloudLoginStatusChanged(bool loggedIn);   // after a login or logout (none yet)

private:
    QLabel *m_state;
};
