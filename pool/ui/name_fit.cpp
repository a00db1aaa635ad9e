#include "pool/ui/name_fit.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QHash>
#include <QScreen>
#include <algorithm>
#include <optional>
#include <vector>

namespace o97 {

namespace {

constexpr int kCellMargin = 8;  // both sides of a cell's text and the grid line

int column_need(const FlexGrid* g, int col, int first_row) {
    int need = 0;
    for (int r = first_row; r < g->rowCount(); ++r) {
        const QString t = g->text(r, col);
        if (!t.isEmpty()) need = std::max(need, cell_need_px(g, t));
    }
    return need;
}

}  // namespace

int cell_need_px(const FlexGrid* g, const QString& text) {
    QFont f = g->font();
    f.setBold(true);
    // The pool grids measure the same names and counts at every drawing, in one font:
    // each text is measured once for the font and the screen's resolution in use.
    struct Widths {
        QFont font;
        qreal dpi = 0;
        std::optional<QFontMetrics> metrics;
        QHash<QString, int> px;
    };
    static Widths widths;
    const QScreen* screen = QGuiApplication::primaryScreen();
    const qreal dpi = screen ? screen->logicalDotsPerInchY() : 0;
    if (!widths.metrics || !(widths.font == f) || widths.dpi != dpi || widths.px.size() > 4096) {
        widths.font = f;
        widths.dpi = dpi;
        widths.metrics.emplace(f);
        widths.px.clear();
    }
    if (const auto it = widths.px.constFind(text); it != widths.px.cend()) return *it;
    const int need = widths.metrics->horizontalAdvance(text) + kCellMargin;
    widths.px.insert(text, need);
    return need;
}

int fit_name_column(FlexGrid* g, int col, int first_row) {
    const int need = column_need(g, col, first_row);
    int short_by = need - g->columnWidth(col);
    if (short_by <= 0) return 0;
    g->setColumnWidth(col, need);
    // The others give what they do not need, each in proportion to its room.
    std::vector<int> room(g->columnCount(), 0);
    int total_room = 0;
    for (int c = 0; c < g->columnCount(); ++c) {
        if (c == col) continue;
        room[c] = std::max(0, g->columnWidth(c) - std::max(column_need(g, c, 0), kCellMargin * 2));
        total_room += room[c];
    }
    const int taken = std::min(short_by, total_room);
    int left = taken;
    for (int c = 0; c < g->columnCount() && left > 0; ++c) {
        if (!room[c]) continue;
        const int give = std::min({left, room[c], (taken * room[c] + total_room - 1) / total_room});
        g->setColumnWidth(c, g->columnWidth(c) - give);
        left -= give;
    }
    const int grow = short_by - (taken - left);
    if (grow > 0) g->setFixedSize(g->width() + grow, g->height());
    return std::max(grow, 0);
}

}  // namespace o97
