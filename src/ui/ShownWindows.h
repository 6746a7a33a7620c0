#pragma once

namespace ui {

// With the test-event channel on, tells "window shown: <class>" once a top-level window of the
// program has painted its first frame after being shown (each time it is shown).
void reportShownWindows();

} // namespace ui
