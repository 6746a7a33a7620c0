/*
 * Converts between a key tree and its line-based text. Writing walks the tree recursively,
 * printing each key line, its values and then its sub-keys. Reading has two stages: Parser turns
 * lines into a list of SeedOps, and applyOps plays that list into a tree in order. Parsing touches
 * no tree, so a caller can drop the list on failure with nothing applied.
 */
#include "RegistryText.h"

namespace platform::regimpl {

namespace {

QString quote(const QString &s)
{
    QString out;
    out.reserve(s.size() + 2);
    out += u'"';
    for (QChar c : s) {
        const char16_t u = c.unicode();
        switch (u) {
        case u'\\': out += QStringLiteral("\\\\"); break;
        case u'"': out += QStringLiteral("\\\""); break;
        case u'\n': out += QStringLiteral("\\n"); break;
        case u'\r': out += QStringLiteral("\\r"); break;
        case u'\t': out += QStringLiteral("\\t"); break;
        case 0: out += QStringLiteral("\\0"); break;
        default:
            if (u < 0x20 || u == 0x7f || c.isSurrogate())
                out += QStringLiteral("\\u%1").arg(uint(u), 4, 16, QLatin1Char('0'));
            else
                out += c;
        }
    }
    out += u'"';
    return out;
}

QString hexBytes(const QByteArray &data)
{
    QString out;
    out.reserve(data.size() * 3);
    for (qsizetype i = 0; i < data.size(); ++i) {
        if (i)
            out += u',';
        // Without the uchar cast a byte such as 0xff could be sign-extended and print as ffffffff
        // instead of ff.
        out += QStringLiteral("%1").arg(uint(uchar(data[i])), 2, 16, QLatin1Char('0'));
    }
    return out;
}

// A REG_SZ that is exactly one terminated text without inner terminators.
bool isCleanString(const QByteArray &data)
{
    if (data.size() < 2 || data.size() % 2)
        return false;
    const qsizetype units = data.size() / 2;
    // The last unit must be zero and no earlier one may be: 41 00 00 00 passes, 41 00 lacks the
    // terminator, and 00 00 passes as the empty text.
    for (qsizetype i = 0; i < units; ++i) {
        const bool zero = data[2 * i] == 0 && data[2 * i + 1] == 0;
        if (zero != (i == units - 1))
            return false;
    }
    return true;
}

// The readable forms are used only when they reproduce the bytes exactly. A REG_DWORD of three
// bytes, for example, falls through to hex(4): and keeps its odd length.
QString formatValue(const RegValue &v)
{
    QString line = v.name.isEmpty() ? QStringLiteral("@") : quote(v.name);
    line += u'=';
    if (v.type == kRegSz && isCleanString(v.data)) {
        line += quote(RegKey::stringFromData(v.data));
    } else if (v.type == kRegDword && v.data.size() == 4) {
        uint32_t n = 0;
        // The data is little-endian, so the loop starts at the highest byte: 2a 00 00 00 gives
        // 0000002a.
        for (int i = 3; i >= 0; --i)
            n = (n << 8) | uchar(v.data[i]);
        line += QStringLiteral("dword:%1").arg(n, 8, 16, QLatin1Char('0'));
    } else if (v.type == kRegQword && v.data.size() == 8) {
        quint64 n = 0;
        for (int i = 7; i >= 0; --i)
            n = (n << 8) | uchar(v.data[i]);
        line += QStringLiteral("qword:%1").arg(n, 16, 16, QLatin1Char('0'));
    } else if (v.type == kRegBinary) {
        line += QStringLiteral("hex:") + hexBytes(v.data);
    } else {
        line += QStringLiteral("hex(%1):").arg(v.type, 0, 16) + hexBytes(v.data);
    }
    return line;
}

} // namespace

// The key line is written even for a key without values, otherwise empty keys would vanish on the
// next read.
void writeTree(const Node *n, const QString &path, QString *out)
{
    *out += u'[' + path + QStringLiteral("]\n");
    for (const RegValue &v : n->values)
        *out += formatValue(v) + u'\n';
    *out += u'\n';
    // The path uses c->name because the map key is the upper-case form and would lose the stored
    // spelling.
    for (const auto &[key, c] : n->children)
        writeTree(c.get(), path + u'\\' + c->name, out);
}

namespace {

// Holds only the user and the mode; the current key and line index live in parse. The line methods
// return a message for damage or nullptr, and parse alone decides whether to go on.
class Parser {
public:
    explicit Parser(const QString &sid, bool lenient = false) : m_sid(sid), m_lenient(lenient) {}

