// Monday Matchups and Weekly Summaries with a full pool: 128 players with entries in every
// week of the 1997 season, "Week 10" selected. Each screen's computation alone (the
// Weekly Summaries' includes scoring all 128 entries into the pick table and the season
// table over ten weeks), and the computation with the fill of its panel.

#include "bench_common.h"

#include "session/session.h"
#include "pool/monday.h"
#include "pool/season_screen.h"
#include "pool/ui/monday_panel.h"
#include "pool/ui/season_panel.h"

#include <benchmark/benchmark.h>

using namespace o97;

namespace {

using bench::Host;

Host& full_pool() {
    static Host* h = [] {
        poolgen::Options o = bench::full_pool_options();
        o.paid_rate = 0.9;
        return bench::season_1997_with_pool(o);
    }();
    return *h;
}

void BM_MondayMatchups_Compute(benchmark::State& state) {
    bench::compute(state, full_pool(), kMondayScreen);
}
BENCHMARK(BM_MondayMatchups_Compute)->Unit(benchmark::kMicrosecond);

void BM_MondayMatchups_ComputeAndFill(benchmark::State& state) {
    MondayPanel panel(full_pool(), nullptr);
    bench::compute_and_fill(state, full_pool(), panel, kMondayScreen);
}
BENCHMARK(BM_MondayMatchups_ComputeAndFill)->Unit(benchmark::kMicrosecond);

void BM_WeeklySummaries_Compute(benchmark::State& state) {
    bench::compute(state, full_pool(), kSeasonScreen);
}
BENCHMARK(BM_WeeklySummaries_Compute)->Unit(benchmark::kMicrosecond);

void BM_WeeklySummaries_ComputeAndFill(benchmark::State& state) {
    SeasonPanel panel(full_pool(), nullptr);
    bench::compute_and_fill(state, full_pool(), panel, kSeasonScreen);
}
BENCHMARK(BM_WeeklySummaries_ComputeAndFill)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) { return o97::bench::run_gui_benchmarks(argc, argv); }
