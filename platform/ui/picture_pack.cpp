/*
 * Writes named pictures into one byte array and reads them back. pack_pictures turns each picture
 * into premultiplied pixels, shortens them with encode_runs and puts the count in front. For
 * reading, walk steps through the entries with a PackReader and hands each to a callback, which
 * either stops at a wanted name and decodes it or gathers the names. Entries are views into the
 * pack, so its bytes must outlive the walk.
 */
#include "platform/ui/picture_pack.h"

#include <QResource>
#include <QStringList>
#include <QtEndian>
#include <algorithm>
#include <cstring>

namespace o97 {

namespace {

constexpr char kMagic[4] = {'O', '9', '7', 'P'};
// The flag shares a word with the pixel count, which therefore has 31 bits; the largest picture,
// 4096 by 4096, has 16777216 pixels and fits.
constexpr quint32 kRepeat = 0x80000000u;
// A colour repeated this many times or more is written as a run.
constexpr qsizetype kShortestRun = 3;

void put32(QByteArray& out, quint32 v) {
    char b[4];
    qToLittleEndian(v, b);
    out.append(b, 4);
}

void put16(QByteArray& out, quint16 v) {
    char b[2];
    qToLittleEndian(v, b);
    out.append(b, 2);
}

// The pixels A A A A B C become a repeat of 4 with A, then a count of 2 with B and C: 20 bytes in
// place of 24.
QByteArray encode_runs(const quint32* px, qsizetype n) {
    QByteArray out;
    qsizetype i = 0;
    while (i < n) {
        qsizetype run = 1;
        while (i + run < n && px[i + run] == px[i]) ++run;
        if (run >= kShortestRun) {
            put32(out, kRepeat | quint32(run));
            put32(out, px[i]);
            i += run;
            continue;
        }
        // Pixels as they are, up to the next run worth shortening.
        qsizetype end = i;
        while (end < n) {
            qsizetype r = 1;
            while (end + r < n && px[end + r] == px[end] && r < kShortestRun) ++r;
            if (r >= kShortestRun) break;
            // A group of one or two equal pixels is taken whole: D E E F F F gives D E E here and
            // leaves the three F for a run. The first group is always shorter than a run, so the
            // count written is never 0, which decode refuses.
            end += r;
        }
        put32(out, quint32(end - i));
        for (qsizetype k = i; k < end; ++k) put32(out, px[k]);
        i = end;
    }
    return out;
}

// Reads a pack front to back; every read is checked against its end.
class PackReader {
public:
    explicit PackReader(QByteArrayView pack) : p_(pack.data()), end_(pack.data() + pack.size()) {}

