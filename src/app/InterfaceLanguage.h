#pragma once
#include <cstdint>

// The interface languages by the index the settings store ("Language").
enum InterfaceLanguage : int32_t {
    LanguageEnglish = 0,
    LanguageJapanese = 1,
    LanguageFrench = 2,
    LanguageGerman = 3,
    LanguageSpanish = 4,
    LanguageItalian = 5,
    LanguageDutch = 6,
};

// The language of an index; English for any value outside the list.
constexpr InterfaceLanguage interfaceLanguage(int index)
{
    return index >= LanguageEnglish && index <= LanguageDutch ? InterfaceLanguage(index) : LanguageEnglish;
}
