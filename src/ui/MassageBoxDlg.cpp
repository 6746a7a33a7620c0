#include "ui/MassageBoxDlg.h"
#include "platform/Machine.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTextDocument>
#include <QTimer>
#include <QVBoxLayout>
#include <cstdio>

namespace {
QString buttonText(int result)
{
    switch (result) {
    case MassageBoxDlg::ResultCancel: return QObject::tr("Cancel");
    case MassageBoxDlg::ResultYes: return QObject::tr("Yes");
    case MassageBoxDlg::ResultNo: return QObject::tr("No");
    case MassageBoxDlg::ResultProceed: return QObject::tr("Proceed");
    default: return QObject::tr("OK");
    }
}

QString plainText(const QString &rich)
{
    QTextDocument doc;
    doc.setHtml(rich);
    return doc.toPlainText().replace(u'\n', u' ');
}
} // namespace

QList<int> MassageBoxDlg::buttonResults(int buttonSet)
{
    switch (buttonSet) {
    case 1: return {ResultOk, ResultCancel};
    case 5: return {ResultProceed};
    case 6: return {ResultYes, ResultNo};
    case 7: return {ResultYes, ResultNo, ResultCancel};
    case 8: return {ResultProceed, ResultCancel};
    default: return {ResultOk};
    }
}

MassageBoxDlg::MassageBoxDlg(const QString &title, const QString &text, int iconKind, int buttonSet, QWidget *parent)
    : QDialog(parent), m_title(title), m_text(text), m_iconKind(iconKind)
{
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint | Qt::Dialog);
    setWindowTitle(title);
    setObjectName(QStringLiteral("MassageBoxDlg"));

    auto *titleLabel = new QLabel(title, this);
    titleLabel->setObjectName(QStringLiteral("label_Title"));
    titleLabel->setStyleSheet(QStringLiteral("font-weight:bold;"));

    auto *icon = new QLabel(this);
    icon->setObjectName(QStringLiteral("label_Icon"));
    const QStyle::StandardPixmap pix = iconKind == 1 ? QStyle::SP_MessageBoxWarning
                                     : iconKind == 2 ? QStyle::SP_MessageBoxQuestion
                                                     : QStyle::SP_MessageBoxInformation;
    icon->setPixmap(style()->standardIcon(pix).pixmap(32, 32));

    auto *body = new QLabel(this);
    body->setObjectName(QStringLiteral("label_Text"));
    body->setTextFormat(Qt::RichText);
    body->setWordWrap(true);
    body->setText(text);

    auto *bodyRow = new QHBoxLayout;
    bodyRow->addWidget(icon, 0, Qt::AlignTop);
    bodyRow->addWidget(body, 1);

    auto *buttonRow = new QHBoxLayout;
    buttonRow->addStretch(1);
    for (int result : buttonResults(buttonSet)) {
        auto *b = new QPushButton(buttonText(result), this);
        b->setProperty("result", result);
        connect(b, &QPushButton::clicked, this, [this, result] { done(result); });
        buttonRow->addWidget(b);
        m_buttons.append(b);
    }
    if (!m_buttons.isEmpty())
        m_buttons.first()->setDefault(true);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(titleLabel);
    layout->addLayout(bodyRow);
    layout->addLayout(buttonRow);
    setMinimumWidth(360);
    adjustSize();

    if (QScreen *screen = QGuiApplication::primaryScreen()) {
        const QPoint c = screen->geometry().center();
        move(c.x() + 52 - width() / 2, c.y() - height() / 2);
    }
}

int MassageBoxDlg::exec()
{
    // The text also goes to the diagnostics, so runs without a screen can be followed.
    std::fprintf(stderr, "MassageBoxDlg: %s: %s\n", qPrintable(m_title), qPrintable(plainText(m_text)));
    std::fflush(stderr);
    // A machine may ask for boxes to answer themselves with their first button (test machines).
    const int autoMs = platform::Machine::current().options().value(QStringLiteral("autoAnswerMessageBoxMs")).toInt(-1);
    if (autoMs >= 0 && !m_buttons.isEmpty()) {
        QPushButton *first = m_buttons.first();
        QTimer::singleShot(autoMs, first, [first] { first->click(); });
    }
    return QDialog::exec();
}

void MassageBoxDlg::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        event->ignore();
        return;
    }
    QDialog::keyPressEvent(event);
}

void MassageBoxDlg::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        m_dragging = true;
        m_dragOffset = event->globalPosition().toPoint() - frameGeometry().topLeft();
    }
    QDialog::mousePressEvent(event);
}

void MassageBoxDlg::mouseMoveEvent(QMouseEvent *event)
{
    if (m_dragging && (event->buttons() & Qt::LeftButton))
        move(event->globalPosition().toPoint() - m_dragOffset);
    QDialog::mouseMoveEvent(event);
}

void MassageBoxDlg::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        m_dragging = false;
    QDialog::mouseReleaseEvent(event);
}
