#include "mainwin/ui/image_button.h"

#include "platform/ui/panel.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QMouseEvent>
#include <QPainter>

namespace o97 {

namespace {

class ImageButtonAccessible : public QAccessibleWidget {
public:
    explicit ImageButtonAccessible(ImageButton* b)
        : QAccessibleWidget(b, b->pressable() ? QAccessible::Button : QAccessible::Graphic) {}
    QStringList actionNames() const override {
        return button()->pressable() ? QStringList{pressAction()} : QStringList{};
    }
    void doAction(const QString& action) override {
        if (action == pressAction()) button()->click();
    }

private:
    ImageButton* button() const { return static_cast<ImageButton*>(widget()); }
};

QAccessibleInterface* image_button_accessible(const QString& class_name, QObject* o) {
    if (class_name == QLatin1String("o97::ImageButton") && o && o->isWidgetType())
        return new ImageButtonAccessible(static_cast<ImageButton*>(o));
    return nullptr;
}

}  // namespace

ImageButton::ImageButton(const QString& object_name, const QPixmap& picture, bool pressable, QWidget* parent)
    : QWidget(parent), picture_(picture), pressable_(pressable) {
    static const bool factory_installed = (QAccessible::installFactory(image_button_accessible), true);
    (void)factory_installed;
    setObjectName(object_name);
    setFixedSize(picture.deviceIndependentSize().toSize());
    if (!pressable) setAttribute(Qt::WA_TransparentForMouseEvents);
}

void ImageButton::set_picture(const QPixmap& pm) {
    picture_ = pm;
    update();
}

void ImageButton::click() {
    if (pressable_ && isEnabled() && on_click_) on_click_();
}

void ImageButton::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.drawPixmap(0, 0, picture_);
}

void ImageButton::mousePressEvent(QMouseEvent* e) {
    // Any mouse button presses the picture; only the left one clicks it.
    if (!pressable_ || pressed_ != Qt::NoButton) {
        e->ignore();
        return;
    }
    pressed_ = e->button();
    move(x() + twips(15), y() + twips(15));
    if (repaint_on_press_) repaint();
}

void ImageButton::mouseReleaseEvent(QMouseEvent* e) {
    if (pressed_ == Qt::NoButton || e->button() != pressed_) {
        e->ignore();
        return;
    }
    const bool left = pressed_ == Qt::LeftButton;
    pressed_ = Qt::NoButton;
    move(x() - twips(15), y() - twips(15));
    if (repaint_on_press_) repaint();
    // A click is a left-button release over the picture that was pressed.
    if (left && rect().contains(e->position().toPoint()) && on_click_) on_click_();
}

}  // namespace o97
