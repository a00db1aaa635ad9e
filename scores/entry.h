#pragma once
// Typing lines and scores on the scores screen, without a window: the 30 rows' name
// captions and box texts, the keyboard focus and the selection, and the click and key
// handlers of the line boxes BLine(i) and the score boxes Score(i) with the entry
// procedures that store what is typed into the season. The panel forwards its clicks and
// keys here and shows the result; tests and the season tool type into it directly.

#include "data/line_score.h"
#include "data/screen_view.h"
#include "data/season.h"
#include "platform/seams.h"
#include "scores/scores.h"

#include <array>

namespace o97 {

enum class BoxKind { Line, Score };

struct BoxRef {
    BoxKind kind = BoxKind::Line;
    int row = 0;
    bool operator==(const BoxRef&) const = default;
};

// Where the keyboard focus is.
enum class EntryFocus { None, Box, WeekSelector };

// The longest line text a line box takes: what the odds file's record can hold.
constexpr int kLineBoxMaxLength = kMaxLineText;

class ScoresEntry {
public:
    ScoresEntry(Season& s, Platform& p) : s_(s), p_(p) {}

    // Takes the drawn screen (scores_show): captions, box texts and box_count. The focus
    // and the selection are cleared; cur_box and next_step are kept.
    void load(const ScreenView& v);

    // --- state ---
    // The screen is locked to the person at the boxes: a password is set and the scores
    // lock is on (the week's stored lock, or "Scores Screen Locked" ticked). The boxes are
    // then read-only: a click into one, a key typed in one, Tab into one and Enter all show
    // the Pool Master message, store nothing and send the focus to the week selector.
    bool locked() const { return scores_entry_locked(s_); }
    int box_count() const { return box_count_; }
    int cur_box() const { return cur_box_; }
    int next_step() const { return next_step_; }
    const QString& name(int i) const { return names_[i]; }
    const QString& text(BoxKind k, int i) const { return k == BoxKind::Line ? lines_[i] : scores_[i]; }
    EntryFocus focus() const { return focus_; }
    BoxRef focused_box() const { return focused_; }
    // The focused box's selection: selection_length characters from the start.
    int selection_length() const { return sel_len_; }
    int cursor() const { return cursor_; }

    // The box's text as the person left it (the panel reports every edit it made itself).
    void set_text(BoxKind k, int i, const QString& t);
    // The box the person moved the focus to without a click (the panel's own focus change).
    void set_focus(BoxKind k, int i, int cursor, int selection_length);

    // --- events ---
    // A click into BLine(i) or Score(i).
    void click(BoxKind k, int i);
    // The focus came to box (k, i) from outside the boxes by the keyboard (Tab from the
    // window's previous control). False when the screen is locked (the Pool Master message,
    // the focus on the week selector).
    bool focus_arrived(BoxKind k, int i);
    // A key pressed in box (k, i): '\r' Enter, '\b' Backspace, any other character as
    // typed. True when the box takes the key as it comes (the caller then types it); false
    // when the handler discarded it or has dealt with it (Enter).
    bool key_press(BoxKind k, int i, QChar key);
    // Tab (back: Shift+Tab): the next (previous) box in row order, BLine(i), Score(i),
    // BLine(i + 1), ..., over the rows in use; the whole text is selected. False when the
    // focus leaves the boxes (Tab in the last box, Shift+Tab in the first): the focus goes
    // on to the window's next control and the entry keeps its box.
    bool tab(bool back = false);
    // Types keys into the focused box as a person does at the keyboard: each key goes
    // through key_press and, when taken, replaces the selection or goes in at the cursor;
    // '\t' is Tab. Keys with no box focused go nowhere.
    void type(const QString& keys);

    // --- the entry procedures, on row cur_box ---
    // Each returns false when the scores screen is locked: the message is shown, the focus
    // is on the week selector and nothing is stored.
    bool enter_odds_data();
    bool enter_off_data();
    bool enter_score_data();
    // Takes the stored score of row cur_box back: the team's score and both teams'
    // margins return to "no value", as before any score was typed. Run by Enter in a score
    // box whose stored score the person deleted.
    bool clear_score_data();

private:
    bool refuse_when_locked();
    bool refuse_box_when_locked();
    void focus_box(BoxKind k, int i, int select);
    bool record_and_clear(int i);
    QString& box(BoxKind k, int i) { return k == BoxKind::Line ? lines_[i] : scores_[i]; }
    void line_enter(int i);
    void score_enter(int i);
    void set_line_pair(int i, const TaggedValue& both, const QString& shown);
    std::optional<int> team_of_row(int i) const;

    Season& s_;
    Platform& p_;
    std::array<QString, kScoreRows> names_{}, lines_{}, scores_{};
    // The score box shows the team's stored score (drawn so or stored from it); false once
    // the screen itself emptied the box (a score kept though not shown, an alpha entry).
    std::array<bool, kScoreRows> shows_stored_{};
    int box_count_ = 0;
    int cur_box_ = 0;
    int next_step_ = 0;
    EntryFocus focus_ = EntryFocus::None;
    BoxRef focused_;
    int cursor_ = 0;
    int sel_len_ = 0;
};

}  // namespace o97
