/*
 * Reads and writes the three-character cells in which the season keeps its picks, and answers the
 * questions about players, weeks and games that are built on them. Numbers are turned into padded
 * cell text on the way in and parsed again on the way out, with small per-thread caches for
 * repeated cells. The tests for entries, payment and locks read those cells or the week's pool
 * cells afresh at each call. The season is passed in by the caller, who also has to keep player,
 * field and week indexes in range.
 */
#include "pool/players.h"

#include "data/format.h"
#include "data/replay.h"
#include "data/record_codec.h"

#include <cmath>

namespace o97 {

// Shorter text is padded with blanks and longer text is cut without notice: "7" is stored as "7  "
// and "1234" as "123".
PickCell to_pick_cell(const QString& text) {
    PickCell c{QChar(' '), QChar(' '), QChar(' ')};
    for (int i = 0; i < 3 && i < text.size(); ++i) c[i] = text[i];
    return c;
}

QString pick_cell_text(const PickCell& c) { return QString(c.data(), 3); }

PickCell number_pick_cell(double v) {
    // A whole number of up to three characters is its digits, left-aligned (as its plain
    // text would be): the counts the result screens store.
    if (v == std::trunc(v) && v > -100 && v < 1000 && !(v == 0 && std::signbit(v))) {
        // The range test above guarantees that sign and digits fit: -42 fills all three
        // characters, while 7 leaves two blanks. Fractions, negative zero and numbers outside the
        // range go through plain_number and are cut to the cell's width.
        int i = static_cast<int>(v);
        char digits[4];
        int n = 0;
        if (i < 0) {
            digits[n++] = '-';
            i = -i;
        }
        if (i >= 100) digits[n++] = static_cast<char>('0' + i / 100);
        if (i >= 10) digits[n++] = static_cast<char>('0' + i / 10 % 10);
        digits[n++] = static_cast<char>('0' + i % 10);
        PickCell c{QChar(' '), QChar(' '), QChar(' ')};
        for (int k = 0; k < n && k < 3; ++k) c[k] = QChar(digits[k]);
        return c;
    }
    return to_pick_cell(plain_number(v));
}

double leading_number(const QString& text) { return leading_number(text.constData(), static_cast<int>(text.size())); }

// Reads the longest numeric start after any blanks: an optional sign, digits and at most one
// point. " -7x" gives -7, "1.2.3" gives 1.2 and "1e5" gives 1, since an exponent is not taken.
// Text without a digit gives 0, so a caller cannot tell it from a real zero.
double leading_number(const QChar* text, int n) {
    int i = 0;
    while (i < n && text[i] == QChar(' ')) ++i;
    const int start = i;
    if (i < n && (text[i] == '+' || text[i] == '-')) ++i;
    int digits = 0;
    bool point = false;
    for (; i < n; ++i) {
        const QChar c = text[i];
        if (c.unicode() >= '0' && c.unicode() <= '9') ++digits;
        else if (c == '.' && !point) point = true;
        else break;
    }
    if (digits == 0) return 0.0;
    if (double v; short_decimal_value(text + start, i - start, &v)) return v;
    bool ok = false;
    const double v = QStringView(text + start, i - start).toString().toDouble(&ok);
    return ok ? v : 0.0;
}

namespace {

// The few distinct pick cells ("0  ", "9  ", "15 ") are read over and over: the last value
// read for each of 64 slots is kept, by the cell's three characters.
struct CellValues {
    struct Slot {
        std::uint64_t key = ~std::uint64_t(0);  // no cell has this key
        double value = 0;
        bool has = false;
    };
    std::array<Slot, 64> table;
    template <typename Read>
    Slot& get(const PickCell& c, Read read) {
        // Three 16-bit characters fill only 48 bits, which is why the all-ones key can mark an
        // unused slot.
        const std::uint64_t key =
            (std::uint64_t(c[0].unicode()) << 32) | (std::uint64_t(c[1].unicode()) << 16) | c[2].unicode();
        // The top six bits of the product give an index from 0 to 63. Cells that share a slot
        // replace each other, which costs a new read but cannot return a wrong value, as the whole
        // key is compared.
        Slot& slot = table[(key * 0x9E3779B97F4A7C15ull) >> 58];
        if (slot.key != key) {
            slot.key = key;
            read(slot);
        }
        return slot;
    }
};

}  // namespace

double pick_cell_number(const PickCell& c) {
    if (const int count = plain_count_cell(c); count >= 0) return count;
    thread_local CellValues cache;
    return cache.get(c, [&](CellValues::Slot& slot) { slot.value = leading_number(c.data(), 3); }).value;
}

// Unlike pick_cell_number, this tells a cell that does not parse as a number from one holding 0.
// It needs its own cache, because the two functions can read the same characters differently.
std::optional<double> pick_cell_strict_number(const PickCell& c) {
    if (const int count = plain_count_cell(c); count >= 0) return count;
    thread_local CellValues cache;
    const auto& slot = cache.get(c, [&](CellValues::Slot& sl) {
        const auto v = parse_number_text(QStringView(c.data(), 3));
        sl.has = v.has_value();
        sl.value = v ? *v : 0.0;
    });
    if (!slot.has) return std::nullopt;
    return slot.value;
}

QString pick_text(const Season& s, int p, int f, int w) { return pick_cell_text(s.picks[p][f][w]); }

void set_pick_text(Season& s, int p, int f, int w, const QString& text) {
    s.picks[p][f][w] = to_pick_cell(text);
}

void set_pick_number(Season& s, int p, int f, int w, double v) { s.picks[p][f][w] = number_pick_cell(v); }

void zero_player_block(Season& s, int p) {
    const PickCell zero = to_pick_cell(QStringLiteral("0"));
    for (int f = 0; f < kFilePickFields; ++f)
        for (int w = 0; w < kFilePickWeeks; ++w) s.picks[p][f][w] = zero;
}

// The end marker counts as taken: stored as a player's name, it would end the list for find_player
// and hide everyone after it.
bool name_taken(const Season& s, const QString& name) { return name == kEof || find_player(s, name).has_value(); }

bool name_storable(const QString& name) { return encode_cp1252(name).has_value(); }

// The match is exact, including case. The search stops at the end marker, so names left behind it
// are not found; the last index tried is kPlayerSlots itself.
std::optional<int> find_player(const Season& s, const QString& name) {
    for (int r = 0; r <= kPlayerSlots; ++r) {
        if (s.users[r] == kEof) return std::nullopt;
        if (s.users[r] == name) return r;
    }
    return std::nullopt;
}

// Also stores the result in entry_count, for the current week only.
std::int16_t count_players(Season& s) {
    const int n = player_count(s);
    std::int16_t count = 0;
    for (int p = 0; p < n && p < kPlayerSlots; ++p)
        if (has_entry(s, p, s.cur_week)) ++count;
    s.entry_count = count;
    return count;
}

bool password_set(const Season& s) { return s.password.to_text() != kNoPassword; }

// An entry exists once its tiebreak total is above 0; a total of 0 reads as no entry, whatever
// picks are stored.
bool has_entry(const Season& s, int p, int w) { return pick_number(s, p, field::tiebreak_total, w) > 0; }

bool is_paid_entry(const Season& s, int p, int w) {
    return has_entry(s, p, w) && pick_number(s, p, field::entry_paid, w) == 1;
}

// Not the plain opposite of is_paid_entry: a player without an entry, or with a paid cell other
// than 0 or 1, is neither.
bool is_unpaid_entry(const Season& s, int p, int w) {
    return has_entry(s, p, w) && pick_number(s, p, field::entry_paid, w) == 0;
}

bool is_locked_entry(const Season& s, int p, int w) { return pick_number(s, p, field::entry_lock, w) == 1; }

// The lock mark alone does not count; while no password is set, the entry stays open.
bool lock_in_effect(const Season& s, int p, int w) { return is_locked_entry(s, p, w) && password_set(s); }

namespace {
// A cell that holds no number reads as not set.
bool cell_reads_one(const TaggedValue& v) {
    const auto n = v.try_number();
    return n && *n == 1;
}
}  // namespace

bool entry_screen_locked(const Season& s, int w) { return entry_locked(s, w) && password_set(s); }

const TaggedValue& week_fee_cell(const Season& s, int w) { return s.pool[w][pool_cell::fee]; }

std::optional<double> week_fee(const Season& s, int w) { return week_fee_cell(s, w).try_number(); }

QString deadline_day(const Season& s, int w) { return s.pool[w][pool_cell::deadline_day].to_text(); }

bool entry_locked(const Season& s, int w) { return cell_reads_one(s.pool[w][pool_cell::entry_locked]); }

bool scores_locked(const Season& s, int w) { return cell_reads_one(s.pool[w][pool_cell::scores_locked]); }

// Uses the fee cell's text rather than week_fee, so a fee that is not a number still shows as it
// was entered. Sunday and 5 give "Sunday/$5".
QString picks_due_text(const Season& s, int w) {
    return deadline_day(s, w) + QStringLiteral("/$") + week_fee_cell(s, w).to_text();
}

WeekPickRows pick_rows(const Season& s, int gw) {
    WeekPickRows out;
    const std::vector<Game> games = week_games(s, gw);
    // One more than pick_row_count, because one game leaves the rows as the tiebreaker. With a
    // bye_count of 4, at most 13 games are taken, leaving 12 rows.
    const int limit = 15 - s.bye_count / 2;
    for (int g = 0; g < static_cast<int>(games.size()) && g < limit; ++g) {
        const Game& game = games[g];
        // Only the first Monday game becomes the tiebreaker; a second one is an ordinary pick row.
        if (!out.monday && s.days(game.home, gw) == QLatin1String("mon")) out.monday = game;
        else out.rows.push_back(game);
    }
    // Without a Monday game the last row is moved out, not copied, so no game is both picked and
    // used as tiebreaker. A week without games leaves both empty.
    if (!out.monday && !out.rows.empty()) {
        out.monday = out.rows.back();
        out.rows.pop_back();
        out.last_game_tiebreak = true;
    }
    return out;
}

// The most rows a week can have under the current bye_count; a week with fewer games fills fewer.
int pick_row_count(const Season& s) { return 14 - s.bye_count / 2; }

// Outside a replayed season no game is locked, whatever the date.
bool game_locked(const Season& s, int gw, const Game& game, const QDate& today) {
    return s.replayed && game_day_state(s, gw, s.days(game.home, gw), today) != GameDay::Ahead;
}

}  // namespace o97
