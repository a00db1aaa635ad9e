/*
 * An event filter on a combo box and on its pop-up view separates moving through the entries from
 * choosing one. A move sets the current index without the box's `activated` signal and raises
 * moved_. choose() settles on an entry, lowers moved_ and emits the signals itself, so listeners
 * act only then.
 */
#include "platform/ui/list_keys.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QWheelEvent>

namespace o97 {

namespace {

class ChooseOnEnter : public QObject {
public:
    // The open list's keys go to the view, not the box, so both are watched. The view and line
    // edit are looked up here once, so the box must be set up before this is made.
    explicit ChooseOnEnter(QComboBox* box) : QObject(box), box_(box) {
        box->installEventFilter(this);
        box->view()->installEventFilter(this);
        // A chosen entry, or a name typed over the entry, is no longer a move waiting.
        connect(box, &QComboBox::activated, this, [this] { moved_ = false; });
        if (box->lineEdit()) connect(box->lineEdit(), &QLineEdit::textEdited, this, [this] { moved_ = false; });
    }

    bool eventFilter(QObject* o, QEvent* e) override {
        if (o == box_ && e->type() == QEvent::Wheel && !box_->view()->isVisible()) {
            // The wheel over the closed list moves through it as the arrow keys do.
            const int dy = static_cast<QWheelEvent*>(e)->angleDelta().y();
            // With nothing current (index -1), a turn down starts at entry 0; a turn up starts at
            // -2, finds nothing and moves nowhere.
            if (dy != 0 && box_->isEnabled()) move_to(dy > 0 ? next_enabled(box_->currentIndex() - 1, -1)
                                                             : next_enabled(box_->currentIndex() + 1, +1));
            // Consumed even when nothing moved, or the box's own wheel handling would choose an
            // entry.
            return true;
        }
        if (e->type() != QEvent::KeyPress) return false;
        const auto* k = static_cast<QKeyEvent*>(e);
        if (o == box_->view()) {
            // Space on the open list chooses the entry under the highlight, as Enter does.
            if (k->key() != Qt::Key_Space || k->modifiers() != Qt::NoModifier) return false;
            const QModelIndex at = box_->view()->currentIndex();
            if (!at.isValid() || !(at.flags() & Qt::ItemIsEnabled)) return true;
            box_->hidePopup();
            choose(at.row());
            return true;
        }
        if (o != box_ || box_->view()->isVisible()) return false;
        // The keypad's Enter carries the keypad modifier, which must not make it differ from a
        // plain Enter.
        const Qt::KeyboardModifiers mods = k->modifiers() & ~Qt::KeypadModifier;
        if ((k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) && mods == Qt::NoModifier) {
            // In a box one types in, Enter on a typed text is the box's own.
            if (!moved_ && box_->lineEdit() && !box_->lineEdit()->isReadOnly()) return false;
            choose(box_->currentIndex());
            return true;
        }
        if (mods != Qt::NoModifier) return false;  // Alt+Down opens the list
        int to = -1;
        switch (k->key()) {
        case Qt::Key_Up: to = next_enabled(box_->currentIndex() - 1, -1); break;
        case Qt::Key_Down: to = next_enabled(box_->currentIndex() + 1, +1); break;
        case Qt::Key_Home:
        case Qt::Key_PageUp: to = next_enabled(0, +1); break;
        case Qt::Key_End:
        case Qt::Key_PageDown: to = next_enabled(box_->count() - 1, -1); break;
        default: return false;
        }
        move_to(to);
        return true;
    }

private:
    void move_to(int to) {
        if (to < 0 || to == box_->currentIndex()) return;
        // setCurrentIndex does not emit `activated`, which Qt keeps for the user's own choices.
        box_->setCurrentIndex(to);
        moved_ = true;
    }
    // Steps over disabled entries: Down from entry 2 with entry 3 disabled starts at 3 and returns
    // 4. A start outside the list, or no enabled entry that way, gives -1, which move_to ignores.
    int next_enabled(int from, int step) const {
        for (int i = from; i >= 0 && i < box_->count(); i += step) {
            const QModelIndex at = box_->model()->index(i, box_->modelColumn(), box_->rootModelIndex());
            if (at.flags() & Qt::ItemIsEnabled) return i;
        }
        return -1;
    }
    void choose(int index) {
        if (index < 0) return;
        if (box_->currentIndex() != index) box_->setCurrentIndex(index);
        moved_ = false;
        emit box_->activated(index);
        emit box_->textActivated(box_->itemText(index));
    }

    QComboBox* box_;
    bool moved_ = false;
};

}  // namespace

void choose_on_enter_only(QComboBox* box) {
    if (box) new ChooseOnEnter(box);
}

}  // namespace o97
