#pragma once
#include <QList>
#include <QString>

#include <functional>

class QWidget;

// One window of the screenshot tour: it is saved as <lang>-<theme>-<name>.png. build makes the
// window with realistic content and returns the top-level widget to capture; the tour shows it
// (when it is not shown yet), waits until it is painted, grabs it and then deletes every
// top-level widget. A build that cannot make its window returns nullptr; an
// image of one colour all over counts as a window that showed nothing.
struct TourWindow {
    QString name;
    std::function<QWidget *()> build;
    bool empty = false;   // the window has no content yet: its image may be one colour
};

// Every window the program has, one entry each (a new window or page adds its entry here).
const QList<TourWindow> &tourWindows();
