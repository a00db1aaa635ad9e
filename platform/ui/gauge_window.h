#pragma once
// The progress gauge as a window: a small borderless box in the middle of the screen with
// the gauge's text on `gauge_main` and its bar `gauge_meter`. It takes no input and shows
// the hourglass.

#include "platform/seams.h"

#include <QElapsedTimer>
#include <QWidget>

namespace o97 {

class GaugeWindow : public QWidget, public GaugeSeam {
public:
    // The bar's own caption; it never changes.
    static QString meter_caption() { return QStringLiteral("One Moment - Loading Oddsmith 97"); }

    // pointer: the program's pointer, set to the hourglass by every showing.
    explicit GaugeWindow(PointerSeam* pointer, QWidget* parent = nullptr);

    QWidget* main_panel() const { return main_; }
    QWidget* meter() const { return meter_; }

protected:
    void on_show() override;
    void on_change() override;
    void on_close() override;

private:
    // Draws what changed since the last drawing was asked for: now, or with the next window
    // events when the last drawing is less than a screen refresh old (a display shows no more).
    void draw_changes(bool now);

    PointerSeam* pointer_;
    QWidget* main_;
    QWidget* meter_;
    QString drawn_text_;
    int drawn_fill_ = -1;
    QElapsedTimer last_drawn_;
};

}  // namespace o97
