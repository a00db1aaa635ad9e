// The pool's pages without a network: sign-in and its limits, the form tokens, the pick
// page and its Submit through the entry code and the pick save, the result views with
// other players' picks hidden, and every refusal storing nothing.

#include "support_web.h"

#include "data/data_files.h"
#include "data/password.h"
#include "pool/players.h"
#include "web/forms.h"

#include "pool/week_screen.h"

#include <sys/stat.h>
#include <QDir>
#include <gtest/gtest.h>

using namespace o97;
using namespace o97::webfix;

namespace {

// Puts the site straight on the pool, with no server or event loop. The site, the tests and the
// clients work on the same season and PIN store, so a test can change pool.s behind a signed-in
// client's back, and moving pool.now_ms moves the site's time.
struct Site : ::testing::Test {
    Pool pool;
    web::PoolSite site{pool.s, pool.p, pool.pins, pool.clock};
    Client ann = client();
    Client client() {
        Client c;
        // answer_in_line also completes a PIN check, so sign_in returns the final answer. The
        // lambda holds the fixture's address, so a client must not outlive its test. Clients share
        // the default peer unless a test sets another, and so share the limit on wrong sign-ins by
        // address.
        c.send = [this](const web::HttpRequest& r) { return web::answer_in_line(site, r); };
        return c;
    }
    // The name must be in the pool: the result of the search is dereferenced unchecked.
    int row(const QString& name) { return *find_player(pool.s, name); }
    // Every file of the season folder with its bytes.
    std::map<QString, QByteArray> files() const {
        // Comparing two of these maps shows a file that was changed, added or removed.
        std::map<QString, QByteArray> out;
        for (const QString& f : QDir(pool.dir.path()).entryList(QDir::Files))
            out[f] = testing_support::file_bytes(pool.dir.filePath(f));
        return out;
    }
};

TEST_F(Site, SignInOpensThePickPageOfTheSelectedWeekAndSignOutEndsIt) {
    EXPECT_EQ(ann.get("/").status, 200);
    EXPECT_TRUE(ann.body().contains(u"Sign in"));
    EXPECT_EQ(ann.sign_in(QStringLiteral("Ann"), kAnnPin).status, 303);
    // Kept to show below that the visit after signing out gets a new session and not the old one
    // again.
    const QByteArray first_cookie = ann.cookie;
    ASSERT_EQ(ann.get("/picks").status, 200);
    const QString b = ann.body();
    EXPECT_TRUE(b.contains(u"NFL Picks for Ann - Week 10"));
    // The closing quote of the class is left out of the search, so a fieldset with the class "game
    // locked" would count as well.
    EXPECT_EQ(b.count(u"<fieldset class=\"game"), 13);  // 2 byes and the Monday game apart
    EXPECT_TRUE(b.contains(u"Monday Night Tie Breaker"));
    EXPECT_EQ(ann.post("/signout", {}).status, 303);
    EXPECT_EQ(ann.get("/picks").status, 303);  // back to the sign-in
    EXPECT_NE(ann.cookie, first_cookie);
}

// Follows an entry from the form to the season in memory, then to the files, and back onto the
// page.
TEST_F(Site, SubmitStoresTheEntryThroughTheEntryCodeAndThePickSave) {
    ann.sign_in(QStringLiteral("Ann"), kAnnPin);
    ann.get("/picks");
    ASSERT_EQ(ann.post("/picks", all_picks(QStringLiteral("visitor"), 20, 17)).status, 200);
    EXPECT_TRUE(ann.body().contains(u"Your picks are stored."));
    const int a = row(QStringLiteral("Ann"));
    // The total is the sum of both scores, 20 + 17.
    EXPECT_EQ(pick_number(pool.s, a, field::tiebreak_total, kWeek), 37);
    EXPECT_EQ(pick_number(pool.s, a, field::visitor_score, kWeek), 17);
    // The 13 pick rows and the Monday game make 14.
    EXPECT_EQ(pick_number(pool.s, a, field::week_games, kWeek), 14);
    // No password: the pool's files hold the entry at once all the same.
    EXPECT_EQ(pick_text(pool.s, a, field::entry_lock, kWeek).trimmed(), u"1") << "no question asked: locked";
    // A second season is loaded from the folder, so these checks don't lean on what the site holds
    // in memory.
    Season back = testing_support::load_season_dir(pool.dir.path());
    EXPECT_EQ(back.users[a], u"Ann");
    EXPECT_EQ(pick_number(back, a, field::tiebreak_total, kWeek), 37);
    // Opened again, the page shows the stored entry to change.
    ann.get("/picks");
    EXPECT_EQ(ann.body().count(u"value=\"visitor\" checked"), 13);
    EXPECT_TRUE(ann.body().contains(u"value=\"20\""));
    // The window's state is as it was.
    EXPECT_FALSE(pool.s.entering_picks);
    EXPECT_EQ(pool.s.cur_screen, -1);
}

TEST_F(Site, TheEntryScreensRefusalsComeBackAsPagesAndStoreNothing) {
    ann.sign_in(QStringLiteral("Ann"), kAnnPin);
    const int a = row(QStringLiteral("Ann"));
    struct Case {
        std::map<QString, QString> form;
        const char16_t* says;
    };
    // all_picks makes 16 fields: 13 games, two scores and the action. Without g4 this form has 15,
    // and the loop below tells it from the others by that size.
    auto missing_row = all_picks(QStringLiteral("home"), 21, 3);
    missing_row.erase(QStringLiteral("g4"));
    const std::vector<Case> cases = {
        {all_picks(QStringLiteral("home"), 0, 0), u"Please enter a tiebreaker score"},
        {all_picks(QStringLiteral("home"), 20, 20), u"No ties allowed - you must pick a winner"},
        {missing_row, u"You haven't completed your choices - please review your picks."},
        {all_picks(QStringLiteral("home"), -3, 10), u"Sorry, numbers only!"},
    };
    for (const Case& c : cases) {
        // The page is read anew for each case because a post uses up its token.
        ann.get("/picks");
        EXPECT_EQ(ann.post("/picks", c.form).status, 422) << QString::fromUtf16(c.says).toStdString();
        EXPECT_TRUE(ann.body().contains(web::html_escape(QString::fromUtf16(c.says))));
        // The size comparison is true for the 15-field form alone, so the mark must be there for
        // it and absent for the three with all rows picked.
        EXPECT_EQ(ann.body().contains(u"Pick a winner here."), c.form.size() == missing_row.size())
            << "only the incomplete row is marked";
        EXPECT_FALSE(has_entry(pool.s, a, kWeek));
    }
    // No entry was accepted in this test, so the pick save has not run and its file does not
    // exist.
    EXPECT_FALSE(QFile::exists(pool.dir.filePath(QStringLiteral("picks.dat"))));
}

TEST_F(Site, QuickPicksFillTheFormWithoutStoring) {
    ann.sign_in(QStringLiteral("Ann"), kAnnPin);
    ann.get("/picks");
    auto f = all_picks(QStringLiteral("visitor"), 1, 2);
    // The action decides what the post does: "submit" stores the entry, while "line" just fills in
    // the picks and sends the form back.
    f[QStringLiteral("action")] = QStringLiteral("line");
    ASSERT_EQ(ann.post("/picks", f).status, 200);
    // One checked button for each of the 13 rows.
    EXPECT_EQ(ann.body().count(u" checked"), 13);
    EXPECT_TRUE(ann.body().contains(u"Nothing is stored until you submit them."));
    EXPECT_FALSE(has_entry(pool.s, row(QStringLiteral("Ann")), kWeek));
}

TEST_F(Site, FormTokensAreTiedToTheSessionAndUsedOnce) {
    ann.sign_in(QStringLiteral("Ann"), kAnnPin);
    ann.get("/picks");
    const QByteArray token = ann.token();
    Client bob = client();
    bob.sign_in(QStringLiteral("Bob"), kBobPin);
    auto f = all_picks(QStringLiteral("home"), 20, 17);
    f[QStringLiteral("token")] = QString::fromLatin1(token);
    // post leaves a token it is given alone, so Bob really sends Ann's, in his own session.
    EXPECT_EQ(bob.post("/picks", f).status, 403) << "another session's token";
    f.erase(QStringLiteral("token"));
    // The field has to be present but empty. Were it missing, Client::post would fill in the token
    // of the last page.
    f[QStringLiteral("token")] = QString();
    EXPECT_EQ(ann.post("/picks", f).status, 403) << "no token";
    EXPECT_TRUE(ann.body().contains(u"This form has expired or was already sent"));
    f[QStringLiteral("token")] = QString::fromLatin1(token);
    // The same token still works for Ann, so neither Bob's attempt nor her own post without it
    // used it up.
    EXPECT_EQ(ann.post("/picks", f).status, 200);
    EXPECT_EQ(ann.post("/picks", f).status, 403) << "the same token again";
    EXPECT_FALSE(has_entry(pool.s, row(QStringLiteral("Bob")), kWeek));
}

TEST_F(Site, FiveWrongPinsLockTheNameForFifteenMinutes) {
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(ann.sign_in(QStringLiteral("Ann"), QStringLiteral("0000")).status, 403);
        EXPECT_TRUE(ann.body().contains(u"That name and PIN do not match."));
    }
    // The right PIN is refused as well, so the answer doesn't tell a guesser that the PIN was
    // found.
    EXPECT_EQ(ann.sign_in(QStringLiteral("Ann"), kAnnPin).status, 429);
    EXPECT_TRUE(ann.body().contains(u"locked after five wrong PINs"));
    Client other = client();
    other.peer = QStringLiteral("10.0.0.8");
    EXPECT_EQ(other.sign_in(QStringLiteral("Ann"), kAnnPin).status, 429) << "the name, from any address";
    EXPECT_EQ(other.sign_in(QStringLiteral("Bob"), kBobPin).status, 303) << "other names are not locked";
    // One millisecond past the fifteen minutes, counted on the pool's clock, so the test doesn't
    // have to wait.
    pool.now_ms += 15 * 60 * 1000 + 1;
    EXPECT_EQ(ann.sign_in(QStringLiteral("Ann"), kAnnPin).status, 303);
}

