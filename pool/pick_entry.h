#pragma once
// "Enter  Pool Picks" (screen 6): a player finds or adds a name, ticks one team in every
// game of the selected week, gives the Monday-night tiebreaker and submits. PickEntry holds
// everything the screen shows (EntryScreen) and takes every key and click the screen
// forwards; the panel only draws entry.screen(). save_picks is the pool's quick save.

#include "data/season.h"
#include "handicap/engine.h"
#include "platform/seams.h"

#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <optional>
#include <utility>

namespace o97 {

constexpr int kEnterScreen = 6;
constexpr int kEntryRows = 14;    // pick rows 0..13
constexpr int kVisitorBox = 15;   // Pick(r + 15) is row r's visitor; there is no Pick(14)
constexpr int kPickBoxes = 29;    // Pick(0)..Pick(28)
constexpr int kMaxPlayers = 128;
constexpr int kMaxNameLength = 12;

// Texts of the screen.
inline const QString kFindName = QStringLiteral("Click to find your pool name");
inline const QString kAddName = QStringLiteral("Add your name to the pool");
inline const QString kWhatsYourName = QStringLiteral("What's your name?");
inline const QString kMondayHeading = QStringLiteral("Monday Night Tie Breaker");
// The tiebreaker heading of a week with no Monday game: its last game decides the tie.
inline const QString kLastGameHeading = QStringLiteral("Tie Breaker: Last Game");

// PlayerName: the name list, as the screen asks for a name; FirstPick: the first pick box,
// as a player's entry opens (so the keyboard goes on from a closed name panel).
enum class EntryFocus { None, NewName, HomeScore, VisitorScore, PlayerName, FirstPick };

struct PickBox {
    QString caption;  // the team's name as the schedule holds it
    bool visible = false;
    bool ticked = false;
    bool red = false;  // a row left without a pick at submit
    bool locked = false;  // its game has started (a replay): the pick stays as it was
};

// The tooltip and accessible description of a locked pick box.
inline const QString kGameStarted = QStringLiteral("locked: this game has started");

// Everything enter_win shows, control by control. The pick sheet prints from it.
struct EntryScreen {
    bool visible = false;  // enter_win

    // The name panel EnterPlayer.
    bool name_panel_visible = false;
    QString name_caption = QStringLiteral("Find or Add Your Name");  // its design text
    QStringList player_names;  // Player_Name's list, sorted as a sorted list box sorts
    QString player_name_text;  // Player_Name's text
    bool player_name_visible = false;
    QString newname_text;      // Enter_newname
    bool newname_visible = false;
    bool newname_enabled = true;  // off for the rest of the run once the pool is full
    bool join_visible = false;
    bool join_bold = false;

    QString title;  // WhosPicks_lbl
    QString player;  // whose entry is open; empty while a name is chosen
    bool title_visible = false;

    std::array<PickBox, kPickBoxes> picks{};  // Pick(0)..Pick(28); index 14 is never used
    QString tiebreak_heading = kMondayHeading;
    QString monday_home;     // monday(0)
    QString monday_visitor;  // monday(1)
    std::array<QString, 2> scr{QStringLiteral(" "), QStringLiteral(" ")};  // scr(0) home, scr(1) visitor
    bool tiebreak_locked = false;  // the tiebreaker's game has started (a replay)
    bool scores_enabled = false;
    bool teams_enabled = false;
    QString picks_due;  // Picksdue(2)

    bool quick_visible = false;  // RandomBtn(0)..(3)
    bool quick_enabled = false;
    std::array<bool, 3> submit_visible{true, true, true};  // SubmitBtn(0) submit, (1) print, (2) leave
    std::array<bool, 3> submit_enabled{true, true, true};

    EntryFocus focus = EntryFocus::None;
    int selected = 0;  // characters selected from the start of the focused box
    int focus_moves = 0;  // counts the times the screen gave the focus (a window moves it then)