    bool parse(const QString &text, QList<SeedOp> *ops, QString *error)
    {
        const QStringList lines = text.split(u'\n');
        QStringList key;
        bool haveKey = false;
        bool damaged = false;
        // valueLine may advance i past continuation lines, so they are not read again as lines of
        // their own.
        for (qsizetype i = 0; i < lines.size(); ++i) {
            QString line = lines[i];
            if (line.endsWith(u'\r'))
                line.chop(1);
            const QString t = line.trimmed();
            if (t.isEmpty() || t.startsWith(u';'))
                continue;
            const char *what = nullptr;
            if (t.startsWith(u'['))
                what = keyLine(t, ops, &key, &haveKey);
            else if (haveKey)
                what = valueLine(t, lines, &i, key, ops);
            else if (!(damaged && m_lenient))   // below a damaged key line: skipped quietly
                what = "value outside a key";
            // A value skipped quietly below a damaged key line also arrives here with a null
            // message.
            if (!what)
                continue;
            // In lenient mode: note the first damage, then go on with the next line.
            if (!damaged)
                fail(error, i, what);
            damaged = true;
            // Operations from earlier lines are already in *ops, so a strict caller must not apply
            // the list after false.
            if (!m_lenient)
                return false;
        }
        return !damaged;
    }

private:
    // A "[key]" or "[-key]" line; what is wrong with it, or nullptr.
    const char *keyLine(const QString &t, QList<SeedOp> *ops, QStringList *key, bool *haveKey) const
    {
        *haveKey = false;
        // The last bracket closes the line, so a key name may itself contain one:
        // [HKLM\SOFTWARE\a]b] names the key a]b.
        const qsizetype close = t.lastIndexOf(u']');
        if (close < 0)
            return "missing ]";
        const bool del = t.size() > 1 && t[1] == u'-';
        // For [-HKCU\A] the closing bracket is at index 8, so mid(2, 6) yields HKCU\A; a plain key
        // line starts at index 1.
        if (!canonicalPath(t.mid(del ? 2 : 1, close - (del ? 2 : 1)), m_sid, key))
            return "unknown hive";
        // Component 0 is the root name supplied by hiveBase, so checking starts after it.
        for (qsizetype c = 1; c < key->size(); ++c)
            if (!validKeyName(key->at(c)))
                return "bad key name";
        // A delete line leaves no current key, so values directly below it do not attach to the
        // deleted path.
        ops->append(SeedOp{del ? SeedOp::DeleteTree : SeedOp::Key, *key, {}});
        *haveKey = !del;
        return nullptr;
    }

    // A value line of key (hex data may go on over the next lines, *i then moves on); what is
    // wrong with it, or nullptr.
    static const char *valueLine(const QString &t, const QStringList &lines, qsizetype *i, const QStringList &key,
                                 QList<SeedOp> *ops)
    {
        RegValue v;
        qsizetype pos = 0;
        if (t.startsWith(u'@'))
            pos = 1;
        else if (!readQuoted(t, &pos, &v.name))
            return "bad value name";
        while (pos < t.size() && t[pos].isSpace())
            ++pos;
        if (pos >= t.size() || t[pos] != u'=')
            return "missing =";
        QString data = t.mid(pos + 1).trimmed();
        // Only hex data continues; in other forms a final backslash is part of the data. The lines
        // "hex:01,\" and "  02" join to hex:01,02. A backslash on the very last line stays and
        // makes the hex parsing fail.
        if (data.startsWith(QLatin1String("hex"), Qt::CaseInsensitive)) {
            while (data.endsWith(u'\\') && *i + 1 < lines.size()) {
                data.chop(1);
                data += lines[++*i].trimmed();
            }
        }
        // Only the bare dash deletes; a quoted "-" is an ordinary text.
        if (data == u"-") {
            ops->append(SeedOp{SeedOp::DeleteValue, key, v});
            return nullptr;
        }
        if (!parseData(data, &v))
            return "bad value data";
        ops->append(SeedOp{SeedOp::SetValue, key, v});
        return nullptr;
    }

