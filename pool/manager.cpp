/*
 * Runs the pool manager's screen without touching widgets: user actions arrive as method calls,
 * which change the screen state scr_ and the Season, then call notify() so that the view redraws.
 * Opening passes through the password panel when a password is set and ends in show_man, which
 * rebuilds the whole screen from the Season. Whether a password is set also decides which lock
 * controls are enabled. Questions go through the platform's message seam, while printing, screen
 * switching and hiding scores go through callbacks that may be unset.
 */
#include "pool/manager.h"

#include "data/backup.h"
#include "data/password.h"
#include "data/replay.h"
#include "pool/players.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace o97 {

namespace {

const QString kPasswordCaption = QString(63, QChar(' ')) + QStringLiteral("Enter Your Password");
const QString kChangeAName = QStringLiteral("Change a name");
const QString kNoUnpaid = QStringLiteral("No unpaid entries");
const QString kBlankTitle = QStringLiteral(" ");

void set_week_cell(Season& s, int cell, bool on) {
    s.pool[s.cur_week][cell] = TaggedValue::int16(on ? 1 : 0);
}

}  // namespace

const QStringList& deadline_days() {
    static const QStringList days = {QStringLiteral("Tuesday"), QStringLiteral("Wednesday"),
                                     QStringLiteral("Thursday"), QStringLiteral("Friday"),
                                     QStringLiteral("Saturday")};
    return days;
}

// The season's flag and the current week's cell change together here. A tick equal to the flag
// returns early and leaves the cell untouched.
void set_entry_lock_box(Season& s, bool ticked) {
    if (s.poolman_lockentryscreen == ticked) return;
    s.poolman_lockentryscreen = ticked;
    set_week_cell(s, pool_cell::entry_locked, ticked);
}

void set_scores_lock_box(Season& s, bool ticked) {
    if (s.poolman_lockscores == ticked) return;
    s.poolman_lockscores = ticked;
    set_week_cell(s, pool_cell::scores_locked, ticked);
}

// poolman_setday is an index into deadline_days, so Thursday, index 2, falls two days after the
// week's date.
QDate deadline_date(const Season& s) { return s.week_dates[s.cur_week].addDays(s.poolman_setday); }

QString entry_picks_due_text(const Season& s, int w, ClockSeam& clock) {
    const QString day = deadline_day(s, w);
    const int offset = static_cast<int>(deadline_days().indexOf(day));
    // The plain text serves when there is no replay, when the stored day is not one of the five,
    // or when the week is outside the selector.
    if (!s.replayed || offset < 0 || w < 0 || w >= kSelectorWeeks) return picks_due_text(s, w);
    // The distance from the replay's today to the deadline is laid onto the real calendar: a
    // deadline three replay days ahead shows as the real date plus three.
    const QDate real = clock.real_today().addDays(clock.today().daysTo(s.week_dates[w].addDays(offset)));
    return day + real.toString(QStringLiteral(" d MMM yyyy")) + QStringLiteral("/$") + week_fee_cell(s, w).to_text();
}

void lift_entry_lock_for_deadline(Season& s) {
    if (s.today < deadline_date(s)) set_entry_lock_box(s, false);
}

void sort_names(QStringList& names) {
    // Case is ignored first and only breaks ties, so "Bob" and "bob" stand together in a fixed
    // order, capital first.
    std::stable_sort(names.begin(), names.end(), [](const QString& a, const QString& b) {
        const int c = a.compare(b, Qt::CaseInsensitive);
        return c != 0 ? c < 0 : a < b;
    });
}

PoolManager::PoolManager(Season& s, Platform& p) : s_(s), p_(p) { scr_.password.caption = kPasswordCaption; }

void PoolManager::notify() {
    if (changed) changed();
}

void PoolManager::set_focus(ManFocus f) {
    const ManFocus old = scr_.focus;
    // The new focus is stored before the fee check below runs, because fee_changed may set it back
    // to Fee when the text is not a number. After this call the focus can therefore differ from f.
    scr_.focus = f;
    focus_now_ = true;
    // Leaving the fee box runs its check.
    if (old == ManFocus::Fee && f != ManFocus::Fee) fee_lost_focus();
}

