/*
 * Keeps browser sessions, their one-time form tokens and the counts of wrong sign-ins in memory.
 * SessionTable takes a visitor from create() through sign_in(), which swaps the session for one
 * with a fresh id, to end() or to idling out. SignInGuard expects its caller to ask for the locks
 * first, then begin_check(), and after the check end_check() followed by failed() or succeeded().
 */
#include "web/sessions.h"

#include <QElapsedTimer>
#include <sodium.h>

#include <algorithm>

namespace o97::web {

NowMs steady_now() {
    return [] {
        static QElapsedTimer t = [] {
            QElapsedTimer e;
            e.start();
            return e;
        }();
        // The + 1 keeps the clock above 0, the value locked_until uses for no lock.
        return t.elapsed() + 1;
    };
}

QByteArray random_token() {
    static const bool ok = sodium_init() >= 0;
    Q_UNUSED(ok);
    unsigned char b[32];
    randombytes_buf(b, sizeof b);
    return QByteArray(reinterpret_cast<const char*>(b), sizeof b).toHex();
}

Session* SessionTable::find(const QByteArray& id, int cur_week) {
    const auto it = sessions_.find(id);
    if (it == sessions_.end()) return nullptr;
    Session& s = it->second;
    const qint64 now = now_();
    // The week test is for signed-in sessions: a visitor still has week -1 and would be dropped on
    // the next request.
    if (now - s.last_seen > kSessionIdleMs || (!s.player.isEmpty() && s.week != cur_week)) {
        sessions_.erase(it);
        return nullptr;
    }
    s.last_seen = now;
    return &s;
}

// The reference stays good until its session is erased, since std::map does not move its nodes;
// this call may erase others.
Session& SessionTable::create() {
    const qint64 now = now_();
    for (auto it = sessions_.begin(); it != sessions_.end();)
        it = now - it->second.last_seen > kSessionIdleMs ? sessions_.erase(it) : std::next(it);
    if (int(sessions_.size()) >= kMaxSessions) {
        // Visitors who never signed in go first, then the longest idle.
        auto victim = std::min_element(sessions_.begin(), sessions_.end(), [](const auto& a, const auto& b) {
            const bool av = a.second.player.isEmpty(), bv = b.second.player.isEmpty();
            if (av != bv) return av;
            return a.second.last_seen < b.second.last_seen;
        });
        sessions_.erase(victim);
    }
    Session s;
    s.id = random_token();
    s.last_seen = now;
    return sessions_[s.id] = std::move(s);
}

Session& SessionTable::sign_in(const QByteArray& id, const QString& player, int week) {
    // id may refer into the session erased here, so it is not read again below.
    end(id);
    Session& s = create();
    s.player = player;
    s.week = week;
    return s;
}

void SessionTable::end(const QByteArray& id) { sessions_.erase(id); }

void SessionTable::end_player(const QString& player) {
    for (auto it = sessions_.begin(); it != sessions_.end();)
        it = it->second.player == player ? sessions_.erase(it) : std::next(it);
}

QByteArray SessionTable::issue_token(Session& s) {
    QByteArray t = random_token();
    s.tokens.push_back(t);
    while (int(s.tokens.size()) > kTokensPerSession) s.tokens.pop_front();
    return t;
}

bool SessionTable::take_token(Session& s, const QByteArray& token) {
    // sodium_memcmp reads 64 bytes from both sides, so a shorter token must not get that far.
    if (token.size() != 64) return false;
    for (auto it = s.tokens.begin(); it != s.tokens.end(); ++it)
        if (sodium_memcmp(it->constData(), token.constData(), 64) == 0) {
            s.tokens.erase(it);
            return true;
        }
    return false;
}

qint64 SignInGuard::locked_for(std::map<QString, Count>& m, const QString& key, qint64 window) {
    const auto it = m.find(key);
    if (it == m.end()) return 0;
    const qint64 now = now_();
    if (it->second.locked_until > now) return it->second.locked_until - now;
    if (now - it->second.since > window) m.erase(it);  // old failures lapse
    return 0;
}

qint64 SignInGuard::name_locked_for(const QString& name) { return locked_for(names_, name, kLockoutMs); }
qint64 SignInGuard::address_locked_for(const QString& address) {
    return locked_for(addresses_, address, kAddressWindowMs);
}

void SignInGuard::failed(const QString& name, const QString& address) {
    const qint64 now = now_();
    auto count = [now](Count& c, int limit, qint64 window) {
        // Starts over when the window or a lock has passed. With a limit of 5, a fifth failure at
        // 5000 ms locks the name until 905000.
        if (c.failures == 0 || now - c.since > window || (c.locked_until && c.locked_until <= now)) c = Count{0, now, 0};
        if (++c.failures >= limit) c.locked_until = now + window;
    };
    // Only names and addresses with failures are kept; both tables stay bounded by the
    // tries the address limit lets through.
    count(names_[name], kLockoutFailures, kLockoutMs);
    count(addresses_[address], kAddressFailures, kAddressWindowMs);
}

// The address keeps its count, so signing in to one name does not renew the tries on others.
void SignInGuard::succeeded(const QString& name) { names_.erase(name); }

bool SignInGuard::begin_check(const QString& name) {
    const qint64 now = now_();
    const auto it = names_.find(name);
    const int failures = it == names_.end() ? 0 : it->second.failures;
    std::deque<qint64>& out = checking_[name];
    while (!out.empty() && now - out.front() > kCheckLapseMs) out.pop_front();
    // Three failures and two checks out make 5, so another check is refused for now.
    if (failures + int(out.size()) >= kLockoutFailures) {
        if (out.empty()) checking_.erase(name);
        return false;
    }
    out.push_back(now);
    return true;
}

void SignInGuard::end_check(const QString& name) {
    const auto it = checking_.find(name);
    if (it == checking_.end()) return;
    // Drops the oldest start, whichever check ended: the number left is what counts.
    if (!it->second.empty()) it->second.pop_front();
    if (it->second.empty()) checking_.erase(it);
}

}  // namespace o97::web
