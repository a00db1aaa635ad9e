// The web server over loopback as the program runs it: refusals before any pool work (a
// method other than GET and POST, a body or headers beyond the bounds), a slow client cut
// off, a page answered through the event loop.

#include "support_web.h"

#include "pool/players.h"
#include "web/web_service.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QSslSocket>
#include <QUrl>
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <future>

using namespace o97;
using namespace o97::webfix;

namespace {

// Sends raw bytes to 127.0.0.1:port and reads until the server closes or `wait_ms` passes.
std::string talk(int port, const std::string& request, int wait_ms = 5000) {
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(quint16(port));
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0) return "no connection";
    // The milliseconds are split into seconds and microseconds: 1500 becomes 1 s and 500000 us.
    // The limit holds for a single recv, not for the whole exchange. MSG_NOSIGNAL on the send
    // below keeps a server that closes early from ending the test program with SIGPIPE.
    timeval tv{wait_ms / 1000, (wait_ms % 1000) * 1000};
    setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof tv);
    (void)!::send(fd, request.data(), request.size(), MSG_NOSIGNAL);
    std::string out;
    char buf[4096];
    // recv gives 0 when the server closes and -1 on a timeout or error. Both end the loop, and
    // what had arrived by then is returned.
    for (ssize_t n; (n = recv(fd, buf, sizeof buf, 0)) > 0;) out.append(buf, size_t(n));
    close(fd);
    return out;
}

// Runs the client off the loop while the loop goes on, as the window's does.
std::string with_loop(std::function<std::string()> client) {
    // The client blocks, so it needs a thread of its own while this one turns the loop that
    // answers it. launch::async is required: a deferred task would not start under wait_for, and
    // the loop below would not end.
    auto f = std::async(std::launch::async, std::move(client));
    while (f.wait_for(std::chrono::milliseconds(2)) != std::future_status::ready) QCoreApplication::processEvents();
    return f.get();
}

// Starts the service on a port chosen by the system and reads the number back from its URL, so
// tests don't collide on a fixed port.
struct Server : ::testing::Test {
    Pool pool;
    web::WebService web{pool.s, pool.p, pool.dir.path()};
    int port = 0;
    void SetUp() override {
        // The service is given the folder, not pool.pins, so Ann's and Bob's PINs have to be on
        // disk before it starts.
        ASSERT_TRUE(pool.pins.save());
        web::ServerLimits limits;
        // One second keeps the slow client test short.
        limits.idle_timeout_s = 1;
        QString error;
        ASSERT_TRUE(web.start(QStringLiteral("127.0.0.1"), 0, &error, {}, {}, limits)) << error.toStdString();
        port = QUrl(web.url()).port();
        ASSERT_GT(port, 0);
    }
};

// "HTTP/1.1 405" of the answer's first line.
std::string status_line(const std::string& r) { return r.substr(0, 12); }

// talk is called straight from the test's thread, so no events are processed while it waits. An
// answer that needed the loop could not arrive, which is how the test shows that these refusals
// come before pool work.
TEST_F(Server, RefusesWhatItDoesNotTakeBeforeAnyPoolWork) {
    EXPECT_EQ(web.url(), QStringLiteral("http://127.0.0.1:%1/").arg(port));
    struct Case {
        std::string request, status;
    };
    const std::string big_header = "GET / HTTP/1.1\r\nHost: x\r\nX-Fill: " + std::string(20000, 'a') + "\r\n\r\n";
    const std::vector<Case> cases = {
        {"PUT / HTTP/1.1\r\nHost: x\r\nContent-Length: 0\r\n\r\n", "HTTP/1.1 405"},
        {"HEAD / HTTP/1.1\r\nHost: x\r\n\r\n", "HTTP/1.1 405"},
        {"DELETE /picks HTTP/1.1\r\nHost: x\r\n\r\n", "HTTP/1.1 405"},
        {"POST /picks HTTP/1.1\r\nHost: x\r\nContent-Length: 100000\r\n\r\n", "HTTP/1.1 413"},
        {"GET /" + std::string(20000, 'a') + " HTTP/1.1\r\nHost: x\r\n\r\n", "HTTP/1.1 414"},
        {big_header, "HTTP/1.1 431"},
        {"NONSENSE\r\n\r\n", ""},  // no request line: closed unanswered
    };
    // An unanswered request gives an empty string, and substr(0, 12) of that is empty too, so the
    // last case compares equal to "".
    for (const Case& c : cases) EXPECT_EQ(status_line(talk(port, c.request)), c.status) << c.request.substr(0, 40);
    // A chunked body without a length is cut off at the bound all the same.
    std::string chunked = "POST /signin HTTP/1.1\r\nHost: x\r\nContent-Type: application/x-www-form-urlencoded\r\n"
                          "Transfer-Encoding: chunked\r\n\r\n";
    // Chunk sizes are hexadecimal: 400 is 1024 bytes, so twenty chunks make a body of 20480 bytes
    // with no Content-Length to refuse it by beforehand.
    for (int i = 0; i < 20; ++i) chunked += "400\r\n" + std::string(1024, 'a') + "\r\n";
    chunked += "0\r\n\r\n";
    EXPECT_EQ(status_line(talk(port, chunked)), "HTTP/1.1 413");
}

