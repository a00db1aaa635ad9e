/*
 * Replaces Qt's accessible interface for combo boxes with one that reports purpose and entry
 * separately. Once the factory is installed, Qt calls it with a class name and an object, and the
 * interface it returns reads the live widget on each query, keeping no copy of its state.
 */
#include "platform/ui/accessible.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QLineEdit>

namespace o97 {

namespace {

class ListBoxAccessible : public QAccessibleWidget {
public:
    explicit ListBoxAccessible(QComboBox* c) : QAccessibleWidget(c, QAccessible::ComboBox) {
        addControllingSignal(QStringLiteral("activated(int)"));
    }
    QString text(QAccessible::Text t) const override {
        switch (t) {
        case QAccessible::Name: {
            const QString name = combo()->accessibleName();
            // A list box without a name of its own is announced by its entry rather than by
            // nothing.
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
    // Both actions do the same thing: they toggle the list.
    QStringList actionNames() const override { return {showMenuAction(), pressAction()}; }
    void doAction(const QString& action) override {
        if (!combo()->isEnabled()) return;
        if (action != showMenuAction() && action != pressAction()) return;
        // Opens the list, or closes it when it is open.
        if (combo()->view() && combo()->view()->isVisible()) combo()->hidePopup();
        else combo()->showPopup();
    }

private:
    QComboBox* combo() const { return static_cast<QComboBox*>(widget()); }
    // An editable box reports the text in its line edit, which need not be one of the entries.
    QString value() const { return combo()->isEditable() ? combo()->lineEdit()->text() : combo()->currentText(); }
};

QAccessibleInterface* list_box_accessible(const QString& class_name, QObject* o) {
    // Qt tries the base class names too, so subclasses of QComboBox also get here; nullptr leaves
    // other classes to other factories.
    if (class_name == QLatin1String("QComboBox") && o && o->isWidgetType())
        return new ListBoxAccessible(static_cast<QComboBox*>(o));
    return nullptr;
}

}  // namespace

void install_list_box_accessibility() {
    // The static is initialised once, which keeps later calls from installing the factory again;
    // the comma supplies its value.
    static const bool installed = (QAccessible::installFactory(list_box_accessible), true);
    (void)installed;
}

}  // namespace o97
