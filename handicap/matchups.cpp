// The matchups screen and the team schedules of a clicked game.

#include "handicap/matchups.h"

#include "data/format.h"
#include "handicap/engine.h"
#include "handicap/screen_util.h"

#include <algorithm>
#include <cmath>

namespace o97 {

const QString kMatchupsHeading = QStringLiteral(
    "         team          odds  rnk  field  +500   mar   -500    mar  last4  last   grass  turf   home  road");
const QString kMatchupsPrompt = QStringLiteral("Click a matchup to see teams' schedules and scores to date");
const QString kScheduleHeading = QStringLiteral("  Wk                       Team                  Score");

int scroll_to_grid(int g, int value, int grid_height, int view_height, int max) {
    const int top = kBoxHomeTops[g / kGridsPerBox] + kGridTop + (g % kGridsPerBox) * kGridStep;
    if (top < value) value = top - kGridTop;
    else if (top + grid_height > value + view_height) value = top + grid_height + kGridTop - view_height;
    return std::clamp(value, 0, max);
}

QString matchup_grid_name(int g) { return QStringLiteral("MatchupGrid(%1)").arg(g); }
QString sched_grid_name(int i) { return QStringLiteral("sched_grid(%1)").arg(i); }
QString teamname_label(int i) { return QStringLiteral("teamname_lbl(%1)").arg(i); }

namespace {

constexpr int kScheduleRows = kGameWeeks;  // row w-1 for game week w

// The line column of a game: both rows two blanks, the favourite's row (home when the
// home line is 0 or more, so also "even" and "off") the line without its sign.
void put_line(std::vector<std::vector<QString>>& rows, double home_line) {
    rows[0][1] = rows[1][1] = QStringLiteral("  ");
    QString text;
    if (home_line == kNoValue) text = QStringLiteral("off");
    else if (home_line == 0) text = QStringLiteral("even");
    else text = plain_number(std::fabs(home_line));
    rows[home_line >= 0 ? 1 : 0][1] = text;
}

// Columns 4..13 of a team's row from its statistics.
void put_stats(std::vector<QString>& row, const TeamStats& st) {
    const QString margin = QStringLiteral("##.0");
    row[4] = won_lost(st.plus_won, st.plus_lost);
    row[5] = format_fixed(st.plus_margin, margin);
    row[6] = won_lost(st.minus_won, st.minus_lost);
    row[7] = format_fixed(st.minus_margin, margin);
    row[8] = won_lost(st.last4_won, st.last4_lost);
    row[9] = st.last_result;
    row[10] = won_lost(st.grass_won, st.grass_lost);
    row[11] = won_lost(st.turf_won, st.turf_lost);
    row[12] = won_lost(st.home_won, st.home_lost);
    row[13] = won_lost(st.road_won, st.road_lost);
}

ScreenView draw_matchups(Season& s) {
    if (season_complete(s)) return ScreenView::message(completion_message(s));

    ScreenView v;
    v.screen = 4;
    count_byes(s);
    // Every team's statistics, as the power index is worked out from them: the rows below
    // take them from here instead of working them out again.
    std::array<TeamStats, kTeams> stats;
    refresh_power_index(s, /*keep_order=*/false, &stats);

    const int col = s.cur_week + 1;
    const std::vector<Game> games = week_games(s, col);
    // 15 - byes/2 games; a schedule that lists fewer home teams shows only those.
    const int game_count = std::min<int>({(2 * kMatchupGrids - s.bye_count) / 2,
                                          static_cast<int>(games.size()), kMatchupGrids});
    for (int g = 0; g < game_count; ++g) {
        const int h = games[g].home;
        const int vis = games[g].visitor;  // 0: the home team's opponent is in no row of teams
        const double line = team_line(s, h, col);
        const std::int16_t margin = team_margin(s, h, col);
        const bool played_with_line = margin != kNoValue && line != kNoValue;
        const int ph = power_row(s, s.teams[h]);
        const int pv = vis ? power_row(s, s.teams[vis]) : -1;

        ViewGrid& grid = v.add_grid(matchup_grid_name(g));
        grid.rows.assign(2, std::vector<QString>(kMatchupCols));
        auto& away = grid.rows[0];
        auto& home = grid.rows[1];
        if (vis) away[0] = s.teams[vis];
        home[0] = s.teams[h];
        put_line(grid.rows, line);

        home[3] = s.team_fields[h - 1].surface == QLatin1String("g") ? QStringLiteral("grass")
                                                                     : QStringLiteral("turf");
        put_stats(home, stats[h - 1]);
        put_power_index(s, h, stats[h - 1]);
        home[2] = count_text(ph + 1);
        bool green = played_with_line && ph < pv && margin > line;

        if (vis) {
            put_stats(away, stats[vis - 1]);
            put_power_index(s, vis, stats[vis - 1]);
            away[2] = count_text(pv + 1);
            green = green || (played_with_line && pv >= 0 && pv < ph && margin < line);
        }
        if (green) v.add_color(matchup_grid_name(g), kMatchupGreen);
    }

    v.hints[kHintGames] = game_count;
    v.hints[kHintScrollMax] = kScrollMax;
    v.hints[kHintScrollLarge] = kScrollLarge;
    v.hints[kHintScrollSmall] = kScrollSmall;
    v.hints[kHintScrollValue] = 0;

    QString byes = QStringLiteral(" ");
    for (int t = 1; t <= kTeams; ++t)
        if (s.where(t, col) == QLatin1String("b")) byes += QStringLiteral("  ") + s.teams[t];
    v.add_label(QStringLiteral("byes_lbl"), byes != QLatin1String(" ") ? QStringLiteral("Byes: ") + byes
                                                                       : QStringLiteral("Byes: None"));
    return v;
}

// One team's schedule: week number, "@" for a road game, the opponent (or "bye") and, for
// the weeks already played, "own - opponent's" when both scores are in.
void put_schedule(const Season& s, ViewGrid& grid, const QString& ident) {
    grid.rows.clear();
    for (int w = 1; w <= kScheduleRows; ++w)
        grid.rows.push_back({QString::number(w), QStringLiteral(" "), QStringLiteral(" "), QStringLiteral(" ")});
    const auto t = find_team(s, ident);
    if (!t) return;
    const int played = std::min(s.cur_week, kGameWeeks);
    for (int w = 1; w <= kScheduleRows; ++w) {
        auto& row = grid.rows[w - 1];
        const QString& opponent = s.matchups(*t, w);
        const bool bye = opponent == QLatin1String("bye");
        row[2] = opponent;
        row[1] = !bye && s.where(*t, w) == QLatin1String("a") ? QStringLiteral("@") : QStringLiteral(" ");
        if (w > played || bye) continue;
        const auto o = find_team(s, opponent);
        if (!o) continue;
        const std::int16_t own = s.scores(*t, w);
        const std::int16_t theirs = s.scores(*o, w);
        if (own != kNoValue && theirs != kNoValue)
            row[3] = QStringLiteral("%1 - %2").arg(own).arg(theirs);
    }
}

ScreenView draw_schedules(Season& s) {
    ScreenView v;
    v.screen = 12;
    const QString idents[2] = {s.match_team1, s.match_team2};
    for (int i = 0; i < 2; ++i) put_schedule(s, v.add_grid(sched_grid_name(i)), idents[i]);

    for (int i = 0; i < 2; ++i) {
        auto& row = s.record_rows[i];
        row[0] = TaggedValue::text(idents[i]);
        // A team missing from the teams table shows 0-0, not the figures of a previous fill.
        row[1] = TaggedValue::int16(0);
        row[2] = TaggedValue::int16(0);
        row[3] = TaggedValue::dbl(0);
        team_record(s, i);
    }
    for (int i = 0; i < 2; ++i) {
        const auto& row = s.record_rows[i];
        v.add_label(teamname_label(i), idents[i] + QStringLiteral(" (") + row[1].to_text() + QStringLiteral("-") +
                                           row[2].to_text() + QStringLiteral(")"));
    }
    return v;
}

}  // namespace

ScreenView show_matchups(Season& s, Platform&) {
    return guarded_screen([&] { return draw_matchups(s); });
}

ScreenView game_results(Season& s, Platform&) {
    return guarded_screen([&] { return draw_schedules(s); });
}

}  // namespace o97