// Reading lowers the flag, so a request to select the fee text is answered once and later redraws
// get 0 and leave the user's selection alone. The two methods below hand over their requests the
// same way.
int PoolManager::take_fee_selection() {
    const bool now = scr_.fee_select_now;
    scr_.fee_select_now = false;
    return now ? 3 : 0;
}

bool PoolManager::take_focus_request() {
    const bool now = focus_now_;
    focus_now_ = false;
    return now;
}

int PoolManager::take_password_selection() {
    const bool now = scr_.password.select_now;
    scr_.password.select_now = false;
    return now ? scr_.password.selected : 0;
}

// ---------------------------------------------------------------- opening

void PoolManager::open() {
    if (!password_set(s_)) {
        show_man();
        return;
    }
    PasswordPanel& pw = scr_.password;
    pw.shown = true;
    pw.caption = kPasswordCaption;
    pw.text = QStringLiteral(" ");
    pw.selected = 6;
    pw.select_now = true;
    // Tells password_enter to check the typed text instead of taking it as a new password.
    s_.password_change = false;
    set_focus(ManFocus::PasswordBox);
    notify();
}

// Rebuilds the screen from the Season, and is also used to refresh it after printing. The order
// matters: the fee and deadline are loaded first because the deadline check at the end reads them,
// and each list is refilled before its caption, which depends on whether the list is empty.
void PoolManager::show_man() {
    // 1. Captions in normal weight: the panel's look.
    // 2. The week's fee and deadline, through the boxes' change handling.
    fee_changed(week_fee_cell(s_, s_.cur_week).to_text());
    const int day = static_cast<int>(deadline_days().indexOf(deadline_day(s_, s_.cur_week)));
    if (day >= 0) setday_chosen(day);
    // 3-4.
    apply_lock_controls();
    scr_.changename.set_text(kChangeAName);
    scr_.print.shown = false;
    scr_.backup.shown = false;
    // 5.
    if (switch_to_screen) switch_to_screen();
    // Set after the callback, which thus runs while cur_screen still holds its earlier value.
    s_.cur_screen = kManagerScreen;
    // 6-8.
    refill_unlock_list();
    scr_.unlockentry.set_text(scr_.unlockentry.items.isEmpty() ? QStringLiteral("No entries locked")
                                                             : QStringLiteral("Locked entries"));
    refill_name_list();
    scr_.changename.set_text(kChangeAName);
    refill_paid_list();
    scr_.entrypaid.set_text(scr_.entrypaid.items.isEmpty() ? kNoUnpaid : QStringLiteral("Unpaid entries"));
    // 9.
    scr_.shown = true;
    // The view is brought up to date before it is presented, and the deadline question comes last
    // so that it appears over a finished screen.
    notify();
    if (present) present();
    // 10.
    deadline_check();
}

// Asks only when a password is set and the entry screen is not locked yet. The deadline day itself
// still counts as open: with a deadline of the 10th, the question first comes on the 11th.
void PoolManager::deadline_check() {
    if (!password_set(s_) || s_.poolman_lockentryscreen) return;
    const QDate today = p_.clock ? p_.clock->today() : s_.today;
    if (!(today > deadline_date(s_))) return;
    const QString text = QStringLiteral("The entry deadline for ") + QString::number(s_.cur_week + 1) +
                         QStringLiteral(" has passed.  Do you want to lock the Entry screen?");
    if (p_.messages->ask(text, Buttons::YesNo, Icon::Exclamation, QStringLiteral("Warning")) == Answer::Yes) {
        set_entry_lock_box(s_, true);
        notify();
    }
}

// Entry 0 is "Off" and the weeks follow in order. selector_text counts weeks from 0, hence w - 1.
QStringList replay_choices() {
    QStringList c{QStringLiteral("Off")};
    for (int w = kFirstReplayWeek; w <= kLastReplayWeek; ++w) c << selector_text(w - 1);
    return c;
}

