#pragma once
// The pool's pages: sign-in, the pick page and its Submit, the stored entry and its
// printed copy, the standings, Weekly Summaries and Player Summaries. Every request is
// answered here on the event loop, the pool's own code doing the pool's work (the entry
// screen's rules through PickEntry, the pick save, the result screens' computations);
// only the PIN's deliberate hashing is handed back to run off the loop.

#include "data/season.h"
#include "platform/seams.h"
#include "print/pool_sheets.h"
#include "web/http_server.h"
#include "web/pins.h"
#include "web/sessions.h"

#include <functional>
#include <optional>

namespace o97::web {

inline const QByteArray kSessionCookie = "o97session";

// A PIN's hashing to do off the loop: checked against hash, or (make_hash) hashed anew;
// finish then answers on the loop with whether it matched (or the new hash; empty when
// hashing failed).
struct PinCheck {
    QByteArray hash;
    QString pin;
    bool make_hash = false;
    std::function<HttpResponse(bool matches, const QByteArray& new_hash)> finish;
    // The answer when finish never runs, for a check whose first part already stored
    // something (else the page says nothing was stored).
    std::optional<HttpResponse> unfinished;
};
// Does a check's off-loop part: (matches, new hash).
std::pair<bool, QByteArray> run_pin_check(const PinCheck& c);

struct SiteAnswer {
    HttpResponse response;
    std::optional<PinCheck> check;  // when set, the response is finish's
};

class PoolSite {
public:
    // s and window_platform are the window's (its clock and random generator serve the
    // web too; its message boxes do not: the web's questions take the boxes' defaults and
    // its messages become pages).
    PoolSite(Season& s, Platform& window_platform, PinStore& pins, NowMs now = steady_now());

    SiteAnswer handle(const HttpRequest& r);

    // The player's copy of the entry as a PDF; without it no copy is offered.
    std::function<QByteArray(Season&, const PickSheet&)> pdf;
    // After the web changed the pool (an entry stored, a player joined): the window redraws.
    std::function<void()> changed;
    // Set when the pages are served over TLS: the cookie is then marked Secure.
    bool secure = false;

    SessionTable& sessions() { return sessions_; }
    SignInGuard& guard() { return guard_; }

private:
    struct Ctx;
    HttpResponse route(Ctx& c);
    SiteAnswer sign_in(Ctx& c);
    SiteAnswer join(Ctx& c);
    HttpResponse pick_page(Ctx& c);
    HttpResponse pick_post(Ctx& c);
    HttpResponse entry_page(Ctx& c, const QString& note);
    HttpResponse entry_pdf(Ctx& c);
    HttpResponse view_page(Ctx& c, int which);
    HttpResponse sign_in_page(Ctx& c, int status, const QString& message);
    // The Set-Cookie value of a session id (HttpOnly, SameSite=Strict; Secure over TLS).
    QByteArray session_cookie(const QByteArray& id) const;

    Season& s_;
    Platform& window_;
    PinStore& pins_;
    SessionTable sessions_;
    SignInGuard guard_;
};

// Answers r at once, the PIN checked in line: for tests and tools that have no loop.
HttpResponse answer_in_line(PoolSite& site, const HttpRequest& r);


}  // namespace o97::web
