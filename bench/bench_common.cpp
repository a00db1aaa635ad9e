#include "bench_common.h"

#include "data/season_csv.h"
#include "data/season_dir.h"
#include "session/session.h"
#include "session/startup.h"
#include "season/bundled.h"

#include <QApplication>
#include <QByteArray>

#include <cstdio>
#include <cstdlib>

namespace o97::bench {

QString source_dir() {
    const QString dir = qEnvironmentVariable("O97_SOURCE_DIR");
    return dir.isEmpty() ? QStringLiteral(O97_BENCH_SOURCE_DIR) : dir;
}

Season season_1997() {
    Season s;
    QString error;
    if (!fill_season_from_csv(s, source_dir() + QStringLiteral("/season/games1997.csv"), &error)) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        std::exit(1);
    }
    set_constants(s);
    return s;
}

void copy_bundled_season(const QString& dir) {
    init_bundled_resources();
    QString error;
    if (prepare_season_dir(dir, &error).isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        std::exit(1);
    }
}

BundledWeek10::BundledWeek10() {
    copy_bundled_season(dir.path());
    hp.clock.date = QDate(1998, 1, 15);
    startup_stage1(s, p, dir.path(), /*create_missing=*/false);
    p.gauge->close_gauge();
    startup_stage2_tables(s);
    select_week(s, 9);
}

poolgen::Options full_pool_options() {
    poolgen::Options o;
    o.players = kPlayerSlots;
    bool ok = false;
    o.weeks = poolgen::parse_weeks(QStringLiteral("all"), &ok);
    return o;
}

Host* season_1997_with_pool(const poolgen::Options& o) {
    auto* host = new Host;
    host->s = season_1997();
    QString error;
    if (!poolgen::make_pool(host->s, o, &error)) std::fprintf(stderr, "%s\n", qPrintable(error));
    select_week(host->s, 9);  // "Week 10"
    return host;
}

void compute(benchmark::State& state, Host& h, int screen) {
    for (auto _ : state) {
        ScreenView v = run_screen(h.s, h.p, screen);
        benchmark::DoNotOptimize(v);
    }
}

void compute_and_fill(benchmark::State& state, Host& h, ScreenPanel& panel, int screen) {
    ScreenPanel* filled = &panel;
    for (auto _ : state) {
        const ScreenView v = run_screen(h.s, h.p, screen);
        panel.fill(v);
        benchmark::DoNotOptimize(filled);
    }
}

int run_benchmarks(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

int run_gui_benchmarks(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", QByteArray("offscreen"));
    QApplication app(argc, argv);
    return run_benchmarks(argc, argv);
}

}  // namespace o97::bench
