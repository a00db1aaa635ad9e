// Pick entry with a full pool (128 players): setting the screen up (show_enter, with and
// without drawing the panel), and the quick save against the floor: writing the same bytes
// to the same records of the three files with plain buffered stdio and the same sync to
// disk.

#include "bench_common.h"

#include "data/data_files.h"
#include "pool/pick_entry.h"
#include "pool/ui/enter_panel.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <unistd.h>

using namespace o97;

namespace {

bench::Host& full_pool() {
    static bench::Host* h = bench::season_1997_with_pool(bench::full_pool_options());
    return *h;
}

void BM_ShowEnter(benchmark::State& state) {
    bench::Host& h = full_pool();
    PickEntry e(h.s, h.p);
    for (auto _ : state) {
        h.s.reset_entry = true;
        e.show_enter();
        benchmark::DoNotOptimize(e.screen().player_names.size());
    }
}

void BM_ShowEnterAndDraw(benchmark::State& state) {
    bench::Host& h = full_pool();
    EnterPanel panel(h, nullptr);
    for (auto _ : state) {
        h.s.reset_entry = true;
        panel.run();
    }
}

// The full pool in a season directory of its own, saved once.
struct PoolDir {
    QTemporaryDir dir;
    bench::Host& h = full_pool();
    PoolDir() {
        bench::copy_bundled_season(dir.path());
        h.s.app_path = dir.path();
        if (!save_data_files(h.s, h.p)) std::fprintf(stderr, "the full pool could not be saved\n");
    }
};

PoolDir& pool_dir() {
    static PoolDir d;
    return d;
}

void BM_SavePicks(benchmark::State& state) {
    PoolDir& d = pool_dir();
    for (auto _ : state)
        if (!save_picks(d.h.s, d.h.p)) state.SkipWithError("quick save failed");
}

void BM_SavePicksFloor(benchmark::State& state) {
    PoolDir& d = pool_dir();
    const int n = player_count(d.h.s);
    struct Run {
        QString path;
        long offset;
        std::vector<char> bytes;
    };
    const std::vector<Run> runs = {
        {data_file_path(d.dir.path(), DataFile::Picks), 0, std::vector<char>(std::size_t(n) * kPickRecordsPerPlayer * 3, 'x')},
        {data_file_path(d.dir.path(), DataFile::User), 25, std::vector<char>(std::size_t(n + 1) * 25, 'x')},
        {data_file_path(d.dir.path(), DataFile::Pool), 6 * 9 * 50, std::vector<char>(6 * 50, 'x')},
    };
    for (auto _ : state) {
        for (const Run& r : runs) {
            FILE* fp = std::fopen(qPrintable(r.path), "r+b");
            if (!fp) {
                state.SkipWithError("open failed");
                break;
            }
            std::fseek(fp, r.offset, SEEK_SET);
            std::fwrite(r.bytes.data(), 1, r.bytes.size(), fp);
            std::fflush(fp);
            ::fsync(::fileno(fp));
            std::fclose(fp);
        }
    }
    // Leave the files as the save writes them.
    save_data_files(d.h.s, d.h.p);
}

}  // namespace

BENCHMARK(BM_ShowEnter)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ShowEnterAndDraw)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SavePicks)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SavePicksFloor)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) { return bench::run_gui_benchmarks(argc, argv); }
