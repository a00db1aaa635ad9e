#pragma once
// The office pool's tables: the player list, the pick table and the weekly pool settings,
// the facts every pool screen derives from them (entry, paid, locked) and the pick rows
// of a week. Weeks are selector indexes (0 = week 1 ... 17 = "Week 18") unless a name
// says "game week".

#include "data/season.h"
#include "handicap/engine.h"

#include <QString>
#include <optional>
#include <vector>

namespace o97 {

// Field slots of a player's pick block, per week index.
namespace field {
constexpr int game_pick = 0;        // 0..13: abbreviation picked in pick row 0..13
constexpr int game_pick_last = 13;
constexpr int monday_pick = 14;     // Monday-night winner the tiebreaker scores name
constexpr int tiebreak_total = 15;  // home + visitor tiebreaker score; above 0 = an entry
constexpr int week_wins = 16;       // correct picks, written by the weekly scoring
constexpr int week_games = 17;      // games of the week
constexpr int entry_lock = 18;      // "1" locked, "0" declined, "2" unlocked by the Pool Master
constexpr int entry_paid = 19;      // "1" paid, "0" not
constexpr int visitor_score = 20;   // the visitor's tiebreaker score
}  // namespace field

// Cells of a week's row of the pool settings.
namespace pool_cell {
constexpr int fee = 0;
constexpr int deadline_day = 1;
constexpr int entry_locked = 3;
constexpr int scores_locked = 4;
}  // namespace pool_cell

// --- the 3-character rule and the leading-number rule ---

// A value as a pick cell stores it: left-aligned, padded with blanks to three characters,
// cut after the third ("1" -> "1  ", "1000" -> "100", "24.5" -> "24.").
PickCell to_pick_cell(const QString& text);
QString pick_cell_text(const PickCell& c);
// A number as a pick cell stores it: its plain decimal text through the 3-character rule.
PickCell number_pick_cell(double v);
// The leading-number rule: blanks at the start are skipped, the longest leading decimal
// number (optional sign, digits, at most one point) is taken; no number reads 0.
// "1  " reads 1, "   " reads 0, "-1 " reads -1, "24." reads 24, "Arz" reads 0.
double leading_number(const QString& text);
double leading_number(const QChar* text, int n);
// The leading-number rule on a pick cell; and the strict reading of its text as a number
// (parse_number_text).
double pick_cell_number(const PickCell& c);
std::optional<double> pick_cell_strict_number(const PickCell& c);
// A cell that holds a plain count (blanks, one to three digits, blanks: "12 ", " 7 ", "0  ")
// reads as that count by both rules; -1 for every other cell.
inline int plain_count_cell(const PickCell& c) {
    const auto digit = [](char16_t u) { return static_cast<unsigned>(u - u'0') <= 9u; };
    const char16_t a = c[0].unicode(), b = c[1].unicode(), d = c[2].unicode();
    if (digit(a)) {
        if (b == u' ') return d == u' ' ? a - u'0' : -1;                       // "1  "
        if (!digit(b)) return -1;
        if (d == u' ') return (a - u'0') * 10 + (b - u'0');                    // "12 "
        return digit(d) ? (a - u'0') * 100 + (b - u'0') * 10 + (d - u'0') : -1;  // "123"
    }
    if (a != u' ') return -1;
    if (digit(b)) {
        if (d == u' ') return b - u'0';                                          // " 1 "
        return digit(d) ? (b - u'0') * 10 + (d - u'0') : -1;                    // " 12"
    }
    return b == u' ' && digit(d) ? d - u'0' : -1;                               // "  1"
}

// Field access for player slot p (0..127), field slot f (0..20), week index w (0..18).
QString pick_text(const Season& s, int p, int f, int w);          // always 3 characters
inline double pick_number(const Season& s, int p, int f, int w) {  // leading-number rule
    const PickCell& c = s.picks[p][f][w];
    if (const int count = plain_count_cell(c); count >= 0) return count;
    return pick_cell_number(c);
}
void set_pick_text(Season& s, int p, int f, int w, const QString& text);  // 3-character rule
void set_pick_number(Season& s, int p, int f, int w, double v);
// A joining player's block: "0" in all 21 fields of all 19 weeks.
void zero_player_block(Season& s, int p);

// --- players ---

// The row of the first player whose name equals name exactly (case-sensitive), searching
// from row 0 up to the end marker; nullopt when there is none.
std::optional<int> find_player(const Season& s, const QString& name);
// A name a new or renamed player cannot take: a player has it already, or it is the end
// marker "eof" (as a name it would end the list and lose every player after it).
bool name_taken(const Season& s, const QString& name);
// A name the player file can store: every character is one that Windows-1252 holds.
// A name that fails is refused when typed (joining or renaming), with kNameNotStorable.
bool name_storable(const QString& name);
inline const QString kNameNotStorable = QStringLiteral(
    "Sorry, player names can only use the letters, digits and signs of a Western keyboard.  "
    "Please re-enter.");
// Entries of the selected week (cur_week) among rows 0..N-1: stored into entry_count.
std::int16_t count_players(Season& s);

// --- derived facts for player p and week index w ---

bool password_set(const Season& s);  // the stored password is not "none"
bool has_entry(const Season& s, int p, int w);        // tiebreak_total reads above 0
bool is_paid_entry(const Season& s, int p, int w);    // an entry whose entry_paid reads 1
bool is_unpaid_entry(const Season& s, int p, int w);  // an entry whose entry_paid reads 0
bool is_locked_entry(const Season& s, int p, int w);  // entry_lock reads exactly 1
// A lock only takes effect while a password is set.
bool lock_in_effect(const Season& s, int p, int w);
// The week's entry screen is locked: entry_locked is 1 and a password is set.
bool entry_screen_locked(const Season& s, int w);

// --- pool settings of week index w (0..17) ---

const TaggedValue& week_fee_cell(const Season& s, int w);
// The fee as a number; nullopt when the cell holds text that is no number.
std::optional<double> week_fee(const Season& s, int w);
QString deadline_day(const Season& s, int w);
bool entry_locked(const Season& s, int w);   // entry_locked reads 1
bool scores_locked(const Season& s, int w);  // scores_locked reads 1
// "Thursday/$5": the deadline day, "/$" and the fee (as its plain number text).
QString picks_due_text(const Season& s, int w);

// --- the pick rows of a week ---

struct WeekPickRows {
    std::vector<Game> rows;        // the pick rows in home-team order, Monday game left out
    std::optional<Game> monday;    // the first game whose home team plays on "mon"
    // A week none of whose games is on a Monday: its last game is the tiebreaker game in
    // monday's place, so that the other games fit the 14 pick rows.
    bool last_game_tiebreak = false;
};
// The games of game week gw (1..18), at most 15 - bye_count/2 of them as the screens walk
// them, split into the Monday-night game and the pick rows. bye_count must be current
// for that week (count_byes).
WeekPickRows pick_rows(const Season& s, int gw);
// R = 14 - byes/2: the pick rows a week has by its bye count.
int pick_row_count(const Season& s);

// Whether the pick of game (of game week gw) can no longer be made or changed on the
// program's day today: in a replayed season, once the game's day has begun in the
// replay's calendar (kickoff times are not known, so the day's start is the lock); never
// otherwise, where the week's own locks and questions decide.
bool game_locked(const Season& s, int gw, const Game& game, const QDate& today);

}  // namespace o97
