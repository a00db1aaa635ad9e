#pragma once
// A toolbar picture: draws its pixmap and, for a normal image, takes MouseDown (moves 15
// twips right and down), MouseUp (moves back) and Click (a release over the picture).

#include <QPixmap>
#include <QWidget>
#include <functional>

namespace o97 {

// For screen readers a picture is a button (a highlighted one a still picture) named by
// its caption; a pressable one takes the "Press" action, which clicks it.
class ImageButton : public QWidget {
    Q_OBJECT

public:
    // pressable: the normal image of a button; a highlighted image takes no events.
    ImageButton(const QString& object_name, const QPixmap& picture, bool pressable, QWidget* parent);

    void set_picture(const QPixmap& pm);
    void set_on_click(std::function<void()> f) { on_click_ = std::move(f); }
    // Repaints the picture at once on MouseDown and MouseUp (the pool buttons).
    void set_repaint_on_press(bool on) { repaint_on_press_ = on; }
    bool pressed() const { return pressed_ != Qt::NoButton; }
    bool pressable() const { return pressable_; }
    const QPixmap& picture() const { return picture_; }
    // What a click does (the accessibility "Press" action; nothing while unavailable).
    void click();

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    QPixmap picture_;
    bool pressable_;
    Qt::MouseButton pressed_ = Qt::NoButton;  // the button that pressed the picture
    bool repaint_on_press_ = false;
    std::function<void()> on_click_;
};

}  // namespace o97
