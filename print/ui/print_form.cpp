/*
 * Lets the user pick pages and sends them to the system printer or to a preview. PrintAll fills
 * the form's boxes from PrintChoices each time it opens, and the form reports clicks back through
 * its callbacks. Printing and previewing both read the ticked boxes and run print_pages; they
 * differ in the PrinterSeam passed, which gives one job per page on paper and one joined document
 * in the preview. The outcome of the latest run is kept in last_.
 */
#include "print/ui/print_form.h"

#include "platform/ui/mnemonics.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QPainter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace o97 {

// --- the system printer ---

SystemPrinter::SystemPrinter(QWidget* parent) : parent_(parent) {}

// Defined here, where QPrinter is a complete type; the header only declares it, and the unique_ptr
// must be able to delete it.
SystemPrinter::~SystemPrinter() = default;

QPrinter& SystemPrinter::printer() {
    if (!printer_) printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    return *printer_;
}

bool SystemPrinter::choose_printer() {
    // The later jobs of a printing to file renamed the printer's file: the dialog offers
    // the file that was chosen, not the last job's.
    if (!chosen_file_.isEmpty()) printer().setOutputFileName(chosen_file_);
    QPrintDialog dlg(&printer(), parent_);
    dlg.setOption(QAbstractPrintDialog::PrintPageRange, true);  // offered; every page prints
    dlg.setOption(QAbstractPrintDialog::PrintCollateCopies, true);
    if (dlg.exec() != QDialog::Accepted) return false;
    printer().setPrintRange(QPrinter::AllPages);
    // Empty when the output is not a file, and start_job then leaves the file name alone. A
    // cancelled dialog returns before this, keeping the previous choice.
    chosen_file_ = printer().outputFileName();
    jobs_ = 0;
    return true;
}

std::unique_ptr<PageTarget> SystemPrinter::start_job(const QString& title) {
    // Counted even if the job then fails to start: should the second fail, the third still writes
    // NAME-3.
    ++jobs_;
    if (!chosen_file_.isEmpty()) printer().setOutputFileName(job_file_name(chosen_file_, jobs_));
    set_document_info(printer(), title);
    return start_printer_job(printer());
}

// --- one document ---

namespace {

// One page's job within a longer document. Ending it leaves the painter running, because the next
// job draws with the same one; OneDocumentPrinter::end closes the document.
class SharedPainterJob : public PainterTarget {
public:
    SharedPainterJob(QPainter& painter, QPrinter& printer)
        : PainterTarget(painter, printer.logicalDpiX(), printer.logicalDpiY(), printer_page_fit(printer)),
          printer_(printer) {}

protected:
    bool start_sheet() override { return printer_.newPage(); }
    bool end_job() override { return true; }

private:
    QPrinter& printer_;
};

}  // namespace

OneDocumentPrinter::OneDocumentPrinter(QPrinter& printer) : printer_(printer) {}

OneDocumentPrinter::~OneDocumentPrinter() { end(); }

// Beginning the painter already opens the first sheet, so only later jobs ask for a new page.
// After a failed begin the painter is dropped, and the next call tries again from the start.
std::unique_ptr<PageTarget> OneDocumentPrinter::start_job(const QString& title) {
    if (!painter_) {
        // The document is named after its first page.
        set_document_info(printer_, title);
        painter_ = std::make_unique<QPainter>();
        if (!painter_->begin(&printer_)) {
            painter_.reset();
            return nullptr;
        }
    } else if (!printer_.newPage()) {
        return nullptr;
    }
    ++jobs_;
    return std::make_unique<SharedPainterJob>(*painter_, printer_);
}

// May be called twice, as preview() does through the destructor. Jobs draw with this painter, so
// none may still be in use; print_pages drops each before starting the next.
void OneDocumentPrinter::end() {
    if (painter_ && painter_->isActive()) painter_->end();
    painter_.reset();
}

// --- the dialog ---

PrintForm::PrintForm(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("print_form"));
    setWindowTitle(QStringLiteral("Print"));
    setModal(false);
    auto* frame = new QGroupBox(QStringLiteral("Print These Pages"), this);
    frame->setObjectName(QStringLiteral("print_frame"));
    auto* grid = new QGridLayout(frame);
    // Together the two columns must name the boxes of kPrintBoxes exactly: add() uses print_box's
    // result unchecked, and ticked() looks each one up with at(), which throws for a missing
    // number.
    const int left[] = {5, 6, 7, 8, 9, 3};
    const int right[] = {0, 1, 4, 2, 11};
    auto add = [&](int n, int row, int col) {
        const PrintBox* b = print_box(n);
        auto* cb = new QCheckBox(QString::fromLatin1(b->caption), frame);
        cb->setObjectName(QStringLiteral("printchk(%1)").arg(n));
        cb->setAccessibleName(QString::fromLatin1(b->caption).trimmed());
        grid->addWidget(cb, row, col);
        boxes_[n] = cb;
    };
    for (int r = 0; r < 6; ++r) add(left[r], r, 0);
    for (int r = 0; r < 5; ++r) add(right[r], r, 1);

    ok_ = new QPushButton(QStringLiteral("Print"), this);
    ok_->setObjectName(QStringLiteral("print_okbtn"));
    ok_->setAccessibleName(QStringLiteral("Print"));
    ok_->setDefault(true);
    preview_ = new QPushButton(QStringLiteral("Preview"), this);
    preview_->setObjectName(QStringLiteral("print_previewbtn"));
    preview_->setAccessibleName(QStringLiteral("Preview"));
    cancel_ = new QPushButton(QStringLiteral("Cancel"), this);
    cancel_->setObjectName(QStringLiteral("print_cancelbtn"));
    cancel_->setAccessibleName(QStringLiteral("Cancel"));
    QList<QAbstractButton*> keyed{ok_, preview_, cancel_};
    for (int n : left) keyed << boxes_[n];
    for (int n : right) keyed << boxes_[n];
    give_mnemonics(keyed);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(ok_);
    buttons->addWidget(preview_);
    buttons->addWidget(cancel_);
    auto* top = new QVBoxLayout(this);
    top->addWidget(frame);
    top->addLayout(buttons);

    connect(ok_, &QPushButton::clicked, this, [this] { if (on_print) on_print(); });
    connect(cancel_, &QPushButton::clicked, this, [this] { if (on_cancel) on_cancel(); });
    connect(preview_, &QPushButton::clicked, this, [this] { if (on_preview) on_preview(); });
}

