#include "print/page_target.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QPen>
#include <QTransform>
#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

namespace o97 {

QFont qt_font(const PageFont& f) {
    QString family = f.name;
    if (family == QLatin1String("Times New Roman")) family = QStringLiteral("Liberation Serif");
    else if (family == QLatin1String("Arial")) family = QStringLiteral("Liberation Sans");
    else if (family == QLatin1String("Courier New")) family = QStringLiteral("Liberation Mono");
    QFont q(family);
    q.setPointSizeF(f.size);
    q.setBold(f.bold);
    q.setItalic(f.italic);
    q.setKerning(false);
    q.setHintingPreference(QFont::PreferNoHinting);
    return q;
}

namespace {

// A device of 1440 dots to the inch: its pixels are twips.
const QPaintDevice& twips_device() {
    static const QImage img = [] {
        QImage i(1, 1, QImage::Format_RGB32);
        i.setDotsPerMeterX(56693);  // 1440 dpi
        i.setDotsPerMeterY(56693);
        return i;
    }();
    return img;
}

// The metrics of a font on the twips device, made once per font.
const QFontMetricsF& twips_metrics(const PageFont& f) {
    using Key = std::tuple<QString, double, bool, bool>;
    thread_local std::map<Key, QFontMetricsF> cache;
    const Key key{f.name, f.size, f.bold, f.italic};
    auto it = cache.find(key);
    if (it == cache.end()) it = cache.emplace(key, QFontMetricsF(qt_font(f), &twips_device())).first;
    return it->second;
}

}  // namespace

double text_width_twips(const QString& text, const PageFont& f) { return twips_metrics(f).horizontalAdvance(text); }

double text_height_twips(const PageFont& f) { return twips_metrics(f).height(); }

// --- the printer ---

PageFit fit_page(double printable_width, double printable_height) {
    PageFit f;
    if (printable_width <= 0 || printable_height <= 0) return f;
    f.scale = std::min({1.0, printable_width / kLetterWidth, printable_height / kLetterHeight});
    f.width = printable_width / f.scale;
    f.height = printable_height / f.scale;
    return f;
}

PageFit fit_page_on_paper(const QRectF& paper, const QRectF& printable) {
    const QRectF clear = paper.adjusted(kPaperMargin, kPaperMargin, -kPaperMargin, -kPaperMargin);
    const QRectF area = printable.intersected(clear);
    if (area.isEmpty()) return fit_page(printable.width(), printable.height());
    PageFit f = fit_page(area.width(), area.height());
    f.left = area.left() - printable.left();
    f.top = area.top() - printable.top();
    return f;
}

PainterTarget::PainterTarget(QPainter& painter, double dpi_x, double dpi_y, const PageFit& fit)
    : painter_(painter), dpi_x_(dpi_x), dpi_y_(dpi_y), width_(fit.width), height_(fit.height), scale_(fit.scale),
      left_(fit.left), top_(fit.top) {
    apply_scale();
}

void PainterTarget::apply_scale() {
    QTransform t;
    t.translate(left_ * dpi_x_ / 1440.0, top_ * dpi_y_ / 1440.0);
    t.scale(scale_, scale_);
    painter_.setWorldTransform(t);
}

void PainterTarget::text(double x, double y, const QString& t, const PageFont& f) {
    const QFont q = qt_font(f);
    painter_.setFont(q);
    painter_.setPen(QPen(Qt::black));
    const QFontMetricsF m(q, painter_.device());
    painter_.drawText(QPointF(x * dpi_x_ / 1440.0, y * dpi_y_ / 1440.0 + m.ascent()), t);
}

void PainterTarget::line(double x1, double y1, double x2, double y2, int width, LineStyle style) {
    QPen pen(Qt::black);
    pen.setWidthF(std::max(1, width) * kTwipsPerDot * dpi_y_ / 1440.0);
    pen.setStyle(style == LineStyle::Dotted ? Qt::DotLine : Qt::SolidLine);
    pen.setCapStyle(Qt::FlatCap);
    painter_.setPen(pen);
    painter_.drawLine(QPointF(x1 * dpi_x_ / 1440.0, y1 * dpi_y_ / 1440.0),
                      QPointF(x2 * dpi_x_ / 1440.0, y2 * dpi_y_ / 1440.0));
}

void PainterTarget::new_page() {
    if (!start_sheet()) failed_ = true;
    apply_scale();
}

bool PainterTarget::finish() {
    const bool ended = end_job();
    return ended && !failed_;
}

// --- the recording ---

std::vector<RecordedText> RecordedJob::page_texts(int page) const {
    std::vector<RecordedText> r;
    for (const auto& t : texts)
        if (t.page == page) r.push_back(t);
    return r;
}

const RecordedText* RecordedJob::find(const QString& t) const {
    for (const auto& x : texts)
        if (x.text == t) return &x;
    return nullptr;
}

RecordingTarget::RecordingTarget(RecordedJob& job, double width_twips, double height_twips)
    : job_(job), width_(width_twips), height_(height_twips) {
    job_.width = width_twips;
    job_.height = height_twips;
}

void RecordingTarget::text(double x, double y, const QString& t, const PageFont& f) {
    job_.texts.push_back({job_.pages - 1, x, y, t, f});
}

void RecordingTarget::line(double x1, double y1, double x2, double y2, int width, LineStyle style) {
    job_.lines.push_back({job_.pages - 1, x1, y1, x2, y2, width, style});
}

void RecordingTarget::new_page() { ++job_.pages; }

bool RecordingTarget::finish() {
    job_.finished = true;
    return true;
}

}  // namespace o97
