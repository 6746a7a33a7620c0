#include "ui/ConnectCloud.h"
#include "app/SettingsLocations.h"
#include "platform/Settings.h"
#include "ui/FramelessWindow.h"
#include "ui/Theme.h"

#include <QLabel>

ConnectCloud::ConnectCloud(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("ConnectCloud"));
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    m_state = new QLabel(this);
    m_state->setObjectName(QStringLiteral("label_state"));
    ui::buildNoticeBox(this, tr("The cloud login is not available yet."), tr("Close"), {m_state});
    setFixedSize(360, 130);
    ApplyTheme();
    UpdateLoginState();
    ui::placeOnPrimaryScreen(this);
    hide();
}

void ConnectCloud::UpdateLoginState()
{
    platform::Settings s(settingskeys::userKey());
    const bool stored = !s.value(QStringLiteral("CloudUserId")).toString().isEmpty()
                        || !s.value(QStringLiteral("CloudPassword")).toString().isEmpty();
    m_state->setText(stored ? tr("Connected") : tr("Not Connected"));
}

void ConnectCloud::ApplyTheme() { theme::apply(this, theme::isDark()); }
