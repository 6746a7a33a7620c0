#include "ui/MassageBoxDlg.h"
#include "platform/Machine.h"
#include "platform/TestEvents.h"
#include "ui/Theme.h"
#include "ui/UiDiagnostics.h"
#include "ui_MassageBoxDlg.h"

#include <QPushButton>
#include <QTextDocument>
#include <QTimer>
#include <climits>

namespace {

// One button: its result, its text (translated through the box's context unless fixed) and
// its look in the light and the dark theme (the sheets' [look="..."] selectors).
struct ButtonDef {
    int result;
    const char *text;
    bool translated;
    const char *lightLook;
    const char *darkLook;
};
struct SetDef {
    unsigned int set;          // ~0u: any set not in the table
    QSize size;
    QList<ButtonDef> buttons; // in slots 3, 2, 1 (the rightmost), empty slots left out
};

using R = MassageBoxDlg::Result;
const char *const kOk = QT_TRANSLATE_NOOP("MassageBoxDlg", "OK");
const char *const kCancel = QT_TRANSLATE_NOOP("MassageBoxDlg", "Cancel");
const char *const kYes = QT_TRANSLATE_NOOP("MassageBoxDlg", "Yes");
const char *const kNo = QT_TRANSLATE_NOOP("MassageBoxDlg", "No");
const char *const kProceed = QT_TRANSLATE_NOOP("MassageBoxDlg", "Proceed");

const QList<SetDef> &buttonSets()
{
    static const QList<SetDef> sets = {
        {0, {77, 25}, {{R::ResultOk, "OK", false, "filled", "filled"}}},
        {1, {77, 25}, {{R::ResultOk, kOk, true, "image", "filled"}, {R::ResultCancel, kCancel, true, "lightImage", "lightImage"}}},
        {5, {77, 25}, {{R::ResultProceed, kProceed, true, "filled", "filled"}}},
        {6, {77, 25}, {{R::ResultYes, kYes, true, "outlined", "outlined"}, {R::ResultNo, kNo, true, "filled", "filled"}}},
        {7, {64, 28}, {{R::ResultYes, kYes, true, "image", "image"}, {R::ResultNo, kNo, true, "image", "image"},
                       {R::ResultCancel, kCancel, true, "image", "image"}}},
        {8, {64, 28}, {{R::ResultCancel, kCancel, true, "lightImage", "lightImage"},
                       {R::ResultProceed, kProceed, true, "lightImage", "lightImage"}}},
        {~0u, {64, 28}, {{R::ResultOk, kOk, true, "image", "image"}}},
    };
    return sets;
}

const SetDef &setDef(unsigned int set)
{
    for (const SetDef &s : buttonSets())
        if (s.set == set)
            return s;
    return buttonSets().constLast();
}

// A translation longer than the button is wide gets a wider button (the English texts fit).
QSize fittingSize(const QPushButton *button, QSize size)
{
    const int needed = button->fontMetrics().horizontalAdvance(button->text()) + 10;
    return {qMax(size.width(), needed), size.height()};
}

// Slots narrower than their buttons grow to the left and push the slots left of them along,
// keeping a gap between the buttons. Slots are given right to left.
void fitSlots(std::initializer_list<QWidget *> rightToLeft)
{
    constexpr int kGap = 12;
    int rightLimit = INT_MAX;
    for (QWidget *slotWidget : rightToLeft) {
        const QList<QPushButton *> inside = slotWidget->findChildren<QPushButton *>(Qt::FindDirectChildrenOnly);
        if (inside.isEmpty())
            continue;
        const QRect g = slotWidget->geometry();
        const int width = qMax(g.width(), inside.first()->width());
        const int right = qMin(g.right(), rightLimit);
        slotWidget->setGeometry(right + 1 - width, g.y(), width, g.height());
        rightLimit = right - width - kGap;
    }
}

QString plainText(const QString &rich)
{
    QTextDocument doc;
    doc.setHtml(rich);
    return doc.toPlainText().replace(u'\n', u' ');
}

} // namespace

QList<int> MassageBoxDlg::buttonResults(unsigned int buttonSet)
{
    QList<int> results;
    for (const ButtonDef &b : setDef(buttonSet).buttons)
        results << b.result;
    return results;
}

QString MassageBoxDlg::iconPath(int iconKind, bool dark, double ratio)
{
    static const char *const names[] = {"Information", "Warning", "Question"};
    if (iconKind < 0 || iconKind > 2)
        return {};
    QString name = QString::fromLatin1(names[iconKind]);
    // There is one dark question picture for every ratio.
    if (dark)
        name += QLatin1Char('D');
    if (theme::ratioStep(ratio) == theme::RatioStep::Exactly100 && !(dark && iconKind == 2))
        name += QStringLiteral("100DPI");
    return QStringLiteral(":/images/Images/Message/") + name + QStringLiteral(".png");
}