// Uses site.handle instead of answer_in_line, because that stops at the point where a PIN check
// has been handed out and its result is still open.
TEST_F(Site, WrongPinsSentAtOnceCannotGuessPastTheLockout) {
    // Ten sign-ins whose PIN checks are all out at once, as ten connections would have them.
    std::vector<web::PinCheck> out;
    for (int i = 0; i < 10; ++i) {
        Client c = client();
        // Ten different addresses keep the limit by address out of the test; what remains is the
        // limit on the name.
        c.peer = QStringLiteral("10.0.1.%1").arg(i);
        c.get("/");
        web::HttpRequest r;
        r.method = "POST";
        r.path = "/signin";
        r.cookie = c.cookie;
        r.peer = c.peer;
        r.content_type = "application/x-www-form-urlencoded";
        r.body = "token=" + c.token() + "&name=Ann&pin=" + QByteArray::number(1000 + i);
        web::SiteAnswer a = site.handle(r);
        if (a.check) out.push_back(*a.check);
        else EXPECT_EQ(a.response.status, 429);
    }
    // Checks that are still out count towards the five. Counting finished failures alone would
    // have let all ten through before the first result was in.
    EXPECT_EQ(out.size(), 5u);
    // The check's result is passed in as false, so no PIN is hashed here.
    for (auto& check : out) EXPECT_EQ(check.finish(false, {}).status, 403);
    EXPECT_EQ(ann.sign_in(QStringLiteral("Ann"), kAnnPin).status, 429) << "locked after the five";
}

