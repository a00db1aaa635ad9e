#pragma once
// A made-up office pool for demonstrations, tests and benchmarks: N players with
// deterministic picks, Monday-night tiebreakers and paid flags for chosen weeks, drawn
// from a seed. Header-only so that tests and benchmarks can make the same pools in
// memory as the oddsmith97-makepool tool writes to disk.
//
// Every number is drawn from std::mt19937 by plain modulo (the engine's output sequence
// is fixed by the C++ standard; the standard distributions are not), so a seed gives the
// same pool on every compiler.

#include "data/season.h"
#include "pool/players.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <random>
#include <vector>

namespace o97::poolgen {

struct Options {
    unsigned seed = 1997;
    int players = 20;            // 0..128
    std::vector<int> weeks;      // week indexes 0..16 that get entries
    double paid_rate = 0.75;     // share of entries marked paid
    double entry_rate = 1.0;     // share of players who enter a given week
};

// Player names: 32 first names, from the 33rd player on followed by a blank and an
// initial ("Ann B"); a few start in lower case, as people type them. At most 12
// characters.
inline QString player_name(int i) {
    static const char* const first[32] = {
        "Ann",   "Bob",  "carl",  "Dee",  "Ed",    "Fran", "Gus",  "Hal",   "Ida",  "Jack", "kim",
        "Lou",   "Mae",  "Ned",   "Olga", "Pat",   "Quin", "Rosa", "Sam",   "Tess", "Ugo",  "Vi",
        "Walt",  "Xena", "Yuri",  "Zoe",  "amy",   "Ben",  "Cy",   "Dot",   "Eve",  "Flo"};
    const QString base = QString::fromLatin1(first[i % 32]);
    if (i < 32) return base;
    return base + QStringLiteral(" ") + QChar('A' + (i / 32) % 26);
}

inline int bye_count_of(const Season& s, int gw) {
    int n = 0;
    for (int t = 1; t <= kTeams; ++t)
        if (s.where(t, gw) == QLatin1String("b")) ++n;
    return n;
}

struct PickRowTeams {
    QString home, visitor;  // abbreviations
};

// The pick rows and the Monday-night game of game week gw as abbreviations, as the entry
// screen lists them (home teams in team-number order, the first Monday game apart).
inline void week_rows(const Season& s, int gw, std::vector<PickRowTeams>& rows,
                      std::optional<PickRowTeams>& monday) {
    rows.clear();
    monday.reset();
    const int games = 15 - bye_count_of(s, gw) / 2;
    int walked = 0;
    for (int t = 1; t <= kTeams && walked < games; ++t) {
        if (s.where(t, gw) != QLatin1String("h")) continue;
        ++walked;
        const auto hr = find_table_row(s.teams[t]);
        const auto vr = find_table_row(s.matchups(t, gw));
        PickRowTeams g{hr ? team_abbrev(*hr) : QString(), vr ? team_abbrev(*vr) : QString()};
        if (!monday && s.days(t, gw) == QLatin1String("mon")) monday = g;
        else rows.push_back(g);
    }
    // No Monday game: the week's last game is the tiebreaker game.
    if (!monday && !rows.empty()) {
        monday = rows.back();
        rows.pop_back();
    }
}

// Replaces the player list and the pick table of s by a made-up pool. Returns false with
// a message when an option is out of range.
inline bool make_pool(Season& s, const Options& o, QString* error) {
    if (o.players < 0 || o.players > kPlayerSlots) {
        if (error) *error = QStringLiteral("players must be 0 to 128");
        return false;
    }
    for (int w : o.weeks)
        if (w < 0 || w > 16) {
            if (error) *error = QStringLiteral("weeks must be 1 to 17");
            return false;
        }
    std::mt19937 gen(o.seed);
    auto chance = [&gen](double rate) { return (gen() % 1000000u) < static_cast<unsigned>(rate * 1000000.0); };
    const PickCell blank{QChar(' '), QChar(' '), QChar(' ')};
    for (auto& u : s.users) u = kEof;
    for (auto& player : s.picks)
        for (auto& f : player)
            for (auto& c : f) c = blank;
    for (int p = 0; p < o.players; ++p) {
        s.users[p] = player_name(p);
        zero_player_block(s, p);
    }
    std::vector<PickRowTeams> rows;
    std::optional<PickRowTeams> monday;
    for (int w : o.weeks) {
        const int gw = w + 1;
        week_rows(s, gw, rows, monday);
        const int games = 15 - bye_count_of(s, gw) / 2;
        for (int p = 0; p < o.players; ++p) {
            if (!chance(o.entry_rate)) continue;
            for (int r = 0; r < static_cast<int>(rows.size()) && r <= field::game_pick_last; ++r)
                set_pick_text(s, p, field::game_pick + r, w, gen() % 2 ? rows[r].home : rows[r].visitor);
            int home = 0, visitor = 0;
            do {
                home = static_cast<int>(gen() % 46);
                visitor = static_cast<int>(gen() % 46);
            } while (home == visitor);
            const QString mon = monday ? (visitor < home ? monday->home : monday->visitor) : QString();
            set_pick_text(s, p, field::monday_pick, w, mon);
            set_pick_number(s, p, field::tiebreak_total, w, home + visitor);
            set_pick_number(s, p, field::visitor_score, w, visitor);
            set_pick_number(s, p, field::week_games, w, games);
            set_pick_text(s, p, field::entry_lock, w, QStringLiteral("1"));
            set_pick_text(s, p, field::entry_paid, w, chance(o.paid_rate) ? QStringLiteral("1") : QStringLiteral("0"));
        }
    }
    return true;
}

// "1,3-5,17" -> week indexes 0,2,3,4,16; "all" -> 0..16. Empty result on a bad list.
inline std::vector<int> parse_weeks(const QString& list, bool* ok) {
    std::vector<int> out;
    *ok = true;
    if (list == QLatin1String("all")) {
        for (int w = 0; w < 17; ++w) out.push_back(w);
        return out;
    }
    for (const QString& part : list.split(',', Qt::SkipEmptyParts)) {
        const QStringList ab = part.split('-');
        bool ok1 = false, ok2 = true;
        const int a = ab[0].toInt(&ok1);
        const int b = ab.size() == 2 ? ab[1].toInt(&ok2) : a;
        if (!ok1 || !ok2 || ab.size() > 2 || a < 1 || b > 17 || a > b) {
            *ok = false;
            return {};
        }
        for (int w = a; w <= b; ++w) out.push_back(w - 1);
    }
    if (out.empty()) *ok = false;
    return out;
}

}  // namespace o97::poolgen
