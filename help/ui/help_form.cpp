#include "help/ui/help_form.h"

#include "help/help_topics.h"
#include "help/rtf_reader.h"
#include "help/topic_printer.h"
#include "platform/ui/focus_ring.h"
#include "platform/ui/grid.h"
#include "platform/ui/panel.h"

#include <QApplication>
#include <QFrame>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QTabBar>
#include <QTabWidget>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextEdit>
#include <QTimer>
#include <algorithm>

namespace o97 {

namespace {

const QColor kRed = from_bgr(0x000000C0);

// The header and the hint under the tabs: a click with either mouse button hides the window.
class HeaderLabel : public QLabel {
public:
    HeaderLabel(const QString& text, QWidget* parent) : QLabel(text, parent) {}

protected:
    void mouseReleaseEvent(QMouseEvent* e) override {
        if ((e->button() == Qt::LeftButton || e->button() == Qt::RightButton) && rect().contains(e->position().toPoint()))
            window()->hide();
    }
};

void set_text_colour(QWidget* w, const QColor& c) {
    QPalette pal = w->palette();
    pal.setColor(QPalette::WindowText, c);
    w->setPalette(pal);
}

}  // namespace

HelpForm::HelpForm(const QString& help_dir, int topic, Platform& p, TopicPrinter& printer, QWidget* main_window)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                           Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      help_dir_(help_dir), p_(p), printer_(printer), main_(main_window) {
    setObjectName(QStringLiteral("Help_form"));
    setWindowTitle(QStringLiteral("Oddsmith 97 Help"));
    setAttribute(Qt::WA_DeleteOnClose);  // "Close" unloads the window
    setFixedSize(twips(kHelpWidthTwips), twips(kHelpHeightTwips));
    build();

    // The load.
    if (const QScreen* screen = main_window ? main_window->screen() : QGuiApplication::primaryScreen()) {
        const QRect sg = screen->geometry();
        move(sg.left() + (sg.width() - width()) / 2, sg.top() + (sg.height() - height()) / 2);
    }
    print_->setVisible(true);
    view_->setLineWrapMode(QTextEdit::FixedPixelWidth);
    view_->setLineWrapColumnOrWidth(twips(kHelpRightMarginTwips));
    help_topic_ = topic;
    load_file(topic);
    select_tab(topic);
}

void HelpForm::select_tab(int topic) {
    // The tab of the topic shown is the one lit; selecting it loads nothing more.
    if (topic < 0 || topic >= tabs_->count()) return;
    const QSignalBlocker quiet(tabs_);
    tabs_->setCurrentIndex(topic);
}

void HelpForm::build() {
    header_ = new HeaderLabel(QStringLiteral("Click a tab to find out more about a function."), this);
    header_->setObjectName(QStringLiteral("header"));
    QFont hf(QStringLiteral("MS Serif"));
    hf.setPointSize(15);
    header_->setFont(hf);
    set_text_colour(header_, kRed);
    header_->setAlignment(Qt::AlignCenter);
    header_->setWordWrap(true);
    header_->setGeometry(0, 2, width(), 30);

    QFont small(QStringLiteral("MS Sans Serif"));
    small.setPointSize(8);
    tabs_ = new QTabWidget(this);
    tabs_->setObjectName(QStringLiteral("help_tab"));
    tabs_->setAccessibleName(QStringLiteral("Help topics"));
    tabs_->setFont(small);
    tabs_->setUsesScrollButtons(false);
    tabs_->setElideMode(Qt::ElideNone);
    tabs_->tabBar()->setExpanding(true);
    // Twelve captions in the window's width: tabs with narrow padding, drawn as tabs.
    tabs_->setStyleSheet(QStringLiteral(
        "QTabWidget::pane { border: 1px solid #8c8c8c; top: -1px; background: #fbfbfb; }"
        "QTabBar::tab { padding: 3px 3px; margin-right: -1px; border: 1px solid #8c8c8c;"
        " border-top-left-radius: 3px; border-top-right-radius: 3px; background: #e4e4e4; }"
        "QTabBar::tab:selected { background: #fbfbfb; border-bottom-color: #fbfbfb; }"
        "QTabBar::tab:!selected { margin-top: 2px; }"));
    for (const HelpTopic& t : help_topics()) {
        auto* page = new QWidget;
        page->setObjectName(QStringLiteral("help_tab_page(%1)").arg(t.number));
        const QString caption = QString::fromLatin1(t.caption);
        tabs_->addTab(page, caption);
        tabs_->tabBar()->setAccessibleTabName(t.number, caption);
    }
    QTabBar* strip = tabs_->tabBar();
    show_focus_ring(strip, [strip] { return strip->tabRect(strip->currentIndex()); });
    tabs_->setGeometry(8, 34, width() - 16, 54);
    // The hint lies over the tab strip's page, whichever tab is lit, and does as it says:
    // a click on it puts the window away, as one on the header.
    auto* hint = new HeaderLabel(QStringLiteral("Click either mouse button to return to the main screen"), tabs_);
    hint->setObjectName(QStringLiteral("help_hint"));
    QFont bf = small;
    bf.setBold(true);
    hint->setFont(bf);
    set_text_colour(hint, kRed);
    hint->setAlignment(Qt::AlignCenter);
    const int bar = tabs_->tabBar()->sizeHint().height();
    hint->setGeometry(2, bar + 4, tabs_->width() - 4, std::max(14, tabs_->height() - bar - 8));
    hint->raise();
    // Choosing a tab, by a click or with the keys, loads its topic; so does a click on the tab
    // already selected, which changes no selection.
    QObject::connect(tabs_->tabBar(), &QTabBar::tabBarClicked, this, [this](int i) {
        if (i == tabs_->currentIndex()) tab_clicked(i);
    });
    QObject::connect(tabs_, &QTabWidget::currentChanged, this, [this](int i) { tab_clicked(i); });

    auto* panel = new QFrame(this);
    panel->setObjectName(QStringLiteral("SSPanel1"));
    panel->setFrameShape(QFrame::Panel);
    panel->setFrameShadow(QFrame::Raised);
    panel->setLineWidth(2);
    const int vw = twips(kHelpViewWidthTwips), vh = twips(kHelpViewHeightTwips);
    panel->setGeometry((width() - vw - 8) / 2, 91, vw + 8, vh + 8);
    view_ = new QTextEdit(panel);
    view_->setObjectName(QStringLiteral("text_box(1)"));
    view_->setAccessibleName(QStringLiteral("Help topic"));
    view_->setReadOnly(true);
    view_->setTabChangesFocus(true);  // Tab goes on to "Close" and "Print"
    view_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    view_->setGeometry(4, 4, vw, vh);

    const int by = panel->geometry().bottom() + 6;
    close_ = new QPushButton(QStringLiteral("Close"), this);
    close_->setObjectName(QStringLiteral("SSCommand1"));
    close_->setGeometry(width() / 2 - 130, by, 110, 26);
    QObject::connect(close_, &QPushButton::clicked, this, [this] { close(); });
    print_ = new QPushButton(QStringLiteral("Print"), this);
    print_->setObjectName(QStringLiteral("print_cmd"));
    print_->setGeometry(width() / 2 + 20, by, 110, 26);
    print_->setVisible(false);  // made visible by the load
    QObject::connect(print_, &QPushButton::clicked, this, [this] { print_topic(); });
}

bool HelpForm::load_file(int topic) {
    const QString path = help_topic_path(help_dir_, topic);
    if (path.isEmpty()) return false;
    // The reader leaves the view's document as it was when the file cannot be read.
    if (!load_rtf_file(path, view_->document())) return false;
    view_->moveCursor(QTextCursor::Start);
    shown_topic_ = topic;
    return true;
}

void HelpForm::show_topic(int topic) {
    help_topic_ = topic;
    if (!load_file(topic)) {
        view_->clear();
        shown_topic_ = topic;
    }
    select_tab(topic);
}

void HelpForm::tab_clicked(int index) {
    load_file(index);
    p_.pointer->process_events();
    view_->viewport()->repaint();
}

void HelpForm::print_topic() {
    const QTextCursor sel = view_->textCursor();
    const bool has_selection = sel.hasSelection();
    const TopicPrinter::Choice choice = printer_.ask(has_selection, this);
    if (main_) main_->repaint();
    if (choice == TopicPrinter::Choice::Cancel) return;
    p_.pointer->set_busy(true);
    // The job is named after the topic shown, by its tab.
    QString title = QStringLiteral("Oddsmith 97 Help");
    if (shown_topic_ >= 0 && shown_topic_ < tabs_->count()) title += QStringLiteral(" - ") + tabs_->tabText(shown_topic_);
    if (choice == TopicPrinter::Choice::Selection && has_selection) {
        QTextDocument part;
        part.setDefaultFont(view_->document()->defaultFont());
        QTextCursor(&part).insertFragment(sel.selection());
        printer_.print(part, title);
    } else {
        printer_.print(*view_->document(), title);
    }
    p_.pointer->set_busy(false);
}

void HelpForm::keyPressEvent(QKeyEvent* e) {
    // Escape closes the window as "Close" does.
    if (e->key() == Qt::Key_Escape && e->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(e);
}

bool HelpForm::event(QEvent* e) {
    if (e->type() == QEvent::WindowDeactivate) {
        // Losing the focus to another of the program's windows brings the main window to
        // the front; not to this window's own dialogs, nor to another program.
        QTimer::singleShot(0, this, [this] {
            QWidget* active = QApplication::activeWindow();
            for (QWidget* w = active; w; w = w->parentWidget())
                if (w == this) return;
            if (active && main_) main_->raise();
        });
    }
    return QWidget::event(e);
}

}  // namespace o97
