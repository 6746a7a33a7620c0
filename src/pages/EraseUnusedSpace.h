#pragma once
#include <QList>
#include <QWidget>

#include <cstdint>
#include <memory>

class DiskCardWidget;
namespace Ui { class EraseUnusedSpace; }

// The Erase Unused Space page: one card per drive of the service's drive list, in list order,
// three per row; at most one is ticked. Erase Now erases the free space of the drive of the ticked
// card (card i stands for drive i). A drive whose free space cannot be erased is shown disabled
// with the reason.
class EraseUnusedSpace : public QWidget {
    Q_OBJECT
public:
    explicit EraseUnusedSpace(QWidget *parent = nullptr);
    ~EraseUnusedSpace() override;

    // Rebuilds the cards from the drive list (every tick is lost); 1.
    int LoadVolumeCards();
    // Restyles the page for the stored theme and loads the cards again; 1.
    int ApplyTheme();
    // A size text of the drive list in bytes, for the cards' bars.
    static int64_t ParseSizeString(const QString &text);

    Ui::EraseUnusedSpace *form() const { return ui.get(); }

    QList<DiskCardWidget *> m_cards;

private:
    std::unique_ptr<Ui::EraseUnusedSpace> ui;
};