TEST_F(Site, ARenamedPlayerKeepsThePin) {
    // The name is changed in the season alone; the PIN store is not told and still has the hash
    // under "Ann".
    pool.s.users[row(QStringLiteral("Ann"))] = QStringLiteral("Annie");  // the Pool Master's rename
    EXPECT_EQ(ann.sign_in(QStringLiteral("Ann"), kAnnPin).status, 403);
    EXPECT_EQ(ann.sign_in(QStringLiteral("Annie"), kAnnPin).status, 303);
    // A store read fresh from the folder has the new name although the test saved nothing, so the
    // site itself moved the PIN and wrote the file.
    web::PinStore back(pool.dir.path());
    ASSERT_TRUE(back.load());
    EXPECT_TRUE(back.has_pin(QStringLiteral("Annie")) && !back.has_pin(QStringLiteral("Ann")));
}

TEST_F(Site, ASessionDoesNotPassToANewPlayerOfTheOldName) {
    ann.sign_in(QStringLiteral("Ann"), kAnnPin);
    ASSERT_EQ(ann.get("/picks").status, 200);
    pool.s.users[row(QStringLiteral("Ann"))] = QStringLiteral("Annie");  // the Pool Master's rename
    // "Ann" now exists again, in a new row. A session that was checked by name alone would pass to
    // this player and open her picks.
    add_player(pool.s, QStringLiteral("Ann"));                           // and a new player of the old name
    EXPECT_EQ(ann.get("/picks").status, 403);
    EXPECT_TRUE(ann.body().contains(u"Your name is no longer in the pool."));
    // The first request after the change explains itself with a page and ends the session; the
    // next one is sent to the sign-in like that of a stranger.
    EXPECT_EQ(ann.get("/picks").status, 303) << "the session is ended";
}

TEST_F(Site, OneAddressIsLimitedWhateverNamesItTries) {
    // Twenty different names, so none gets the five failures that would lock it. The twenty-first
    // attempt is refused for its address even though name and PIN are right.
    for (int i = 0; i < 20; ++i) ann.sign_in(QStringLiteral("Nobody%1").arg(i), QStringLiteral("1234"));
    EXPECT_EQ(ann.sign_in(QStringLiteral("Bob"), kBobPin).status, 429);
    EXPECT_TRUE(ann.body().contains(u"Too many wrong sign-ins from this computer"));
    Client other = client();
    other.peer = QStringLiteral("10.0.0.9");
    EXPECT_EQ(other.sign_in(QStringLiteral("Bob"), kBobPin).status, 303);
}

TEST_F(Site, SessionsEndWhenIdleOrWhenTheWeekChanges) {
    ann.sign_in(QStringLiteral("Ann"), kAnnPin);
    pool.now_ms += 29 * 60 * 1000;
    EXPECT_EQ(ann.get("/picks").status, 200);
    // The time counts from the last request: 29 minutes were still accepted, and 30 minutes and
    // one millisecond are too many.
    pool.now_ms += 30 * 60 * 1000 + 1;
    EXPECT_EQ(ann.get("/picks").status, 303);
    ann.sign_in(QStringLiteral("Ann"), kAnnPin);
    ann.get("/picks");
    // Ann has the page of week 10 open when the selected week moves on. Her form must not be
    // stored as picks for the new week, so the session ends with the change.
    testing_support::choose_week(pool.s, kWeek + 1);
    EXPECT_EQ(ann.post("/picks", all_picks(QStringLiteral("home"), 20, 17)).status, 403);
    EXPECT_TRUE(ann.body().contains(u"Your session has ended"));
}

