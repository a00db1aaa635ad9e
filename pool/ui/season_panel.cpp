#include "pool/ui/season_panel.h"

#include "pool/results.h"
#include "pool/season_screen.h"
#include "pool/ui/name_fit.h"
#include "pool/ui/result_label.h"

#include <algorithm>

namespace o97 {

namespace {

using namespace season_layout;

constexpr int kTitleTop = kMargin;
constexpr int kGridTop = kTitleTop + kLabelHeight;
constexpr int kSumTop = kGridTop + kGridHeight + kMargin / 2;
constexpr int kWeekLeft = kMargin;
constexpr int kSeasonLeft = kMargin + kWeekGridWidth + kMargin;

FlexGrid* make_grid(const QString& name, int cols, const std::vector<double>& shares, QWidget* parent) {
    auto* g = new FlexGrid(name, parent);
    g->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    g->setFrameShape(QFrame::Box);
    g->setLineWidth(1);
    g->set_dims(15, cols);
    g->set_fixed(1, 1);
    g->set_col_shares(shares, kSeasonGridWidth);
    g->set_row_height_twips(kResultRowHeight);
    g->setTextElideMode(Qt::ElideNone);  // the narrow rank column shows "10" and "tie" whole
    g->set_col_alignment(0, Qt::AlignHCenter);
    return g;
}

void fill_grid(FlexGrid* grid, const ViewGrid& g, int rows, int cols) {
    grid->clearContents();
    grid->setRowCount(rows);
    grid->set_dims(rows, cols);
    grid->set_fixed(1, 1);
    grid->set_row_height_twips(kResultRowHeight);
    grid->fill(g);
    grid->scrollToTop();
}

}  // namespace

SeasonPanel::SeasonPanel(ScreenHost& host, QWidget* parent)
    : ScreenPanel(QStringLiteral("season_win"), host, parent) {
    setFixedSize(twips(kPanelWidth), twips(kPanelHeight));
    setFrameShape(QFrame::Panel);
    setFrameShadow(QFrame::Raised);
    setAutoFillBackground(true);

    week_ = make_grid(QStringLiteral("season_grid(0)"), kWeekCols, kWeekShares, this);
    week_->setGeometry(twips(kWeekLeft), twips(kGridTop), twips(kWeekGridWidth), twips(kGridHeight));
    season_ = make_grid(QStringLiteral("season_grid(1)"), kSeasonCols, kSeasonShares, this);
    season_->setGeometry(twips(kSeasonLeft), twips(kGridTop), twips(kSeasonGridWidth), twips(kGridHeight));
    // The rows each table makes: 0 to the larger of 14 and its paid entries or players.
    week_guard_ = new RowHeightGuard(
        week_, [this] { return std::max<int>(14, get_paid(host_.season())); }, kResultRowHeight);
    season_guard_ = new RowHeightGuard(
        season_, [this] { return std::max(14, player_count(host_.season())); }, kResultRowHeight);

    week_title_ = make_result_label(QStringLiteral("Label7(1)"), QString(), this, 10);
    week_title_->setGeometry(twips(kWeekLeft), twips(kTitleTop), twips(kWeekGridWidth), twips(kLabelHeight));
    week_title_->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    season_title_ = make_result_label(QStringLiteral("Label20"), QStringLiteral("Season"), this, 10);
    season_title_->setGeometry(twips(kSeasonLeft), twips(kTitleTop), twips(kSeasonGridWidth), twips(kLabelHeight));
    season_title_->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    week_sum_ = make_result_label(QStringLiteral("Label9(0)"), QString(), this);
    week_sum_->setGeometry(twips(kWeekLeft), twips(kSumTop), twips(kWeekGridWidth), twips(kLabelHeight));
    week_sum_->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    season_sum_ = make_result_label(QStringLiteral("Label9(1)"), QString(), this);
    season_sum_->setGeometry(twips(kSeasonLeft), twips(kSumTop), twips(kSeasonGridWidth), twips(kLabelHeight));
    season_sum_->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
}

void SeasonPanel::fill(const ScreenView& v) {
    if (v.final_msg) return;
    const ViewGrid* wg = v.grid(QStringLiteral("season_grid(0)"));
    const ViewGrid* sg = v.grid(QStringLiteral("season_grid(1)"));
    if (wg && view_hint(v, "season_grid(0).visible", 1)) {
        fill_grid(week_, *wg, view_hint(v, "season_grid(0).rows", static_cast<int>(wg->rows.size())), kWeekCols);
        week_->show();
    } else {
        week_->hide();
    }
    if (sg) fill_grid(season_, *sg, view_hint(v, "season_grid(1).rows", static_cast<int>(sg->rows.size())), kSeasonCols);
    for (QLabel* l : {week_title_, season_title_, week_sum_, season_sum_})
        if (const auto t = v.label(l->objectName())) l->setText(*t);

    // The Player columns show every name whole: a table that has to grow pushes the season
    // table, its title and its sum to the right, and the panel grows with them.
    week_->set_col_shares(kWeekShares, kSeasonGridWidth);
    week_->setFixedWidth(twips(kWeekGridWidth));
    season_->set_col_shares(kSeasonShares, kSeasonGridWidth);
    season_->setFixedWidth(twips(kSeasonGridWidth));
    const int week_grew = week_->isHidden() ? 0 : fit_name_column(week_, 1, 1);
    const int season_grew = fit_name_column(season_, 1, 1);
    for (QWidget* w : std::initializer_list<QWidget*>{week_, week_title_, week_sum_})
        w->setFixedWidth(twips(kWeekGridWidth) + week_grew);
    for (QWidget* w : std::initializer_list<QWidget*>{season_, season_title_, season_sum_}) {
        w->setFixedWidth(twips(kSeasonGridWidth) + season_grew);
        w->move(twips(kSeasonLeft) + week_grew, w->y());
    }
    setFixedSize(twips(kPanelWidth) + week_grew + season_grew, twips(kPanelHeight));
}

}  // namespace o97
