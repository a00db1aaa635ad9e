#pragma once
// The program's picture button: a picture that acts as a button (the toolbars' pictures, the
// entry screen's quick-pick and action buttons). Pressing it with the mouse moves it a few
// twips right and down and releasing moves it back; a left-button release over it, Space or
// Enter while it has the keyboard focus, and a screen reader's "Press" click it. It takes
// the focus by Tab and by a click and shows it as a ring drawn over the picture. To a
// screen reader it is a push button named by its accessible name; a lit picture (the
// toolbar button of the screen shown) is a button that is checked.

#include <QAbstractButton>
#include <QPixmap>
#include <functional>

namespace o97 {

class PictureButton : public QAbstractButton {
    Q_OBJECT

public:
    // The button takes the picture's size.
    PictureButton(const QString& object_name, const QPixmap& picture, QWidget* parent);
    // A picture made when it is first wanted (painted or asked for), of the logical size
    // size: a button that stays hidden never makes it.
    PictureButton(const QString& object_name, std::function<QPixmap()> make_picture, QSize size, QWidget* parent);

    void set_picture(const QPixmap& pm);
    // Drawn while the button is unavailable; without one the picture is drawn.
    void set_disabled_picture(const QPixmap& pm);
    const QPixmap& picture() const;
    void set_on_click(std::function<void()> f) { on_click_ = std::move(f); }
    // How far a mouse press moves the picture, in twips (15 by default).
    void set_press_shift(int twips) { press_shift_ = twips; }
    // Repaints the picture at once on a mouse press and release.
    void set_repaint_on_press(bool on) { repaint_on_press_ = on; }
    // A lit picture shows that its screen is shown: the mouse passes through it (clicking it
    // does nothing) and a screen reader hears a checked button.
    void set_lit(bool on);
    bool lit() const { return lit_; }
    // Whether the mouse holds the picture pressed.
    bool pressed() const { return mouse_button_ != Qt::NoButton; }

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    QSize sizeHint() const override;

private:
    void init(const QString& object_name);

    mutable QPixmap picture_;
    mutable std::function<QPixmap()> make_picture_;  // until the picture is first wanted
    QPixmap disabled_picture_;
    int press_shift_ = 15;
    bool repaint_on_press_ = false;
    bool lit_ = false;
    Qt::MouseButton mouse_button_ = Qt::NoButton;  // the mouse button that pressed the picture
    std::function<void()> on_click_;
};

// Draws the keyboard focus ring inside r: a dark and a light line, seen on any picture.
void draw_focus_ring(QPainter& p, const QRectF& r);

}  // namespace o97