TEST_F(Site, ALockedWeekOrEntryIsRefusedWhateverTheFormSays) {
    ann.sign_in(QStringLiteral("Ann"), kAnnPin);
    ann.get("/picks");
    // The token is taken while the week is still open, so the refusal below is due to the lock and
    // not to the form.
    const QByteArray token = ann.token();
    set_password(pool.s, QStringLiteral("boss"));
    pool.s.pool[kWeek][pool_cell::entry_locked] = TaggedValue::text(QStringLiteral("1"));  // the week's entry screen locked
    // Makes sure that the password and the cell together do lock the week; otherwise the refusal
    // below could have another cause.
    ASSERT_TRUE(entry_screen_locked(pool.s, kWeek));
    auto f = all_picks(QStringLiteral("home"), 20, 17);
    f[QStringLiteral("token")] = QString::fromLatin1(token);
    EXPECT_EQ(ann.post("/picks", f).status, 409);
    EXPECT_TRUE(ann.body().contains(u"Too late to make your picks this week."));
    EXPECT_FALSE(has_entry(pool.s, row(QStringLiteral("Ann")), kWeek));
}

TEST_F(Site, OtherPlayersPicksStayHiddenWhileTheWeekIsOpen) {
    Client bob = client();
    bob.sign_in(QStringLiteral("Bob"), kBobPin);
    bob.get("/picks");
    bob.post("/picks", all_picks(QStringLiteral("home"), 24, 10));
    ann.sign_in(QStringLiteral("Ann"), kAnnPin);
    ann.get("/picks");
    ann.post("/picks", all_picks(QStringLiteral("visitor"), 20, 17));
    ASSERT_EQ(ann.get("/players").status, 200);
    QString b = ann.body();
    EXPECT_TRUE(b.contains(u">Bob</th>"));
    // 13 + 1 + 1 = 15. Ann's own column is on the same page and adds nothing to the count.
    EXPECT_EQ(b.count(u"<td>hidden</td>"), 15) << "Bob's 13 picks, his Monday pick and his points";
    EXPECT_TRUE(b.contains(u"<td>37</td>")) << "Ann's own tiebreaker";
    // Once the entry screen is locked no one can copy a pick, so the same page shows everything.
    pool.s.pool[kWeek][pool_cell::entry_locked] = TaggedValue::text(QStringLiteral("1"));
    ann.get("/players");
    EXPECT_EQ(ann.body().count(u"hidden</td>"), 0);
    // Bob's tiebreaker, 24 + 10, which the page held back before.
    EXPECT_TRUE(ann.body().contains(u"<td>34</td>"));
    EXPECT_EQ(ann.get("/standings").status, 200);
    EXPECT_TRUE(ann.body().contains(u"Season standings"));
    EXPECT_EQ(ann.get("/weekly").status, 200);
}

TEST_F(Site, ANameThatDiffersOnlyInSpacesSeesNoOnesPicks) {
    // "Bob " is a name of its own in the pool: joined, it must not read Bob's column as its own.
    Client bob = client();
    bob.sign_in(QStringLiteral("Bob"), kBobPin);
    bob.get("/picks");
    ASSERT_EQ(bob.post("/picks", all_picks(QStringLiteral("home"), 24, 10)).status, 200);
    // The site uses pool.pins itself, so the permission counts at once without saving.
    pool.pins.set_join_allowed(true);
    Client twin = client();
    twin.get("/join");
    twin.post("/join", {{QStringLiteral("name"), QStringLiteral("Bob ")}, {QStringLiteral("pin"), QStringLiteral("2468")},
                        {QStringLiteral("pin2"), QStringLiteral("2468")}});
    ASSERT_EQ(twin.last.status, 303);
    twin.get("/picks");
    ASSERT_EQ(twin.post("/picks", all_picks(QStringLiteral("visitor"), 20, 17)).status, 200);
    ASSERT_EQ(twin.get("/players").status, 200);
    // If names were compared after trimming, Bob's column would count as the twin's own and its 15
    // cells would be open.
    EXPECT_EQ(twin.body().count(u"<td>hidden</td>"), 15) << "Bob's 13 picks, his Monday pick and his points";
    EXPECT_FALSE(twin.body().contains(u"<td>34</td>")) << "Bob's tiebreaker";
}

