/*
 * Turns mouse, keyboard and screen reader input on a picture into one click. The mouse handlers
 * replace the base class's: a press records its button in mouse_button_ and shifts the widget, and
 * the matching release shifts it back and may call click(). Enter and the accessible press action
 * call click() as well, and the clicked signal then runs on_click_. The picture itself may be made
 * late, by the first call of picture().
 */
#include "platform/ui/picture_button.h"

#include "platform/ui/panel.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace o97 {

namespace {

// A push button to a screen reader, whose "Press" clicks it; a lit one is checked.
class PictureButtonAccessible : public QAccessibleWidget {
public:
    explicit PictureButtonAccessible(PictureButton* b) : QAccessibleWidget(b, QAccessible::Button) {}
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        if (button()->lit()) {
            s.checkable = true;
            s.checked = true;
        }
        // There are two sources because a mouse press does not reach the base class: isDown()
        // covers the Space key and pressed() the mouse.
        if (button()->isDown() || button()->pressed()) s.pressed = true;
        return s;
    }
    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& action) override {
        if (action == pressAction()) button()->click();  // nothing while unavailable
    }
    QStringList keyBindingsForAction(const QString& action) const override {
        return action == pressAction() ? QStringList{QStringLiteral("Space")} : QStringList{};
    }

private:
    PictureButton* button() const { return static_cast<PictureButton*>(widget()); }
};

// Qt offers each factory the class name as the meta-object gives it, namespace included, so
// renaming or moving the class means changing this string. A null result leaves the object to Qt's
// other factories.
QAccessibleInterface* picture_button_accessible(const QString& class_name, QObject* o) {
    if (class_name == QLatin1String("o97::PictureButton") && o && o->isWidgetType())
        return new PictureButtonAccessible(static_cast<PictureButton*>(o));
    return nullptr;
}

}  // namespace

void draw_focus_ring(QPainter& p, const QRectF& r) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setBrush(Qt::NoBrush);
    // A pen 2 wide on a path 1 inside the edge covers the outer two pixels; the dashed line runs
    // just within it. For a 100 by 40 rectangle the paths measure 98 by 38 and 94 by 34.
    p.setPen(QPen(QColor(20, 20, 20), 2));
    p.drawRect(r.adjusted(1, 1, -1, -1));
    p.setPen(QPen(QColor(255, 215, 0), 1, Qt::DashLine));
    p.drawRect(r.adjusted(2.5, 2.5, -3.5, -3.5));
    p.restore();
}

PictureButton::PictureButton(const QString& object_name, const QPixmap& picture, QWidget* parent)
    : QAbstractButton(parent), picture_(picture) {
    init(object_name);
    // The logical size counts: a picture 200 pixels wide with a device pixel ratio of 2 makes a
    // button 100 wide. A null picture leaves the size unset.
    if (!picture.isNull()) setFixedSize(picture.deviceIndependentSize().toSize());
}

PictureButton::PictureButton(const QString& object_name, std::function<QPixmap()> make_picture, QSize size,
                             QWidget* parent)
    : QAbstractButton(parent), make_picture_(std::move(make_picture)) {
    init(object_name);
    setFixedSize(size);
}

void PictureButton::init(const QString& object_name) {
    // A static, so that the first button made installs the factory and later ones do not add it
    // again.
    static const bool factory_installed = (QAccessible::installFactory(picture_button_accessible), true);
    (void)factory_installed;
    setObjectName(object_name);
    setFocusPolicy(Qt::StrongFocus);
    connect(this, &QAbstractButton::clicked, this, [this] {
        // Looked up at the time of the click, so the handler may be set or replaced after
        // construction, or left empty.
        if (on_click_) on_click_();
    });
}

const QPixmap& PictureButton::picture() const {
    if (make_picture_) {
        picture_ = make_picture_();
        // Dropping the function makes it run once only, even if it gave a null picture, and frees
        // what it captured.
        make_picture_ = nullptr;
    }
    return picture_;
}

void PictureButton::set_picture(const QPixmap& pm) {
    // Otherwise the first painting would make the old picture and put it over this one.
    make_picture_ = nullptr;
    picture_ = pm;
    update();
}

void PictureButton::set_disabled_picture(const QPixmap& pm) {
    disabled_picture_ = pm;
    update();
}

void PictureButton::set_lit(bool on) {
    lit_ = on;
    // This shuts out the mouse alone; a lit button that has the focus still answers Space and
    // Enter.
    setAttribute(Qt::WA_TransparentForMouseEvents, on);
    QAccessible::State changed;
    // In this event a set flag means that the state changed, not that it is now on; the reader
    // gets the new value from state().
    changed.checked = true;
    QAccessibleStateChangeEvent ev(this, changed);
    QAccessible::updateAccessibility(&ev);
}

QSize PictureButton::sizeHint() const {
    if (make_picture_) return minimumSize();  // the size it was made with
    return picture_.isNull() ? QAbstractButton::sizeHint() : picture_.deviceIndependentSize().toSize();
}

void PictureButton::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // While the disabled picture is drawn, picture() is not called, so a late picture stays
    // unmade.
    p.drawPixmap(0, 0, !isEnabled() && !disabled_picture_.isNull() ? disabled_picture_ : picture());
    if (hasFocus()) draw_focus_ring(p, rect());
}

void PictureButton::mousePressEvent(QMouseEvent* e) {
    // Any mouse button presses the picture; only the left one clicks it.
    if (lit_ || mouse_button_ != Qt::NoButton) {
        // A second button pressed during a press is passed on, or the picture would shift twice
        // and come back once.
        e->ignore();
        return;
    }
    mouse_button_ = e->button();
    // The release subtracts the same amount, so press_shift_ must not change in between. The
    // default of 15 twips is one pixel.
    move(x() + twips(press_shift_), y() + twips(press_shift_));
    if (repaint_on_press_) repaint();
}

void PictureButton::mouseReleaseEvent(QMouseEvent* e) {
    if (mouse_button_ == Qt::NoButton || e->button() != mouse_button_) {
        e->ignore();
        return;
    }
    const bool left = mouse_button_ == Qt::LeftButton;
    // Cleared before click(), so that the click handler finds the button released and back in its
    // place.
    mouse_button_ = Qt::NoButton;
    move(x() - twips(press_shift_), y() - twips(press_shift_));
    if (repaint_on_press_) repaint();
    // A click is a left-button release over the picture that was pressed.
    if (left && rect().contains(e->position().toPoint())) click();
}

void PictureButton::keyPressEvent(QKeyEvent* e) {
    // Enter clicks as Space does (Space is the button's own key).
    if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && !e->isAutoRepeat()) {
        // Repeats from a held key do not come here, so holding Enter clicks once from this branch.
        click();
        return;
    }
    QAbstractButton::keyPressEvent(e);
}

}  // namespace o97
