// Drawing the standings, spread, power rankings and power picks screens of "Week 10" of
// the bundled 1997 season: the screen procedure and the fill of its panel together, and
// the procedure alone for comparison.

#include "bench_common.h"

#include "handicap/ui/screen_panels.h"
#include "session/session.h"

#include <benchmark/benchmark.h>

#include <memory>

using namespace o97;

namespace {

using Week10 = bench::BundledWeek10;

Week10& week10() {
    static Week10 w;
    return w;
}

using PanelMaker = ScreenPanel* (*)(ScreenHost&, QWidget*);

void draw(benchmark::State& state, int screen, PanelMaker make) {
    Week10& w = week10();
    std::unique_ptr<ScreenPanel> panel(make(w, nullptr));
    bench::compute_and_fill(state, w, *panel, screen);
}

void compute(benchmark::State& state, int screen) { bench::compute(state, week10(), screen); }

void BM_StandingsDraw(benchmark::State& st) { draw(st, 1, make_standings_panel); }
void BM_SpreadDraw(benchmark::State& st) { draw(st, 0, make_spread_panel); }
void BM_RankingsDraw(benchmark::State& st) { draw(st, 3, make_ranks_panel); }
void BM_PowerPicksDraw(benchmark::State& st) { draw(st, 5, make_officepicks_panel); }
void BM_StandingsCompute(benchmark::State& st) { compute(st, 1); }
void BM_SpreadCompute(benchmark::State& st) { compute(st, 0); }
void BM_RankingsCompute(benchmark::State& st) { compute(st, 3); }
void BM_PowerPicksCompute(benchmark::State& st) { compute(st, 5); }

BENCHMARK(BM_StandingsDraw)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SpreadDraw)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RankingsDraw)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PowerPicksDraw)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_StandingsCompute)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SpreadCompute)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RankingsCompute)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PowerPicksCompute)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) { return o97::bench::run_gui_benchmarks(argc, argv); }
