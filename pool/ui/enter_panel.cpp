/*
 * Draws the pool's pick-entry screen and passes the person's input to a PickEntry, which holds the
 * state and the rules. The constructor builds the widgets once and connects each input to forward,
 * which runs one entry method and then refresh. refresh copies the entry's EntryScreen into the
 * widgets, so nothing is decided from what a widget shows. The refreshing_ flag keeps changes made
 * by that drawing from coming back as input. In the other direction the entry calls hooks set in
 * the constructor to redraw, change screens or open the print dialog.
 */
#include "pool/ui/enter_panel.h"

#include "platform/ui/grid.h"
#include "platform/ui/list_keys.h"
#include "platform/ui/mnemonics.h"
#include "platform/ui/picture_button.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QSignalBlocker>
#include <algorithm>
#include <vector>

namespace o97 {

namespace {

// Layout in twips.
constexpr int kPanelWidth = 8850;
// The columns fill the width: 120 + 2790 makes 2910, the visitors start at 3000 and end at 5790,
// and the right column runs from 5880 to 8730, leaving a margin of 120 in 8850.
constexpr int kPanelHeight = 4500;
constexpr int kTeamsTop = 450;
constexpr int kTeamsWidth = 2790;
constexpr int kTeamsHeight = 3810;
constexpr int kHomeLeft = 120;
constexpr int kVisitorLeft = 3000;
constexpr int kBoxTop = 240;      // first pick box inside its frame
// Ten twips more than a box is high, so rows do not touch. With 14 rows the last box starts at 240
// + 13 x 250 = 3490 and ends at 3730, inside the 3810 of the frame; a larger step has to be
// checked against that height.
constexpr int kRowStep = 250;
constexpr int kBoxHeight = 240;
constexpr int kRightLeft = 5880;
constexpr int kRightWidth = 2850;
constexpr int kButtonHeight = 480;

const QColor kDarkRed = from_bgr(128);
const QColor kMarkRed(255, 80, 80);
const QColor kLockedGrey(128, 128, 128);  // the text of a box whose game has started

QFont sans(int points, bool bold = true) {
    QFont f(QStringLiteral("MS Sans Serif"));
    f.setPointSize(points);
    f.setBold(bold);
    return f;
}

// Sets the text and both background roles and turns on background filling. A label that should let
// its parent show through must have the filling turned off after this call, not before it.
void set_colours(QWidget* w, const QColor& text, const QColor& back) {
    QPalette pal = w->palette();
    pal.setColor(QPalette::WindowText, text);
    pal.setColor(QPalette::Window, back);
    pal.setColor(QPalette::Base, back);
    w->setPalette(pal);
    w->setAutoFillBackground(true);
}

// Takes a position and a size, not two corners, all in twips. For a child widget the position
// counts from its direct parent, so boxes inside a frame are placed relative to that frame.
QRect tw(int left, int top, int width, int height) {
    return QRect(twips(left), twips(top), twips(width), twips(height));
}

QGroupBox* frame(const QString& title, const QRect& r, QWidget* parent) {
    auto* g = new QGroupBox(title, parent);
    g->setFont(sans(8));
    g->setGeometry(r);
    return g;
}

// Our own artwork of a picture button: a raised green plate with the caption in cream, grey
// when the button is unavailable.
QPixmap plate_art(const QString& caption, QSize size, bool on) {
    // The pixmap gets the screen's real pixels while the drawing below stays in logical units: at
    // a ratio of 2 a plate of 90 x 32 has 180 x 64 pixels but is still painted as 90 x 32.
    const qreal dpr = qApp->devicePixelRatio();
    QPixmap pm(size * dpr);
    pm.setDevicePixelRatio(dpr);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    // The inset keeps the one-unit outline and its smoothed edge inside the pixmap; drawn on the
    // very edge it would be cut off.
    const QRectF r = QRectF(QPointF(0, 0), QSizeF(size)).adjusted(1, 1, -2, -2);
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, on ? QColor(70, 110, 70) : QColor(205, 205, 205));
    g.setColorAt(1, on ? QColor(28, 60, 30) : QColor(165, 165, 165));
    QPainterPath plate;
    plate.addRoundedRect(r, r.height() / 4, r.height() / 4);
    p.fillPath(plate, g);
    p.setPen(QPen(on ? QColor(12, 30, 12) : QColor(130, 130, 130), 1));
    p.drawPath(plate);
    // A football's laces along the left end.
    p.setPen(QPen(on ? QColor(240, 240, 225) : QColor(150, 150, 150), 1));
    const double cy = r.center().y();
    p.drawLine(QPointF(r.left() + 5, cy), QPointF(r.left() + 13, cy));
    for (int i = 0; i < 3; ++i) p.drawLine(QPointF(r.left() + 6 + 3 * i, cy - 2), QPointF(r.left() + 6 + 3 * i, cy + 2));
    p.setFont(sans(8));
    p.setPen(on ? QColor(255, 250, 225) : QColor(128, 128, 128));
    // The left edge moves 12 units in before centring, so the caption is centred on the part
    // beside the laces and sits 6 units right of the plate's middle.
    p.drawText(r.adjusted(12, 0, 0, 0), Qt::AlignCenter, caption);
    return pm;
}

// A picture button of the screen at r: pressing it with the mouse moves it 20 twips right
// and down.
PictureButton* plate_button(const QString& name, const QString& caption, const QString& accessible, const QRect& r,
                            QWidget* parent) {
    // Both pictures are painted here, once, at the size of r. A later change of caption or size
    // needs new pictures, since refresh only shows, hides, enables and disables the button.
    auto* b = new PictureButton(name, plate_art(caption, r.size(), true), parent);
    b->set_disabled_picture(plate_art(caption, r.size(), false));
    b->move(r.topLeft());
    b->setAccessibleName(accessible);
    b->setToolTip(accessible);
    b->setCursor(Qt::PointingHandCursor);
    b->set_press_shift(20);
    b->set_repaint_on_press(true);
    return b;
}

}  // namespace

