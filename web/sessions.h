#pragma once
// Who is signed in on which browser, and who may try: sessions with their form tokens,
// the lockout of a name after wrong PINs and the limit on one address's tries. Used on the
// event loop only; time comes from a clock the tests move.

#include <QByteArray>
#include <QString>
#include <deque>
#include <functional>
#include <map>
#include <optional>

namespace o97::web {

constexpr qint64 kSessionIdleMs = 30 * 60 * 1000;  // a session ends after 30 minutes idle
constexpr int kMaxSessions = 1024;
constexpr int kTokensPerSession = 16;  // forms a browser may hold open at once
constexpr int kLockoutFailures = 5;    // wrong PINs for one name ...
constexpr qint64 kLockoutMs = 15 * 60 * 1000;  // ... lock its sign-in this long
constexpr int kAddressFailures = 20;   // wrong sign-ins from one address ...
constexpr qint64 kAddressWindowMs = 15 * 60 * 1000;  // ... within this time stop its tries

using NowMs = std::function<qint64()>;
// A steady clock in milliseconds.
NowMs steady_now();

// 32 random bytes as 64 hex digits.
QByteArray random_token();

struct Session {
    QByteArray id;
    QString player;  // empty until signed in
    int row = -1;    // the player's row then: a later player of a renamed player's name is another
    int week = -1;   // the week selected when the player signed in
    qint64 last_seen = 0;
    std::deque<QByteArray> tokens;  // the forms handed out and not yet sent back
};

class SessionTable {
public:
    explicit SessionTable(NowMs now = steady_now()) : now_(std::move(now)) {}

    // The live session of a cookie value, its idle time restarted; nullptr when there is
    // none, it is idle past 30 minutes, or (signed in) the week is no longer its week.
    Session* find(const QByteArray& id, int cur_week);
    // A new session, not signed in; the oldest one goes when the table is full.
    Session& create();
    // Signs s in as player for week: a fresh id (the old one ends), no forms outstanding.
    Session& sign_in(const QByteArray& id, const QString& player, int week);
    void end(const QByteArray& id);
    // Every signed-in session of a player ends (a PIN reset, a rename).
    void end_player(const QString& player);

    // A form token for s; the oldest outstanding one lapses beyond 16.
    QByteArray issue_token(Session& s);
    // True once for a token s was given: it is then used up.
    bool take_token(Session& s, const QByteArray& token);

    int size() const { return int(sessions_.size()); }

private:
    NowMs now_;
    std::map<QByteArray, Session> sessions_;
};

// Wrong PINs by name and wrong sign-ins by address.
class SignInGuard {
public:
    explicit SignInGuard(NowMs now = steady_now()) : now_(std::move(now)) {}
    // Milliseconds until name may try again; 0 when it may now.
    qint64 name_locked_for(const QString& name);
    qint64 address_locked_for(const QString& address);
    void failed(const QString& name, const QString& address);
    void succeeded(const QString& name);
    // A PIN check of name begun and not yet ended. While checks are out, a name may have no
    // more of them than it has wrong PINs left before its lockout, so that many tries sent at
    // once cannot guess past the limit: false when no more may begin now.
    bool begin_check(const QString& name);
    void end_check(const QString& name);

private:
    struct Count {
        int failures = 0;
        qint64 since = 0;  // the first failure counted
        qint64 locked_until = 0;
    };
    qint64 locked_for(std::map<QString, Count>& m, const QString& key, qint64 window);
    NowMs now_;
    std::map<QString, Count> names_, addresses_;
    std::map<QString, std::deque<qint64>> checking_;  // when each check out began
    static constexpr qint64 kCheckLapseMs = 60 * 1000;  // a check never ended stops counting then
};

}  // namespace o97::web
