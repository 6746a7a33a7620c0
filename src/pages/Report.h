#pragma once
#include <QWidget>

// The Reports page, not available yet: it lists no processes.
class Report : public QWidget {
    Q_OBJECT
public:
    explicit Report(QWidget *parent = nullptr);

    void LoadReports();
    // Restyles the page for the stored theme, then reloads its list.
    void ApplyTheme();
};