// ---------------------------------------------------------------- the panel

EnterPanel::EnterPanel(ScreenHost& host, QWidget* parent)
    : ScreenPanel(QStringLiteral("enter_win"), host, parent),
      entry_(std::make_unique<PickEntry>(host.season(), host.platform())) {
    setFixedSize(twips(kPanelWidth), twips(kPanelHeight));
    setFrameShape(QFrame::Panel);
    setFrameShadow(QFrame::Raised);
    setAutoFillBackground(true);
    setFont(sans(8));

    title_ = new QLabel(this);
    title_->setObjectName(QStringLiteral("WhosPicks_lbl"));
    title_->setFont(sans(12));
    title_->setTextFormat(Qt::PlainText);
    title_->setAlignment(Qt::AlignCenter);
    title_->setGeometry(tw(120, 60, kPanelWidth - 240, 360));
    set_colours(title_, kDarkRed, palette().color(QPalette::Window));
    // Undoes the filling that set_colours has just turned on, so the title keeps its text colour
    // and the panel's own background shows behind it.
    title_->setAutoFillBackground(false);

    QGroupBox* home = frame(QStringLiteral("Home Team"), tw(kHomeLeft, kTeamsTop, kTeamsWidth, kTeamsHeight), this);
    QGroupBox* visitor =
        frame(QStringLiteral("Visiting Team"), tw(kVisitorLeft, kTeamsTop, kTeamsWidth, kTeamsHeight), this);
    for (int box = 0; box < kPickBoxes; ++box) {
        // The skipped index leaves a null pointer in picks_, so a loop over all of kPickBoxes has
        // to test for it, as refresh does.
        if (box == kEntryRows) continue;  // there is no Pick(14)
        const bool is_home = box < kVisitorBox;
        const int r = is_home ? box : box - kVisitorBox;
        auto* c = new QCheckBox(is_home ? home : visitor);
        c->setObjectName(QStringLiteral("Pick(%1)").arg(box));
        c->setFont(sans(8));
        // r is the row within the frame, so the home and the visitor box of one game get the same
        // height on the screen.
        c->setGeometry(tw(30, kBoxTop + r * kRowStep, kTeamsWidth - 90, kBoxHeight));
        set_colours(c, kDarkRed, Qt::white);
        c->hide();
        // Any change of the box by the person (a click, Space, a screen reader's toggle); the
        // panel's own drawing sets the boxes with their signals blocked.
        QObject::connect(c, &QCheckBox::toggled, this, [this, box](bool on) { forward([&] { entry_->set_pick(box, on); }); });
        // The filter is needed because a disabled widget ignores mouse presses itself and would
        // never emit toggled; an event filter sees the press first.
        c->installEventFilter(this);  // a click on a locked (disabled) box is told why
        picks_[box] = c;
    }

    tiebreak_box_ = frame(kMondayHeading, tw(kRightLeft, kTeamsTop, kRightWidth, 1110), this);
    for (int i : {0, 1}) {
        monday_[i] = new QLabel(tiebreak_box_);
        monday_[i]->setObjectName(QStringLiteral("monday(%1)").arg(i));
        monday_[i]->setTextFormat(Qt::PlainText);
        monday_[i]->setGeometry(tw(90, 300 + i * 390, 1950, 300));
        set_colours(monday_[i], kDarkRed, palette().color(QPalette::Window));
        monday_[i]->setAutoFillBackground(false);
        scr_[i] = new QLineEdit(tiebreak_box_);
        scr_[i]->setObjectName(QStringLiteral("scr(%1)").arg(i));
        scr_[i]->setGeometry(tw(2100, 270 + i * 390, 630, 330));
        scr_[i]->setAlignment(Qt::AlignCenter);
        scr_[i]->installEventFilter(this);
        // textEdited fires for typing only, not for setText, so the scores that refresh writes are
        // not reported back to the entry as typed ones.
        QObject::connect(scr_[i], &QLineEdit::textEdited, this,
                         [this, i](const QString& t) { forward([&] { entry_->score_changed(i, t); }); });
    }

    QGroupBox* due = frame(QStringLiteral("Picks Due By:"), tw(kRightLeft, 1650, kRightWidth, 630), this);
    picks_due_ = new QLabel(due);
    picks_due_->setObjectName(QStringLiteral("Picksdue(2)"));
    picks_due_->setTextFormat(Qt::PlainText);
    picks_due_->setAlignment(Qt::AlignCenter);
    picks_due_->setGeometry(tw(90, 270, kRightWidth - 180, 300));
    set_colours(picks_due_, kDarkRed, palette().color(QPalette::Window));
    picks_due_->setAutoFillBackground(false);

    // The position in these arrays is also the number cast to QuickPick on a click, so captions,
    // names and the enum must keep one order. The buttons fill two rows of two: index 2 gives
    // column 0 and row 1, at left 5880 and top 3000.
    const char* quick[] = {"Random", "Power", "Line", "Clear"};
    const char* quick_names[] = {"Random picks", "Power index picks", "Picks by the line", "Clear the picks"};
    for (int i = 0; i < 4; ++i) {
        quick_[i] = plate_button(QStringLiteral("RandomBtn(%1)").arg(i), QString::fromLatin1(quick[i]),
                                 QString::fromLatin1(quick_names[i]),
                                 tw(kRightLeft + (i % 2) * 1440, 2430 + (i / 2) * 570, 1380, kButtonHeight), this);
        quick_[i]->set_on_click([this, i] { forward([&] { entry_->quick_pick(static_cast<QuickPick>(i)); }); });
    }
    // As with the quick picks, the index becomes the EntryAction, and refresh uses the same index
    // into submit_visible and submit_enabled. The third button starts at 5880 + 2 x 960 = 7800 and
    // ends at 8700.
    const char* actions[] = {"Submit", "Print", "Leave"};
    const char* action_names[] = {"Submit the picks", "Print a copy of the picks", "Leave the entry screen"};
    for (int i = 0; i < 3; ++i) {
        submit_[i] = plate_button(QStringLiteral("SubmitBtn(%1)").arg(i), QString::fromLatin1(actions[i]),
                                  QString::fromLatin1(action_names[i]), tw(kRightLeft + i * 960, 3660, 900, kButtonHeight),
                                  this);
        submit_[i]->set_on_click([this, i] { forward([&] { entry_->enter_picks(static_cast<EntryAction>(i)); }); });
    }

    // The name panel lies over the pick rows while a name is chosen.
    name_panel_ = new QGroupBox(this);
    name_panel_->setObjectName(QStringLiteral("EnterPlayer"));
    name_panel_->setGeometry(tw(1200, 1200, 3900, 1800));
    name_panel_->setAutoFillBackground(true);
    set_colours(name_panel_, Qt::black, QColor(255, 250, 220));
    name_caption_ = new QLabel(name_panel_);
    name_caption_->setObjectName(QStringLiteral("EnterPlayer_caption"));
    name_caption_->setFont(sans(8));
    name_caption_->setAlignment(Qt::AlignCenter);
    name_caption_->setGeometry(tw(120, 180, 3660, 300));
    player_name_ = new QComboBox(name_panel_);
    player_name_->setObjectName(QStringLiteral("Player_Name"));
    player_name_->setAccessibleName(QStringLiteral("Player name"));
    player_name_->setGeometry(tw(120, 600, 3660, 360));
    player_name_->setMaxVisibleItems(20);
    choose_on_enter_only(player_name_);
    QObject::connect(player_name_, &QComboBox::activated, this, [this](int index) {
        // The name is copied out before the entry runs, because the redraw may clear and refill
        // the list, after which the index could mean another player.
        const QString name = player_name_->itemText(index);
        forward([&] { entry_->choose_name(name); });
    });
    newname_ = new QLineEdit(name_panel_);
    newname_->setObjectName(QStringLiteral("Enter_newname"));
    newname_->setAccessibleName(QStringLiteral("New player name"));
    // Same rectangle as the name list: the two controls share one place, and the entry's visible
    // flags decide which one shows.
    newname_->setGeometry(tw(120, 600, 3660, 360));
    newname_->installEventFilter(this);
    QObject::connect(newname_, &QLineEdit::textEdited, this,
                     [this](const QString& t) { forward([&] { entry_->newname_changed(t); }); });
    join_ = new QPushButton(QStringLiteral("Join the Pool"), name_panel_);
    join_->setObjectName(QStringLiteral("join_btn"));
    join_->setGeometry(tw(120, 1170, 1740, 450));
    QObject::connect(join_, &QPushButton::clicked, this, [this] { forward([&] { entry_->join_clicked(); }); });
    cancel_ = new QPushButton(QStringLiteral("Cancel"), name_panel_);
    cancel_->setObjectName(QStringLiteral("SSCommand5"));
    cancel_->setGeometry(tw(2040, 1170, 1740, 450));
    QObject::connect(cancel_, &QPushButton::clicked, this, [this] { forward([&] { entry_->cancel_clicked(); }); });
    give_mnemonics({join_, cancel_});
    name_panel_->installEventFilter(this);  // Escape is "Cancel"
    name_panel_->hide();

    // Tab reads the screen: the name panel, the games row by row (home team, then
    // visitor), the tiebreaker, the quick picks, the actions.
    std::vector<QWidget*> order{player_name_, newname_, join_, cancel_};
    // Counting rows rather than boxes steps over the unused index, so no null pointer gets into
    // the tab order.
    for (int r = 0; r < kEntryRows; ++r) {
        order.push_back(picks_[r]);
        order.push_back(picks_[r + kVisitorBox]);
    }
    order.insert(order.end(), {scr_[0], scr_[1]});
    order.insert(order.end(), quick_.begin(), quick_.end());
    order.insert(order.end(), submit_.begin(), submit_.end());
    // Each call links one neighbouring pair, so the chain has to be built from front to back. A
    // control added to the panel belongs in order, or Tab will not reach it where the screen
    // suggests.
    for (size_t i = 1; i < order.size(); ++i) QWidget::setTabOrder(order[i - 1], order[i]);

    // What the screen asks of the window.
    entry_->switch_screen = [this](int n, const std::optional<QString>& msg) {
        // The panel hides itself before the host switches, except when the target is this same
        // screen, which would otherwise vanish and have to be shown again.
        if (n != kEnterScreen) hide();
        host_.switch_to(n, msg);
    };
    // Lets the entry show a state in the middle of an event. This goes straight to refresh, and
    // forward still draws once more when the event is over.
    entry_->redraw = [this] { refresh(); };
    entry_->show_week_results = [this] {
        hide();
        host_.show_screen_proc(7);
    };
    entry_->open_print_dialog = [this] { host_.open_print_dialog(); };
}

