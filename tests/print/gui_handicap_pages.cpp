// The handicapping pages on the recording target, on weeks of the 1997 season: title
// block, column starts, headings, the rows from the screens' cells, rules and notes.

#include "common/support.h"
#include "handicap/matchups.h"
#include "print/handicap_pages.h"
#include "print/print_run.h"

#include <cmath>
#include <gtest/gtest.h>

using namespace o97;
using namespace o97::testing_support;

namespace {

const PageFont kTimes12{};
const PageFont kHeader{QStringLiteral("Times New Roman"), 10, false, true};
constexpr double kWidth = 12240;

struct Printed {
    ScreenView view;
    RecordedJob job;
};

// Screen `screen` of week index k, then its page.
Printed print_week(int k, int screen, PageProc page) {
    Season s = season_1997();
    choose_week(s, k);
    Printed out;
    out.view = run_screen_headless(s, screen);
    EXPECT_FALSE(out.view.final_msg);
    RecordingTarget t(out.job);
    PageWriter w(t, s.cur_week + 1);
    HeadlessPlatform hp;
    Platform p = hp.platform();
    EXPECT_TRUE(page(s, p, out.view, w));
    return out;
}

double centred(const QString& t, const PageFont& f) { return std::floor((kWidth - text_width_twips(t, f)) / 2); }

// The texts between the headings line (its last heading) and the first of `until`.
std::vector<RecordedText> body(const RecordedJob& job, const QString& last_heading, const QString& until) {
    std::vector<RecordedText> r;
    bool in = false;
    for (const auto& t : job.texts) {
        if (in && (t.text == until || t.text.startsWith(QStringLiteral("Copyright")))) break;
        if (in) r.push_back(t);
        if (t.text == last_heading && t.font == kHeader) in = true;
    }
    return r;
}

// The cells a page prints: grids' rows, columns cols, at the column starts; empty cells
// print nothing.
std::vector<std::pair<double, QString>> expected_cells(const ScreenView& v, const QStringList& grids,
                                                       const std::vector<int>& cols, const std::vector<double>& starts) {
    std::vector<std::pair<double, QString>> r;
    for (const QString& g : grids)
        for (const auto& row : grid_rows(v, g))
            for (size_t i = 0; i < cols.size(); ++i)
                if (!row[cols[i]].isEmpty()) r.push_back({starts[i], row[cols[i]]});
    return r;
}

struct PageCase {
    const char* name;
    int screen;
    PageProc page;
    const char* title;
    const char* letter;
    double table_units, table_extra, rule_units;
    std::vector<double> offsets;
    QStringList headings;
    bool blank_before_title;
    QStringList grids;
    std::vector<int> cols;
};

std::vector<PageCase> table_pages() {
    std::vector<PageCase> c;
    c.push_back({"spread", 0, print_spread, "Teams vs. Spread", "A", 34, 0, 34, {0, 14, 19, 24, 29},
                 {"Team", "All", "+500", "-500", "Last 4"}, false, {"spread_grid1", "spread_grid2"}, {0, 1, 2, 3, 4}});
    c.push_back({"ranks", 3, print_ranks, "NFL 97 Power Rankings", "A", 22, 12, 22, {0, 3, 17},
                 {"Rnk", "Team", "Index"}, true, {"rank1grd", "rank2grd"}, {0, 1, 2}});
    c.push_back({"office picks", 5, print_office_picks, "NFL Office Pool Picks", "A", 29, 12, 29, {0, 12, 17},
                 {"Favorite", "Pick", "Underdog"}, true, {"picks_grid"}, {1, 2, 4}});
    QStringList mg;
    for (int g = 0; g < 15; ++g) mg << matchup_grid_name(g);
    c.push_back({"matchups", 4, print_matchups, "NFL Matchups", "A", 62, 0, 66,
                 {0, 14, 17, 20, 25, 29, 34, 38, 43, 47, 50, 54, 58, 62},
                 {"Team", "odds", "rnk", "field", "+500", "mar", "-500", "mar", "last4", "last", "grass", "turf",
                  "home", "road"},
                 true, {}, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}});
    return c;
}

}  // namespace