QCheckBox* PrintForm::box(int n) const {
    const auto it = boxes_.find(n);
    return it == boxes_.end() ? nullptr : it->second;
}

void PrintForm::show_choices(const PrintChoices& c) {
    for (auto [n, cb] : boxes_) {
        cb->setEnabled(c.enabled[n]);
        cb->setChecked(c.ticked[n]);
    }
}

std::vector<int> PrintForm::ticked() const {
    std::vector<int> r;
    // A greyed box prints nothing, even when it was ticked before it was greyed.
    for (const auto& b : kPrintBoxes)
        if (const QCheckBox* cb = boxes_.at(b.box); cb->isChecked() && cb->isEnabled()) r.push_back(b.box);
    return r;
}

void PrintForm::reject() {
    // Escape is "Cancel".
    if (on_cancel) on_cancel();
}

// The event is refused so that Qt does not close the window itself; on_cancel decides what becomes
// of the form.
void PrintForm::closeEvent(QCloseEvent* e) {
    e->ignore();
    if (on_cancel) on_cancel();
}

// --- print_all ---

PrintAll::PrintAll(Season& s, Platform& p, PrinterSeam& printer, ScreenShower show, QWidget* parent)
    : s_(s), p_(p), printer_(printer), show_(std::move(show)), parent_(parent) {
    // The preview asks for painting when it opens and again when its page settings change, so
    // paint can run several times. Capturing it by reference holds because exec() returns only
    // once the preview is closed.
    preview_ = [this](const std::function<void(QPrinter&)>& paint) {
        QPrinter printer(QPrinter::HighResolution);
        QPrintPreviewDialog dlg(&printer, form_ ? static_cast<QWidget*>(form_) : parent_);
        dlg.setWindowTitle(QStringLiteral("Print Preview"));
        QObject::connect(&dlg, &QPrintPreviewDialog::paintRequested, &dlg, [&paint](QPrinter* pr) { paint(*pr); });
        dlg.exec();
    };
}

// The parent window may have deleted the form already; the QPointer is then null and nothing is
// deleted twice.
PrintAll::~PrintAll() { delete form_.data(); }

void PrintAll::open() {
    const bool loading = !form_;
    // Noted only while the dialog is not showing. On a second open() without a parent window, the
    // focus could be on one of the dialog's own controls.
    if (!form_ || !form_->isVisible()) {
        QWidget* window = parent_ ? parent_->window() : nullptr;
        opener_ = window ? window->focusWidget() : QApplication::focusWidget();
    }
    if (loading) {
        form_ = new PrintForm(parent_);
        form_->setWindowFlag(Qt::Tool, parent_ != nullptr);
        form_->on_print = [this] { print(); };
        form_->on_cancel = [this] { cancel(); };
        form_->on_preview = [this] { preview(); };
    }
    PrintChoices c;
    c.prepare(s_);
    form_->show_choices(c);
    if (loading) {
        // Sized first, so that the centring uses the real width: 400 on a screen 1920 wide starts
        // 760 from its left edge. A form that was only hidden is not centred again.
        form_->adjustSize();
        if (const QScreen* sc = QGuiApplication::primaryScreen()) {
            const QRect g = sc->availableGeometry();
            form_->move(g.left() + (g.width() - form_->width()) / 2, g.top() + (g.height() - form_->height()) / 2);
        }
    }
    form_->show();
    form_->raise();
    form_->activateWindow();
}

void PrintAll::print() {
    if (!form_) return;
    const std::vector<int> boxes = form_->ticked();
    form_->hide();
    last_ = print_pages(s_, p_, printer_, boxes, show_);
    give_back_keys();
}

void PrintAll::give_back_keys() {
    // Printing runs other screens, which may have hidden, disabled or destroyed the control; the
    // QPointer covers the last case.
    if (!opener_ || !opener_->isVisible() || !opener_->isEnabled()) return;
    opener_->window()->activateWindow();
    opener_->setFocus(Qt::OtherFocusReason);
}

void PrintAll::cancel() {
    if (!form_) return;
    // Unloaded: the next use loads it afresh.
    form_->hide();
    // Deletion waits for the event loop, because this runs inside the form's own click or close
    // handler. form_ is cleared at once so that open() does not reuse the dying form.
    form_->deleteLater();
    form_ = nullptr;
    give_back_keys();
}

void PrintAll::preview() {
    if (!form_) return;
    const std::vector<int> boxes = form_->ticked();
    // Checked here as well as in print_pages, so that the message comes instead of a preview
    // window, not from within its painting.
    if (boxes.empty()) {
        p_.messages->ask(kNoItemsSelected, Buttons::OK, Icon::None, kDefaultTitle);
        return;
    }
    // Each repaint builds a new document from the same boxes and runs their screens again through
    // show_, so last_ tells of the latest painting.
    preview_([&](QPrinter& printer) {
        OneDocumentPrinter doc(printer);
        last_ = print_pages(s_, p_, doc, boxes, show_);
        doc.end();
    });
}

}  // namespace o97
