#pragma once
#include <QList>
#include <QWidget>

#include <cstdint>
#include <memory>

class DiskCardWidget;
namespace Ui { class EraseVolume; }

// The Erase Volume page: one card per drive of the service's drive list, in list order, three
// per row; at most one is ticked. Erase Now erases the whole volume of the drive of the ticked card
// (card i stands for drive i). A drive that cannot be erased as a whole (not ready, no raw access,
// the system volume) is shown disabled with the reason.
class EraseVolume : public QWidget {
    Q_OBJECT
public:
    explicit EraseVolume(QWidget *parent = nullptr);
    ~EraseVolume() override;

    // Rebuilds the cards from the drive list (every tick is lost); 1.
    int LoadVolumeCards();
    // Restyles the page for the stored theme and loads the cards again; 1.
    int ApplyTheme();
    // A size text of the drive list in bytes, for the cards' bars.
    static int64_t ParseSizeString(const QString &text);

    Ui::EraseVolume *form() const { return ui.get(); }

    QList<DiskCardWidget *> m_cards;

private:
    std::unique_ptr<Ui::EraseVolume> ui;
};
