#pragma once
// The season data model: every table of the program's working memory, allocated once
// at its fixed size. Plain data; the procedures that fill and read it are free functions
// in the subsystems (data files, engine, pool, screens).

#include "data/tagged_value.h"

#include <QByteArray>
#include <QDate>
#include <QString>
#include <array>
#include <functional>
#include <cstdint>
#include <optional>
#include <vector>

namespace o97 {

constexpr int kTeams = 30;       // team numbers 1..30, table rows 0..29
constexpr int kGameWeeks = 17;   // game weeks 1..17 (grids also have an unused column 18)
constexpr int kSelectorWeeks = 18;  // selector indexes 0..17, "Week 01".."Week 18"
constexpr int kPlayerSlots = 128;   // player slots 0..127; slot 128 only ever holds "eof"
constexpr int kPickFields = 22;     // field slots 0..21 (the file holds 0..20)
constexpr int kPickWeeks = 20;      // week indexes 0..19 (the file holds 0..18)
constexpr int kFilePickFields = 21;
constexpr int kFilePickWeeks = 19;
constexpr int kPoolRows = 18;
constexpr int kPoolFields = 6;
constexpr int kOptions = 30;

constexpr std::int16_t kNoValue = 255;  // the "no value" marker of every numeric team-week cell

inline const QString kEof = QStringLiteral("eof");
inline const QString kNoPassword = QStringLiteral("none");

// Built-in team table, table row r = team number r + 1.
struct TeamNameRow {
    const char* name;
    const char* abbrev;
    char surface;  // 'g' grass, 't' turf
};
extern const std::array<TeamNameRow, kTeams> kTeamTable;

// One team-by-week grid: team 1..30 by game week 1..18 (index 0 of each is unused).
template <typename T>
struct TeamWeekGrid {
    std::array<std::array<T, kGameWeeks + 2>, kTeams + 1> cell{};
    T& operator()(int team, int week) { return cell[team][week]; }
    const T& operator()(int team, int week) const { return cell[team][week]; }
};

// A pick cell: exactly three characters, left-aligned, padded with blanks.
using PickCell = std::array<QChar, 3>;

struct TeamFieldRow {
    QString surface;  // "g" or "t"
    QString ident;    // copy of team_list[r], used to look a surface up by identifier
};

// What a data file was on disk when the program last read or wrote it: whether it was
// there, its size, its time and file number, and a hash of its bytes. A file with other
// bytes is another file; one only written again with the same bytes is not.
struct FileStamp {
    bool exists = false;
    std::int64_t size = 0;
    std::int64_t mtime_ns = 0;
    std::uint64_t inode = 0;
    QByteArray hash;
    bool same_bytes(const FileStamp& o) const { return exists == o.exists && size == o.size && hash == o.hash; }
    bool same_file(const FileStamp& o) const {
        return exists == o.exists && size == o.size && mtime_ns == o.mtime_ns && inode == o.inode;
    }
};
// The stamps of the files Save writes in one directory.
struct SeasonStamp {
    QString dir;
    std::vector<FileStamp> files;
};

struct Season {
    // --- constants and fixed tables (set at start-up) ---
    QString product_name = QStringLiteral("Oddsmith 97");
    QString version_text = QStringLiteral("Version 3.0 ");
    QString season_text = QStringLiteral(" 1997");
    std::array<double, 8> margin_factors{};
    std::array<TaggedValue, 19> week_weights{};  // 0..17 set; 17 is the integer 2
    std::array<QDate, 19> week_dates{};          // 0..17 set; 18 stays date zero
    std::array<TeamFieldRow, kTeams> team_fields{};

    // --- tables read from the data files ---
    std::array<QString, kTeams + 1> teams{};   // 1..30
    std::array<QString, kTeams> team_list{};   // row r = teams[r + 1]
    TeamWeekGrid<std::int16_t> scores;
    TeamWeekGrid<TaggedValue> odds;
    TeamWeekGrid<TaggedValue> diffs;
    TeamWeekGrid<QString> where;
    TeamWeekGrid<QString> matchups;
    TeamWeekGrid<QString> days;
    std::array<std::array<TaggedValue, kPoolFields>, kPoolRows> pool{};
    std::array<TaggedValue, kOptions> options{};
    TaggedValue password;  // the stored form of record 1 of user.dat ("none": no password)
    std::array<QString, kPlayerSlots + 1> users{};  // names, "eof" from the player count on
    // picks[player][field][week]
    std::vector<std::array<std::array<PickCell, kPickWeeks>, kPickFields>> picks;

