/*
 * Starts print jobs on a QPrinter and hands each back as a target to draw on. Output name, page
 * layout and document details go onto the printer first, since beginning the painter opens the
 * output; PrinterJob then owns that painter until the job ends. RecordingPrinter starts no real
 * job and keeps the page placement in memory instead.
 */
#include "print/printer.h"

#include "platform/command_line.h"

#include <QFileInfo>
#include <QPainter>
#include <QPrinter>

namespace o97 {

namespace {

class PrinterJob : public PainterTarget {
public:
    PrinterJob(QPrinter& printer, std::unique_ptr<QPainter> painter, const PageFit& fit,
               std::unique_ptr<QPrinter> owned_printer)
        : PainterTarget(*painter, printer.logicalDpiX(), printer.logicalDpiY(), fit),
          printer_(printer), owned_(std::move(painter)), owned_printer_(std::move(owned_printer)) {}
    // The painter has to end before its printer goes. owned_printer_ is declared last and so
    // destroyed first, which would take the device from a painter still active in a job dropped
    // before its end.
    ~PrinterJob() override {
        if (owned_->isActive()) owned_->end();
    }

protected:
    bool start_sheet() override { return printer_.newPage(); }
    bool end_job() override {
        const bool ended = owned_->end();
        return ended && printer_.printerState() != QPrinter::Error;
    }

private:
    QPrinter& printer_;
    std::unique_ptr<QPainter> owned_;
    std::unique_ptr<QPrinter> owned_printer_;  // a printer made for this job alone
};

std::unique_ptr<PageTarget> start_job_on(QPrinter& printer, std::unique_ptr<QPrinter> owned) {
    auto painter = std::make_unique<QPainter>();
    if (!painter->begin(&printer)) return nullptr;
    const PageFit fit = printer_page_fit(printer);
    return std::make_unique<PrinterJob>(printer, std::move(painter), fit, std::move(owned));
}

}  // namespace

QString job_file_name(const QString& chosen, int n) {
    if (n <= 1) return chosen;
    const QFileInfo fi(chosen);
    const QString suffix = fi.suffix().isEmpty() ? QString() : QLatin1Char('.') + fi.suffix();
    // QFileInfo gives the path "." for a bare name. Leaving it out turns a.pdf into a-2.pdf, while
    // a chosen ./a.pdf keeps its prefix.
    const QString dir = fi.path() == QLatin1String(".") && !chosen.startsWith(QLatin1String("./"))
                            ? QString()
                            : fi.path() + QLatin1Char('/');
    return dir + fi.completeBaseName() + QStringLiteral("-%1").arg(n) + suffix;
}

PageFit printer_page_fit(const QPrinter& printer) {
    const QPageLayout layout = printer.pageLayout();
    // Twips are 1440 to the inch: at 600 dots per inch the factor is 2.4, and 5100 pixels become
    // 12240.
    const double sx = 1440.0 / printer.logicalDpiX(), sy = 1440.0 / printer.logicalDpiY();
    auto twips = [&](const QRect& r) { return QRectF(r.x() * sx, r.y() * sy, r.width() * sx, r.height() * sy); };
    return fit_page_on_paper(twips(layout.fullRectPixels(printer.resolution())),
                             twips(layout.paintRectPixels(printer.resolution())));
}

bool RecordingPrinter::choose_printer() {
    ++dialogs;
    if (answers.empty()) return true;
    const bool a = answers.front();
    answers.pop_front();
    return a;
}

std::unique_ptr<PageTarget> RecordingPrinter::start_job(const QString& title) {
    if (int(jobs.size()) == fail_job) {
        // Cleared so that the failure happens once: jobs has not grown, so the same number would
        // match again at the next call.
        fail_job = -1;
        return nullptr;
    }
    jobs.push_back(RecordedJob{});
    jobs.back().title = title;
    const QRectF sheet(QPointF(0, 0), paper);
    const QRectF printable = sheet.marginsRemoved(margins);
    const PageFit fit = fit_page_on_paper(sheet, printable);
    auto target = std::make_unique<RecordingTarget>(jobs.back(), fit.width, fit.height);
    RecordedJob& job = jobs.back();
    // The fit's offset is added to the printable corner: with a left margin of 360 and a fit.left
    // of 0, the page is recorded at 360.
    job.left = printable.left() + fit.left;
    job.top = printable.top() + fit.top;
    job.scale = fit.scale;
    job.paper_width = paper.width();
    job.paper_height = paper.height();
    return target;
}

std::unique_ptr<PageTarget> start_printer_job(QPrinter& printer) { return start_job_on(printer, nullptr); }

void set_document_info(QPrinter& printer, const QString& title) {
    printer.setDocName(title);
    printer.setCreator(document_creator());
}

void set_pdf_output(QPrinter& printer, const QString& file) {
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(file);
    printer.setPageLayout(QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
}

std::unique_ptr<PageTarget> PdfFilesPrinter::start_job(const QString& title) {
    const QString file = QStringLiteral("%1-%2.pdf").arg(prefix).arg(files.size() + 1, 2, 10, QChar('0'));
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    set_pdf_output(*printer, file);
    set_document_info(*printer, title);
    // Bound before the call, because arguments are evaluated in no fixed order and *printer might
    // be read after the move emptied it.
    QPrinter& pr = *printer;
    auto job = start_job_on(pr, std::move(printer));
    // A job that could not start adds no name, so the next one takes the same number.
    if (job) files.push_back(file);
    return job;
}

}  // namespace o97
