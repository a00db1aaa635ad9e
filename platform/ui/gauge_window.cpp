#include "platform/ui/gauge_window.h"

#include "platform/ui/panel.h"

#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <algorithm>

namespace o97 {

namespace {

constexpr int kGaugeWidth = 5415, kGaugeHeight = 960;  // twips
constexpr int kMeterLeft = 1290, kMeterTop = 390, kMeterWidth = 2835, kMeterHeight = 345;
constexpr qint64 kRefreshMs = 16;  // one frame of a 60 Hz display

// The width of the bar's filled part inside the meter's inner rectangle.
int filled_width(int inner_width, int value) { return inner_width * std::clamp(value, 0, 100) / 100; }

QFont gauge_font() {
    QFont f(QStringLiteral("MS Sans Serif"));
    f.setPointSize(8);
    f.setBold(false);
    return f;
}

// Draws a 3-D panel edge: raised (light top-left) or sunken (dark top-left).
void bevel(QPainter& p, const QRect& r, bool raised, const QPalette& pal) {
    const QColor light = pal.color(QPalette::Light);
    const QColor dark = pal.color(QPalette::Dark);
    p.setPen(raised ? light : dark);
    p.drawLine(r.topLeft(), r.topRight());
    p.drawLine(r.topLeft(), r.bottomLeft());
    p.setPen(raised ? dark : light);
    p.drawLine(r.bottomLeft(), r.bottomRight());
    p.drawLine(r.topRight(), r.bottomRight());
}

// `gauge_main`: the window's face and the gauge's text.
class GaugeMain : public QWidget {
public:
    GaugeMain(GaugeSeam& g, QWidget* parent) : QWidget(parent), gauge_(g) {
        setObjectName(QStringLiteral("gauge_main"));
        setFont(gauge_font());
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        const QPalette& pal = palette();
        p.fillRect(rect(), pal.color(QPalette::Active, QPalette::Window));
        bevel(p, rect().adjusted(0, 0, -1, -1), true, pal);
        bevel(p, rect().adjusted(3, 3, -4, -4), false, pal);
        p.setPen(Qt::black);
        p.setFont(font());
        const QRect text_rect(0, twips(60), width(), twips(kMeterTop) - twips(60));
        p.drawText(text_rect, Qt::AlignHCenter | Qt::AlignVCenter, gauge_.text());
    }

private:
    GaugeSeam& gauge_;
};

// `gauge_meter`: a sunken bar that fills from the left, its caption over it.
class GaugeMeter : public QWidget {
public:
    GaugeMeter(GaugeSeam& g, QWidget* parent) : QWidget(parent), gauge_(g) {
        setObjectName(QStringLiteral("gauge_meter"));
        setFont(gauge_font());
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        const QPalette& pal = palette();
        const QRect inner = rect().adjusted(1, 1, -1, -1);
        p.fillRect(rect(), pal.color(QPalette::Active, QPalette::Base));
        bevel(p, rect().adjusted(0, 0, -1, -1), false, pal);
        const QRect filled(inner.left(), inner.top(), filled_width(inner.width(), gauge_.value()), inner.height());
        const QColor flood(0, 0, 128);
        p.fillRect(filled, flood);
        p.setFont(font());
        // The caption reads black on the empty part and white on the filled part.
        p.setClipRect(inner);
        p.setPen(Qt::black);
        p.drawText(inner, Qt::AlignCenter, GaugeWindow::meter_caption());
        p.setClipRect(filled);
        p.setPen(Qt::white);
        p.drawText(inner, Qt::AlignCenter, GaugeWindow::meter_caption());
    }

private:
    GaugeSeam& gauge_;
};

}  // namespace

GaugeWindow::GaugeWindow(PointerSeam* pointer, QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus),
      pointer_(pointer) {
    setObjectName(QStringLiteral("gauge"));
    setWindowTitle(QStringLiteral("Oddsmith 97"));
    setFixedSize(twips(kGaugeWidth), twips(kGaugeHeight));
    setAttribute(Qt::WA_ShowWithoutActivating);
    setCursor(Qt::WaitCursor);
    main_ = new GaugeMain(*this, this);
    main_->setGeometry(0, 0, width(), height());
    meter_ = new GaugeMeter(*this, main_);
    meter_->setGeometry(twips(kMeterLeft), twips(kMeterTop), twips(kMeterWidth), twips(kMeterHeight));
    // Clicks on the gauge are ignored; it is drawn in its normal colours all the same.
    setEnabled(false);
}

void GaugeWindow::on_show() {
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect g = screen->geometry();
        move(g.left() + (g.width() - width()) / 2 + twips(250), g.top() + (g.height() - height()) / 2);
    }
    if (pointer_) pointer_->process_events();
    if (pointer_) pointer_->set_busy(true);
    if (pointer_) pointer_->process_events();
    show();
    raise();
    drawn_text_.clear();
    drawn_fill_ = -1;
    draw_changes(true);
}

void GaugeWindow::on_change() {
    if (!isVisible()) return;
    draw_changes(!last_drawn_.isValid() || last_drawn_.elapsed() >= kRefreshMs);
}

void GaugeWindow::draw_changes(bool now) {
    const int fill = filled_width(meter_->width() - 2, value());
    // The main panel's drawing takes in the meter over it.
    QWidget* changed = text() != drawn_text_ ? main_ : fill != drawn_fill_ ? meter_ : nullptr;
    if (!changed) return;
    drawn_text_ = text();
    drawn_fill_ = fill;
    if (!now) {
        changed->update();
        return;
    }
    changed->repaint();
    last_drawn_.start();
}

void GaugeWindow::on_close() {
    lower();
    hide();
}

}  // namespace o97