TEST_F(Site, JoiningIsTheEntryScreensJoinAndOnlyWhenAllowed) {
    Client cara = client();
    cara.get("/join");
    // Until the pool allows joining, not even the form is shown.
    EXPECT_EQ(cara.last.status, 403);
    pool.pins.set_join_allowed(true);
    cara.get("/join");
    struct Case {
        QString name, pin, pin2;
        int status;
        const char16_t* says;
    };
    const std::vector<Case> cases = {
        {QStringLiteral("<b>Cara</b>"), QStringLiteral("1234"), QStringLiteral("1234"), 422, u"cannot hold the characters"},
        {QStringLiteral("Ann"), QStringLiteral("1234"), QStringLiteral("1234"), 422, u"Try a different name.  This one is taken."},
        {QStringLiteral("Thirteen char"), QStringLiteral("1234"), QStringLiteral("1234"), 422, u"There is a 12 letter limit."},
        {QStringLiteral("Cara"), QStringLiteral("12a4"), QStringLiteral("12a4"), 422, u"A PIN is 4 to 8 digits."},
        {QStringLiteral("Cara"), QStringLiteral("1234"), QStringLiteral("1235"), 422, u"The two PINs differ."},
    };
    // The page is not read again between the cases. Each post takes its token from the refusal
    // before it, so a refusal has to bring the form back ready to send.
    for (const Case& c : cases) {
        cara.post("/join", {{QStringLiteral("name"), c.name}, {QStringLiteral("pin"), c.pin}, {QStringLiteral("pin2"), c.pin2}});
        EXPECT_EQ(cara.last.status, c.status) << c.name.toStdString();
        EXPECT_TRUE(cara.body().contains(QString::fromUtf16(c.says))) << cara.body().toStdString();
        // The first name contains the tag itself, so a page that echoed it as typed would hold
        // this text.
        EXPECT_FALSE(cara.body().contains(u"<b>")) << "every text escaped";
    }
    // Five refusals, and the pool still holds just Ann and Bob.
    EXPECT_EQ(player_count(pool.s), 2);
    cara.post("/join", {{QStringLiteral("name"), QStringLiteral("Cara")}, {QStringLiteral("pin"), QStringLiteral("2468")},
                        {QStringLiteral("pin2"), QStringLiteral("2468")}});
    EXPECT_EQ(cara.last.status, 303);
    EXPECT_EQ(player_count(pool.s), 3);
    // Read from the folder, so the new PIN was saved by the join itself.
    web::PinStore again(pool.dir.path());
    ASSERT_TRUE(again.load());
    EXPECT_TRUE(web::pin_matches(*again.hash_of(QStringLiteral("Cara")), QStringLiteral("2468")));
    // There was no sign_in call: the join leaves Cara signed in.
    EXPECT_EQ(cara.get("/picks").status, 200);
    EXPECT_TRUE(cara.body().contains(u"NFL Picks for Cara"));
}

TEST_F(Site, MalformedAndForeignRequestsAreRefusedInWords) {
    ann.sign_in(QStringLiteral("Ann"), kAnnPin);
    ann.get("/picks");
    // Built by hand, because Client::post takes a map and encodes its values: it can send neither
    // one field twice nor a broken percent escape.
    web::HttpRequest r;
    r.method = "POST";
    r.path = "/picks";
    r.cookie = ann.cookie;
    r.content_type = "application/x-www-form-urlencoded";
    r.body = "token=" + ann.token() + "&g0=home&g0=visitor";
    EXPECT_EQ(web::answer_in_line(site, r).status, 400);
    r.body = "token=" + ann.token() + "&g0=%zz";
    // "%zz" is no hexadecimal escape. ann's last page is unchanged by these requests, so they
    // carry its token as before.
    EXPECT_EQ(web::answer_in_line(site, r).status, 400);
    r.content_type = "multipart/form-data";
    EXPECT_EQ(web::answer_in_line(site, r).status, 415);
    // A fresh page gives a valid token, so the 400 below is for the value "sideways", which is
    // neither side of a game.
    ann.get("/picks");
    auto f = all_picks(QStringLiteral("sideways"), 20, 17);
    EXPECT_EQ(ann.post("/picks", f).status, 400);
    EXPECT_EQ(ann.get("/etc/passwd").status, 404);
    EXPECT_TRUE(ann.body().contains(u"There is no such page in the pool."));
    EXPECT_FALSE(has_entry(pool.s, row(QStringLiteral("Ann")), kWeek));
}

// A replayed season on the days of week 10's real week: the first pick row's game moved
// to Thursday, so that on Friday it alone has started.
struct ReplaySite : Site {
    void SetUp() override {
        pool.s.replayed = true;
        count_byes(pool.s);
        // pick_rows and days count weeks from 1, while pool and week_dates are indexed from 0,
        // hence kWeek + 1 = 10 here and kWeek - 1 in on_day.
        pool.s.days(pick_rows(pool.s, kWeek + 1).rows[0].home, kWeek + 1) = QStringLiteral("thu");
        // On Tuesday no game of the week has started, so a test can still submit full entries.
        on_day(0);
    }
    // 0 the week's Tuesday .. 6 its Monday.
    void on_day(int d) { pool.hp.clock.date = pool.s.week_dates[kWeek - 1].addDays(d); }
    // The page is read between sign-in and post for its token. The assertion leaves just this
    // helper when it fails; the calling test goes on.
    void submit(Client& c, const QString& name, const QString& pin, const QString& side) {
        c.sign_in(name, pin);
        c.get("/picks");
        ASSERT_EQ(c.post("/picks", all_picks(side, 20, 17)).status, 200) << c.body().toStdString();
    }
};

