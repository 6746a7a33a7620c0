#pragma once
#include <QString>

// The two registry locations of the settings store. main records them at start; until then
// they hold the same texts, so code run without main (tests) finds the same keys.
namespace settingskeys {

// "HKEY_CURRENT_USER\SOFTWARE\Korvane\Kestrova File Erasure": the user settings.
QString userKey();
// "HKEY_CURRENT_USER\SOFTWARE\Korvane\Kestrova File": install path and language.
QString installKey();
void record(const QString &userKeyPath, const QString &installKeyPath);

inline constexpr const char *kDefaultUserKey = "HKEY_CURRENT_USER\\SOFTWARE\\Korvane\\Kestrova File Erasure";
// The machine-wide installation values (the installer writes them; the cloud service's among
// them): "HKEY_LOCAL_MACHINE\SOFTWARE\Korvane\Kestrova File".
inline constexpr const char *kMachineInstallKey = "HKEY_LOCAL_MACHINE\\SOFTWARE\\Korvane\\Kestrova File";
inline constexpr const char *kDefaultInstallKey = "HKEY_CURRENT_USER\\SOFTWARE\\Korvane\\Kestrova File";

} // namespace settingskeys
