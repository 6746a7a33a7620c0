/*
 * Encodes frames as an animated GIF with one colour table for the whole animation. A first pass
 * makes every pixel either 0 or an opaque colour and counts the colours over all frames; the
 * palette is built from those counts, and a second pass turns pixels into palette indices,
 * compresses them and appends one image block per frame. Because the table is shared, the palette
 * has to wait until the last frame is counted. The value 0 marks transparency between the two
 * passes.
 */
#include "GifWriter.h"

#include <QHash>
#include <algorithm>

namespace {

constexpr int kTransparent = 255; // palette index of transparent pixels; colours use 0..254

// Rounded blend by alpha: c = 100 at a = 200 over m = 140 gives (20000 + 7700 + 127) / 255 = 109.
// The result has full alpha, so even black is 0xFF000000 and can't be mistaken for the 0 that
// marks a transparent pixel.
QRgb flatten(QRgb argb, const QColor &matte)
{
    const int a = qAlpha(argb);
    auto mix = [a](int c, int m) { return (c * a + m * (255 - a) + 127) / 255; };
    return qRgb(mix(qRed(argb), matte.red()), mix(qGreen(argb), matte.green()), mix(qBlue(argb), matte.blue()));
}

// Median cut of the used colours into at most `count` colours (the colours themselves when few).
QList<QRgb> buildPalette(const QHash<QRgb, int> &histogram, int count)
{
    using Entry = QPair<QRgb, int>;
    QList<Entry> all;
    for (auto it = histogram.begin(); it != histogram.end(); ++it)
        all.append({it.key(), it.value()});
    // QHash iterates in no fixed order; sorting makes the palette depend on the colours and counts
    // alone.
    std::sort(all.begin(), all.end(), [](const Entry &a, const Entry &b) { return a.first < b.first; });
    if (all.size() <= count) {
        QList<QRgb> exact;
        for (const Entry &e : all)
            exact.append(e.first);
        return exact;
    }
    auto channel = [](QRgb c, int ch) { return ch == 0 ? qRed(c) : ch == 1 ? qGreen(c) : qBlue(c); };
    // Returns the channel with the largest spread and puts that spread in *range; on a tie the
    // earlier channel wins. The box must not be empty, as the minimum and maximum are
    // dereferenced.
    auto widest = [&](const QList<Entry> &box, int *range) {
        int best = 0;
        *range = -1;
        for (int ch = 0; ch < 3; ++ch) {
            const auto [lo, hi] = std::minmax_element(box.begin(), box.end(),
                [&](const Entry &a, const Entry &b) { return channel(a.first, ch) < channel(b.first, ch); });
            if (channel(hi->first, ch) - channel(lo->first, ch) > *range) {
                *range = channel(hi->first, ch) - channel(lo->first, ch);
                best = ch;
            }
        }
        return best;
    };
    QList<QList<Entry>> boxes{all};
    while (boxes.size() < count) {
        // Splits the box with the widest spread next. A box of one colour can't be divided and is
        // passed over.
        int pick = -1, pickRange = 0;
        for (int i = 0; i < boxes.size(); ++i) {
            int range = 0;
            widest(boxes[i], &range);
            if (boxes[i].size() > 1 && range > pickRange) {
                pick = i;
                pickRange = range;
            }
        }
        if (pick < 0)
            break;
        QList<Entry> box = boxes.takeAt(pick);
        int range = 0;
        const int ch = widest(box, &range);
        std::sort(box.begin(), box.end(), [&](const Entry &a, const Entry &b) { return channel(a.first, ch) < channel(b.first, ch); });
        qint64 total = 0, half = 0;
        for (const Entry &e : box)
            total += e.second;
        // Cuts where half of the pixels, not half of the colours, have been passed. Counts of 2,
        // 3, 4 and 1 total 10; after two entries half is 5, so cut is 2. The bounds keep cut
        // between 1 and size - 1, which leaves both parts with at least one entry and the
        // averaging below with a non-zero divisor.
        qsizetype cut = 1;
        for (; cut < box.size() - 1; ++cut) {
            half += box[cut - 1].second;
            if (half * 2 >= total)
                break;
        }
        boxes.append(box.mid(0, cut));
        boxes.append(box.mid(cut));
    }
    QList<QRgb> palette;
    for (const QList<Entry> &box : boxes) {
        // Each box becomes its pixel-weighted mean: three pixels of red 100 and one of red 104
        // give 101. The sums are 64-bit because they grow with the pixel count of all frames.
        qint64 r = 0, g = 0, b = 0, n = 0;
        for (const Entry &e : box) {
            r += qint64(qRed(e.first)) * e.second;
            g += qint64(qGreen(e.first)) * e.second;
            b += qint64(qBlue(e.first)) * e.second;
            n += e.second;
        }
        palette.append(qRgb(int(r / n), int(g / n), int(b / n)));
    }
    return palette;
}

// Smallest squared RGB distance; on a tie the lower index wins. A colour that is in the palette
// has distance 0 and finds itself.
int nearest(const QList<QRgb> &palette, QRgb c)
{
    int best = 0;
    int bestDistance = INT_MAX;
    for (int i = 0; i < palette.size(); ++i) {
        const int dr = qRed(c) - qRed(palette[i]), dg = qGreen(c) - qGreen(palette[i]), db = qBlue(c) - qBlue(palette[i]);
        const int d = dr * dr + dg * dg + db * db;
        if (d < bestDistance) {
            bestDistance = d;
            best = i;
        }
    }
    return best;
}

// Variable-length LZW codes, least significant bit first, as GIF packs them.
class BitWriter {
public:
    void put(int code, int bits)
    {
        // At most 7 bits are left over from the previous call, so a 12-bit code needs 19 of the
        // 32. After put(256, 9) one zero byte is out and a single 1 bit waits for the next code.
        m_acc |= quint32(code) << m_count;
        m_count += bits;
        while (m_count >= 8) {
            m_bytes.append(char(m_acc & 0xFF));
            m_acc >>= 8;
            m_count -= 8;
        }
    }
    QByteArray finish()
    {
        if (m_count > 0)
            m_bytes.append(char(m_acc & 0xFF));
        return m_bytes;
    }

private:
    QByteArray m_bytes;
    quint32 m_acc = 0;
    int m_count = 0;
};

// Needs at least one index. The indices 7, 7, 7 give the codes 256, 7, 258, 257: the pair 7, 7 is
// stored as 258 when the first 7 is written, and the remaining two match it.
QByteArray lzw(const QByteArray &indices)
{
    constexpr int clear = 256, end = 257;
    BitWriter out;
    QHash<quint32, int> dict;
    int codeSize = 9, maxCode = end;
    out.put(clear, codeSize);
    int current = quint8(indices.at(0));
    for (qsizetype i = 1; i < indices.size(); ++i) {
        const int next = quint8(indices.at(i));
        // Codes stay below 4096, so code and next index fit in 20 bits and each pair has its own
        // key.
        const quint32 key = quint32(current) << 8 | quint32(next);
        const auto found = dict.constFind(key);
        if (found != dict.constEnd()) {
            current = found.value();
            continue;
        }
        out.put(current, codeSize);
        dict.insert(key, ++maxCode);
        // The decoder's table is one entry behind, so the width grows when 512 is added here, not
        // at 511.
        if (maxCode >= (1 << codeSize))
            ++codeSize;
        // GIF codes have at most 12 bits. The clear code still goes out at the old width; both
        // sides then start again with 9 bits and an empty table.
        if (maxCode == 4095) {
            out.put(clear, codeSize);
            dict.clear();
            codeSize = 9;
            maxCode = end;
        }
        current = next;
    }
    out.put(current, codeSize);
    out.put(end, codeSize);
    return out.finish();
}

void putShort(QByteArray &b, int v)
{
    b.append(char(v & 0xFF));
    b.append(char((v >> 8) & 0xFF));
}

} // namespace

