// Printing the four pool pages with a full pool (128 players with entries in every week of
// the 1997 season, nine in ten paid, "Week 10" selected): each page from its screen's view
// on the recording target and into a PDF file; and the Pool Master's unpaid list and blank
// pick sheet. The screen is drawn once, outside the timing.

#include "bench_common.h"

#include "session/session.h"
#include "print/pool_sheets.h"
#include "print/print_run.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

using namespace o97;

namespace {

bench::Host& full_pool() {
    static bench::Host* h = [] {
        poolgen::Options o = bench::full_pool_options();
        o.paid_rate = 0.9;
        return bench::season_1997_with_pool(o);
    }();
    return *h;
}

// Each iteration prints on the recorder (cleared) or into the same PDF file again.
template <typename Print>
void jobs(benchmark::State& state, bool pdf, Print print) {
    QTemporaryDir dir;
    PdfFilesPrinter files(dir.filePath(QStringLiteral("page")));
    RecordingPrinter recorder;
    PrinterSeam& printer = pdf ? static_cast<PrinterSeam&>(files) : recorder;
    for (auto _ : state) {
        benchmark::DoNotOptimize(print(printer));
        recorder.jobs.clear();
        files.files.clear();
    }
}

void page(benchmark::State& state, bool pdf) {
    auto& h = full_pool();
    const PrintBox* b = print_box(int(state.range(0)));
    const ScreenView v = run_screen(h.s, h.p, b->screen);
    const PageProc proc = page_for_box(b->box);
    jobs(state, pdf, [&](PrinterSeam& printer) {
        auto job = printer.start_job(QString::fromLatin1(b->title));
        PageWriter writer(*job, h.s.cur_week + 1);
        return proc(h.s, h.p, v, writer);
    });
}

void BM_PoolPageRecorded(benchmark::State& st) { page(st, false); }
void BM_PoolPagePdf(benchmark::State& st) { page(st, true); }

// Boxes: 2 Monday, 3 season, 4 all picks, 11 winners (the week table).
BENCHMARK(BM_PoolPageRecorded)->Arg(2)->Arg(3)->Arg(4)->Arg(11)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PoolPagePdf)->Arg(2)->Arg(3)->Arg(4)->Arg(11)->Unit(benchmark::kMillisecond);

void BM_UnpaidListRecorded(benchmark::State& st) {
    auto& h = full_pool();
    jobs(st, false, [&](PrinterSeam& printer) { return print_unpaid_players(printer, h.s, QDate(1997, 11, 4)); });
}
BENCHMARK(BM_UnpaidListRecorded)->Unit(benchmark::kMicrosecond);

void BM_BlankSheetRecorded(benchmark::State& st) {
    auto& h = full_pool();
    jobs(st, false, [&](PrinterSeam& printer) { return print_blank_sheet(printer, h.s, *h.p.clock); });
}
BENCHMARK(BM_BlankSheetRecorded)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) { return o97::bench::run_gui_benchmarks(argc, argv); }
