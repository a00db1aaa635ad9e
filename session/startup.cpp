// The start-up sequence: the first stage (defaults, the data files, the fixed tables, the
// current week, the working state) with the gauge's captions and advances, and the parts
// of the main window's load that need no window.

#include "session/startup.h"

#include "data/data_files.h"
#include "session/session.h"
#include "scores/reveal.h"

namespace o97 {

std::vector<DamagedFile> startup_stage1(Season& s, Platform& p, const QString& dir, bool create_missing,
                                        const std::function<void()>& load_picture) {
    GaugeSeam& g = *p.gauge;

    // 1. Events, the loading flag, the program's directory and names.
    if (p.pointer) p.pointer->process_events();
    g.loading_flag = true;
    s.app_path = dir;
    s.version_text = QStringLiteral("Version 3.0 ");
    s.product_name = QStringLiteral("Oddsmith 97");
    s.season_text = QStringLiteral(" 1997");

    // 2. The gauge reads "One moment . . . loading data files.".
    g.show_gauge();

    // 3. Margin factors.
    s.margin_factors = {1.3, 1.8, 1.4, 1.1, 1.2, 1.3, 1.9, 1.6};

    // 4-5. Grid defaults team by team, then "eof" in every player slot.
    set_grid_defaults(s);
    for (int t = 1; t <= kTeams; ++t) g.adv_gauge(3);
    g.set_value(0);
    for (int slot = 0; slot < kPlayerSlots; ++slot) g.adv_gauge(1);

    // 6-11. The eleven data files, with their own captions and advances.
    std::vector<DamagedFile> damaged;
    load_data_files(s, g, create_missing, &damaged);
    // Nothing read in place of a damaged file passes in silence, and its bytes are kept
    // before a save can write over them.
    if (create_missing && !damaged.empty()) {
        keep_damaged_copies(damaged, p.clock->today());
        p.messages->ask(damaged_files_message(damaged), Buttons::OK, Icon::Exclamation, QStringLiteral("Damaged Files"));
    }
    // A season that cannot be saved is said at once, not first at a Save.
    if (create_missing && !dir.isEmpty())
        if (const QString locked = read_only_season_message(dir); !locked.isEmpty())
            p.messages->ask(locked, Buttons::OK, Icon::Exclamation, QStringLiteral("Read-Only Season"));

    // 12. Identifiers into the win-percentage table and into team_fields.
    if (s.win_pct_by_week.size() != static_cast<size_t>(kTeams))
        s.win_pct_by_week.assign(kTeams, std::vector<TaggedValue>(1));
    for (int r = 0; r < kTeams; ++r) {
        if (s.win_pct_by_week[r].empty()) s.win_pct_by_week[r].resize(1);
        s.win_pct_by_week[r][0] = TaggedValue::text(s.team_list[r]);
        g.adv_gauge(1);
    }
    for (int r = 0; r < kTeams; ++r) {
        s.team_fields[r].ident = s.team_list[r];
        g.adv_gauge(1);
    }

    // 13. Surfaces, week weights, week dates (set together by set_constants, which also
    // sets the margin factors of step 3 to the same values), the built-in team names.
    g.set_value(0);
    set_constants(s);
    g.adv_gauge(5);  // surfaces
    g.adv_gauge(5);  // week weights
    for (int k = 0; k < kSelectorWeeks; ++k) g.adv_gauge(1);  // week dates
    for (int r = 0; r < kTeams; r += 10) g.adv_gauge(5);       // team names, a third at a time

    // 14. Today and the current week.
    set_current_week(s, p.clock->today());
    g.adv_gauge(5);

    // 15. The background picture (a window's matter; none is fine).
    if (load_picture) load_picture();

    // 16. The rest of the working state.
    s.week_first_run = true;
    s.match_team1 = QStringLiteral(" ");
    s.match_team2 = QStringLiteral(" ");
    s.blank_sheet = false;
    g.adv_gauge(5);
    s.entry_count = 29;
    s.reset_entry = true;
    s.batch_paid = false;
    s.pool_columns = {0, 1, 2, 3};
    s.grid_row_height = 225;
    s.cur_screen = -1;
    return damaged;
}

void reload_season(Season& s, Platform& p) {
    startup_stage1(s, p, s.app_path);
    p.gauge->close_gauge();
    try {
        startup_stage2_tables(s);
    } catch (const std::exception&) {
        // Damaged data files: each screen reports what it cannot read, as at start-up.
        s.week_first_run = false;
        s.entering_picks = false;
        s.cur_screen = -1;
    }
}

void startup_stage2_tables(Season& s) {
    week_first_run(s);
    lock_past_weeks(s);
    s.entering_picks = false;
    s.new_player = false;
    s.cur_screen = -1;
}

std::optional<long> colour_count(int bits_per_pixel, int planes) {
    if (bits_per_pixel == 1) {
        if (planes == 1) return 2;
        if (planes == 4) return 16;
        return std::nullopt;
    }
    if (bits_per_pixel == 8) return 256;
    if (bits_per_pixel == 16) return 65000;
    return 16000000;
}

QString display_notice_text(const Season& s, std::optional<long> count) {
    return s.product_name + QStringLiteral(" is designed for a higher resolution than ") +
           (count ? QString::number(*count) : QString()) + QStringLiteral(" colors. ") +
           QStringLiteral("  Although the program will run, it may not function correctly.  "
                          "Do you want to stop loading ") +
           s.product_name + QStringLiteral("?");
}

bool display_check(const Season& s, Platform& p) {
    const auto count = colour_count(p.depth->bits_per_pixel(), p.depth->planes());
    if (count.value_or(0) >= 65000) return true;
    const Answer a = p.messages->ask(display_notice_text(s, count), Buttons::OKCancel, Icon::Question,
                                     QStringLiteral("Picks Notice"));
    return a != Answer::OK;
}

void start_replay_session(ReplayStartup& out, const QString& dir, ClockSeam& real,
                          const std::function<QString()>& games_csv, MessageSeam* ask) {
    const ReplayFile file = read_checked_replay_file(dir, real.real_today());
    if (!file.error.isEmpty()) {
        out.message = file.error +
                      QStringLiteral("\n\nNothing was revealed, and Oddsmith 97 runs on today's date for looking "
                                     "only: Save is refused. Start the replay again with Replay on Manage the "
                                     "Pool or with oddsmith97-season --replay.");
        out.icon = Icon::Exclamation;
        out.looking_only = QStringLiteral("The replay file cannot be followed (") + file.error +
                           QStringLiteral("), so this run shows the season on today's date; a save would lock and "
                                          "write what the replay has not reached.");
        return;
    }
    if (!file.replay) return;
    out.clock.emplace(real, *file.replay);
    const QString dated = file.replay->tuesday.toString(QStringLiteral("d MMM yyyy"));
    auto confirm = [&](const RevealPlan& plan) {
        if (!ask) return true;
        const QString text = QStringLiteral("The replay in %1 (Week %2 from Tuesday %3) would now reveal the "
                                            "results of %4 at once.  Reveal them?")
                                 .arg(replay_file_path(dir))
                                 .arg(file.replay->week, 2, 10, QChar('0'))
                                 .arg(dated, week_list_text(plan.weeks));
        if (ask->ask(text, Buttons::YesNo, Icon::Question, QStringLiteral("Replay"), Answer::No) == Answer::Yes)
            return true;
        out.looking_only = QStringLiteral("The results of ") + week_list_text(plan.weeks) +
                           QStringLiteral(" were not revealed (the replay file is dated Tuesday ") + dated +
                           QStringLiteral("). Mend the replay with Replay on Manage the Pool or with "
                                          "oddsmith97-season --replay, or start again and reveal them.");
        return false;
    };
    QStringList kept;
    QString error;
    bool declined = false;
    if (!reveal_in_dir(dir, games_csv(), out.clock->today(), &kept, &error, confirm, &declined)) {
        out.message = QStringLiteral("The replay could not reveal the scores of the games played: ") + error +
                      QStringLiteral("\n\nThe season's files were left as they were.");
        out.icon = Icon::Exclamation;
    } else if (!kept.isEmpty()) {
        out.message = reveal_kept_text(kept);
        out.icon = Icon::Information;
    }
}

void start_off_replay_session(ReplayStartup& out, const QString& dir, const QDate& given) {
    const ReplayFile file = read_replay_file(dir);
    if (!file.replay && file.error.isEmpty()) return;
    out.looking_only = QStringLiteral("This season is replayed (") + replay_file_path(dir) +
                       QStringLiteral("), and today was given as ") + given.toString(QStringLiteral("d MMM yyyy")) +
                       QStringLiteral(": the replay's calendar is not followed, so a save would lock and write "
                                      "what the replay has not reached.");
}

void apply_replay_startup(Season& s, const ReplayStartup& r) {
    s.replayed = r.clock.has_value();
    s.looking_only = r.looking_only;
}

QString replay_title(const Season& s, const QDate& real_today) {
    const QString format = QStringLiteral("d MMM yyyy");
    return s.product_name + QStringLiteral(" - replay, ") + selector_text(s.start_week) + QStringLiteral(" - ") +
           real_today.toString(format) + QStringLiteral(" as ") + s.today.toString(format);
}

}  // namespace o97
