#pragma once

namespace ui {

// Installs the windows through which the layers below speak to the user: the service object's
// message box and log-folder question (UserPrompts) and the database layer's message boxes.
// Called once at program start, before any thread runs.
void installServicePrompts();

} // namespace ui
