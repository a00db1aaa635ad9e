#pragma once
// The start-up sequence without its windows: defaults, the load, the fixed tables, today
// and the current week, the working state. The main window's load (the second stage)
// adds the display check, the screens' layout and the window itself.

#include "data/data_files.h"
#include "data/replay.h"
#include "data/season.h"
#include "platform/seams.h"

#include <functional>
#include <optional>
#include <vector>

namespace o97 {

// Stage 1 on directory dir: sets app_path, the defaults, reads the data files (creating
// missing ones unless create_missing is false), the constants and fixed tables, today
// (from p.clock) and cur_week/start_week, and the working state. Shows and advances the
// gauge as the start-up does; leaves it shown (the caller hides it). load_picture, when
// given, runs where the background picture is loaded (after the current week is known).
// Returns the damaged data files (DamagedFile). When the start may write (create_missing),
// a copy of each damaged file that Save writes is kept beside it first
// (keep_damaged_copies, dated today) and one message names them all (title "Damaged Files");
// a season whose directory or files cannot be written is said too ("Read-Only Season").
std::vector<DamagedFile> startup_stage1(Season& s, Platform& p, const QString& dir, bool create_missing = true,
                                        const std::function<void()>& load_picture = {});

// The season read again from its directory (the user's choice over saving on top of another
// program's changes): stage 1 on s.app_path, then the week tables as stage 2 builds them,
// with no screen shown. The gauge is taken down after.
void reload_season(Season& s, Platform& p);

// The parts of stage 2 that touch no window: the week selector's first run, the locking
// of past weeks, cur_screen -1, entering_picks and new_player cleared.
void startup_stage2_tables(Season& s);

// The screen's colour count from its bits per pixel and colour planes; nullopt for a
// 1-bit screen of neither 1 nor 4 planes.
std::optional<long> colour_count(int bits_per_pixel, int planes);

// The display check of the main window's load: on a screen of fewer than 65000 colours
// asks "Picks Notice" whether to stop. True when loading goes on (enough colours, or
// Cancel), false when the program is to end at once (OK).
bool display_check(const Season& s, Platform& p);

// The text of the "Picks Notice" message for a colour count (none: an empty number).
QString display_notice_text(const Season& s, std::optional<long> count);

// The replay at the program's start, before stage 1, on the season in dir: with a replay
// file the program's clock becomes the replay's (over real) and the scores it has made due
// are revealed into the season's files from the games list that games_csv gives (asked for
// only then: a season that is not replayed never reads it). A reveal of more than one
// week's results at once is first asked through ask, when given, naming the weeks and the
// file's date; No reveals nothing and the season opens for looking only. A file that cannot
// be read, or whose dates are wrong (a Tuesday still ahead), reveals nothing: the program
// runs on the real date, for looking only. message, when not empty, is to be shown once
// the main window is up (title "Replay"): such a file, a reveal that failed (nothing was
// written), or the hand-typed scores that were kept. looking_only: why the run may not
// write the season (Season::looking_only), empty when it may.
struct ReplayStartup {
    std::optional<ReplayClock> clock;
    QString message;
    Icon icon = Icon::None;
    QString looking_only;
};
void start_replay_session(ReplayStartup& out, const QString& dir, ClockSeam& real,
                          const std::function<QString()>& games_csv, MessageSeam* ask = nullptr);

// A start with a date given (--today) on the season in dir: a replayed season is then
// opened for looking only, since the replay's calendar is not followed.
void start_off_replay_session(ReplayStartup& out, const QString& dir, const QDate& given);

// The season's part in the start-up's replay: whether it is replayed, and why it is open
// for looking only.
void apply_replay_startup(Season& s, const ReplayStartup& r);

// The main window's title during a replay: "Oddsmith 97 - replay, Week 05 - 20 Dec 2026 as
// 26 Jul 1997" (the week the program opened on, the real date and the program's today).
QString replay_title(const Season& s, const QDate& real_today);

}  // namespace o97
