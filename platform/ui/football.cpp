/*
 * Draws the ball as two mirrored curves, then its seam and laces, scaled to the rectangle.
 */
#include "platform/ui/football.h"

#include <QPainterPath>
#include <algorithm>

namespace o97 {

void draw_football(QPainter& p, const QRectF& r, const QColor& leather, const QColor& lace) {
    QPainterPath ball;
    ball.moveTo(r.left(), r.center().y());
    // The curve gets halfway to its control point: at height 100 that point is at -35, so the ball
    // peaks at 7.5.
    ball.quadTo(r.center().x(), r.top() - r.height() * 0.35, r.right(), r.center().y());
    ball.quadTo(r.center().x(), r.bottom() + r.height() * 0.35, r.left(), r.center().y());
    p.setPen(QPen(leather.darker(160), 1));
    p.setBrush(leather);
    p.drawPath(ball);
    p.setPen(QPen(lace, std::max(1.0, r.height() / 12)));
    const double cy = r.center().y();
    p.drawLine(QPointF(r.left() + r.width() * 0.3, cy), QPointF(r.right() - r.width() * 0.3, cy));
    for (int i = 0; i < 4; ++i) {
        // Laces at 0.36, 0.45, 0.54 and 0.63 of the width, within the seam's 0.3 to 0.7.
        const double x = r.left() + r.width() * (0.36 + 0.09 * i);
        p.drawLine(QPointF(x, cy - r.height() * 0.14), QPointF(x, cy + r.height() * 0.14));
    }
}

}  // namespace o97
