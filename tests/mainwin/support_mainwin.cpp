/*
 * Builds test seasons, on disk from the 1997 CSV or as a generated pool in memory, and condenses a
 * gauge's log into bar steps and captions. The two log readers are const and compare neighbouring
 * entries, so they depend on recording order.
 */
#include "mainwin_fixture.h"

#include "common/support.h"
#include "data/data_files.h"
#include "data/season_csv.h"
#include "tools/makepool/pool_gen.h"

#include <QDir>
#include <gtest/gtest.h>

using namespace o97;

namespace o97test {

void add_season_pool(Season& s, int players) {
    poolgen::Options o;
    o.players = players;
    // Weeks count from 0 here, so 0 to 16 covers all 17.
    for (int w = 0; w < 17; ++w) o.weeks.push_back(w);
    QString error;
    // Non-fatal: the calling test is marked failed but carries on.
    if (!poolgen::make_pool(s, o, &error)) ADD_FAILURE() << error.toStdString();
}

QString write_season_dir(const QString& dir, int players, const std::function<void(Season&)>& tweak) {
    Season s;
    QString error;
    const QString csv = testing_support::games_1997_csv();
    if (!fill_season_from_csv(s, csv, &error)) return QStringLiteral("the 1997 CSV: ") + error;
    for (int i = 0; i < players; ++i) s.users[i] = QStringLiteral("Player%1").arg(i + 1, 2, 10, QChar('0'));
    // Fills through index kPlayerSlots inclusive; with players 0 every slot holds kEof.
    for (int i = players; i <= kPlayerSlots; ++i) s.users[i] = kEof;
    // Runs last before writing, so it can override scores and names alike.
    if (tweak) tweak(s);
    QDir().mkpath(dir);
    if (write_all_data_files(s, dir, &error) != 0) return QStringLiteral("writing the files: ") + error;
    return QString();
}

std::vector<int> GaugeLog::advances_under(const QString& caption) const {
    std::vector<int> steps;
    for (size_t i = 1; i < log.size(); ++i) {
        const Entry& e = log[i];
        const Entry& prev = log[i - 1];
        // Both entries need the caption, so a jump made while the text switches is not counted.
        if (e.ev != Ev::Change || e.text != caption || prev.text != caption) continue;
        // Values 0, 10, 0, 5 give steps 10 and 5.
        if (e.value > prev.value) steps.push_back(e.value - prev.value);
    }
    return steps;
}

std::vector<QString> GaugeLog::texts() const {
    std::vector<QString> out;
    // Only adjacent repeats merge: A, A, B, A gives A, B, A.
    for (const Entry& e : log)
        if (out.empty() || out.back() != e.text) out.push_back(e.text);
    return out;
}

}  // namespace o97test