EnterPanel::~EnterPanel() = default;

// Going through forward makes the first drawing follow show_enter; the panel becomes visible in
// that refresh if the entry's screen says so.
void EnterPanel::run() { forward([&] { entry_->show_enter(); }); }

// Input that arrives while refresh is changing widgets is dropped, not queued: it comes from the
// drawing, and acting on it would change the state being drawn. Every new handler should go
// through here, or its result will not appear.
void EnterPanel::forward(const std::function<void()>& f) {
    if (refreshing_) return;
    f();
    refresh();
}

// Copies the whole state each time, whatever the event was. The order matters near the end: the
// panel and its controls are shown and enabled before the focus is set, because a hidden or
// disabled control is refused the focus.
void EnterPanel::refresh() {
    refreshing_ = true;
    const EntryScreen& ui = entry_->screen();

    title_->setText(ui.title);
    title_->setVisible(ui.title_visible);
    for (int box = 0; box < kPickBoxes; ++box) {
        QCheckBox* c = picks_[box];
        if (!c) continue;
        const PickBox& b = ui.picks[box];
        const QSignalBlocker block(c);
        c->setText(b.caption);
        // Named with its game, visitor at home team.
        const bool is_home = box < kVisitorBox;
        // The opponent is the box in the same row of the other column: home box 3 pairs with box 3
        // + kVisitorBox. For home team A and visitor B the two boxes are read as "A, B at A" and
        // "B, B at A".
        const QString& other = ui.picks[is_home ? box + kVisitorBox : box - kVisitorBox].caption;
        c->setAccessibleName(b.caption.isEmpty() ? QString()
                                                 : QStringLiteral("%1, %2 at %3")
                                                       .arg(b.caption, is_home ? other : b.caption,
                                                            is_home ? b.caption : other));
        c->setChecked(b.ticked);
        c->setVisible(b.visible);
        // Two separate reasons can disable a box, the whole team area being off or its own game
        // having started. Only the second gives it the grey text and the explanation.
        c->setEnabled(ui.teams_enabled && !b.locked);
        // A box whose game has started is greyed and says why.
        const QString why = b.locked ? kGameStarted : QString();
        if (c->toolTip() != why) c->setToolTip(why);
        if (c->accessibleDescription() != why) c->setAccessibleDescription(why);
        // The whole box turns red while its row has no pick; its check mark stays white.
        const QColor back = b.red ? kMarkRed : QColor(Qt::white);
        const QColor text = b.locked ? kLockedGrey : kDarkRed;
        // The box's own palette is the record of what was last drawn, so an unchanged box is not
        // restyled after each key or click.
        const bool back_changed = c->palette().color(QPalette::Window) != back;
        if (back_changed || c->palette().color(QPalette::WindowText) != text) {
            set_colours(c, text, back);
            // set_colours has put the background into Base as well, so white has to be restored
            // after it and not before.
            QPalette pal = c->palette();
            pal.setColor(QPalette::Base, Qt::white);
            c->setPalette(pal);
            // A style sheet overrides the palette, so once a box has one it must be rewritten on
            // any colour change. A box that goes from dark red to grey on white and never was red
            // needs no sheet; one that was red and is then locked would keep its old text colour
            // without the second test.
            if (back_changed || !c->styleSheet().isEmpty())
                c->setStyleSheet(QStringLiteral("QCheckBox { background-color: %1; color: %2; }")
                                     .arg(back.name(), text.name()));
        }
    }
    tiebreak_box_->setTitle(ui.tiebreak_heading);
    monday_[0]->setText(ui.monday_home);
    monday_[1]->setText(ui.monday_visitor);
    for (int i : {0, 1}) {
        const QSignalBlocker block(scr_[i]);
        // Setting a text moves the cursor to the end and drops the selection, so equal text is
        // left alone and a person typing in the middle of the box keeps their place.
        if (scr_[i]->text() != ui.scr[i]) scr_[i]->setText(ui.scr[i]);
        scr_[i]->setEnabled(ui.scores_enabled);
        scr_[i]->setAccessibleName(QStringLiteral("Tiebreaker score, ") +
                                   (i == 0 ? ui.monday_home : ui.monday_visitor));
    }
    picks_due_->setText(ui.picks_due);
    for (PictureButton* b : quick_) {
        b->setVisible(ui.quick_visible);
        b->setEnabled(ui.quick_enabled);
    }
    for (int i = 0; i < 3; ++i) {
        submit_[i]->setVisible(ui.submit_visible[i]);
        submit_[i]->setEnabled(ui.submit_enabled[i]);
    }

    name_caption_->setText(ui.name_caption);
    {
        const QSignalBlocker block(player_name_);
        // The list is rebuilt only when the names differ, since clearing it also loses the current
        // item and the state of an open list.
        QStringList items;
        for (int i = 0; i < player_name_->count(); ++i) items << player_name_->itemText(i);
        if (items != ui.player_names) {
            player_name_->clear();
            player_name_->addItems(ui.player_names);
        }
        // A text that is not among the names gives -1, which selects nothing and lets the
        // placeholder show.
        const int at = ui.player_names.indexOf(ui.player_name_text);
        player_name_->setPlaceholderText(kFindName);
        player_name_->setCurrentIndex(at);
        // A 12-character name shows whole in the list.
        const int widest = player_name_->fontMetrics().horizontalAdvance(QStringLiteral("WWWWWWWWWWWW"));
        player_name_->view()->setMinimumWidth(widest + 40);
    }
    player_name_->setVisible(ui.player_name_visible);
    {
        const QSignalBlocker block(newname_);
        if (newname_->text() != ui.newname_text) newname_->setText(ui.newname_text);
    }
    newname_->setVisible(ui.newname_visible);
    newname_->setEnabled(ui.newname_enabled);
    join_->setVisible(ui.join_visible);
    QFont jf = join_->font();
    jf.setBold(ui.join_bold);
    join_->setFont(jf);
    name_panel_->setVisible(ui.name_panel_visible);
    name_panel_->raise();

    // The screen's name: whose entry is open, for which week.
    setAccessibleName(ui.player.isEmpty() || ui.name_panel_visible
                          ? QStringLiteral("Enter Pool Picks")
                          : QStringLiteral("Enter Pool Picks for %1 - %2").arg(ui.player, host_.season().week_text));
    if (ui.visible) {
        // Centres the panel with an offset and keeps its height on the window: at a window width
        // of 12325 twips the left edge is (12325 + 525 - 8850) / 2 = 2000.
        move(twips((host_.window_width_twips() + 525 - kPanelWidth) / 2), y());
        show();
        raise();
    } else {
        hide();
    }
    // The focus and the selection of its first characters.
    QWidget* focus = nullptr;
    switch (ui.focus) {
    case EntryFocus::NewName: focus = newname_; break;
    case EntryFocus::HomeScore: focus = scr_[0]; break;
    case EntryFocus::VisitorScore: focus = scr_[1]; break;
    case EntryFocus::PlayerName: focus = player_name_; break;
    case EntryFocus::FirstPick: focus = picks_[0]; break;
    case EntryFocus::None: break;
    }
    // The entry counts its focus requests and the panel remembers the last count it saw. With 4 in
    // the entry and 3 here the focus moves once; the next drawing finds 4 and 4 and leaves the
    // focus where the person has put it.
    const bool moved = ui.focus_moves != focus_moves_;
    // Stored even if the control cannot take the focus now, so an old request does not pull the
    // focus away later, when the control becomes available.
    focus_moves_ = ui.focus_moves;
    if (moved && focus && focus->isVisible() && focus->isEnabled()) {
        focus->setFocus(Qt::OtherFocusReason);
        // Only text boxes have a selection to set; for a pick box or the name list the cast gives
        // null and the focus alone moves.
        if (auto* box = qobject_cast<QLineEdit*>(focus)) box->setSelection(0, ui.selected);
    }
    // Must be reached on every way out of refresh: with the flag left set, forward would ignore
    // all further input. It comes after the focus change so that events raised by that are dropped
    // too.
    refreshing_ = false;
}

