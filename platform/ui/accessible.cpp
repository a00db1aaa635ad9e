#include "platform/ui/accessible.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <algorithm>
#include <memory>
#include <utility>

namespace o97 {

namespace {

// A list box to a screen reader: named by its purpose, with Qt's own list of its entries
// as its child (the list a reader walks and whose selected item it speaks) and, besides
// the entry shown as the list's selection, the entry as the box's text, which the bus
// carries and a reader speaks after the name ("Week, combo box, Week 10"). A change of
// entry is a change of that text.
class ListBoxAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit ListBoxAccessible(QComboBox* c) : QAccessibleWidget(c, QAccessible::ComboBox) {
        addControllingSignal(QStringLiteral("activated(int)"));
        // The entry before a change, for the text event that tells what changed.
        auto shown = std::make_shared<QString>(entry_of(c));
        select_current(c);
        QObject::connect(c, &QComboBox::currentTextChanged, c, [c, shown] {
            select_current(c);
            const QString now = entry_of(c);
            if (now == *shown) return;
            const QString before = std::exchange(*shown, now);
            // A box one types in tells its changes through its text line.
            if (!QAccessible::isActive() || c->isEditable()) return;
            QAccessibleTextUpdateEvent e(c, 0, before, now);
            QAccessible::updateAccessibility(&e);
        });
    }
    void* interface_cast(QAccessible::InterfaceType t) override {
        if (t == QAccessible::TextInterface && !combo()->isEditable()) return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }
    QString text(QAccessible::Text t) const override {
        switch (t) {
        case QAccessible::Name: {
            const QString name = combo()->accessibleName();
            return name.isEmpty() ? value() : name;
        }
        case QAccessible::Value: return value();
        default: return QAccessibleWidget::text(t);
        }
    }
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.expandable = true;
        s.expanded = combo()->view() && combo()->view()->isVisible();
        s.editable = combo()->isEditable();
        return s;
    }
    // The list of entries, and the text line of a box one can type in, as Qt gives them.
    int childCount() const override { return combo()->lineEdit() ? 2 : 1; }
    QAccessibleInterface* child(int index) const override {
        if (index == 0) return QAccessible::queryAccessibleInterface(combo()->view());
        if (index == 1 && combo()->lineEdit()) return QAccessible::queryAccessibleInterface(combo()->lineEdit());
        return nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        if (!child) return -1;
        if (child->object() == combo()->view()) return 0;
        if (combo()->lineEdit() && child->object() == combo()->lineEdit()) return 1;
        return -1;
    }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QStringList actionNames() const override { return {showMenuAction(), pressAction(), setFocusAction()}; }
    void doAction(const QString& action) override {
        if (!combo()->isEnabled()) return;
        if (action != showMenuAction() && action != pressAction()) return QAccessibleWidget::doAction(action);
        // Opens the list, or closes it when it is open.
        if (combo()->view() && combo()->view()->isVisible()) combo()->hidePopup();
        else combo()->showPopup();
    }

    // The entry shown, as read-only text.
    void selection(int, int* start, int* end) const override { *start = *end = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QString text(int start, int end) const override {
        const QString v = value();
        start = std::clamp(start, 0, int(v.size()));
        end = end < 0 ? int(v.size()) : std::clamp(end, start, int(v.size()));
        return v.mid(start, end - start);
    }
    int characterCount() const override { return int(value().size()); }
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int, int* start, int* end) const override {
        *start = 0;
        *end = characterCount();
        return {};
    }

private:
    QComboBox* combo() const { return static_cast<QComboBox*>(widget()); }
    // The entry shown is the selected item of the list, open or closed.
    static void select_current(QComboBox* c) {
        QItemSelectionModel* sel = c->view() ? c->view()->selectionModel() : nullptr;
        if (!sel) return;
        const QModelIndex at = c->model()->index(c->currentIndex(), c->modelColumn(), c->rootModelIndex());
        if (at.isValid()) sel->select(at, QItemSelectionModel::ClearAndSelect);
        else sel->clearSelection();
    }
    // What the box shows: its entry, or the prompt it shows while it has none.
    static QString entry_of(const QComboBox* c) {
        if (c->isEditable() && c->lineEdit()) return c->lineEdit()->text();
        return c->currentIndex() < 0 ? c->placeholderText() : c->currentText();
    }
    QString value() const { return entry_of(combo()); }
};

constexpr char kAlertProperty[] = "o97_alert";

// A message shown in place of a screen: a notification read by its text.
class AlertAccessible : public QAccessibleWidget {
public:
    explicit AlertAccessible(QLabel* l) : QAccessibleWidget(l, QAccessible::Notification) {}
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name) return static_cast<QLabel*>(widget())->text().trimmed();
        return QAccessibleWidget::text(t);
    }
};

constexpr char kReadOnlyProperty[] = "o97_read_only_not_editable";

// A box that is not editable while read-only: Qt's own interface for the box, with its
// state mended and its editing withheld while the box is read-only.
class ReadOnlyBoxAccessible : public QAccessibleInterface {
public:
    explicit ReadOnlyBoxAccessible(QAccessibleInterface* qt) : qt_(qt), qt_id_(QAccessible::uniqueId(qt)) {}
    ~ReadOnlyBoxAccessible() override { QAccessible::deleteAccessibleInterface(qt_id_); }

