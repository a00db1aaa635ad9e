#pragma once
// The pool's pages as HTML: plain semantic markup, one style sheet, no script, every text
// escaped where it goes in. What the pages show is computed by the site; these only draw it.

#include "data/season.h"
#include "pool/pick_entry.h"
#include "print/pool_sheets.h"
#include "web/http_server.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <utility>
#include <vector>

namespace o97::web {

inline const QString kHiddenPick = QStringLiteral("hidden");

// What every page has: its title, and who is signed in (with the sign-out form's token).
struct Page {
    QString title;
    QString player;
    QByteArray signout_token;
};

using Links = std::vector<std::pair<QByteArray, QString>>;  // href, text

// A page that says one thing in words, with the status it answers.
HttpResponse message_page(const Page& p, int status, const QString& text, const Links& links = {});
HttpResponse signin_page(const Page& p, int status, const QString& message, const QByteArray& token, bool join,
                         const QString& week_text);
HttpResponse join_page(const Page& p, int status, const QString& message, const QByteArray& token);

struct PickGame {
    QString home, visitor;  // the captions of the row's two boxes
    QString line, day;      // the favourite and its line; the game's day
    int tick = 0;           // 0 none, 1 home, 2 visitor
    bool red = false;       // left without a pick at a submit
    bool locked = false;    // its game has started: its pick can no longer change
};

struct PickForm {
    std::vector<PickGame> games;
    QString tiebreak_heading, monday_home, monday_visitor;
    QString home_score, visitor_score;
    bool tiebreak_locked = false;  // the tiebreaker's game has started: the scores stay
    QString picks_due;
    QStringList notes;  // what the entry code said
    QByteArray token;
    bool ask_lock = false;   // the form asks whether to lock the entry
    bool has_entry = false;  // the player has a stored entry this week
    bool error = false;      // the notes are why the submit was refused
};

// The rows, captions, ticks and scores of the entry screen, with each game's line and day.
PickForm pick_form_of(const Season& s, const EntryScreen& e);
HttpResponse pick_form_page(const Page& p, int status, const PickForm& f);

struct StoredEntry {
    PickSheet sheet;
    QString note, week;
    bool locked = false, paid = false, pdf = false;
};
HttpResponse stored_entry_page(const Page& p, const StoredEntry& e);

struct ViewTable {
    QString caption;
    std::vector<std::vector<QString>> rows;  // row 0 the column headings
    QString first_heading;  // the first column's heading where the screen leaves it empty
};
HttpResponse view_tables_page(const Page& p, const QStringList& lines, const std::vector<ViewTable>& tables);

// The one style sheet of the pages.
QByteArray style_sheet();

}  // namespace o97::web
