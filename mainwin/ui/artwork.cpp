#include "mainwin/ui/artwork.h"

#include "platform/ui/football.h"
#include "platform/ui/panel.h"
#include "platform/ui/picture_pack.h"

#include <QFont>
#include <QGuiApplication>
#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>
#include <map>
#include <utility>

namespace o97 {

namespace {

struct Colours {
    QColor top, bottom, edge, ink, caption;
};

Colours colours_for(ButtonLook look) {
    switch (look) {
    case ButtonLook::Normal:
        return {QColor(70, 110, 70), QColor(28, 60, 30), QColor(12, 30, 12), QColor(240, 240, 225),
                QColor(255, 255, 255)};
    case ButtonLook::Lit:
        return {QColor(255, 246, 150), QColor(255, 190, 40), QColor(170, 90, 0), QColor(120, 30, 0),
                QColor(90, 20, 0)};
    case ButtonLook::Unavailable:
        break;
    }
    return {QColor(200, 200, 200), QColor(165, 165, 165), QColor(130, 130, 130), QColor(140, 140, 140),
            QColor(128, 128, 128)};
}

void football(QPainter& p, const QRectF& r, const QColor& leather, const QColor& lace) {
    draw_football(p, r, leather, lace);
}

// The symbol of a screen inside r, drawn in ink.
void glyph(QPainter& p, Glyph g, const QRectF& r, const QColor& ink, ButtonLook look) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const double w = r.width(), h = r.height(), x0 = r.left(), y0 = r.top();
    QPen pen(ink, std::max(1.0, w / 14.0));
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    const QColor leather = look == ButtonLook::Unavailable ? QColor(150, 150, 150) : QColor(150, 75, 30);
    switch (g) {
    case Glyph::Spread: {  // a plus and a minus over a line that crosses the spread
        QFont f(QStringLiteral("MS Sans Serif"));
        f.setPixelSize(int(h * 0.55));
        f.setBold(true);
        p.setFont(f);
        p.drawText(QRectF(x0, y0, w, h * 0.6), Qt::AlignCenter, QString(QChar(0x00B1)));
        p.drawLine(QPointF(x0 + w * 0.1, y0 + h * 0.85), QPointF(x0 + w * 0.9, y0 + h * 0.85));
        p.setPen(QPen(ink, 1, Qt::DashLine));
        p.drawLine(QPointF(x0 + w * 0.5, y0 + h * 0.6), QPointF(x0 + w * 0.5, y0 + h));
        break;
    }
    case Glyph::Standings: {  // a podium of three steps
        p.setBrush(ink);
        p.setPen(Qt::NoPen);
        p.drawRect(QRectF(x0 + w * 0.05, y0 + h * 0.55, w * 0.28, h * 0.4));
        p.drawRect(QRectF(x0 + w * 0.36, y0 + h * 0.25, w * 0.28, h * 0.7));
        p.drawRect(QRectF(x0 + w * 0.67, y0 + h * 0.7, w * 0.28, h * 0.25));
        break;
    }
    case Glyph::Scores: {  // a scoreboard
        p.drawRoundedRect(QRectF(x0 + w * 0.05, y0 + h * 0.15, w * 0.9, h * 0.7), 2, 2);
        QFont f(QStringLiteral("MS Sans Serif"));
        f.setPixelSize(int(h * 0.36));
        f.setBold(true);
        p.setFont(f);
        p.drawText(QRectF(x0, y0 + h * 0.15, w, h * 0.7), Qt::AlignCenter, QStringLiteral("21:17"));
        break;
    }
    case Glyph::Rankings: {  // bars that rise, the tallest starred
        p.setBrush(ink);
        p.setPen(Qt::NoPen);
        for (int i = 0; i < 4; ++i) {
            const double bh = h * (0.25 + 0.2 * i);
            p.drawRect(QRectF(x0 + w * (0.06 + 0.23 * i), y0 + h * 0.95 - bh, w * 0.17, bh));
        }
        break;
    }
    case Glyph::Matchups: {  // two balls facing, "vs" between
        football(p, QRectF(x0, y0 + h * 0.3, w * 0.36, h * 0.4), leather, Qt::white);
        football(p, QRectF(x0 + w * 0.64, y0 + h * 0.3, w * 0.36, h * 0.4), leather, Qt::white);
        QFont f(QStringLiteral("MS Sans Serif"));
        f.setPixelSize(int(h * 0.34));
        f.setBold(true);
        p.setFont(f);
        p.setPen(ink);
        p.drawText(QRectF(x0 + w * 0.3, y0, w * 0.4, h), Qt::AlignCenter, QStringLiteral("vs"));
        break;
    }
    case Glyph::Picks: {  // a ball with a tick over it
        football(p, QRectF(x0 + w * 0.05, y0 + h * 0.4, w * 0.7, h * 0.45), leather, Qt::white);
        QPen tick(ink, std::max(2.0, w / 9.0));
        tick.setCapStyle(Qt::RoundCap);
        p.setPen(tick);
        p.drawPolyline(QPolygonF({QPointF(x0 + w * 0.5, y0 + h * 0.3), QPointF(x0 + w * 0.65, y0 + h * 0.48),
                                  QPointF(x0 + w * 0.95, y0 + h * 0.05)}));
        break;
    }
    case Glyph::Enter: {  // a pencil over a line
        QPainterPath pencil;
        pencil.moveTo(x0 + w * 0.15, y0 + h * 0.85);
        pencil.lineTo(x0 + w * 0.25, y0 + h * 0.6);
        pencil.lineTo(x0 + w * 0.75, y0 + h * 0.1);
        pencil.lineTo(x0 + w * 0.9, y0 + h * 0.25);
        pencil.lineTo(x0 + w * 0.4, y0 + h * 0.75);
        pencil.closeSubpath();
        p.setBrush(look == ButtonLook::Unavailable ? QColor(170, 170, 170) : QColor(250, 200, 40));
        p.drawPath(pencil);
        p.drawLine(QPointF(x0 + w * 0.1, y0 + h * 0.93), QPointF(x0 + w * 0.9, y0 + h * 0.93));
        break;
    }
    case Glyph::Players: {  // two heads and shoulders
        p.setBrush(ink);
        p.setPen(Qt::NoPen);
        for (int i = 0; i < 2; ++i) {
            const double cx = x0 + w * (0.32 + 0.36 * i);
            p.drawEllipse(QPointF(cx, y0 + h * 0.32), w * 0.13, h * 0.13);
            p.drawPie(QRectF(cx - w * 0.22, y0 + h * 0.52, w * 0.44, h * 0.6), 0, 180 * 16);
        }
        break;
    }
    case Glyph::Monday: {  // a crescent moon
        QPainterPath moon;
        moon.addEllipse(QRectF(x0 + w * 0.12, y0 + h * 0.1, w * 0.76, h * 0.8));
        QPainterPath bite;
        bite.addEllipse(QRectF(x0 + w * 0.35, y0 + h * 0.02, w * 0.7, h * 0.72));
        p.setPen(Qt::NoPen);
        // On the lit face the yellow moon would vanish into the yellow: it takes the ink.
        p.setBrush(look == ButtonLook::Unavailable ? QColor(170, 170, 170)
                   : look == ButtonLook::Lit       ? ink
                                                   : QColor(250, 215, 60));
        p.drawPath(moon.subtracted(bite));
        break;
    }
    case Glyph::Season: {  // a trophy
        p.setBrush(look == ButtonLook::Unavailable ? QColor(170, 170, 170) : QColor(245, 190, 30));
        p.setPen(QPen(ink, 1));
        QPainterPath cup;
        cup.moveTo(x0 + w * 0.22, y0 + h * 0.1);
        cup.lineTo(x0 + w * 0.78, y0 + h * 0.1);
        cup.quadTo(x0 + w * 0.78, y0 + h * 0.6, x0 + w * 0.5, y0 + h * 0.62);
        cup.quadTo(x0 + w * 0.22, y0 + h * 0.6, x0 + w * 0.22, y0 + h * 0.1);
        p.drawPath(cup);
        p.drawRect(QRectF(x0 + w * 0.44, y0 + h * 0.62, w * 0.12, h * 0.18));
        p.drawRect(QRectF(x0 + w * 0.28, y0 + h * 0.8, w * 0.44, h * 0.12));
        break;
    }
    case Glyph::Manager: {  // a key
        p.setBrush(Qt::NoBrush);
        const QColor metal = look == ButtonLook::Unavailable ? QColor(150, 150, 150)
                             : look == ButtonLook::Lit       ? ink  // gold would vanish into the lit face
                                                             : QColor(200, 150, 20);
        QPen key(metal, std::max(2.0, w / 9.0));
        p.setPen(key);
        p.drawEllipse(QPointF(x0 + w * 0.3, y0 + h * 0.35), w * 0.17, h * 0.17);
        p.drawLine(QPointF(x0 + w * 0.42, y0 + h * 0.47), QPointF(x0 + w * 0.85, y0 + h * 0.9));
        p.drawLine(QPointF(x0 + w * 0.68, y0 + h * 0.73), QPointF(x0 + w * 0.78, y0 + h * 0.63));
        p.drawLine(QPointF(x0 + w * 0.78, y0 + h * 0.83), QPointF(x0 + w * 0.88, y0 + h * 0.73));
        break;
    }
    }
    p.restore();
}

void face(QPainter& p, const QRectF& r, const Colours& c, ButtonLook look, double radius) {
    p.setRenderHint(QPainter::Antialiasing);
    if (look == ButtonLook::Lit) {
        // The lit face glows: a soft halo under a bright gradient.
        QRadialGradient halo(r.center(), r.width() * 0.7);
        halo.setColorAt(0, QColor(255, 255, 200));
        halo.setColorAt(1, QColor(255, 220, 80, 0));
        p.fillRect(r, halo);
    }
    QLinearGradient grad(r.topLeft(), r.bottomLeft());
    grad.setColorAt(0, c.top);
    grad.setColorAt(1, c.bottom);
    p.setPen(QPen(c.edge, look == ButtonLook::Lit ? 2 : 1));
    p.setBrush(grad);
    p.drawRoundedRect(r.adjusted(1, 1, -1, -1), radius, radius);
    // A highlight along the top edge.
    p.setPen(QPen(QColor(255, 255, 255, look == ButtonLook::Lit ? 200 : 90), 1));
    p.drawLine(QPointF(r.left() + radius, r.top() + 2), QPointF(r.right() - radius, r.top() + 2));
}

}  // namespace

