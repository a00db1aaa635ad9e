// Drawing the matchups screen and the schedule view of "Week 10" of the bundled 1997
// season: the screen procedure and the fill of its panel together, and the procedure
// alone for comparison.

#include "bench_common.h"

#include "handicap/matchups.h"
#include "handicap/ui/matchups_panel.h"
#include "session/session.h"

#include <benchmark/benchmark.h>

#include <cstdio>

using namespace o97;

namespace {

// "Week 10" with its Denver game chosen, as a click on it chooses it.
struct Week10 : bench::BundledWeek10 {
    int denver_game = -1;

    Week10() {
        const ScreenView mv = run_screen(s, p, 4);
        for (int g = 0; g < kMatchupGrids; ++g)
            if (const ViewGrid* grid = mv.grid(matchup_grid_name(g)); grid && grid->rows[1][0] == "Denver")
                denver_game = g;
        if (denver_game < 0 || !choose_matchup(s, mv, denver_game))
            std::fprintf(stderr, "no Denver game in week 10\n");
    }
};

Week10& week10() {
    static Week10 w;
    return w;
}

void BM_MatchupsDraw(benchmark::State& state) {
    Week10& w = week10();
    MatchupsPanel panel(w, nullptr);
    for (auto _ : state) {
        const ScreenView v = run_screen(w.s, w.p, 4);
        panel.fill(v);
        benchmark::DoNotOptimize(panel.grid(0)->text(1, 0));
    }
}
BENCHMARK(BM_MatchupsDraw)->Unit(benchmark::kMicrosecond);

void BM_MatchupsCompute(benchmark::State& state) {
    bench::compute(state, week10(), 4);
}
BENCHMARK(BM_MatchupsCompute)->Unit(benchmark::kMicrosecond);

void BM_ScheduleDraw(benchmark::State& state) {
    Week10& w = week10();
    SchedulePanel panel(w, nullptr);
    for (auto _ : state) {
        const ScreenView v = run_screen(w.s, w.p, 12);
        panel.fill(v);
        benchmark::DoNotOptimize(panel.name_label(0)->text());
    }
}
BENCHMARK(BM_ScheduleDraw)->Unit(benchmark::kMicrosecond);

void BM_ScheduleCompute(benchmark::State& state) {
    bench::compute(state, week10(), 12);
}
BENCHMARK(BM_ScheduleCompute)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) { return o97::bench::run_gui_benchmarks(argc, argv); }
