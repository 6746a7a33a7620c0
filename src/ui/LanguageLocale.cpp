/*
 * Maps the interface language index to a locale.
 */
#include "ui/LanguageLocale.h"

namespace ui {

namespace {

// The language index is the position here, so the order is fixed.
const QLocale::Language kLanguages[] = {QLocale::English, QLocale::Japanese, QLocale::French, QLocale::German,
                                        QLocale::Spanish, QLocale::Italian,  QLocale::Dutch};

} // namespace

QLocale languageLocale(int languageIndex)
{
    const QLocale::Language language = kLanguages[languageIndex >= 1 && languageIndex <= 6 ? languageIndex : 0];
    const QLocale host = QLocale::system();
    // Index 3 on an Austrian German host gives de_AT, on a French host de_DE.
    if (host.language() == language)
        return QLocale(language, host.territory());
    return QLocale(language);
}

void applyLanguageLocale(int languageIndex) { QLocale::setDefault(languageLocale(languageIndex)); }

} // namespace ui