TEST_F(ReplaySite, OtherPlayersPicksAreShownGameByGameAsTheGamesStart) {
    Client bob = client();
    submit(bob, QStringLiteral("Bob"), kBobPin, QStringLiteral("home"));
    submit(ann, QStringLiteral("Ann"), kAnnPin, QStringLiteral("visitor"));
    struct Case {
        int day;
        bool replayed;
        int hidden;  // of Bob's 13 picks, his Monday pick and his points
        const char16_t* says;
    };
    // The counts go down as games start. On Friday the Thursday pick is open, 15 - 1 = 14; on
    // Sunday the Monday pick and the points remain, 2; on Monday nothing is hidden. The last row
    // is the same Monday without a replay, where the dates don't count and all 15 are hidden
    // again.
    const std::vector<Case> cases = {
        {0, true, 15, u"hidden until the week"},
        {3, true, 14, u"hidden for every game not yet started"},  // Friday: the Thursday game
        {5, true, 2, u"hidden for every game not yet started"},   // Sunday: all but Monday night
        {6, true, 0, nullptr},
        {6, false, 15, u"hidden until the week"},  // no replay: the week's own lock
    };
    for (const Case& c : cases) {
        on_day(c.day);
        pool.s.replayed = c.replayed;
        ASSERT_EQ(ann.get("/players").status, 200);
        const QString b = ann.body();
        EXPECT_EQ(b.count(u"<td>hidden</td>"), c.hidden) << c.day;
        // With a text given, the page must contain it. Without one both sides are false, and the
        // next line checks that no such notice is shown.
        EXPECT_EQ(c.says && b.contains(QString::fromUtf16(c.says)), bool(c.says)) << c.day;
        EXPECT_FALSE(b.contains(u"picks are hidden") && !c.says) << c.day;
        EXPECT_EQ(ann.get("/weekly").status, 200);
    }
    on_day(3);
    pool.s.replayed = true;
    ann.get("/players");
    const QString b = ann.body();
    // Finds the end of the first row's heading cell; the text from there to the row's end is the
    // Thursday game's picks. Friday is set again first, because the table above ended on Monday.
    const qsizetype first = b.indexOf(u"</th>", b.indexOf(u"<tbody>"));
    ASSERT_GT(first, 0);
    EXPECT_FALSE(b.mid(first, b.indexOf(u"</tr>", first) - first).contains(u"hidden")) << "the Thursday game's row";
}

TEST_F(ReplaySite, AStartedGameIsLockedOnThePickPageAndAFormCannotChangeIt) {
    submit(ann, QStringLiteral("Ann"), kAnnPin, QStringLiteral("home"));
    on_day(3);
    ASSERT_EQ(ann.get("/picks").status, 200);
    QString b = ann.body();
    EXPECT_EQ(b.count(u"locked: this game has started"), 1);
    EXPECT_TRUE(b.contains(u"<fieldset class=\"game locked\" aria-describedby=\"g0-locked\">"));
    EXPECT_EQ(b.count(u" disabled"), 2) << "the two radio buttons of the Thursday game";
    EXPECT_TRUE(b.contains(u"id=\"g0h\" name=\"g0\" value=\"home\" checked disabled"));
    EXPECT_TRUE(b.contains(u"<input type=\"hidden\" name=\"g0\" value=\"home\">")) << "Submit sends the stored pick";

    // Forged forms: the locked game changed, cleared, or picked by a player without an entry.
    const auto before = files();
    const int a = row(QStringLiteral("Ann"));
    const auto block = pool.s.picks[a];
    auto changed = all_picks(QStringLiteral("visitor"), 24, 10);
    auto cleared = changed;
    cleared.erase(QStringLiteral("g0"));
    // Both forms also change the twelve open games and the scores. As nothing may change, the
    // refusal has to cover the whole form and not just the locked row.
    for (const auto& f : {changed, cleared}) {
        ann.get("/picks");
        EXPECT_EQ(ann.post("/picks", f).status, 409);
        EXPECT_TRUE(ann.body().contains(u"These games are locked and cannot be changed: ")) << ann.body().toStdString();
        EXPECT_TRUE(ann.body().contains(u"Nothing was stored."));
    }
    Client bob = client();
    bob.sign_in(QStringLiteral("Bob"), kBobPin);
    bob.get("/picks");
    EXPECT_TRUE(bob.body().contains(u"id=\"g0h\" name=\"g0\" value=\"home\" disabled"));
    // Bob has no stored pick for the started game, so even a plain full form would enter one after
    // kickoff.
    EXPECT_EQ(bob.post("/picks", all_picks(QStringLiteral("home"), 20, 17)).status, 409);
    EXPECT_EQ(files(), before) << "no file written";
    EXPECT_EQ(pool.s.picks[a], block);
    EXPECT_FALSE(has_entry(pool.s, row(QStringLiteral("Bob")), kWeek));

    // The page's own Submit keeps the locked game's pick and changes the rest.
    auto kept = changed;
    // Ann's stored pick for the locked game, with the other twelve rows turned to visitor, is what
    // the page itself would send.
    kept[QStringLiteral("g0")] = QStringLiteral("home");
    ann.get("/picks");
    ASSERT_EQ(ann.post("/picks", kept).status, 200) << ann.body().toStdString();
    ann.get("/picks");
    EXPECT_EQ(ann.body().count(u"value=\"home\" checked"), 1);
    EXPECT_EQ(ann.body().count(u"value=\"visitor\" checked"), 12);

    // Monday: every game has started, and the week takes no entry.
    on_day(6);
    EXPECT_EQ(bob.get("/picks").status, 409);
    EXPECT_TRUE(bob.body().contains(u"every game of it has started")) << bob.body().toStdString();
    // Taken anew, since Ann's accepted Submit has written files after the first copy.
    const auto stored = files();
    EXPECT_EQ(bob.post("/picks", all_picks(QStringLiteral("home"), 20, 17)).status, 409);
    EXPECT_TRUE(bob.body().contains(u"Nothing was stored."));
    EXPECT_EQ(files(), stored);
}

