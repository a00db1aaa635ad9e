// Drawing the scores screen of "Week 10" of the bundled 1997 season: scores_show with the
// fill of its panel (every name label, box and day picture), and scores_show alone.

#include "bench_common.h"

#include "scores/scores.h"
#include "scores/ui/scores_panel.h"

#include <benchmark/benchmark.h>

#include <memory>

using namespace o97;

namespace {

bench::BundledWeek10& week10() {
    static bench::BundledWeek10 w;
    return w;
}

void BM_ScoresShowDraw(benchmark::State& state) {
    bench::BundledWeek10& w = week10();
    std::unique_ptr<ScreenPanel> panel(make_scores_panel(w, nullptr));
    bench::compute_and_fill(state, w, *panel, kScoresScreen);
}

void BM_ScoresShowCompute(benchmark::State& state) { bench::compute(state, week10(), kScoresScreen); }

BENCHMARK(BM_ScoresShowDraw)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ScoresShowCompute)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) { return o97::bench::run_gui_benchmarks(argc, argv); }