    static bool fail(QString *error, qsizetype line, const char *what)
    {
        if (error)
            *error = QStringLiteral("line %1: %2").arg(line + 1).arg(QLatin1String(what));
        return false;
    }

    // Moves *pos past the closing quote on success and leaves it alone on failure, though *out may
    // then hold part of the text. Value names, single texts and the items of a multi list all pass
    // through here.
    static bool readQuoted(const QString &t, qsizetype *pos, QString *out)
    {
        qsizetype p = *pos;
        if (p >= t.size() || t[p] != u'"')
            return false;
        ++p;
        out->clear();
        while (p < t.size()) {
            const QChar c = t[p++];
            if (c == u'"') {
                *pos = p;
                return true;
            }
            if (c != u'\\') {
                *out += c;
                continue;
            }
            // A backslash at the very end has nothing to escape, so the text is unfinished.
            if (p >= t.size())
                return false;
            const QChar e = t[p++];
            switch (e.unicode()) {
            case u'\\': *out += u'\\'; break;
            case u'"': *out += u'"'; break;
            case u'n': *out += u'\n'; break;
            case u'r': *out += u'\r'; break;
            case u't': *out += u'\t'; break;
            case u'0': *out += QChar(0); break;
            case u'u': {
                bool ok = false;
                const uint code = t.mid(p, 4).toUInt(&ok, 16);
                if (!ok || t.mid(p, 4).size() != 4)
                    return false;
                *out += QChar(char16_t(code));
                p += 4;
                break;
            }
            default: return false;
            }
        }
        return false;
    }

    static bool parseHex(const QString &s, QByteArray *out)
    {
        out->clear();
        const QStringList parts = s.split(u',');
        for (const QString &part : parts) {
            const QString b = part.trimmed();
            // Empty parts are skipped, which allows a trailing comma and lets hex: without bytes
            // mean empty data.
            if (b.isEmpty())
                continue;
            bool ok = false;
            const uint v = b.toUInt(&ok, 16);
            // The length limit keeps v within one byte; 100 would parse as 256 and be cut to 0 by
            // the cast.
            if (!ok || b.size() > 2)
                return false;
            out->append(char(v));
        }
        return true;
    }

    // Fewer digits than maxDigits are accepted, so dword:2a is 42. The upper limit guarantees that
    // the number fits the width littleEndian is given: 8 digits for 4 bytes, 16 for 8.
    static bool parseNumber(const QString &s, int maxDigits, quint64 *out)
    {
        bool ok = false;
        *out = s.toULongLong(&ok, 16);
        return ok && !s.isEmpty() && s.size() <= maxDigits;
    }