// Reads the replay file again each time, so the control shows what is stored, not what was last
// clicked. An unreadable file takes precedence over the other two status texts.
void PoolManager::refresh_replay() {
    ReplayControl& r = scr_.replay;
    r.enabled = password_set(s_);
    const ReplayFile file = read_replay_file(s_.app_path);
    const QDate real = p_.clock ? p_.clock->real_today() : s_.today;
    // The week the replay has reached this real week, not the one it was started on.
    r.chosen = file.replay ? replay_week(s_, replay_today(*file.replay, real)) - 1 : 0;
    if (!file.error.isEmpty()) r.status = QStringLiteral("The replay file cannot be read");
    else if (!file.replay) r.status = QStringLiteral("No replay: today's date");
    else r.status = replay_now_text(*file.replay, real);
}

void PoolManager::replay_chosen(int index) {
    if (!scr_.replay.enabled || index < 0 || index >= replay_choices().size()) return;
    // Entry 1 is week 2, and refresh_replay turns the week back with week - 1. Both agree with
    // replay_choices only while kFirstReplayWeek is 2.
    const int week = index == 0 ? 0 : index + 1;
    const QDate real = p_.clock ? p_.clock->real_today() : s_.today;
    // For "Off" the first week merely gives r a usable value; it is neither shown nor written.
    const Replay r = start_replay(week == 0 ? kFirstReplayWeek : week, real);
    const QString format = QStringLiteral("d MMM yyyy");
    const QString text =
        week == 0 ? QStringLiteral("End the replay?  From the next start Oddsmith 97 runs on today's date; the "
                                   "scores revealed so far stay.")
                  : QStringLiteral("Make Week %1 the current week from Tuesday %2 to Monday %3, and one week more "
                                   "every week after?  The replay starts the next time Oddsmith 97 starts, and "
                                   "the scores of the games already played are then filled in.")
                        .arg(week, 2, 10, QChar('0'))
                        .arg(r.tuesday.toString(format), r.tuesday.addDays(6).toString(format));
    if (p_.messages->ask(text, Buttons::OKCancel, Icon::Question, QStringLiteral("Replay")) == Answer::OK) {
        QString error;
        // Read before the write below replaces it: the old replay is needed to see whether time
        // moved back, and to be restored if hiding fails.
        const ReplayFile old = read_replay_file(s_.app_path);
        const bool done = week == 0 ? remove_replay_file(s_.app_path, &error) : write_replay_file(s_.app_path, r, &error);
        if (!done) p_.messages->ask(error, Buttons::OK, Icon::Exclamation, QStringLiteral("Replay"));
        // Moved back: what the replay had revealed for the days now ahead is hidden again.
        const QDate today = replay_today(r, real);
        // If the old replay stood at 20 October and the new one stands at 6 October, hide_revealed
        // is called with those two dates, the earlier first. A move forward or a first replay
        // hides nothing.
        if (done && week != 0 && old.replay && today < replay_today(*old.replay, real) && hide_revealed) {
            QStringList hidden;
            if (!hide_revealed(today, replay_today(*old.replay, real), &hidden, &error)) {
                // Puts the old file back, so the replay stays where it was when the scores could
                // not be hidden.
                if (old.replay) write_replay_file(s_.app_path, *old.replay, nullptr);
                p_.messages->ask(QStringLiteral("The replay was left as it was: ") + error, Buttons::OK,
                                 Icon::Exclamation, QStringLiteral("Replay"));
            } else if (!hidden.isEmpty()) {
                p_.messages->ask(QStringLiteral("Hidden again:\n\n") + hidden.join(QLatin1Char('\n')), Buttons::OK,
                                 Icon::Information, QStringLiteral("Replay"));
            }
        }
    }
    // Runs after a cancel or a failure too, so the control falls back from the clicked entry to
    // the stored replay.
    refresh_replay();
    notify();
}

