#include "ui/Setting.h"
#include "ui/Theme.h"


Setting::Setting(QWidget *parent) : FramelessDialog(parent)
{
    setObjectName(QStringLiteral("Setting"));
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setWindowTitle(tr("Settings"));
    ui::buildNoticeBox(this, tr("The settings are not available yet."), tr("Close"));
    setFixedSize(360, 110);
    ApplyTheme();
    ui::placeOnPrimaryScreen(this);
}

void Setting::ApplyTheme() { theme::apply(this, theme::isDark()); }
