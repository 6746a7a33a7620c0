#pragma once
#include "ScreenDriver.h"

#include <QPoint>

// Points of the Erase Files & Folders road, in window coordinates.
namespace filespage {
// The main window (the page area starts at (219, 95)): the home tile, the drop zone of the
// empty page and Add Items (both open the chooser), the tick box of the third row.
inline const QPoint kFilesTileCorner(30, 380);
inline const QPoint kDropZone(300, 500);
inline const QPoint kAddItems(759, 607);
inline const QPoint kTickOfRow3(247, 270);
// The chooser (700 x 450): the "Select Folder" box and the file-name field.
inline const QPoint kSelectFolder(19, 430);
inline const QPoint kFileNameField(360, 377);

// The erasure confirmation: 400 wide, titled as its heading; it grows by the lines of what it
// says will be erased, so its buttons are found from its bottom (a point with a negative y).
inline ScreenDriver::Match confirmationWindow()
{
    return {[](const ScreenDriver::Window &w) {
                return w.geometry.width() == 400 && w.geometry.height() >= 170
                    && w.name == QLatin1String("Confirm Erasure");
            },
            QStringLiteral("the erasure confirmation (400 wide, at least 170 high, \"Confirm Erasure\")")};
}
inline QPoint fromBottom(const ScreenDriver::Window &w, QPoint p)
{
    return p.y() < 0 ? QPoint(p.x(), w.geometry.height() + p.y()) : p;
}
} // namespace filespage