// Brings the locks and their controls in line with whether a password is set. With one, the scores
// lock is ticked again at each call and the entry lock follows the week's stored state; without
// one, both are lifted and batch entry ends. It must run after any change of password, as
// password_enter does.
void PoolManager::apply_lock_controls() {
    refresh_replay();
    const bool on = password_set(s_);
    if (on) {
        set_scores_lock_box(s_, true);
        set_entry_lock_box(s_, entry_locked(s_, s_.cur_week));
    } else {
        set_scores_lock_box(s_, false);
        set_entry_lock_box(s_, false);
        // Unticking asks no question, so this cannot bring up a message box.
        if (s_.batch_entry) batch_clicked(false);
    }
    scr_.lockscores_enabled = on;
    scr_.lockentry_enabled = on;
    scr_.unlock_panel_enabled = on;
    scr_.batch_enabled = on;
    scr_.unlockentry.enabled = on;
    notify();
}

namespace {
// The names of players 0..N-1 that pass keep, sorted as a sorted list box shows them.
template <typename Keep>
QStringList sorted_names(const Season& s, Keep keep) {
    QStringList names;
    const int n = player_count(s);
    // The second bound keeps the index within the player slots even if the count is larger.
    for (int p = 0; p < n && p < kPlayerSlots; ++p)
        if (keep(p)) names << s.users[p];
    sort_names(names);
    return names;
}
}  // namespace

// The three lists hold names only, not row numbers. A choice finds its player by name again, so
// the lists must be refilled when a name changes.
void PoolManager::refill_unlock_list() {
    scr_.unlockentry.items = sorted_names(s_, [&](int p) { return is_locked_entry(s_, p, s_.cur_week); });
}

void PoolManager::refill_paid_list() {
    scr_.entrypaid.items = sorted_names(s_, [&](int p) { return is_unpaid_entry(s_, p, s_.cur_week); });
}

void PoolManager::refill_name_list() {
    scr_.changename.items = sorted_names(s_, [](int) { return true; });
}

// ---------------------------------------------------------------- password panel

void PoolManager::change_password() {
    PasswordPanel& pw = scr_.password;
    pw.shown = true;
    // A password that is set is stood in for by four masked blanks and is not shown. Without one,
    // the word for "no password" is shown in plain text.
    if (password_set(s_)) {
        pw.masked = true;
        pw.text = QStringLiteral("    ");
    } else {
        pw.masked = false;
        pw.text = kNoPassword;
    }
    pw.caption = kPasswordCaption;
    // Starting again drops a first typing that was never confirmed.
    pw.confirming = false;
    pending_password_.clear();
    pw.selected = 6;
    pw.select_now = true;
    s_.password_change = true;
    set_focus(ManFocus::PasswordBox);
    notify();
}

void PoolManager::password_clicked() {
    scr_.password.selected = 6;
    scr_.password.select_now = true;
    scr_.password.masked = true;
    notify();
}

void PoolManager::password_typed(const QString& text) {
    // The cut applies to both typings of a new password, so an overlong one still matches itself
    // when repeated.
    scr_.password.text = text.left(kPasswordMaxLength);
    scr_.password.masked = true;
    notify();
}

void PoolManager::close_password_panel() {
    scr_.password.shown = false;
    scr_.password.confirming = false;
    scr_.password.caption = kPasswordCaption;
    pending_password_.clear();
    // The focus is cleared directly, not through set_focus, so the view gets no request to move
    // the keyboard focus.
    if (scr_.focus == ManFocus::PasswordBox) scr_.focus = ManFocus::None;
    notify();
}

