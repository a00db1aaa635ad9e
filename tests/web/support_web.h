#pragma once
// The web tests' pool and browser: the 1997 season in week 10 with two players who have
// PINs, and a client that keeps its session cookie and sends forms with the token of the
// page it last read, as a browser does.

#include "common/support.h"

#include "data/season.h"
#include "web/http_server.h"
#include "web/pins.h"
#include "web/site.h"

#include <QTemporaryDir>
#include <functional>
#include <map>

namespace o97::webfix {

constexpr int kWeek = 9;  // "Week 10": 2 byes, 13 pick rows and the Monday game
inline const QString kAnnPin = QStringLiteral("4321");
inline const QString kBobPin = QStringLiteral("98765");

// Adds a player in the next free row with a joining player's block of "0".
int add_player(Season& s, const QString& name);

struct Pool {
    QTemporaryDir dir;
    Season s = testing_support::season_1997();
    HeadlessPlatform hp;
    Platform p = hp.platform();
    web::PinStore pins{dir.path()};
    qint64 now_ms = 1000;
    web::NowMs clock = [this] { return now_ms; };
    Pool();  // Ann and Bob with their PINs, "Week 10" selected and current
};

struct Client {
    std::function<web::HttpResponse(const web::HttpRequest&)> send;
    QByteArray cookie;  // "o97session=..."
    QString peer = QStringLiteral("10.0.0.7");
    web::HttpResponse last;

    web::HttpResponse get(const QByteArray& path);
    // Posts fields with the token of the last page read (unless fields has its own "token").
    web::HttpResponse post(const QByteArray& path, std::map<QString, QString> fields);
    QByteArray token() const;  // the first form token of the last page
    QString body() const { return QString::fromUtf8(last.body); }
    web::HttpResponse sign_in(const QString& name, const QString& pin);
};

// Every pick row of the week's form as "home" or "visitor" (g0 ... g12), with tiebreaker scores.
std::map<QString, QString> all_picks(const QString& side, int home_score, int visitor_score);

}  // namespace o97::webfix
