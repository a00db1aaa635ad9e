#pragma once
// Season directories and a gauge that keeps every state it was in, for the start-up and
// main-window tests.

#include "data/season.h"
#include "platform/seams.h"

#include <QString>
#include <functional>
#include <vector>

namespace o97test {

// Writes the 1997 season (season/games1997.csv) with `players` named players into dir;
// tweak, when given, changes the tables before they are written. Empty, or what failed.
QString write_season_dir(const QString& dir, int players, const std::function<void(o97::Season&)>& tweak = {});

// Gives s a made-up pool of `players` players with entries in all 17 weeks, scored (seed 1997).
void add_season_pool(o97::Season& s, int players);

// The gauge's states in order: every showing, change and hiding with the text and bar.
struct GaugeLog : o97::GaugeSeam {
    enum class Ev { Show, Change, Close };
    struct Entry {
        Ev ev;
        QString text;
        int value;
    };
    std::vector<Entry> log;

    // The increases of the bar while the text read `caption` (set_value(0) is no increase).
    std::vector<int> advances_under(const QString& caption) const;
    // The texts in the order they first appeared after each showing.
    std::vector<QString> texts() const;

protected:
    void on_show() override { log.push_back({Ev::Show, text(), value()}); }
    void on_change() override { log.push_back({Ev::Change, text(), value()}); }
    void on_close() override { log.push_back({Ev::Close, text(), value()}); }
};

}  // namespace o97test
