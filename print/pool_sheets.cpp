/*
 * Builds pick sheets and the unpaid list as plain data, then draws each as one print job. A
 * sheet's content comes either from the season's schedule or from the entry screen, and both kinds
 * go through print_enter, which turns the data into lines on a PageWriter. Season's blank_sheet
 * flag is shared state that selects the form, so it has to be set before drawing starts, and
 * drawing can itself turn it on. The print dialog's page 1 pulls its sheet from an installed
 * source at the moment it prints.
 */
#include "print/pool_sheets.h"

#include "handicap/engine.h"
#include "pool/players.h"
#include "pool/week_screen.h"
#include "print/print_run.h"

#include <QLocale>
#include <cmath>
#include <functional>

namespace o97 {

PickSheet laid_out_sheet(Season& s, ClockSeam& clock) {
    count_byes(s);
    const int gw = s.cur_week + 1;
    PickSheet sheet;
    const WeekPickRows games = pick_rows(s, gw);
    // The smaller of the two counts, so the loop can't index past the games found.
    const int shown = std::min<int>(pick_row_count(s), static_cast<int>(games.rows.size()));
    for (int r = 0; r < shown; ++r) {
        const Game& g = games.rows[r];
        sheet.rows.push_back({s.teams[g.home], s.matchups(g.home, gw), SheetRow::Tick::None});
    }
    // With no Monday game both team names stay empty and the tiebreaker prints without them.
    if (games.monday) {
        sheet.monday_home = s.teams[games.monday->home];
        sheet.monday_visitor = s.matchups(games.monday->home, gw);
    }
    sheet.home_score = sheet.visitor_score = QStringLiteral(" ");
    sheet.picks_due = entry_picks_due_text(s, s.cur_week, clock);
    if (s.cur_player >= 0 && s.cur_player < kPlayerSlots) sheet.name = s.users[s.cur_player];
    return sheet;
}

// The filter keeps the order sorted_player_rows gives, so no sort is needed here.
QStringList unpaid_names(const Season& s) {
    QStringList names;
    for (int p : sorted_player_rows(s))
        if (is_unpaid_entry(s, p, s.cur_week)) names << s.users[p];
    return names;
}

}  // namespace o97

