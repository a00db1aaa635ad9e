#pragma once
// What the pool's result screens share: the scoring vocabulary of the selected week, the
// paid-entry count, the two work tables with their row exchanges, and the exchange pass
// by which every pool table is ordered.

#include "data/season.h"
#include "data/tagged_value.h"

#include <algorithm>
#include <array>
#include <vector>

namespace o97 {

// --- scoring vocabulary (selected week: cur_week) ---

// The pick text equals one of the week's straight-up winners (week_winners), character
// for character. Blank and "0" fields never match.
bool is_correct_pick(const Season& s, const QString& pick3);
bool is_correct_pick(const Season& s, const PickCell& pick);
// Correct picks of player p among pick fields first..last of the selected week.
int count_week_wins(const Season& s, int p, int first_field, int last_field);
// A pick text as a number that orders as the text does: character codes from the left.
inline std::uint64_t pick_key(const PickCell& c) {
    return (std::uint64_t(c[0].unicode()) << 32) | (std::uint64_t(c[1].unicode()) << 16) | c[2].unicode();
}
// The same winners read once for a whole table of entries: each winner of three
// characters by its pick key (a winner of other length matches no pick), in a small
// open-addressed table that a pick is looked up in with one or two probes.
class WeekWinners {
public:
    explicit WeekWinners(const Season& s);
    bool has(const PickCell& pick) const {
        const std::uint64_t k = pick_key(pick);
        for (std::size_t i = slot_of(k);; i = (i + 1) % kSlots) {
            if (slots_[i] == k) return true;
            if (slots_[i] == kFree) return false;
        }
    }
    int count(const Season& s, int p, int first_field, int last_field) const {
        int wins = 0;
        for (int f = first_field; f <= last_field; ++f) wins += has(s.picks[p][f][s.cur_week]) ? 1 : 0;
        return wins;
    }

private:
    // Twice the winners a week lists, so that a free slot always ends a probe.
    static constexpr std::size_t kSlots = 2 * std::tuple_size_v<decltype(Season::week_winners)>;
    static constexpr std::uint64_t kFree = ~std::uint64_t(0);  // no cell has this key
    static std::size_t slot_of(std::uint64_t k) { return ((k * 0x9E3779B97F4A7C15ull) >> 40) % kSlots; }
    std::array<std::uint64_t, kSlots> slots_;
};

// 15 - bye_count/2.
int games_of_week(const Season& s);
// The games of the week that count for the pool: games_of_week less the games of the
// selected week still without both scores, which count for nobody, neither won nor lost.
// A complete week has games_of_week of them.
int scored_games_of_week(const Season& s);
// Both teams of the game have their score in game week w.
bool game_scored(const Season& s, int home, int visitor, int w);
// The player's tiebreaker for week index w: total, home score (total - visitor score) and
// the predicted margin |home - visitor|.
double predicted_total(const Season& s, int p, int w);
double predicted_home_score(const Season& s, int p, int w);
double predicted_margin(const Season& s, int p, int w);

// The week's fee times a count of entries as the money labels write it: a plain number,
// with the precision of the fee's kind (a single-precision fee gives a single-precision
// product, written with at most 7 digits: 0.1 single times 113 reads "11.3"). Throws
// DataError(13) when the fee is text that is no number.
QString fee_times(const TaggedValue& fee, int count);

// Paid entries of the selected week (entry_paid reads 1, tiebreak_total above 0) among
// the rows up to the end marker; stored into paid_count.
std::int16_t get_paid(Season& s);

// --- work tables ---

// One row per listed entry: 0 name (text), 1 wins (int16), 2 monday_pick (3-character
// text), 3 tiebreak_total (3-character text) or "out", 4 season games (int16),
// 5 predicted margin (double). Created empty at the start of each use.
struct PickTable {
    static constexpr int kRows = 129;
    static constexpr int kCols = 6;
    using Row = std::array<TaggedValue, kCols>;
    std::array<Row, kRows> rows{};
    Row buffer{};  // the one-row buffer the exchange goes through
    void clear();  // every cell empty
};

// Exchange rows i and j (columns 0..5) through the table's buffer.
void pick_sort(PickTable& t, int i, int j);

// The exchange pass over rows first..last: for each i from first to last, for each j from
// i + 1 to last, when cond(i, j) holds for the rows now at i and j, exchange(i, j). Not
// stable; later passes depend on the order earlier ones leave.
template <typename Cond, typename Exchange>
void exchange_pass(int first, int last, Cond cond, Exchange exchange) {
    for (int i = first; i <= last; ++i)
        for (int j = i + 1; j <= last; ++j)
            if (cond(i, j)) exchange(i, j);
}

// The order of rows 0..n-1 that exchange passes run on cheaply: at[i] is the row now at
// position i, and exchanging two positions moves two numbers instead of two rows. The
// passes' conditions read their keys through at; apply() then moves the rows into that
// order once, as the same passes exchanging the rows themselves would leave them.
struct RowOrder {
    std::vector<int> at;
    explicit RowOrder(int n) : at(static_cast<std::size_t>(std::max(n, 0))) {
        for (int i = 0; i < static_cast<int>(at.size()); ++i) at[i] = i;
    }
    void exchange(int i, int j) { std::swap(at[i], at[j]); }
    template <typename Rows>
    void apply(Rows& rows) const {
        std::vector<typename Rows::value_type> moved(at.size());
        for (std::size_t i = 0; i < at.size(); ++i) moved[i] = std::move(rows[at[i]]);
        for (std::size_t i = 0; i < at.size(); ++i) rows[i] = std::move(moved[i]);
    }
};

// The exchange pass "the key of the row at i below the key of the row at j: exchange"
// over all positions of ord, keys by row: the greater keys first, in the order the pass
// leaves them. The same as exchange_pass on ord with that condition, worked on a copy of
// the keys in position order. Step i leaves the greatest key of positions i.. at i, so
// before it that key is known (the keys sorted, the i-th greatest): a step whose key is
// already it exchanges nothing, and a step ends where it reaches it.
template <typename Key>
void exchange_pass_greater_first(RowOrder& ord, const std::vector<Key>& keys) {
    const int n = static_cast<int>(ord.at.size());
    std::vector<Key> at_key(n);
    for (int i = 0; i < n; ++i) at_key[i] = keys[ord.at[i]];
    std::vector<Key> greatest = at_key;
    std::sort(greatest.begin(), greatest.end(), [](const Key& a, const Key& b) { return b < a; });
    Key* const first = at_key.data();
    for (int i = 0; i < n; ++i) {
        Key key = first[i];
        int row = ord.at[i];
        const Key top = greatest[i];
        for (Key* j = first + i + 1; key < top; ++j) {
            while (!(key < *j)) ++j;  // a greater key lies ahead while key is not the greatest
            std::swap(key, *j);
            std::swap(row, ord.at[j - first]);
        }
        first[i] = key;
        ord.at[i] = row;
    }
}

// A pick text (always three characters) as a number that orders as the text does:
// character codes from the left.
std::uint64_t pick_key(const QString& pick3);

// The texts of pick cells for one table: a week's picks and tiebreakers repeat a few
// dozen texts over all entries, so each distinct cell's text is made once and shared.
class PickTexts {
public:
    QString text(const PickCell& c);

private:
    struct Slot {
        std::uint64_t key = ~std::uint64_t(0);  // no cell has this key
        QString text;
    };
    std::array<Slot, 256> slots_;
};

// The standard height of the rows of the three result grids, in twips.
constexpr int kResultRowHeight = 225;

}  // namespace o97
