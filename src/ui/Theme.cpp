/*
 * Answers which look is in force and puts it on widgets and on the whole program. index takes the
 * theme from the service, or from the stored user setting while no service exists; isDark, and
 * headlineColour without an argument, follow it. apply turns a widget's class name into a sheet
 * resource, while applyProgramPalette covers what has no sheet. The pixel ratio is separate state:
 * it reads 1.0 until storeDevicePixelRatio has found a screen, and ratioStep without an argument
 * uses it.
 */
#include "ui/Theme.h"
#include "app/KestrovaFileEraser.h"
#include "app/StoredSettings.h"
#include "app/SettingsLocations.h"
#include "platform/Settings.h"

#include <QApplication>
#include <QGuiApplication>
#include <QPalette>
#include <QResource>
#include <QScreen>
#include <QStyle>
#include <QWidget>

double g_devicePixelRatio = 1.0;

namespace theme {

int index()
{
    // Before the service exists (a message of the start itself) the stored value, which the
    // service loads when it is created.
    if (const KestrovaFileEraser *service = KestrovaFileEraser::existingInstance())
        return service->storedSettings().m_theme;
    return platform::Settings(settingskeys::userKey()).value(QStringLiteral("KVF_Theme"), 0).toInt();
}

bool isDark() { return index() != 0; }

QString styleSheet(const QString &className, bool dark)
{
    // Class "TraceTree" with dark set gives ":/styles/TraceTree.dark.qss".
    const QResource sheet(QStringLiteral(":/styles/%1.%2.qss").arg(className, dark ? QStringLiteral("dark") : QStringLiteral("light")));
    if (!sheet.isValid())
        return {};
    return QString::fromUtf8(sheet.uncompressedData());
}

// A class without a sheet yields empty text, which removes a sheet set on the widget before.
void apply(QWidget *widget, bool dark)
{
    widget->setStyleSheet(styleSheet(QString::fromLatin1(widget->metaObject()->className()), dark));
}

void repolish(QWidget *widget)
{
    widget->style()->unpolish(widget);
    widget->style()->polish(widget);
    widget->update();
}

QString headlineColour(bool dark) { return dark ? QStringLiteral("#ffffff") : QStringLiteral("#175C9F"); }

QString headlineColour() { return headlineColour(isDark()); }

void applyProgramPalette(bool dark)
{
    if (!dark) {
        QApplication::setPalette(QApplication::style()->standardPalette());
        return;
    }
    // The same greys as the dark sheets.
    QPalette p;
    p.setColor(QPalette::Window, QColor(50, 50, 50));
    p.setColor(QPalette::WindowText, Qt::white);
    p.setColor(QPalette::Base, QColor(37, 37, 37));
    p.setColor(QPalette::AlternateBase, QColor(60, 60, 60));
    p.setColor(QPalette::Text, Qt::white);
    p.setColor(QPalette::Button, QColor(85, 85, 85));
    p.setColor(QPalette::ButtonText, Qt::white);
    p.setColor(QPalette::ToolTipBase, QColor(80, 80, 80));
    p.setColor(QPalette::ToolTipText, Qt::white);
    p.setColor(QPalette::Highlight, QColor(41, 121, 255));
    p.setColor(QPalette::HighlightedText, Qt::white);
    p.setColor(QPalette::Link, Qt::white);
    p.setColor(QPalette::PlaceholderText, QColor(160, 160, 160));
    // Set after the lines above, since setColor without a group writes the disabled group too and
    // would overwrite these greys.
    p.setColor(QPalette::Disabled, QPalette::Text, QColor(140, 140, 140));
    p.setColor(QPalette::Disabled, QPalette::WindowText, QColor(140, 140, 140));
    p.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(140, 140, 140));
    QApplication::setPalette(p);
}

RatioStep ratioStep(double ratio)
{
    // 1.0 and 1.25 are exact in binary, so == is reliable here; a ratio of 1.5 falls to Other.
    if (ratio == 1.0)
        return RatioStep::Exactly100;
    if (ratio == 1.25)
        return RatioStep::Exactly125;
    return RatioStep::Other;
}

RatioStep ratioStep() { return ratioStep(g_devicePixelRatio); }

void storeDevicePixelRatio()
{
    if (QScreen *screen = QGuiApplication::primaryScreen())
        g_devicePixelRatio = screen->devicePixelRatio();
}

} // namespace theme
