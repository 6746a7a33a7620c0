#pragma once
#include "ui/FramelessWindow.h"

#include <QList>

#include <memory>

class QPushButton;
namespace Ui { class MassageBoxDlg; }

// The program's own message box: a small frameless modal dialog with a title bar, an icon,
// a rich-text message and one to three buttons chosen by a number. It follows the theme and
// the device pixel ratio, opens 52 pixels right of the primary screen's centre, can be
// dragged with the left button and is not closed by Escape.
//   icon kind:  0 information, 1 warning, 2 question, any other none
//   button set: 0 OK, 1 OK and Cancel, 5 Proceed, 6 Yes and No, 7 Yes, No and Cancel,
//               8 Cancel and Proceed; any other value a single OK
//   exec():     0 OK, 2 Cancel, 3 Yes, 4 No, 5 Proceed; a close by the window system gives 0
class MassageBoxDlg : public ui::FramelessDialog {
    Q_OBJECT
public:
    enum Result { ResultOk = 0, ResultCancel = 2, ResultYes = 3, ResultNo = 4, ResultProceed = 5 };

    MassageBoxDlg(const QString &title, const QString &text, int iconKind, unsigned int buttonSet,
                  QWidget *parent = nullptr);
    ~MassageBoxDlg() override;

    // The modal run, and its form that returns at once (modal to the parent window).
    int exec() override;
    void open() override;
    void CenterOnScreen();

    QString title() const;
    QString text() const;
    int iconKind() const { return m_iconKind; }
    // The buttons from left to right; each carries its result in the property "result".
    QList<QPushButton *> buttons() const;
    // The results of a set's buttons from left to right.
    static QList<int> buttonResults(unsigned int buttonSet);
    // The icon of a kind for a theme and a device pixel ratio; "" for a kind without one.
    static QString iconPath(int iconKind, bool dark, double ratio);

private slots:
    void OnBTnClickedOk();
    void OnBTnClickedCancel();
    void OnBTnClickedYes();
    void OnBTnClickedNo();
    void OnBTnClickedProceed();

private:
    void addButtons(unsigned int buttonSet, bool dark);
    void announce();
    void finish(int result);

    QPushButton *m_okButton = nullptr;
    QPushButton *m_cancelButton = nullptr;
    QPushButton *m_yesButton = nullptr;
    QPushButton *m_noButton = nullptr;
    QPushButton *m_proceedButton = nullptr;
    std::unique_ptr<Ui::MassageBoxDlg> m_form;
    int m_iconKind = 0;
};
