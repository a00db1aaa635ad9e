// The standings, spread, rankings and power picks panels in the main window (offscreen):
// every cell and label the panel shows is the text its procedure computed, the labels
// shown only in some weeks, the picks grid's rows and height, and the messages that
// replace a screen.

#include "hscreens_fixture.h"

#include "common/ui/window.h"

#include "handicap/ui/screen_panels.h"
#include "session/session.h"
#include "mainwin/ui/main_window.h"
#include "platform/ui/qt_platform.h"

#include <QComboBox>
#include <QDir>
#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

using namespace o97;

namespace {

struct Window : testing_support::WindowFixture {
    Window() { open(); }
    NamedPanel* panel(int n) const { return dynamic_cast<NamedPanel*>(w->panel(n)); }
};

const QString kPanelNames[] = {"spread_win", "standings_win", "", "ranks_win", "", "officepicks_win"};

// The panel shows exactly the view: every grid's cells (and no further rows), every label.
void expect_panel_shows(const NamedPanel* panel, const ScreenView& v) {
    ASSERT_FALSE(v.final_msg);
    for (const auto& it : v.items) {
        if (it.type == ViewItem::Type::Label) {
            const QLabel* l = panel->label(it.name);
            ASSERT_NE(l, nullptr) << it.name.toStdString();
            EXPECT_EQ(l->text(), it.text);
            EXPECT_FALSE(l->isHidden()) << it.name.toStdString();
            continue;
        }
        if (it.type != ViewItem::Type::Grid) continue;
        const FlexGrid* g = panel->grid(it.name);
        ASSERT_NE(g, nullptr) << it.name.toStdString();
        ASSERT_EQ(g->rowCount(), static_cast<int>(it.grid.rows.size())) << it.name.toStdString();
        for (size_t r = 0; r < it.grid.rows.size(); ++r) {
            ASSERT_EQ(g->columnCount(), static_cast<int>(it.grid.rows[r].size()));
            for (size_t c = 0; c < it.grid.rows[r].size(); ++c)
                EXPECT_EQ(g->text(int(r), int(c)), it.grid.rows[r][c]) << it.name.toStdString() << " " << r << "," << c;
        }
    }
}

}  // namespace

TEST(HandicapPanels, EveryCellIsTheProceduresText) {
    Window win;
    for (int k : {2, 3, 9, 16}) {
        win.w->week_selected(k);
        for (int n : {0, 1, 3, 5}) {
            win.w->run_screen_in_window(n);
            NamedPanel* panel = win.panel(n);
            ASSERT_NE(panel, nullptr) << n;
            EXPECT_EQ(panel->objectName(), kPanelNames[n]);
            ASSERT_TRUE(panel->isVisible()) << n << " week " << k + 1;
            EXPECT_EQ(win.s.cur_screen, n);
            // Drawing again gives the same view (the rankings keep their order).
            const ScreenView v = screen_proc(n)(win.s, win.p);
            expect_panel_shows(panel, v);
        }
    }
}

TEST(HandicapPanels, WarningAndPicksGridFollowTheWeek) {
    Window win;
    win.w->week_selected(2);  // "Week 03": 4 byes, 13 games
    win.w->run_screen_in_window(3);
    const QLabel* warning = win.panel(3)->label("warning_lbl");
    ASSERT_NE(warning, nullptr);
    EXPECT_FALSE(warning->isHidden());
    win.w->week_selected(9);  // re-runs the rankings: no warning from "Week 06" on
    EXPECT_TRUE(warning->isHidden());

    win.w->run_screen_in_window(5);
    const FlexGrid* g = win.panel(5)->grid("picks_grid");
    EXPECT_EQ(g->rowCount(), 14);
    EXPECT_EQ(g->height(), twips(3375));
    win.w->week_selected(2);
    EXPECT_EQ(g->rowCount(), 13);
    EXPECT_EQ(g->height(), twips(3615 - 2 * 240));  // 4 byes
    EXPECT_EQ(win.panel(5)->label("disclaimer_lbl")->text(),
              "Results are unreliable until week 4 or 5 - use at your own risk.");
}

