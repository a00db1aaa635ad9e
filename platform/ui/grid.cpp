/*
 * Shows tables of text as a read-only grid sized in twips, with grey fixed rows and columns and a
 * plain style that view colours are laid over. Writers grow the table through set_dims, which
 * gives each position an item that they then fill. The fixed counts, alignments and background are
 * kept in members, so that cells made later are styled like those already there. The hidden
 * headers' texts are refreshed after the cells they are built from.
 */
#include "platform/ui/grid.h"

#include "platform/ui/panel.h"
#include "platform/ui/picture_button.h"

#include <QHeaderView>
#include <QPainter>
#include <cmath>

namespace o97 {

QColor to_qcolor(const Rgb& c) { return QColor(c.r, c.g, c.b); }

// The lowest byte is red: 0xFF8000 gives red 0, green 128, blue 255. Bits above the low 24 are
// dropped.
QColor from_bgr(unsigned int bgr) {
    return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF);
}

static const QColor kFixedBack(192, 192, 192);

FlexGrid::FlexGrid(const QString& object_name, QWidget* parent) : QTableWidget(parent) {
    setObjectName(object_name);
    horizontalHeader()->hide();
    verticalHeader()->hide();
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::NoSelection);
    // The keyboard moves from cell to cell with the arrow keys (scrolling to the cell, so
    // that what lies beyond the visible part can be read); Tab goes on to the next control.
    setFocusPolicy(Qt::StrongFocus);
    setTabKeyNavigation(false);
    setWordWrap(false);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // Without this the style's minimum section size would hold narrow columns and low rows larger
    // than asked.
    verticalHeader()->setMinimumSectionSize(1);
    horizontalHeader()->setMinimumSectionSize(1);
    QFont f(QStringLiteral("MS Sans Serif"));
    f.setPointSize(8);
    f.setBold(true);
    setFont(f);
    setShowGrid(true);
    set_row_height_twips(240);
}

void FlexGrid::paintEvent(QPaintEvent* e) {
    QTableWidget::paintEvent(e);
    if (!hasFocus() || !currentIndex().isValid()) return;
    // Item views paint on their viewport, and visualRect answers in its coordinates.
    QPainter p(viewport());
    draw_focus_ring(p, visualRect(currentIndex()));
}

void FlexGrid::set_size_twips(int width, int height) {
    width_twips_ = width;
    setFixedSize(twips(width), twips(height));
}

// Shrinking drops the cells outside the new size, but align_ keeps its entries, so a column that
// comes back has its old alignment.
void FlexGrid::set_dims(int rows, int cols) {
    setRowCount(rows);
    setColumnCount(cols);
    if (static_cast<int>(align_.size()) < cols) align_.resize(cols, Qt::AlignLeft | Qt::AlignVCenter);
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c)
            if (!item(r, c)) {
                // Styled before it joins the table, so that the styling sends no change.
                auto* it = new QTableWidgetItem;
                style_cell(it, r, c);
                setItem(r, c, it);
            }
}

// Restyling every cell also wipes the colours a view has laid on them, so set the fixed counts
// before showing a view.
void FlexGrid::set_fixed(int fixed_rows, int fixed_cols) {
    fixed_rows_ = fixed_rows;
    fixed_cols_ = fixed_cols;
    for (int r = 0; r < rowCount(); ++r)
        for (int c = 0; c < columnCount(); ++c)
            if (auto* it = item(r, c)) style_cell(it, r, c);
    update_headings();
}

// Each share is a fraction of the base width: 0.25 of 4000 twips gives 1000. Widths are rounded
// one by one, so their sum can miss the base slightly. Columns past the list keep their width.
void FlexGrid::set_col_shares(const std::vector<double>& shares, int base_width_twips) {
    if (columnCount() < static_cast<int>(shares.size())) set_dims(rowCount(), static_cast<int>(shares.size()));
    for (size_t c = 0; c < shares.size(); ++c)
        set_col_width_twips(static_cast<int>(c), static_cast<int>(std::lround(shares[c] * base_width_twips)));
}

void FlexGrid::set_col_width_twips(int col, int width) { setColumnWidth(col, twips(width)); }

void FlexGrid::set_row_height_twips(int height) {
    verticalHeader()->setDefaultSectionSize(twips(height));
    for (int r = 0; r < rowCount(); ++r) setRowHeight(r, twips(height));
}

// The column need not exist yet: align_ grows to reach it, and style_cell applies the entry when
// set_dims makes the cells.
void FlexGrid::set_col_alignment(int col, Qt::Alignment a) {
    if (static_cast<int>(align_.size()) <= col) align_.resize(col + 1, Qt::AlignLeft | Qt::AlignVCenter);
    align_[col] = a | Qt::AlignVCenter;
    for (int r = 0; r < rowCount(); ++r)
        if (auto* it = item(r, col)) it->setTextAlignment(align_[col]);
}

void FlexGrid::set_all_alignment(Qt::Alignment a) {
    for (int c = 0; c < columnCount(); ++c) set_col_alignment(c, a);
}

void FlexGrid::set_back(const Rgb& c) {
    back_ = to_qcolor(c);
    for (int r = 0; r < rowCount(); ++r)
        for (int col = 0; col < columnCount(); ++col)
            if (auto* it = item(r, col)) style_cell(it, r, col);
}

