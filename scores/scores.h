#pragma once
// The scores and odds screen (screen 2): every game of the selected week with its two
// teams, the line and the two final scores, the names coloured by the result against the
// line and the Monday, Thursday and Saturday games marked by a day picture.

#include "data/screen_view.h"
#include "data/season.h"
#include "platform/seams.h"

namespace o97 {

constexpr int kScoresScreen = 2;
constexpr int kScoreRows = 30;       // entry rows 0..29: 0..15 in the left column, 16..29 in the right
constexpr int kScoreLeftRows = 16;

// The grid of the drawn screen and its columns: one row per entry row in use (0 to
// box_count - 1, in row order).
inline const QString kScoreGrid = QStringLiteral("score_win");
enum ScoreColumn { kNameCol = 0, kLineCol = 1, kScoreCol = 2, kBackCol = 3, kPictureCol = 4 };
// hints["box_count"]: the rows in use.
inline const QString kBoxCountHint = QStringLiteral("box_count");

// hints[result_hint(i)]: row i's ResultMark (what its colour says, for a screen reader).
QString result_hint(int row);

// The five day pictures.
inline const QString kPinMon = QStringLiteral("pinmon");
inline const QString kPinThu1 = QStringLiteral("pinthu1");
inline const QString kPinThu2 = QStringLiteral("pinthu2");
inline const QString kPinSat1 = QStringLiteral("pinsat1");
inline const QString kPinSat2 = QStringLiteral("pinsat2");

// scores_show: the screen as drawn, for the panel, the report tool and the printed page.
// Row i of the grid "score_win" holds ScoreName(i)'s text, BLine(i)'s text, Score(i)'s text,
// the name's background as "R,G,B" (also in cell_back of column 0) and the day picture
// placed beside that row ("pinmon", ... or empty). "Week 18" gives only the completion
// message. A cell of the wrong kind shows the data-error message (report_data_error) and
// the drawing goes on with its next step.
ScreenView scores_show(Season& s, Platform& p);

// The selected week's stored scores lock holds: a password is set and the week's
// scores_locked is 1.
bool scores_week_locked(const Season& s);
// The screen is locked: a password is set and PoolMan_lockscores is ticked or the week's
// scores_locked is 1. Its boxes and its entry procedures refuse every entry then.
bool scores_entry_locked(const Season& s);

// The entry rows' partner (i + 1 for a visitor row, i - 1 for a home row).
constexpr int partner_row(int i) { return i % 2 == 0 ? i + 1 : i - 1; }

}  // namespace o97