MassageBoxDlg::MassageBoxDlg(const QString &title, const QString &text, int iconKind, unsigned int buttonSet,
                             QWidget *parent)
    : FramelessDialog(parent), m_form(std::make_unique<Ui::MassageBoxDlg>()), m_iconKind(iconKind)
{
    m_form->setupUi(this);
    CenterOnScreen();
    const bool dark = theme::isDark();
    theme::apply(this, dark);
    m_form->label->setText(title);
    m_form->MessageString->setText(text);
    setWindowTitle(plainText(title));   // what a task switcher shows, not the form's "Dialog"
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    ui::makeRoundedWindow(this, 12);
    addButtons(buttonSet, dark);
    m_form->IconLabel->setGeometry(17, 15, 26, 26);
    const QString icon = iconPath(iconKind, dark, g_devicePixelRatio);
    if (!icon.isEmpty())
        m_form->IconLabel->setPixmap(QPixmap(icon));
    m_form->IconLabel->setScaledContents(true);
}

MassageBoxDlg::~MassageBoxDlg() = default;

void MassageBoxDlg::addButtons(unsigned int buttonSet, bool dark)
{
    struct ResultSlot {
        int result;
        QPushButton *MassageBoxDlg::*member;
        void (MassageBoxDlg::*slot)();
    };
    static const ResultSlot kResultSlots[] = {
        {ResultOk, &MassageBoxDlg::m_okButton, &MassageBoxDlg::OnBTnClickedOk},
        {ResultCancel, &MassageBoxDlg::m_cancelButton, &MassageBoxDlg::OnBTnClickedCancel},
        {ResultYes, &MassageBoxDlg::m_yesButton, &MassageBoxDlg::OnBTnClickedYes},
        {ResultNo, &MassageBoxDlg::m_noButton, &MassageBoxDlg::OnBTnClickedNo},
        {ResultProceed, &MassageBoxDlg::m_proceedButton, &MassageBoxDlg::OnBTnClickedProceed},
    };
    const SetDef &def = setDef(buttonSet);
    QWidget *const slotWidgets[] = {m_form->Widget_3_Btn, m_form->Widget_2_Btn, m_form->Widget_1_Btn};
    const qsizetype first = 3 - def.buttons.size();   // the buttons fill the slots from the right
    for (qsizetype i = 0; i < def.buttons.size(); ++i) {
        const ButtonDef &b = def.buttons[i];
        QWidget *slotWidget = slotWidgets[first + i];
        auto *button = new QPushButton(b.translated ? tr(b.text) : QString::fromLatin1(b.text), slotWidget);
        button->setFlat(true);
        button->setFixedSize(fittingSize(button, def.size));
        button->setProperty("result", b.result);
        button->setProperty("look", QString::fromLatin1(dark ? b.darkLook : b.lightLook));
        slotWidget->layout()->addWidget(button);
        slotWidget->layout()->setContentsMargins(0, 0, 0, 0);
        for (const ResultSlot &r : kResultSlots)
            if (r.result == b.result) {
                this->*r.member = button;
                connect(button, &QPushButton::clicked, this, r.slot);
            }
    }
    fitSlots({m_form->Widget_1_Btn, m_form->Widget_2_Btn, m_form->Widget_3_Btn});
}

QList<QPushButton *> MassageBoxDlg::buttons() const
{
    QList<QPushButton *> out;
    for (QWidget *slotWidget : {m_form->Widget_3_Btn, m_form->Widget_2_Btn, m_form->Widget_1_Btn})
        out << slotWidget->findChildren<QPushButton *>(Qt::FindDirectChildrenOnly);
    return out;
}

QString MassageBoxDlg::title() const { return m_form->label->text(); }

QString MassageBoxDlg::text() const { return m_form->MessageString->text(); }

void MassageBoxDlg::CenterOnScreen()
{
    setGeometry(QRect(QPoint(0, 0), size()));
    ui::placeOnPrimaryScreen(this, 52);
}

void MassageBoxDlg::announce()
{
    // The text also goes to the diagnostics, so runs without a screen can be followed.
    qCDebug(lcUi).noquote() << "MassageBoxDlg:" << title() + QStringLiteral(": ") + plainText(text());
    testevents::emitEvent(QStringLiteral("message box"), title() + QStringLiteral(": ") + plainText(text()));
    // A machine may ask for boxes to answer themselves with their first button (test machines).
    const int autoMs = platform::Machine::current().options().value(QStringLiteral("autoAnswerMessageBoxMs")).toInt(-1);
    const QList<QPushButton *> all = buttons();
    if (autoMs >= 0 && !all.isEmpty()) {
        QPushButton *first = all.first();
        QTimer::singleShot(autoMs, first, [first] { first->click(); });
    }
}

int MassageBoxDlg::exec()
{
    announce();
    return QDialog::exec();
}

void MassageBoxDlg::open()
{
    announce();
    QDialog::open();
}

// Closing ends the modal run; the result set after it is the one the run returns.
void MassageBoxDlg::finish(int result)
{
    close();
    setResult(result);
}

void MassageBoxDlg::OnBTnClickedOk() { finish(ResultOk); }
void MassageBoxDlg::OnBTnClickedCancel() { finish(ResultCancel); }
void MassageBoxDlg::OnBTnClickedYes() { finish(ResultYes); }
void MassageBoxDlg::OnBTnClickedNo() { finish(ResultNo); }
void MassageBoxDlg::OnBTnClickedProceed() { finish(ResultProceed); }
