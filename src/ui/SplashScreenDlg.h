#pragma once
#include <QDialog>

// The start-up dialog of an interactive start: brings up the service object, applies the
// theme and language, connects to the database and opens the main window (or the database
// connection dialog when the stored connection settings are incomplete). It is never shown.
class SplashScreenDlg : public QDialog {
    Q_OBJECT
public:
    explicit SplashScreenDlg(QWidget *parent = nullptr);

    // The start-up's look and language, also for runs that open windows without the start-up
    // (the screenshot tour, tests): the theme's palette, and the catalogues of the program
    // folder's "Translation" folder, the language's pair installed (any installed before are
    // removed first) and the service's language flags set.
    static void applyTheme(int theme);
    static void installTranslations(int languageIndex);
};
