// 128 players signing in and submitting their picks at once, over loopback, to the pool's
// pages served as the window serves them (the HTTP server's threads, the work on this
// thread's event loop). Reports the 99th percentile of a pick page's answer (its GET and its
// Submit; the sign-in's deliberate PIN hashing, which runs off the loop, apart) and the
// longest pause of the event loop while serving, and checks that every entry was stored
// exactly once and as its own player sent it.

#include "bench_common.h"

#include "pool/players.h"
#include "web/pins.h"
#include "web/web_service.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QRegularExpression>
#include <QTcpSocket>
#include <QUrl>
#include <QTimer>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <thread>

using namespace o97;

namespace {

constexpr int kPlayers = 128;

struct Answer {
    int status = 0;
    QByteArray cookie, body;
};

// One request on its own connection, blocking (a client thread has no event loop).
Answer request(int port, const QByteArray& method, const QByteArray& path, const QByteArray& cookie,
               const QByteArray& form = {}) {
    QTcpSocket sock;
    sock.connectToHost(QStringLiteral("127.0.0.1"), quint16(port));
    if (!sock.waitForConnected(10000)) return {};
    QByteArray req = method + ' ' + path + " HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n";
    if (!cookie.isEmpty()) req += "Cookie: " + cookie + "\r\n";
    if (method == "POST")
        req += "Content-Type: application/x-www-form-urlencoded\r\nContent-Length: " + QByteArray::number(form.size()) + "\r\n";
    req += "\r\n" + form;
    sock.write(req);
    QByteArray all;
    while (sock.state() == QAbstractSocket::ConnectedState && sock.waitForReadyRead(30000)) all += sock.readAll();
    all += sock.readAll();
    Answer a;
    a.status = all.mid(9, 3).toInt();
    const qsizetype c = all.indexOf("Set-Cookie: ");
    if (c >= 0) a.cookie = all.mid(c + 12, all.indexOf(';', c) - c - 12);
    a.body = all.mid(all.indexOf("\r\n\r\n") + 4);
    return a;
}

QByteArray token_of(const QByteArray& body) {
    static const QRegularExpression re(QStringLiteral("name=\"token\" value=\"([0-9a-f]+)\""));
    QByteArray t;
    auto it = re.globalMatch(QString::fromLatin1(body));
    while (it.hasNext()) t = it.next().captured(1).toLatin1();
    return t;
}

void BM_Web_128PlayersAtOnce(benchmark::State& state) {
    for (auto _ : state) {
        bench::BundledWeek10 h;
        while (player_count(h.s) < kPlayers) {
            const int n = player_count(h.s);
            h.s.users[n] = QStringLiteral("Player%1").arg(n, 3, 10, QChar('0'));
            h.s.users[n + 1] = QStringLiteral("eof");
            zero_player_block(h.s, n);
            count_players(h.s);
        }
        web::WebService web(h.s, h.p, h.dir.path());
        QString error;
        // Every player comes from the one loopback address here, as no office's players do.
        web::ServerLimits limits;
        limits.max_per_address = 2 * kPlayers;  // a connection may linger as the next opens
        if (!web.start(QStringLiteral("127.0.0.1"), 0, &error, {}, {}, limits)) {
            state.SkipWithError(error.toStdString().c_str());
            return;
        }
        const QByteArray hash = web::hash_pin(QStringLiteral("1997"));  // one hash serves every name
        for (int p = 0; p < kPlayers; ++p) web.pins().set_hash(h.s.users[p], hash);
        const int port = QUrl(web.url()).port();
        const int rows = pick_row_count(h.s);

        std::vector<std::vector<double>> page_ms(kPlayers);
        std::atomic<int> done{0}, failed{0};
        std::vector<std::thread> clients;
        for (int p = 0; p < kPlayers; ++p)
            clients.emplace_back([&, p] {
                const QByteArray name = h.s.users[p].toUtf8();
                Answer a = request(port, "GET", "/", {});
                const QByteArray cookie0 = a.cookie;
                a = request(port, "POST", "/signin", cookie0,
                            "token=" + token_of(a.body) + "&name=" + name.toPercentEncoding() + "&pin=1997");
                const QByteArray cookie = a.cookie;
                QElapsedTimer t;
                t.start();
                a = request(port, "GET", "/picks", cookie);
                page_ms[p].push_back(t.nsecsElapsed() / 1e6);
                QByteArray form = "token=" + token_of(a.body) + "&action=submit&home=" + QByteArray::number(100 + p) +
                                  "&visitor=0";
                for (int r = 0; r < rows; ++r) form += "&g" + QByteArray::number(r) + ((p + r) % 2 ? "=home" : "=visitor");
                t.restart();
                a = request(port, "POST", "/picks", cookie, form);
                page_ms[p].push_back(t.nsecsElapsed() / 1e6);
                if (a.status != 200 || !a.body.contains("Your picks are stored.")) ++failed;
                ++done;
            });

        // The loop serves while the clients run; a 1 ms timer measures its longest pause.
        QElapsedTimer since;
        since.start();
        qint64 last = 0, longest = 0;
        QTimer tick;
        QObject::connect(&tick, &QTimer::timeout, [&] {
            const qint64 now = since.nsecsElapsed();
            longest = std::max(longest, now - last);
            last = now;
        });
        tick.start(1);
        while (done < kPlayers) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        tick.stop();
        for (auto& c : clients) c.join();
        web.stop();

        // Every entry stored once, as its player sent it.
        int wrong = failed;
        for (int p = 0; p < kPlayers; ++p) {
            if (pick_number(h.s, p, field::tiebreak_total, h.s.cur_week) != 100 + p) ++wrong;
            // Players of one parity sent the same picks, of the other the opposite ones.
            for (int r = 0; r < rows; ++r) {
                const QString mine = pick_text(h.s, p, field::game_pick + r, h.s.cur_week).trimmed();
                if (mine.isEmpty()) ++wrong;
                if (p >= 2 && mine != pick_text(h.s, p - 2, field::game_pick + r, h.s.cur_week).trimmed()) ++wrong;
                if (p >= 1 && mine == pick_text(h.s, p - 1, field::game_pick + r, h.s.cur_week).trimmed()) ++wrong;
            }
        }
        std::vector<double> all;
        for (const auto& v : page_ms) all.insert(all.end(), v.begin(), v.end());
        std::sort(all.begin(), all.end());
        state.counters["p99_page_ms"] = all.empty() ? 0 : all[size_t(std::ceil(0.99 * double(all.size()))) - 1];
        state.counters["longest_loop_pause_ms"] = double(longest) / 1e6;
        state.counters["entries_wrong"] = wrong;
        state.counters["submits_refused"] = failed.load();
        if (wrong) state.SkipWithError("entries were lost, doubled or mixed");
    }
}
BENCHMARK(BM_Web_128PlayersAtOnce)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) { return bench::run_gui_benchmarks(argc, argv); }