    // Picks the form by its prefix, ignoring case. On false *v may already have a type or some
    // data, so the caller must discard it.
    static bool parseData(const QString &data, RegValue *v)
    {
        auto rest = [&](qsizetype n) { return data.mid(n).trimmed(); };
        auto prefixed = [&](const char *p) { return data.startsWith(QLatin1String(p), Qt::CaseInsensitive); };
        // A quoted text that is all there is.
        auto quotedText = [v](const QString &q, uint32_t type) {
            qsizetype pos = 0;
            QString text;
            // Only blanks may follow the closing quote; "a" "b" is refused rather than cut to a.
            if (!readQuoted(q, &pos, &text) || !q.mid(pos).trimmed().isEmpty())
                return false;
            v->type = type;
            v->data = RegKey::dataFromString(text);
            return true;
        };
        if (data.startsWith(u'"'))
            return quotedText(data, kRegSz);
        // Both prefixes are six characters long, which rest(6) below relies on; a longer or
        // shorter one would need its own offset.
        static const struct { const char *prefix; int digits; uint32_t type; int bytes; } kNumbers[] = {
            {"dword:", 8, kRegDword, 4}, {"qword:", 16, kRegQword, 8}};
        for (const auto &f : kNumbers) {
            if (!prefixed(f.prefix))
                continue;
            quint64 n = 0;
            if (!parseNumber(rest(6), f.digits, &n))
                return false;
            v->type = f.type;
            v->data = littleEndian(n, f.bytes);
            return true;
        }
        if (prefixed("hex:")) {
            v->type = kRegBinary;
            return parseHex(rest(4), &v->data);
        }
        if (prefixed("hex(")) {
            // In hex(7):61,00 the closing pair is at index 5, so the type is the one character at
            // index 4 and the bytes start at index 7. The type is hexadecimal, as formatValue
            // writes it: hex(b) is type 11. A missing pair gives -1, which is checked before the
            // type is used.
            const qsizetype close = data.indexOf(QLatin1String("):"));
            bool ok = false;
            const uint type = data.mid(4, close - 4).toUInt(&ok, 16);
            if (close < 0 || !ok)
                return false;
            v->type = type;
            return parseHex(rest(close + 2), &v->data);
        }
        // A convenience for input only: formatValue writes this type back as hex(2):.
        if (prefixed("expand:"))
            return quotedText(rest(7), kRegExpandSz);
        if (prefixed("multi:")) {
            const QString q = rest(6);
            qsizetype pos = 0;
            v->type = kRegMultiSz;
            v->data.clear();
            // Each text brings its own terminator and one more zero unit ends the list. "a","b"
            // becomes 61 00 00 00 62 00 00 00 00 00, and an empty list is just the final two zero
            // bytes.
            while (pos < q.size()) {
                QString text;
                if (!readQuoted(q, &pos, &text))
                    return false;
                v->data += RegKey::dataFromString(text);
                while (pos < q.size() && (q[pos].isSpace() || q[pos] == u','))
                    ++pos;
            }
            v->data += QByteArray(2, 0);
            return true;
        }
        return false;
    }

    QString m_sid;
    bool m_lenient = false;
};

} // namespace

bool parseText(const QString &text, const QString &sid, bool lenient, QList<SeedOp> *ops, QString *error)
{
    return Parser(sid, lenient).parse(text, ops, error);
}

// Order matters: values need the key that an earlier operation created, and a tree deleted and
// then named again starts empty.
void applyOps(Node *root, const QList<SeedOp> &ops)
{
    for (const SeedOp &op : ops) {
        switch (op.kind) {
        case SeedOp::Key: {
            Node *n = root;
            // Missing parents are created on the way and existing keys are reused, so input merges
            // into the tree.
            for (const QString &c : op.path)
                n = n->addChild(c);
            break;
        }
        case SeedOp::DeleteTree:
            // A path of one component is a top root and is left in place; its sub-keys can still
            // be deleted.
            if (op.path.size() > 1)
                if (Node *n = findNode(root, op.path))
                    n->parent->removeChild(n->name);
            break;
        case SeedOp::SetValue:
            if (Node *n = findNode(root, op.path))
                n->setValue(op.value.name, op.value.type, op.value.data);
            break;
        case SeedOp::DeleteValue:
            // A missing key or value is ignored, so the same deletion can be applied repeatedly.
            if (Node *n = findNode(root, op.path)) {
                const qsizetype i = n->valueIndex(op.value.name);
                if (i >= 0)
                    n->values.removeAt(i);
            }
            break;
        }
    }
}

} // namespace platform::regimpl