// The plain style, to which show_view returns coloured cells: being fixed wins over back_, and the
// text colour goes back to black.
void FlexGrid::style_cell(QTableWidgetItem* it, int row, int col) {
    const bool fixed = row < fixed_rows_ || col < fixed_cols_;
    it->setBackground(fixed ? kFixedBack : back_);
    it->setForeground(Qt::black);
    if (col < static_cast<int>(align_.size())) it->setTextAlignment(align_[col]);
}

void FlexGrid::set_text(int row, int col, const QString& text) {
    if (row >= rowCount() || col >= columnCount())
        set_dims(std::max(rowCount(), row + 1), std::max(columnCount(), col + 1));
    item(row, col)->setText(text);
    // Headings are rebuilt only when this cell can feed one, which spares ordinary cells the walk
    // over all rows and columns.
    if (row < fixed_rows_ || col < fixed_cols_ || col == row_heading_col_) update_headings();
}

void FlexGrid::set_column_headings(const QStringList& headings) {
    column_headings_ = headings;
    update_headings();
}

void FlexGrid::set_row_heading_column(int col) {
    row_heading_col_ = col;
    update_headings();
}

// Two fixed rows reading "Week" and "10" give the column heading "Week 10". A list from
// set_column_headings replaces the fixed rows altogether, and columns past its end get an empty
// heading; a row heading column likewise replaces the fixed columns.
void FlexGrid::update_headings() {
    const auto put = [this](Qt::Orientation o, int i, const QString& text) {
        QTableWidgetItem* h = o == Qt::Horizontal ? horizontalHeaderItem(i) : verticalHeaderItem(i);
        if (h && h->text() == text) return;
        if (!h) {
            h = new QTableWidgetItem(text);
            if (o == Qt::Horizontal) setHorizontalHeaderItem(i, h);
            else setVerticalHeaderItem(i, h);
        } else {
            h->setText(text);
        }
    };
    const auto cell = [this](int r, int c) {
        const QTableWidgetItem* it = item(r, c);
        return it ? it->text().simplified() : QString();
    };
    for (int c = 0; c < columnCount(); ++c) {
        QStringList words;
        if (!column_headings_.isEmpty()) words << column_headings_.value(c);
        else
            for (int r = 0; r < fixed_rows_ && r < rowCount(); ++r) words << cell(r, c);
        words.removeAll(QString());
        put(Qt::Horizontal, c, words.join(QLatin1Char(' ')));
    }
    for (int r = 0; r < rowCount(); ++r) {
        QStringList words;
        if (row_heading_col_ >= 0) words << cell(r, row_heading_col_);
        else
            for (int c = 0; c < fixed_cols_ && c < columnCount(); ++c) words << cell(r, c);
        words.removeAll(QString());
        put(Qt::Vertical, r, words.join(QLatin1Char(' ')));
    }
}

// The table never shrinks here, so positions the view lacks are emptied. Old colours go first,
// then come the texts, then the headings that read them; new colours must follow the restyling,
// which would wipe them.
void FlexGrid::show_view(const ViewGrid& g) {
    int cols = columnCount();
    for (const auto& row : g.rows) cols = std::max(cols, static_cast<int>(row.size()));
    set_dims(std::max(rowCount(), static_cast<int>(g.rows.size())), cols);
    // Only the cells that a view coloured are out of their plain style.
    for (const auto& [r, c] : coloured_)
        if (QTableWidgetItem* it = item(r, c)) style_cell(it, r, c);
    coloured_.clear();
    // Each cell is set once; a value equal to the one it holds sends no change to the view.
    const QString none;
    for (int r = 0; r < rowCount(); ++r)
        for (int c = 0; c < columnCount(); ++c) {
            const bool in_view = r < static_cast<int>(g.rows.size()) && c < static_cast<int>(g.rows[r].size());
            item(r, c)->setText(in_view ? g.rows[r][c] : none);
        }
    update_headings();
    colour_cells(g);
}

// Positions outside the table are skipped. A cell given both colours is listed twice in coloured_,
// which merely restyles it twice.
void FlexGrid::colour_cells(const ViewGrid& g) {
    for (const auto& [rc, color] : g.cell_back)
        if (auto* it = item(rc.first, rc.second)) {
            it->setBackground(to_qcolor(color));
            coloured_.push_back(rc);
        }
    for (const auto& [rc, color] : g.cell_fore)
        if (auto* it = item(rc.first, rc.second)) {
            it->setForeground(to_qcolor(color));
            coloured_.push_back(rc);
        }
}

QString FlexGrid::text(int row, int col) const {
    const auto* it = item(row, col);
    return it ? it->text() : QString();
}

// Unlike show_view, this leaves the text of cells the grid does not cover, and colours from an
// earlier view stay until something restyles those cells.
void FlexGrid::fill(const ViewGrid& g) {
    int cols = columnCount();
    for (const auto& row : g.rows) cols = std::max(cols, static_cast<int>(row.size()));
    set_dims(std::max(rowCount(), static_cast<int>(g.rows.size())), cols);
    for (size_t r = 0; r < g.rows.size(); ++r)
        for (size_t c = 0; c < g.rows[r].size(); ++c) item(int(r), int(c))->setText(g.rows[r][c]);
    update_headings();
    colour_cells(g);
}

}  // namespace o97
