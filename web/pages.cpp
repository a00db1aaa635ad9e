/*
 * Builds the pool's pages as HTML strings. Each page function writes its own body and hands it to
 * frame(), which adds the head, the menu and the sign-out form and makes the response. Texts are
 * escaped at the place where they enter the markup, and a finished body is not escaped again.
 * pick_form_of() turns the entry screen into a PickForm, the caller adds what belongs to the
 * request, such as the token and the notes, and pick_form_page() draws it. The class names written
 * here are the ones style_sheet() gives their looks.
 */
#include "web/pages.h"

#include "handicap/engine.h"
#include "pool/players.h"
#include "web/forms.h"

namespace o97::web {

namespace {

QString esc(const QString& t) { return html_escape(t); }
// For bytes such as tokens and link targets: each byte becomes one Latin-1 character, so UTF-8
// text beyond ASCII would come out garbled. Quotes are escaped too, which lets the result stand
// inside a quoted attribute.
QString attr(const QByteArray& t) { return html_escape(QString::fromLatin1(t)); }

// The hidden field sends the token back with the form; comparing it is up to the code that
// receives the post.
QString token_field(const QByteArray& token) {
    return QStringLiteral("<input type=\"hidden\" name=\"token\" value=\"%1\">").arg(attr(token));
}

// body must be finished HTML, because it goes in as it is, while the title and the player's name
// are escaped here. An empty p.player means nobody is signed in, and the page then has neither the
// menu nor the sign-out form.
HttpResponse frame(const Page& p, int status, const QString& body) {
    QString h;
    h += QStringLiteral("<!DOCTYPE html>\n<html lang=\"en\"><head><meta charset=\"utf-8\">"
                        "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">"
                        "<title>%1 - Oddsmith 97 pool</title><link rel=\"stylesheet\" href=\"/style.css\"></head>\n<body>")
             .arg(esc(p.title));
    h += QStringLiteral("<header><p class=\"brand\">Oddsmith 97 office pool</p>");
    if (!p.player.isEmpty()) {
        h += QStringLiteral("<nav aria-label=\"Pool pages\"><ul><li><a href=\"/picks\">My picks</a></li>"
                            "<li><a href=\"/entry\">My entry</a></li><li><a href=\"/standings\">Standings</a></li>"
                            "<li><a href=\"/weekly\">Weekly Summaries</a></li>"
                            "<li><a href=\"/players\">Player Summaries</a></li></ul></nav>");
        // Both texts go into one arg() call, which fills the places in a single pass. With two
        // chained calls, a "%2" inside the first text would be taken for a place to fill. The
        // other templates with several texts do the same.
        h += QStringLiteral("<form class=\"signout\" method=\"post\" action=\"/signout\">%1"
                            "<p>Signed in as <strong>%2</strong> <button type=\"submit\">Sign out</button></p></form>")
                 .arg(token_field(p.signout_token), esc(p.player));
    }
    h += QStringLiteral("</header>\n<main><h1>%1</h1>\n").arg(esc(p.title));
    h += body;
    h += QStringLiteral("</main></body></html>\n");
    HttpResponse r;
    r.status = status;
    r.body = h.toUtf8();
    return r;
}

// Each non-empty line of a note becomes a paragraph: "a\n\nb" gives two. The alert role makes a
// screen reader speak up at once, while status waits for a pause. Without notes there is no box at
// all.
QString notes_html(const QStringList& notes, bool error) {
    if (notes.isEmpty()) return {};
    QString h = error ? QStringLiteral("<div class=\"notes error\" role=\"alert\">")
                      : QStringLiteral("<div class=\"notes\" role=\"status\">");
    for (const QString& n : notes)
        for (const QString& para : n.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) h += QStringLiteral("<p>%1</p>").arg(esc(para));
    return h + QStringLiteral("</div>\n");
}

// Takes pairs of target and text. An empty list gives no markup, since a list without items would
// still be announced.
QString links_html(const Links& links) {
    if (links.empty()) return {};
    QString h = QStringLiteral("<ul class=\"links\">");
    for (const auto& [href, text] : links) h += QStringLiteral("<li><a href=\"%1\">%2</a></li>").arg(attr(href), esc(text));
    return h + QStringLiteral("</ul>");
}

}  // namespace

// A page with one message, shown as an error from status 400 up and as plain news below. The text
// stays one paragraph, because its line breaks are not split as in notes_html().
HttpResponse message_page(const Page& p, int status, const QString& text, const Links& links) {
    Links all = links;
    // The first page is always offered last, so a message never leaves the reader without a way
    // on.
    all.push_back({"/", QStringLiteral("The pool's first page")});
    return frame(p, status,
                 QStringLiteral("<div class=\"notes%1\" role=\"%2\"><p>%3</p></div>")
                         .arg(status >= 400 ? QStringLiteral(" error") : QString(),
                              status >= 400 ? QStringLiteral("alert") : QStringLiteral("status"), esc(text.trimmed())) +
                     links_html(all));
}

// message is shown as an error when it is not empty, and join decides whether the link to the join
// page appears. The name is not filled in again after a failed try.
HttpResponse signin_page(const Page& p, int status, const QString& message, const QByteArray& token, bool join,
                         const QString& week_text) {
    QString b;
    if (!message.isEmpty()) b += notes_html({message}, true);
    b += QStringLiteral("<p>Make your picks for %1 from your own desk or phone.</p>").arg(esc(week_text));
    // maxlength, inputmode and required only guide the browser, and a client can post anything.
    // The code that receives /signin has to check the name and the PIN itself.
    b += QStringLiteral("<form method=\"post\" action=\"/signin\">%1"
                        "<p><label for=\"name\">Pool name</label><input id=\"name\" name=\"name\" maxlength=\"12\" "
                        "autocomplete=\"username\" required></p>"
                        "<p><label for=\"pin\">PIN</label><input id=\"pin\" name=\"pin\" type=\"password\" "
                        "inputmode=\"numeric\" maxlength=\"8\" autocomplete=\"current-password\" required "
                        "aria-describedby=\"pin-help\"></p><p id=\"pin-help\" class=\"help\">4 to 8 digits, from your "
                        "Pool Master.</p>"
                        "<p><button type=\"submit\">Sign in</button></p></form>")
             .arg(token_field(token));
    if (join) b += QStringLiteral("<p><a href=\"/join\">New to the pool? Join it here.</a></p>");
    return frame(p, status, b);
}

// Shows message as an error above an empty form. The PIN is asked for twice under two names, pin
// and pin2, because parse_form refuses a repeated name; the receiver of /join has to compare them.
HttpResponse join_page(const Page& p, int status, const QString& message, const QByteArray& token) {
    QString b;
    if (!message.isEmpty()) b += notes_html({message}, true);
    b += QStringLiteral("<form method=\"post\" action=\"/join\">%1"
                        "<p><label for=\"name\">Your name (12 letters or less)</label><input id=\"name\" name=\"name\" "
                        "maxlength=\"12\" autocomplete=\"username\" required></p>"
                        "<p><label for=\"pin\">Choose a PIN (4 to 8 digits)</label><input id=\"pin\" name=\"pin\" "
                        "type=\"password\" inputmode=\"numeric\" maxlength=\"8\" autocomplete=\"new-password\" required></p>"
                        "<p><label for=\"pin2\">The PIN again</label><input id=\"pin2\" name=\"pin2\" type=\"password\" "
                        "inputmode=\"numeric\" maxlength=\"8\" autocomplete=\"new-password\" required></p>"
                        "<p><button type=\"submit\">Join the pool</button></p></form>")
             .arg(token_field(token));
    return frame(p, status, b);
}

// Copies the screen's picks and adds the line and day of each game from the season. The screen
// must show the current week with its games in the order of pick_rows(), since row r of one is
// matched with row r of the other. Token, notes, error, has_entry and ask_lock are not set here
// and are left to the caller.
PickForm pick_form_of(const Season& s, const EntryScreen& e) {
    PickForm f;
    // The week passed to the season's lookups is one more than cur_week: a cur_week of 4 reads
    // game week 5.
    const int gw = s.cur_week + 1;
    const WeekPickRows games = pick_rows(s, gw);
    for (int r = 0; r < e.rows; ++r) {
        PickGame g;
        const PickBox& h = e.picks[r];
        // The boxes lie in two runs: the home team of row r at r, its visitor kVisitorBox further
        // on.
        const PickBox& v = e.picks[r + kVisitorBox];
        g.home = h.caption;
        g.visitor = v.caption;
        // 0 is no pick, 1 the home team, 2 the visitor; if both boxes were ticked, home would win.
        g.tick = h.ticked ? 1 : v.ticked ? 2 : 0;
        // A mark on either box counts for the whole game, because the page draws both teams in one
        // fieldset.
        g.red = h.red || v.red;
        g.locked = h.locked || v.locked;
        // A screen row without a game behind it keeps its teams and pick but gets no line or day.
        if (r < int(games.rows.size())) {
            const Game& game = games.rows[r];
            const auto line = s.odds(game.home, gw).try_number();
            // A line that is missing, is not a number or is 255 means there are no odds. A
            // positive line favours the home team and a negative one the visitor, so -3 reads as
            // the visitor's name with "by 3".
            if (!line || *line == 255) g.line = QStringLiteral("Off the board");
            else if (*line == 0) g.line = QStringLiteral("Even");
            else g.line = (*line > 0 ? h.caption : v.caption) + QStringLiteral(" by ") + QString::number(std::abs(*line));
            const QString d = s.days(game.home, gw).trimmed().toLower();
            static const std::vector<std::pair<QString, QString>> days = {
                {QStringLiteral("sun"), QStringLiteral("Sunday")},   {QStringLiteral("mon"), QStringLiteral("Monday")},
                {QStringLiteral("thu"), QStringLiteral("Thursday")}, {QStringLiteral("sat"), QStringLiteral("Saturday")},
                {QStringLiteral("fri"), QStringLiteral("Friday")}};
            // A day that is not in the table stays as the season has it, trimmed and in small
            // letters: " Sun" becomes "Sunday", "tue" stays "tue".
            g.day = d;
            for (const auto& [k, name] : days)
                if (d == k) g.day = name;
        }
        // Every row is added, even one without a game, so that a game's index in the form equals
        // its row on the screen.
        f.games.push_back(g);
    }
    f.tiebreak_heading = e.tiebreak_heading;
    f.monday_home = e.monday_home;
    f.monday_visitor = e.monday_visitor;
    // scr[0] is the home team's score and scr[1] the visitor's.
    f.home_score = e.scr[0].trimmed();
    f.visitor_score = e.scr[1].trimmed();
    f.tiebreak_locked = e.tiebreak_locked;
    f.picks_due = e.picks_due;
    return f;
}

// Draws the whole entry as one form. Games are named by position only, g0, g1 and so on, so the
// code that receives the post must walk the same games in the same order. Notes stand above the
// form, and the marks for missing or locked games stand inside each game.
HttpResponse pick_form_page(const Page& p, int status, const PickForm& f) {
    QString b;
    if (!f.picks_due.trimmed().isEmpty()) b += QStringLiteral("<p class=\"due\">%1</p>").arg(esc(f.picks_due.trimmed()));
    b += notes_html(f.notes, f.error);
    if (f.has_entry) b += QStringLiteral("<p>Your stored entry is filled in below; submit to change it.</p>");
    b += QStringLiteral("<form method=\"post\" action=\"/picks\">") + token_field(f.token);
    for (int r = 0; r < int(f.games.size()); ++r) {
        const PickGame& g = f.games[r];
        const QString name = QStringLiteral("g%1").arg(r);
        // What the sighted player reads beside the game, a screen reader reads with it.
        QStringList described;
        // These ids must match the paragraphs written further down under the same conditions: a
        // game 3 that is both locked and missing refers to "g3-locked g3-missing".
        if (g.locked) described << name + QStringLiteral("-locked");
        if (g.red) described << name + QStringLiteral("-missing");
        // The class may carry both marks, as in "game missing locked". Without any mark the
        // aria-describedby attribute is left out rather than written empty.
        b += QStringLiteral("<fieldset class=\"game%1\"%2><legend>%3 at %4</legend><p class=\"odds\">%5, %6</p>")
                 .arg(QString(g.red ? QStringLiteral(" missing") : QString()) + (g.locked ? QStringLiteral(" locked") : QString()),
                      described.isEmpty() ? QString()
                                          : QStringLiteral(" aria-describedby=\"%1\"").arg(described.join(u' ')),
                      esc(g.visitor), esc(g.home), esc(g.day), esc(g.line));
        if (g.locked)
            b += QStringLiteral("<p class=\"locked-note\" id=\"%1-locked\">locked: this game has started</p>").arg(name);
        // The two buttons of a game share its name, which lets the browser allow one pick only,
        // but have ids of their own, g3h and g3v, for their labels.
        for (int side : {1, 2}) {
            const QString id = name + (side == 1 ? QStringLiteral("h") : QStringLiteral("v"));
            b += QStringLiteral("<label for=\"%1\"><input type=\"radio\" id=\"%1\" name=\"%2\" value=\"%3\"%4%5> %6</label>")
                     .arg(id, name, side == 1 ? QStringLiteral("home") : QStringLiteral("visitor"),
                          g.tick == side ? QStringLiteral(" checked") : QString(),
                          g.locked ? QStringLiteral(" disabled") : QString(), esc(side == 1 ? g.home : g.visitor));
        }
        // Browsers do not send disabled buttons, so the pick of a locked game would be lost
        // without this hidden field: a locked visitor pick in game 3 is sent as g3=visitor. For
        // the same reason the name is not sent twice, which parse_form would refuse. A locked game
        // without a pick sends nothing.
        if (g.locked && g.tick)
            b += QStringLiteral("<input type=\"hidden\" name=\"%1\" value=\"%2\">")
                     .arg(name, g.tick == 1 ? QStringLiteral("home") : QStringLiteral("visitor"));
        if (g.red) b += QStringLiteral("<p class=\"missing-note\" id=\"%1-missing\">Pick a winner here.</p>").arg(name);
        b += QStringLiteral("</fieldset>\n");
    }
    b += QStringLiteral("<fieldset class=\"tiebreak\"><legend>%1</legend>").arg(esc(f.tiebreak_heading));
    // The sentence needs the team names; without them the boxes below fall back to "Home" and
    // "Visitor".
    if (!f.monday_home.isEmpty())
        b += QStringLiteral("<p>%1 at %2: the points each team scores.</p>").arg(esc(f.monday_visitor), esc(f.monday_home));
    if (f.tiebreak_locked)
        b += QStringLiteral("<p class=\"locked-note\" id=\"tiebreak-locked\">locked: this game has started</p>");
    // The boxes are readonly, not disabled, so that the browser still sends the scores they hold.
    // The id they refer to exists only when the tiebreak is locked.
    const QString score_lock =
        f.tiebreak_locked ? QStringLiteral(" readonly aria-describedby=\"tiebreak-locked\"") : QString();
    // Place %5 appears twice, which puts the same lock on both boxes. The form asks for the home
    // score first, though the sentence above names the visitor first.
    b += QStringLiteral("<p><label for=\"home\">%1 points</label><input id=\"home\" name=\"home\" inputmode=\"numeric\" "
                        "maxlength=\"3\" size=\"3\" value=\"%2\"%5></p>"
                        "<p><label for=\"visitor\">%3 points</label><input id=\"visitor\" name=\"visitor\" "
                        "inputmode=\"numeric\" maxlength=\"3\" size=\"3\" value=\"%4\"%5></p></fieldset>\n")
             .arg(esc(f.monday_home.isEmpty() ? QStringLiteral("Home") : f.monday_home), esc(f.home_score),
                  esc(f.monday_visitor.isEmpty() ? QStringLiteral("Visitor") : f.monday_visitor), esc(f.visitor_score),
                  score_lock);
    // "Yes" is chosen beforehand, so a player who passes over the question locks the entry. When
    // the question is not asked, the post has no lock field at all.
    if (f.ask_lock)
        b += QStringLiteral("<fieldset><legend>Lock your entry?</legend><p>Your Pool Master can unlock it if you wish "
                            "to change it later.</p><label for=\"lock-yes\"><input type=\"radio\" id=\"lock-yes\" "
                            "name=\"lock\" value=\"yes\" checked> Yes, lock it</label><label for=\"lock-no\"><input "
                            "type=\"radio\" id=\"lock-no\" name=\"lock\" value=\"no\"> No</label></fieldset>\n");
    // All these buttons submit the same form, and only the one pressed sends its action value.
    // Submit stands first because Enter in a score box acts as the form's first submit button;
    // placed after the quick picks, it would let Enter replace the player's picks. The quick
    // buttons send the picks and scores along as well.
    b += QStringLiteral("<p class=\"actions\"><button type=\"submit\" name=\"action\" value=\"submit\">Submit the "
                        "picks</button></p>"
                        "<fieldset class=\"quick\"><legend>Quick picks</legend>"
                        "<button type=\"submit\" name=\"action\" value=\"power\">Power index picks</button>"
                        "<button type=\"submit\" name=\"action\" value=\"line\">Picks by the line</button>"
                        "<button type=\"submit\" name=\"action\" value=\"random\">Random picks</button>"
                        "<button type=\"submit\" name=\"action\" value=\"clear\">Clear the picks</button>"
                        "</fieldset></form>\n");
    return frame(p, status, b);
}

// Shows an entry read-only, with its lock and paid state. Unlike the pages with forms it takes no
// status and always answers 200.
HttpResponse stored_entry_page(const Page& p, const StoredEntry& e) {
    QString b;
    if (!e.note.isEmpty()) b += QStringLiteral("<div class=\"notes\" role=\"status\"><p>%1</p></div>").arg(esc(e.note));
    b += QStringLiteral("<table><caption>Your picks for %1</caption><thead><tr><th scope=\"col\">Game</th>"
                        "<th scope=\"col\">Your pick</th></tr></thead><tbody>")
             .arg(esc(e.week));
    for (const SheetRow& r : e.sheet.rows) {
        // A game without a pick is still listed, with "none", so that the player can see the gap.
        const QString pick = r.tick == SheetRow::Tick::Home      ? r.home
                             : r.tick == SheetRow::Tick::Visitor ? r.visitor
                                                                 : QStringLiteral("none");
        b += QStringLiteral("<tr><th scope=\"row\">%1 at %2</th><td>%3</td></tr>").arg(esc(r.visitor), esc(r.home), esc(pick));
    }
    b += QStringLiteral("</tbody></table>");
    // Without a home team for the tiebreak the line is left out. The template uses each team's
    // name twice: visitors A with 10 and home team B with 20 read "A at B: A 10, B 20".
    if (!e.sheet.monday_home.isEmpty())
        b += QStringLiteral("<p>Tiebreaker, %1 at %2: %1 %3, %2 %4.</p>")
                 .arg(esc(e.sheet.monday_visitor), esc(e.sheet.monday_home), esc(e.sheet.visitor_score.trimmed()),
                      esc(e.sheet.home_score.trimmed()));
    b += QStringLiteral("<p>%1 %2</p>")
             .arg(e.locked ? QStringLiteral("The entry is locked; your Pool Master can unlock it.")
                           : QStringLiteral("The entry is not locked; you may change it until the picks close."),
                  e.paid ? QStringLiteral("It is marked paid.") : QStringLiteral("It is not marked paid yet."));
    Links l;
    // The PDF is offered only when the caller says there is one.
    if (e.pdf) l.push_back({"/entry.pdf", QStringLiteral("Your copy of the picks (PDF)")});
    l.push_back({"/players", QStringLiteral("Player Summaries")});
    return frame(p, 200, b + links_html(l));
}

// The first row of each table holds the column headings, and the first cell of every later row is
// that row's heading. Tables come first and the loose lines after them, whatever their order on
// the screen.
HttpResponse view_tables_page(const Page& p, const QStringList& lines, const std::vector<ViewTable>& tables) {
    QString b;
    for (const ViewTable& t : tables) {
        // This also guards the use of rows[0] below. A table with nothing but its heading row is
        // still shown.
        if (t.rows.empty()) continue;
        // The tabindex lets the keyboard reach a table that is wider than the page and scroll it;
        // the label tells a screen reader what the region holds.
        b += QStringLiteral("<div class=\"scroll\" role=\"region\" tabindex=\"0\" aria-label=\"%1\"><table><caption>%1</caption><thead><tr>").arg(esc(t.caption));
        for (size_t c = 0; c < t.rows[0].size(); ++c) {
            const QString h = t.rows[0][c].trimmed();
            // Only the corner above the row headings gets a replacement text when it is blank;
            // other blank headings stay blank.
            b += QStringLiteral("<th scope=\"col\">%1</th>").arg(esc(h.isEmpty() && c == 0 ? t.first_heading : h));
        }
        b += QStringLiteral("</tr></thead><tbody>");
        for (size_t r = 1; r < t.rows.size(); ++r) {
            const auto& row = t.rows[r];
            // Rows with nothing but blanks are left out, and so is a row without cells.
            if (std::all_of(row.begin(), row.end(), [](const QString& c) { return c.trimmed().isEmpty(); })) continue;
            b += QStringLiteral("<tr>");
            // Each row writes as many cells as it has, so a row shorter than the headings simply
            // ends early.
            for (size_t c = 0; c < row.size(); ++c)
                b += (c == 0 ? QStringLiteral("<th scope=\"row\">%1</th>") : QStringLiteral("<td>%1</td>")).arg(esc(row[c].trimmed()));
            b += QStringLiteral("</tr>");
        }
        b += QStringLiteral("</tbody></table></div>\n");
    }
    for (const QString& l : lines) b += QStringLiteral("<p>%1</p>").arg(esc(l.trimmed()));
    return frame(p, 200, b);
}

// The one style sheet, linked by frame() as /style.css. The policy in security_headers() keeps
// browsers from using inline styles, so a new look needs a class here and in the page code. Order
// matters between rules of equal weight: .locked comes after .missing, so a game that is both
// keeps the red border but takes the grey background.
QByteArray style_sheet() {
    return QByteArrayLiteral(
        "*{box-sizing:border-box}\n"
        "body{margin:0;font:1rem/1.45 \"Liberation Sans\",Arial,sans-serif;color:#1a1a1a;background:#fffbe6}\n"
        "header{background:#12305a;color:#fff;padding:.5rem 1rem}\n"
        "header a{color:#fff}\n"
        ".brand{margin:0;font-weight:bold}\n"
        "nav ul{list-style:none;margin:.25rem 0;padding:0;display:flex;flex-wrap:wrap;gap:.25rem 1rem}\n"
        ".signout p{margin:.25rem 0}\n"
        "main{max-width:40rem;margin:0 auto;padding:1rem}\n"
        "h1{font-size:1.4rem;margin:.5rem 0 1rem}\n"
        "fieldset{border:1px solid #8a8a8a;border-radius:4px;margin:0 0 .75rem;padding:.5rem .75rem;background:#fff}\n"
        "legend{font-weight:bold;padding:0 .25rem}\n"
        "fieldset label{display:inline-flex;align-items:center;gap:.35rem;min-height:44px;margin-right:1.25rem}\n"
        "input[type=radio]{width:1.25rem;height:1.25rem}\n"
        "label{font-weight:bold}\n"
        "p label{display:block}\n"
        "input:not([type]),input[type=password]{font:inherit;padding:.4rem;border:1px solid #555;border-radius:3px;"
        "min-height:44px;width:100%;max-width:16rem}\n"
        "button{font:inherit;min-height:44px;padding:.4rem .9rem;margin:.25rem .5rem .25rem 0;border:1px solid #12305a;"
        "border-radius:4px;background:#12305a;color:#fff;cursor:pointer}\n"
        ".quick button{background:#fff;color:#12305a}\n"
        ".signout button{min-height:auto;padding:.1rem .5rem;background:#fff;color:#12305a}\n"
        ":focus-visible{outline:3px solid #c77d00;outline-offset:2px}\n"
        ".odds{margin:0 0 .25rem;color:#333}\n"
        ".missing{border:2px solid #b00020;background:#fff0f0}\n"
        ".missing-note{color:#b00020;margin:.25rem 0 0;font-weight:bold}\n"
        ".locked{background:#f2f2f2}\n"
        ".locked-note{color:#333;margin:.25rem 0 0;font-style:italic}\n"
        ".notes{border-left:4px solid #12305a;background:#eef3fb;padding:.25rem .75rem;margin:0 0 1rem}\n"
        ".notes.error{border-color:#b00020;background:#fff0f0}\n"
        ".help{margin-top:-.5rem;font-size:.9rem;color:#333}\n"
        ".scroll{overflow-x:auto;margin:0 0 1rem}\n"
        "table{border-collapse:collapse;background:#fff}\n"
        "caption{text-align:left;font-weight:bold;padding:.25rem 0}\n"
        "th,td{border:1px solid #999;padding:.25rem .5rem;text-align:left}\n"
        ".scroll th,.scroll td{white-space:nowrap}\n"
        "thead th{background:#dde5f2}\n");
}

}  // namespace o97::web
