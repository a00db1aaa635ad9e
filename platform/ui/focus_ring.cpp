/*
 * Draws a focus ring over a widget from outside its class: an event filter repaints the widget on
 * each focus change and, while it has the focus, takes over its paint event.
 */
#include "platform/ui/focus_ring.h"

#include "platform/ui/picture_button.h"

#include <QEvent>
#include <QPainter>
#include <QWidget>

namespace o97 {

namespace {

class FocusRing : public QObject {
public:
    FocusRing(QWidget* w, std::function<QRect()> where) : QObject(w), w_(w), where_(std::move(where)) {
        w->installEventFilter(this);
    }
    bool eventFilter(QObject* o, QEvent* e) override {
        if (o != w_) return false;
        switch (e->type()) {
        case QEvent::FocusIn:
        case QEvent::FocusOut: w_->update(); return false;
        case QEvent::Paint: {
            if (!w_->hasFocus()) return false;
            // The control paints itself first (its own handler, as the event came); the
            // ring goes over it.
            static_cast<QObject*>(w_)->event(e);
            // Asked anew at every such paint, so the ring can follow a part that moves.
            const QRect r = where_ ? where_() : w_->rect();
            if (r.isValid()) {
                QPainter p(w_);
                draw_focus_ring(p, r);
            }
            // The widget has already handled this event above; letting it through would paint
            // again over the ring.
            return true;
        }
        default: return false;
        }
    }

private:
    QWidget* w_;
    std::function<QRect()> where_;
};

}  // namespace

void show_focus_ring(QWidget* w, std::function<QRect()> where) {
    if (w) new FocusRing(w, std::move(where));
}

}  // namespace o97
