// Printing the six handicapping pages of "Week 10" of the bundled 1997 season: each page
// from its screen's view on the recording target, and into a PDF file (QPrinter at high
// resolution). The screen is drawn once, outside the timing.

#include "bench_common.h"

#include "session/session.h"
#include "print/handicap_pages.h"
#include "print/print_run.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

using namespace o97;

namespace {

bench::BundledWeek10& week10() {
    static bench::BundledWeek10 w;
    return w;
}

void page(benchmark::State& state, int box, bool pdf) {
    auto& w = week10();
    const PrintBox* b = print_box(box);
    const ScreenView v = run_screen(w.s, w.p, b->screen);
    const PageProc proc = page_for_box(box);
    QTemporaryDir dir;
    PdfFilesPrinter files(dir.filePath(QStringLiteral("page")));
    RecordingPrinter recorder;
    for (auto _ : state) {
        PrinterSeam& printer = pdf ? static_cast<PrinterSeam&>(files) : recorder;
        auto job = printer.start_job(QString::fromLatin1(b->title));
        PageWriter writer(*job, w.s.cur_week + 1);
        benchmark::DoNotOptimize(proc(w.s, w.p, v, writer));
        job.reset();
        recorder.jobs.clear();
        files.files.clear();  // the next job writes the same file again
    }
}

void BM_PageRecorded(benchmark::State& st) { page(st, int(st.range(0)), false); }
void BM_PagePdf(benchmark::State& st) { page(st, int(st.range(0)), true); }

// Boxes: 0 power picks, 5 spread, 6 standings, 7 scores, 8 rankings, 9 matchups.
BENCHMARK(BM_PageRecorded)->Arg(0)->Arg(5)->Arg(6)->Arg(7)->Arg(8)->Arg(9)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PagePdf)->Arg(0)->Arg(5)->Arg(6)->Arg(7)->Arg(8)->Arg(9)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return o97::bench::run_gui_benchmarks(argc, argv); }
