#include "ui/ConnectCloud.h"
#include "app/SettingsLocations.h"
#include "platform/Settings.h"
#include "ui/FramelessWindow.h"
#include "ui/Theme.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

ConnectCloud::ConnectCloud(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("ConnectCloud"));
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    auto *notice = new QLabel(tr("The cloud login is not available yet."), this);
    notice->setObjectName(QStringLiteral("label_notAvailable"));
    notice->setWordWrap(true);
    m_state = new QLabel(this);
    m_state->setObjectName(QStringLiteral("label_state"));
    auto *close = new QPushButton(tr("Close"), this);
    close->setObjectName(QStringLiteral("pushButton_close"));
    connect(close, &QPushButton::clicked, this, &QDialog::close);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 16, 20, 16);
    layout->addWidget(notice);
    layout->addWidget(m_state);
    layout->addWidget(close, 0, Qt::AlignRight);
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
