/*
 * Turns clicks and keys in the line and score boxes into stored odds, scores and margins of a
 * season, with no window involved. Typed text passes from type to key_press, and Enter hands the
 * row to line_enter or score_enter, which check the value and call the entry procedure that writes
 * the season. Those procedures take their row from cur_box_, so it has to be set before the call.
 * The line procedures leave in next_step_ how many rows the focus moves on. Rows come in pairs, an
 * even row and the odd one after it, for the two teams of a game.
 */
#include "scores/entry.h"

#include "data/line_score.h"
#include "data/tagged_value.h"

#include <algorithm>
#include <vector>

namespace o97 {

namespace {

const QString kSorry = QStringLiteral("Sorry!");
const QString kClickLocked = QStringLiteral("Only the Pool Master can enter scores and odds,");
const QString kEntryLocked = QStringLiteral("Sorry, only the Pool Master can enter scores,");
const QString kOddsUnlikely = QStringLiteral("These odds are highly unlikely.  Are you sure they are correct?");
const QString kNoSpaces = QStringLiteral(
    "Sorry, spaces and /'s are not allowed in an odds box.  If you are trying to enter a fraction, use the "
    "decimal point instead.");
const QString kUnrecognised = QStringLiteral(
    "Sorry, you entered unrecognized text - Please enter the odds for this game or (1) The word Even for equal "
    "odds or (2) The word Off for a game with no odds.");
const QString kNoFractions =
    QStringLiteral("Fractions not allowed in a score box.  Are you trying to enter the odds in the scores column?");
const QString kScoreUnlikely = QStringLiteral("This score is highly unlikely.  Are you sure it is correct?");
const QString kNoAlpha = QStringLiteral(
    "Sorry, alpha characters are not allowed in a score box.  Are you trying to enter the odds data in the scores "
    "column?");

constexpr int kLineSelect = 4;   // characters selected in a line box by a click or by Enter
constexpr int kScoreSelect = 3;  // in a score box

}  // namespace

void ScoresEntry::load(const ScreenView& v) {
    for (int i = 0; i < kScoreRows; ++i) {
        names_[i].clear();
        lines_[i].clear();
        scores_[i].clear();
        shows_stored_[i] = false;
    }
    box_count_ = 0;
    focus_ = EntryFocus::None;
    cursor_ = sel_len_ = 0;
    // A final message leaves the screen without rows: with box_count_ at 0, tab finds no box to go
    // to.
    if (v.final_msg) return;
    if (const auto it = v.hints.find(kBoxCountHint); it != v.hints.end())
        box_count_ = std::clamp(it->second, 0, kScoreRows);
    if (const ViewGrid* g = v.grid(kScoreGrid)) {
        for (int i = 0; i < kScoreRows && i < static_cast<int>(g->rows.size()); ++i) {
            const auto& r = g->rows[i];
            // A row too short to reach the score column stays blank. Its empty name gives no team
            // in team_of_row, so nothing typed there reaches the season.
            if (r.size() <= kScoreCol) continue;
            names_[i] = r[kNameCol];
            lines_[i] = r[kLineCol];
            scores_[i] = r[kScoreCol];
            shows_stored_[i] = !scores_[i].isEmpty();
        }
    }
}

// Leaves shows_stored_ as it is, so a score deleted by an edit still counts as shown and
// score_enter can take it back. In the focused box the cursor and selection are cut to the new
// text: cursor 3 becomes 1 when the text turns into "7", with nothing selected.
void ScoresEntry::set_text(BoxKind k, int i, const QString& t) {
    if (i < 0 || i >= kScoreRows) return;
    box(k, i) = t;
    if (focus_ == EntryFocus::Box && focused_ == BoxRef{k, i}) {
        cursor_ = std::min<int>(cursor_, t.size());
        sel_len_ = std::min<int>(sel_len_, t.size() - cursor_);
    }
}

void ScoresEntry::set_focus(BoxKind k, int i, int cursor, int selection_length) {
    if (i < 0 || i >= kScoreRows) return;
    focus_ = EntryFocus::Box;
    focused_ = {k, i};
    const int n = text(k, i).size();
    cursor_ = std::clamp(cursor, 0, n);
    sel_len_ = std::clamp(selection_length, 0, n - cursor_);
}

void ScoresEntry::focus_box(BoxKind k, int i, int select) {
    focus_ = EntryFocus::Box;
    focused_ = {k, i};
    cursor_ = 0;
    sel_len_ = std::min<int>(select, text(k, i).size());
}

// The lock test of the entry procedures. They are public and can be called without passing
// key_press, so they test the lock themselves, before anything is stored.
bool ScoresEntry::refuse_when_locked() {
    if (!scores_entry_locked(s_)) return false;
    p_.messages->ask(kEntryLocked, Buttons::OK, Icon::Exclamation, kSorry);
    focus_ = EntryFocus::WeekSelector;
    return true;
}

std::optional<int> ScoresEntry::team_of_row(int i) const {
    if (i < 0 || i >= kScoreRows || names_[i].isEmpty()) return std::nullopt;
    return find_team(s_, names_[i]);
}

bool ScoresEntry::refuse_box_when_locked() {
    if (!locked()) return false;
    p_.messages->ask(kClickLocked, Buttons::OK, Icon::Exclamation, kSorry);
    focus_ = EntryFocus::WeekSelector;
    return true;
}

void ScoresEntry::click(BoxKind k, int i) {
    if (i < 0 || i >= kScoreRows) return;
    if (refuse_box_when_locked()) return;
    // Set after the lock test, so a refused click leaves the current row as it was.
    cur_box_ = i;
    focus_box(k, i, k == BoxKind::Line ? kLineSelect : kScoreSelect);
}

bool ScoresEntry::focus_arrived(BoxKind k, int i) {
    if (i < 0 || i >= kScoreRows) return false;
    if (refuse_box_when_locked()) return false;
    focus_box(k, i, text(k, i).size());
    return true;
}

bool ScoresEntry::key_press(BoxKind k, int i, QChar key) {
    if (i < 0 || i >= kScoreRows) return false;
    if (refuse_box_when_locked()) return false;
    if (k == BoxKind::Line) {
        if (key == QLatin1Char('\r')) {
            line_enter(i);
            return false;
        }
        if (key == QLatin1Char(' ') || key == QLatin1Char('/')) {
            p_.messages->ask(kNoSpaces, Buttons::OK, Icon::Question, kDefaultTitle);
            set_text(k, i, QString());
            p_.messages->beep();
            return false;
        }
        return true;
    }
    if (key == QLatin1Char('.')) {
        p_.messages->ask(kNoFractions, Buttons::OK, Icon::Question, kDefaultTitle);
        record_and_clear(i);
        p_.messages->beep();
        return false;
    }
    if (key == QLatin1Char('\r')) {
        score_enter(i);
        return false;
    }
    return true;
}

// Stores row i's line and moves the focus by next_step_. A false result from an entry procedure
// means the lock sent the focus to the week selector, so the move is skipped.
void ScoresEntry::line_enter(int i) {
    const QString t = lines_[i];
    if (const auto v = parse_number_text(t)) {
        // Both ends are excluded, so a typed 0 gets the "unlikely" message; a game with equal odds
        // is entered with the word "even".
        if (*v > 0 && *v < kMaxLine) {
            cur_box_ = i;
            if (!enter_odds_data()) return;
        } else {
            p_.messages->ask(kOddsUnlikely, Buttons::OK, Icon::Question, kDefaultTitle);
            set_text(BoxKind::Line, i, QString());
            next_step_ = 0;
        }
    } else {
        cur_box_ = i;
        if (!enter_off_data()) return;
    }
    // With 28 rows in use, a line typed in row 26 has step 2 and would land on row 28, past the
    // last row 27, so the focus stays.
    if (i + next_step_ > box_count_ - 1) {
        next_step_ = 0;  // the last row in use keeps the focus
        set_text(BoxKind::Line, i, lines_[i]);
    } else {
        focus_box(BoxKind::Line, i + next_step_, kLineSelect);
    }
}

void ScoresEntry::score_enter(int i) {
    const QString t = scores_[i];
    if (const auto v = parse_number_text(t)) {
        // Needed before the range test: enter_score_data and record_and_clear both read the score
        // from row cur_box_.
        cur_box_ = i;
        if (*v >= 0 && *v <= kMaxScore) {
            if (!enter_score_data()) return;
            shows_stored_[i] = true;
            next_step_ = 1;
        } else {
            p_.messages->ask(kScoreUnlikely, Buttons::OK, Icon::Question, kDefaultTitle);
            // A number above the range is still handed to enter_score_data before the box is
            // emptied. Because shows_stored_ is then false, a second Enter on the empty box moves
            // on and does not take that score back.
            if (!record_and_clear(i)) return;
            next_step_ = 0;
        }
    } else if (!t.isEmpty()) {
        p_.messages->ask(kNoAlpha, Buttons::OK, Icon::Question, kDefaultTitle);
        set_text(BoxKind::Score, i, QString());
        shows_stored_[i] = false;
        next_step_ = 0;
    } else {
        // The person deleted the score the box showed: it is taken back. A box the screen
        // emptied itself keeps what was recorded.
        if (shows_stored_[i]) {
            cur_box_ = i;
            if (!clear_score_data()) return;
            shows_stored_[i] = false;
        }
        next_step_ = 1;
    }
    if (i >= box_count_ - 1) return;  // the last row in use keeps the focus
    cur_box_ = i + next_step_;
    focus_box(BoxKind::Score, cur_box_, kScoreSelect);
}

// Stores before it empties, because enter_score_data reads the number from the box text. Text that
// is no number counts as success, so false comes back when the lock refused the store.
bool ScoresEntry::record_and_clear(int i) {
    // The box is emptied whether or not the lock let the score be stored.
    const bool stored = !parse_number_text(scores_[cur_box_]) || enter_score_data();
    set_text(BoxKind::Score, i, QString());
    shows_stored_[i] = false;
    return stored;
}

// Stores the line typed in row cur_box_ as the text itself and gives the partner its negative as a
// number: "7" in row 2 stores "7" for that team and -7 for the team in row 3. The partner's box is
// emptied, so the line shows in the favourite's box. Step 2 from an even row and 1 from an odd row
// both lead to the next game's first row.
bool ScoresEntry::enter_odds_data() {
    if (refuse_when_locked()) return false;
    const int i = cur_box_;
    const int partner = partner_row(i);
    // cur_week counts from 0 and the season's grids from 1.
    const int w = s_.cur_week + 1;
    const double value = parse_number_text(lines_[i]).value_or(0.0);
    if (const auto t = team_of_row(i)) s_.odds(*t, w) = TaggedValue::text(lines_[i]);
    if (const auto t = team_of_row(partner)) s_.odds(*t, w) = TaggedValue::dbl(-value);
    set_text(BoxKind::Line, partner, QString());
    next_step_ = i % 2 == 0 ? 2 : 1;
    return true;
}

// Gives both teams of the game the same value and shows the word in the odd row, whichever row it
// was typed in: for row 4 or 5, box 4 is emptied and box 5 shows it.
void ScoresEntry::set_line_pair(int i, const TaggedValue& both, const QString& shown) {
    const int odd = i % 2 == 1 ? i : i + 1;
    const int w = s_.cur_week + 1;
    set_text(BoxKind::Line, odd - 1, QString());
    set_text(BoxKind::Line, odd, shown);
    for (int r : {i, partner_row(i)})
        if (const auto t = team_of_row(r)) s_.odds(*t, w) = both;
}

bool ScoresEntry::enter_off_data() {
    if (refuse_when_locked()) return false;
    const int i = cur_box_;
    set_text(BoxKind::Line, i, lines_[i].toLower());
    // t refers to the box itself, which set_line_pair may empty. The word to show is therefore
    // passed as a literal; with t and an even row it would be gone before the odd box got it.
    const QString& t = lines_[i];
    const int step = i % 2 == 0 ? 2 : 1;
    if (t == QLatin1String("off")) {
        set_line_pair(i, TaggedValue::int16(kNoValue), QStringLiteral("off"));
        next_step_ = step;
    } else if (t == QLatin1String("even")) {
        set_line_pair(i, TaggedValue::int16(0), QStringLiteral("even"));
        next_step_ = step;
    } else if (t.isEmpty()) {
        // Enter on an empty line box stores nothing and moves one row, so a game's second box can
        // be reached from its first.
        next_step_ = 1;
    } else {
        p_.messages->ask(kUnrecognised, Buttons::OK, Icon::Question, kDefaultTitle);
        set_text(BoxKind::Line, i, QString());
        // The game is off until a line is typed.
        const int w = s_.cur_week + 1;
        for (int r : {i, partner_row(i)})
            if (const auto team = team_of_row(r)) s_.odds(*team, w) = TaggedValue::int16(kNoValue);
        next_step_ = 0;
    }
    return true;
}

// True means that the lock did not refuse, not that a score was stored: a row without a team or a
// box without a number also returns true.
bool ScoresEntry::enter_score_data() {
    if (refuse_when_locked()) return false;
    const int i = cur_box_;
    const auto v = parse_number_text(scores_[i]);
    if (!v) return true;  // an empty box stores nothing
    const auto team = team_of_row(i);
    if (!team) return true;
    const int w = s_.cur_week + 1;
    std::int16_t score = 0;
    try {
        score = round_to_int16(*v);
    } catch (const DataError&) {
        return true;  // a number too large for a score is not stored
    }
    s_.scores(*team, w) = score;
    const int partner = partner_row(i);
    // The partner's score is read from its box, not from the season. While that box is empty, the
    // margins stay as they are.
    if (scores_[partner].isEmpty()) return true;
    const auto pv = parse_number_text(scores_[partner]);
    const auto other = team_of_row(partner);
    if (!pv || !other) return true;
    // With 24 here and 17 in the partner's box, this team's margin is 7 and the other's is -7.
    const double margin = *v - *pv;
    s_.diffs(*team, w) = TaggedValue::dbl(margin);
    s_.diffs(*other, w) = TaggedValue::dbl(-margin);
    return true;
}

// Leaves the partner's score stored and drops the margin on both sides.
bool ScoresEntry::clear_score_data() {
    if (refuse_when_locked()) return false;
    const int i = cur_box_;
    const auto team = team_of_row(i);
    if (!team) return true;
    const int w = s_.cur_week + 1;
    s_.scores(*team, w) = kNoValue;
    // A margin needs both scores.
    s_.diffs(*team, w) = TaggedValue::int16(kNoValue);
    if (const auto other = team_of_row(partner_row(i))) s_.diffs(*other, w) = TaggedValue::int16(kNoValue);
    return true;
}

bool ScoresEntry::tab(bool back) {
    std::vector<BoxRef> order;
    for (int r = 0; r < box_count_; ++r) {
        order.push_back({BoxKind::Line, r});
        order.push_back({BoxKind::Score, r});
    }
    if (order.empty()) return false;
    // Stays -1 when the focus is not on a row in use; Tab then starts at the first box and
    // Shift+Tab at the last.
    int at = -1;
    if (focus_ == EntryFocus::Box)
        for (int n = 0; n < static_cast<int>(order.size()); ++n)
            if (order[n] == focused_) at = n;
    const int count = static_cast<int>(order.size());
    const int next = at < 0 ? (back ? count - 1 : 0) : at + (back ? -1 : 1);
    // Tested before the lock, so leaving the boxes at either end brings up no message.
    if (next < 0 || next >= count) return false;
    if (refuse_box_when_locked()) return true;  // handled: the focus is on the week selector
    const BoxRef b = order[next];
    focus_box(b.kind, b.row, text(b.kind, b.row).size());
    return true;
}

void ScoresEntry::type(const QString& keys) {
    for (const QChar c : keys) {
        if (c == QLatin1Char('\t')) {
            tab();
            continue;
        }
        if (focus_ != EntryFocus::Box) continue;
        // A copy, because key_press can move the focus; comparing it afterwards keeps the key out
        // of a box it was not typed in.
        const BoxRef b = focused_;
        if (!key_press(b.kind, b.row, c) || c == QLatin1Char('\r')) continue;
        // The key as the box takes it, unless key_press moved the focus.
        if (focus_ != EntryFocus::Box || !(focused_ == b)) continue;
        QString t = text(b.kind, b.row);
        if (c == QLatin1Char('\b')) {
            if (sel_len_ > 0) {
                t.remove(cursor_, sel_len_);
            } else if (cursor_ > 0) {
                t.remove(--cursor_, 1);
            }
            sel_len_ = 0;
        } else {
            QString next = t;
            next.replace(cursor_, sel_len_, QString(c));
            // The length is tested after the replacement, so typing over a selection works in a
            // full box. A key that would make the line too long changes neither text, cursor nor
            // selection.
            if (b.kind == BoxKind::Line && next.size() > kLineBoxMaxLength) continue;
            t = next;
            ++cursor_;
            sel_len_ = 0;
        }
        box(b.kind, b.row) = t;
    }
}

}  // namespace o97
