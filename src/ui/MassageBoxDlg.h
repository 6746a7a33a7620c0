#pragma once
#include <QDialog>
#include <QList>
#include <QPoint>

class QLabel;
class QPushButton;

// The common frameless message box: a title, a rich-text body, an icon and a set of buttons.
//   icon kind: 0 information, 1 warning, 2 question
//   button set: 0 OK, 1 OK and Cancel, 5 Proceed, 6 Yes and No, 7 Yes, No and Cancel,
//               8 Proceed and Cancel; any other value shows OK
//   exec() result: 0 OK, 2 Cancel, 3 Yes, 4 No, 5 Proceed
class MassageBoxDlg : public QDialog {
    Q_OBJECT
public:
    enum Result { ResultOk = 0, ResultCancel = 2, ResultYes = 3, ResultNo = 4, ResultProceed = 5 };

    MassageBoxDlg(const QString &title, const QString &text, int iconKind, int buttonSet, QWidget *parent = nullptr);

    int exec() override;

    QString title() const { return m_title; }
    QString text() const { return m_text; }
    int iconKind() const { return m_iconKind; }
    QList<QPushButton *> buttons() const { return m_buttons; }
    // The results of the buttons of a set, in the order they are shown.
    static QList<int> buttonResults(int buttonSet);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QString m_title, m_text;
    int m_iconKind = 0;
    QList<QPushButton *> m_buttons;
    QPoint m_dragOffset;
    bool m_dragging = false;
};