// Week 10 of 1997 has two teams on a bye: 14 games.
TEST(HandicapPages, TitleColumnsHeadingsRowsAndRulesOfTheTablePages) {
    for (const PageCase& pc : table_pages()) {
        SCOPED_TRACE(pc.name);
        const Printed pr = print_week(9, pc.screen, pc.page);
        const RecordedJob& job = pr.job;
        EXPECT_EQ(job.pages, 1);
        ASSERT_GE(job.texts.size(), 2u);
        // Title block, one line lower when the page starts with a blank line.
        const double h12 = text_height_twips(kTimes12);
        EXPECT_EQ(job.texts[0].text, QStringLiteral("Oddsmith 97"));
        EXPECT_DOUBLE_EQ(job.texts[0].y, (pc.blank_before_title ? 4 : 3) * h12);
        const QString title = QString::fromLatin1(pc.title) + QStringLiteral(" - Week 10");
        EXPECT_EQ(job.texts[1].text, title);
        // The grid.
        const double u = page_unit(QString::fromLatin1(pc.letter));
        const double x0 = (kWidth - (pc.table_units * u + pc.table_extra)) / 2;
        std::vector<double> starts;
        for (double o : pc.offsets) starts.push_back(x0 + o * u);
        for (int i = 0; i < pc.headings.size(); ++i) {
            const RecordedText& t = job.texts[2 + i];
            EXPECT_EQ(t.text, pc.headings[i]);
            EXPECT_DOUBLE_EQ(t.x, starts[i]) << t.text.toStdString();
            EXPECT_EQ(t.font, kHeader);
        }
        // Every rule from x0 - 100 to the page's end; the first solid under the headings.
        ASSERT_FALSE(job.lines.empty());
        for (const auto& l : job.lines) {
            EXPECT_DOUBLE_EQ(l.x1, x0 - 100);
            EXPECT_DOUBLE_EQ(l.x2, x0 + pc.rule_units * u);
        }
        EXPECT_EQ(job.lines[0].width, 3);
        EXPECT_EQ(job.lines[0].style, LineStyle::Solid);
        EXPECT_EQ(job.lines[1].style, LineStyle::Dotted);
        // The rows, cell by cell, in the screen's order.
        QStringList grids = pc.grids;
        if (grids.isEmpty())
            for (int g = 0; g < 14; ++g) grids << matchup_grid_name(g);
        const auto want = expected_cells(pr.view, grids, pc.cols, starts);
        const auto got = body(job, pc.headings.last(), pc.name == std::string("spread") ? kSpreadNote : kPicksNote);
        ASSERT_EQ(got.size(), want.size());
        for (size_t i = 0; i < got.size(); ++i) {
            EXPECT_EQ(got[i].text, want[i].second) << i;
            EXPECT_DOUBLE_EQ(got[i].x, want[i].first) << i;
            EXPECT_EQ(got[i].font, kTimes12) << i;
        }
    }
}

TEST(HandicapPages, RowsStepAndRuleAsEachPageGivesThem) {
    const double h12 = text_height_twips(kTimes12);
    {
        // One line per row: 100 down before it, a rule after it; 30 rows under the heading
        // rule and its 100 twips.
        const Printed pr = print_week(9, 0, print_spread);
        const auto& lines = pr.job.lines;
        ASSERT_EQ(lines.size(), 31u);
        const RecordedText* first = pr.job.find(grid_rows(pr.view, QStringLiteral("spread_grid1"))[0][0]);
        ASSERT_NE(first, nullptr);
        EXPECT_DOUBLE_EQ(first->y, lines[0].y1 + 200);
        for (size_t i = 1; i + 1 < lines.size(); ++i) EXPECT_NEAR(lines[i + 1].y1 - lines[i].y1, 100 + h12, 1e-6);
    }
    {
        // Two lines a game, then a rule and 100 down; week 10 has 14 games.
        const Printed pr = print_week(9, 4, print_matchups);
        ASSERT_EQ(pr.job.lines.size(), 15u);
        for (size_t i = 1; i + 1 < pr.job.lines.size(); ++i)
            EXPECT_NEAR(pr.job.lines[i + 1].y1 - pr.job.lines[i].y1, 100 + 2 * h12, 1e-6);
        const auto& g0 = grid_rows(pr.view, matchup_grid_name(0));
        const RecordedText* away = pr.job.find(g0[0][0]);
        const RecordedText* home = pr.job.find(g0[1][0]);
        ASSERT_TRUE(away && home);
        EXPECT_DOUBLE_EQ(away->y, pr.job.lines[0].y1 + 100);
        EXPECT_DOUBLE_EQ(home->y, away->y + h12);
    }
    {
        const Printed pr = print_week(9, 5, print_office_picks);
        EXPECT_EQ(grid_rows(pr.view, QStringLiteral("picks_grid")).size(), 14u);
        EXPECT_EQ(pr.job.lines.size(), 15u);
    }
}