    // --- week state ---
    int cur_week = 0;    // selector index 0..17
    int start_week = 0;  // selector index worked out at start-up
    QString week_text;   // "Week 01".."Week 18"
    QDate today;

    // --- working state of the start-up table ---
    QString app_path;
    // The files Save writes as the program last read or wrote them (in disk_stamp.dir; a
    // season read from no directory, or from another one than app_path, has none to check),
    // for the check before a Save.
    SeasonStamp disk_stamp;
    // Reads the season again from disk, when the user chooses that over saving on top of
    // another program's changes (the window sets it; without it the save is only cancelled).
    std::function<void()> reload_from_disk;
    bool week_first_run = true;
    QString match_team1 = QStringLiteral(" ");  // home team of the clicked matchup
    QString match_team2 = QStringLiteral(" ");  // visitor of the clicked matchup
    bool blank_sheet = false;
    std::int16_t entry_count = 29;
    std::int16_t cur_player = 0;
    bool reset_entry = true;
    bool new_player = false;
    bool entering_picks = false;
    bool batch_paid = false;
    // State of the pool manager's check boxes, kept here so that the scores and pick entry
    // screens (and the report tool) read them without a window.
    bool poolman_lockscores = false;  // "Scores Screen Locked" (PoolMan_lockscores) ticked
    bool poolman_lockentryscreen = false;  // "Entry Screen Locked " (PoolMan_lockentryscreen) ticked
    bool batch_entry = false;         // "Batch Entry Mode" (BatchEntry_chk) ticked
    int poolman_setday = -1;          // position of the deadline list's choice, -1 none (PoolMan_setday)
    bool password_change = false;     // the password panel was opened to change the password
    std::int16_t paid_count = 0;  // paid entries of the selected week, set by get_paid
    std::array<int, 4> pool_columns{0, 1, 2, 3};
    int grid_row_height = 225;  // twips
    int cur_screen = -1;

    // --- this run's relation to a replay of the season (set at start-up) ---
    bool replayed = false;  // today is the replay's calendar day: its games lock on their days
    QString looking_only;   // why this run may not write the season; empty when it may

    // --- derived tables of the selected week (rebuilt by the engine) ---
    std::int16_t bye_count = 0;
    std::array<QString, 16> week_winners{};  // abbreviations of the straight-up winners, then " "
    std::array<std::array<TaggedValue, 6>, 6> record_rows{};  // ident, won, lost, pct
    std::vector<std::vector<TaggedValue>> win_pct_by_week;      // 30 rows x columns 0..k
    std::array<std::array<TaggedValue, 3>, 31> power_index{};   // ident, index or "n/a"
    bool power_index_filled = false;  // the power index has been refreshed since start-up

    Season();
};

// The grid and table defaults (grids for weeks 1..17, column 18, "eof" in all player
// slots, the password "none", pick cells blank) and the constants and fixed tables.
void set_grid_defaults(Season& s);
// Entry k (0..17) of the week calendar: the Tuesday 1 July 1997 plus k weeks.
QDate calendar_week_date(int k);
void set_constants(Season& s);  // margin_factors, week_weights, week_dates, team_fields surfaces

// Team number 1..30 whose teams[] entry equals ident exactly, first from 1 upward.
std::optional<int> find_team(const Season& s, const QString& ident);
// Table row 0..29 whose built-in name equals ident exactly.
std::optional<int> find_table_row(const QString& ident);
QString team_abbrev(int row);   // built-in abbreviation of table row
QString team_name(int row);     // built-in display name of table row

// The player count: index of the first "eof" slot (0..128).
int player_count(const Season& s);

// Selector index from a date: the current-week algorithm of the start-up.
int week_from_date(const Season& s, const QDate& today);
// Sets today, cur_week, start_week and week_text from today.
void set_current_week(Season& s, const QDate& today);
QString selector_text(int index);  // "Week 01".."Week 18"
bool season_complete(const Season& s);  // week_text == "Week 18"

// Day number counted from 30 December 1899 (day 0).
double day_number(const QDate& d);
QDate date_from_day_number(double n);

}  // namespace o97
