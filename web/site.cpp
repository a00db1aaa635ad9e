/*
 * Answers the pool's web requests by driving the same entry and result code the window uses, on
 * the same Season. PoolSite::handle() finds the session, takes the form token of a POST and passes
 * the request to sign_in(), join() or route(). The page methods work inside a Visit or a
 * WindowState, which puts the window's state back when it goes out of scope. Sign-in and join may
 * return a PinCheck instead of a response: run_pin_check() does the PIN work, and the check's
 * finish closure then completes the request.
 */
#include "web/site.h"

#include "data/data_files.h"
#include "handicap/engine.h"
#include "handicap/screen_util.h"
#include "pool/pick_entry.h"
#include "pool/players.h"
#include "pool/season_screen.h"
#include "pool/week_screen.h"
#include "web/forms.h"
#include "web/pages.h"
#include "web/secrecy.h"

#include <QUrl>

namespace o97::web {

namespace {

const QByteArray kFormType = "application/x-www-form-urlencoded";
// One text serves an unknown name, a name without a PIN and a wrong PIN, so the message itself
// does not tell which it was.
const QString kMismatch = QStringLiteral("That name and PIN do not match.");
const QString kFileError = QStringLiteral("File Error");
const QString kLockQuestion = QStringLiteral("Do you want to lock your entry?");

// The web's message boxes: nobody sits in front of them. Each is recorded to be put into
// the page, and answered as its default button answers it (or as the player chose on
// the form, for the few questions the form asks itself).
struct WebMessages : MessageSeam {
    // Grows for as long as the visit lasts. pick_post() clears it before a submit, so that
    // file_error() and notes() then speak of the submit alone.
    std::vector<ScriptedMessages::Shown> shown;
    std::optional<Answer> lock_answer;
    Answer ask(const QString& text, Buttons buttons, Icon icon, const QString& title,
               std::optional<Answer> default_button) override {
        shown.push_back({text, buttons, icon, title, default_button});
        // Compared by its beginning, so text after the question does not matter. Without a
        // lock_answer the question falls through to its default button like the others.
        if (lock_answer && text.startsWith(kLockQuestion)) return *lock_answer;
        if (default_button) return *default_button;
        switch (buttons) {
        case Buttons::OK:
        case Buttons::OKCancel: return Answer::OK;
        case Buttons::YesNo:
        case Buttons::YesNoCancel: return Answer::Yes;
        case Buttons::RetryCancel: return Answer::Retry;
        }
        return Answer::OK;
    }
    bool file_error() const {
        // A failed file operation is recognised by the title of its message box, so this constant
        // must stay equal to the title those boxes carry.
        return std::any_of(shown.begin(), shown.end(), [](const auto& m) { return m.title == kFileError; });
    }
    // The messages that speak to the player: the questions the web answered itself are left out.
    QStringList notes() const {
        QStringList out;
        for (const auto& m : shown)
            if (m.buttons == Buttons::OK || m.text.startsWith(QStringLiteral("You are entering picks for week")))
                out << m.text;
        return out;
    }
};

// The window's state that a visit of the entry code moves, put back when the web is done:
// the window's own entry screen and its screen switcher go on as if the web were not there.
struct WindowState {
    // Declared first because members are initialised in order of declaration and the ones below
    // are read from s.
    Season& s;
    std::int16_t cur_player;
    bool entering_picks, new_player, reset_entry, blank_sheet;
    int cur_screen;
    explicit WindowState(Season& season)
        : s(season), cur_player(s.cur_player), entering_picks(s.entering_picks), new_player(s.new_player),
          reset_entry(s.reset_entry), blank_sheet(s.blank_sheet), cur_screen(s.cur_screen) {}
    ~WindowState() {
        s.cur_player = cur_player;
        s.entering_picks = entering_picks;
        s.new_player = new_player;
        // Or-ed rather than put back: a rebuild that was pending before the visit is kept, and so
        // is one the visit asked for.
        s.reset_entry = reset_entry || s.reset_entry;  // a new name or a save: the window's list is rebuilt
        s.blank_sheet = blank_sheet;
        s.cur_screen = cur_screen;
    }
};

// The window's platform with the web's message boxes, and a gauge and pointer of its own:
// the window shows nothing of the web's work.
Platform quiet(const Platform& window, MessageSeam& msgs, GaugeSeam& gauge, PointerSeam& pointer) {
    // The copy points at the caller's msgs, gauge and pointer, so these must outlive it. Other
    // members, such as the clock, stay the window's.
    Platform p = window;
    p.messages = &msgs;
    p.gauge = &gauge;
    p.pointer = &pointer;
    return p;
}

// One visit of the entry code on the web's behalf.
struct Visit {
    // The order of members matters. state is built first, so it notes the window's values before
    // PickEntry runs, and destroyed last, so it puts them back after PickEntry is gone. msgs,
    // gauge and pointer come before p, which points at them, and p comes before e, which is built
    // on it.
    WindowState state;
    WebMessages msgs;
    GaugeSeam gauge;
    NullPointer pointer;
    Platform p;
    PickEntry e;
    std::optional<QString> final_msg;
    Visit(Season& s, const Platform& window) : state(s), p(quiet(window, msgs, gauge, pointer)), e(s, p) {
        // The web has no screen to switch to, so the number is dropped and a message that is not
        // blank is kept for notes(). The closure holds this, so a Visit must stay where it was
        // built.
        e.switch_screen = [this](int, const std::optional<QString>& m) {
            if (m && !m->trimmed().isEmpty()) final_msg = m;
        };
        s.reset_entry = true;
        e.show_enter();
    }
    bool screen_open() const { return e.screen().visible; }
    // Opens name's entry as the entry screen does; false when the visit ended.
    bool open(const QString& name) {
        // The season's entering_picks tells whether the entry code accepted the name. When it did
        // not, the reason is in notes().
        if (!screen_open()) return false;
        e.choose_name(name);
        return state.s.entering_picks;
    }
    QStringList notes() const {
        QStringList n = msgs.notes();
        if (final_msg) n << *final_msg;
        return n;
    }
};

// The position in the list is the player's row, which is what follow_renames() is given to work
// from.
QStringList players_by_row(const Season& s) {
    QStringList out;
    for (int p = 0; p < player_count(s); ++p) out << s.users[p];
    return out;
}

// Status 303 makes the browser fetch the target with GET, so reloading the new page does not send
// the form again. The target goes unescaped into the header and the body, so pass fixed paths, as
// the callers here do.
HttpResponse redirect(const QByteArray& to) {
    HttpResponse r;
    r.status = 303;
    r.headers.push_back({"Location", to});
    r.body = "<!DOCTYPE html><title>See other</title><a href=\"" + to + "\">Go on</a>";
    return r;
}

QString minutes_text(qint64 ms) {
    // Rounds up, so that nobody is told to come back too early: 60000 ms gives 1 minute and 60001
    // ms gives 2. The lower bound of 1 covers 0 ms.
    const qint64 m = std::max<qint64>(1, (ms + 59999) / 60000);
    return m == 1 ? QStringLiteral("1 minute") : QStringLiteral("%1 minutes").arg(m);
}

// A text of ours for a name: markup and control characters are refused from the web.
bool plain_name(const QString& name) {
    // An empty name passes this test, so join() checks for blank names before it.
    for (QChar c : name)
        if (c == u'<' || c == u'>' || c == u'&' || c == u'"' || c == u'\'' || c.unicode() < 0x20) return false;
    return true;
}

}  // namespace

struct PoolSite::Ctx {
    // Keeps a reference to the request, so the request must outlive the context. The sign-in
    // closure declares an empty request ahead of its context for this reason.
    Ctx(const HttpRequest& r, PoolSite* o) : req(r), owner(o) {}
    const HttpRequest& req;
    PoolSite* owner;
    Form form;
    Session* session = nullptr;
    QByteArray set_cookie;
    // Each call issues a new token and so takes one of the session's 16 places; call it once for a
    // form that is really sent.
    QByteArray token() { return session ? owner->sessions_.issue_token(*session) : QByteArray(); }
    Page page(const QString& title) {
        Page p;
        p.title = title;
        if (session) {
            p.player = session->player;
            // The sign-out button is a form too and needs its own token. A pick page therefore
            // uses two places, and after eight of them in one session a ninth pushes out the
            // tokens of the first.
            p.signout_token = session->player.isEmpty() ? QByteArray() : token();
        }
        return p;
    }
};

QByteArray PoolSite::session_cookie(const QByteArray& id) const {
    // Called with an empty id for signing out, where route() appends Max-Age=0. Path stays the
    // same there, because a browser replaces a cookie only when name and path match.
    return kSessionCookie + "=" + id + "; Path=/; HttpOnly; SameSite=Strict" + (secure ? "; Secure" : "");
}

// Sessions and guard get the same clock, so a test that moves it moves idle times and lockouts
// together.
PoolSite::PoolSite(Season& s, Platform& window_platform, PinStore& pins, NowMs now)
    : s_(s), window_(window_platform), pins_(pins), sessions_(now), guard_(now) {}

SiteAnswer PoolSite::handle(const HttpRequest& r) {
    Ctx c(r, this);
    // Reads c.set_cookie when it is called, after the handler has run, so a cookie set or cleared
    // by route() is included.
    auto finish = [&](HttpResponse resp) {
        if (!c.set_cookie.isEmpty()) resp.headers.push_back({"Set-Cookie", c.set_cookie});
        return resp;
    };
    // Answered before the session lookup: fetching the style sheet neither creates a session nor
    // restarts an idle time.
    if (r.method == "GET" && r.path == "/style.css") {
        HttpResponse css;
        css.content_type = "text/css; charset=utf-8";
        css.body = style_sheet();
        return {css, {}};
    }
    // From here the pointer stays valid until the session is erased, so code that ends the session
    // must not use c.session afterwards.
    if (const auto id = cookie_value(r.cookie, kSessionCookie)) c.session = sessions_.find(*id, s_.cur_week);
    if (r.method == "POST") {
        // Tested by its beginning, since browsers may add a charset after the type.
        if (!r.content_type.startsWith(kFormType))
            return {finish(message_page(c.page(QStringLiteral("Not a form")), 415,
                                        QStringLiteral("This address takes the pool's own forms only."))),
                    {}};
        const auto form = parse_form(r.body);
        if (!form)
            return {finish(message_page(c.page(QStringLiteral("Form not read")), 400,
                                        QStringLiteral("The form could not be read. Nothing was stored."))),
                    {}};
        c.form = *form;
        const QByteArray token = c.form.text(QStringLiteral("token")).toLatin1();
        // Stands ahead of the routing, so it covers each POST, sign-in and sign-out included. The
        // token is spent here even if the handler then refuses the form, which is why pages that
        // show a form again ask for a new one. A browser must first GET a page to have both a
        // session and a token.
        if (!c.session || !sessions_.take_token(*c.session, token))
            return {finish(message_page(
                        c.page(QStringLiteral("Form expired")), 403,
                        c.session ? QStringLiteral("This form has expired or was already sent, so nothing was stored. "
                                                   "Open the page again and send it from there.")
                                  : QStringLiteral("Your session has ended, so nothing was stored. Please sign in again."))),
                    {}};
    }
    // Reached without a session by requests other than POST. Below this point c.session is set,
    // and route(), sign_in() and join() use it without a test.
    if (!c.session) {
        c.session = &sessions_.create();
        c.set_cookie = session_cookie(c.session->id);
    }
    if (r.method == "POST" && r.path == "/signin") {
        SiteAnswer a = sign_in(c);
        if (a.check) {
            // The cookie of a new visitor session goes with whatever the check answers.
            auto inner = std::move(a.check->finish);
            // The cookie is copied into the closure because c no longer exists when the check
            // ends; finish above refers to c and cannot be used there.
            a.check->finish = [inner, cookie = c.set_cookie](bool ok, const QByteArray& h) {
                HttpResponse resp = inner(ok, h);
                const bool has = std::any_of(resp.headers.begin(), resp.headers.end(),
                                             [](const auto& h) { return h.first == "Set-Cookie"; });
                if (!has && !cookie.isEmpty()) resp.headers.push_back({"Set-Cookie", cookie});
                return resp;
            };
        } else {
            a.response = finish(a.response);
        }
        return a;
    }
    if (r.path == "/join" && (r.method == "POST" || r.method == "GET")) {
        SiteAnswer a = join(c);
        // With a check there is no response yet; the closure that join() made adds the cookie
        // itself.
        if (!a.check) a.response = finish(a.response);
        return a;
    }
    return {finish(route(c)), {}};
}

HttpResponse PoolSite::route(Ctx& c) {
    const HttpRequest& r = c.req;
    const bool get = r.method == "GET";
    if (r.path == "/") {
        if (!get) return message_page(c.page(QStringLiteral("Not here")), 405, QStringLiteral("Nothing is sent to this page."));
        if (!c.session->player.isEmpty()) return redirect("/picks");
        return sign_in_page(c, 200, {});
    }
    // A GET falls through to the 404 below, so following a link signs nobody out. A POST has
    // already had its token taken in handle().
    if (r.path == "/signout" && !get) {
        sessions_.end(c.session->id);
        c.set_cookie = session_cookie({}) + "; Max-Age=0";
        return redirect("/");
    }
    static const QByteArrayList member_pages = {"/picks", "/entry", "/entry.pdf", "/standings", "/weekly", "/players"};
    // Comes before the sign-in test, so an unknown path gives 404 to visitors and players alike.
    if (!member_pages.contains(r.path))
        return message_page(c.page(QStringLiteral("Page not found")), 404, QStringLiteral("There is no such page in the pool."));
    if (c.session->player.isEmpty()) {
        if (get) return redirect("/");
        return message_page(c.page(QStringLiteral("Signed out")), 401,
                            QStringLiteral("You are not signed in, so nothing was stored. Please sign in again."));
    }
    // find_player() gives an optional row. A name that is gone compares unequal to the stored row,
    // and so does a name now found elsewhere: a session made for row 3 does not pass to a player
    // of the same name at row 5. The page methods below depend on this test when they dereference
    // find_player() unchecked.
    if (find_player(s_, c.session->player) != c.session->row) {
        sessions_.end(c.session->id);
        c.session = nullptr;  // ended: the page below is a signed-out one
        return message_page(c.page(QStringLiteral("Not in the pool")), 403,
                            QStringLiteral("Your name is no longer in the pool. Ask your Pool Master."));
    }
    if (r.path == "/picks") return get ? pick_page(c) : pick_post(c);
    if (!get) return message_page(c.page(QStringLiteral("Not here")), 405, QStringLiteral("Nothing is sent to this page."));
    if (r.path == "/entry") return entry_page(c, {});
    if (r.path == "/entry.pdf") return entry_pdf(c);
    if (r.path == "/standings") return view_page(c, 0);
    if (r.path == "/weekly") return view_page(c, 1);
    return view_page(c, 2);
}

HttpResponse PoolSite::sign_in_page(Ctx& c, int status, const QString& message) {
    Page p = c.page(QStringLiteral("Sign in"));
    // The token of the form just sent is used up, so a refusal needs this new one for the next
    // try.
    return signin_page(p, status, message, c.token(), pins_.join_allowed(), s_.week_text);
}

SiteAnswer PoolSite::sign_in(Ctx& c) {
    const QString name = c.form.text(QStringLiteral("name"));
    const QString pin = c.form.text(QStringLiteral("pin"));
    const QString peer = c.req.peer;
    // The locks are asked before anything is counted, so tries made during a lock do not prolong
    // it.
    if (const qint64 ms = guard_.address_locked_for(peer))
        return {sign_in_page(c, 429, QStringLiteral("Too many wrong sign-ins from this computer. Try again in %1.")
                                         .arg(minutes_text(ms))),
                {}};
    if (const qint64 ms = guard_.name_locked_for(name))
        return {sign_in_page(c, 429, QStringLiteral("Sign-in for this name is locked after five wrong PINs. "
                                                    "Try again in %1.")
                                         .arg(minutes_text(ms))),
                {}};
    // A name without a PIN may belong to a player renamed in the pool since the PIN was set. The
    // store is given the current names by row and saved when it reports a change. This has to come
    // before hash_of(), which would otherwise miss the PIN under its new name.
    if (!pins_.has_pin(name) && pins_.writable() && pins_.follow_renames(players_by_row(s_))) pins_.save();
    const auto hash = pins_.hash_of(name);
    if (!valid_pin(pin) || !hash || !find_player(s_, name)) {
        // Names not in the pool are counted together under the empty name, so invented names do
        // not add an entry each. The address is charged either way.
        guard_.failed(find_player(s_, name) ? name : QString(), peer);
        return {sign_in_page(c, 403, kMismatch + (valid_pin(pin) ? QString() : QStringLiteral(" A PIN is 4 to 8 digits."))),
                {}};
    }
    // Takes a place among the name's checks, which the closure gives back with end_check(). If the
    // closure is never run, the place lapses after a minute.
    if (!guard_.begin_check(name))
        return {sign_in_page(c, 429, QStringLiteral("Too many sign-ins for this name at once. Try again in a moment.")), {}};
    // The id is kept instead of the pointer, because the session can end or be evicted while the
    // PIN is being checked.
    const QByteArray old_id = c.session->id;
    PinCheck check;
    check.hash = *hash;
    check.pin = pin;
    check.finish = [this, old_id, name, peer](bool ok, const QByteArray&) {
        guard_.end_check(name);
        // The session is looked up anew. If it has gone, the answer needs a new visitor session
        // and its cookie, or the form on a refusal page would have no valid token.
        Session* s = sessions_.find(old_id, s_.cur_week);
        const HttpRequest none;
        Ctx c2(none, this);
        c2.session = s ? s : &sessions_.create();
        if (!s) c2.set_cookie = session_cookie(c2.session->id);
        HttpResponse resp;
        // The name is looked up again as well, since the player may have been removed or renamed
        // during the check.
        if (!ok || !find_player(s_, name)) {
            guard_.failed(name, peer);
            resp = sign_in_page(c2, 403, kMismatch);
        } else {
            guard_.succeeded(name);
            // This ends the visitor session and gives the player a fresh id, so the id used before
            // sign-in is worthless afterwards. c2.session dangles from here on; work with fresh.
            Session& fresh = sessions_.sign_in(c2.session->id, name, s_.cur_week);
            // sign_in() does not set the row. Left at -1, it would make route() turn the player
            // away from each member page.
            fresh.row = *find_player(s_, name);
            c2.set_cookie = session_cookie(fresh.id);
            resp = redirect("/picks");
        }
        if (!c2.set_cookie.isEmpty()) resp.headers.push_back({"Set-Cookie", c2.set_cookie});
        return resp;
    };
    return {{}, std::move(check)};
}

SiteAnswer PoolSite::join(Ctx& c) {
    Page page = c.page(QStringLiteral("Join the pool"));
    // Covers GET and POST, so a form opened while joining was allowed is refused once it is not.
    if (!pins_.join_allowed())
        return {message_page(page, 403, QStringLiteral("Joining from the web is not open. Ask your Pool Master.")), {}};
    if (c.req.method == "GET") return {join_page(page, 200, {}, c.token()), {}};
    const QString name = c.form.text(QStringLiteral("name"));
    const QString pin = c.form.text(QStringLiteral("pin"));
    auto refuse = [&](int status, const QString& why) { return SiteAnswer{join_page(page, status, why, c.token()), {}}; };
    if (name.trimmed().isEmpty()) return refuse(422, QStringLiteral("Please give a name."));
    if (!plain_name(name)) return refuse(422, QStringLiteral("A name cannot hold the characters < > & \" or '."));
    if (!valid_pin(pin)) return refuse(422, QStringLiteral("A PIN is 4 to 8 digits."));
    if (pin != c.form.text(QStringLiteral("pin2"))) return refuse(422, QStringLiteral("The two PINs differ."));
    // Asked before the name is added: a player whose PIN cannot be stored would be in the pool
    // without being able to sign in.
    if (!pins_.writable()) return refuse(503, QStringLiteral("The PIN file cannot be written. Ask your Pool Master."));
    // The name, the pool's limit and the characters a player file can hold are the entry
    // screen's to judge.
    const int before = player_count(s_);
    QStringList notes;
    {
        // The steps below are those of a person at the entry screen, in that order: join, new
        // name, typing it, Enter. The block ends the visit, and so restores the window's state,
        // before the PIN check is prepared.
        Visit v(s_, window_);
        if (!v.screen_open()) return refuse(409, v.notes().join(QStringLiteral(" ")));
        v.e.join_clicked();
        v.e.newname_clicked();
        v.e.newname_changed(name);
        v.e.newname_enter();
        notes = v.msgs.notes();
        if (player_count(s_) == before) {
            // The entry code's word of welcome has no place in a refusal, so it is taken out
            // before the remaining messages are shown.
            notes.removeAll(QStringLiteral("You are entered in the pool for the season."));
            return refuse(422, notes.isEmpty() ? QStringLiteral("This name cannot be added.") : notes.join(QStringLiteral(" ")));
        }
        if (!save_picks(s_, v.p) || v.msgs.file_error()) {
            // Relies on the newcomer standing in the row after the last: with 12 players in rows 0
            // to 11 that is row 12. Writing "eof" there and counting again takes the name out of
            // memory, to match the failed save.
            s_.users[before] = QStringLiteral("eof");
            count_players(s_);
            return refuse(500, QStringLiteral("The pool could not be saved, so you were not added. Ask your Pool Master."));
        }
    }
    // The PIN's hashing is deliberate work: done off the loop, the name kept meanwhile.
    PinCheck check;
    check.pin = pin;
    // Makes run_pin_check() compute a hash of the PIN instead of comparing it with one, so
    // check.hash stays unset.
    check.make_hash = true;
    const QByteArray id = c.session->id;
    // Built without c.page(), so it carries no player and takes no token. The same page serves as
    // check.unfinished and as the closure's answer when the PIN cannot be kept.
    Page p;
    p.title = QStringLiteral("Join the pool");
    check.unfinished = message_page(p, 500, QStringLiteral("You are in the pool, but your PIN could not be kept. "
                                                           "Ask your Pool Master for one."));
    check.finish = [this, id, name, unkept = *check.unfinished](bool, const QByteArray& h) {
        HttpResponse resp;
        QString error;
        pins_.set_hash(name, h, find_player(s_, name).value_or(-1));
        if (h.isEmpty() || !pins_.save(&error)) {
            // Takes back the entry made by set_hash() above, so that memory does not hold a PIN
            // the file lacks. The player stays in the pool, as the page says.
            pins_.remove(name);
            return unkept;
        }
        // Needs no lookup of the old session: ending an id that is no longer in the table does
        // nothing.
        Session& fresh = sessions_.sign_in(id, name, s_.cur_week);
        // If the name has gone meanwhile, the row is -1 and route() refuses the next member page.
        fresh.row = find_player(s_, name).value_or(-1);
        resp = redirect("/picks");
        resp.headers.push_back({"Set-Cookie", session_cookie(fresh.id)});
        if (changed) changed();
        return resp;
    };
    return {{}, std::move(check)};
}

HttpResponse PoolSite::pick_page(Ctx& c) {
    Visit v(s_, window_);
    const QString player = c.session->player;
    if (!v.open(player)) {
        return message_page(c.page(QStringLiteral("Picks closed")), 409,
                            v.notes().join(QStringLiteral(" ")) + QStringLiteral(" "),
                            {{"/entry", QStringLiteral("See your stored entry")},
                             {"/players", QStringLiteral("Player Summaries")}});
    }
    PickForm f = pick_form_of(s_, v.e.screen());
    f.notes = v.notes();
    f.token = c.token();
    // Decides whether the page puts the lock question to the player; pick_post() passes the answer
    // on through lock_answer.
    f.ask_lock = password_set(s_) && !s_.batch_entry;
    f.has_entry = has_entry(s_, *find_player(s_, player), s_.cur_week);
    return pick_form_page(c.page(v.e.screen().title.trimmed()), 200, f);
}

HttpResponse PoolSite::pick_post(Ctx& c) {
    Visit v(s_, window_);
    const QString player = c.session->player;
    if (!v.open(player))
        return message_page(c.page(QStringLiteral("Picks closed")), 409,
                            v.notes().join(QStringLiteral(" ")) + QStringLiteral(" Nothing was stored."),
                            {{"/entry", QStringLiteral("See your stored entry")}});
    // Copied now, before ticking boxes adds messages, so that the page after a quick pick shows
    // the opening notes alone.
    const QStringList opening = v.notes();
    // A reference to the live screen, so reading a box after set_pick() shows what the entry code
    // made of it.
    const EntryScreen& ui = v.e.screen();
    const int rows = ui.rows;
    // The form is the whole choice: every row as the form sends it, then the entry code's own
    // ticking, which alone decides what a row may hold.
    QStringList refused;
    for (int r = 0; r < rows; ++r) {
        // Fields are named g0, g1 and so on. The home box of row r is r and the visitor box is r +
        // kVisitorBox.
        const QString g = c.form.text(QStringLiteral("g%1").arg(r));
        const bool before_home = ui.picks[r].ticked, before_visitor = ui.picks[r + kVisitorBox].ticked;
        if (g == u"home" || g == u"visitor") {
            const int box = g == u"home" ? r : r + kVisitorBox;
            v.e.set_pick(box, true);
            // The box is read back: still unticked means the entry code did not accept the pick. A
            // pick sent unchanged passes as long as its box remains ticked.
            if (!ui.picks[box].ticked) refused << ui.picks[r + kVisitorBox].caption + QStringLiteral(" at ") + ui.picks[r].caption;
        } else if (!g.isEmpty()) {
            return message_page(c.page(QStringLiteral("Form not read")), 400,
                                QStringLiteral("The form could not be read. Nothing was stored."));
        } else {
            v.e.set_pick(r, false);
            v.e.set_pick(r + kVisitorBox, false);
            // An empty field asks for no pick. A box that was ticked and will not clear counts as
            // a refused change.
            if (ui.picks[r].ticked != false || ui.picks[r + kVisitorBox].ticked != false) {
                if (before_home || before_visitor)
                    refused << ui.picks[r + kVisitorBox].caption + QStringLiteral(" at ") + ui.picks[r].caption;
            }
        }
    }
    // Refusals are gathered over the whole form so that the player sees each game at once, and
    // this comes before quick picks and submit, so neither works on a partly accepted form.
    if (!refused.isEmpty())
        return message_page(c.page(QStringLiteral("Game locked")), 409,
                            QStringLiteral("These games are locked and cannot be changed: %1. Nothing was stored.")
                                .arg(refused.join(QStringLiteral(", "))),
                            {{"/picks", QStringLiteral("Back to your picks")}});
    v.e.score_changed(0, c.form.text(QStringLiteral("home")));
    v.e.score_changed(1, c.form.text(QStringLiteral("visitor")));
    const QString action = c.form.text(QStringLiteral("action"));
    static const std::map<QString, QuickPick> quick = {{QStringLiteral("random"), QuickPick::Random},
                                                       {QStringLiteral("power"), QuickPick::Power},
                                                       {QStringLiteral("line"), QuickPick::Line},
                                                       {QStringLiteral("clear"), QuickPick::Clear}};
    PickForm f;
    if (const auto q = quick.find(action); q != quick.end()) {
        // Changes the visit's screen, which is shown and then dropped. The choices come back as
        // fields of the next POST.
        v.e.quick_pick(q->second);
        f = pick_form_of(s_, v.e.screen());
        f.notes = opening;
        f.notes << QStringLiteral("The picks are filled in. Nothing is stored until you submit them.");
    } else if (action == u"submit") {
        const QString lock = c.form.text(QStringLiteral("lock"));
        // A missing field counts as yes. The answer is used only if the entry code asks the
        // question.
        v.msgs.lock_answer = lock == u"no" ? Answer::No : Answer::Yes;
        const int row = *find_player(s_, player);
        // A copy of the player's stored picks, taken before the submit changes them, to go back to
        // if saving fails.
        const auto block = s_.picks[row];
        v.msgs.shown.clear();
        v.e.enter_picks(EntryAction::Submit);
        // The entry code clears entering_picks when it accepts the picks. If it is still set, the
        // form is shown again with the entry code's messages and status 422.
        if (!s_.entering_picks) {
            // Stored: the pool's save makes it last. A save that failed takes the entry back.
            const bool saved = !v.msgs.file_error() && save_picks(s_, v.p) && !v.msgs.file_error();
            if (!saved) {
                s_.picks[row] = block;
                return message_page(c.page(QStringLiteral("Not stored")), 500,
                                    QStringLiteral("Your picks could not be saved, so they were not stored. "
                                                   "Please try again or ask your Pool Master."),
                                    {{"/picks", QStringLiteral("Back to your picks")}});
            }
            if (changed) changed();
            // Opens a second visit inside this one. They unwind in turn: the inner puts back the
            // state it found here, then v puts back the window's.
            return entry_page(c, QStringLiteral("Your picks are stored."));
        }
        f = pick_form_of(s_, v.e.screen());
        f.notes = v.msgs.notes();
        f.error = true;
    } else {
        return message_page(c.page(QStringLiteral("Form not read")), 400,
                            QStringLiteral("The form could not be read. Nothing was stored."));
    }
    f.token = c.token();
    f.ask_lock = password_set(s_) && !s_.batch_entry;
    f.has_entry = has_entry(s_, *find_player(s_, player), s_.cur_week);
    return pick_form_page(c.page(v.e.screen().title.trimmed()), f.error ? 422 : 200, f);
}

HttpResponse PoolSite::entry_page(Ctx& c, const QString& note) {
    // The entry as the player's printed copy holds it: the entry code opens it (a locked
    // entry as its print-only visit).
    Visit v(s_, window_);
    const QString player = c.session->player;
    const int row = *find_player(s_, player);
    if (!has_entry(s_, row, s_.cur_week))
        return message_page(c.page(QStringLiteral("No entry")), 404,
                            QStringLiteral("You have no entry for %1 yet.").arg(s_.week_text),
                            {{"/picks", QStringLiteral("Make your picks")}});
    // The result is not tested, because a visit that may not change the entry can still leave a
    // print copy. What counts is whether the screen chosen below names a player.
    v.open(player);
    const EntryScreen& screen = v.e.print_copy() ? v.e.print_copy()->screen : v.e.screen();
    if (screen.player.isEmpty())
        return message_page(c.page(QStringLiteral("Entry")), 409, v.notes().join(QStringLiteral(" ")),
                            {{"/players", QStringLiteral("Player Summaries")}});
    StoredEntry e;
    e.sheet = pick_sheet_of(screen, s_);
    e.sheet.name = player;
    e.note = note;
    e.locked = lock_in_effect(s_, row, s_.cur_week);
    e.paid = is_paid_entry(s_, row, s_.cur_week);
    // The page offers the copy just when the pdf callback is set, the same condition under which
    // entry_pdf() makes one.
    e.pdf = bool(pdf);
    e.week = s_.week_text;
    return stored_entry_page(c.page(QStringLiteral("Your entry for %1").arg(s_.week_text)), e);
}

HttpResponse PoolSite::entry_pdf(Ctx& c) {
    if (!pdf) return message_page(c.page(QStringLiteral("No copy")), 404, QStringLiteral("No printed copy is offered here."));
    Visit v(s_, window_);
    const QString player = c.session->player;
    const int row = *find_player(s_, player);
    if (!has_entry(s_, row, s_.cur_week))
        return message_page(c.page(QStringLiteral("No entry")), 404,
                            QStringLiteral("You have no entry for %1 yet.").arg(s_.week_text));
    v.open(player);
    const EntryScreen& screen = v.e.print_copy() ? v.e.print_copy()->screen : v.e.screen();
    if (screen.player.isEmpty())
        return message_page(c.page(QStringLiteral("Entry")), 409, v.notes().join(QStringLiteral(" ")));
    PickSheet sheet = pick_sheet_of(screen, s_);
    sheet.name = player;
    // The sheet is to be printed with its picks, whatever the window last printed. The visit's
    // WindowState puts the flag back.
    s_.blank_sheet = false;
    const QByteArray bytes = pdf(s_, sheet);
    // An empty result from the callback means that no copy was made.
    if (bytes.isEmpty())
        return message_page(c.page(QStringLiteral("No copy")), 500, QStringLiteral("The copy could not be made."));
    HttpResponse r;
    r.content_type = "application/pdf";
    r.body = bytes;
    r.headers.push_back({"Content-Disposition", "inline; filename=\"picks.pdf\""});
    return r;
}

// which is 0 for the standings, 1 for the weekly results and 2 for the players' picks, and also
// indexes titles. keep is declared first, so the window's state is restored after everything else
// here is gone.
HttpResponse PoolSite::view_page(Ctx& c, int which) {
    // The result screens' own computations, on the window's week; the window is not drawn.
    WindowState keep(s_);
    WebMessages msgs;
    GaugeSeam gauge;
    NullPointer pointer;
    Platform p = quiet(window_, msgs, gauge, pointer);
    const QString me = c.session->player;
    // The window's clock decides the day when there is one; otherwise the season's own date does.
    const PickSecrecy secrecy = pick_secrecy(s_, window_.clock ? window_.clock->today() : s_.today);
    static const QString titles[] = {QStringLiteral("Season standings"), QStringLiteral("Weekly Summaries"),
                                     QStringLiteral("Player Summaries")};
    Page page = c.page(titles[which] + QStringLiteral(" - ") + s_.week_text);
    // Standings and weekly results come from the same screen and differ in the grid and labels
    // taken from it.
    ScreenView v = which == 2 ? show_week(s_, p) : show_season(s_, p);
    std::vector<ViewTable> tables;
    QStringList lines;
    if (v.final_msg) {
        lines << v.final_msg->trimmed();
    } else if (which == 0) {
        if (const auto l = v.label(QStringLiteral("Label20"))) lines << *l;
        if (const ViewGrid* g = v.grid(QStringLiteral("season_grid(1)")))
            tables.push_back({QStringLiteral("Season standings"), g->rows, {}});
        if (const auto l = v.label(QStringLiteral("Label9(1)"))) lines << *l;
    } else if (which == 1) {
        if (const auto l = v.label(QStringLiteral("Label7(1)"))) lines << *l;
        if (const ViewGrid* g = v.grid(QStringLiteral("season_grid(0)"))) {
            // A copy, since the grid is const here and cells are to be overwritten. Row 0 is the
            // heading and column 1 the player's name; the viewer's own row and rows without a name
            // are left as they are.
            auto rows = g->rows;
            // The Monday pick and the points of others stay hidden until the Monday game is locked.
            for (size_t r = 1; !secrecy.monday_shown && r < rows.size(); ++r)
                if (rows[r].size() > 6 && !rows[r][1].trimmed().isEmpty() && rows[r][1] != me)
                    for (int col : {4, 5, 6}) rows[r][col] = kHiddenPick;
            tables.push_back({QStringLiteral("The week's results"), rows, {}});
        }
        if (const auto l = v.label(QStringLiteral("Label9(0)"))) lines << *l;
    } else if (const ViewGrid* g = v.grid(QStringLiteral("week_grid"))) {
        auto rows = g->rows;
        // Rows from 1 are the pick rows in the entry screen's order; then the Monday game
        // and its tiebreaker points (the grid's last two rows).
        auto shown = [&](size_t r) {
            // With 17 rows, rows 15 and 16 follow monday_shown, while row 1 looks at row_shown[0].
            // A row beyond the end of row_shown is shown only when everything is.
            if (r + 2 >= rows.size()) return secrecy.monday_shown;
            return r - 1 < secrecy.row_shown.size() ? bool(secrecy.row_shown[r - 1]) : secrecy.all_shown();
        };
        // Here players are columns, with their names in row 0. The viewer's own column is skipped,
        // and empty cells stay empty, so a missing pick remains visible as missing.
        if (!rows.empty())
            for (size_t col = 1; col < rows[0].size(); ++col)
                if (rows[0][col] != me)
                    for (size_t r = 1; r < rows.size(); ++r)
                        if (!rows[r][col].isEmpty() && !shown(r)) rows[r][col] = kHiddenPick;
        tables.push_back({QStringLiteral("Picks of every player"), rows, QStringLiteral("Game")});
        for (const char* l : {"playcnt_lbl", "Pooldol_lbl"})
            if (const auto t = v.label(QString::fromLatin1(l))) lines << *t;
    }
    if (!secrecy.all_shown() && which != 0)
        lines << (secrecy.any_shown() ? QStringLiteral("Other players' picks are hidden for every game not yet started.")
                                      : QStringLiteral("Other players' picks are hidden until the week's picks close."));
    return view_tables_page(page, lines, tables);
}

// Works from the PinCheck alone and touches nothing of PoolSite, which is what lets it run off the
// event loop. The hash is returned for a new PIN and left empty for a comparison; an empty hash
// from hash_pin() counts as failure.
std::pair<bool, QByteArray> run_pin_check(const PinCheck& c) {
    if (c.make_hash) {
        QByteArray h = hash_pin(c.pin);
        return {!h.isEmpty(), h};
    }
    return {pin_matches(c.hash, c.pin), {}};
}

// Runs the three stages in order on the caller's thread: handle(), the PIN work, then finish. The
// call blocks for as long as the PIN work takes.
HttpResponse answer_in_line(PoolSite& site, const HttpRequest& r) {
    SiteAnswer a = site.handle(r);
    if (!a.check) return a.response;
    const auto [ok, h] = run_pin_check(*a.check);
    return a.check->finish(ok, h);
}

}  // namespace o97::web