TEST_F(ReplaySite, AStartedTiebreakerGameKeepsTheStoredScores) {
    submit(ann, QStringLiteral("Ann"), kAnnPin, QStringLiteral("home"));
    // A week without a Monday game: its last game is the tiebreaker, here on Thursday.
    auto tiebreak_day = [&]() -> QString& { return pool.s.days(pick_rows(pool.s, kWeek + 1).monday->home, kWeek + 1); };
    tiebreak_day() = QStringLiteral("sun");
    tiebreak_day() = QStringLiteral("thu");
    ASSERT_TRUE(pick_rows(pool.s, kWeek + 1).last_game_tiebreak);
    on_day(3);
    ann.get("/picks");
    // Two fields: the home score and the visitor score.
    EXPECT_EQ(ann.body().count(u"readonly aria-describedby=\"tiebreak-locked\""), 2) << ann.body().toStdString();
    EXPECT_TRUE(ann.body().contains(u"id=\"tiebreak-locked\">locked: this game has started</p>"));
    // The posted scores would add up to 33. Unlike a changed pick in a locked game, they don't
    // cause a refusal: the entry is accepted and the stored scores stay.
    ASSERT_EQ(ann.post("/picks", all_picks(QStringLiteral("home"), 30, 3)).status, 200);
    EXPECT_EQ(pick_number(pool.s, row(QStringLiteral("Ann")), field::tiebreak_total, kWeek), 37) << "20 and 17 kept";
}

TEST_F(Site, ASeasonOpenForLookingOnlyTakesNoPicksAndNoNewPlayers) {
    Client bob = client();
    bob.sign_in(QStringLiteral("Bob"), kBobPin);
    bob.get("/picks");
    ASSERT_EQ(bob.post("/picks", all_picks(QStringLiteral("home"), 20, 17)).status, 200);
    const QString why = QStringLiteral("The replay file cannot be followed (bad line 3).");
    // The text is both the switch and the explanation: while it is set the season takes no
    // changes, and the pages quote it.
    pool.s.looking_only = why;
    pool.pins.set_join_allowed(true);
    // Saved before the copy is taken, so that a later write to the PIN file shows up as a
    // difference.
    ASSERT_TRUE(pool.pins.save());
    const auto before = files();

    EXPECT_EQ(ann.sign_in(QStringLiteral("Ann"), kAnnPin).status, 303) << "sign-in still works";
    EXPECT_EQ(ann.get("/picks").status, 409);
    EXPECT_TRUE(ann.body().contains(u"This season is open for looking only"));
    EXPECT_TRUE(ann.body().contains(why));
    EXPECT_EQ(ann.post("/picks", all_picks(QStringLiteral("visitor"), 20, 17)).status, 409);
    EXPECT_TRUE(ann.body().contains(why) && ann.body().contains(u"Nothing was stored."));
    for (const char* view : {"/players", "/standings", "/weekly"}) EXPECT_EQ(ann.get(view).status, 200) << view;
    EXPECT_EQ(bob.get("/entry").status, 409) << "the entry code opens no entry, not even to look at";
    EXPECT_TRUE(bob.body().contains(why));
    ann.get("/players");
    EXPECT_TRUE(ann.body().contains(u">Bob</th>"));

    Client cara = client();
    cara.get("/join");
    cara.post("/join", {{QStringLiteral("name"), QStringLiteral("Cara")}, {QStringLiteral("pin"), QStringLiteral("2468")},
                        {QStringLiteral("pin2"), QStringLiteral("2468")}});
    // Joining is allowed in the PIN store, so this refusal comes from the season's state.
    EXPECT_EQ(cara.last.status, 409);
    EXPECT_TRUE(cara.body().contains(why));
    EXPECT_EQ(player_count(pool.s), 2);
    EXPECT_EQ(files(), before) << "no file written, the PIN file neither";
}

