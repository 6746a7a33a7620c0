#include "pages/DiskCardWidget.h"
#include "ui/Theme.h"

#include <QCheckBox>
#include <QFontMetrics>
#include <QTextDocumentFragment>
#include <QRegularExpression>
#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>

DiskCardWidget::DiskCardWidget(const QString &title, const QString &sizeText, int percentUsed, const QIcon &icon,
                               QWidget *parent)
    : QFrame(parent)
{
    setObjectName(QStringLiteral("DiskCardWidget"));
    setFixedSize(180, 146);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(10, 10, 10, 10);
    layout->setSpacing(0);

    auto *iconLabel = new QLabel(this);
    iconLabel->setObjectName(QStringLiteral("label_icon"));
    iconLabel->setPixmap(icon.pixmap(46, 46));
    iconLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    layout->addWidget(iconLabel);
    layout->addSpacing(8);

    QFont small = font();
    small.setPointSize(9);
    auto *titleLabel = new QLabel(QStringLiteral("<b>") + title + QStringLiteral("</b>"), this);
    titleLabel->setObjectName(QStringLiteral("label_title"));
    titleLabel->setTextFormat(Qt::RichText);
    titleLabel->setAlignment(Qt::AlignLeft);
    titleLabel->setFont(small);
    titleLabel->setToolTip(title);
    layout->addWidget(titleLabel);
    layout->addSpacing(2);

    auto *bar = new QProgressBar(this);
    bar->setObjectName(QStringLiteral("progressBar_usage"));
    bar->setRange(0, 100);
    bar->setValue(percentUsed);
    bar->setFixedHeight(6);
    bar->setTextVisible(false);
    layout->addWidget(bar);
    layout->addSpacing(3);   // the size line below the bar, not under it

    // A number and its unit stay together when the line wraps.
    static const QRegularExpression numberAndUnit(QStringLiteral("(\\d) (Bytes|KB|MB|GB|TB|PB)\\b"));
    auto *sizeLabel = new QLabel(QString(sizeText).replace(numberAndUnit, QStringLiteral("\\1&nbsp;\\2")), this);
    sizeLabel->setObjectName(QStringLiteral("label_size"));
    sizeLabel->setTextFormat(Qt::RichText);
    sizeLabel->setAlignment(Qt::AlignLeft);
    // One font on every card: a long line (large sizes, longer translations) wraps.
    sizeLabel->setWordWrap(true);
    sizeLabel->setFont(small);
    layout->addWidget(sizeLabel);

    QFont reasonFont = font();
    reasonFont.setPointSize(8);
    m_reasonLabel = new QLabel(this);
    m_reasonLabel->setObjectName(QStringLiteral("label_reason"));
    m_reasonLabel->setWordWrap(true);
    m_reasonLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_reasonLabel->setFont(reasonFont);
    m_reasonLabel->hide();
    layout->addWidget(m_reasonLabel);
    layout->addStretch(1);

    // Not in the layout: 30 px left of the right edge, 33 px above the bottom.
    m_checkBox = new QCheckBox(this);
    m_checkBox->setObjectName(QStringLiteral("checkBox_select"));
    m_checkBox->setGeometry(150, 113, 20, 20);
    connect(m_checkBox, &QCheckBox::toggled, this, [this](bool on) {
        if (on)
            emit cardChecked(this);
    });

    theme::apply(this, theme::index() == 1);

    // A title longer than the card (a cloud account's address) is shortened in its middle: its
    // start and its drive letter stay; the tooltip has it whole.
    titleLabel->ensurePolished();
    QFont bold = titleLabel->font();
    bold.setBold(true);
    const QString whole = QTextDocumentFragment::fromHtml(title).toPlainText();
    const int room = width() - layout->contentsMargins().left() - layout->contentsMargins().right();
    const QString shown = QFontMetrics(bold).elidedText(whole, Qt::ElideMiddle, room);
    if (shown != whole)
        titleLabel->setText(QStringLiteral("<b>") + shown.toHtmlEscaped() + QStringLiteral("</b>"));
}

DiskCardWidget::~DiskCardWidget() = default;

void DiskCardWidget::setChecked(bool checked) { m_checkBox->setChecked(checked && isAvailable()); }

bool DiskCardWidget::isChecked() const { return m_checkBox->isChecked(); }

void DiskCardWidget::setUnavailable(const QString &reason)
{
    m_reason = reason;
    m_checkBox->setChecked(false);
    m_checkBox->hide();
    m_reasonLabel->setText(reason.isEmpty() ? m_note : reason);
    m_reasonLabel->setVisible(!m_reasonLabel->text().isEmpty());
    setToolTip(reason);
    setProperty("unavailable", !reason.isEmpty());
    setEnabled(reason.isEmpty());
    theme::apply(this, theme::index() == 1);   // the sheet again: the children follow the property
}

void DiskCardWidget::setNote(const QString &note)
{
    m_note = note;
    if (m_reason.isEmpty()) {
        m_reasonLabel->setText(note);
        m_reasonLabel->setVisible(!note.isEmpty());
        m_reasonLabel->setContentsMargins(0, 0, 30, 0);   // clear of the tick box
    }
}
