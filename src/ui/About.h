#pragma once
#include "ui/FramelessWindow.h"

#include <QDialog>
#include <QUrl>

#include <memory>

namespace Ui { class About; }

// The About box: product, version, operating system and the "Contact Support" link whose
// address the installation stores per language. One box, a child of the main window, shown
// again and again; Escape or the close button hide it.
class About : public QDialog {
    Q_OBJECT
public:
    explicit About(QWidget *parent = nullptr);
    ~About() override;

    // Restyles the box for the stored theme (1 dark, anything else light), link included.
    void ApplyTheme();

    // The operating-system name as shown: every "Microsoft " removed, the line end trimmed.
    static QString displayedOsName(const QString &osName);
    // A support address is taken only as an https: address with a host or a mailto: address,
    // parsed strictly; anything else gives an empty URL.
    static QUrl acceptedSupportAddress(const QString &text);
    // The link's text: one anchor to the accepted address (empty when refused), HTML-escaped.
    static QString supportLinkHtml(const QUrl &address, const QString &linkText, bool dark);
    // The page "View  License" opens.
    static QUrl licencePage();

private slots:
    void on_m_close_btn_clicked();
    void on_m_eula_btn_clicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    ui::WindowDrag m_drag;
    std::unique_ptr<Ui::About> m_form;
    QUrl m_supportAddress;
};

// Opens a support link through the desktop, when it is an accepted address.
void OpenUrlCallback(const QString &link);
