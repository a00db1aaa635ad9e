/*
 * Builds a small pool with known players and plays a browser against its pages. The Pool
 * constructor picks the week, adds the players and sets their PINs. Client turns get and post into
 * requests, passes them to its send function, which has to be set first, and keeps the last
 * response. Cookie and form token are taken from the responses, so a page with a form must be read
 * before a post, as sign_in does.
 */
#include "support_web.h"

#include "pool/players.h"
#include "web/forms.h"

#include <QRegularExpression>
#include <gtest/gtest.h>
#include <QUrlQuery>

namespace o97::webfix {

// The name goes to row n and the "eof" mark after it. With Ann and Bob present, the next player
// gets row 2 and the mark moves to row 3. The recount comes last, so that player_count takes in
// the new row.
int add_player(Season& s, const QString& name) {
    const int n = player_count(s);
    s.users[n] = name;
    s.users[n + 1] = QStringLiteral("eof");
    zero_player_block(s, n);
    count_players(s);
    return n;
}

Pool::Pool() {
    s.app_path = dir.path();
    testing_support::choose_week(s, kWeek);
    s.start_week = kWeek;
    add_player(s, QStringLiteral("Ann"));
    add_player(s, QStringLiteral("Bob"));
    EXPECT_TRUE(pins.load());
    // The hashes are set in the store but not saved; a test whose service reads the folder must
    // call pins.save() first.
    pins.set_hash(QStringLiteral("Ann"), web::hash_pin(kAnnPin), 0);
    pins.set_hash(QStringLiteral("Bob"), web::hash_pin(kBobPin), 1);
}

web::HttpResponse Client::get(const QByteArray& path) {
    web::HttpRequest r;
    r.method = "GET";
    r.path = path;
    r.cookie = cookie;
    r.peer = peer;
    last = send(r);
    // Just the name=value part is kept, as a browser sends it back without the attributes.
    for (const auto& [k, v] : last.headers)
        if (k == "Set-Cookie") cookie = v.left(v.indexOf(';'));
    return last;
}

web::HttpResponse Client::post(const QByteArray& path, std::map<QString, QString> fields) {
    // A token the caller gave stays, even an empty one, which lets a test send a wrong or missing
    // token.
    if (!fields.count(QStringLiteral("token"))) fields[QStringLiteral("token")] = QString::fromLatin1(token());
    QByteArray body;
    for (const auto& [k, v] : fields) {
        if (!body.isEmpty()) body += '&';
        body += k.toUtf8().toPercentEncoding() + '=' + v.toUtf8().toPercentEncoding();
    }
    web::HttpRequest r;
    r.method = "POST";
    r.path = path;
    r.cookie = cookie;
    r.peer = peer;
    r.content_type = "application/x-www-form-urlencoded";
    r.body = body;
    last = send(r);
    for (const auto& [k, v] : last.headers)
        if (k == "Set-Cookie") cookie = v.left(v.indexOf(';'));
    return last;
}

QByteArray Client::token() const {
    static const QRegularExpression re(QStringLiteral("name=\"token\" value=\"([0-9a-f]+)\""));
    // The page's main form: the sign-out form, when there is one, comes first.
    QByteArray t;
    // Each match replaces the one before, so the last token on the page wins. A page without one
    // gives an empty token.
    auto it = re.globalMatch(body());
    while (it.hasNext()) t = it.next().captured(1).toLatin1();
    return t;
}

web::HttpResponse Client::sign_in(const QString& name, const QString& pin) {
    get("/");
    return post("/signin", {{QStringLiteral("name"), name}, {QStringLiteral("pin"), pin}});
}

std::map<QString, QString> all_picks(const QString& side, int home_score, int visitor_score) {
    std::map<QString, QString> f;
    // Thirteen rows fit week 10; a week with another number of pick rows needs another count.
    for (int r = 0; r < 13; ++r) f[QStringLiteral("g%1").arg(r)] = side;
    f[QStringLiteral("home")] = QString::number(home_score);
    f[QStringLiteral("visitor")] = QString::number(visitor_score);
    f[QStringLiteral("action")] = QStringLiteral("submit");
    return f;
}

}  // namespace o97::webfix
