#pragma once
#include <QFrame>
#include <QIcon>
#include <QString>

class QCheckBox;
class QLabel;

// One volume on the Erase Unused Space and Erase Volume pages: its icon, its name, a thin bar of
// the used share and the size line, with a tick box in the lower right corner. A card whose
// volume cannot be erased is shown disabled with the reason, and cannot be ticked.
class DiskCardWidget : public QFrame {
    Q_OBJECT
public:
    // title and sizeText are rich-text fragments; percentUsed is the bar's value (0 to 100).
    DiskCardWidget(const QString &title, const QString &sizeText, int percentUsed, const QIcon &icon,
                   QWidget *parent = nullptr);
    ~DiskCardWidget() override;

    void setChecked(bool checked);
    bool isChecked() const;

    // Disables the card: the tick box goes (unticked), the reason shows under the size line.
    void setUnavailable(const QString &reason);
    bool isAvailable() const { return m_reason.isEmpty(); }
    QString unavailableReason() const { return m_reason; }
    // A line under the size line that does not disable the card ("" hides it).
    void setNote(const QString &note);
    QString note() const { return m_note; }

    // The drive the card was built for (root and label as the drive list had them).
    QString m_driveRoot;
    QString m_driveLabel;

    QCheckBox *m_checkBox = nullptr;

signals:
    // The tick box became ticked (by the user or by setChecked(true)); never on unticking.
    void cardChecked(DiskCardWidget *card);

private:
    QLabel *m_reasonLabel = nullptr;
    QString m_reason;
    QString m_note;
};