// Enter means one of two things, by password_change. For a new password the first Enter keeps the
// text in pending_password_ and leaves the panel open; the second compares, asks for confirmation
// and stores it. Otherwise the text is checked and a match opens the manager.
void PoolManager::password_enter() {
    if (!scr_.password.shown) return;
    // The typed text goes no further than the hash and this comparison.
    const QString typed = scr_.password.text;
    if (s_.password_change) {
        PasswordPanel& pw = scr_.password;
        // A new password is typed twice, so that a typo cannot lock the Pool Master out;
        // "none", which removes the password, once.
        if (!pw.confirming && typed != kNoPassword) {
            pending_password_ = typed;
            pw.confirming = true;
            pw.caption = kPasswordAgainCaption;
            pw.text = QStringLiteral(" ");
            pw.masked = true;
            pw.selected = 6;
            pw.select_now = true;
            set_focus(ManFocus::PasswordBox);
            notify();
            return;
        }
        // Once confirming, "none" is compared like any other text, so it does not remove the
        // password at this stage.
        if (pw.confirming && typed != pending_password_) {
            close_password_panel();
            p_.messages->ask(kPasswordsDiffer, Buttons::OK, Icon::Exclamation, QStringLiteral("Change Password?"));
            return;
        }
        if (p_.messages->ask(QStringLiteral("Really Change Your Password?"), Buttons::OKCancel, Icon::Question,
                             QStringLiteral("Change Password?")) == Answer::OK) {
            set_password(s_, typed);
            // Setting or removing the password changes which locks apply, so they are worked out
            // again at once.
            apply_lock_controls();
        }
        close_password_panel();
        return;
    }
    const bool ok = !password_set(s_) || check_password(s_, typed);
    close_password_panel();
    // A password that does not match only closes the panel, with no message.
    if (ok) show_man();
}

void PoolManager::password_enter_escape() {
    apply_lock_controls();
    close_password_panel();
}

void PoolManager::password_cancel() { close_password_panel(); }

// ---------------------------------------------------------------- fee and deadline

void PoolManager::fee_clicked() {
    scr_.fee_select_now = true;
    notify();
}

// The text is kept in the box as typed, but only a number above zero reaches the week's fee cell:
// "5" stores 5.0, while "0" or "-2" leaves the old fee without a message. Text that is not a
// number brings a message and returns the focus to the box with a request to select it.
void PoolManager::fee_changed(const QString& text) {
    scr_.fee_text = text;
    const auto v = parse_number_text(text);
    if (!v) {
        p_.messages->ask(QStringLiteral("Numbers only, please!"), Buttons::OK, Icon::None, kDefaultTitle);
        scr_.fee_select_now = true;
        scr_.focus = ManFocus::Fee;
        focus_now_ = true;
    } else if (*v > 0) {
        // The picks-due text is built from the week's fee and deadline wherever it is shown.
        s_.pool[s_.cur_week][pool_cell::fee] = TaggedValue::dbl(*v);
    }
    notify();
}

void PoolManager::fee_lost_focus() { fee_changed(scr_.fee_text); }

void PoolManager::fee_enter() {
    const QString text = scr_.fee_text;
    const auto v = parse_number_text(text);
    if (v && *v > 0) s_.pool[s_.cur_week][pool_cell::fee] = TaggedValue::dbl(*v);
    else if (!v && !text.isEmpty())
        p_.messages->ask(QStringLiteral("Sorry, numbers only!"), Buttons::OK, Icon::Question, kDefaultTitle);
    // If the fee box had the focus, this also runs fee_changed on the same text, which can take
    // the focus back.
    set_focus(ManFocus::Screen);
    notify();
}

// The index, used for deadline_date, and the day's name, kept in the week's cell, must be set
// together. An index outside the list, such as -1 for no choice, changes nothing.
void PoolManager::setday_chosen(int index) {
    if (index < 0 || index >= deadline_days().size()) return;
    s_.poolman_setday = index;
    s_.pool[s_.cur_week][pool_cell::deadline_day] = TaggedValue::text(deadline_days()[index]);
    notify();
}

// ---------------------------------------------------------------- check boxes

void PoolManager::lockentry_clicked(bool ticked) {
    set_entry_lock_box(s_, ticked);
    notify();
}

void PoolManager::lockscores_clicked(bool ticked) {
    set_scores_lock_box(s_, ticked);
    notify();
}

void PoolManager::batch_clicked(bool ticked) {
    s_.batch_entry = ticked;
    // The paid question is put only on ticking; unticking leaves batch_paid as it was.
    if (ticked)
        s_.batch_paid = p_.messages->ask(QStringLiteral("Mark entries as paid?"), Buttons::YesNo, Icon::Question,
                                         QStringLiteral("Mark all batch entries paid?")) == Answer::Yes;
    notify();
}

