#pragma once
// The scores and odds screen's panel score_win: 30 entry rows in two columns (the name
// label ScoreName(i), the line box BLine(i), the score box Score(i)), the two headings, the
// legend and the five day pictures. The panel forwards clicks and keys to the screen's
// window-free entry (ScoresEntry) and shows what it leaves.

#include "platform/ui/panel.h"
#include "scores/entry.h"

#include <QLabel>
#include <QLineEdit>
#include <array>
#include <map>

namespace o97 {

class ScoresPanel;

// BLine(i) or Score(i).
class ScoreBox : public QLineEdit {
public:
    ScoreBox(ScoresPanel& panel, BoxKind kind, int row, QWidget* parent);
    BoxKind kind() const { return kind_; }
    int row() const { return row_; }

protected:
    bool event(QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;

private:
    ScoresPanel& panel_;
    BoxKind kind_;
    int row_;
};

class ScoresPanel : public ScreenPanel {
public:
    ScoresPanel(ScreenHost& host, QWidget* parent);
    void fill(const ScreenView& v) override;

    ScoresEntry& entry() { return entry_; }
    QLabel* name_label(int i) const { return names_[i]; }
    ScoreBox* box(BoxKind k, int i) const { return k == BoxKind::Line ? lines_[i] : scores_[i]; }
    QLabel* picture(const QString& name) const;

    // From the boxes: the entry handles the event, then the panel shows its state.
    void box_clicked(ScoreBox* b);
    bool box_key(ScoreBox* b, QChar key);  // true: the box types the key itself
    bool box_tab(ScoreBox* b, bool back);  // false: the focus leaves the boxes
    void box_edited(ScoreBox* b);
    void box_focused(ScoreBox* b);
    void box_arrived(ScoreBox* b);  // the focus came by Tab from outside the boxes

private:
    void tell_entry(ScoreBox* b);  // the box's text, cursor and selection
    void show_entry();             // every box's text, the focus and the selection

    ScoresEntry entry_;
    std::array<QLabel*, kScoreRows> names_{};
    std::array<ScoreBox*, kScoreRows> lines_{}, scores_{};
    std::map<QString, QLabel*> pictures_;
    bool showing_ = false;  // the panel is setting the boxes itself
};

ScreenPanel* make_scores_panel(ScreenHost& host, QWidget* parent);
// Adds the scores screen's panel (screen 2) to the table.
void add_scores_panel(std::map<int, PanelFactory>& panels);

}  // namespace o97
