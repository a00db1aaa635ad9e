#include "print/page_writer.h"

#include <QChar>
#include <algorithm>
#include <cmath>

namespace o97 {

QString copyright_line(const QString& product_name) {
    return QStringLiteral("Copyright ") + QChar(0x00A9) + QStringLiteral(" 1997 by the authors of ") + product_name +
           QStringLiteral(". All rights reserved.");
}

PageWriter::PageWriter(PageTarget& target, int week_number, QString product_name)
    : t_(target), week_(week_number), product_(std::move(product_name)) {}

double PageWriter::set_table_width(double table_width) {
    left_edge_ = (page_width() - table_width) / 2;
    return left_edge_;
}

void PageWriter::flush_sheet() {
    if (!sheet_pending_) return;
    sheet_pending_ = false;
    t_.new_page();
}

void PageWriter::print(const QString& t) {
    if (!t.isEmpty()) {
        flush_sheet();
        t_.text(x_, y_, t, font_);
    }
    x_ += text_width(t);
}

void PageWriter::print_at(double x, const QString& t) {
    x_ = x;
    print(t);
}

void PageWriter::end_line() {
    y_ += line_height();
    x_ = 0;
}

void PageWriter::print_centred(const QString& t) {
    x_ = std::floor((page_width() - text_width(t)) / 2);
    print_line(t);
}

void PageWriter::print_cells(const std::vector<double>& starts, const std::vector<QString>& cells) {
    for (size_t i = 0; i < starts.size() && i < cells.size(); ++i) print_at(starts[i], cells[i]);
    end_line();
}

void PageWriter::rule() {
    flush_sheet();
    // A pen wider than one dot draws solid whatever its style, as the printer's pens do.
    const LineStyle drawn = line_width_ > 1 ? LineStyle::Solid : line_style_;
    // A table laid out wider than the page keeps its rules on the sheet.
    const double from = std::clamp(left_edge_ - 100, 0.0, page_width());
    const double to = std::clamp(rule_end_, 0.0, page_width());
    t_.line(from, y_, to, y_, line_width_, drawn);
    x_ = rule_end_;
}

void PageWriter::print_program_name(const QString& title) {
    font_ = PageFont{};
    empty_line();
    empty_line();
    empty_line();
    font_.size = 16;
    font_.bold = true;
    font_.italic = true;
    print_centred(product_);
    font_.size = 24;
    print_centred(title + QStringLiteral(" - Week ") + QString::number(week_));
}

void PageWriter::print_copyright() {
    y_ = page_height() - 800;
    font_.size = 8;
    font_.italic = true;
    print_centred(copyright_line(product_));
    set_body_style();
}

void PageWriter::print_dollars(const QString& t) {
    font_ = PageFont{};
    empty_line();
    print_centred(t);
    empty_line();
}

void PageWriter::set_header_style() {
    font_ = PageFont{QStringLiteral("Times New Roman"), 10, false, true};
    line_width_ = 3;
    x_ = left_edge_;
    empty_line();
}

void PageWriter::set_body_style() {
    font_ = PageFont{};
    line_width_ = 1;
    line_style_ = LineStyle::Dotted;
}

bool PageWriter::page_break(int row, const QString& running_title, bool more_rows) {
    const bool fixed = row == 30 || row == 60 || row == 90;
    // The rule under this row goes at y; the next row would end a row step and a line below.
    const bool full = more_rows && y_ + 100 + line_height() > footer_top();
    if (!fixed && !full) return false;
    const QString title =
        running_title + QString::number(week_) + QStringLiteral(" - page ") + QString::number(next_page_number());
    print_copyright();
    new_page();
    empty_line();
    empty_line();
    font_.italic = true;
    x_ = left_edge_;
    print_line(title);
    font_.italic = false;
    empty_line();
    return true;
}

void PageWriter::new_page() {
    // A sheet already pending is still blank: it is the one the next drawing starts.
    if (!sheet_pending_) ++sheets_;
    sheet_pending_ = true;
    x_ = 0;
    y_ = 0;
}

bool PageWriter::end_page() {
    print_copyright();
    new_page();
    sheet_pending_ = false;  // nothing follows on that sheet: it is not started
    return t_.finish();
}

}  // namespace o97
