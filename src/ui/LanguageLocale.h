#pragma once
#include <QLocale>

namespace ui {

// The locale of the interface language (language index 0 English … 6 Dutch; English outside):
// the host's own locale where it speaks that language (its territory kept), else the language's
// main territory. Dates, sizes and file types the windows and reports format follow it.
QLocale languageLocale(int languageIndex);

// Makes languageLocale(languageIndex) the default locale of the program (QLocale()).
void applyLanguageLocale(int languageIndex);

} // namespace ui
