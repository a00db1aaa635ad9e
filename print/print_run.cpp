#include "print/print_run.h"

#include "session/session.h"
#include "pool/players.h"
#include "print/handicap_pages.h"
#include "print/pool_pages.h"

#include <map>

namespace o97 {

const std::array<PrintBox, 11> kPrintBoxes = {{
    {0, "  Power Picks", 5, "NFL Office Pool Picks"},
    {1, "  Player's Picks", 6, "NFL Pick Sheet"},
    {2, "  Monday", 8, "Monday Matchups"},
    {3, "  Season", 9, "Season Standings"},
    {4, "  All Picks", 7, "All Picks"},
    {5, "  Vs. Spread", 0, "Teams vs. Spread"},
    {6, "  Standings", 1, "NFL Standings"},
    {7, "  Scores/Odds", 2, "NFL Scores"},
    {8, "  Rankings", 3, "NFL 97 Power Rankings"},
    {9, "  Matchups", 4, "NFL Matchups"},
    {11, "  Winners", 9, "Weekly Winners"},
}};

const PrintBox* print_box(int box) {
    for (const auto& b : kPrintBoxes)
        if (b.box == box) return &b;
    return nullptr;
}

namespace {

// The pages built into the program, by box. The pool pages add theirs here.
std::map<int, PageProc>& pages() {
    static std::map<int, PageProc> m = {
        {0, print_office_picks}, {5, print_spread}, {6, print_standings},
        {7, print_scores},       {8, print_ranks},        {9, print_matchups},
        {2, print_monday},       {3, print_season},       {4, print_picks},
        {11, print_week},
    };
    return m;
}

std::map<int, std::function<bool()>>& holding_pages() {
    static std::map<int, std::function<bool()>> m;
    return m;
}

bool holds_its_data(int box) {
    const auto it = holding_pages().find(box);
    return it != holding_pages().end() && it->second && it->second();
}

}  // namespace

void set_page_holds_its_data(int box, std::function<bool()> holds) {
    if (holds) holding_pages()[box] = std::move(holds);
    else holding_pages().erase(box);
}

PageProc page_for_box(int box) {
    const auto it = pages().find(box);
    return it == pages().end() ? nullptr : it->second;
}

void register_page(int box, PageProc page) {
    if (!print_box(box)) return;
    if (page) pages()[box] = page;
    else pages().erase(box);
}

void PrintChoices::prepare(Season& s) {
    enabled.fill(false);
    ticked.fill(false);
    for (const auto& b : kPrintBoxes) enabled[b.box] = true;
    auto disable = [this](std::initializer_list<int> boxes) {
        for (int b : boxes) enabled[b] = false;
    };
    // Rankings and Power Picks need two weeks of history.
    if (s.cur_week <= 1) disable({8, 0});
    // "Week 18": the season is over; only its summaries print.
    if (s.cur_week > 16) disable({0, 1, 2, 4, 7, 9, 11});
    if (count_players(s) == 0) disable({1, 2, 4, 11});
    if (s.cur_screen != 6) disable({1});

    auto tick = [this](int b) { ticked[b] = true; };
    switch (s.cur_screen) {
    case 0: tick(5); break;
    case 1: tick(6); break;
    case 2: tick(7); break;
    case 3: tick(8); break;
    case 4: tick(9); break;
    case 5: tick(0); break;
    case 6:
        enabled[1] = true;
        tick(1);
        break;
    case 7: tick(4); break;
    case 8: tick(2); break;
    case 9:
        tick(3);
        if (s.cur_week < 17) tick(11);
        break;
    default: break;
    }
    // A player's picks being entered are ticked, unless the box is greyed (the entry left,
    // another screen shown): a greyed box is never ticked, so it prints nothing.
    if (s.entering_picks && enabled[1]) tick(1);

    // A box that has nothing to print is not offered.
    for (const auto& b : kPrintBoxes)
        // The entry screen (box 1) runs itself in the window, without a session procedure;
        // its page is registered only while the window hands the screen's sheet over.
        if (!page_for_box(b.box) || (!screen_proc(b.screen) && b.box != 1)) enabled[b.box] = ticked[b.box] = false;
}

bool PrintChoices::set_ticked(int box, bool on) {
    if (!print_box(box) || !enabled[box]) return false;
    ticked[box] = on;
    return true;
}

std::vector<int> PrintChoices::ticked_boxes() const {
    std::vector<int> r;
    for (const auto& b : kPrintBoxes)
        if (ticked[b.box]) r.push_back(b.box);
    return r;
}

PrintOutcome print_pages(Season& s, Platform& p, PrinterSeam& printer, const std::vector<int>& boxes,
                         const ScreenShower& show) {
    PrintOutcome out;
    if (boxes.empty()) {
        out.nothing_ticked = true;
        p.messages->ask(kNoItemsSelected, Buttons::OK, Icon::None, kDefaultTitle);
        return out;
    }
    if (!printer.choose_printer()) {
        out.cancelled = true;
        return out;
    }
    p.pointer->set_busy(true);
    for (const auto& b : kPrintBoxes) {
        if (std::find(boxes.begin(), boxes.end(), b.box) == boxes.end()) continue;
        // Each step goes on past a failure of the one before.
        bool ok = false;
        try {
            const PageProc page = page_for_box(b.box);
            const ScreenView v = holds_its_data(b.box) ? ScreenView{} : show(b.screen);
            // A screen replaced by its message has nothing to print.
            if (page && !v.final_msg) {
                if (auto job = printer.start_job(QString::fromLatin1(b.title))) {
                    PageWriter w(*job, s.cur_week + 1, s.product_name);
                    ok = page(s, p, v, w);
                }
            }
        } catch (const std::exception& e) {
            qWarning("page %d could not be printed: %s", b.box, e.what());
        }
        (ok ? out.printed : out.failed).push_back(b.box);
    }
    p.pointer->set_busy(false);
    return out;
}

ScreenShower session_shower(Season& s, Platform& p) {
    return [&s, &p](int screen) { return run_screen(s, p, screen); };
}

}  // namespace o97
