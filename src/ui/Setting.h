#pragma once
#include "ui/FramelessWindow.h"

// The Settings window, not available yet: a frameless box that says so. The main window
// connects themeChanged to its restyling; nothing emits it yet.
class Setting : public ui::FramelessDialog {
    Q_OBJECT
public:
    explicit Setting(QWidget *parent = nullptr);

    void ApplyTheme();

signals:
    void themeChanged(int index);
};
