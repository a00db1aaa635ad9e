#pragma once
// The page elements every printed page is made of, over one print job's target: the
// current position (x, y) in twips, the current font, line width and style, printed
// lines, centred lines, rules, the row step, the title block, the footer, page breaks
// with their running title, and the end of the page.
//
// Printing a line prints at (x, y) and then moves y down by one line of the current font
// and x back to 0; an empty line only moves y. Printing text without ending the line
// leaves x just past it (how a row's cells go on one line).

#include "print/page_target.h"

#include <QString>
#include <vector>

namespace o97 {

// The footer line of every page.
QString copyright_line(const QString& product_name);

class PageWriter {
public:
    // week_number: the week the pages are of (cur_week + 1), printed in the title block and
    // the running titles.
    PageWriter(PageTarget& target, int week_number, QString product_name = QStringLiteral("Oddsmith 97"));

    double page_width() const { return t_.page_width(); }
    double page_height() const { return t_.page_height(); }
    int week_number() const { return week_; }

    // --- position ---
    double x() const { return x_; }
    double y() const { return y_; }
    void set_x(double x) { x_ = x; }
    void set_y(double y) { y_ = y; }
    void move_down(double twips) { y_ += twips; }

    // --- font and lines ---
    const PageFont& font() const { return font_; }
    void set_font(const PageFont& f) { font_ = f; }
    void set_font_name(const QString& name) { font_.name = name; }
    void set_font_size(double points) { font_.size = points; }
    void set_bold(bool on) { font_.bold = on; }
    void set_italic(bool on) { font_.italic = on; }
    int line_width() const { return line_width_; }
    void set_line_width(int w) { line_width_ = w; }
    LineStyle line_style() const { return line_style_; }
    void set_line_style(LineStyle s) { line_style_ = s; }

    // --- measuring ---
    double text_width(const QString& t) const { return text_width_twips(t, font_); }
    double line_height() const { return text_height_twips(font_); }
    // char_unit: the width of one letter in the current font.
    double char_unit(const QString& letter) const { return text_width(letter); }
    // left_edge := (page width - table width) / 2, which centres the page's table.
    double set_table_width(double table_width);
    double left_edge() const { return left_edge_; }
    void set_left_edge(double x) { left_edge_ = x; }
    double rule_end() const { return rule_end_; }
    void set_rule_end(double x) { rule_end_ = x; }

    // --- printing ---
    void print(const QString& t);                 // at (x, y); x moves past the text
    void print_at(double x, const QString& t);    // x := x, then print
    void end_line();                              // y down one line, x := 0
    void print_line(const QString& t) { print(t); end_line(); }
    // An empty line only moves y: x stays where it is (set_header_style's left_edge).
    void empty_line() { y_ += line_height(); }
    // x = (page width - width of t) / 2 as a whole number of twips, then the line.
    void print_centred(const QString& t);
    // One line of cells: cell i at column start starts[i] (missing cells print nothing).
    void print_cells(const std::vector<double>& starts, const std::vector<QString>& cells);
    // A horizontal line at y from left_edge - 100 to rule_end, in the current width and
    // style, cut at the page's edges; x is left at rule_end.
    void rule();
    // Before each body row: y grows by 100.
    void row_step() { y_ += 100; }

    // --- the page elements ---
    // The title block: 12 point, three empty lines; the program's name 16 point bold italic
    // centred; title + " - Week " + week 24 point bold italic centred. The font stays 24
    // point bold italic.
    void print_program_name(const QString& title);
    // The footer: y := page height - 800; 8 point italic; the copyright line centred;
    // then set_body_style.
    void print_copyright();
    // 12 point plain; an empty line; t centred; an empty line.
    void print_dollars(const QString& t);
    // Times New Roman 10 point italic; line width 3; x := left_edge; an empty line.
    void set_header_style();
    // Times New Roman 12 point plain; line width 1; dotted lines.
    void set_body_style();
    // After the rows counted 30, 60 and 90 (from 0), and after any row but the last
    // (more_rows) when the next row (a row step and a line of the current font) would
    // reach the footer: the footer, a new sheet, two empty lines, then in italics at
    // left_edge running_title, the week number, " - page " and the number of the new
    // sheet, and an empty line. running_title is what comes before the week number
    // ("Monday Matchups - Week "). True when the row broke the page.
    bool page_break(int row, const QString& running_title, bool more_rows = true);
    // The number the next sheet of the job gets (the first is 1).
    int next_page_number() const { return sheets_ + 1; }
    // The top of the footer: nothing else is drawn below it.
    double footer_top() const { return page_height() - kFooterHeight; }
    static constexpr double kFooterHeight = 800;
    // A new sheet; it is started only when something is drawn on it, so a new sheet just
    // before the end of the job adds no blank one.
    void new_page();
    // The end of a page: the footer, a new sheet, the end of the job. False when the job
    // failed.
    bool end_page();

private:
    void flush_sheet();

    PageTarget& t_;
    int week_;
    QString product_;
    double x_ = 0, y_ = 0;
    PageFont font_;
    int line_width_ = 1;
    LineStyle line_style_ = LineStyle::Solid;
    double left_edge_ = 0, rule_end_ = 0;
    bool sheet_pending_ = false;
    int sheets_ = 1;  // sheets begun, the pending one included
};

}  // namespace o97