TEST(HandicapPages, NotesAreCentredOnTheirOwnWidth) {
    const PageFont note{QStringLiteral("Times New Roman"), 10, false, true};
    const std::pair<PageProc, QString> cases[] = {{print_spread, kSpreadNote}, {print_office_picks, kPicksNote}};
    const int screens[] = {0, 5};
    for (int i = 0; i < 2; ++i) {
        const Printed pr = print_week(5, screens[i], cases[i].first);
        const RecordedText* t = pr.job.find(cases[i].second);
        ASSERT_NE(t, nullptr) << cases[i].second.toStdString();
        EXPECT_EQ(t->font, note);
        EXPECT_DOUBLE_EQ(t->x, centred(cases[i].second, note));
        EXPECT_GT(t->y, pr.job.lines.back().y1);
    }
}

TEST(HandicapPages, SpreadPagePrintsLastFourForAllThirtyTeams) {
    const Printed pr = print_week(12, 0, print_spread);
    const double u = page_unit(QStringLiteral("A"));
    const double x_last4 = (kWidth - 34 * u) / 2 + 29 * u;
    int last4 = 0;
    for (const auto& t : pr.job.texts)
        if (t.x == x_last4 && t.font == kTimes12) ++last4;
    EXPECT_EQ(last4, 30);
}

TEST(HandicapPages, StandingsPageSetsBothConferencesSideBySideByDivision) {
    const Printed pr = print_week(9, 1, print_standings);
    const RecordedJob& job = pr.job;
    const double u = page_unit(QStringLiteral("A"));
    const double x0 = (kWidth - 52 * u) / 2;
    EXPECT_EQ(job.texts[1].text, QStringLiteral("NFL Standings - Week 10"));
    const RecordedText* nfc = job.find(QStringLiteral("NFC"));
    const RecordedText* afc = job.find(QStringLiteral("AFC"));
    ASSERT_TRUE(nfc && afc);
    EXPECT_DOUBLE_EQ(nfc->x, x0 + 10 * u);
    EXPECT_DOUBLE_EQ(afc->x, x0 + 39 * u);
    EXPECT_EQ(nfc->y, afc->y);
    EXPECT_EQ(nfc->font, kTimes12);
    // Under the title block, two empty lines in the title's 24-point font.
    const double h24 = text_height_twips({"Times New Roman", 24, true, true});
    EXPECT_DOUBLE_EQ(nfc->y, 4 * text_height_twips(kTimes12) + text_height_twips({"Times New Roman", 16, true, true}) +
                                 3 * h24);
    // The thick rule under the conference line, then one dotted rule per division.
    ASSERT_EQ(job.lines.size(), 4u);
    EXPECT_EQ(job.lines[0].width, 3);
    for (int i = 1; i < 4; ++i) EXPECT_EQ(job.lines[i].style, LineStyle::Dotted);
    for (const auto& l : job.lines) EXPECT_DOUBLE_EQ(l.x2, x0 + 52 * u);
    const std::vector<double> offs = {0, 14, 17, 20, 29, 43, 46, 49};
    const char* names[] = {"EAST", "CENTRAL", "WEST"};
    const char* grids[3][2] = {{"nfcegrd", "afcegrd"}, {"nfccgrd", "afccgrd"}, {"nfcwgrd", "afcwgrd"}};
    for (int d = 0; d < 3; ++d) {
        const RecordedText* head = job.find(QString::fromLatin1(names[d]));
        ASSERT_NE(head, nullptr);
        EXPECT_DOUBLE_EQ(head->x, centred(head->text, head->font));
        // The five lines under the division's rule and its line feed, no rules between.
        const auto nfc_rows = grid_rows(pr.view, grids[d][0]);
        const auto afc_rows = grid_rows(pr.view, grids[d][1]);
        const double top = job.lines[d + 1].y1 + text_height_twips(kTimes12);
        for (int r = 0; r < 5; ++r) {
            const double y = top + r * text_height_twips(kTimes12);
            std::vector<QString> want(nfc_rows[r].begin(), nfc_rows[r].end());
            want.insert(want.end(), afc_rows[r].begin(), afc_rows[r].end());
            std::vector<RecordedText> got;
            for (const auto& t : job.texts)
                if (std::abs(t.y - y) < 1e-6) got.push_back(t);
            ASSERT_EQ(got.size(), 8u) << names[d] << r;
            for (int i = 0; i < 8; ++i) {
                EXPECT_EQ(got[i].text, want[i]);
                EXPECT_DOUBLE_EQ(got[i].x, x0 + offs[i] * u);
            }
        }
    }
}

