#pragma once
// The football the program's pictures share (the toolbar buttons, the logo, the pool
// manager's title).

#include <QColor>
#include <QPainter>
#include <QRectF>

namespace o97 {

// A football filling r: leather with a seam and laces.
void draw_football(QPainter& p, const QRectF& r, const QColor& leather, const QColor& lace);

}  // namespace o97
