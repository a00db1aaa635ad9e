#include "pool/pick_entry.h"

#include "data/data_files.h"
#include "data/format.h"
#include "data/reporters.h"
#include "handicap/engine.h"
#include "handicap/screen_util.h"
#include "data/replay.h"
#include "pool/manager.h"
#include "pool/players.h"
#include "pool/week_screen.h"

#include <algorithm>

namespace o97 {

namespace {

const QString kPicksWarning = QStringLiteral("Picks Warning");
const QString kSavePrompt = QStringLiteral("Save batch entries now?");
const QString kSaveTitle = QStringLiteral("Save Picks?");
const QString kPrintPrompt = QStringLiteral("Print a copy of your picks?");
const QString kPrintTitle = QStringLiteral("Print?");
const QString kTooLate = QStringLiteral("Too late to make your picks this week. Try again Tuesday.");
const QString kReviewPicks = QStringLiteral("Use the Player Summary screen to review your picks.");
const QString kBlank = QStringLiteral(" ");
const QString kNumbersOnly = QStringLiteral("Sorry, numbers only!");
const QString kAllStarted = QStringLiteral("Too late to make your picks this week: every game of it has started.  "
                                           "Try again Tuesday.");
const QString kTiebreakStarted = QStringLiteral("Too late to make your picks this week: the tie breaker game has "
                                                "started.");

// A text box's text read as a number, as the screen reads its score boxes.
double box_number(const QString& t) { return leading_number(t); }

// The team-table abbreviation of a team's name ("Arizona" -> "Arz"); empty for a name the
// table does not hold.
QString abbrev_of_name(const QString& name) {
    const auto row = find_table_row(name);
    return row ? team_abbrev(*row) : QString();
}

int other_box(int box) { return box < kVisitorBox ? box + kVisitorBox : box - kVisitorBox; }

}  // namespace

PickEntry::PickEntry(Season& s, Platform& p) : s_(s), p_(p) {
    // As the window loads: the player list and the picks-due text of the selected week.
    fill_names();
    if (s_.cur_week >= 0 && s_.cur_week < kPoolRows && p_.clock)
        ui_.picks_due = entry_picks_due_text(s_, s_.cur_week, *p_.clock);
}

QDate PickEntry::today() const { return p_.clock ? p_.clock->today() : s_.today; }

void PickEntry::mark_locks() {
    const int gw = s_.cur_week + 1;
    const QDate now = today();
    for (int r = 0; r < kEntryRows; ++r) {
        const bool locked = r < filled_rows_ && !s_.batch_entry && game_locked(s_, gw, row_games_[r], now);
        ui_.picks[r].locked = ui_.picks[r + kVisitorBox].locked = locked;
    }
    ui_.tiebreak_locked = tiebreak_game_ && !s_.batch_entry && game_locked(s_, gw, *tiebreak_game_, now);
}

std::pair<int, int> PickEntry::started_games() {
    count_byes(s_);
    const int gw = s_.cur_week + 1;
    const WeekPickRows games = pick_rows(s_, gw);
    const QDate now = today();
    int started = 0, total = 0;
    auto count = [&](const Game& g) {
        ++total;
        if (game_locked(s_, gw, g, now)) ++started;
    };
    for (const Game& g : games.rows) count(g);
    if (games.monday) count(*games.monday);
    return {started, total};
}

bool PickEntry::week_started() {
    if (!s_.replayed || s_.batch_entry) return false;
    const auto [started, total] = started_games();
    return total > 0 && started == total;
}

void PickEntry::tell_batch_locks() {
    if (!s_.batch_entry || !s_.replayed || batch_told_week_ == s_.cur_week) return;
    const int started = started_games().first;
    if (started == 0) return;
    batch_told_week_ = s_.cur_week;
    p_.messages->ask(QStringLiteral("%1 of this week's games %2 started.  Batch entry enters their picks too, for "
                                    "pick sheets handed in before the games; the players themselves cannot.")
                         .arg(started)
                         .arg(started == 1 ? QStringLiteral("has") : QStringLiteral("have")),
                     Buttons::OK, Icon::Information, QStringLiteral("Batch Entry"));
}

void PickEntry::fill_names() {
    ui_.player_names.clear();
    for (int p : sorted_player_rows(s_)) ui_.player_names << s_.users[p];
}

void PickEntry::go_to(int n, const std::optional<QString>& final_msg) {
    ui_.visible = n == kEnterScreen && ui_.visible;
    // The switcher leaves the screen still current, then the new one becomes current.
    if (switch_screen) switch_screen(n, final_msg);
    s_.cur_screen = n;
}

// FinalMsg_lbl " ", no screen, reset_entry: the end of every way out of the screen.
void PickEntry::leave_to_no_screen() {
    s_.entering_picks = false;
    ui_.visible = false;
    go_to(-1, kBlank);
    s_.reset_entry = true;
}

int PickEntry::row_count() {
    count_byes(s_);
    return std::min(pick_row_count(s_), filled_rows_);
}

// ---------------------------------------------------------------- setting up

void PickEntry::show_enter() {
    print_copy_.reset();
    go_to(kEnterScreen);
    if (season_complete(s_)) {
        ui_.visible = false;
        go_to(-1, completion_message(s_));
        return;
    }
    if (entry_screen_locked(s_, s_.cur_week)) {
        p_.messages->ask(kTooLate + QStringLiteral("\n\n") + kReviewPicks, Buttons::OK, Icon::Exclamation,
                         QStringLiteral("Sorry!"));
        ui_.visible = false;
        go_to(-1);
        return;
    }
    // Picks that no save may keep are not taken.
    if (!s_.looking_only.isEmpty()) {
        p_.messages->ask(QStringLiteral("This season is open for looking only: no picks can be entered.\n\n") +
                             s_.looking_only,
                         Buttons::OK, Icon::Exclamation, QStringLiteral("Sorry!"));
        ui_.visible = false;
        go_to(-1);
        return;
    }
    if (week_started()) {
        p_.messages->ask(kAllStarted + QStringLiteral("\n\n") + kReviewPicks, Buttons::OK, Icon::Exclamation,
                         QStringLiteral("Sorry!"));
        ui_.visible = false;
        go_to(-1);
        return;
    }
    tell_batch_locks();
    if (s_.reset_entry) {
        s_.reset_entry = false;
        fill_names();
        ui_.name_caption = QStringLiteral("Find or add your name.");
        ui_.player_name_text = kFindName;
        ui_.newname_text = kAddName;
        ui_.newname_visible = false;
        ui_.join_bold = false;
        ui_.join_visible = true;
        ui_.name_panel_visible = true;
        ui_.title = kWhatsYourName;
        ui_.title_visible = true;
        count_byes(s_);
        filled_rows_ = kEntryRows;
        clear_picks();
        ui_.quick_visible = ui_.quick_enabled = false;
        for (int i : {0, 1}) ui_.submit_visible[i] = ui_.submit_enabled[i] = false;
        ui_.submit_visible[2] = ui_.submit_enabled[2] = true;
        ui_.scores_enabled = ui_.teams_enabled = false;
        ui_.player.clear();
        give_focus(EntryFocus::PlayerName, 0);
        fill_rows();
        if (p_.clock) ui_.picks_due = entry_picks_due_text(s_, s_.cur_week, *p_.clock);
        ui_.player_name_visible = true;
    }
    ui_.visible = true;
}

void PickEntry::fill_rows() {
    const int gw = s_.cur_week + 1;
    const WeekPickRows games = pick_rows(s_, gw);
    ui_.tiebreak_heading = games.last_game_tiebreak ? kLastGameHeading : kMondayHeading;
    ui_.monday_home = games.monday ? s_.teams[games.monday->home] : QString();
    ui_.monday_visitor = games.monday ? s_.matchups(games.monday->home, gw) : QString();
    const int n = std::min<int>(static_cast<int>(games.rows.size()), kEntryRows);
    for (int r = 0; r < n; ++r) {
        PickBox& home = ui_.picks[r];
        PickBox& visitor = ui_.picks[r + kVisitorBox];
        home.caption = s_.teams[games.rows[r].home];
        visitor.caption = s_.matchups(games.rows[r].home, gw);
        home.visible = visitor.visible = true;
        row_games_[r] = games.rows[r];
    }
    tiebreak_game_ = games.monday;
    // Rows R to 13 are hidden; so is any row the week's games did not fill.
    filled_rows_ = std::min(n, pick_row_count(s_));
    for (int r = filled_rows_; r < kEntryRows; ++r) ui_.picks[r].visible = ui_.picks[r + kVisitorBox].visible = false;
    // The red marks of an earlier entry's incomplete rows go with it; so do ticks in rows
    // this week hides.
    for (PickBox& b : ui_.picks) b.red = false;
    for (int r = filled_rows_; r < kEntryRows; ++r) ui_.picks[r].ticked = ui_.picks[r + kVisitorBox].ticked = false;
    ui_.rows = filled_rows_;
    mark_locks();
}

void PickEntry::clear_picks() {
    ui_.scr = {kBlank, kBlank};
    const int rows = std::min(pick_row_count(s_), filled_rows_);
    for (int r = 0; r < rows; ++r) {
        ui_.picks[r].ticked = false;
        ui_.picks[r + kVisitorBox].ticked = false;
    }
}

// ---------------------------------------------------------------- joining

void PickEntry::join_clicked() {
    ui_.player_name_visible = false;
    ui_.join_visible = false;
    ui_.name_caption = QStringLiteral("Enter a name (12 letters or less)");
    ui_.newname_visible = true;
    give_focus(EntryFocus::NewName, 30);
}

void PickEntry::newname_clicked() {
    give_focus(EntryFocus::NewName, 30);
    if (player_count(s_) < kMaxPlayers) return;
    p_.messages->ask(QStringLiteral("Sorry, no more players allowed (128 limit)."), Buttons::OK, Icon::Exclamation,
                     QStringLiteral("Pool Notice"));
    ui_.newname_enabled = false;
    ui_.name_panel_visible = false;
    ui_.visible = false;
    go_to(-1);
    s_.reset_entry = true;
}

void PickEntry::newname_changed(const QString& text) { ui_.newname_text = text; }

void PickEntry::reset_newname() {
    give_focus(EntryFocus::NewName, 30);
    ui_.newname_text = kAddName;
}

void PickEntry::newname_enter() {
    if (!ui_.newname_enabled || !ui_.newname_visible) return;
    // Enter reaches the box without a click into it too: the full pool refuses it the same way.
    if (player_count(s_) >= kMaxPlayers) {
        newname_clicked();
        return;
    }
    const QString name = ui_.newname_text;
    auto refuse = [&](const QString& text) {
        p_.messages->ask(text, Buttons::OK, Icon::Exclamation, name);
        reset_newname();
    };
    if (name_taken(s_, name)) return refuse(QStringLiteral("Try a different name.  This one is taken."));
    if (name.size() > kMaxNameLength)
        return refuse(QStringLiteral("This name is too long.  There is a 12 letter limit."));
    if (!name_storable(name)) return refuse(kNameNotStorable);
    refuse(QStringLiteral("You are entered in the pool for the season."));
    if (name != kBlank) {
        s_.new_player = true;
        const int n = player_count(s_);
        s_.users[n] = name;
        fill_names();
        ui_.player_name_text = name;
    }
    ui_.name_panel_visible = false;
    give_focus(EntryFocus::None, 0);
    enter_name();
}

// ---------------------------------------------------------------- opening an entry

void PickEntry::choose_name(const QString& name) {
    ui_.player_name_text = name;
    enter_name();
}

void PickEntry::enter_name() {
    print_copy_.reset();
    const std::optional<int> chosen = find_player(s_, ui_.player_name_text);
    if (!chosen) {
        s_.new_player = false;
        ui_.player_name_text = kFindName;
        return;
    }
    const int row = *chosen;
    if (s_.new_player) {
        zero_player_block(s_, row);
        s_.new_player = false;
    }
    s_.cur_player = static_cast<std::int16_t>(row);
    const int w = s_.cur_week;

    enum class Visit { Edit, PrintOnly, Ended } visit = Visit::Edit;
    if (is_locked_entry(s_, row, w) && password_set(s_)) {
        p_.messages->ask(QStringLiteral("This entry is locked.  You cannot change it.\n\n"
                                        "Ask your Pool Master to unlock it, or create a new name and enter again,"),
                         Buttons::OK, Icon::Exclamation, QStringLiteral("Picks Notice"));
        visit = p_.messages->ask(kPrintPrompt, Buttons::OKCancel, Icon::Question, kPrintTitle, Answer::Cancel) ==
                        Answer::OK
                    ? Visit::PrintOnly
                    : Visit::Ended;
    } else if (entry_screen_locked(s_, w)) {
        p_.messages->ask(kTooLate + QStringLiteral("\n") + kReviewPicks, Buttons::OK, Icon::Exclamation,
                         QStringLiteral("Sorry!"));
        visit = Visit::Ended;
    } else if (week_started()) {
        p_.messages->ask(kAllStarted + QStringLiteral("\n") + kReviewPicks, Buttons::OK, Icon::Exclamation,
                         QStringLiteral("Sorry!"));
        visit = Visit::Ended;
    }
    if (s_.cur_week != s_.start_week) {
        const QString q = QStringLiteral("You are entering picks for week %1, not the current week.  "
                                         "Do you still want to enter these picks?")
                              .arg(s_.cur_week + 1);
        if (p_.messages->ask(q, Buttons::YesNo, Icon::Exclamation,
                             QStringLiteral("Not Week %1!").arg(s_.start_week + 1)) == Answer::No)
            visit = Visit::Ended;
    }
    if (visit == Visit::Ended) {
        ui_.name_panel_visible = false;
        leave_to_no_screen();
        return;
    }

    ui_.name_panel_visible = false;
    ui_.title = QStringLiteral(" NFL Picks for ") + s_.users[row] + QStringLiteral(" - ") + s_.week_text;
    ui_.player = s_.users[row];
    ui_.title_visible = true;
    ui_.quick_visible = ui_.quick_enabled = true;
    ui_.submit_visible = {true, true, true};
    ui_.submit_enabled = {true, true, true};
    s_.entering_picks = true;
    ui_.scores_enabled = ui_.teams_enabled = true;
    clear_picks();
    mark_locks();
    ui_.scores_enabled = !ui_.tiebreak_locked;
    give_focus(EntryFocus::FirstPick, 0);

    if (pick_number(s_, row, field::tiebreak_total, w) > 0) {
        const int rows = row_count();
        for (int i = 0; i < rows; ++i) {
            const QString abbrev = pick_text(s_, row, field::game_pick + i, w).trimmed();
            std::optional<QString> name;
            for (int t = 0; t < kTeams && !name; ++t)
                if (team_abbrev(t) == abbrev) name = team_name(t);
            if (!name) continue;
            bool done = false;
            for (int r = 0; r < rows && !done; ++r)
                for (int box : {r, r + kVisitorBox})
                    if (!done && ui_.picks[box].caption == *name) {
                        tick(box, true);
                        done = true;
                    }
        }
        const double total = pick_number(s_, row, field::tiebreak_total, w);
        const double visitor = pick_number(s_, row, field::visitor_score, w);
        ui_.scr[0] = plain_number(total - visitor);
        ui_.scr[1] = pick_text(s_, row, field::visitor_score, w);
    }

    if (visit == Visit::PrintOnly) {
        enter_picks(EntryAction::Print);
        // The printed copy was the visit: the screen goes, and with it the open entry.
        leave_to_no_screen();
    }
}

// ---------------------------------------------------------------- ticking and quick picks

void PickEntry::set_pick(int box, bool ticked) {
    if (box < 0 || box >= kPickBoxes || box == kEntryRows) return;
    if (ui_.picks[box].locked) {
        p_.messages->ask(QStringLiteral("This game has started: its pick can no longer be made or changed."),
                         Buttons::OK, Icon::Exclamation, QStringLiteral("Picks Notice"));
        return;
    }
    tick(box, ticked);
}

void PickEntry::tick(int box, bool ticked) {
    if (box < 0 || box >= kPickBoxes || box == kEntryRows) return;
    ui_.picks[box].ticked = ticked;
    if (!ticked) return;
    const int other = other_box(box);
    ui_.picks[other].ticked = false;
    ui_.picks[box].red = ui_.picks[other].red = false;
}

void PickEntry::quick_pick(QuickPick b) {
    p_.random->seed_from_clock();
    const int rows = row_count();
    // The picks of games that have started stay as they are.
    if (!ui_.tiebreak_locked) ui_.scr = {QStringLiteral("0"), QStringLiteral("0")};
    for (int r = 0; r < rows; ++r)
        if (!row_locked(r)) ui_.picks[r].ticked = ui_.picks[r + kVisitorBox].ticked = false;
    auto pick = [this](int r, bool home) {
        if (!row_locked(r)) tick(home ? r : r + kVisitorBox, true);
    };

    const int gw = s_.cur_week + 1;
    const WeekPickRows games = pick_rows(s_, gw);
    const int n = std::min<int>(rows, static_cast<int>(games.rows.size()));
    switch (b) {
    case QuickPick::Random:
        for (int r = 0; r < n; ++r) {
            const int draw = static_cast<int>(6 * p_.random->next()) + 1;
            pick(r, draw % 2 == 1);
        }
        break;
    case QuickPick::Power:
        refresh_power_index(s_, false);
        for (int r = 0; r < n; ++r) {
            const int ph = power_row(s_, s_.teams[games.rows[r].home]);
            const int pv = power_row(s_, s_.matchups(games.rows[r].home, gw));
            pick(r, !(pv < ph));
        }
        break;
    case QuickPick::Line:
        for (int r = 0; r < n; ++r) {
            // A line that is no number ticks the home team, as "even" and off the board do.
            const auto line = s_.odds(games.rows[r].home, gw).try_number();
            pick(r, !line || *line >= 0);
        }
        break;
    case QuickPick::Clear:
        break;
    }
    if (!ui_.tiebreak_locked) focus_score(0);
}

// ---------------------------------------------------------------- tiebreaker boxes

void PickEntry::give_focus(EntryFocus f, int selected) {
    ui_.focus = f;
    ui_.selected = selected;
    ++ui_.focus_moves;
}

void PickEntry::focus_score(int i) { give_focus(i == 0 ? EntryFocus::HomeScore : EntryFocus::VisitorScore, 3); }

void PickEntry::score_clicked(int i) { focus_score(i); }

void PickEntry::score_changed(int i, const QString& text) {
    if (!ui_.tiebreak_locked) ui_.scr[i & 1] = text;
}

void PickEntry::score_enter(int i) {
    // Blanks around a number are allowed; a box of blanks alone (as clear_picks leaves it)
    // is no number and not empty.
    const QString& t = ui_.scr[i & 1];
    const std::optional<double> score = parse_number_text(t);
    // A score is a count of points: a negative number is no score.
    const bool number = score.has_value() && *score >= 0;
    const double v = score.value_or(0.0);
    if (number && v > 75)
        p_.messages->ask(QStringLiteral("This score is highly unlikely.  Re-enter it please."), Buttons::OK,
                         Icon::Question, kDefaultTitle);
    else if (!number && !t.isEmpty()) {
        // Refused: the box keeps the focus with its text selected, to be typed over.
        p_.messages->ask(kNumbersOnly, Buttons::OK, Icon::Question, kDefaultTitle);
        give_focus(i == 0 ? EntryFocus::HomeScore : EntryFocus::VisitorScore, static_cast<int>(t.size()));
        return;
    }
    if (i == 0) {
        focus_score(1);
    } else if (box_number(ui_.scr[0]) > 0) {
        enter_picks(EntryAction::Submit);
    } else {
        give_focus(EntryFocus::HomeScore, 0);
    }
}

// ---------------------------------------------------------------- actions

void PickEntry::enter_picks(EntryAction a) {
    count_byes(s_);
    switch (a) {
    case EntryAction::Print:
        s_.entering_picks = true;
        s_.blank_sheet = false;
        if (s_.cur_player >= 0 && s_.cur_player < kPlayerSlots) print_copy_ = EntryCopy{ui_, s_.users[s_.cur_player]};
        if (open_print_dialog) open_print_dialog();
        return;
    case EntryAction::Leave:
        if (box_number(ui_.scr[0]) + box_number(ui_.scr[1]) > 1 &&
            p_.messages->ask(QStringLiteral("Cancel these picks?  Your previous picks (if any) will be preserved."),
                             Buttons::YesNo, Icon::Question, QStringLiteral("Cancel Picks?"), Answer::No) == Answer::No)
            return;
        if ((password_set(s_) || s_.batch_entry) &&
            p_.messages->ask(kSavePrompt, Buttons::YesNo, Icon::Question, kSaveTitle, Answer::No) == Answer::Yes)
            quick_save();
        leave_to_no_screen();
        return;
    case EntryAction::Submit:
        submit();
        return;
    }
}

void PickEntry::submit() {
    // A game whose day began while the entry was open is locked now.
    mark_locks();
    const int p = s_.cur_player, w = s_.cur_week;
    if (ui_.tiebreak_locked && pick_number(s_, p, field::tiebreak_total, w) <= 0) {
        p_.messages->ask(kTiebreakStarted + QStringLiteral("\n\n") + kReviewPicks, Buttons::OK, Icon::Exclamation,
                         QStringLiteral("Sorry!"));
        return;
    }
    // A negative score would be stored as a smaller total: refused as no number.
    for (int i : {0, 1})
        if (box_number(ui_.scr[i]) < 0) {
            p_.messages->ask(kNumbersOnly, Buttons::OK, Icon::Question, kDefaultTitle);
            focus_score(i);
            return;
        }
    const double home = box_number(ui_.scr[0]);
    const double visitor = box_number(ui_.scr[1]);
    if (home + visitor < 1) {
        p_.messages->ask(QStringLiteral("Please enter a tiebreaker score"), Buttons::OK, Icon::Exclamation, kPicksWarning);
        focus_score(0);
        return;
    }
    if (home - visitor == 0) {
        p_.messages->ask(QStringLiteral("No ties allowed - you must pick a winner"), Buttons::OK, Icon::Exclamation,
                         kPicksWarning);
        focus_score(0);
        return;
    }
    const int rows = row_count();
    // The rows left unpicked are marked red, and named in the message for those who cannot
    // see the colour.
    QStringList unpicked;
    for (int r = 0; r < rows; ++r) {
        // An unpicked game that has started counts as not picked.
        if (row_locked(r) || ui_.picks[r].ticked || ui_.picks[r + kVisitorBox].ticked) continue;
        ui_.picks[r].red = ui_.picks[r + kVisitorBox].red = true;
        unpicked << ui_.picks[r + kVisitorBox].caption.trimmed() + QStringLiteral(" at ") + ui_.picks[r].caption.trimmed();
    }
    if (!unpicked.isEmpty()) {
        if (redraw) redraw();
        p_.messages->ask(QStringLiteral("You haven't completed your choices - please review your picks.\n\nNot picked: ") +
                             unpicked.join(QStringLiteral(", ")) + QLatin1Char('.'),
                         Buttons::OK, Icon::Critical, kPicksWarning);
        return;
    }
    const bool asking = !s_.batch_entry && password_set(s_);
    bool lock = true;
    if (asking) {
        const Answer a = p_.messages->ask(QStringLiteral("Do you want to lock your entry?  Your Pool Master can "
                                                         "unlock it if you wish to change it later."),
                                          Buttons::YesNoCancel, Icon::Question, QStringLiteral("Warning"));
        if (a == Answer::Cancel) return;
        lock = a == Answer::Yes;
    }

    set_pick_text(s_, p, field::entry_lock, w, lock ? QStringLiteral("1") : QStringLiteral("0"));
    // The games that have started keep the picks stored before them.
    for (int r = 0; r < rows; ++r) {
        if (row_locked(r)) continue;
        const int box = ui_.picks[r].ticked ? r : r + kVisitorBox;
        set_pick_text(s_, p, field::game_pick + r, w, abbrev_of_name(ui_.picks[box].caption));
    }
    if (!ui_.tiebreak_locked) {
        set_pick_number(s_, p, field::tiebreak_total, w, home + visitor);
        set_pick_number(s_, p, field::visitor_score, w, visitor);
        set_pick_text(s_, p, field::monday_pick, w,
                      abbrev_of_name(visitor < home ? ui_.monday_home : ui_.monday_visitor));
    }
    set_pick_number(s_, p, field::week_games, w, 15 - s_.bye_count / 2);

    if (asking) {
        if (p_.messages->ask(kPrintPrompt, Buttons::OKCancel, Icon::Question, kPrintTitle, Answer::Cancel) == Answer::OK)
            enter_picks(EntryAction::Print);
        quick_save();
        // The entry is stored: the week's picks of all players are shown next.
        s_.entering_picks = false;
        ui_.visible = false;
        if (show_week_results) show_week_results();
        else s_.cur_screen = kWeekScreen;
        return;
    }
    if (s_.batch_paid) {
        set_pick_text(s_, p, field::entry_paid, w, QStringLiteral("1"));
        set_pick_text(s_, p, field::entry_lock, w, QStringLiteral("1"));
    }
    // The name panel comes back for the next player.
    s_.entering_picks = false;
    s_.reset_entry = true;
    show_enter();
}

void PickEntry::cancel_clicked() {
    if (s_.batch_entry &&
        p_.messages->ask(kSavePrompt, Buttons::YesNo, Icon::Question, kSaveTitle, Answer::No) == Answer::Yes)
        quick_save();
    leave_to_no_screen();
    ui_.name_panel_visible = false;
}

void PickEntry::quick_save() {
    save_picks(s_, p_);
    ui_.visible = false;
}

// ---------------------------------------------------------------- quick save

bool save_picks(Season& s, Platform& p) {
    if (refuse_looking_only(s, p)) return false;
    if (!may_save_over(s, p)) return false;
    GaugeSeam& gauge = *p.gauge;
    begin_saving(s, p);
    // The three files are written beside the old ones, each starting as its old bytes, and
    // put in place together.
    const int err = save_files_beside(
        s, p, {DataFile::Picks, DataFile::User, DataFile::Pool}, [&](ChangedFiles& files, DataFile* failed) {
            const int n = player_count(s);
            // Record 1, the password, is left as it is: a new password reaches the file with Save.
            *failed = DataFile::User;
            for (int slot = 0; slot <= n && slot <= kPlayerSlots; ++slot)
                if (const int e = write_text_record(files[DataFile::User], user_record(slot), s.users[slot])) return e;
            gauge.adv_gauge(1);
            *failed = DataFile::Picks;
            for (int pl = 0; pl <= std::min(n, kPlayerSlots - 1); ++pl) {
                if (const int e = write_player_picks(s, pl, files[DataFile::Picks])) return e;
                gauge.adv_gauge(3);
            }
            *failed = DataFile::Pool;
            const int w = s.cur_week;
            for (int f = 0; f < kPoolFields && w >= 0 && w < kPoolRows; ++f) {
                if (const int e = write_tagged_record(files[DataFile::Pool], pool_record(w, f), s.pool[w][f])) return e;
                gauge.adv_gauge(1);
            }
            return 0;
        });
    s.reset_entry = true;
    return err == 0;
}

}  // namespace o97
