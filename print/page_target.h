#pragma once
// Where a printed page goes: a printer (through a QPainter on it) or a recording that
// keeps every text with its position and font and every rule, for tests and tools.
// Positions are twips of the printable area (1440 to the inch), origin at its top left.

#include <QFont>
#include <QRectF>
#include <QString>
#include <memory>
#include <vector>

class QPainter;

namespace o97 {

// A font as the pages name it. "Times New Roman" is drawn with Liberation Serif, its
// metric twin (likewise Arial and Courier New with Liberation Sans and Mono).
struct PageFont {
    QString name = QStringLiteral("Times New Roman");
    double size = 12;  // points
    bool bold = false;
    bool italic = false;
    bool operator==(const PageFont&) const = default;
};

enum class LineStyle { Solid, Dotted };

// The Qt font that draws f (the Liberation face for a Windows name).
QFont qt_font(const PageFont& f);
// Text metrics in twips, the same for every target, so that a page lays out alike on
// the printer, in a PDF and in a recording.
double text_width_twips(const QString& text, const PageFont& f);
double text_height_twips(const PageFont& f);  // one line of the font

// One print job's drawing surface.
class PageTarget {
public:
    virtual ~PageTarget() = default;
    virtual double page_width() const = 0;   // printable width in twips
    virtual double page_height() const = 0;  // printable height in twips
    // Text whose top left is at (x, y).
    virtual void text(double x, double y, const QString& t, const PageFont& f) = 0;
    // A line; width in printer dots (one dot is 1/600 inch), style as drawn.
    virtual void line(double x1, double y1, double x2, double y2, int width, LineStyle style) = 0;
    // Ends the current sheet; what is drawn next goes on a new one.
    virtual void new_page() = 0;
    // Ends the job. False when the job failed (the printer went away, a file could not
    // be written).
    virtual bool finish() = 0;
};

// US Letter, the paper the pages are laid out for, in twips.
inline constexpr double kLetterWidth = 12240;
inline constexpr double kLetterHeight = 15840;

// How one job's pages go onto its paper. The pages are laid out for a US Letter sheet
// and drawn so within the area they are given; an area smaller than that sheet in either
// direction (A4, a printer's margins) gets the sheet scaled down, never up, to fit, the
// same scale for every sheet of the job. width and height are the page the writer lays
// out on, in twips (the area divided by scale): never narrower than Letter. left and top
// place the page's corner from the device's origin, in twips of the device.
struct PageFit {
    double scale = 1;
    double width = kLetterWidth;
    double height = kLetterHeight;
    double left = 0;
    double top = 0;
};
PageFit fit_page(double printable_width, double printable_height);

// The nearest a printed mark comes to the paper's edge: a quarter inch, about where the
// printable area of common printers ends.
inline constexpr double kPaperMargin = 360;

// The page on a printer's paper: paper is the sheet and printable the area the printer
// reaches, in twips from the sheet's corner; the device's origin is the printable area's
// corner. The pages use the printable area less any part of it within a quarter inch of
// the paper's edge, so that a sheet printed edge to edge (a PDF file) keeps a quarter inch
// clear on every side.
PageFit fit_page_on_paper(const QRectF& paper, const QRectF& printable);

// Twips per printer dot of a line width.
inline constexpr double kTwipsPerDot = 1440.0 / 600.0;

// Draws on a painter that is active on a printer (or a preview's printer) whose
// resolution is dpi_x by dpi_y; the painter's origin is the printable area's corner. The
// page is laid out on fit's width and height and drawn at fit's scale.
class PainterTarget : public PageTarget {
public:
    PainterTarget(QPainter& painter, double dpi_x, double dpi_y, const PageFit& fit);
    double page_width() const override { return width_; }
    double page_height() const override { return height_; }
    void text(double x, double y, const QString& t, const PageFont& f) override;
    void line(double x1, double y1, double x2, double y2, int width, LineStyle style) override;
    void new_page() override;
    bool finish() override;

protected:
    virtual bool start_sheet() = 0;  // the device's new page
    virtual bool end_job() = 0;
    QPainter& painter_;

private:
    void apply_scale();
    double dpi_x_, dpi_y_, width_, height_, scale_, left_, top_;
    bool failed_ = false;
};

// What a recording keeps.
struct RecordedText {
    int page = 0;  // sheet of the job, from 0
    double x = 0, y = 0;
    QString text;
    PageFont font;
};
struct RecordedLine {
    int page = 0;
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    int width = 1;
    LineStyle style = LineStyle::Solid;
};
struct RecordedJob {
    QString title;
    double width = kLetterWidth, height = kLetterHeight;  // the page laid out on, in twips
    // Where the page lies on the paper: its corner, in twips from the paper's corner, and
    // its scale; and the paper itself.
    double left = 0, top = 0, scale = 1;
    double paper_width = kLetterWidth, paper_height = kLetterHeight;
    int pages = 1;  // sheets
    std::vector<RecordedText> texts;
    std::vector<RecordedLine> lines;
    bool finished = false;

    // The texts of one sheet, in the order printed.
    std::vector<RecordedText> page_texts(int page) const;
    // The first text equal to t (nullptr when none).
    const RecordedText* find(const QString& t) const;
};

// A recording of one job into job (owned by the caller); US Letter printed edge to edge
// by default.
class RecordingTarget : public PageTarget {
public:
    explicit RecordingTarget(RecordedJob& job, double width_twips = 12240, double height_twips = 15840);
    double page_width() const override { return width_; }
    double page_height() const override { return height_; }
    void text(double x, double y, const QString& t, const PageFont& f) override;
    void line(double x1, double y1, double x2, double y2, int width, LineStyle style) override;
    void new_page() override;
    bool finish() override;

private:
    RecordedJob& job_;
    double width_, height_;
};

}  // namespace o97