    QAccessible::State state() const override {
        QAccessible::State s = qt_->state();
        if (read_only()) s.editable = false;
        return s;
    }
    void* interface_cast(QAccessible::InterfaceType t) override {
        if (t == QAccessible::EditableTextInterface && read_only()) return nullptr;
        return qt_->interface_cast(t);
    }

    bool isValid() const override { return qt_->isValid(); }
    QObject* object() const override { return qt_->object(); }
    QWindow* window() const override { return qt_->window(); }
    QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(QAccessible::Relation match) const override {
        return qt_->relations(match);
    }
    QAccessibleInterface* focusChild() const override { return qt_->focusChild(); }
    QAccessibleInterface* childAt(int x, int y) const override { return qt_->childAt(x, y); }
    QAccessibleInterface* parent() const override { return qt_->parent(); }
    QAccessibleInterface* child(int index) const override { return qt_->child(index); }
    int childCount() const override { return qt_->childCount(); }
    int indexOfChild(const QAccessibleInterface* c) const override { return qt_->indexOfChild(c); }
    QString text(QAccessible::Text t) const override { return qt_->text(t); }
    void setText(QAccessible::Text t, const QString& text) override {
        if (!read_only()) qt_->setText(t, text);
    }
    QAccessible::Role role() const override { return qt_->role(); }
    QRect rect() const override { return qt_->rect(); }
    QColor foregroundColor() const override { return qt_->foregroundColor(); }
    QColor backgroundColor() const override { return qt_->backgroundColor(); }

private:
    bool read_only() const {
        const auto* box = qobject_cast<const QLineEdit*>(qt_->object());
        return box && box->isReadOnly();
    }
    QAccessibleInterface* qt_;
    QAccessible::Id qt_id_;
};

// Qt's interface for the box o, asked while this program's factory stands aside for it.
QAccessibleInterface* qt_interface(QObject* o) {
    static QObject* asking = nullptr;
    if (asking == o) return nullptr;
    QObject* const before = std::exchange(asking, o);
    QAccessibleInterface* qt = QAccessible::queryAccessibleInterface(o);
    asking = before;
    return qt;
}

QAccessibleInterface* program_accessible(const QString& class_name, QObject* o) {
    if (!o || !o->isWidgetType()) return nullptr;
    if (class_name == QLatin1String("QLineEdit") && o->property(kReadOnlyProperty).toBool()) {
        QAccessibleInterface* qt = qt_interface(o);
        return qt ? new ReadOnlyBoxAccessible(qt) : nullptr;
    }
    if (class_name == QLatin1String("QComboBox")) return new ListBoxAccessible(static_cast<QComboBox*>(o));
    if (class_name == QLatin1String("QLabel") && o->property(kAlertProperty).toBool())
        return new AlertAccessible(static_cast<QLabel*>(o));
    return nullptr;
}

void masked_update(QAccessibleEvent* e);

// Hands e to the screen reader's bus as Qt would without this program's handler.
void forward(QAccessibleEvent* e) {
    QAccessible::installUpdateHandler(nullptr);
    QAccessible::updateAccessibility(e);
    QAccessible::installUpdateHandler(masked_update);
}

// The text changes of a box that masks what is typed into it, as the box shows them: one
// mask character for every character typed or removed. Qt's own events carry the typed
// characters in clear.
void masked_update(QAccessibleEvent* e) {
    auto* box = qobject_cast<QLineEdit*>(e->object());
    if (!box || box->echoMode() == QLineEdit::Normal) return forward(e);
    const auto mask = [](const QString& t) { return QString(t.size(), QLatin1Char('*')); };
    switch (e->type()) {
    case QAccessible::TextInserted: {
        const auto* t = static_cast<QAccessibleTextInsertEvent*>(e);
        QAccessibleTextInsertEvent m(box, t->changePosition(), mask(t->textInserted()));
        return forward(&m);
    }
    case QAccessible::TextRemoved: {
        const auto* t = static_cast<QAccessibleTextRemoveEvent*>(e);
        QAccessibleTextRemoveEvent m(box, t->changePosition(), mask(t->textRemoved()));
        return forward(&m);
    }
    case QAccessible::TextUpdated: {
        const auto* t = static_cast<QAccessibleTextUpdateEvent*>(e);
        QAccessibleTextUpdateEvent m(box, t->changePosition(), mask(t->textRemoved()), mask(t->textInserted()));
        return forward(&m);
    }
    case QAccessible::ValueChanged: {
        QAccessibleValueChangeEvent m(box, mask(box->text()));
        return forward(&m);
    }
    default: return forward(e);
    }
}

}  // namespace

void install_list_box_accessibility() {
    static const bool installed = (QAccessible::installFactory(program_accessible), true);
    (void)installed;
}

void show_as_alert(QLabel* label) { label->setProperty(kAlertProperty, true); }

void report_read_only_as_not_editable(QLineEdit* box) { box->setProperty(kReadOnlyProperty, true); }

void set_box_read_only(QLineEdit* box, bool read_only) {
    if (box->isReadOnly() == read_only) return;
    box->setReadOnly(read_only);  // Qt tells of the read-only state
    if (!QAccessible::isActive()) return;
    QAccessible::State changed;
    changed.editable = true;
    QAccessibleStateChangeEvent e(box, changed);
    QAccessible::updateAccessibility(&e);
}

void install_masked_text_events() {
    static const bool installed = (QAccessible::installUpdateHandler(masked_update), true);
    (void)installed;
}

}  // namespace o97
