#pragma once
// The print dialog `print_form` ("Print"): the eleven page boxes in the frame "Print These
// Pages", "Print", "Cancel" and "Preview"; and `print_all`, which opens it, and on "Print"
// asks the system print dialog and prints the ticked pages. The dialog is not modal.

#include "print/print_run.h"

#include <QDialog>
#include <QPointer>
#include <functional>
#include <map>
#include <memory>

class QCheckBox;
class QPrinter;
class QPushButton;

namespace o97 {

// The system printer: QPrintDialog on one QPrinter kept for the run of the program (page
// numbers offered, copies left to the printer), made when first needed (the system's print
// support is not loaded at start-up). When the dialog's file output is chosen,
// the first job writes the file named there and each later job of the same printing
// NAME-2.pdf, NAME-3.pdf, ...
class SystemPrinter : public PrinterSeam {
public:
    explicit SystemPrinter(QWidget* parent = nullptr);
    ~SystemPrinter() override;
    bool choose_printer() override;
    std::unique_ptr<PageTarget> start_job(const QString& title) override;
    QPrinter& printer();

private:
    QWidget* parent_;
    std::unique_ptr<QPrinter> printer_;
    QString chosen_file_;
    int jobs_ = 0;
};

// All pages of one printing on one printer, one after another (the preview's printer).
class OneDocumentPrinter : public PrinterSeam {
public:
    explicit OneDocumentPrinter(QPrinter& printer);
    ~OneDocumentPrinter() override;
    bool choose_printer() override { return true; }
    std::unique_ptr<PageTarget> start_job(const QString& title) override;
    void end();  // ends the document

private:
    QPrinter& printer_;
    std::unique_ptr<class QPainter> painter_;
    int jobs_ = 0;
};

class PrintForm : public QDialog {
public:
    explicit PrintForm(QWidget* parent = nullptr);
    QCheckBox* box(int n) const;  // printchk(n)
    QPushButton* print_button() const { return ok_; }
    QPushButton* cancel_button() const { return cancel_; }
    QPushButton* preview_button() const { return preview_; }

    // The boxes as choices gives them.
    void show_choices(const PrintChoices& c);
    // The ticked boxes that are not greyed, in printing order.
    std::vector<int> ticked() const;

    std::function<void()> on_print, on_cancel, on_preview;

protected:
    void closeEvent(QCloseEvent* e) override;  // the window's close is "Cancel"
    void reject() override;                     // so is Escape

private:
    std::map<int, QCheckBox*> boxes_;
    QPushButton* ok_ = nullptr;
    QPushButton* cancel_ = nullptr;
    QPushButton* preview_ = nullptr;
};

// print_all and the dialog's life: loaded when first used, hidden after "Print",
// unloaded by "Cancel".
class PrintAll {
public:
    // show: runs a screen in the main window and returns what it drew. parent: the main
    // window (the dialog is its tool window, centred on the screen when loaded).
    PrintAll(Season& s, Platform& p, PrinterSeam& printer, ScreenShower show, QWidget* parent = nullptr);
    ~PrintAll();

    // Steps 1 to 5: load the dialog if needed, set its boxes for the week and the screen
    // shown, and show it.
    void open();
    PrintForm* form() const { return form_; }
    const PrintOutcome& last_outcome() const { return last_; }

    // How "Preview" shows the pages: given a function that draws them on a printer.
    // By default a QPrintPreviewDialog; tests replace it.
    using PreviewRunner = std::function<void(const std::function<void(QPrinter&)>& paint)>;
    void set_preview_runner(PreviewRunner r) { preview_ = std::move(r); }

private:
    void print();
    void cancel();
    void preview();
    // The keys go back to the control that had them when the dialog opened.
    void give_back_keys();

    Season& s_;
    Platform& p_;
    PrinterSeam& printer_;
    ScreenShower show_;
    QWidget* parent_;
    QPointer<PrintForm> form_;
    QPointer<QWidget> opener_;
    PrintOutcome last_;
    PreviewRunner preview_;
};

}  // namespace o97
