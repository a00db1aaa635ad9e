// The pool master's side of the web without the window: Web PINs made at random and kept
// only hashed, the old one and the player's sessions ended; joining switched in the file;
// the address's QR code.

#include "support_web.h"

#include "web/web_admin.h"

#include <gtest/gtest.h>

using namespace o97;
using namespace o97::webfix;

// Changes go through the admin object and are then checked through a second store loaded from the
// same directory, so the final expectations cover what reached the file, not just what the admin
// holds in memory.
TEST(WebAdmin, MakesPinsAndKeepsTheJoinSwitchInThePinFile) {
    Pool pool;
    ASSERT_TRUE(pool.pins.save());  // Ann's and Bob's PINs on file
    web::WebService web(pool.s, pool.p, pool.dir.path());
    web::WebAdmin admin(web, pool.s);
    EXPECT_EQ(admin.players(), (QStringList{QStringLiteral("Ann"), QStringLiteral("Bob")}));
    QString error;
    const QString pin = admin.make_pin(QStringLiteral("Ann"), &error);
    ASSERT_TRUE(web::valid_pin(pin)) << error.toStdString();
    EXPECT_TRUE(admin.has_pin(QStringLiteral("Bob"))) << "the file was read first: Bob's PIN is kept";
    // A name outside the pool yields an empty PIN and an error text, so callers can test the
    // returned string alone.
    EXPECT_TRUE(admin.make_pin(QStringLiteral("Nobody"), &error).isEmpty());
    EXPECT_TRUE(error.contains(u"is not in the pool"));
    ASSERT_TRUE(admin.set_join_allowed(true, &error));

    web::PinStore back(pool.dir.path());
    ASSERT_TRUE(back.load());
    EXPECT_TRUE(back.join_allowed());
    EXPECT_TRUE(web::pin_matches(*back.hash_of(QStringLiteral("Ann")), pin));
    EXPECT_FALSE(web::pin_matches(*back.hash_of(QStringLiteral("Ann")), kAnnPin)) << "the old PIN stops";
    EXPECT_TRUE(web::pin_matches(*back.hash_of(QStringLiteral("Bob")), kBobPin));
}

TEST(WebAdmin, TheAddressAsAQrCode) {
    const auto m = web::qr_modules(QStringLiteral("http://192.168.1.20:8097/"));
    // Must stop the test on failure: the finder checks below index up to n - 1 and compute n - 7,
    // which would wrap around for a smaller unsigned size.
    ASSERT_GE(m.size(), 21u);
    // Version 1 is 21 wide and version 2 is 25; both leave 1 when divided by 4.
    ASSERT_EQ(m.size() % 4, 1u) << "a QR code is 17 + 4 x version modules wide";
    // The three finder patterns: dark corners, a light ring inside them.
    const size_t n = m.size();
    // Each pair is the row and column where a 7-module finder starts. With n = 21 they start at 0
    // or 14, and offset 6 reaches module 20, the last. The bottom right corner has no finder.
    for (auto [y, x] : {std::pair<size_t, size_t>{0, 0}, {0, n - 7}, {n - 7, 0}}) {
        EXPECT_TRUE(m[y][x] && m[y + 6][x + 6] && m[y + 3][x + 3]);
        EXPECT_FALSE(m[y + 1][x + 1]);
    }
    EXPECT_EQ(web::listen_addresses().value(0), u"0.0.0.0");
    EXPECT_TRUE(web::listen_addresses().contains(QStringLiteral("127.0.0.1")));
}

TEST(WebAdmin, TheCommandLinesListenSpec) {
    struct Case {
        const char* spec;
        bool ok;
        const char* address;
        int port;
    };
    // A bare port leaves the address empty, brackets are stripped from IPv6, and port 0 is
    // accepted. Host names, signs, missing parts and ports above 65535 are refused.
    for (const Case& c : std::initializer_list<Case>{{"8097", true, "", 8097},
                                                      {"127.0.0.1:0", true, "127.0.0.1", 0},
                                                      {"[::1]:8097", true, "::1", 8097},
                                                      {"1.2.3:80", false, "", 0},
                                                      {"host.example:80", false, "", 0},
                                                      {"70000", false, "", 0},
                                                      {"-1", false, "", 0},
                                                      {"+80", false, "", 0},
                                                      {"127.0.0.1:", false, "", 0},
                                                      {":80", false, "", 0}}) {
        QString a;
        // No row expects -1, so an accepted spec that left the port unset would fail.
        int port = -1;
        EXPECT_EQ(web::parse_listen_spec(QString::fromLatin1(c.spec), &a, &port), c.ok) << c.spec;
        if (c.ok) {
            EXPECT_EQ(a, QString::fromLatin1(c.address)) << c.spec;
            EXPECT_EQ(port, c.port) << c.spec;
        }
    }
}
