#pragma once
#include "ui/FramelessWindow.h"

#include <QPointer>

#include <memory>

class QMovie;
class SplashThread;
namespace Ui { class SplashScreenDlg; }

// The interactive start-up. main creates it once, without a parent, just before the event
// loop; it is never shown and never deleted. Its constructor dresses it for the theme, takes
// the language from the install key's "Language", loads and installs the catalogues, and then
// either connects to the records database and opens the main window (complete database
// settings) or hands over to the database connection dialog, which opens the main window
// itself. When records cannot be stored, the user is told once, over the main window.
class SplashScreenDlg : public ui::FramelessDialog {
    Q_OBJECT
public:
    explicit SplashScreenDlg(QWidget *parent = nullptr);
    ~SplashScreenDlg() override;

    // The catalogues of the program folder's "Translation" folder: every language's loaded,
    // the given language's pair installed (any installed before are removed first), the
    // service's language flags set. Also for runs without the start-up (the tour, tests).
    static void installTranslations(int languageIndex);

    // The main window this start-up opened; null when the database dialog took over.
    QWidget *mainWindow() const { return m_KestrovaMain; }

public slots:
    void SplashThreadComplete();
    void changeEvent(QEvent *event) override;

private:
    void dressForTheme(bool dark);
    void connectAndOpenMainWindow();
    void openMainWindow(bool recordsStored);

    std::unique_ptr<Ui::SplashScreenDlg> ui;
    SplashThread *m_thread = nullptr;     // never created
    QMovie *m_movie = nullptr;            // never created
    QPointer<QWidget> m_KestrovaMain;
};