TEST(HandicapPanels, MessagesReplaceTheScreen) {
    Window win;
    win.w->week_selected(1);
    win.w->run_screen_in_window(3);
    EXPECT_EQ(win.s.cur_screen, -1);
    EXPECT_FALSE(win.panel(3)->isVisible());
    EXPECT_EQ(win.w->final_msg_label()->text(), "Sorry, not enough history for rankings until week 3.");
    win.w->run_screen_in_window(5);
    EXPECT_EQ(win.w->final_msg_label()->text(), "Sorry, not enough history for picks until week 3.");
    win.w->week_selected(17);
    win.w->run_screen_in_window(5);
    EXPECT_EQ(win.w->final_msg_label()->text(), "NFL 1997 schedule completed");
    win.w->run_screen_in_window(1);  // the standings of the whole season
    EXPECT_TRUE(win.panel(1)->isVisible());
    EXPECT_EQ(win.s.cur_screen, 1);
}

// The toolbar buttons of the four screens are enabled and run them.
TEST(HandicapPanels, ToolbarButtonsRunTheScreens) {
    Window win;
    win.w->week_selected(9);
    const std::pair<const char*, int> buttons[] = {{"spread_sel", 0}, {"stand_sel", 1}, {"rank_sel", 3}, {"picks_sel", 5}};
    for (const auto& [name, n] : buttons) {
        QWidget* b = win.w->findChild<QWidget*>(QString::fromLatin1(name));
        ASSERT_NE(b, nullptr) << name;
        EXPECT_TRUE(b->isEnabled()) << name;
        const QPointF at = b->rect().center();
        QMouseEvent press(QEvent::MouseButtonPress, at, b->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton, {});
        QMouseEvent release(QEvent::MouseButtonRelease, at, b->mapToGlobal(at), Qt::LeftButton, {}, {});
        QApplication::sendEvent(b, &press);
        QApplication::sendEvent(b, &release);
        EXPECT_EQ(win.s.cur_screen, n) << name;
        EXPECT_TRUE(win.panel(n)->isVisible()) << name;
        for (int other : {0, 1, 3, 5})
            if (other != n) EXPECT_FALSE(win.panel(other)->isVisible()) << name << " " << other;
    }
}

// With O97_SHOT_DIR set, saves the main window with each screen of "Week 10" shown, as
// docs/ keeps them (standings_week10.png, spread_week10.png, rankings_week10.png, power_picks_week10.png).
TEST(HandicapPanels, Screenshots) {
    const QString dir = qEnvironmentVariable("O97_SHOT_DIR");
    if (dir.isEmpty()) GTEST_SKIP() << "O97_SHOT_DIR not set";
    Window win;
    if (auto* week = win.w->findChild<QComboBox*>("week")) week->setCurrentIndex(9);
    win.w->week_selected(9);
    const std::pair<int, const char*> shots[] = {
        {1, "standings_week10.png"}, {0, "spread_week10.png"}, {3, "rankings_week10.png"}, {5, "power_picks_week10.png"}};
    for (const auto& [n, file] : shots) {
        win.w->run_screen_in_window(n);
        EXPECT_TRUE(win.w->grab().save(QDir(dir).filePath(QString::fromLatin1(file))));
    }
}

