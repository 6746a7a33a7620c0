#pragma once
#include "ui/FramelessWindow.h"

#include <QWidget>

namespace Ui { class Search_erase; }

// Search & Erase: a small frameless application-modal window that asks for file-name terms
// (separated by ";") and a folder to search; Search checks them and hands both to the Erase
// Files & Folders page through ProcessFileFolderPathForSearchErase (a direct connection: the
// search has run when the emission returns), then hides. Enter in the terms field and Escape
// do nothing.
class Search_erase : public QWidget {
    Q_OBJECT
public:
    explicit Search_erase(QWidget *parent = nullptr);
    ~Search_erase() override;

    void ClearFields();
    void ApplyDarkTheme();
    void ApplyLightTheme();
    // False, after the message, when a term has three or more "*".
    bool ValidateSearchCriteria(const QString &pattern);

    Ui::Search_erase *form() const { return ui; }

signals:
    void ProcessFileFolderPathForSearchErase(QString path, QString pattern);
    void languageChanged();

public slots:
    void on_pushButton_close_clicked();
    void SearchFiles();
    void findPath();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void applyLook(bool dark);
    void placeForLanguage();

    Ui::Search_erase *ui;
    ui::WindowDrag m_drag;
};
