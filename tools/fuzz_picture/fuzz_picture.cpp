// Fuzzes the reading of the background picture texture.rle (an RLE8-compressed Windows
// bitmap): any bytes give a picture or none, never a crash, a hang or a leak.

#include "platform/ui/qt_platform.h"

#include <QBuffer>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    QBuffer buf(&bytes);
    buf.open(QIODevice::ReadOnly);
    const QImage img = o97::decode_background_picture(buf);
    if (!img.isNull() && (img.width() <= 0 || img.height() <= 0)) std::abort();
    return 0;
}
