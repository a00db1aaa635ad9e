#include "session/session.h"

#include "handicap/engine.h"
#include "handicap/matchups.h"
#include "handicap/power_picks.h"
#include "handicap/rankings.h"
#include "handicap/spread.h"
#include "handicap/standings.h"
#include "pool/manager.h"
#include "pool/monday.h"
#include "pool/season_screen.h"
#include "pool/week_screen.h"
#include "scores/scores.h"

#include <map>

namespace o97 {

namespace {

struct ScreenEntry {
    int number;
    ScreenProc proc;
};

// The screen procedures by screen number. A screen whose procedure is not built is not
// listed; its toolbar button stays disabled.
const ScreenEntry kScreens[] = {
    {-1, nullptr},
    {0, odds_click},
    {1, calc_stand},
    {2, scores_show},
    {3, Ratings_Click},
    {4, show_matchups},
    {5, show_picks},
    {7, show_week},
    {8, show_monday},
    {9, show_season},
    {12, game_results},
};

std::map<int, ScreenProc>& test_procs() {
    static std::map<int, ScreenProc> procs;
    return procs;
}

}  // namespace

void install_test_screen_proc(int n, ScreenProc proc) { test_procs()[n] = proc; }
void clear_test_screen_procs() { test_procs().clear(); }

std::vector<int> rerun_order(int cur_screen) {
    if (cur_screen < 0) return {};
    if (cur_screen == 12) return {4, 12};
    return {cur_screen};
}

ScreenProc screen_proc(int n) {
    if (const auto it = test_procs().find(n); it != test_procs().end()) return it->second;
    for (const auto& e : kScreens)
        if (e.number == n) return e.proc;
    return nullptr;
}

ScreenView run_screen(Season& s, Platform& p, int n) {
    ScreenProc proc = screen_proc(n);
    if (!proc) return ScreenView::message(QString());
    s.cur_screen = n;
    ScreenView v = proc(s, p);
    s.cur_screen = v.final_msg ? -1 : v.screen;
    return v;
}

ScreenView rerun_current_screen(Season& s, Platform& p) {
    if (s.cur_screen == 12) {
        const ScreenView mv = run_screen(s, p, 4);
        if (mv.final_msg) return mv;
        return run_screen(s, p, 12);
    }
    if (s.cur_screen < 0) return ScreenView{};
    return run_screen(s, p, s.cur_screen);
}

bool choose_matchup(Season& s, const ScreenView& mv, int g) {
    if (mv.final_msg) return false;
    const ViewGrid* grid = mv.grid(QStringLiteral("MatchupGrid(%1)").arg(g));
    if (!grid || grid->rows.size() < 2 || grid->rows[0].empty() || grid->rows[1].empty()) return false;
    s.match_team2 = grid->rows[0][0];
    s.match_team1 = grid->rows[1][0];
    return true;
}

void week_first_run(Season& s) {
    s.week_text = selector_text(s.cur_week);
    s.week_first_run = false;
    rebuild_week_tables(s);
    s.entering_picks = false;
}

void select_week(Season& s, int index) {
    s.week_text = selector_text(index);
    s.cur_week = index;
    // The entry lock is lifted while the new week's deadline is ahead (before the week
    // tables, so that damaged data does not keep a lock the deadline lifts). In a replay the
    // games lock on their days and only the pool master lifts the lock: a deadline that
    // falls in the next real week would lift it while results are known.
    if (!s.replayed) lift_entry_lock_for_deadline(s);
    // The pick-entry flags follow the new week even when damaged data stops the rebuild.
    struct AfterRebuild {
        Season& s;
        ~AfterRebuild() {
            s.entering_picks = false;
            s.reset_entry = true;
        }
    } after{s};
    rebuild_week_tables(s);
}

void lock_past_weeks(Season& s) {
    for (int r = 0; r < s.cur_week && r < kPoolRows; ++r) {
        auto& cell = s.pool[r][3];
        const auto v = cell.try_number();
        if (v && *v == 0) cell = TaggedValue::int16(1);
    }
}

}  // namespace o97
