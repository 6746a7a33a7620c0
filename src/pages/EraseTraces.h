#pragma once
#include <QWidget>

// The Erase Traces page, not available yet: it shows no trace trees and keeps no selection.
class EraseTraces : public QWidget {
    Q_OBJECT
public:
    explicit EraseTraces(QWidget *parent = nullptr);

    void LoadTraceTrees();
    // Restyles the page for the stored theme and rebuilds its trees.
    void ApplyTheme();
    // Adds the page's chosen traces to the erasure list: 0 when there are none (always, yet).
    int AddCheckedTracesToEraseList();
};
