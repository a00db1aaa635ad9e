#pragma once
// The panels of the matchups screen (matchups_win) and of the schedule view
// (schedule_win) that a click on one of its games opens.

#include "platform/ui/grid.h"
#include "platform/ui/panel.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <array>

namespace o97 {

class MatchupsPanel : public ScreenPanel {
public:
    MatchupsPanel(ScreenHost& host, QWidget* parent);
    void fill(const ScreenView& v) override;

    FlexGrid* grid(int g) const { return grids_[g]; }
    QScrollBar* scroll() const { return scroll_; }
    QFrame* box(int i) const { return boxes_[i]; }

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void place_boxes(int value);  // box i's top = its home top - value (twips)
    void click_matchup(int g);

    QLabel* heading_ = nullptr;
    QFrame* analyzedata_ = nullptr;
    std::array<QFrame*, 3> boxes_{};
    std::array<FlexGrid*, 15> grids_{};
    QScrollBar* scroll_ = nullptr;
    QLabel* byes_ = nullptr;
    QLabel* prompt_ = nullptr;
    ScreenView shown_;  // the view last filled in, for the clicks on its games
};

class SchedulePanel : public ScreenPanel {
public:
    SchedulePanel(ScreenHost& host, QWidget* parent);
    void fill(const ScreenView& v) override;

    FlexGrid* grid(int i) const { return grids_[i]; }
    QLabel* name_label(int i) const { return names_[i]; }
    QPushButton* back_button() const { return back_; }

protected:
    void keyPressEvent(QKeyEvent* e) override;  // Escape is "Back to Matchups"

private:
    void back_to_matchups();  // SSCommand3

    std::array<FlexGrid*, 2> grids_{};
    std::array<QLabel*, 2> names_{};
    std::array<QLabel*, 2> headings_{};
    QPushButton* back_ = nullptr;
};

ScreenPanel* make_matchups_panel(ScreenHost& host, QWidget* parent);
ScreenPanel* make_schedule_panel(ScreenHost& host, QWidget* parent);

}  // namespace o97
