#include "pool/ui/monday_panel.h"

#include "pool/ui/name_fit.h"

#include "pool/monday.h"
#include "pool/results.h"
#include "pool/ui/result_label.h"

namespace o97 {

namespace {
constexpr int kLabelGap = 60;
constexpr int kLabelHeight = 240;
}  // namespace

MondayPanel::MondayPanel(ScreenHost& host, QWidget* parent) : ScreenPanel(QStringLiteral("mon_win"), host, parent) {
    using namespace monday_layout;
    setFixedSize(twips(kPanelWidth), twips(kPanelHeight));
    setFrameShape(QFrame::Panel);
    setFrameShadow(QFrame::Raised);
    setAutoFillBackground(true);

    grid_ = new FlexGrid(QStringLiteral("monday_grid"), this);
    grid_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid_->setFrameShape(QFrame::Box);
    grid_->setLineWidth(1);
    grid_->set_dims(2, kCols);
    grid_->set_fixed(1, 1);
    grid_->set_col_shares(kShares, kShareBase);
    for (int c = 1; c <= 5; ++c) grid_->set_col_alignment(c, Qt::AlignHCenter);
    grid_->set_row_height_twips(kResultRowHeight);
    grid_->move(twips((kPanelWidth - kGridWidth) / 2), twips(kGridTop));
    grid_->set_size_twips(kGridWidth, monday_grid_height(1));
    // The rows the screen makes: 0 to paid_count.
    guard_ = new RowHeightGuard(grid_, [this] { return get_paid(host_.season()); }, kResultRowHeight);

    paid_ = make_result_label(QStringLiteral("Paid_lbl"), QStringLiteral("Paid players only. "), this);
    paid_->setGeometry(twips((kPanelWidth - kGridWidth) / 2), twips(kGridTop + kMaxHeight + kLabelGap),
                       twips(kGridWidth), twips(kLabelHeight));
}

void MondayPanel::fill(const ScreenView& v) {
    using namespace monday_layout;
    const ViewGrid* g = v.grid(QStringLiteral("monday_grid"));
    if (v.final_msg || !g) return;
    const int rows = view_hint(v, "monday_grid.rows", static_cast<int>(g->rows.size()));
    grid_->clearContents();
    grid_->setRowCount(rows);
    grid_->set_dims(rows, kCols);
    grid_->set_fixed(1, 1);
    grid_->set_row_height_twips(kResultRowHeight);
    grid_->set_size_twips(kGridWidth, view_hint(v, "monday_grid.height", monday_grid_height(rows - 1)));
    grid_->fill(*g);
    // Every name shows whole.
    grid_->set_col_shares(kShares, kShareBase);
    fit_name_column(grid_, 0, 1);
    grid_->scrollToTop();
    grid_->show();
    if (const auto t = v.label(QStringLiteral("Paid_lbl"))) paid_->setText(*t);
}

}  // namespace o97
