// The pool master's Office Network window driven through its controls: switching the pages
// on and off on an address and port, and a Web PIN made, shown once and printed on a slip.

#include "support_web.h"

#include "web/ui/web_panel.h"
#include "web/web_admin.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTcpServer>
#include <gtest/gtest.h>

using namespace o97;
using namespace o97::webfix;

namespace {

// Listening on port 0 makes the system pick an unused port. The probe stops listening when it goes
// out of scope, which frees the number for the panel to bind.
int free_port() {
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    return probe.serverPort();
}

// The members are built in the order written: the service needs the pool, admin needs the service,
// and the panel needs both as well as the printer. They are destroyed in reverse, so the panel
// goes before what it was given.
struct Panel : ::testing::Test {
    Pool pool;
    web::WebService web{pool.s, pool.p, pool.dir.path()};
    web::WebAdmin admin{web, pool.s};
    RecordingPrinter printer;
    web::WebPanel panel{admin, pool.s, pool.hp.messages, printer, nullptr};
    template <class W> W* find(const char* name) {
        // Controls are looked up by object name, so a renamed or retyped control fails here with
        // the name in the message.
        auto* w = panel.findChild<W*>(QString::fromLatin1(name));
        EXPECT_TRUE(w) << name;
        return w;
    }
};

TEST_F(Panel, TheSwitchServesOnTheChosenAddressAndShowsItAsAQrCode) {
    auto* address = find<QComboBox>("web_address_cmb");
    // The entry is chosen by its item data, so its caption and its place in the list don't matter.
    address->setCurrentIndex(address->findData(QStringLiteral("127.0.0.1")));
    const int port = free_port();
    find<QSpinBox>("web_port_txt")->setValue(port);
    find<QCheckBox>("web_open_chk")->click();
    ASSERT_TRUE(admin.is_open());
    const QString url = QStringLiteral("http://127.0.0.1:%1/").arg(port);
    EXPECT_EQ(find<QLabel>("web_url_lbl")->text(), QStringLiteral("Players open ") + url);
    EXPECT_FALSE(find<QLabel>("web_qr_img")->pixmap().isNull());
    EXPECT_FALSE(address->isEnabled());
    find<QCheckBox>("web_open_chk")->click();
    EXPECT_FALSE(admin.is_open());
    // Neither the opening nor the closing click may raise a message; the address label and QR code
    // are the whole answer.
    EXPECT_TRUE(pool.hp.messages.shown.empty());
}

TEST_F(Panel, APortInUseIsSaidInWords) {
    // This socket keeps listening until the test ends, so the port is still occupied when the
    // panel tries to open it.
    QTcpServer taken;
    ASSERT_TRUE(taken.listen(QHostAddress::LocalHost, 0));
    auto* address = find<QComboBox>("web_address_cmb");
    address->setCurrentIndex(address->findData(QStringLiteral("127.0.0.1")));
    find<QSpinBox>("web_port_txt")->setValue(taken.serverPort());
    find<QCheckBox>("web_open_chk")->click();
    EXPECT_FALSE(admin.is_open());
    // The click had ticked the box; after the failed start it has to be unticked again to match
    // the service.
    EXPECT_FALSE(find<QCheckBox>("web_open_chk")->isChecked());
    ASSERT_EQ(pool.hp.messages.shown.size(), 1u);
    EXPECT_TRUE(pool.hp.messages.shown[0].text.startsWith(u"The pick pages could not be opened: cannot listen"));
}

TEST_F(Panel, AWebPinIsShownOnceAndPrintedOnASlip) {
    auto* player = find<QComboBox>("web_player_cmb");
    ASSERT_EQ(player->count(), 2);
    player->setCurrentIndex(player->findData(QStringLiteral("Bob")));
    find<QPushButton>("web_pin_btn")->click();
    ASSERT_EQ(pool.hp.messages.shown.size(), 1u);
    const QString said = pool.hp.messages.shown[0].text;
    // section takes what follows the first " is " and left(6) keeps the PIN's six digits, so "...
    // is 123456 ..." gives "123456".
    const QString pin = said.section(QStringLiteral(" is "), 1).left(6);
    ASSERT_TRUE(web::valid_pin(pin)) << said.toStdString();
    // The fixture's PIN for Bob has five digits and this one has six, so a match means that the
    // new hash is in the service's own store.
    EXPECT_TRUE(web::pin_matches(*web.pins().hash_of(QStringLiteral("Bob")), pin));
    ASSERT_EQ(printer.jobs.size(), 1u);
    EXPECT_TRUE(printer.jobs[0].find(QStringLiteral("Web PIN: ") + pin));
    EXPECT_TRUE(printer.jobs[0].find(QStringLiteral("Pool name: Bob")));
    // Cancel: no slip.
    pool.hp.messages.answers = {Answer::Cancel};
    find<QPushButton>("web_pin_btn")->click();
    EXPECT_EQ(printer.jobs.size(), 1u);
}

}  // namespace
