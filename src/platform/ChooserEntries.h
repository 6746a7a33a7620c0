#pragma once
#include <QDir>

// What the program's file and folder chooser (the toolkit's file dialog, which lists the host's
// folders) shows: folders, files and drives, hidden entries included, without "." and "..".
// Its choices come back through Machine::fromHost.
namespace platform::fs {

inline constexpr QDir::Filters kChooserEntries =
    QDir::AllDirs | QDir::Files | QDir::Drives | QDir::Hidden | QDir::NoDotAndDotDot;

} // namespace platform::fs