TEST(Forms, ParseStrictlyAndEscapeEverything) {
    const auto f = web::parse_form("a=1&b=x%20y+z&&c=&d");
    // The empty piece between the two & signs is skipped, and both "c=" and a bare "d" count as
    // present fields.
    ASSERT_TRUE(f);
    EXPECT_EQ(f->text(QStringLiteral("b")), u"x y z");
    EXPECT_TRUE(f->has(QStringLiteral("c")) && f->has(QStringLiteral("d")));
    EXPECT_EQ(web::parse_form("name=Jos%C3%A9")->text(QStringLiteral("name")), u"Jos\u00e9");
    // In turn: an escape cut short, one with a digit missing, a wrong hex digit, a field sent
    // twice, an empty name, half a UTF-8 character, a zero byte and an overlong name. Each makes
    // the whole form invalid, so no caller sees a partly read one.
    for (const QByteArray& bad : {QByteArray("a=%"), QByteArray("a=%4"), QByteArray("a=%G0"), QByteArray("a=1&a=2"),
                                 QByteArray("=1"), QByteArray("a=%C3"), QByteArray("a=%00"), QByteArray(300, 'x')})
        EXPECT_FALSE(web::parse_form(bad)) << bad.toStdString();
    QByteArray many;
    // The loop runs up to and including the limit, so it makes one field too many.
    for (int i = 0; i <= web::kMaxFormFields; ++i) many += "f" + QByteArray::number(i) + "=1&";
    EXPECT_FALSE(web::parse_form(many));

    EXPECT_EQ(web::cookie_value("a=1; o97session=abc ; b=2", "o97session"), QByteArray("abc"));
    EXPECT_FALSE(web::cookie_value("a=1", "o97session"));
    // With two cookies of one name there is no telling which is the session's, so neither is used.
    EXPECT_FALSE(web::cookie_value("o97session=a; o97session=b", "o97session")) << "two of one name";
    EXPECT_FALSE(web::cookie_value("garbage; o97session=a", "o97session"));

    // Quotes are replaced too, which keeps a value inside its attribute, and the control character
    // at the end is dropped.
    EXPECT_EQ(web::html_escape(QStringLiteral("<a href=\"x\">Tom & 'Jerry'</a>\x01")),
              u"&lt;a href=&quot;x&quot;&gt;Tom &amp; &#39;Jerry&#39;&lt;/a&gt;");
}

TEST(Pins, HashedStoredAndReadBack) {
    QTemporaryDir dir;
    EXPECT_TRUE(web::valid_pin(QStringLiteral("0000")) && web::valid_pin(QStringLiteral("12345678")));
    // Too short, too long, a letter, nothing, and a leading space, which is not trimmed away.
    for (const char* bad : {"123", "123456789", "12a4", "", " 1234"}) EXPECT_FALSE(web::valid_pin(QString::fromLatin1(bad)));
    const QString pin = web::random_pin(6);
    EXPECT_TRUE(web::valid_pin(pin) && pin.size() == 6);
    web::PinStore st(dir.path());
    ASSERT_TRUE(st.load());
    // The name has a letter outside ASCII, so the lookup in the store read back below also checks
    // how names are encoded in the file.
    st.set_hash(QStringLiteral("Zo\u00eb"), web::hash_pin(pin));
    st.set_join_allowed(true);
    ASSERT_TRUE(st.save());
    const QByteArray file = testing_support::file_bytes(st.path());
    EXPECT_FALSE(file.contains(pin.toLatin1())) << "only the hash is kept";
    // Neither the group nor others may read the file: PINs this short could be found from their
    // hashes by trying them all.
    EXPECT_EQ(QFile(st.path()).permissions() & (QFileDevice::ReadOther | QFileDevice::ReadGroup), 0);
    web::PinStore back(dir.path());
    ASSERT_TRUE(back.load());
    EXPECT_TRUE(back.join_allowed());
    EXPECT_TRUE(web::pin_matches(*back.hash_of(QStringLiteral("Zo\u00eb")), pin));
    EXPECT_FALSE(web::pin_matches(*back.hash_of(QStringLiteral("Zo\u00eb")), QStringLiteral("0000")));
    // A damaged file is refused and never written over.
    QFile f(st.path());
    // The file was valid up to here; one bad line at its end is enough to refuse all of it.
    ASSERT_TRUE(f.open(QIODevice::Append));
    f.write("nonsense\n");
    f.close();
    web::PinStore damaged(dir.path());
    QString error;
    EXPECT_FALSE(damaged.load(&error));
    EXPECT_TRUE(error.contains(u"cannot be read"));
    // Saving this store would replace the players' hashes with an empty list, so a failed load
    // also blocks the save.
    EXPECT_FALSE(damaged.save());
    // A link or a FIFO in the file's place is refused without blocking, and nothing is
    // written through the link.
    QTemporaryDir outside;
    const QString target = outside.filePath(QStringLiteral("elsewhere"));
    ASSERT_TRUE(QFile::remove(st.path()));
    ASSERT_TRUE(testing_support::link_to_file(st.path(), target, "mine\n"));
    web::PinStore linked(dir.path());
    EXPECT_FALSE(linked.load(&error));
    EXPECT_TRUE(error.contains(u"symbolic link")) << error.toStdString();
    EXPECT_FALSE(linked.save());
    // The file behind the link still has its own bytes, so neither the load nor the refused save
    // touched it.
    EXPECT_EQ(testing_support::file_bytes(target), QByteArray("mine\n"));
    ASSERT_TRUE(QFile::remove(st.path()));
    // The link had to be removed first, as mkfifo fails on an existing name. Opening a FIFO for
    // reading normally waits for a writer, and there is none here, so a load that did so would
    // hang the test.
    ASSERT_EQ(::mkfifo(QFile::encodeName(st.path()).constData(), 0600), 0);
    web::PinStore fifo(dir.path());
    EXPECT_FALSE(fifo.load(&error));
    EXPECT_TRUE(error.contains(u"not a regular file")) << error.toStdString();
}

}  // namespace
