#pragma once
#include <QList>
#include <QWidget>

class DiskCardWidget;

// The Erase Unused Space page, not available yet: it shows no volume cards, so Erase Now finds none
// ticked. Card i stands for drive i of the service's drive list.
class EraseUnusedSpace : public QWidget {
    Q_OBJECT
public:
    explicit EraseUnusedSpace(QWidget *parent = nullptr);

    // Rebuilds the cards from the drive list; 1.
    int LoadVolumeCards();
    // Restyles the page for the stored theme and loads the cards again; 1.
    int ApplyTheme();

    QList<DiskCardWidget *> m_cards;
};