    bool u32(quint32* v) {
        // Compares with the bytes left before moving, so a failed read changes neither the
        // position nor the result.
        if (end_ - p_ < 4) return false;
        *v = qFromLittleEndian<quint32>(p_);
        p_ += 4;
        return true;
    }
    bool u16(quint16* v) {
        if (end_ - p_ < 2) return false;
        *v = qFromLittleEndian<quint16>(p_);
        p_ += 2;
        return true;
    }
    bool bytes(qsizetype n, const char** at) {
        // A 32-bit length can turn negative where qsizetype has 32 bits. The caller gets a pointer
        // into the pack, not a copy.
        if (n < 0 || end_ - p_ < n) return false;
        *at = p_;
        p_ += n;
        return true;
    }

private:
    const char* p_;
    const char* end_;
};

// One picture as it stands in the pack, with its runs still encoded and its sizes not yet checked.
struct Entry {
    QByteArrayView name;
    quint32 width = 0, height = 0;
    QByteArrayView runs;
};

// Walks the pack's entries, handing each to f until f returns true; false when the pack
// is not well formed.
template <typename F>
bool walk(QByteArrayView pack, const F& f) {
    PackReader r(pack);
    const char* magic = nullptr;
    quint32 count = 0;
    if (!r.bytes(4, &magic) || std::memcmp(magic, kMagic, 4) != 0 || !r.u32(&count)) return false;
    // A count larger than the entries present ends in a failed read. Once f stops the walk, the
    // rest of the pack is not looked at.
    for (quint32 k = 0; k < count; ++k) {
        quint16 name_len = 0;
        quint32 runs_len = 0;
        const char* name = nullptr;
        const char* runs = nullptr;
        Entry e;
        if (!r.u16(&name_len) || !r.bytes(name_len, &name) || !r.u32(&e.width) || !r.u32(&e.height) ||
            !r.u32(&runs_len) || !r.bytes(qsizetype(runs_len), &runs))
            return false;
        e.name = QByteArrayView(name, name_len);
        e.runs = QByteArrayView(runs, runs_len);
        if (f(e)) return true;
    }
    return true;
}

QImage decode(const Entry& e) {
    // Checked before the sizes are turned into int and before memory is taken for them.
    if (e.width == 0 || e.height == 0 || e.width > quint32(kMaxPackedSide) || e.height > quint32(kMaxPackedSide))
        return {};
    QImage img(int(e.width), int(e.height), QImage::Format_ARGB32_Premultiplied);
    if (img.isNull()) return {};
    // 32-bit pixels: the lines follow one another with no padding.
    auto* out = reinterpret_cast<quint32*>(img.bits());
    const qsizetype total = qsizetype(e.width) * e.height;
    qsizetype done = 0;
    PackReader r(e.runs);
    quint32 word = 0;
    while (done < total) {
        if (!r.u32(&word)) return {};
        const qsizetype n = word & ~kRepeat;
        // A count of 0 would stand for no pixels, and one larger than the remainder would write
        // past the image.
        if (n == 0 || n > total - done) return {};
        if (word & kRepeat) {
            quint32 colour = 0;
            if (!r.u32(&colour)) return {};
            std::fill(out + done, out + done + n, colour);
        } else {
            const char* at = nullptr;
            if (!r.bytes(n * 4, &at)) return {};
            if constexpr (Q_BYTE_ORDER == Q_LITTLE_ENDIAN) {
                // The pack's byte order is the machine's own here, so the pixels can be copied in
                // one piece.
                std::memcpy(out + done, at, size_t(n) * 4);
            } else {
                for (qsizetype k = 0; k < n; ++k) out[done + k] = qFromLittleEndian<quint32>(at + 4 * k);
            }
        }
        done += n;
    }
    const char* rest = nullptr;
    if (r.bytes(1, &rest)) return {};  // runs beyond the picture
    return img;
}

}  // namespace

QByteArray pack_pictures(const std::vector<std::pair<QString, QImage>>& pictures) {
    QByteArray body;
    quint32 count = 0;
    for (const auto& [name, picture] : pictures) {
        const QByteArray utf8 = name.toUtf8();
        if (picture.isNull() || picture.width() > kMaxPackedSide || picture.height() > kMaxPackedSide ||
            utf8.size() > 0xffff)
            continue;
        const QImage img = picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        // Gathered into one array so that a run can pass from one line to the next: a 10 by 10
        // picture of one colour becomes a single run of 100.
        std::vector<quint32> px;
        px.reserve(size_t(img.width()) * img.height());
        for (int y = 0; y < img.height(); ++y) {
            const auto* line = reinterpret_cast<const quint32*>(img.constScanLine(y));
            px.insert(px.end(), line, line + img.width());
        }
        const QByteArray runs = encode_runs(px.data(), qsizetype(px.size()));
        put16(body, quint16(utf8.size()));
        body.append(utf8);
        put32(body, quint32(img.width()));
        put32(body, quint32(img.height()));
        put32(body, quint32(runs.size()));
        body.append(runs);
        ++count;
    }
    // The header is written last because the count leaves out the pictures skipped above.
    QByteArray out(kMagic, 4);
    put32(out, count);
    return out + body;
}

QImage unpack_picture(QByteArrayView pack, QStringView name) {
    const QByteArray wanted = name.toUtf8();
    QImage found;
    bool seen = false;
    const bool ok = walk(pack, [&](const Entry& e) {
        if (e.name != QByteArrayView(wanted)) return false;
        seen = true;
        // The search ends at the first entry of this name, even if it does not decode; a later one
        // of the same name is not tried.
        found = decode(e);
        return true;
    });
    return ok && seen ? found : QImage();
}

QByteArray resource_bytes(const QString& path) {
    const QResource res(path);
    if (!res.isValid()) return {};
    // The array only points at the resource's data, so the resource must stay registered while the
    // array or a view of it is in use. Compressed data is unpacked into an array of its own.
    if (res.compressionAlgorithm() == QResource::NoCompression)
        return QByteArray::fromRawData(reinterpret_cast<const char*>(res.data()), res.size());
    return res.uncompressedData();
}

QStringList packed_picture_names(QByteArrayView pack) {
    QStringList names;
    // Returning false keeps the walk going to the end. The runs are not decoded, so a name listed
    // here may still give a null picture.
    if (!walk(pack, [&](const Entry& e) {
            names << QString::fromUtf8(e.name);
            return false;
        }))
        return {};
    return names;
}

}  // namespace o97
