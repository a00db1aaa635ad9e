// Fuzzes the reading of the background picture texture.rle (an RLE8-compressed Windows
// bitmap): any bytes give a picture or none, never a crash, a hang or a leak. An input
// that starts with "BM" is read as a whole file; any other input is read twice more, as
// the RLE8 pixel data of a well-formed header whose size and palette its first bytes
// choose, so that every input reaches the run-length decoding.

#include "platform/ui/qt_platform.h"

#include <QBuffer>
#include <QtGlobal>
#include <cstdint>
#include <cstdlib>

namespace {

void put16(QByteArray& f, std::uint32_t v) {
    f.append(static_cast<char>(v & 0xFF));
    f.append(static_cast<char>((v >> 8) & 0xFF));
}
void put32(QByteArray& f, std::uint32_t v) {
    put16(f, v & 0xFFFF);
    put16(f, v >> 16);
}

void decode(const QByteArray& bytes) {
    QByteArray b = bytes;
    QBuffer buf(&b);
    buf.open(QIODevice::ReadOnly);
    const QImage img = o97::decode_background_picture(buf);
    if (!img.isNull() && (img.width() <= 0 || img.height() <= 0)) std::abort();
}

// A BI_RLE8 header of width x height (negative: top-down rows) and the given colours,
// followed by data as the pixel runs.
QByteArray wrapped(int width, int height, std::uint32_t colours, const QByteArray& data) {
    const std::uint32_t offset = 14 + 40 + 4 * colours;
    QByteArray f("BM");
    put32(f, offset + static_cast<std::uint32_t>(data.size()));
    put32(f, 0);
    put32(f, offset);
    put32(f, 40);
    put32(f, static_cast<std::uint32_t>(width));
    put32(f, static_cast<std::uint32_t>(height));
    put16(f, 1);
    put16(f, 8);
    put32(f, 1);
    put32(f, static_cast<std::uint32_t>(data.size()));
    put32(f, 2835);
    put32(f, 2835);
    put32(f, colours);
    put32(f, 0);
    for (std::uint32_t i = 0; i < colours; ++i) put32(f, i * 0x010101u);
    f.append(data);
    return f;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});  // the reader's warnings
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    decode(bytes);
    if (size >= 3 && !bytes.startsWith("BM")) {
        const int width = 1 + data[0] % 160, height = 1 + data[1] % 160;
        const std::uint32_t colours = data[2] == 0 ? 0 : 1 + data[2] % 256;
        decode(wrapped(width, height, colours, bytes.mid(3)));
        decode(wrapped(width, -height, colours, bytes.mid(3)));
    }
    return 0;
}
