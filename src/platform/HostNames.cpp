/*
 * Translates names between host bytes and UTF-16 so that the way back restores the same bytes.
 * fromHost decodes valid UTF-8 and moves bytes it cannot show into a private range above kBase;
 * toHost turns those code points back into single bytes and encodes the rest as UTF-8. Both
 * directions ask isMapped which code points are taken, and that test rests on escapedAscii, so a
 * change to the escaped set affects both.
 */
#include "HostNames.h"

namespace platform::hostnames {

namespace {
constexpr char32_t kBase = 0xF000;

// Host bytes a Windows name cannot hold as they are.
bool escapedAscii(unsigned char b)
{
    // "/" is left out on purpose of the set below, since whole paths pass through here too.
    if (b >= 0x01 && b < 0x20)
        return true;
    switch (b) {
    case '"': case '*': case ':': case '<': case '>': case '?': case '\\': case '|':
        return true;
    default:
        return false;
    }
}

// Length of the valid UTF-8 sequence at p (code point in *cp), 0 when there is none.
int utf8At(const unsigned char *p, qsizetype left, char32_t *cp)
{
    const unsigned char b = p[0];
    int n = 0;
    char32_t c = 0, min = 0;
    // The lead bytes C0, C1 and F5 to FF never occur in valid UTF-8 and fall through to 0, as does
    // a stray continuation byte.
    if (b >= 0xC2 && b <= 0xDF) { n = 2; c = b & 0x1F; min = 0x80; }
    else if (b >= 0xE0 && b <= 0xEF) { n = 3; c = b & 0x0F; min = 0x800; }
    else if (b >= 0xF0 && b <= 0xF4) { n = 4; c = b & 0x07; min = 0x10000; }
    else return 0;
    if (left < n)
        return 0;
    for (int i = 1; i < n; ++i) {
        if ((p[i] & 0xC0) != 0x80)
            return 0;
        c = (c << 6) | (p[i] & 0x3F);
    }
    // min rejects overlong forms: E0 80 80 decodes to 0, below 0x800. ED A0 80 decodes to D800, a
    // surrogate, and is refused too. Accepting either would lose the original bytes on the way
    // back.
    if (c < min || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))
        return 0;
    *cp = c;
    return n;
}

// Expects no surrogates; toHost has joined or replaced them before.
void appendUtf8(QByteArray &out, char32_t c)
{
    if (c < 0x80) {
        out.append(char(c));
    } else if (c < 0x800) {
        out.append(char(0xC0 | (c >> 6))).append(char(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        out.append(char(0xE0 | (c >> 12))).append(char(0x80 | ((c >> 6) & 0x3F))).append(char(0x80 | (c & 0x3F)));
    } else {
        out.append(char(0xF0 | (c >> 18))).append(char(0x80 | ((c >> 12) & 0x3F)))
           .append(char(0x80 | ((c >> 6) & 0x3F))).append(char(0x80 | (c & 0x3F)));
    }
}
} // namespace

bool isMapped(char32_t c)
{
    if (c < kBase || c > kBase + 0xFF)
        return false;
    // U+F041 is not mapped, because "A" is never escaped; it is treated as an ordinary character
    // both ways.
    const unsigned b = unsigned(c - kBase);
    return b >= 0x80 || escapedAscii((unsigned char)b);
}

QString fromHost(QByteArrayView bytes)
{
    QString out;
    out.reserve(bytes.size());
    const auto *p = reinterpret_cast<const unsigned char *>(bytes.data());
    const qsizetype n = bytes.size();
    for (qsizetype i = 0; i < n;) {
        const unsigned char b = p[i];
        if (b < 0x80) {
            out.append(escapedAscii(b) ? QChar(char16_t(kBase + b)) : QChar(char16_t(b)));
            ++i;
            continue;
        }
        char32_t cp = 0;
        const int len = utf8At(p + i, n - i, &cp);
        // The bytes EF 80 BA are valid UTF-8 for U+F03A, which toHost would turn into a single
        // ":". They are mapped one by one instead, to U+F0EF, U+F080 and U+F0BA.
        if (len > 0 && !isMapped(cp)) {
            if (cp >= 0x10000) {
                const char32_t ucs4[1] = {cp};
                out.append(QString::fromUcs4(ucs4, 1));
            } else {
                out.append(QChar(char16_t(cp)));
            }
            i += len;
        } else {
            out.append(QChar(char16_t(kBase + b)));   // a byte that is not UTF-8, or spells a mapped code point
            ++i;
        }
    }
    return out;
}

QByteArray toHost(QStringView name)
{
    QByteArray out;
    out.reserve(name.size());
    for (qsizetype i = 0; i < name.size(); ++i) {
        char32_t c = name[i].unicode();
        // A surrogate pair is joined and its second half skipped by the increment. A lone
        // surrogate has no UTF-8 form and becomes U+FFFD, so such a name does not come back
        // unchanged.
        if (QChar::isHighSurrogate(c) && i + 1 < name.size() && name[i + 1].isLowSurrogate())
            c = QChar::surrogateToUcs4(char16_t(c), name[++i].unicode());
        else if (QChar::isSurrogate(c))
            c = 0xFFFD;
        if (isMapped(c))
            out.append(char(c - kBase));
        else
            appendUtf8(out, c);
    }
    return out;
}

QString printable(const QString &name)
{
    QString out;
    for (QChar ch : name) {
        // Padding keeps two digits: a tab, held as U+F009, prints as "\x09".
        if (isMapped(ch.unicode()))
            out += QStringLiteral("\\x") + QString::number(unsigned(ch.unicode() - kBase), 16).toUpper().rightJustified(2, u'0');
        else
            out += ch;
    }
    return out;
}

} // namespace platform::hostnames