// The grid layouts: rows, columns and column widths (shares of the base grid's width,
// rounded to whole twips), bold text; the headings white on blue and their texts; the
// notes under the grids in dark red and bold.
TEST(HandicapPanels, GridLayoutsAndLabels) {
    Window win;
    struct GridCase {
        int screen;
        const char* grid;
        int rows, cols;
        std::vector<double> shares;
        int base_twips;  // the width the shares are taken of (0: the grid's own)
    };
    const int nfce = win.panel(1)->grid("nfcegrd")->width_twips();
    const int spread1 = win.panel(0)->grid("spread_grid1")->width_twips();
    const std::vector<double> division = {0.55, 0.1, 0.1, 0.25}, spread = {0.425, 0.14, 0.14, 0.14, 0.14};
    const std::vector<GridCase> grids = {
        {1, "nfcegrd", 5, 4, division, nfce},       {1, "nfccgrd", 5, 4, division, nfce},
        {1, "nfcwgrd", 5, 4, division, nfce},       {1, "afcegrd", 5, 4, division, nfce},
        {1, "afccgrd", 5, 4, division, nfce},       {1, "afcwgrd", 5, 4, division, nfce},
        {0, "spread_grid1", 15, 5, spread, spread1}, {0, "spread_grid2", 15, 5, spread, spread1},
        {3, "rank1grd", 15, 3, {0.15, 0.57, 0.25}, 0}, {3, "rank2grd", 15, 3, {0.15, 0.57, 0.25}, 0},
        {5, "picks_grid", 15, 5, {0.1, 0.35, 0.2, 0.005, 0.35}, 0},
    };
    for (const GridCase& c : grids) {
        const FlexGrid* g = win.panel(c.screen)->grid(c.grid);
        ASSERT_NE(g, nullptr) << c.grid;
        EXPECT_EQ(g->rowCount(), c.rows) << c.grid;
        EXPECT_EQ(g->columnCount(), c.cols) << c.grid;
        EXPECT_TRUE(g->font().bold()) << c.grid;
        const int base = c.base_twips ? c.base_twips : g->width_twips();
        for (int col = 0; col < c.cols; ++col)
            EXPECT_EQ(g->columnWidth(col), twips(static_cast<int>(std::lround(c.shares[col] * base))))
                << c.grid << " column " << col;
    }
    const FlexGrid* picks = win.panel(5)->grid("picks_grid");
    for (int col = 0; col < 5; ++col)
        EXPECT_TRUE(picks->item(0, col)->textAlignment() & Qt::AlignHCenter) << "picks_grid column " << col;
    EXPECT_EQ(picks->height(), twips(3615));

    const QColor white(255, 255, 255), blue(0, 0, 128), dark_red(128, 0, 0);
    struct LabelCase {
        int screen;
        const char* label;
        const char* text;
        bool heading;  // white on blue; else dark red, bold
    };
    const std::vector<LabelCase> labels = {
        {1, "nfce_lbl", " NFC East", true},     {1, "nfcc_lbl", " NFC Central", true},
        {1, "nfcw_lbl", " NFC West", true},     {1, "afce_lbl", " AFC East", true},
        {1, "afcc_lbl", " AFC Central", true},  {1, "afcw_lbl", " AFC West", true},
        {0, "spread_lbl(0)", "          Team             All    +500   -500  Last 4", true},
        {0, "spread_lbl(1)", "          Team             All    +500   -500  Last 4", true},
        {0, "note_lbl", "Results do not include \"pushes,\" or games \"off the board\"", false},
        {3, "ranks_lbl(0)", "Rk         Team            Index", true},
        {3, "ranks_lbl(1)", "Rk         Team            Index", true},
        {3, "warning_lbl", "Results are unreliable until week 4 or 5 - use at your own risk.", false},
        {5, "picksheader_lbl", " Win?          Favorite                Pick              Underdog", true},
        {5, "disclaimer_lbl", nullptr, false},
    };
    for (const LabelCase& c : labels) {
        const QLabel* l = win.panel(c.screen)->label(c.label);
        ASSERT_NE(l, nullptr) << c.label;
        if (c.text) EXPECT_EQ(l->text(), QString::fromLatin1(c.text)) << c.label;
        EXPECT_TRUE(l->font().bold()) << c.label;
        EXPECT_EQ(l->palette().color(QPalette::WindowText), c.heading ? white : dark_red) << c.label;
        if (c.heading) {
            EXPECT_TRUE(l->autoFillBackground()) << c.label;
            EXPECT_EQ(l->palette().color(QPalette::Window), blue) << c.label;
        }
    }
    EXPECT_TRUE(win.panel(3)->label("warning_lbl")->alignment() & Qt::AlignHCenter);
    EXPECT_EQ(win.panel(5)->label("probability_label")->text(),
              "\"best\" = a strong pick, \"good\" = an average pick, \"close\" = too close to call.");
}
