// Loading the largest help topic shipped with the program: reading its RTF into a document,
// and the same with the document laid out at the help view's width, as the window shows it.

#include "bench_common.h"

#include "help/help_topics.h"
#include "help/rtf_reader.h"
#include "help/ui/help_form.h"
#include "season/bundled.h"

#include <QFile>
#include <QTextDocument>
#include <benchmark/benchmark.h>

using namespace o97;

namespace {

// The bundled topic with the most bytes.
QString largest_topic() {
    init_bundled_resources();
    QString best;
    qint64 size = -1;
    for (const HelpTopic& t : help_topics()) {
        const QString path = kBundledHelpDir + QLatin1Char('/') + QString::fromLatin1(t.file);
        const qint64 n = QFile(path).size();
        if (n > size) size = n, best = path;
    }
    return best;
}

void BM_HelpLoadLargestTopic(benchmark::State& state) {
    const QString path = largest_topic();
    for (auto _ : state) {
        QTextDocument doc;
        if (!load_rtf_file(path, &doc)) state.SkipWithError("the topic cannot be read");
        benchmark::DoNotOptimize(doc.characterCount());
    }
    state.SetLabel(path.toStdString());
    state.SetBytesProcessed(state.iterations() * QFile(path).size());
}

void BM_HelpLoadAndLayOutLargestTopic(benchmark::State& state) {
    const QString path = largest_topic();
    for (auto _ : state) {
        QTextDocument doc;
        if (!load_rtf_file(path, &doc)) state.SkipWithError("the topic cannot be read");
        doc.setTextWidth(kHelpRightMarginTwips / 15.0);
        benchmark::DoNotOptimize(doc.size());
    }
    state.SetLabel(path.toStdString());
}

}  // namespace

BENCHMARK(BM_HelpLoadLargestTopic);
BENCHMARK(BM_HelpLoadAndLayOutLargestTopic);

int main(int argc, char** argv) { return bench::run_gui_benchmarks(argc, argv); }
