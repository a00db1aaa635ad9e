#pragma once
// The program's grid control: a read-only table with fixed (heading) rows and columns,
// column widths as shares of a width in twips, bold text, per-column alignment, a
// background colour for the whole grid and per cell. Screens fill it from a ViewGrid.

#include "data/screen_view.h"

#include <QTableWidget>
#include <utility>
#include <vector>

namespace o97 {

QColor to_qcolor(const Rgb& c);
// A colour written as &H00BBGGRR&.
QColor from_bgr(unsigned int bgr);

class FlexGrid : public QTableWidget {
public:
    FlexGrid(const QString& object_name, QWidget* parent);

    void set_size_twips(int width, int height);
    void set_dims(int rows, int cols);
    void set_fixed(int fixed_rows, int fixed_cols);  // shown in the heading colour
    // Column c gets round(shares[c] * base_width) twips.
    void set_col_shares(const std::vector<double>& shares, int base_width_twips);
    void set_col_width_twips(int col, int width);
    void set_row_height_twips(int height);
    void set_col_alignment(int col, Qt::Alignment a);
    void set_all_alignment(Qt::Alignment a);
    void set_back(const Rgb& c);  // background of every non-fixed cell

    // Sets the text of every cell the view has (growing the grid if it has more rows or
    // columns) and the view's cell colours.
    void fill(const ViewGrid& g);
    void set_text(int row, int col, const QString& text);
    // Shows the view alone: every cell in its plain style with the view's text, empty
    // where the view has none (growing the grid if the view has more), then the view's
    // cell colours; as clearing the grid and filling it would, without remaking cells.
    void show_view(const ViewGrid& g);
    QString text(int row, int col) const;

    // What a screen reader gives as a cell's column and row headings. Without these, a
    // column's heading is the text of the grid's fixed rows over it and a row's the text
    // of its fixed columns (none where the grid has no fixed rows or columns).
    void set_column_headings(const QStringList& headings);  // the grid's headings are a label
    void set_row_heading_column(int col);                   // each row named by its cell in col

    int width_twips() const { return width_twips_; }

protected:
    // The current cell, while the grid has the keys, with the program's focus ring.
    void paintEvent(QPaintEvent* e) override;

private:
    void style_cell(QTableWidgetItem* it, int row, int col);
    void update_headings();
    // The view's cell colours, each cell noted as out of its plain style.
    void colour_cells(const ViewGrid& g);
    // Every cell is in its plain style but these, which a view's colours changed.
    std::vector<std::pair<int, int>> coloured_;
    int fixed_rows_ = 0;
    int fixed_cols_ = 0;
    int width_twips_ = 0;
    QColor back_{Qt::white};
    QStringList column_headings_;
    int row_heading_col_ = -1;
    std::vector<Qt::Alignment> align_;
};

}  // namespace o97