// Handles what the widgets' signals do not report: presses on locked boxes, Escape in the name
// panel, and Enter or a click in the text boxes. Returning true keeps the event from the widget;
// the rest goes on to ScreenPanel.
bool EnterPanel::eventFilter(QObject* o, QEvent* e) {
    if (e->type() == QEvent::MouseButtonPress) {
        const auto it = std::find(picks_.begin(), picks_.end(), o);
        if (it != picks_.end() && !(*it)->isEnabled()) {
            const int box = static_cast<int>(it - picks_.begin());
            if (entry_->screen().picks[box].locked) {
                // Asks for the opposite of the present tick, as a click on an enabled box would,
                // and leaves the answer to the entry. The refresh that follows draws whatever the
                // entry then holds.
                forward([&] { entry_->set_pick(box, !entry_->screen().picks[box].ticked); });
                return true;
            }
        }
    }
    // Escape in the name panel (the key comes up from the control that has the focus)
    // closes it as its "Cancel" does.
    if (o == name_panel_ && e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == Qt::Key_Escape) {
        // Going through the button runs the same handler as a mouse click. The key is swallowed
        // even when the button is hidden or disabled, so Escape does not travel further up from
        // the name panel.
        if (cancel_->isVisible() && cancel_->isEnabled()) cancel_->click();
        return true;
    }
    // 0 and 1 are the two score boxes and -1 is anything else; past the next line -1 can only mean
    // the new-name box.
    const int score = o == scr_[0] ? 0 : o == scr_[1] ? 1 : -1;
    if (score < 0 && o != newname_) return ScreenPanel::eventFilter(o, e);
    if (e->type() == QEvent::KeyPress) {
        const auto* k = static_cast<QKeyEvent*>(e);
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            // The key itself is swallowed.
            if (score >= 0) forward([&] { entry_->score_enter(score); });
            else forward([&] { entry_->newname_enter(); });
            return true;
        }
    } else if (e->type() == QEvent::MouseButtonRelease) {
        // A click into the box selects its first characters once the click has placed the cursor.
        if (score >= 0) forward([&] { entry_->score_clicked(score); });
        else forward([&] { entry_->newname_clicked(); });
    }
    // A mouse release is handled above but not swallowed, so the text box still gets it and can
    // finish its own click.
    return ScreenPanel::eventFilter(o, e);
}

}  // namespace o97