TEST_F(Server, ASlowClientIsCutOff) {
    const auto start = std::chrono::steady_clock::now();
    // The blank line that ends the headers is left out. The client would wait 8 s and the server's
    // idle limit is 1 s, so a finish under 5 s shows that the server closed the connection.
    const std::string r = talk(port, "GET / HTTP/1.1\r\nHost: x\r\n", 8000);  // the headers never end
    const auto took = std::chrono::steady_clock::now() - start;
    EXPECT_EQ(r.find("200 OK"), std::string::npos);
    EXPECT_LT(took, std::chrono::seconds(5)) << "closed by the server's timeout, not the client's";
}

TEST_F(Server, APageIsAnsweredThroughTheLoopWithItsSecurityHeaders) {
    const std::string r = with_loop([this] { return talk(port, "GET / HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n"); });
    EXPECT_EQ(status_line(r), "HTTP/1.1 200");
    EXPECT_NE(r.find("Content-Security-Policy: default-src 'self'"), std::string::npos);
    EXPECT_NE(r.find("HttpOnly; SameSite=Strict"), std::string::npos);
    EXPECT_NE(r.find("Pool name"), std::string::npos);
    web.stop();
    // After stop the port no longer accepts, and talk reports the failed connect with this text.
    EXPECT_EQ(talk(port, "GET / HTTP/1.1\r\n\r\n"), "no connection");
}

// The request goes out on another thread while the gauge is up. It must still be pending after the
// loop has run for a while and be answered once the gauge closes, so a page doesn't read or change
// the pool in the middle of a save.
TEST_F(Server, TheWebWaitsWhileTheWindowSavesOrAsks) {
    pool.hp.gauge.show_gauge();  // a save in progress
    auto answer = std::async(std::launch::async,
                             [this] { return talk(port, "GET / HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n"); });
    // Events are processed for 300 ms so that the request gets its turns of the loop; without them
    // it would be pending for the wrong reason.
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < 300) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    // A wait of zero seconds polls the future without blocking.
    EXPECT_NE(answer.wait_for(std::chrono::seconds(0)), std::future_status::ready);
    pool.hp.gauge.close_gauge();
    while (answer.wait_for(std::chrono::milliseconds(2)) != std::future_status::ready) QCoreApplication::processEvents();
    EXPECT_EQ(status_line(answer.get()), "HTTP/1.1 200");
}

