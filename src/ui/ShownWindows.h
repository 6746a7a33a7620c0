#pragma once
class QString;
class QWidget;

namespace ui {

// With the test-event channel on, tells "window shown: <class>" once a top-level window of the
// program has painted its first frame after being shown (each time it is shown).
void reportShownWindows();

// With the channel on, tells "<event>: <detail>" once the widget has painted next (a page just
// put in place, with its content); nothing without the channel.
void reportWhenPainted(QWidget *widget, const QString &event, const QString &detail);

} // namespace ui