QPixmap art_canvas(int width_px, int height_px, double dpr) {
    if (dpr <= 0) dpr = qApp ? qApp->devicePixelRatio() : 1.0;
    QPixmap pm(QSize(int(std::ceil(width_px * dpr)), int(std::ceil(height_px * dpr))));
    pm.setDevicePixelRatio(dpr);
    pm.fill(Qt::transparent);
    return pm;
}

namespace {

QPixmap draw_handicap_button(Glyph g, const QString& caption, ButtonLook look, double dpr) {
    const int w = twips(1305), h = twips(555);
    QPixmap pm = art_canvas(w, h, dpr);
    QPainter p(&pm);
    const Colours c = colours_for(look);
    const QRectF r(0, 0, w, h);
    face(p, r, c, look, 6);
    const double gs = h - 14;
    glyph(p, g, QRectF(5, 7, gs, gs), c.ink, look);
    const QRectF text_rect(gs + 7, 0, w - gs - 10, h);
    QFont f(QStringLiteral("MS Sans Serif"));
    f.setBold(true);
    for (int px = 11; px > 6; --px) {
        f.setPixelSize(px);
        if (QFontMetricsF(f).horizontalAdvance(caption) <= text_rect.width()) break;
    }
    p.setFont(f);
    p.setPen(c.caption);
    p.drawText(text_rect, Qt::AlignCenter, caption);
    return pm;
}

QPixmap draw_pool_button(Glyph g, ButtonLook look, double dpr) {
    const int side = twips(390);
    QPixmap pm = art_canvas(side, side, dpr);
    QPainter p(&pm);
    const Colours c = colours_for(look);
    const QRectF r(0, 0, side, side);
    face(p, r, c, look, 5);
    glyph(p, g, r.adjusted(4, 4, -4, -4), c.ink, look);
    return pm;
}

QPixmap draw_logo(int width_px, int height_px, double dpr) {
    QPixmap pm = art_canvas(width_px, height_px, dpr);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    const double h = height_px;
    football(p, QRectF(4, h * 0.12, h * 1.25, h * 0.62), QColor(140, 70, 25), Qt::white);
    const QRectF text_rect(h * 1.35, 0, width_px - h * 1.35 - 6, h * 0.78);
    QFont title(QStringLiteral("MS Serif"));
    title.setBold(true);
    title.setItalic(true);
    // The largest size at which the name fits beside the ball.
    for (int px = int(h * 0.5); px > 8; --px) {
        title.setPixelSize(px);
        if (QFontMetricsF(title).horizontalAdvance(QStringLiteral("Oddsmith 97")) <= text_rect.width()) break;
    }
    p.setFont(title);
    p.setPen(QColor(150, 130, 60, 120));
    p.drawText(text_rect.translated(3, 3), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Oddsmith 97"));
    p.setPen(QColor(0, 0, 128));
    p.drawText(text_rect, Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Oddsmith 97"));
    const QString tagline = QStringLiteral("NFL handicapping and the office football pool");
    QFont sub(QStringLiteral("MS Sans Serif"));
    sub.setBold(true);
    for (int px = int(h * 0.14); px > 6; --px) {
        sub.setPixelSize(px);
        if (QFontMetricsF(sub).horizontalAdvance(tagline) <= width_px - h * 1.38 - 6) break;
    }
    p.setFont(sub);
    p.setPen(QColor(128, 0, 0));
    p.drawText(QRectF(h * 1.38, h * 0.74, width_px - h * 1.38, h * 0.24), Qt::AlignLeft | Qt::AlignVCenter,
               tagline);
    return pm;
}

std::function<void(const QString&, const QPixmap&)>& recorder() {
    static std::function<void(const QString&, const QPixmap&)> f;
    return f;
}

// The pack of the pictures drawn when the program was built at dpr, from its resources
// (empty when there is none for that ratio).
QByteArrayView stored_pack(double dpr) {
    static std::map<int, QByteArray> packs;
    const int ratio = qRound(dpr * 100);
    auto it = packs.find(ratio);
    if (it == packs.end()) it = packs.emplace(ratio, resource_bytes(stored_art_path(dpr))).first;
    return it->second;
}

// The picture named key at device pixel ratio dpr (0: the application's): the one drawn
// when the program was built, kept in its resources, when there is one for that ratio
// (a picture drawn with text would otherwise load a font face for every size it tries);
// else drawn now by draw.
template <typename Draw>
QPixmap stored_or_drawn(const QString& key, double dpr, const Draw& draw) {
    if (dpr <= 0) dpr = qApp ? qApp->devicePixelRatio() : 1.0;
    if (!recorder()) {
        QImage stored = unpack_picture(stored_pack(dpr), key);
        if (!stored.isNull()) {
            QPixmap pm = QPixmap::fromImage(std::move(stored));
            pm.setDevicePixelRatio(dpr);
            return pm;
        }
    }
    QPixmap pm = draw(dpr);
    if (recorder()) recorder()(key, pm);
    return pm;
}

}  // namespace

QString stored_art_path(double dpr) { return QStringLiteral(":/art/art@%1.pack").arg(qRound(dpr * 100)); }

void record_art(std::function<void(const QString& key, const QPixmap& picture)> f) { recorder() = std::move(f); }

QPixmap handicap_button_art(Glyph g, const QString& caption, ButtonLook look, double dpr) {
    const QString key = QStringLiteral("handicap-%1-%2-%3").arg(int(g)).arg(int(look)).arg(caption);
    return stored_or_drawn(key, dpr, [&](double r) { return draw_handicap_button(g, caption, look, r); });
}

QPixmap pool_button_art(Glyph g, ButtonLook look, double dpr) {
    const QString key = QStringLiteral("pool-%1-%2").arg(int(g)).arg(int(look));
    return stored_or_drawn(key, dpr, [&](double r) { return draw_pool_button(g, look, r); });
}

QPixmap logo_art(int width_px, int height_px, double dpr) {
    const QString key = QStringLiteral("logo-%1x%2").arg(width_px).arg(height_px);
    return stored_or_drawn(key, dpr, [&](double r) { return draw_logo(width_px, height_px, r); });
}

}  // namespace o97