// Sends a join by hand and puts up the gauge between the two halves of the work, after the name is
// added and before the PIN is kept. The answer must then admit that the player exists.
TEST_F(Server, AJoinWhosePinTheLoopCannotKeepDoesNotSayNothingWasStored) {
    web.stop();
    pool.pins.set_join_allowed(true);
    // The permission is set in pool.pins and reaches the service through the saved file, hence the
    // stop before and the new start after. SetUp's one-second idle limit is not passed this time.
    ASSERT_TRUE(pool.pins.save());
    QString error;
    ASSERT_TRUE(web.start(QStringLiteral("127.0.0.1"), 0, &error)) << error.toStdString();
    port = QUrl(web.url()).port();
    const std::string form = with_loop([this] { return talk(port, "GET /join HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n"); });
    // Returns the text between a marker and the next end character, or nothing when the marker is
    // absent. On "Set-Cookie: o97session=ab; HttpOnly" the first call below gives "o97session=ab".
    const auto between = [&](const std::string& from, char to) {
        const size_t at = form.find(from);
        return at == std::string::npos ? std::string() : form.substr(at + from.size(), form.find(to, at + from.size()) - at - from.size());
    };
    const std::string cookie = between("Set-Cookie: ", ';'), token = between("name=\"token\" value=\"", '"');
    ASSERT_FALSE(cookie.empty() || token.empty()) << form;
    const std::string body = "token=" + token + "&name=Cara&pin=2468&pin2=2468";
    // The lambda uses body and cookie by reference. answer is declared after them, so on an early
    // return its destructor waits for the thread before they are destroyed. The 20 s wait leaves
    // room for the server to give up on the loop first.
    auto answer = std::async(std::launch::async, [&] {
        return talk(port, "POST /join HTTP/1.1\r\nHost: x\r\nConnection: close\r\nCookie: " + cookie +
                              "\r\nContent-Type: application/x-www-form-urlencoded\r\nContent-Length: " +
                              std::to_string(body.size()) + "\r\n\r\n" + body, 20000);
    });
    // The name is added on the loop; while its PIN is hashed the window starts a long save.
    while (player_count(pool.s) == 2 && answer.wait_for(std::chrono::milliseconds(0)) != std::future_status::ready)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
    // The loop above also ends when the request is answered early; this tells a real join from a
    // refusal.
    ASSERT_EQ(player_count(pool.s), 3);
    pool.hp.gauge.show_gauge();
    while (answer.wait_for(std::chrono::milliseconds(2)) != std::future_status::ready) QCoreApplication::processEvents();
    // The gauge comes down after the answer is ready, so the answer was given while the save was
    // still going on.
    pool.hp.gauge.close_gauge();
    const std::string r = answer.get();
    EXPECT_EQ(r.find("nothing was stored"), std::string::npos) << "Cara is in the pool";
    EXPECT_NE(r.find("You are in the pool, but your PIN could not be kept"), std::string::npos) << r;
    EXPECT_FALSE(web.pins().has_pin(QStringLiteral("Cara")));
}

// The start call is the same as for plain HTTP; finding the two files in the season folder is what
// turns the service to https.
TEST(ServerTls, TheSeasonsCertificateAndKeyServeThePagesOverHttps) {
    Pool pool;
    const QString cert = pool.dir.filePath(web::kTlsCertFile), key = pool.dir.filePath(web::kTlsKeyFile);
    QProcess openssl;
    openssl.start(QStringLiteral("openssl"),
                  {QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-newkey"), QStringLiteral("rsa:2048"),
                   QStringLiteral("-nodes"), QStringLiteral("-days"), QStringLiteral("2"), QStringLiteral("-subj"),
                   QStringLiteral("/CN=127.0.0.1"), QStringLiteral("-keyout"), key, QStringLiteral("-out"), cert});
    ASSERT_TRUE(openssl.waitForFinished(60000) && openssl.exitCode() == 0) << openssl.readAllStandardError().toStdString();
    web::WebService web(pool.s, pool.p, pool.dir.path());
    QString error;
    ASSERT_TRUE(web.start(QStringLiteral("127.0.0.1"), 0, &error)) << error.toStdString();
    ASSERT_TRUE(web.url().startsWith(u"https://127.0.0.1:"));
    const int port = QUrl(web.url()).port();
    const std::string r = with_loop([port] {
        QSslSocket sock;
        // The certificate was signed with its own key a moment ago, so no authority vouches for it
        // and verification would fail the handshake.
        sock.setPeerVerifyMode(QSslSocket::VerifyNone);
        sock.connectToHostEncrypted(QStringLiteral("127.0.0.1"), quint16(port));
        if (!sock.waitForEncrypted(10000)) return std::string("no TLS: ") + sock.errorString().toStdString();
        sock.write("GET / HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n");
        QByteArray all;
        while (sock.waitForReadyRead(5000)) all += sock.readAll();
        return all.toStdString();
    });
    EXPECT_EQ(r.substr(0, 12), "HTTP/1.1 200") << r.substr(0, 200);
    EXPECT_NE(r.find("HttpOnly; SameSite=Strict; Secure"), std::string::npos);
    // A key without its certificate is refused, not served as plain HTTP.
    web.stop();
    // The key file stays behind, so the folder still asks for TLS and the start has to fail.
    QFile::remove(cert);
    EXPECT_FALSE(web.start(QStringLiteral("127.0.0.1"), 0, &error));
    EXPECT_TRUE(error.contains(u"webtls-cert.pem cannot be read"));
}

}  // namespace
