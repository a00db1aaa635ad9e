#include "mainwin/ui/main_window.h"

#include "data/data_files.h"
#include "handicap/ui/panels.h"
#include "mainwin/session.h"
#include "mainwin/startup.h"
#include "mainwin/ui/artwork.h"
#include "platform/ui/accessible.h"
#include "platform/ui/grid.h"
#include "platform/ui/picture_button.h"
#include "pool/ui/panels.h"
#include "scores/ui/scores_panel.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QFontMetrics>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QListView>
#include <QMenuBar>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>
#include <QSignalBlocker>
#include <QtGlobal>
#include <algorithm>

namespace o97 {

namespace {

const QColor kWindowBack = from_bgr(0x00BFFFFF);    // pale yellow
const QColor kPickLabel = from_bgr(0x00404080);     // pool captions at rest
const QColor kPickLabelLit = from_bgr(0x000000FF);  // red: the screen shown
const QColor kFinalMsg = from_bgr(0x000000C0);
const QColor kSelectorBack = from_bgr(0x00000080);  // dark red

struct HandicapButtonDef {
    int screen;
    const char* sel;
    const char* hlt;
    int left;  // twips
    Glyph glyph;
    const char* caption;
};
const HandicapButtonDef kHandicapButtons[] = {
    {0, "spread_sel", "spread_hlt", 720, Glyph::Spread, "Spread"},
    {1, "stand_sel", "stand_hlt", 1965, Glyph::Standings, "Standings"},
    {2, "score_sel", "score_hlt", 3210, Glyph::Scores, "Scores"},
    {3, "rank_sel", "rank_hlt", 5565, Glyph::Rankings, "Rankings"},
    {4, "match_sel", "match_hlt", 6810, Glyph::Matchups, "Matchups"},
    {5, "picks_sel", "picks_hlt", 8055, Glyph::Picks, "Picks"},
};
constexpr int kHandicapTop = 45;  // twips

struct PoolButtonDef {
    int screen;
    const char* sel;
    const char* hlt;
    int label;  // pick_lbl index
    Glyph glyph;
    const char* caption;
};
const PoolButtonDef kPoolButtons[] = {
    {6, "enter_sel", "enter_hlt", 0, Glyph::Enter, "Enter  Pool Picks"},
    {7, "week_sel", "week_hlt", 1, Glyph::Players, "Player Summaries"},
    {8, "monday_sel", "monday_hlt", 2, Glyph::Monday, "Monday Matchups"},
    {9, "season_sel", "season_hlt", 3, Glyph::Season, "Weekly Summaries"},
    {11, "manager_sel", "manager_hlt", 5, Glyph::Manager, "Manage the Pool"},
};
// What a screen is called in the View menu and by a screen reader, by screen number.
struct ScreenTitle {
    int screen;
    const char* title;
    int shortcut;  // the View menu's key with Ctrl; 0 for none
};
const ScreenTitle kScreenTitles[] = {
    {0, "Spread", Qt::Key_1},           {1, "Standings", Qt::Key_2},
    {2, "Scores", Qt::Key_3},           {3, "Rankings", Qt::Key_4},
    {4, "Matchups", Qt::Key_5},         {5, "Picks", Qt::Key_6},
    {6, "Enter Pool Picks", Qt::Key_7}, {7, "Player Summaries", Qt::Key_8},
    {8, "Monday Matchups", Qt::Key_9},  {9, "Weekly Summaries", Qt::Key_0},
    {11, "Manage the Pool", Qt::Key_M}, {12, "Team schedules", 0},
};
// A panel's name for a screen reader, where the panel gives itself none.
const char* const kPanelNames[] = {"Teams against the spread", "Standings", "Scores and odds", "Power rankings",
                                   "Matchups", "Power picks", "Enter Pool Picks", "Player Summaries",
                                   "Monday Matchups", "Weekly Summaries", "", "Manage the Pool", "Team schedules"};

constexpr int kOfficeTop = 5760, kOfficeWidth = 6975, kOfficeHeight = 585;  // twips
constexpr int kPoolSlot = 1395;  // twips per button and caption

// The window's client area: the background colour with the background picture over it.
class Backdrop : public QWidget {
public:
    explicit Backdrop(QWidget* parent) : QWidget(parent) { setObjectName(QStringLiteral("Buttons_client")); }
    void set_picture(const QImage& img) {
        picture_ = img;
        tile_ = img.isNull() ? QPixmap() : QPixmap::fromImage(img);
        update();
    }

protected:
    void paintEvent(QPaintEvent* e) override {
        QPainter p(this);
        p.fillRect(rect(), kWindowBack);
        if (picture_.isNull()) return;
        // The picture is a texture: it repeats from the top-left corner across the window.
        // It is laid in bands of fewer than 96 device rows, which Qt fills on this thread;
        // a taller fill would start Qt's painting threads (seven at the first drawing).
        const QRect area = e->rect() & rect();
        const int band = std::max(1, int(64 / devicePixelRatioF()));
        const int tile_width = std::max(1, int(tile_.width() / tile_.devicePixelRatio()));
        const int tile_height = std::max(1, int(tile_.height() / tile_.devicePixelRatio()));
        for (int y = area.top(); y <= area.bottom(); y += band) {
            const QRect strip(area.left(), y, area.width(), std::min(band, area.bottom() + 1 - y));
            p.drawTiledPixmap(strip, tile_, QPoint(strip.left() % tile_width, y % tile_height));
        }
    }

private:
    QImage picture_;
    QPixmap tile_;
};

// The week selector: dark red with white bold text in a black border (greyed when
// disabled), drawn here: a style sheet would bring the style-sheet machinery into the
// start-up for this one box.
class WeekSelector : public QComboBox {
public:
    explicit WeekSelector(QWidget* parent) : QComboBox(parent) {
        // The list drops down in the same colours, the chosen week inverted.
        QPalette pal = view()->palette();
        pal.setColor(QPalette::Base, kSelectorBack);
        pal.setColor(QPalette::Window, kSelectorBack);
        pal.setColor(QPalette::Text, Qt::white);
        pal.setColor(QPalette::Highlight, Qt::white);
        pal.setColor(QPalette::HighlightedText, kSelectorBack);
        view()->setPalette(pal);
    }
    QSize sizeHint() const override {
        const QFontMetrics fm(font());
        return QSize(QComboBox::sizeHint().width(), fm.height() + 2 * kSelectorEdge + 5);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        const bool on = isEnabled();
        const QColor ink = on ? QColor(Qt::white) : QColor(0xe0, 0xe0, 0xe0);
        const QColor back = on ? kSelectorBack : QColor(0xa0, 0x80, 0x80);
        p.fillRect(rect(), back);
        p.setPen(Qt::black);
        p.drawRect(rect().adjusted(0, 0, -1, -1));
        // The drop-down arrow in a darker box of its own at the right.
        const int box = height() - 2 * kSelectorEdge;
        const QRect arrow(width() - kSelectorEdge - box, kSelectorEdge, box, box);
        p.fillRect(arrow, back.darker(125));
        p.setPen(back.darker(200));
        p.drawLine(arrow.topLeft(), arrow.bottomLeft());
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(ink.darker(115));
        const QPointF c = QRectF(arrow).center();
        p.drawPolygon(QPolygonF({c + QPointF(-4, -2), c + QPointF(4, -2), c + QPointF(0, 2.5)}));
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setPen(ink);
        p.setFont(font());
        p.drawText(QRect(kSelectorEdge + 4, 0, arrow.left() - kSelectorEdge - 4, height()),
                   Qt::AlignLeft | Qt::AlignVCenter, currentText());
        if (hasFocus()) {
            // The keyboard focus: the border turns gold, as the focus ring of a picture button.
            p.setPen(QPen(QColor(0xff, 0xd7, 0x00), 2));
            p.setBrush(Qt::NoBrush);
            p.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
        }
    }

private:
    static constexpr int kSelectorEdge = 1;  // the black border, in pixels
};

// A toolbar button is announced by its caption; its highlighted picture says that the
// screen is shown.
template <class Button>
void name_toolbar_button(Button& b, const QString& caption) {
    b.sel->setAccessibleName(caption);
    b.hlt->setAccessibleName(caption + QStringLiteral(", shown"));
    b.hlt->set_lit(true);
}

void set_label_colour(QLabel* l, const QColor& c) {
    QPalette pal = l->palette();
    pal.setColor(QPalette::WindowText, c);
    l->setPalette(pal);
}

}  // namespace

std::map<int, PanelFactory> MainWindow::program_panels() {
    std::map<int, PanelFactory> panels;
    add_handicap_panels(panels);
    add_pool_panels(panels);
    add_scores_panel(panels);
    return panels;
}

std::set<int> MainWindow::program_entry_screens() { return {6, 11}; }  // pick entry, the pool manager

void MainWindow::draw_every_picture() {
    // A window without screens shows each button unavailable, after its normal look; a
    // lit look is made when asked for.
    Season s;
    HeadlessPlatform hp;
    Platform p = hp.platform();
    const MainWindow w(s, p, {});
    for (const PictureButton* b : w.findChildren<PictureButton*>()) (void)b->picture();
}

MainWindow::MainWindow(Season& s, Platform& p, const std::map<int, PanelFactory>& panels, QWidget* parent,
                       std::set<int> entry_screens)
    : QMainWindow(parent,
                  Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                      Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      s_(s), p_(p), entry_screens_(std::move(entry_screens)), end_program_([] { QCoreApplication::quit(); }) {
    setObjectName(QStringLiteral("Buttons"));
    setWindowTitle(QStringLiteral("  Oddsmith 97 "));
    install_list_box_accessibility();
    s_.reload_from_disk = [this] { reload_from_disk(); };

    auto* backdrop = new Backdrop(this);
    client_ = backdrop;
    client_->setFixedSize(twips(kWindowWidthTwips), twips(kClientHeightTwips));
    setCentralWidget(client_);

    logo_ = new QLabel(client_);
    logo_->setObjectName(QStringLiteral("Oddsmith97Logo_lbl"));
    logo_->setPixmap(logo_art(twips(6300), twips(1650)));
    logo_->setAccessibleName(QStringLiteral("Oddsmith 97: NFL handicapping and the office football pool"));
    logo_->setGeometry(twips((kWindowWidthTwips - 6300) / 2), twips(900), twips(6300), twips(1650));
    logo_->hide();

    copyright_ = new QLabel(client_);
    copyright_->setObjectName(QStringLiteral("Oddsmithcpyrt_lbl"));
    QFont cf(QStringLiteral("MS Sans Serif"));
    cf.setPointSize(8);
    cf.setBold(true);
    copyright_->setFont(cf);
    set_label_colour(copyright_, QColor(0, 0, 128));
    copyright_->setAlignment(Qt::AlignCenter);
    copyright_->setGeometry(twips(600), twips(2600), twips(kWindowWidthTwips - 1200), twips(450));
    copyright_->hide();

    final_msg_ = new QLabel(client_);
    final_msg_->setObjectName(QStringLiteral("FinalMsg_lbl"));
    QFont ff(QStringLiteral("MS Serif"));
    ff.setPointSize(18);
    ff.setBold(true);
    final_msg_->setFont(ff);
    set_label_colour(final_msg_, kFinalMsg);
    final_msg_->setAlignment(Qt::AlignCenter);
    final_msg_->setWordWrap(true);
    final_msg_->setGeometry(twips(300), twips(3150), twips(kWindowWidthTwips - 600), twips(1800));
    final_msg_->hide();

    build_toolbars();

    week_ = new WeekSelector(client_);
    week_->setObjectName(QStringLiteral("week"));
    week_->setEditable(false);
    week_->setAccessibleName(QStringLiteral("Week"));
    week_->setAccessibleDescription(QStringLiteral("The week every screen shows"));
    week_->setMaxVisibleItems(kSelectorWeeks);
    week_->setGeometry(twips(4470), twips(105), twips(1095), week_->sizeHint().height());
    QFont wf(QStringLiteral("MS Sans Serif"));
    wf.setPointSize(8);
    wf.setBold(true);
    week_->setFont(wf);
    week_->view()->setFont(wf);
    QObject::connect(week_, &QComboBox::activated, week_, [this](int index) { week_selected(index); });

    build_panels(panels);
    build_menus();
    // The pool manager's panel opens itself, through its password check.
    if (entry_screens_.count(11) && factories_.count(11))
        manager_opener_ = [this] {
            if (ScreenPanel* m = panel(11)) m->open();
        };
    else if (ScreenPanel* m = panel(11); m && m->runs_itself())
        manager_opener_ = [m] { m->open(); };
    update_button_availability();

    setFixedSize(client_->width(), client_->height() + menuBar()->sizeHint().height());
}

MainWindow::~MainWindow() { s_.reload_from_disk = nullptr; }

void MainWindow::build_menus() {
    QMenu* file = menuBar()->addMenu(QStringLiteral("&File"));
    file->setObjectName(QStringLiteral("load_files"));
    save_ = file->addAction(QStringLiteral("Save"));
    save_->setObjectName(QStringLiteral("Save"));
    save_->setShortcut(QKeySequence::Save);
    QObject::connect(save_, &QAction::triggered, this, [this] { save_files(); });
    print_ = file->addAction(QStringLiteral("Print"));
    print_->setObjectName(QStringLiteral("Print"));
    print_->setShortcut(QKeySequence::Print);
    print_->setEnabled(false);  // until a print dialog is given
    QObject::connect(print_, &QAction::triggered, this, [this] {
        if (print_opener_) print_opener_();
    });
    // The screens, each with its key; an item is greyed while its toolbar button is.
    QMenu* view = menuBar()->addMenu(QStringLiteral("&View"));
    view->setObjectName(QStringLiteral("view_menu"));
    auto* shown_one = new QActionGroup(view);  // one screen at a time is shown
    shown_one->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
    for (const ScreenTitle& t : kScreenTitles) {
        if (!t.shortcut) continue;
        QAction* a = view->addAction(QString::fromLatin1(t.title));
        a->setObjectName(QStringLiteral("view_screen(%1)").arg(t.screen));
        a->setShortcut(QKeySequence(Qt::CTRL | t.shortcut));
        a->setCheckable(true);
        shown_one->addAction(a);
        const int n = t.screen;
        QObject::connect(a, &QAction::triggered, this, [this, n] { view_screen(n); });
        view_actions_[n] = a;
    }
    // The item of the screen shown is checked.
    QObject::connect(view, &QMenu::aboutToShow, this, [this] {
        const int shown = s_.cur_screen == 12 ? 4 : s_.cur_screen;
        for (auto& [n, a] : view_actions_) a->setChecked(n == shown);
    });
    help_ = menuBar()->addAction(QStringLiteral("&Help"));
    help_->setObjectName(QStringLiteral("Help"));
    help_->setShortcut(QKeySequence::HelpContents);
    help_->setEnabled(false);  // until a help viewer is given
    QObject::connect(help_, &QAction::triggered, this, [this] {
        if (help_opener_) help_opener_();
    });
    // File / Quit (Ctrl+Q) asks to close as the title bar's close button does.
    file->addSeparator();
    quit_ = file->addAction(QStringLiteral("Quit"));
    quit_->setObjectName(QStringLiteral("Quit"));
    quit_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    quit_->setShortcutContext(Qt::WindowShortcut);
    QObject::connect(quit_, &QAction::triggered, this, [this] { close(); });
}

void MainWindow::build_toolbars() {
    for (const auto& d : kHandicapButtons) {
        ToolButton b;
        b.screen = d.screen;
        const QString cap = QString::fromLatin1(d.caption);
        b.sel = new PictureButton(QString::fromLatin1(d.sel), handicap_button_art(d.glyph, cap, ButtonLook::Normal),
                                  client_);
        // The lit picture is made when its screen is first shown.
        b.hlt = new PictureButton(
            QString::fromLatin1(d.hlt), [g = d.glyph, cap] { return handicap_button_art(g, cap, ButtonLook::Lit); },
            b.sel->size(), client_);
        b.sel->move(twips(d.left), twips(kHandicapTop));
        b.hlt->move(twips(d.left), twips(kHandicapTop));
        b.sel->setCursor(Qt::PointingHandCursor);
        b.sel->setToolTip(cap);
        name_toolbar_button(b, cap);
        b.hlt->hide();
        const int n = d.screen;
        b.sel->set_on_click([this, n] { toolbar_click(n); });
        b.hlt->set_on_click([this] { focus_screen_shown(); });
        buttons_[n] = b;
    }

    // The pool toolbar, framed in brown.
    auto* office = new QFrame(client_);
    office->setFrameStyle(QFrame::Box | QFrame::Plain);
    office->setLineWidth(1);
    office_ = office;
    office_->setObjectName(QStringLiteral("Office_pnl"));
    office_->setAccessibleName(QStringLiteral("Pool toolbar"));
    // The background picture shows through inside the frame.
    QPalette op = office_->palette();
    op.setColor(QPalette::WindowText, QColor(0x80, 0x60, 0x40));  // the frame
    office_->setPalette(op);
    office_->setFixedSize(twips(kOfficeWidth), twips(kOfficeHeight));
    office_->move(0, twips(kOfficeTop));
    QFont lf(QStringLiteral("MS Sans Serif"));
    lf.setPointSize(8);
    lf.setBold(true);
    for (int i = 0; i < int(std::size(kPoolButtons)); ++i) {
        const auto& d = kPoolButtons[i];
        ToolButton b;
        b.screen = d.screen;
        const int left = 90 + i * kPoolSlot;
        const int top = (kOfficeHeight - 390) / 2;
        b.sel = new PictureButton(QString::fromLatin1(d.sel), pool_button_art(d.glyph, ButtonLook::Normal), office_);
        b.hlt = new PictureButton(
            QString::fromLatin1(d.hlt), [g = d.glyph] { return pool_button_art(g, ButtonLook::Lit); }, b.sel->size(),
            office_);
        b.sel->move(twips(left), twips(top));
        b.hlt->move(twips(left), twips(top));
        b.sel->set_repaint_on_press(true);
        b.sel->setCursor(Qt::PointingHandCursor);
        name_toolbar_button(b, QString::fromLatin1(d.caption).simplified());
        b.hlt->hide();
        b.label = new QLabel(QString::fromLatin1(d.caption), office_);
        b.label->setObjectName(QStringLiteral("pick_lbl(%1)").arg(d.label));
        b.label->setFont(lf);
        b.label->setWordWrap(true);
        set_label_colour(b.label, kPickLabel);
        b.label->setGeometry(twips(left + 450), twips(45), twips(kPoolSlot - 510), twips(kOfficeHeight - 90));
        const int n = d.screen;
        b.sel->set_on_click([this, n] { toolbar_click(n); });
        b.hlt->set_on_click([this] { focus_screen_shown(); });
        buttons_[n] = b;
    }
}

void MainWindow::build_panels(const std::map<int, PanelFactory>& panels) {
    for (const auto& [n, factory] : panels)
        if (factory) factories_[n] = factory;
}

bool MainWindow::eventFilter(QObject* o, QEvent* e) {
    // The password panel shows over any screen: a screen shown or redrawn while it is up
    // goes under it, so that its box, which has the keys, stays in sight.
    if (e->type() == QEvent::ZOrderChange) keep_password_panel_on_top(o);
    return QMainWindow::eventFilter(o, e);
}

void MainWindow::keep_password_panel_on_top(const QObject* raised) const {
    if (auto* pw = client_->findChild<QWidget*>(QStringLiteral("password_pnl"), Qt::FindDirectChildrenOnly);
        pw && pw != raised && pw->isVisible())
        pw->raise();
}

bool MainWindow::screen_available(int n) const {
    if (!factories_.count(n)) return false;
    // A screen without a procedure of the session is an entry screen that runs itself; a
    // panel not known to is built here to tell.
    if (!screen_proc(n) && !entry_screens_.count(n)) {
        const ScreenPanel* pn = panel(n);
        if (!pn || !pn->runs_itself()) return false;
    }
    if (n == 11 && !manager_opener_) return false;
    return true;
}

void MainWindow::update_button_availability() {
    for (auto& [n, b] : buttons_) {
        const bool on = screen_available(n);
        b.sel->setEnabled(on);
        if (const auto a = view_actions_.find(n); a != view_actions_.end()) a->second->setEnabled(on);
        if (b.label) b.label->setEnabled(on);
        // An unavailable button shows its grey picture and says so; one that becomes
        // available gets its own picture, tip and pointer back.
        b.sel->setCursor(on ? Qt::PointingHandCursor : Qt::ArrowCursor);
        if (on == b.drawn_available) continue;
        b.drawn_available = on;
        const QString off_tip = QStringLiteral("Not available in this version");
        for (const auto& d : kHandicapButtons)
            if (d.screen == n) {
                const QString cap = QString::fromLatin1(d.caption);
                b.sel->set_picture(handicap_button_art(d.glyph, cap, on ? ButtonLook::Normal : ButtonLook::Unavailable));
                b.sel->setToolTip(on ? cap : off_tip);
            }
        for (const auto& d : kPoolButtons)
            if (d.screen == n) {
                b.sel->set_picture(pool_button_art(d.glyph, on ? ButtonLook::Normal : ButtonLook::Unavailable));
                b.sel->setToolTip(on ? QString() : off_tip);
            }
    }
}

void MainWindow::set_manager_opener(std::function<void()> f) {
    manager_opener_ = std::move(f);
    update_button_availability();
}

void MainWindow::set_print_opener(std::function<void()> f) {
    print_opener_ = std::move(f);
    print_->setEnabled(bool(print_opener_));
}

void MainWindow::set_help_opener(std::function<void()> f) {
    help_opener_ = std::move(f);
    help_->setEnabled(bool(help_opener_));
}

ScreenPanel* MainWindow::built_panel(int n) const {
    const auto it = panels_.find(n);
    return it == panels_.end() ? nullptr : it->second;
}

ScreenPanel* MainWindow::panel(int n) const {
    if (const auto it = panels_.find(n); it != panels_.end()) return it->second;
    const auto f = factories_.find(n);
    if (f == factories_.end()) return nullptr;
    auto* self = const_cast<MainWindow*>(this);  // building a panel changes no state the caller sees
    ScreenPanel* panel = f->second(*self, client_);
    if (!panel) return nullptr;
    panel->setParent(client_);
    panel->hide();
    if (panel->y() == 0) panel->move(panel->x(), twips(kPanelTopTwips));
    if (panel->accessibleName().isEmpty() && n >= 0 && n < int(std::size(kPanelNames)))
        panel->setAccessibleName(QString::fromLatin1(kPanelNames[n]));
    panel->installEventFilter(self);
    panels_[n] = panel;
    keep_password_panel_on_top(panel);  // a new panel starts on top of its siblings
    if (const auto w = when_built_.find(n); w != when_built_.end()) {
        const auto fs = std::move(w->second);
        when_built_.erase(w);
        for (const auto& f : fs) f(panel);
    }
    return panel;
}

void MainWindow::when_built(int n, std::function<void(ScreenPanel*)> f) {
    if (ScreenPanel* pn = built_panel(n)) f(pn);
    else when_built_[n].push_back(std::move(f));
}

MainWindow::ToolButton* MainWindow::button_for(int screen) {
    const auto it = buttons_.find(screen);
    return it == buttons_.end() ? nullptr : &it->second;
}

void MainWindow::set_week_selector_enabled(bool on) { week_->setEnabled(on); }

void MainWindow::focus_week_selector() { week_->setFocus(Qt::OtherFocusReason); }

void MainWindow::switch_to(int next, const std::optional<QString>& final_msg) {
    if (final_msg) final_msg_->setText(*final_msg);
    show_screen(next, s_.cur_screen);
    s_.cur_screen = next;
}

void MainWindow::centre_office_panel() {
    office_->move(twips((kWindowWidthTwips + 350 - kOfficeWidth) / 2), twips(kOfficeTop));
}

void MainWindow::place_panel(ScreenPanel* panel) {
    const int width_twips = panel->width() * 15;
    panel->move(twips((kWindowWidthTwips + 525 - width_twips) / 2), panel->y());
}

bool MainWindow::load(const QImage& background) {
    // 1. The display check.
    if (!display_check(s_, p_)) return false;
    GaugeSeam& g = *p_.gauge;
    // 2. The gauge, now reading "calculating new data".
    g.show_gauge();
    g.adv_gauge(10);
    // 3. Centred on the screen.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect sg = screen->geometry();
        move(sg.left() + (sg.width() - width()) / 2, sg.top() + (sg.height() - height()) / 2);
    }
    // 4. The version and copyright line and the logo; the pool toolbar centred.
    copyright_->setText(s_.version_text + QStringLiteral("   Copyright ") + QChar(0x00A9) +
                        QStringLiteral(" 1997 by the authors of ") + s_.product_name +
                        QStringLiteral(". All rights reserved."));
    copyright_->show();
    logo_->show();
    centre_office_panel();
    // 5. No panel shown.
    for (auto& [n, panel] : panels_) panel->hide();
    if (auto* pw = client_->findChild<QWidget*>(QStringLiteral("password_pnl"))) pw->hide();
    g.adv_gauge(10);
    // 6. The week selector's entries.
    week_->clear();
    for (int k = 0; k < kSelectorWeeks; ++k) week_->addItem(selector_text(k));
    // 7. The selector's first run.
    week_->setCurrentIndex(s_.cur_week);
    show_screen(-1, 0);
    try {
        week_first_run(s_);
    } catch (const std::exception& e) {
        // Damaged data files: the window still opens; each screen reports what it cannot read.
        qWarning("the week tables could not be built: %s", e.what());
        s_.week_first_run = false;
        s_.entering_picks = false;
    }
    // 8. The background picture.
    background_ = background;
    static_cast<Backdrop*>(client_)->set_picture(background_);
    g.adv_gauge(10);
    // 9. The screens' grids are laid out by their panels as they are built.
    for (size_t i = 0; i < factories_.size(); ++i) g.adv_gauge(10);
    // 10. Past weeks start locked.
    lock_past_weeks(s_);
    g.adv_gauge(5);
    // 12. The handicapping buttons in their normal image, no screen.
    for (const auto& d : kHandicapButtons) {
        buttons_[d.screen].sel->show();
        buttons_[d.screen].hlt->hide();
    }
    s_.entering_picks = false;
    s_.new_player = false;
    s_.cur_screen = -1;
    final_msg_->hide();
    centre_office_panel();
    // 13. Visible; the gauge goes and the pointer is the arrow again.
    show();
    g.close_gauge();
    p_.pointer->set_busy(false);
    // The keyboard starts on the first toolbar button.
    buttons_[0].sel->setFocus(Qt::OtherFocusReason);
    return true;
}

void MainWindow::show_screen(int next, int current) {
    // 1.
    final_msg_->hide();
    // 2. Leave the current screen.
    if ((current >= 0 && current <= 9) || current == 11) {
        if (ScreenPanel* pn = built_panel(current)) {
            pn->hide();
            client_->repaint(pn->geometry());
        }
        if (ToolButton* b = button_for(current)) {
            if (b->label) set_label_colour(b->label, kPickLabel);
            swap_pictures(*b, false);
        }
    } else if (current == 12) {
        if (ScreenPanel* pn = built_panel(12)) {
            pn->hide();
            client_->repaint(pn->geometry());
        }
        swap_pictures(buttons_[4], false);
        week_->setEnabled(true);
    }
    // 3. Enter the new one.
    if ((next >= 0 && next <= 9) || next == 11) {
        if (ToolButton* b = button_for(next)) {
            if (b->label) set_label_colour(b->label, kPickLabelLit);
            swap_pictures(*b, true);
        }
    } else if (next == -1) {
        final_msg_->show();
    }
    // 4. Draw the change at once.
    p_.pointer->process_events();
}

void MainWindow::swap_pictures(ToolButton& b, bool lit) {
    // The picture shown takes the keyboard focus of the one it covers.
    PictureButton* from = lit ? b.sel : b.hlt;
    PictureButton* to = lit ? b.hlt : b.sel;
    to->show();
    if (from->hasFocus()) to->setFocus(Qt::OtherFocusReason);
    from->hide();
}

void MainWindow::show_message(int n, const QString& text) {
    final_msg_->setText(text);
    show_screen(-1, n);
    s_.cur_screen = -1;
}

void MainWindow::present(int n, const ScreenView& v) {
    if (v.final_msg) {
        show_message(n, *v.final_msg);
        return;
    }
    ScreenPanel* pn = panel(n);
    if (!pn) return;
    bool keys_in_matchups = false;
    if (n == 12)
        if (ScreenPanel* m = built_panel(4)) {
            keys_in_matchups = m->isAncestorOf(focusWidget());
            m->hide();  // the schedules replace the matchups
        }
    pn->fill(v);
    place_panel(pn);
    pn->show();
    pn->raise();
    // A matchup opened from the keyboard leaves the keys in the schedules.
    if (keys_in_matchups) focus_screen_shown();
}

ScreenView MainWindow::run_screen_in_window(int n) {
    // An entry screen runs its own procedure, switcher included (switch_to).
    if (ScreenPanel* pn = panel(n); pn && pn->runs_itself()) {
        pn->run();
        ScreenView v;
        v.screen = s_.cur_screen;
        return v;
    }
    if (!screen_proc(n) || !panel(n)) return ScreenView::message(QString());
    // The team schedules open over the matchups without the switcher (the matchups button
    // stays lit); every other screen enters through it.
    if (n != 12) {
        show_screen(n, s_.cur_screen);
        s_.cur_screen = n;
    }
    ScreenView v;
    try {
        v = run_screen(s_, p_, n);
    } catch (const std::exception& e) {
        // A screen that cannot be drawn leaves no screen rather than a half-filled one.
        qWarning("screen %d could not be drawn: %s", n, e.what());
        show_message(n, QString());
        return ScreenView::message(QString());
    }
    present(n, v);
    return v;
}

void MainWindow::toolbar_click(int n) {
    if (n == 11) {
        if (manager_opener_) manager_opener_();
        return;
    }
    run_screen_in_window(n);
    if (n == 0 || n == 1)
        if (ScreenPanel* pn = panel(n); pn && pn->isVisible()) pn->setFocus();
}

void MainWindow::view_screen(int n) {
    // The screen shown is not drawn again: the keys go into it.
    if (s_.cur_screen == n || (n == 4 && s_.cur_screen == 12)) {
        focus_screen_shown();
        return;
    }
    const ToolButton* b = button_for(n);
    if (!b || !b->sel->isEnabled()) return;
    toolbar_click(n);
    // The keys go into the screen the menu's key opened (a screen that gives the focus to
    // a control of its own keeps it there).
    if (ScreenPanel* pn = built_panel(n); pn && s_.cur_screen == n && !pn->isAncestorOf(focusWidget()))
        focus_screen_shown();
}

QWidget* MainWindow::popup_shown() const {
    // The last one in the window's tree is the one on top (the password panel over the
    // pool manager's own).
    QWidget* shown = nullptr;
    for (QWidget* w : client_->findChildren<QWidget*>())
        if (is_popup(w) && w->isVisibleTo(this)) shown = w;
    return shown;
}

std::vector<QWidget*> MainWindow::tab_order() const {
    // Every widget of the window's focus chain, in its order, grouped as the window reads.
    std::vector<std::pair<int, QWidget*>> all;
    QWidget* popup = popup_shown();
    const auto group = [this, popup](QWidget* w) {
        if (popup) return popup->isAncestorOf(w) ? 0 : -1;
        if (office_->isAncestorOf(w)) return 3;
        if (w == week_) return 1;
        if (w->parentWidget() == client_ && qobject_cast<PictureButton*>(w)) return 0;
        if (client_->isAncestorOf(w)) return 2;  // the screen shown
        return -1;
    };
    for (QWidget* w = nextInFocusChain(); w && w != this; w = w->nextInFocusChain())
        if (const int g = group(w); g >= 0) all.emplace_back(g, w);
    std::stable_sort(all.begin(), all.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<QWidget*> out;
    for (const auto& e : all) out.push_back(e.second);
    return out;
}

bool MainWindow::takes_tab(const QWidget* w) const {
    // A screen panel holds the focus for its screen but is no stop of its own.
    return (w->focusPolicy() & Qt::TabFocus) && !w->focusProxy() && w->isEnabled() && w->isVisibleTo(this) &&
           !dynamic_cast<const ScreenPanel*>(w);
}

bool MainWindow::focusNextPrevChild(bool next) {
    const std::vector<QWidget*> order = tab_order();
    const int count = int(order.size());
    if (count == 0) return QMainWindow::focusNextPrevChild(next);
    QWidget* now = focusWidget();
    int at = -1;
    for (int i = 0; i < count; ++i)
        if (order[i] == now) at = i;
    if (at < 0) at = next ? count - 1 : 0;  // from outside the order (a pop-up just shown): its first stop
    for (int step = 1; step <= count; ++step) {
        QWidget* w = order[((at + (next ? step : -step)) % count + count) % count];
        if (!takes_tab(w)) continue;
        w->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
        return true;
    }
    return false;
}

void MainWindow::focus_screen_shown() {
    const int n = s_.cur_screen;
    ScreenPanel* pn = n >= 0 ? built_panel(n) : nullptr;
    if (!pn || !pn->isVisible()) return;
    for (QWidget* w : tab_order())
        if (pn->isAncestorOf(w) && takes_tab(w)) {
            w->setFocus(Qt::TabFocusReason);
            return;
        }
    pn->setFocus(Qt::OtherFocusReason);
}

void MainWindow::week_selected(int index) {
    if (index < 0 || index >= kSelectorWeeks) return;
    try {
        select_week(s_, index);
    } catch (const std::exception& e) {
        qWarning("the week tables could not be built: %s", e.what());
    }
    final_msg_->setText(QStringLiteral(" "));
    for (int n : rerun_order(s_.cur_screen)) {
        // The team schedules follow the matchups only when the matchups were drawn.
        if (n == 12 && s_.cur_screen != 4) break;
        run_screen_in_window(n);
    }
}

void MainWindow::reload_from_disk() {
    show_screen(-1, s_.cur_screen);
    reload_season(s_, p_);
    const QSignalBlocker quiet(week_);
    week_->setCurrentIndex(s_.cur_week);
}

bool MainWindow::save_files() {
    try {
        return save_data_files(s_, p_);
    } catch (const std::exception& e) {
        qWarning("save failed: %s", e.what());
        p_.gauge->close_gauge();
        p_.pointer->set_busy(false);
        return false;
    }
}

void MainWindow::closeEvent(QCloseEvent* e) {
    if (ending_) {
        e->accept();
        return;
    }
    if (p_.messages->ask(QStringLiteral("Close Oddsmith 97?"), Buttons::OKCancel, Icon::Question,
                         QStringLiteral("Quit?")) != Answer::OK) {
        e->ignore();
        return;
    }
    if (p_.messages->ask(QStringLiteral("Save changes?"), Buttons::YesNo, Icon::Question,
                         QStringLiteral("Save player data?")) == Answer::Yes) {
        // A save that failed has told the user why; the window stays so nothing is lost.
        if (!save_files()) {
            e->ignore();
            return;
        }
    }
    ending_ = true;
    e->accept();
    // The other windows go with the main window.
    p_.gauge->close_gauge();
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w != this && w->isVisible() && w->isWindow()) w->close();
    if (end_program_) end_program_();
}

}  // namespace o97
