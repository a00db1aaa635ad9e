#include "scores/scores.h"

#include "data/format.h"
#include "data/reporters.h"
#include "handicap/engine.h"
#include "handicap/screen_util.h"
#include "pool/players.h"

#include <array>

namespace o97 {

namespace {

struct DrawnRow {
    QString name, line, score, picture;
    Rgb back{255, 255, 255};
    ResultMark mark = ResultMark::None;
};

QString rgb_text(const Rgb& c) { return QStringLiteral("%1,%2,%3").arg(c.r).arg(c.g).arg(c.b); }

}  // namespace

QString result_hint(int row) { return QStringLiteral("score_win.result(%1)").arg(row); }

bool scores_week_locked(const Season& s) {
    return password_set(s) && s.cur_week >= 0 && s.cur_week < kPoolRows && scores_locked(s, s.cur_week);
}

// The week's stored lock counts too: the manager's box is unticked until the pool manager
// has been opened, and a box reached with the keyboard (no click) must not store either.
bool scores_entry_locked(const Season& s) {
    return password_set(s) && (s.poolman_lockscores || scores_week_locked(s));
}

ScreenView scores_show(Season& s, Platform& p) {
    if (season_complete(s)) return ScreenView::message(completion_message(s));

    // From here on every step runs under the data-error reporter: a value of the wrong kind
    // shows its message, any other failure is passed over, and the drawing goes on.
    auto step = [&p](auto&& f) {
        try {
            f();
        } catch (const DataError& e) {
            if (p.messages) report_data_error(*p.messages, e.code);
        } catch (const std::exception&) {
        }
    };

    const int col = s.cur_week + 1;
    std::array<DrawnRow, kScoreRows> rows{};
    int box_count = 0;
    step([&] {
        int byes = 0;
        for (int t = 1; t <= kTeams; ++t)
            if (s.where(t, col) == QLatin1String("b")) ++byes;
        box_count = kScoreRows - byes;
    });

    const std::vector<Game> games = week_games(s, col);
    bool monday_placed = false;
    int thursdays = 0, saturdays = 0;
    for (int g = 0; g < static_cast<int>(games.size()) && 2 * g < box_count; ++g) {
        const int home = games[g].home, visitor = games[g].visitor;
        DrawnRow& vr = rows[2 * g];
        DrawnRow& hr = rows[2 * g + 1];
        step([&] {
            // A visitor that the team table does not hold is still named as the schedule names it.
            vr.name = visitor ? s.teams[visitor] : s.matchups(home, col);
            hr.name = s.teams[home];
        });
        step([&] {
            const QString& day = s.days(home, col);
            if (day == QLatin1String("mon")) {
                if (!monday_placed) vr.picture = kPinMon;
                monday_placed = true;
            } else if (day == QLatin1String("thu")) {
                vr.picture = thursdays++ == 0 ? kPinThu1 : kPinThu2;
            } else if (day == QLatin1String("sat")) {
                vr.picture = saturdays++ == 0 ? kPinSat1 : kPinSat2;
            }
        });
        step([&] {
            const GameColors c = result_colors(s, home, col);
            vr.back = c.visitor;
            hr.back = c.home;
            const GameMarks m = result_marks(s, home, col);
            vr.mark = m.visitor;
            hr.mark = m.home;
        });
        step([&] {
            auto score_text = [](std::int16_t v) { return v == kNoValue ? QString() : QString::number(v); };
            vr.score = visitor ? score_text(s.scores(visitor, col)) : QString();
            hr.score = score_text(s.scores(home, col));
        });
        step([&] {
            const double line = team_line(s, home, col);
            if (line < 0) {
                hr.line.clear();
                vr.line = plain_number(-line);
            } else {
                vr.line.clear();
                hr.line = line == kNoValue ? QStringLiteral("off")
                          : line == 0      ? QStringLiteral("even")
                                           : s.odds(home, col).to_text();
            }
        });
    }

    ScreenView v;
    v.screen = kScoresScreen;
    v.hints[kBoxCountHint] = box_count;
    ViewGrid& grid = v.add_grid(kScoreGrid);
    for (int i = 0; i < box_count; ++i) {
        const DrawnRow& r = rows[i];
        grid.rows.push_back({r.name, r.line, r.score, rgb_text(r.back), r.picture});
        grid.cell_back[{i, kNameCol}] = r.back;
        v.hints[result_hint(i)] = static_cast<int>(r.mark);
    }
    return v;
}

}  // namespace o97
