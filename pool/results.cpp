#include "pool/results.h"

#include "data/format.h"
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

namespace {
std::uint64_t cell_key(const PickCell& c) {
    return (std::uint64_t(c[0].unicode()) << 32) | (std::uint64_t(c[1].unicode()) << 16) | c[2].unicode();
}
}  // namespace

int count_week_wins(const Season& s, int p, int first_field, int last_field) {
    // The winners as numbers once, then each pick against them (a winner of other than
    // three characters matches no pick).
    std::array<std::uint64_t, std::tuple_size_v<decltype(s.week_winners)>> winners{};
    int n = 0;
    for (const QString& w : s.week_winners)
        if (w.size() == 3) winners[n++] = pick_key(w);
    int wins = 0;
    for (int f = first_field; f <= last_field; ++f) {
        const std::uint64_t k = cell_key(s.picks[p][f][s.cur_week]);
        for (int i = 0; i < n; ++i)
            if (winners[i] == k) {
                ++wins;
                break;
            }
    }
    return wins;
}

std::uint64_t pick_key(const QString& t) {
    if (t.size() != 3) return pick_key(pick_cell_text(to_pick_cell(t)));
    return (std::uint64_t(t[0].unicode()) << 32) | (std::uint64_t(t[1].unicode()) << 16) | t[2].unicode();
}

int games_of_week(const Season& s) { return 15 - s.bye_count / 2; }

double predicted_total(const Season& s, int p, int w) { return pick_number(s, p, field::tiebreak_total, w); }

double predicted_home_score(const Season& s, int p, int w) {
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

void LeaderTable::reset() {
    for (auto& row : rows) row.fill(TaggedValue::int16(kNoValue));
}

void pick_sort(PickTable& t, int i, int j) {
    t.buffer = t.rows[i];
    t.rows[i] = t.rows[j];
    t.rows[j] = t.buffer;
}

void sort_wins(LeaderTable& t, int i, int j) {
    t.buffer = t.rows[i];
    t.rows[i] = t.rows[j];
    t.rows[j] = t.buffer;
}

}  // namespace o97