    int rows = kEntryRows;  // R of the week set up last
};

// The entry as it stood when a printed copy of it was asked for, with its player's name:
// the copy prints this, whatever the screen shows by the time the printer is reached (the
// print dialog does not block, and a submit goes on to save and clear the screen).
struct EntryCopy {
    EntryScreen screen;
    QString name;
};

// The quick-pick buttons RandomBtn(0)..(3).
enum class QuickPick { Random = 0, Power = 1, Line = 2, Clear = 3 };
// The action buttons SubmitBtn(0)..(2) and the actions of enter_picks.
enum class EntryAction { Submit = 0, Print = 1, Leave = 2 };

class PickEntry {
public:
    PickEntry(Season& s, Platform& p);

    const EntryScreen& screen() const { return ui_; }
    // The copy taken by the last print action; none once the screen was set up again or
    // another entry was opened.
    const std::optional<EntryCopy>& print_copy() const { return print_copy_; }

    // --- what the screen asks of the window; each may be left empty ---
    // Switch to screen n (6 this screen, -1 no screen with final_msg() in FinalMsg_lbl).
    // final_msg, when given, is first put into FinalMsg_lbl.
    std::function<void(int n, const std::optional<QString>& final_msg)> switch_screen;
    // Switch to Player Summaries (screen 7) and draw it.
    std::function<void()> show_week_results;
    // The print dialog with "  Player's Picks" ticked; nothing is printed while it is empty.
    std::function<void()> open_print_dialog;
    // Draws the screen as it stands now, before a message that speaks of what it shows.
    std::function<void()> redraw;

    // --- the procedures ---
    void show_enter();
    void enter_name();
    void enter_picks(EntryAction a);
    void clear_picks();
    void quick_pick(QuickPick b);

    // --- the controls' events ---
    void choose_name(const QString& name);  // a click on a name in Player_Name
    void join_clicked();                    // join_btn
    void newname_clicked();                 // a click into Enter_newname
    void newname_changed(const QString& text);
    void newname_enter();                   // Enter in Enter_newname
    void cancel_clicked();                  // SSCommand5
    // Ticks or unticks Pick(box) as a click does; a locked box is refused and says so.
    void set_pick(int box, bool ticked);
    void score_clicked(int i);              // a click into scr(i)
    void score_changed(int i, const QString& text);
    void score_enter(int i);                // Enter in scr(i), the key itself swallowed

private:
    void go_to(int n, const std::optional<QString>& final_msg = std::nullopt);
    void leave_to_no_screen();
    void fill_names();  // Player_Name's list from the player table
    void give_focus(EntryFocus f, int selected);
    void focus_score(int i);
    void reset_newname();
    void fill_rows();
    void submit();
    void quick_save();
    int row_count();  // takes the bye count afresh: R, at most the rows the week filled
    void tick(int box, bool ticked);  // the program's own ticking, locks aside
    QDate today() const;
    // The locks of the games shown, for today (none in batch entry, which may enter all).
    void mark_locks();
    bool row_locked(int r) const { return ui_.picks[r].locked; }
    // The selected week's games that have started today, and how many games it has.
    std::pair<int, int> started_games();
    // Every game of the selected week has started (a replay); the batch entry aside.
    bool week_started();
    // Batch entry over started games says once a week that it may enter them.
    void tell_batch_locks();

    Season& s_;
    Platform& p_;
    EntryScreen ui_;
    std::optional<EntryCopy> print_copy_;
    int filled_rows_ = 0;  // pick rows the last set-up filled
    std::array<Game, kEntryRows> row_games_{};  // the game of each pick row filled
    std::optional<Game> tiebreak_game_;
    int batch_told_week_ = -1;
};

// The quick save of the pool files: user.dat records 2 onward (the player names and the
// end marker; the password record is left as it is), the pick blocks of slots 0..N (at most
// 127) and the six cells of week cur_week in pool.dat, with the gauge in its saving state.
// A failure is reported by report_file_error; the save then closes its files and ends, and
// records already written stay written. Sets reset_entry. True when all was written.
bool save_picks(Season& s, Platform& p);

}  // namespace o97
