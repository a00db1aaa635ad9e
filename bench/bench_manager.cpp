// The pool manager with a full pool (128 players, entries in every week of 1997): setting
// the screen up (show_man) without a window and with its panel drawn, and one log-in
// check of a hashed Pool Master password (Argon2id, which must stay well under a second).

#include "bench_common.h"

#include "data/password.h"
#include "pool/manager.h"
#include "pool/ui/manager_panel.h"

#include <benchmark/benchmark.h>

using namespace o97;

namespace {

using bench::Host;

Host& full_pool() {
    static Host* h = [] {
        Host* host = bench::season_1997_with_pool(bench::full_pool_options());
        set_password(host->s, QStringLiteral("pw"));
        return host;
    }();
    return *h;
}

void BM_ShowMan_128Players(benchmark::State& state) {
    Host& h = full_pool();
    PoolManager m(h.s, h.p);
    for (auto _ : state) {
        m.show_man();
        benchmark::DoNotOptimize(m.screen().changename.items.size());
    }
}
BENCHMARK(BM_ShowMan_128Players)->Unit(benchmark::kMicrosecond);

void BM_ShowMan_128Players_Panel(benchmark::State& state) {
    Host& h = full_pool();
    ManagerPanel panel(h, nullptr);
    for (auto _ : state) panel.run();
}
BENCHMARK(BM_ShowMan_128Players_Panel)->Unit(benchmark::kMicrosecond);

void BM_PasswordCheck_Hashed(benchmark::State& state) {
    const Season& s = full_pool().s;
    for (auto _ : state) benchmark::DoNotOptimize(check_password(s, QStringLiteral("pw")));
}
BENCHMARK(BM_PasswordCheck_Hashed)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return o97::bench::run_gui_benchmarks(argc, argv); }
