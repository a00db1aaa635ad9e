#pragma once
// The printer seam: the system print dialog and the print jobs. The program asks the
// system dialog once per printing and then starts one job per page; tests record the
// jobs and script the dialog, the report tool writes each job to its own PDF file.

#include "print/page_target.h"

#include <QMarginsF>
#include <QPageLayout>
#include <QSizeF>
#include <QString>
#include <deque>
#include <memory>
#include <vector>

class QPrinter;

namespace o97 {

struct PrinterSeam {
    virtual ~PrinterSeam() = default;
    // The system print dialog, page numbers offered (and not used), copies left to the
    // printer. False when the user cancelled it.
    virtual bool choose_printer() = 0;
    // Starts one print job named title on the chosen printer; nullptr when it cannot start.
    virtual std::unique_ptr<PageTarget> start_job(const QString& title) = 0;
};

// For tests and tools: the dialog answers from a queue (Print when it is empty) and every
// job is recorded.
struct RecordingPrinter : PrinterSeam {
    std::deque<bool> answers;  // true: Print, false: Cancel
    int dialogs = 0;           // times the system dialog was shown
    std::vector<RecordedJob> jobs;
    int fail_job = -1;         // a job number (from 0) that cannot start, for tests
    // The paper and the printer's margins (what it cannot reach), in twips; none by
    // default, as on a PDF file. Each job records the page fit_page_on_paper lays out.
    QSizeF paper{kLetterWidth, kLetterHeight};
    QMarginsF margins;

    bool choose_printer() override;
    std::unique_ptr<PageTarget> start_job(const QString& title) override;
};

// A painter on a QPrinter for one job: a new sheet is the printer's new page, the end of
// the job ends the painter. The page is the printer's printable area.
std::unique_ptr<PageTarget> start_printer_job(QPrinter& printer);

// The file of print job n (from 1) of a printing to file: the chosen file for the first,
// NAME-n.SUFFIX for the later ones (a.pdf, a-2.pdf, a-3.pdf).
QString job_file_name(const QString& chosen, int n);

// How a job's pages go onto the printer's paper (fit_page_on_paper of its paper and
// printable area).
PageFit printer_page_fit(const QPrinter& printer);

// Names the job's document: its title, and the program as its creator (the PDF's Title
// and Creator).
void set_document_info(QPrinter& printer, const QString& title);

// Prepares a QPrinter for PDF files: US Letter portrait, high resolution, and no margins
// (a PDF sheet has no edge a printer cannot reach; the pages keep a quarter inch clear of
// its edge all the same, as on paper).
void set_pdf_output(QPrinter& printer, const QString& file);

// Every job into its own PDF file: PREFIX-01.pdf, PREFIX-02.pdf, ... numbered over the
// life of the object. No dialog is shown.
struct PdfFilesPrinter : PrinterSeam {
    explicit PdfFilesPrinter(QString prefix) : prefix(std::move(prefix)) {}
    QString prefix;
    std::vector<QString> files;  // written, in order

    bool choose_printer() override { return true; }
    std::unique_ptr<PageTarget> start_job(const QString& title) override;
};

}  // namespace o97
