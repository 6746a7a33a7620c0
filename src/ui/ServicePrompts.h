#pragma once

class QMessageBox;

namespace ui {

// A toolkit box in the program's look: its sheet for the theme and the program's own icon
// (0 information, 1 warning, 2 question) in place of the toolkit's.
void dressToolkitBox(QMessageBox *box, int iconKind);

// Installs the windows through which the layers below speak to the user: the service object's
// message box and log-folder question (UserPrompts) and the database layer's message boxes.
// Called once at program start, before any thread runs.
void installServicePrompts();

} // namespace ui
