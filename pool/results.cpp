/*
 * Scores picks of the selected week and supplies the counts, tiebreaker figures and money text for
 * the result screens. Picks match week_winners as exact three-character texts, compared directly
 * or through a hash table of packed keys. Game counts use bye_count and cur_week as the season
 * holds them, so both must be set first. Only get_paid changes the season.
 */
#include "pool/results.h"

#include "data/format.h"
#include "handicap/engine.h"
#include "pool/players.h"

#include <cmath>

namespace o97 {

bool is_correct_pick(const Season& s, const QString& pick3) {
    for (const QString& winner : s.week_winners)
        if (winner == pick3) return true;
    return false;
}

bool is_correct_pick(const Season& s, const PickCell& pick) {
    for (const QString& winner : s.week_winners)
        if (winner.size() == 3 && winner[0] == pick[0] && winner[1] == pick[1] && winner[2] == pick[2]) return true;
    return false;
}

WeekWinners::WeekWinners(const Season& s) {
    slots_.fill(kFree);
    for (const QString& w : s.week_winners) {
        if (w.size() != 3) continue;
        const std::uint64_t k = pick_key(w);
        // A winner listed twice stops at its own slot, so at least half the slots stay free and
        // every probe ends.
        std::size_t i = slot_of(k);
        while (slots_[i] != kFree && slots_[i] != k) i = (i + 1) % kSlots;
        slots_[i] = k;
    }
}

int count_week_wins(const Season& s, int p, int first_field, int last_field) {
    return WeekWinners(s).count(s, p, first_field, last_field);
}

std::uint64_t pick_key(const QString& t) {
    // Another length is padded or cut first, so "1" gets the key of the cell "1  ".
    if (t.size() != 3) return pick_key(pick_cell_text(to_pick_cell(t)));
    return (std::uint64_t(t[0].unicode()) << 32) | (std::uint64_t(t[1].unicode()) << 16) | t[2].unicode();
}

QString PickTexts::text(const PickCell& c) {
    const std::uint64_t key = pick_key(c);
    const std::size_t mask = slots_.size() - 1;
    // The product's top 8 bits give a start slot from 0 to 255; the probe count ends the search
    // when the table is full.
    for (std::size_t i = (key * 0x9E3779B97F4A7C15ull) >> 56, probes = 0; probes < slots_.size();
         i = (i + 1) & mask, ++probes) {
        Slot& slot = slots_[i];
        if (slot.key == key) return slot.text;
        if (slot.key == ~std::uint64_t(0)) {
            slot.key = key;
            slot.text = pick_cell_text(c);
            return slot.text;
        }
    }
    return pick_cell_text(c);  // more distinct cells than slots
}

int games_of_week(const Season& s) { return 15 - s.bye_count / 2; }

bool game_scored(const Season& s, int home, int visitor, int w) {
    return home >= 1 && visitor >= 1 && s.scores(home, w) != kNoValue && s.scores(visitor, w) != kNoValue;
}

int scored_games_of_week(const Season& s) {
    const int gw = s.cur_week + 1;
    int unscored = 0;
    for (const Game& g : week_games(s, gw)) unscored += game_scored(s, g.home, g.visitor, gw) ? 0 : 1;
    // With no byes and two games unscored this gives 15 - 2 = 13; the floor prevents a negative
    // count.
    return std::max(games_of_week(s) - unscored, 0);
}

double predicted_total(const Season& s, int p, int w) { return pick_number(s, p, field::tiebreak_total, w); }

double predicted_home_score(const Season& s, int p, int w) {
    // A total of 45 with a visitor score of 20 gives 25 here, hence a predicted margin of 5.
    return predicted_total(s, p, w) - pick_number(s, p, field::visitor_score, w);
}

double predicted_margin(const Season& s, int p, int w) {
    return std::fabs(predicted_home_score(s, p, w) - pick_number(s, p, field::visitor_score, w));
}

QString fee_times(const TaggedValue& fee, int count) {
    if (fee.kind() == Kind::Single) return plain_single(static_cast<float>(fee.raw_double()) * static_cast<float>(count));
    return plain_number(fee.number() * count);
}

std::int16_t get_paid(Season& s) {
    s.paid_count = 0;
    std::int16_t n = 0;
    for (int p = 0; p < kPlayerSlots && s.users[p] != kEof; ++p)
        if (is_paid_entry(s, p, s.cur_week)) ++n;
    s.paid_count = n;
    return n;
}

void PickTable::clear() {
    for (auto& row : rows) row.fill(TaggedValue());
    buffer.fill(TaggedValue());
}

void pick_sort(PickTable& t, int i, int j) {
    // Row i must be saved before row j overwrites it; the buffer still holds it afterwards.
    t.buffer = t.rows[i];
    t.rows[i] = t.rows[j];
    t.rows[j] = t.buffer;
}

}  // namespace o97