QByteArray encodeGif(const QList<QImage> &frames, int delayMs, const QColor &matte)
{
    if (frames.isEmpty())
        return {};
    // Every image block is written with the first frame's size, so all frames must share it.
    const QSize size = frames.first().size();
    QList<QImage> flat;
    QHash<QRgb, int> histogram;
    for (const QImage &frame : frames) {
        // Non-premultiplied, because flatten multiplies by alpha itself; premultiplied input would
        // be darkened twice.
        QImage f = frame.convertToFormat(QImage::Format_ARGB32);
        for (int y = 0; y < f.height(); ++y) {
            QRgb *line = reinterpret_cast<QRgb *>(f.scanLine(y));
            for (int x = 0; x < f.width(); ++x) {
                // Alpha 127 becomes transparent, 128 is blended and kept.
                line[x] = qAlpha(line[x]) < 128 ? 0 : flatten(line[x], matte);
                if (line[x])
                    ++histogram[line[x]];
            }
        }
        flat.append(f);
    }
    const QList<QRgb> palette = buildPalette(histogram, kTransparent);

    QByteArray gif("GIF89a");
    putShort(gif, size.width());
    putShort(gif, size.height());
    gif.append(char(0xF7)); // global table of 256 colours, 8 bits a channel
    gif.append(char(kTransparent));
    gif.append(char(0));
    // All 256 entries must be present; those beyond the palette, including the transparent one,
    // are filled with black.
    for (int i = 0; i < 256; ++i) {
        const QRgb c = palette.value(i, qRgb(0, 0, 0));
        gif.append(char(qRed(c))).append(char(qGreen(c))).append(char(qBlue(c)));
    }
    // The length is given because the block contains zero bytes, at which a plain string would
    // end.
    gif.append("\x21\xFF\x0BNETSCAPE2.0\x03\x01\x00\x00\x00", 19); // loop for ever

    QHash<QRgb, int> cache;
    for (const QImage &f : std::as_const(flat)) {
        gif.append("\x21\xF9\x04", 3);
        gif.append(char(0x09)); // each frame replaces the last; transparency on
        // GIF counts in hundredths of a second: 80 ms becomes 8, and 85 ms rounds up to 9.
        putShort(gif, (delayMs + 5) / 10);
        gif.append(char(kTransparent)).append(char(0));
        gif.append(char(0x2C));
        putShort(gif, 0);
        putShort(gif, 0);
        putShort(gif, size.width());
        putShort(gif, size.height());
        gif.append(char(0));
        QByteArray indices;
        indices.reserve(size.width() * size.height());
        for (int y = 0; y < f.height(); ++y) {
            const QRgb *line = reinterpret_cast<const QRgb *>(f.constScanLine(y));
            for (int x = 0; x < f.width(); ++x) {
                if (!line[x]) {
                    indices.append(char(kTransparent));
                    continue;
                }
                auto it = cache.find(line[x]);
                if (it == cache.end())
                    it = cache.insert(line[x], nearest(palette, line[x]));
                indices.append(char(it.value()));
            }
        }
        // The minimum code size of 8 bits is what makes 256 the clear code and 257 the end code in
        // lzw.
        gif.append(char(8));
        const QByteArray data = lzw(indices);
        // A block's length is a single byte, so 600 bytes are split into 255, 255 and 90; a zero
        // length ends the image.
        for (qsizetype at = 0; at < data.size(); at += 255) {
            const QByteArray block = data.mid(at, 255);
            gif.append(char(block.size())).append(block);
        }
        gif.append(char(0));
    }
    gif.append(char(0x3B));
    return gif;
}
