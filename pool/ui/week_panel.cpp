#include "pool/ui/week_panel.h"

#include "pool/results.h"
#include "pool/ui/name_fit.h"
#include "pool/week_screen.h"

#include <QFont>
#include <algorithm>
#include <QHeaderView>
#include <QScrollBar>

namespace o97 {

namespace {

constexpr int kLabelHeight = 240;
constexpr int kLabelGap = 60;
constexpr int kMaxGridHeight = kResultRowHeight * 18 + 240;
constexpr int kLabelTop = week_layout::kGridTop + kMaxGridHeight + kLabelGap;
constexpr int kPanelHeight = kLabelTop + kLabelHeight + 90;
constexpr int kLabelWidth = 4000;
constexpr int kLabelMargin = 120;
const QColor kDarkRed(128, 0, 0);
constexpr int kOpeningWidth = 8400;

QLabel* make_label(const QString& name, QWidget* parent) {
    auto* l = new QLabel(parent);
    l->setObjectName(name);
    QFont f(QStringLiteral("MS Sans Serif"));
    f.setPointSize(8);
    f.setBold(true);
    l->setFont(f);
    l->setTextFormat(Qt::PlainText);
    QPalette pal = l->palette();
    pal.setColor(QPalette::WindowText, kDarkRed);
    l->setPalette(pal);
    l->hide();
    return l;
}

int hint(const ScreenView& v, const char* key, int fallback) {
    const auto f = v.hints.find(QString::fromLatin1(key));
    return f == v.hints.end() ? fallback : f->second;
}

}  // namespace

WeekPanel::WeekPanel(ScreenHost& host, QWidget* parent) : ScreenPanel(QStringLiteral("picks_win"), host, parent) {
    using namespace week_layout;
    setFixedSize(twips(kPanelWidth), twips(kPanelHeight));
    setFrameShape(QFrame::Panel);
    setFrameShadow(QFrame::Raised);
    setAutoFillBackground(true);

    grid_ = new FlexGrid(QStringLiteral("week_grid"), this);
    grid_->setAccessibleName(QStringLiteral("Player summaries, every player's picks of the week"));
    grid_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid_->setFrameShape(QFrame::Box);
    grid_->setLineWidth(1);
    // The layout the window gives the grid when it opens: 8400 twips wide, column 0 at 0.12
    // and columns 1 to 15 at 0.088 of that width, columns 1 to 15 centred. Each fill sets
    // its own sizes and centres every cell.
    grid_->set_dims(kRows, 16);
    grid_->set_fixed(1, 1);  // row 0 and column 0
    grid_->set_size_twips(kOpeningWidth, kResultRowHeight * kRows + 255);
    std::vector<double> shares(16, 0.088);
    shares[0] = 0.12;
    grid_->set_col_shares(shares, kOpeningWidth);
    for (int c = 1; c < 16; ++c) grid_->set_col_alignment(c, Qt::AlignHCenter);
    grid_->set_row_height_twips(kResultRowHeight);
    grid_->hide();
    guard_ = new RowHeightGuard(grid_, [] { return kRows - 1; }, kResultRowHeight);

    // The games column stays in place while the player columns scroll, as a fixed column
    // does: a one-column copy laid over the grid's first column.
    games_ = new FlexGrid(QStringLiteral("week_grid_games"), grid_);
    games_->setAccessibleName(QStringLiteral("Player summaries, the week's games"));
    games_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    games_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    games_->setFrameShape(QFrame::NoFrame);
    games_->setFocusPolicy(Qt::NoFocus);  // the keys go to the grid it covers
    games_->set_dims(kRows, 1);
    games_->set_fixed(1, 1);
    games_->set_col_alignment(0, Qt::AlignHCenter);
    games_->set_row_height_twips(kResultRowHeight);
    games_->hide();
    new RowHeightGuard(games_, [] { return kRows - 1; }, kResultRowHeight);

    count_ = make_label(QStringLiteral("playcnt_lbl"), this);
    money_ = make_label(QStringLiteral("Pooldol_lbl"), this);
    money_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
}

void WeekPanel::fill(const ScreenView& v) {
    using namespace week_layout;
    grid_->hide();
    count_->hide();
    money_->hide();
    const ViewGrid* g = v.grid(QStringLiteral("week_grid"));
    if (v.final_msg || !g) return;

    const int cols = hint(v, "week_grid.cols", g->rows.empty() ? 1 : static_cast<int>(g->rows[0].size()));
    const int width = hint(v, "week_grid.width", kMaxWidth);
    const int height = hint(v, "week_grid.height", kResultRowHeight * kRows + 255);
    const int left = hint(v, "week_grid.left", (kPanelWidth - width) / 2);
    bool scrollbar = hint(v, "week_grid.scrollbar", 0) != 0;

    // 17 rows and a column per entry, every cell centred; the view holds every cell's text
    // (empty ones included), so the fill below clears what an earlier week left.
    const int old_cols = grid_->columnCount();
    grid_->setColumnCount(std::min(old_cols, cols));
    grid_->set_dims(kRows, cols);
    for (int c = 0; c < cols; ++c) grid_->set_col_alignment(c, Qt::AlignHCenter);
    grid_->set_row_height_twips(hint(v, "week_grid.row_height", kResultRowHeight));
    grid_->set_col_width_twips(0, hint(v, "week_grid.col0_width", kCol0Width));
    for (int c = 1; c < cols; ++c) grid_->set_col_width_twips(c, hint(v, "week_grid.col_width", kPlayerColWidth));
    grid_->setHorizontalScrollBarPolicy(scrollbar ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    grid_->set_size_twips(width, height);
    grid_->move(twips(left), twips(kGridTop));
    grid_->fill(*g);
    // Every player's name in the heading row shows whole: the player columns all take the
    // widest name's width, and a grid that no longer fits the panel scrolls.
    int need = 0;
    for (int c = 1; c < cols && !g->rows.empty() && c < static_cast<int>(g->rows[0].size()); ++c)
        need = std::max(need, cell_need_px(grid_, g->rows[0][c]));
    if (cols > 1 && need > grid_->columnWidth(1)) {
        for (int c = 1; c < cols; ++c) grid_->setColumnWidth(c, need);
        const int full = grid_->width() + (cols - 1) * (need - twips(hint(v, "week_grid.col_width", kPlayerColWidth)));
        const bool scrolls = full > twips(kMaxWidth);
        int h = grid_->height();
        if (scrolls && !scrollbar) h += grid_->horizontalScrollBar()->sizeHint().height();
        grid_->setHorizontalScrollBarPolicy(scrolls ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
        const int w = std::min(full, twips(kMaxWidth));
        grid_->setFixedSize(w, h);
        grid_->move((twips(kPanelWidth) - w) / 2, twips(kGridTop));
        scrollbar = scrolls;
    }
    grid_->horizontalScrollBar()->setValue(0);
    grid_->show();

    games_->hide();
    if (scrollbar) {
        games_->set_col_width_twips(0, hint(v, "week_grid.col0_width", kCol0Width));
        games_->set_row_height_twips(hint(v, "week_grid.row_height", kResultRowHeight));
        for (int r = 0; r < kRows && r < static_cast<int>(g->rows.size()); ++r)
            games_->set_text(r, 0, g->rows[r].empty() ? QString() : g->rows[r][0]);
        const int f = grid_->frameWidth();
        games_->setGeometry(f, f, grid_->columnWidth(0) + 1, kRows * grid_->rowHeight(0) + 1);
        games_->show();
        games_->raise();
    }

    const int label_top = kGridTop + height + kLabelGap;
    if (const auto t = v.label(QStringLiteral("playcnt_lbl"))) {
        count_->setText(*t);
        count_->setGeometry(twips(kLabelMargin), twips(label_top), twips(kLabelWidth), twips(kLabelHeight));
        count_->show();
    }
    if (const auto t = v.label(QStringLiteral("Pooldol_lbl"))) {
        money_->setText(*t);
        money_->setGeometry(twips(kPanelWidth - kLabelMargin - kLabelWidth), twips(label_top),
                            twips(kLabelWidth), twips(kLabelHeight));
        money_->show();
    }
}

}  // namespace o97