namespace o97 {

bool print_enter(PageWriter& w, Season& s, const PickSheet& sheet) {
    w.print_program_name(s.blank_sheet ? QStringLiteral("NFL Pick Sheet") : QStringLiteral("Pick Sheet for ") + sheet.name);
    // The title block leaves the font at 24 point bold italic; without this reset the due lines,
    // and the column unit measured below, would come out far too wide.
    w.set_font(PageFont{});
    w.empty_line();
    w.print_centred(QStringLiteral("Picks due by:"));
    w.print_centred(sheet.picks_due);
    w.empty_line();

    const double u = w.char_unit(QStringLiteral("A"));
    // Every column derives from u, measured in the 12 point font before the header style shrinks
    // it. On a page 12000 wide with u = 100 the table is 4000 wide: left is 4000, home_mark 5400,
    // visitor 6000, visitor_mark 7400. Rules run from 3900 (left edge less 100) to 7700.
    const double left = w.set_table_width(37 * u + 300);
    const double home = left, home_mark = left + 14 * u, visitor = left + 20 * u, visitor_mark = left + 34 * u;
    w.set_rule_end(left + 37 * u);

    w.set_header_style();
    if (s.blank_sheet) {
        w.print_centred(QStringLiteral("Please circle or check your picks."));
        w.move_down(100);
        w.rule();
        w.move_down(100);
    }
    w.print_at(home, QStringLiteral("Home Team"));
    w.print_at(visitor, QStringLiteral("Visiting Team"));
    w.end_line();
    w.set_line_width(3);
    w.rule();

    w.set_body_style();
    for (const SheetRow& row : sheet.rows) {
        w.row_step();
        w.print_at(home, row.home);
        w.print_at(visitor, row.visitor);
        switch (row.tick) {
        case SheetRow::Tick::Home: w.print_at(home_mark, QStringLiteral("X")); break;
        case SheetRow::Tick::Visitor: w.print_at(visitor_mark, QStringLiteral("X")); break;
        // One open row is enough: the title is already printed, but the tests of blank_sheet
        // further down now see true. The flag belongs to the season and stays set after this job.
        case SheetRow::Tick::None:
            w.print_at(visitor_mark, QStringLiteral(" "));
            s.blank_sheet = true;
            break;
        }
        w.end_line();
        w.rule();
    }

    w.set_header_style();
    w.print_centred(QStringLiteral("Monday Night Tiebreaker"));
    if (s.blank_sheet) w.print_centred(QStringLiteral("Please enter a score for each team below (no ties)."));
    w.set_body_style();
    w.set_italic(false);
    w.move_down(100);
    w.rule();
    w.move_down(100);
    w.set_font_size(12);
    w.print_at(home, sheet.monday_home);
    w.print_at(home_mark, sheet.home_score);
    w.print_at(visitor, sheet.monday_visitor);
    w.print_at(visitor_mark, sheet.visitor_score);
    w.end_line();
    w.move_down(100);
    w.rule();

    if (s.blank_sheet) {
        // The line for the player's name.
        w.empty_line();
        w.empty_line();
        w.empty_line();
        w.set_header_style();
        w.set_line_style(LineStyle::Solid);
        w.rule();
        // rule() leaves x at the right end of the line, and move_down doesn't touch it, so x must
        // be put back for the caption.
        w.set_x(left);
        w.move_down(100);
        w.print_line(QStringLiteral("Print Your Pool Name"));
    }
    return w.end_page();
}

bool print_unpaid(PageWriter& w, const QStringList& names, const QDate& today) {
    w.print_program_name(QStringLiteral("Unpaid Players"));
    w.empty_line();
    w.set_body_style();
    w.print_centred(QLocale::system().toString(today, QLocale::ShortFormat));
    w.empty_line();
    const QString running = QStringLiteral("Unpaid Players ");
    for (int i = 0; i < names.size(); ++i) {
        // Centring sets x itself, so the names don't depend on the left edge that is changed below
        // for the continuation line.
        w.print_centred(names[i]);
        // The page sets no table edge of its own: the continuation line is centred in the
        // italic body font the break prints it in.
        const QString line = running + QString::number(w.week_number()) + QStringLiteral(" - page ") +
                             QString::number(w.next_page_number());
        PageFont italic;
        italic.italic = true;
        const double edge = w.left_edge();
        w.set_left_edge(std::floor((w.page_width() - text_width_twips(line, italic)) / 2));
        if (!w.page_break(i, running, i + 1 < names.size())) w.set_left_edge(edge);
    }
    return w.end_page();
}

namespace {

// The writer keeps a reference to the job's target, so the job is declared first and outlives it.
// cur_week counts from 0: a value of 4 prints as week 5.
bool on_job(PrinterSeam& printer, const Season& s, const QString& title, const std::function<bool(PageWriter&)>& page) {
    auto job = printer.start_job(title);
    if (!job) return false;
    PageWriter w(*job, s.cur_week + 1, s.product_name);
    return page(w);
}

}  // namespace

bool print_unpaid_players(PrinterSeam& printer, Season& s, const QDate& today) {
    return print_unpaid_players(printer, s, unpaid_names(s), today);
}

bool print_unpaid_players(PrinterSeam& printer, Season& s, const QStringList& names, const QDate& today) {
    return on_job(printer, s, QStringLiteral("Unpaid Players"), [&](PageWriter& w) { return print_unpaid(w, names, today); });
}

bool print_blank_sheet(PrinterSeam& printer, Season& s, ClockSeam& clock) {
    s.blank_sheet = true;
    if (season_complete(s)) return false;
    const PickSheet sheet = laid_out_sheet(s, clock);
    return print_pick_sheet(printer, s, sheet);
}

// The form follows s.blank_sheet as the caller left it; set it before calling.
bool print_pick_sheet(PrinterSeam& printer, Season& s, const PickSheet& sheet) {
    return on_job(printer, s, QStringLiteral("NFL Pick Sheet"), [&](PageWriter& w) { return print_enter(w, s, sheet); });
}

namespace {
PickSheetSource& sheet_source() {
    static PickSheetSource f;
    return f;
}
}  // namespace

void set_pick_sheet_source(PickSheetSource source) {
    sheet_source() = std::move(source);
    // Runs after the move, so it tests the new source. Removing the source also drops the callback
    // that reported a held copy.
    if (!sheet_source()) set_page_holds_its_data(1, {});
    register_page(1, sheet_source() ? print_player_picks_page : nullptr);
}

// Row r pairs box r with box r + kVisitorBox. If both are ticked, the home tick wins.
PickSheet pick_sheet_of(const EntryScreen& e, const Season& s) {
    PickSheet sheet;
    for (int r = 0; r < e.rows && r < kEntryRows; ++r) {
        const PickBox& home = e.picks[r];
        const PickBox& visitor = e.picks[r + kVisitorBox];
        const auto tick = home.ticked ? SheetRow::Tick::Home
                          : visitor.ticked ? SheetRow::Tick::Visitor
                                           : SheetRow::Tick::None;
        sheet.rows.push_back({home.caption, visitor.caption, tick});
    }
    sheet.monday_home = e.monday_home;
    sheet.monday_visitor = e.monday_visitor;
    sheet.home_score = e.scr[0];
    sheet.visitor_score = e.scr[1];
    sheet.picks_due = e.picks_due;
    if (s.cur_player >= 0 && s.cur_player < kPlayerSlots) sheet.name = s.users[s.cur_player];
    return sheet;
}

// The callbacks hold references, so the manager, season, platform and printer must outlive them.
// The list items and the date are read when the menu action runs, not here.
void connect_print_menu(PoolManager& m, Season& s, Platform& p, PrinterSeam& printer) {
    m.choose_printer = [&printer] { return printer.choose_printer(); };
    m.print_unpaid = [&m, &s, &p, &printer] {
        (void)print_unpaid_players(printer, s, m.screen().entrypaid.items, p.clock->today());
    };
    m.print_blank_sheet = [&s, &p, &printer] { (void)print_blank_sheet(printer, s, *p.clock); };
}

// Each path sets blank_sheet, so a value left by an earlier print can't choose the form.
PickSheet entry_sheet(const PickEntry& e, Season& s) {
    // The copy taken when the print action ran; the screen itself when the page is printed
    // from File / Print; and with nobody chosen (the name panel) the blank form, which
    // names nobody.
    if (const auto& copy = e.print_copy()) {
        s.blank_sheet = false;
        PickSheet sheet = pick_sheet_of(copy->screen, s);
        // pick_sheet_of names the current player, who may differ from the one the copy was taken
        // for.
        sheet.name = copy->name;
        return sheet;
    }
    if (!s.entering_picks) {
        s.blank_sheet = true;
        PickSheet sheet = pick_sheet_of(e.screen(), s);
        sheet.name.clear();
        return sheet;
    }
    s.blank_sheet = false;
    return pick_sheet_of(e.screen(), s);
}

// entry is called at each print rather than now, so the screen need not exist yet. The season is
// held by reference and must outlive the source.
void connect_entry_sheet(std::function<PickEntry*()> entry, Season& s) {
    set_pick_sheet_source([entry, &s] {
        PickEntry* e = entry();
        return e ? entry_sheet(*e, s) : PickSheet{};
    });
    set_page_holds_its_data(1, [entry] {
        const PickEntry* e = entry();
        return e && e->print_copy().has_value();
    });
}

bool print_player_picks_page(Season& s, Platform&, const ScreenView&, PageWriter& w) {
    if (!sheet_source()) return false;
    // The source runs before print_enter's body, so the blank_sheet value that entry_sheet sets is
    // in place when the title is chosen.
    return print_enter(w, s, sheet_source()());
}

}  // namespace o97
