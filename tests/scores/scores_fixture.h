#pragma once
// A small week for the scores screen: week 1 with three games, everybody else on a bye.
// Game 0: Dallas at Arizona (rows 0, 1); game 1: Miami at Buffalo (rows 2, 3); game 2, on
// Monday: Detroit at Chicago (rows 4, 5).

#include "common/support.h"
#include "scores/entry.h"
#include "scores/scores.h"

#include <gtest/gtest.h>

namespace o97::scores_test {

constexpr int kArizona = 1, kBuffalo = 4, kChicago = 6, kDallas = 8, kDetroit = 10, kMiami = 16;

inline Season three_games() {
    return testing_support::season_from_games({
        "1,1997-08-31,sun,Arizona,Dallas,,,",
        "1,1997-08-31,sun,Buffalo,Miami,,,",
        "1,1997-09-01,mon,Chicago,Detroit,,,",
    });
}

// The screen drawn and an entry over it, on a headless platform.
struct Screen {
    Season s;
    HeadlessPlatform hp;
    Platform p = hp.platform();
    ScoresEntry e{s, p};
    ScreenView view;

    explicit Screen(Season season = three_games()) : s(std::move(season)) { draw(); }
    void draw() {
        view = scores_show(s, p);
        e.load(view);
    }
    QStringList texts() const {
        QStringList out;
        for (const auto& m : hp.messages.shown) out << m.text;
        return out;
    }
    bool focus_on(BoxKind k, int row) const {
        return e.focus() == EntryFocus::Box && e.focused_box() == BoxRef{k, row};
    }
};

}  // namespace o97::scores_test
