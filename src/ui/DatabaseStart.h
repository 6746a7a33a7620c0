#pragma once

class KestrovaFileEraser;

namespace ui {

// The start-up's database step: connects with the stored settings, or (they are incomplete)
// saves the settings and asks for the database in the connection dialog.
void ConnectDatabaseFromSettings(KestrovaFileEraser &service);

} // namespace ui