// ---------------------------------------------------------------- name lists

void PoolManager::entrypaid_chosen(const QString& name) {
    const QString text = password_set(s_) ? QStringLiteral("Lock ") + name + QStringLiteral("'s entry and mark it paid?")
                                          : QStringLiteral("Mark ") + name + QStringLiteral("'s entry paid?");
    if (p_.messages->ask(text, Buttons::OKCancel, Icon::Question, kBlankTitle) == Answer::OK) {
        // A name that no longer finds a player writes nothing, but the lists are still refilled.
        if (const auto row = find_player(s_, name)) {
            set_pick_text(s_, *row, field::entry_paid, s_.cur_week, QStringLiteral("1"));
            set_pick_text(s_, *row, field::entry_lock, s_.cur_week, QStringLiteral("1"));
        }
        s_.reset_entry = true;
        // Both lists are refilled because the two cells just written belong to the paid state and
        // the lock.
        refill_paid_list();
        refill_unlock_list();
        scr_.unlockentry.set_text(scr_.unlockentry.items.isEmpty() ? QStringLiteral("No locked entries")
                                                                 : QStringLiteral("Locked entries"));
    }
    // Outside the condition, so that after a cancel the box shows its caption again and not the
    // chosen name.
    scr_.entrypaid.set_text(scr_.entrypaid.items.isEmpty() ? kNoUnpaid : QStringLiteral("Unpaid entries"));
    notify();
}

void PoolManager::unlockentry_chosen(const QString& name) {
    const auto row = find_player(s_, name);
    // The entry is set to "2" before the question is asked and stays so on OK; any other answer
    // writes "1" back. While the box is open the entry thus already holds the unlocked value.
    if (row) set_pick_text(s_, *row, field::entry_lock, s_.cur_week, QStringLiteral("2"));
    if (p_.messages->ask(QStringLiteral("Unlock ") + name + QStringLiteral("'s entry?"), Buttons::OKCancel,
                         Icon::Question, kBlankTitle) != Answer::OK &&
        row)
        set_pick_text(s_, *row, field::entry_lock, s_.cur_week, QStringLiteral("1"));
    refill_unlock_list();
    scr_.unlockentry.set_text(scr_.unlockentry.items.isEmpty() ? QStringLiteral("No entries locked") : QStringLiteral("Locked entries"));
    notify();
}

// A click opens the list only while the box shows its prompt. Once a name stands there, a click is
// for editing it.
bool PoolManager::changename_opens_on_click() const { return scr_.changename.text == kChangeAName; }

void PoolManager::changename_chosen(const QString& name) {
    if (name.isEmpty()) {
        scr_.changename.set_text(kChangeAName);
    } else {
        // Kept apart from the box's text, which typing the new name overwrites; changename_enter
        // needs it to find the player.
        old_name_ = name;
        scr_.changename.set_text(name);
    }
    notify();
}

// Checks the new name in turn: taken, too long, not storable. Each refusal returns with the typed
// text still in the box and old_name_ kept, so the user can correct it and press Enter again. Only
// a name that passes all three leads to the question.
void PoolManager::changename_enter(const QString& typed) {
    scr_.changename.set_text(typed);
    if (name_taken(s_, typed)) {
        p_.messages->ask(QStringLiteral("Try a different name.  This one is taken."), Buttons::OK, Icon::Exclamation,
                         typed);
        notify();
        return;
    }
    // Twelve characters pass and thirteen are refused.
    if (typed.size() > 12) {
        p_.messages->ask(QStringLiteral("Sorry, but player names are limited to 12 letters.  Please re-enter."),
                         Buttons::OK, Icon::Information, QStringLiteral("Change Name?"));
        notify();
        return;
    }
    if (!name_storable(typed)) {
        p_.messages->ask(kNameNotStorable, Buttons::OK, Icon::Exclamation, QStringLiteral("Change Name?"));
        notify();
        return;
    }
    if (p_.messages->ask(QStringLiteral("Change ") + old_name_ + QStringLiteral(" to ") + typed + QStringLiteral("?"),
                         Buttons::OKCancel, Icon::Question, QStringLiteral("Change Name?")) == Answer::OK) {
        // The row is looked up by the old name, so the rename changes the name in place and the
        // player keeps the same row.
        if (const auto row = find_player(s_, old_name_)) s_.users[*row] = typed;
        refill_name_list();
        // The paid and locked lists show the new name too: choosing the old one there
        // would find no player.
        refill_paid_list();
        refill_unlock_list();
        s_.reset_entry = true;
    }
    // Reached after OK and after a cancel: either way the box goes back to its prompt.
    scr_.changename.set_text(kChangeAName);
    set_focus(ManFocus::Screen);
    notify();
}

