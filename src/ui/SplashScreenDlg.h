#pragma once
#include <QDialog>

// The start-up dialog of an interactive start: brings up the service object, applies the
// theme and language, connects to the database and opens the main window (or the database
// connection dialog when the stored connection settings are incomplete). It is never shown.
class SplashScreenDlg : public QDialog {
    Q_OBJECT
public:
    explicit SplashScreenDlg(QWidget *parent = nullptr);

private:
    void applyTheme(int theme);
    void installTranslations(int languageIndex);
};
