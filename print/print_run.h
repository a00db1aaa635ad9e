#pragma once
// What the print dialog does without its window: its eleven boxes, the rules that enable
// and tick them for the selected week and the screen shown, and the printing of the
// ticked pages, each after its screen procedure, one print job per page.

#include "data/screen_view.h"
#include "data/season.h"
#include "platform/seams.h"
#include "print/page_writer.h"
#include "print/printer.h"

#include <QString>
#include <array>
#include <functional>
#include <vector>

namespace o97 {

// A printed page: prints the view of its screen as drawn and ends its job
// (PageWriter::end_page). False when the job failed.
using PageProc = bool (*)(Season& s, Platform& p, const ScreenView& v, PageWriter& w);

struct PrintBox {
    int box;              // printchk(box)
    const char* caption;  // with its two leading blanks
    int screen;           // the screen whose procedure fills the page
    const char* title;    // the print job's name
};
// In the order they print: 0 to 9, then 11 (there is no 10).
extern const std::array<PrintBox, 11> kPrintBoxes;
const PrintBox* print_box(int box);  // nullptr for a number that is no box

// The page of a box, nullptr while none is registered for it (the box is then not offered).
PageProc page_for_box(int box);
// Registers (or, with nullptr, removes) the page a box prints.
void register_page(int box, PageProc page);

// A page that already holds what it prints (a copy taken when its printing was asked for)
// prints without its screen procedure while holds() says so: the window stays on the
// screen the user has gone on to. An empty function removes the rule.
void set_page_holds_its_data(int box, std::function<bool()> holds);

inline const QString kNoItemsSelected = QStringLiteral("No Items Selected!");

// The boxes' states for one use of the dialog.
struct PrintChoices {
    std::array<bool, 12> enabled{};
    std::array<bool, 12> ticked{};

    // Steps 2 to 4 of the dialog: every box enabled and unticked, then the week's rules,
    // the entries of the week, the entry screen, and the box of the screen shown (and
    // "  Player's Picks" while picks are being entered) ticked. A box without a page or
    // whose screen has no procedure is not offered.
    void prepare(Season& s);
    // A user's click: refused (false) on a box that is not enabled.
    bool set_ticked(int box, bool on);
    std::vector<int> ticked_boxes() const;  // in printing order
};

// Runs screen n's procedure and returns its view; the window's form also shows it.
using ScreenShower = std::function<ScreenView(int screen)>;

struct PrintOutcome {
    bool nothing_ticked = false;  // "No Items Selected!" was shown
    bool cancelled = false;       // the system print dialog was cancelled
    std::vector<int> printed;     // boxes whose page printed
    std::vector<int> failed;      // boxes skipped: nothing to show, no job, or a failure
};

// After "Print": "No Items Selected!" when boxes is empty; else the system print dialog
// and, unless it is cancelled, under the hourglass each page in turn after its screen.
PrintOutcome print_pages(Season& s, Platform& p, PrinterSeam& printer, const std::vector<int>& boxes,
                         const ScreenShower& show);

// The screen procedure as the session runs it (no window).
ScreenShower session_shower(Season& s, Platform& p);

}  // namespace o97