// ---------------------------------------------------------------- print menu

void PoolManager::print_menu_open() {
    // Both ticks are cleared at each opening, so an earlier choice is not printed again by
    // accident.
    scr_.print.unpaid = false;
    scr_.print.blank = false;
    scr_.print.shown = true;
    set_focus(ManFocus::PrintUnpaid);
    notify();
}

// Index 0 is the unpaid list and 2 the blank sheet; other indexes only cause a redraw.
void PoolManager::print_box_clicked(int index, bool ticked) {
    if (index == 0) scr_.print.unpaid = ticked;
    else if (index == 2) scr_.print.blank = ticked;
    notify();
}

void PoolManager::print_menu_cancel() {
    scr_.print.shown = false;
    notify();
}

void PoolManager::print_menu_print() {
    // With nothing ticked, or with the printer choice cancelled just below, the menu stays open
    // and keeps its ticks.
    if (!scr_.print.unpaid && !scr_.print.blank) {
        p_.messages->ask(QStringLiteral("No Items Selected!"), Buttons::OK, Icon::None, kDefaultTitle);
        return;
    }
    if (choose_printer && !choose_printer()) return;
    if (scr_.print.unpaid) {
        // The caption serves as the test for an empty list, so it must be exactly kNoUnpaid
        // whenever entrypaid has no items; show_man and entrypaid_chosen set it so.
        if (scr_.entrypaid.text == kNoUnpaid) {
            scr_.print.shown = false;
            notify();
            p_.messages->ask(kNoUnpaid, Buttons::OK, Icon::Exclamation, QStringLiteral("Nothing to print!"));
            return;
        }
        if (p_.pointer) p_.pointer->set_busy(true);
        if (print_unpaid) print_unpaid();
    }
    if (scr_.print.blank) {
        if (p_.pointer) p_.pointer->set_busy(true);
        if (print_blank_sheet) print_blank_sheet();
    }
    scr_.print.shown = false;
    // One reset serves both jobs, since the pointer is left busy between them.
    if (p_.pointer) p_.pointer->set_busy(false);
    show_man();
}

// ---------------------------------------------------------------- backup panel

void PoolManager::select_app_drive() {
    select_drive_of(s_.app_path);
    dir_chosen(s_.app_path);
}

// Picks the volume with the longest root that contains the path. With roots "/" and "/media/usb",
// the path "/media/usb/pool" matches both, and the second wins with length 10 against 1. When none
// matches, drive stays -1.
void PoolManager::select_drive_of(const QString& path) {
    BackupPanel& b = scr_.backup;
    // Both sides are made canonical so that a path reached through a symbolic link still matches
    // its volume's root.
    const QString app = QFileInfo(path).canonicalFilePath();
    b.drive = -1;
    int best = -1;
    for (int i = 0; i < int(b.drives.size()); ++i) {
        QString root = QFileInfo(b.drives[i].root).canonicalFilePath();
        if (root.isEmpty()) continue;
        // The closing slash keeps "/media/usb" from matching "/media/usb2".
        const QString prefix = root.endsWith('/') ? root : root + '/';
        if ((app == root || app.startsWith(prefix)) && root.size() > best) {
            best = int(root.size());
            b.drive = i;
        }
    }
}

