#pragma once
// The pool sheets: the pick sheet (a player's copy or a blank sheet to fill in by hand)
// and the list of players who have not paid.
//
// What a pick sheet prints: the entry screen's pick rows with their captions and ticks,
// the Monday-night teams and tiebreaker boxes, the picks-due text and the player's name,
// as window-free data. The entry screen hands its state over in this form; a blank sheet
// for the Pool Master's print menu is the week laid out as the screen lays it out before
// a name is chosen.

#include "data/season.h"
#include "pool/manager.h"
#include "pool/pick_entry.h"
#include "print/page_writer.h"
#include "print/printer.h"
#include "platform/seams.h"
#include "data/screen_view.h"

#include <functional>

#include <QString>
#include <QStringList>
#include <vector>

namespace o97 {

struct SheetRow {
    enum class Tick { None, Home, Visitor };
    QString home;     // caption of the home box (Pick r)
    QString visitor;  // caption of the visitor box (Pick r + 15)
    Tick tick = Tick::None;
};

struct PickSheet {
    std::vector<SheetRow> rows;  // pick rows 0 to R - 1
    QString monday_home;         // monday(0)
    QString monday_visitor;      // monday(1)
    QString home_score;          // scr(0)
    QString visitor_score;       // scr(1)
    QString picks_due;           // Picksdue(2)
    QString name;                // the player of row cur_player
};

// The selected week's sheet as the entry screen lays it out after a reset: one row per
// game in game order with the Monday-night game moved to the tiebreaker, the captions the
// schedule grids hold, nothing ticked, one blank in each score box, the week's picks-due
// text as the entry screen shows it (in a replayed season the real date of the deadline,
// from clock), and the name of row cur_player. Takes the bye count afresh.
PickSheet laid_out_sheet(Season& s, ClockSeam& clock);

// The players with an unpaid entry in the selected week, as the Pool Master's list
// PoolMan_entrypaid holds them: sorted alphabetically, letter case ignored.
QStringList unpaid_names(const Season& s);

// The pick sheet of the selected week, one print job. s.blank_sheet chooses the blank
// form ("NFL Pick Sheet", the instructions, the name line); a row printed without a pick
// sets it for the rest of the sheet, so a player's copy with a row left open prints the
// blank form's instructions and name line from the tiebreaker on, under the player's own
// title ("Pick Sheet for " and the name). False when the job failed.
bool print_enter(PageWriter& w, Season& s, const PickSheet& sheet);

// "Unpaid Players": today's date in the system's short date form, then each name centred
// on its own line, the page broken after the names counted 30, 60 and 90. The
// continuation line ("Unpaid Players 5 - page 2") is centred on the page like every other
// line of the list. False when the job failed.
bool print_unpaid(PageWriter& w, const QStringList& names, const QDate& today);

// The Pool Master's print menu, after its printer selection: each prints one job on
// printer. print_unpaid_players lists names (the manager's unpaid list; unpaid_names(s)
// when none are given) with today's date; print_blank_sheet marks the sheet blank and
// prints laid_out_sheet(s), and prints nothing in a completed season ("Week 18", which has
// no games to pick). False when nothing was printed or the job failed.
bool print_unpaid_players(PrinterSeam& printer, Season& s, const QDate& today);
bool print_unpaid_players(PrinterSeam& printer, Season& s, const QStringList& names, const QDate& today);
bool print_blank_sheet(PrinterSeam& printer, Season& s, ClockSeam& clock);
// A pick sheet on its own job.
bool print_pick_sheet(PrinterSeam& printer, Season& s, const PickSheet& sheet);

// The print dialog's "  Player's Picks" page (box 1): the sheet the entry screen holds,
// taken from the source the entry screen installs. Installing a source registers the
// page for box 1; an empty source removes it, and the box is then not offered.
using PickSheetSource = std::function<PickSheet()>;
// What the entry screen holds, as a sheet: rows 0 to R - 1 with the captions of Pick r and
// Pick r + 15 and which of the two is ticked, monday(0), monday(1), scr(0), scr(1),
// Picksdue(2), and the name of row cur_player.
PickSheet pick_sheet_of(const EntryScreen& e, const Season& s);
void set_pick_sheet_source(PickSheetSource source);
bool print_player_picks_page(Season& s, Platform& p, const ScreenView& v, PageWriter& w);

// Connects the pool's printing to the screens that ask for it: the Pool Master's print
// menu (its printer selection, the unpaid list of its own list, the blank sheet) to
// printer, and the entry screen's sheet to the "  Player's Picks" page (entry gives the
// entry screen, built when first wanted, or nullptr when there is none: no sheet).
void connect_print_menu(PoolManager& m, Season& s, Platform& p, PrinterSeam& printer);
void connect_entry_sheet(std::function<PickEntry*()> entry, Season& s);
// The sheet of the "  Player's Picks" page: the entry's print copy when it has one (which
// then prints without running the entry screen again), else the screen as it stands, and
// the blank form naming nobody while no player is chosen. Sets s.blank_sheet to match.
PickSheet entry_sheet(const PickEntry& e, Season& s);

}  // namespace o97
