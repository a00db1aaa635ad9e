#pragma once
// The panel of "Enter  Pool Picks" (enter_win): the name panel EnterPlayer, the title
// WhosPicks_lbl, the pick boxes Pick(0)..Pick(28), the tiebreaker monday(0), monday(1),
// scr(0), scr(1), Picksdue(2) and the seven picture buttons. It forwards every key and
// click to its PickEntry and draws what the entry holds.

#include "platform/ui/panel.h"
#include "pool/pick_entry.h"

#include <QWidget>
#include <array>
#include <functional>
#include <memory>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace o97 {

class PictureButton;

class EnterPanel : public ScreenPanel {
public:
    EnterPanel(ScreenHost& host, QWidget* parent);
    ~EnterPanel() override;

    bool runs_itself() const override { return true; }
    void run() override;  // show_enter
    void fill(const ScreenView&) override {}

    PickEntry& entry() { return *entry_; }
    // Draws the entry's state into the widgets.
    void refresh();

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    // Runs one event of the screen and draws the result.
    void forward(const std::function<void()>& f);

    std::unique_ptr<PickEntry> entry_;
    QGroupBox* name_panel_ = nullptr;
    QLabel* name_caption_ = nullptr;
    QComboBox* player_name_ = nullptr;
    QLineEdit* newname_ = nullptr;
    QPushButton* join_ = nullptr;
    QPushButton* cancel_ = nullptr;
    QLabel* title_ = nullptr;
    std::array<QCheckBox*, kPickBoxes> picks_{};
    QGroupBox* tiebreak_box_ = nullptr;
    std::array<QLabel*, 2> monday_{};
    std::array<QLineEdit*, 2> scr_{};
    QLabel* picks_due_ = nullptr;
    std::array<PictureButton*, 4> quick_{};
    std::array<PictureButton*, 3> submit_{};
    bool refreshing_ = false;
    int focus_moves_ = 0;  // the entry's focus moves already applied
};

}  // namespace o97
