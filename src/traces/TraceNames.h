#pragma once
#include <QString>

// A node name in the seven interface languages: English, Japanese, French, German, Spanish,
// Italian, Dutch (the language index order). A null entry keeps the English text.
struct TraceNames {
    const char16_t *text[7];

    QString pick(int languageIndex) const
    {
        const char16_t *t = languageIndex >= 1 && languageIndex <= 6 && text[languageIndex] ? text[languageIndex] : text[0];
        return QString::fromUtf16(t);
    }
};