void PoolManager::backup_open() {
    BackupPanel& b = scr_.backup;
    b.shown = true;
    // The volumes are listed afresh at each opening, so a disk added since the last time appears.
    // The redraw comes from dir_chosen, at the end of select_app_drive.
    b.drives = p_.volumes ? p_.volumes->volumes() : std::vector<Volume>{};
    select_app_drive();
}

void PoolManager::drive_chosen(int index) {
    BackupPanel& b = scr_.backup;
    if (index < 0 || index >= int(b.drives.size())) return;
    b.drive = index;
    const Volume v = b.drives[index];
    // Without a volumes seam, 68 leads to the "No disk" message below.
    const int code = p_.volumes ? p_.volumes->open_volume(v) : 68;
    if (code == 0) {
        dir_chosen(v.root);
        return;
    }
    if (code == 68 || code == 71)
        p_.messages->ask(QStringLiteral("No disk in drive ") + v.name, Buttons::OK, Icon::Exclamation, kBlankTitle);
    else
        p_.messages->ask(QStringLiteral("error #") + QString::number(code), Buttons::OK, Icon::None, kDefaultTitle);
    // After a failure the panel returns to the drive and directory of the program's own data, so
    // the refused drive does not stay selected.
    select_app_drive();
}

// The directory, the backup target and the path box move together here, so text typed but not
// entered is replaced.
void PoolManager::dir_chosen(const QString& path) {
    scr_.backup.dir = path;
    backup_dir_ = path;
    scr_.backup.info = path;
    notify();
}

// Typing changes only the box. The text takes effect through Enter or the new-folder button;
// backup_ok uses the chosen directory.
void PoolManager::backup_path_typed(const QString& text) { scr_.backup.info = text; }

QString PoolManager::typed_backup_path() const {
    const QString typed = scr_.backup.info.trimmed();
    if (typed.isEmpty()) return QString();
    // A relative path starts from the chosen directory: with "/home/pool" chosen, "old/../new"
    // becomes "/home/pool/new". An absolute path is kept, only tidied.
    return QDir::cleanPath(QDir(scr_.backup.dir).absoluteFilePath(typed));
}

void PoolManager::backup_path_enter() {
    const QString path = typed_backup_path();
    if (!path.isEmpty() && QFileInfo(path).isDir()) {
        select_drive_of(path);
        dir_chosen(path);
        return;
    }
    p_.messages->ask(QStringLiteral("That path doesn't exist."), Buttons::OK, Icon::Exclamation, kDefaultTitle);
    // The box returns to the last good directory, which stays the backup target.
    scr_.backup.info = scr_.backup.dir;
    notify();
}

void PoolManager::backup_new_folder() {
    QString path = typed_backup_path();
    if (path.isEmpty()) path = scr_.backup.dir;
    // A path that is already a directory gets the new folder inside it: "New Folder", then "New
    // Folder 2" and so on up to 999. Any other path is itself the folder to make. If every name is
    // in use, the check below refuses.
    if (QFileInfo(path).isDir()) {
        const QDir in(path);
        path = in.filePath(QStringLiteral("New Folder"));
        for (int n = 2; QFileInfo::exists(path) && n < 1000; ++n) path = in.filePath(QStringLiteral("New Folder %1").arg(n));
    }
    // One new directory, in one that exists: a mistyped parent is not made along with it.
    if (QFileInfo::exists(path) || !QDir().mkdir(path)) {
        p_.messages->ask(QStringLiteral("The folder ") + path + QStringLiteral(" could not be made."), Buttons::OK,
                         Icon::Exclamation, kDefaultTitle);
        scr_.backup.info = scr_.backup.dir;
        notify();
        return;
    }
    select_drive_of(path);
    dir_chosen(path);
}

void PoolManager::backup_ok() {
    backup_dir_ = scr_.backup.dir;
    // A refused backup leaves the panel open for another choice; every other result closes it.
    if (run_backup(s_, p_, backup_dir_) != BackupResult::Refused) scr_.backup.shown = false;
    notify();
}

void PoolManager::backup_cancel() {
    scr_.backup.shown = false;
    notify();
}

}  // namespace o97