TEST(HandicapPages, ScoresPageResultsFollowTheNamesColours) {
    // A covering favourite, a covering underdog, a push and a game off the board.
    Season s = season_from_games({
        "1,1997-08-31,sun,Dallas,Arizona,24,14,3",
        "1,1997-08-31,sun,Denver,Buffalo,20,17,7",
        "1,1997-08-31,sun,Miami,NY Jets,20,17,3",
        "1,1997-08-31,sun,Chicago,Detroit,10,20,",
    });
    choose_week(s, 0);
    const ScreenView v = run_screen_headless(s, 2);
    ASSERT_FALSE(v.final_msg);
    RecordedJob job;
    RecordingTarget t(job);
    PageWriter w(t, 1);
    HeadlessPlatform hp;
    Platform p = hp.platform();
    ASSERT_TRUE(print_scores(s, p, v, w));
    EXPECT_EQ(job.texts[1].text, QStringLiteral("NFL Scores - Week 1"));
    const double u = page_unit(QStringLiteral("W"));
    const double x0 = (kWidth - 28 * u) / 2;
    const QStringList heads = {"Team", "Line", "Pts", "Result"};
    const double offs[] = {0, 14, 17, 20};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(job.texts[2 + i].text, heads[i]);
        EXPECT_DOUBLE_EQ(job.texts[2 + i].x, x0 + offs[i] * u);
        EXPECT_EQ(job.texts[2 + i].font, kHeader);
    }
    // Each team's line: name, line box, score box, result, at the four columns.
    auto line_of = [&](const QString& team) {
        QStringList r;
        const RecordedText* n = job.find(team);
        if (!n) return r;
        for (const auto& x : job.texts)
            if (x.y == n->y) r << x.text;
        return r;
    };
    const QString first_visitor = grid_rows(v, QStringLiteral("score_win"))[0][0];
    EXPECT_EQ(line_of("Dallas"), (QStringList{"Dallas", "3", "24", "Covered"}));
    EXPECT_EQ(line_of("Arizona"), (QStringList{"Arizona", "14"}));
    EXPECT_EQ(line_of("Buffalo"), (QStringList{"Buffalo", "17", "Upset"}));
    EXPECT_EQ(line_of("Denver"), (QStringList{"Denver", "7", "20"}));
    EXPECT_EQ(line_of("Miami"), (QStringList{"Miami", "3", "20"}));
    EXPECT_EQ(line_of("NY Jets"), (QStringList{"NY Jets", "17"}));
    EXPECT_EQ(line_of("Chicago"), (QStringList{"Chicago", "off", "10"}));
    EXPECT_EQ(line_of("Detroit"), (QStringList{"Detroit", "20"}));
    const RecordedText* upset = job.find(QStringLiteral("Upset"));
    ASSERT_NE(upset, nullptr);
    EXPECT_DOUBLE_EQ(upset->x, x0 + 20 * u);
    // A game: 100 down, its two lines, 100 down, a rule.
    const double h12 = text_height_twips(kTimes12);
    ASSERT_EQ(job.lines.size(), 5u);
    EXPECT_DOUBLE_EQ(job.find(first_visitor)->y, job.lines[0].y1 + 200);
    for (int i = 1; i < 4; ++i) EXPECT_NEAR(job.lines[i + 1].y1 - job.lines[i].y1, 200 + 2 * h12, 1e-6);
    for (const auto& l : job.lines) EXPECT_DOUBLE_EQ(l.x2, x0 + 28 * u);
}

TEST(HandicapPages, ScoresPageOfABundledWeekPrintsEveryRowInUse) {
    // Week 10 of 1997: 14 games, 28 name lines.
    const Printed pr = print_week(9, 2, print_scores);
    const auto rows = grid_rows(pr.view, QStringLiteral("score_win"));
    EXPECT_EQ(rows.size(), 28u);
    const double u = page_unit(QStringLiteral("W"));
    const double x0 = (kWidth - 28 * u) / 2;
    int names = 0;
    for (const auto& t : pr.job.texts)
        if (t.x == x0 && t.font == kTimes12) EXPECT_EQ(t.text, rows[names++][0]);
    EXPECT_EQ(names, 28);
    EXPECT_EQ(pr.job.lines.size(), 15u);
}
