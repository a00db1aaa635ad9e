#pragma once
// A picture pack: named pictures stored for the program's start-up, which reads them with
// no image decoder. Each picture is kept as its premultiplied 32-bit pixels, runs of one
// colour shortened to a count and the colour; reading it back is one pass that copies and
// fills. The build packs the toolbar pictures, the logo and the window icon this way.
//
// Layout (all numbers little-endian 32-bit unless said): "O97P", the picture count; then
// for each picture its name's length (16-bit) and UTF-8 bytes, width, height, the byte
// count of its runs, and the runs. A run is a word n: with the top bit set, the colour
// that follows stands for n & 0x7fffffff pixels; otherwise n pixels follow as they are.

#include <QByteArray>
#include <QByteArrayView>
#include <QImage>
#include <QString>
#include <utility>
#include <vector>

namespace o97 {

// The largest side a packed picture may have, in pixels.
inline constexpr int kMaxPackedSide = 4096;

// The pack of pictures, in the order given; a null picture, one wider or taller than
// kMaxPackedSide or a name of over 65535 bytes is left out.
QByteArray pack_pictures(const std::vector<std::pair<QString, QImage>>& pictures);

// The picture named name in pack, in Format_ARGB32_Premultiplied; a null image when the
// pack holds no well-formed picture by that name before anything in it that is not well
// formed (the pack is read only as far as the picture).
QImage unpack_picture(QByteArrayView pack, QStringView name);

// The bytes of the resource at path (":/art/..."): in place when it is kept uncompressed,
// as picture packs are; empty when there is none.
QByteArray resource_bytes(const QString& path);

// The names in pack, in its order (empty when it is not a well-formed pack).
QStringList packed_picture_names(QByteArrayView pack);

}  // namespace o97
