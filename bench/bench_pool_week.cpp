// Player Summaries with a full pool: 128 players with entries in every week of the 1997
// season. The screen's computation alone, and the computation with the fill of its panel
// (the grid of 17 rows and 129 columns and the two labels), as the main window draws it.

#include "bench_common.h"

#include "session/session.h"
#include "pool/ui/week_panel.h"
#include "pool/week_screen.h"

#include <benchmark/benchmark.h>

#include <memory>

using namespace o97;

namespace {

using bench::Host;

Host& full_pool() {
    static Host* h = bench::season_1997_with_pool(bench::full_pool_options());
    return *h;
}

void BM_PlayerSummaries_Compute(benchmark::State& state) {
    bench::compute(state, full_pool(), kWeekScreen);
}
BENCHMARK(BM_PlayerSummaries_Compute)->Unit(benchmark::kMicrosecond);

void BM_PlayerSummaries_ComputeAndFill(benchmark::State& state) {
    WeekPanel panel(full_pool(), nullptr);
    bench::compute_and_fill(state, full_pool(), panel, kWeekScreen);
}
BENCHMARK(BM_PlayerSummaries_ComputeAndFill)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) { return o97::bench::run_gui_benchmarks(argc, argv); }
