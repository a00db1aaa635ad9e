// Picture packs: pictures come back pixel for pixel, a damaged pack gives no picture (and
// is never read past its end), and the packs built into the program hold the main
// window's pictures as the program draws them now and the window icon in every size.

#include "dist/program_icon.h"
#include "mainwin/ui/artwork.h"
#include "mainwin/ui/main_window.h"
#include "platform/seams.h"
#include "platform/ui/picture_pack.h"
#include "platform/ui/qt_platform.h"

#include <QGuiApplication>
#include <QPainter>
#include <QRandomGenerator>
#include <QtEndian>
#include <gtest/gtest.h>

namespace {

using namespace o97;

QImage premultiplied(int w, int h) {
    QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    return img;
}

// Pictures that reach every kind of run: one colour, noise (no runs), runs of two (kept
// as they are), long runs between single pixels, a run across the end of a line, 1 x 1.
std::vector<std::pair<QString, QImage>> samples() {
    std::vector<std::pair<QString, QImage>> out;
    QImage flat = premultiplied(37, 5);
    flat.fill(QColor(10, 200, 30));
    out.emplace_back(QStringLiteral("flat"), flat);
    QImage noise = premultiplied(19, 7);
    QRandomGenerator rng(97);
    for (int y = 0; y < noise.height(); ++y)
        for (int x = 0; x < noise.width(); ++x)
            noise.setPixel(x, y, qPremultiply(rng.generate() | 0xff000000u));
    out.emplace_back(QStringLiteral("noise"), noise);
    QImage mixed = premultiplied(23, 11);
    {
        QPainter p(&mixed);
        p.setRenderHint(QPainter::Antialiasing);
        p.setBrush(QColor(120, 30, 0, 180));
        p.drawEllipse(QRectF(2.5, 1.5, 17, 8));
    }
    for (int x = 0; x < mixed.width(); x += 3) mixed.setPixel(x, 0, 0xff000000u | uint(x) * 0x010101u);
    out.emplace_back(QStringLiteral("mixed"), mixed);
    QImage pairs = premultiplied(8, 1);
    for (int x = 0; x < 8; ++x) pairs.setPixel(x, 0, x / 2 % 2 ? 0xffffffffu : 0xff000000u);
    out.emplace_back(QStringLiteral("pairs"), pairs);
    QImage dot = premultiplied(1, 1);
    dot.setPixel(0, 0, 0x80402010u);
    out.emplace_back(QStringLiteral("dot \u00e9"), dot);  // a name beyond ASCII
    return out;
}

TEST(PicturePack, EveryPictureComesBackPixelForPixel) {
    const auto pictures = samples();
    const QByteArray pack = pack_pictures(pictures);
    QStringList names;
    for (const auto& [name, img] : pictures) names << name;
    EXPECT_EQ(packed_picture_names(pack), names);
    for (const auto& [name, img] : pictures) {
        const QImage back = unpack_picture(pack, name);
        ASSERT_FALSE(back.isNull()) << name.toStdString();
        EXPECT_EQ(back.format(), QImage::Format_ARGB32_Premultiplied);
        EXPECT_EQ(back, img) << name.toStdString();
    }
    EXPECT_TRUE(unpack_picture(pack, QStringLiteral("absent")).isNull());
    EXPECT_TRUE(unpack_picture(pack, QStringLiteral("Flat")).isNull());  // names are exact
}

TEST(PicturePack, WhatCannotBeStoredIsLeftOut) {
    const QByteArray pack = pack_pictures({{QStringLiteral("null"), QImage()},
                                           {QStringLiteral("wide"), premultiplied(kMaxPackedSide + 1, 1)},
                                           {QString(70000, QLatin1Char('n')), premultiplied(1, 1)},
                                           {QStringLiteral("kept"), premultiplied(kMaxPackedSide, 1)}});
    EXPECT_EQ(packed_picture_names(pack), QStringList{QStringLiteral("kept")});
    EXPECT_EQ(unpack_picture(pack, QStringLiteral("kept")).width(), kMaxPackedSide);
}

// The offset of the first run word of the picture at index k of pack (its entry read as
// the reader does).
qsizetype runs_offset(const QByteArray& pack, int k) {
    qsizetype at = 8;
    for (int i = 0;; ++i) {
        const quint16 name_len = qFromLittleEndian<quint16>(pack.constData() + at);
        const qsizetype runs = at + 2 + name_len + 12;
        if (i == k) return runs;
        at = runs + qFromLittleEndian<quint32>(pack.constData() + runs - 4);
    }
}

TEST(PicturePack, DamagedPacksGiveNoPicture) {
    const auto pictures = samples();
    const QByteArray pack = pack_pictures(pictures);
    const QString last = pictures.back().first;
    ASSERT_FALSE(unpack_picture(pack, last).isNull());
    // Cut anywhere: the last picture is never whole. (A copy, so that a read past the end
    // is one the sanitizers see.)
    for (qsizetype n = 0; n < pack.size(); ++n) {
        const QByteArray cut(pack.constData(), n);
        EXPECT_TRUE(unpack_picture(cut, last).isNull()) << n;
        if (n < 8) {
            EXPECT_TRUE(packed_picture_names(cut).isEmpty()) << n;
        }
    }
    auto with_word = [&](qsizetype at, quint32 v) {
        QByteArray b = pack;
        qToLittleEndian(v, b.data() + at);
        return b;
    };
    const QString first = pictures.front().first;  // "flat": one run of 185 pixels
    const qsizetype runs = runs_offset(pack, 0);
    struct Case {
        const char* what;
        QByteArray bytes;
    } cases[] = {
        {"a run of no pixels", with_word(runs, 0x80000000u)},
        {"a run longer than the picture", with_word(runs, 0x80000000u | 186u)},
        {"a run shorter than the picture", with_word(runs, 0x80000000u | 184u)},
        {"pixels as they are beyond the runs", with_word(runs, 185u)},
        {"no width", with_word(runs - 12, 0)},
        {"wider than any picture", with_word(runs - 12, kMaxPackedSide + 1)},
        {"a runs length past the end", with_word(runs - 4, 0x7fffffffu)},
    };
    for (const auto& c : cases) {
        const QByteArray copy(c.bytes.constData(), c.bytes.size());
        EXPECT_TRUE(unpack_picture(copy, first).isNull()) << c.what;
    }
    // Another magic: not a pack at all.
    const QByteArray other = QByteArray(pack).replace(0, 4, "O97Q");
    EXPECT_TRUE(packed_picture_names(other).isEmpty());
    EXPECT_TRUE(unpack_picture(other, first).isNull());
    // Read only as far as the picture asked for: the pictures still come out of a pack that
    // claims more than it holds, whose names cannot all be read.
    const QByteArray more = with_word(4, 6);
    EXPECT_EQ(unpack_picture(more, first), pictures.front().second);
    EXPECT_EQ(unpack_picture(more, last), pictures.back().second);
    EXPECT_TRUE(packed_picture_names(more).isEmpty());
    // Runs beyond the picture's pixels: one picture of 2 x 1, one run of both, and a word more.
    QByteArray extra("O97P\1\0\0\0\1\0t\2\0\0\0\1\0\0\0\x08\0\0\0\2\0\0\x80\xff\0\0\xff", 31);
    ASSERT_EQ(unpack_picture(extra, QStringLiteral("t")).pixel(1, 0), 0xff0000ffu);
    extra.append(QByteArray(4, '\0'));
    extra[19] = '\x0c';
    EXPECT_TRUE(unpack_picture(extra, QStringLiteral("t")).isNull());
}

// The pictures the build stored for the ratio 1 are those the program draws now, every one
// of them.
TEST(StoredPictures, TheRatioOnePackHoldsWhatTheProgramDraws) {
    ASSERT_EQ(qApp->devicePixelRatio(), 1.0);
    install_font_substitutions();  // the program's fonts, as the build drew with
    const QByteArray pack = resource_bytes(stored_art_path(1));
    ASSERT_FALSE(pack.isEmpty());
    std::vector<std::pair<QString, QImage>> drawn;
    record_art([&](const QString& key, const QPixmap& pm) { drawn.emplace_back(key, pm.toImage()); });
    MainWindow::draw_every_picture();
    record_art({});
    ASSERT_EQ(drawn.size(), 34u);  // the logo; 6 handicap and 5 pool buttons, 3 looks each
    QStringList names;
    for (const auto& [key, img] : drawn) {
        names << key;
        const QImage stored = unpack_picture(pack, key);
        EXPECT_EQ(stored, img.convertToFormat(QImage::Format_ARGB32_Premultiplied)) << key.toStdString();
    }
    EXPECT_EQ(packed_picture_names(pack), names);
    // Taken from the pack, a picture has the ratio's size and the program's pixels.
    const QPixmap logo = logo_art(420, 110);
    EXPECT_EQ(logo.size(), QSize(420, 110));
    EXPECT_EQ(logo.toImage(), unpack_picture(pack, QStringLiteral("logo-420x110")));
    // The other ratios hold the same pictures, larger.
    for (double r : {1.25, 1.5, 1.75, 2.0, 2.5, 3.0}) {
        const QByteArray hi = resource_bytes(stored_art_path(r));
        EXPECT_EQ(packed_picture_names(hi), names) << r;
        EXPECT_EQ(unpack_picture(hi, QStringLiteral("logo-420x110")).size(), (QSizeF(420, 110) * r).toSize()) << r;
    }
}

TEST(StoredPictures, TheWindowIconHasEverySize) {
    const QIcon icon = program_icon();
    QList<QSize> sizes;
    for (int n : {16, 22, 24, 32, 48, 64}) sizes << QSize(n, n);
    EXPECT_EQ(icon.availableSizes(), sizes);
    const QImage img = icon.pixmap(QSize(48, 48)).toImage();
    EXPECT_EQ(img.size(), QSize(48, 48));
    EXPECT_GT(qAlpha(img.pixel(24, 24)), 0);  // drawn, not empty
}

}  // namespace
