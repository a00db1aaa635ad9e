// The main window on the offscreen platform: its load, the screen switcher, the toolbar
// buttons, the week selector's re-run of the screen shown, File / Save and the prompts on
// closing. Screen procedures and panels are stand-ins that record what ran.

#include "mainwin_fixture.h"

#include "data/data_files.h"
#include "session/session.h"
#include "session/startup.h"
#include "mainwin/ui/artwork.h"
#include "help/topic_printer.h"
#include "mainwin/app/program.h"
#include "mainwin/ui/main_window.h"
#include "platform/ui/gauge_window.h"
#include "platform/ui/qt_platform.h"
#include "print/printer.h"
#include "season/bundled.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QPainter>
#include <QtTest>
#include <memory>

using namespace o97;

Q_DECLARE_METATYPE(o97::Answer)

namespace {

std::vector<int> g_calls;          // screen procedures run, in order
std::vector<int> g_message_screens;  // screens whose procedure shows a message this time

const QString kDone = QStringLiteral("NFL 1997 schedule completed");

template <int N>
ScreenView test_proc(Season& s, Platform&) {
    g_calls.push_back(N);
    bool msg = season_complete(s) && N != 12;
    for (int m : g_message_screens) msg = msg || m == N;
    if (msg) return ScreenView::message(kDone);
    ScreenView v;
    v.screen = N;
    v.add_label(QStringLiteral("week"), s.week_text);
    return v;
}

const std::map<int, ScreenProc> kTestProcs = {
    {0, test_proc<0>}, {1, test_proc<1>}, {2, test_proc<2>}, {3, test_proc<3>},  {4, test_proc<4>},
    {5, test_proc<5>}, {6, test_proc<6>}, {7, test_proc<7>}, {8, test_proc<8>},  {9, test_proc<9>},
    {11, test_proc<11>}, {12, test_proc<12>},
};

const std::map<int, const char*> kPanelNames = {
    {0, "spread_win"}, {1, "standings_win"}, {2, "score_win"}, {3, "ranks_win"}, {4, "matchups_win"},
    {5, "officepicks_win"}, {6, "enter_win"}, {7, "picks_win"}, {8, "mon_win"}, {9, "season_win"},
    {11, "manager_win"}, {12, "schedule_win"},
};

class RecordingPanel : public ScreenPanel {
public:
    using ScreenPanel::ScreenPanel;
    std::vector<QString> filled;  // the week label of every view it was filled with
    void fill(const ScreenView& v) override {
        filled.push_back(v.label(QStringLiteral("week")).value_or(QString()));
        setFixedSize(twips(8025), twips(3000));
    }
};

std::map<int, PanelFactory> test_panels(const std::vector<int>& numbers) {
    std::map<int, PanelFactory> m;
    for (int n : numbers) {
        const QString name = QString::fromLatin1(kPanelNames.at(n));
        m[n] = [name](ScreenHost& host, QWidget* parent) -> ScreenPanel* {
            auto* p = new RecordingPanel(name, host, parent);
            p->setAutoFillBackground(true);
            return p;
        };
    }
    return m;
}

const std::vector<int> kAllScreens = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 12};

// The gauge window, remembering what showed while it was up.
class WatchedGauge : public GaugeWindow {
public:
    using GaugeWindow::GaugeWindow;
    QStringList shown_texts;
    bool was_visible = false;
    bool pointer_was_hourglass = false;

protected:
    void on_show() override {
        GaugeWindow::on_show();
        shown_texts << text();
        was_visible = isVisible();
        const QCursor* c = QApplication::overrideCursor();
        pointer_was_hourglass = c && c->shape() == Qt::WaitCursor;
    }
};

// A launched program: a season directory, its platform, stage 1 run, the window built.
struct Rig {
    QTemporaryDir dir;
    ScriptedMessages messages;
    FixedClock clock{QDate(1997, 7, 30)};  // cur_week 5
    StdRandom random;
    FixedDepth depth;
    QtPointer pointer;
    o97test::GaugeLog log_gauge;
    std::unique_ptr<WatchedGauge> window_gauge;
    Season s;
    Platform p;
    std::unique_ptr<MainWindow> w;

    explicit Rig(const std::vector<int>& panels = kAllScreens, bool real_gauge = false,
                 const std::function<void(Season&)>& tweak = {}) {
        const QString err = o97test::write_season_dir(dir.path(), 2, tweak);
        if (!err.isEmpty()) qFatal("%s", qPrintable(err));
        if (real_gauge) window_gauge = std::make_unique<WatchedGauge>(&pointer);
        p = {&messages, &clock, &random, &depth, &pointer,
             real_gauge ? static_cast<GaugeSeam*>(window_gauge.get()) : &log_gauge};
        startup_stage1(s, p, dir.path());
        p.gauge->close_gauge();
        w = std::make_unique<MainWindow>(s, p, test_panels(panels));
        w->set_end_program([] {});
    }
    ~Rig() {
        if (w) {
            w->set_end_program([] {});
            w->hide();
        }
        pointer.set_busy(false);
    }
    bool load() { return w->load(QImage()); }

    template <typename T = QWidget>
    T* find(const QString& name) const {
        T* x = w->findChild<T*>(name);
        if (!x) qFatal("no child %s", qPrintable(name));
        return x;
    }
    QLabel* label(int i) const { return find<QLabel>(QStringLiteral("pick_lbl(%1)").arg(i)); }
    RecordingPanel* panel(int n) const { return static_cast<RecordingPanel*>(w->panel(n)); }
    QByteArray file(const char* name) const {
        QFile f(dir.filePath(QString::fromLatin1(name)));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
};

const QColor kRestingLabel(0x80, 0x40, 0x40);  // &H00404080&
const QColor kRedLabel(255, 0, 0);

QColor text_colour(const QLabel* l) { return l->palette().color(QPalette::WindowText); }

const char* const kSel[] = {"spread_sel", "stand_sel", "score_sel", "rank_sel", "match_sel", "picks_sel",
                            "enter_sel", "week_sel", "monday_sel", "season_sel", nullptr, "manager_sel"};

QString sel_name(int n) { return QString::fromLatin1(kSel[n]); }
QString hlt_name(int n) {
    QString s = sel_name(n);
    return s.replace(QStringLiteral("_sel"), QStringLiteral("_hlt"));
}

// One panel is visible and it is cur_screen's with its button lit, or none is and
// cur_screen is -1.
void check_one_screen(const Rig& r) {
    int visible = 0;
    for (int n : kAllScreens)
        if (r.w->panel(n) && r.w->panel(n)->isVisible()) {
            ++visible;
            QCOMPARE(n, r.s.cur_screen);
        }
    if (r.s.cur_screen == -1) {
        QCOMPARE(visible, 0);
        return;
    }
    QCOMPARE(visible, 1);
    const int lit = r.s.cur_screen == 12 ? 4 : r.s.cur_screen;
    QVERIFY(r.find(hlt_name(lit))->isVisible());
    QVERIFY(!r.find(sel_name(lit))->isVisible());
}

}  // namespace

class TestMainWindow : public QObject {
    Q_OBJECT

private slots:
    void init() {
        g_calls.clear();
        g_message_screens.clear();
        for (const auto& [n, proc] : kTestProcs) install_test_screen_proc(n, proc);
    }
    void cleanup() { clear_test_screen_procs(); }

    void loadOpensOnNoScreen() {
        Rig r;
        QVERIFY(r.load());
        QVERIFY(r.w->isVisible());
        QCOMPARE(r.w->windowTitle(), QStringLiteral("  Oddsmith 97 "));
        QCOMPARE(r.w->width(), twips(9570));
        QVERIFY(!(r.w->windowFlags() & Qt::WindowMaximizeButtonHint));
        QCOMPARE(r.s.cur_screen, -1);
        QVERIFY(!r.w->final_msg_label()->isVisible());
        for (int n : kAllScreens) QVERIFY(!r.w->panel(n)->isVisible());
        for (int n = 0; n <= 5; ++n) {
            QVERIFY(r.find(sel_name(n))->isVisible());
            QVERIFY(!r.find(hlt_name(n))->isVisible());
            QCOMPARE(r.find(sel_name(n))->geometry(), r.find(hlt_name(n))->geometry());
            QCOMPARE(r.find(sel_name(n))->size(), QSize(twips(1305), twips(555)));
        }
        QCOMPARE(r.find(QStringLiteral("enter_sel"))->size(), QSize(twips(390), twips(390)));
        QCOMPARE(r.label(0)->text(), QStringLiteral("Enter  Pool Picks"));
        QCOMPARE(r.label(5)->text(), QStringLiteral("Manage the Pool"));
        QCOMPARE(text_colour(r.label(3)), kRestingLabel);
        // The week selector: 18 entries, on the current week, its first run done.
        QComboBox* week = r.w->week_selector();
        QCOMPARE(week->objectName(), QStringLiteral("week"));
        QCOMPARE(week->count(), 18);
        QCOMPARE(week->itemText(0), QStringLiteral("Week 01"));
        QCOMPARE(week->itemText(17), QStringLiteral("Week 18"));
        QCOMPARE(week->currentIndex(), 5);
        QCOMPARE(week->geometry().topLeft(), QPoint(twips(4470), twips(105)));
        QCOMPARE(r.s.week_text, QStringLiteral("Week 06"));
        QVERIFY(!r.s.week_first_run);
        QVERIFY(g_calls.empty());  // no screen procedure ran
        QVERIFY(r.find<QLabel>(QStringLiteral("Oddsmithcpyrt_lbl"))->text().startsWith(QStringLiteral("Version 3.0 ")));
        QVERIFY(r.find(QStringLiteral("Oddsmithcpyrt_lbl"))->isVisible());
        QVERIFY(r.find(QStringLiteral("Oddsmith97Logo_lbl"))->isVisible());
        // The message label: MS Serif 18 bold in &H000000C0&; the selector takes no typing;
        // the window's colour &H00BFFFFF& shows where there is no picture.
        const QLabel* msg = r.w->final_msg_label();
        QCOMPARE(text_colour(msg), QColor(0xC0, 0, 0));
        QCOMPARE(msg->font().family(), QStringLiteral("MS Serif"));
        QCOMPARE(msg->font().pointSize(), 18);
        QVERIFY(msg->font().bold());
        QVERIFY(!week->isEditable());
        QCOMPARE(r.w->centralWidget()->grab().toImage().pixelColor(2, twips(5000)), QColor(0xFF, 0xFF, 0xBF));
        QCOMPARE(r.w->office_panel()->x(), twips((9570 + 350 - 6975) / 2));
        QCOMPARE(r.w->office_panel()->y(), twips(5760));
        // The gauge came and went with "calculating new data"; the pointer is the arrow.
        QCOMPARE(r.log_gauge.log.back().ev, o97test::GaugeLog::Ev::Close);
        QVERIFY(std::any_of(r.log_gauge.log.begin(), r.log_gauge.log.end(), [](const auto& e) {
            return e.ev == o97test::GaugeLog::Ev::Show && e.text == QStringLiteral("One moment . . . calculating new data.");
        }));
        QVERIFY(!r.pointer.busy());
        QVERIFY(r.messages.shown.empty());
    }

    void loadLocksPastWeeks() {
        Rig r(kAllScreens, false, [](Season& s) {
            for (int row = 0; row < kPoolRows; ++row) s.pool[row][3] = TaggedValue::int16(row % 2);
        });
        QVERIFY(r.load());
        for (int row = 0; row < 5; ++row) QCOMPARE(r.s.pool[row][3], TaggedValue::int16(1));
        for (int row = 5; row < kPoolRows; ++row) QCOMPARE(r.s.pool[row][3], TaggedValue::int16(row % 2));
    }

    void loadOpensOnDamagedMargins() {
        // A margin that is no number (a damaged diffs.dat) fails the week tables' build.
        Rig r(kAllScreens, false, [](Season& s) { s.diffs(1, 1) = TaggedValue::text(QStringLiteral("abc")); });
        QVERIFY(r.load());
        QVERIFY(r.w->isVisible());
        QCOMPARE(r.s.cur_screen, -1);
        QCOMPARE(r.s.week_text, QStringLiteral("Week 06"));
        QVERIFY(!r.pointer.busy());
        QVERIFY(!r.log_gauge.visible());
        r.s.entering_picks = true;
        r.s.reset_entry = false;
        emit r.w->week_selector()->activated(2);  // and so does every later week
        QCOMPARE(r.s.cur_week, 2);
        QCOMPARE(r.s.week_text, QStringLiteral("Week 03"));
        QVERIFY(!r.s.entering_picks);
        QVERIFY(r.s.reset_entry);
    }

    void displayCheck_data() {
        QTest::addColumn<int>("bits");
        QTest::addColumn<int>("planes");
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("asked");
        QTest::addColumn<bool>("opens");
        const int ok = int(Answer::OK), cancel = int(Answer::Cancel);
        QTest::newRow("256 colours, OK stops") << 8 << 1 << ok << true << false;
        QTest::newRow("256 colours, Cancel goes on") << 8 << 1 << cancel << true << true;
        QTest::newRow("2 colours, OK stops") << 1 << 1 << ok << true << false;
        QTest::newRow("16 colours in 4 planes, OK stops") << 1 << 4 << ok << true << false;
        QTest::newRow("1 bit in 2 planes, no count, OK stops") << 1 << 2 << ok << true << false;
        QTest::newRow("16 bits: no message") << 16 << 1 << ok << false << true;
        QTest::newRow("4 bits in 1 plane: 16000000, no message") << 4 << 1 << ok << false << true;
        QTest::newRow("24 bits: no message") << 24 << 1 << ok << false << true;
    }
    void displayCheck() {
        QFETCH(int, bits);
        QFETCH(int, planes);
        QFETCH(int, answer);
        QFETCH(bool, asked);
        QFETCH(bool, opens);
        Rig r;
        r.depth = FixedDepth(bits, planes);
        r.messages.answers = {Answer(answer)};
        const size_t gauge_events = r.log_gauge.log.size();
        QCOMPARE(r.load(), opens);
        QCOMPARE(r.messages.shown.size(), size_t(asked ? 1 : 0));
        if (asked) QCOMPARE(r.messages.shown[0].title, QStringLiteral("Picks Notice"));
        QCOMPARE(r.w->isVisible(), opens);
        if (!opens) QCOMPARE(r.log_gauge.log.size(), gauge_events);  // ended at once: no gauge
    }

    void switchFromRankingsToMonday() {
        Rig r;
        QVERIFY(r.load());
        r.w->run_screen_in_window(3);
        check_one_screen(r);
        QVERIFY(r.find(QStringLiteral("rank_hlt"))->isVisible());
        r.w->run_screen_in_window(8);
        check_one_screen(r);
        QVERIFY(r.find(QStringLiteral("rank_sel"))->isVisible());
        QVERIFY(!r.find(QStringLiteral("rank_hlt"))->isVisible());
        QVERIFY(!r.find(QStringLiteral("ranks_win"))->isVisible());
        QCOMPARE(text_colour(r.label(2)), kRedLabel);
        QVERIFY(r.find(QStringLiteral("monday_hlt"))->isVisible());
        QVERIFY(!r.find(QStringLiteral("monday_sel"))->isVisible());
        // Leaving 8 for 0.
        r.w->run_screen_in_window(0);
        check_one_screen(r);
        QCOMPARE(text_colour(r.label(2)), kRestingLabel);
        QVERIFY(r.find(QStringLiteral("monday_sel"))->isVisible());
        QVERIFY(!r.find(QStringLiteral("monday_hlt"))->isVisible());
        QCOMPARE(g_calls, (std::vector<int>{3, 8, 0}));
        // The shown panel is centred: left = (window width + 525 - panel width) / 2.
        QCOMPARE(r.w->panel(0)->x(), twips((9570 + 525 - 8025) / 2));
    }

    void everyScreenEntersAndLeaves() {
        Rig r;
        r.w->set_manager_opener([&r] { r.w->run_screen_in_window(11); });
        QVERIFY(r.load());
        int prev = -1;
        for (int n : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 0, 11, 6}) {
            r.w->run_screen_in_window(n);
            check_one_screen(r);
            if (prev >= 0 && prev != n) QVERIFY(r.find(sel_name(prev))->isVisible());
            const std::map<int, int> label_of = {{6, 0}, {7, 1}, {8, 2}, {9, 3}, {11, 5}};
            for (const auto& [screen, i] : label_of)
                QCOMPARE(text_colour(r.label(i)), screen == n ? kRedLabel : kRestingLabel);
            prev = n;
        }
    }

    // show_screen(next, current) for every pair of screen numbers, -1, 10 and 12 among them:
    // the screen left is put back, only the screen entered is lit, the message label shows
    // for -1 alone, no panel is shown by the switcher, and only leaving 12 enables the week
    // selector.
    void switcherEveryPairOfScreens() {
        Rig r;
        r.w->set_manager_opener([&r] { r.w->run_screen_in_window(11); });
        QVERIFY(r.load());
        const std::vector<int> numbers = {-1, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
        const std::vector<int> buttons = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 11};
        const std::map<int, int> label_of = {{6, 0}, {7, 1}, {8, 2}, {9, 3}, {11, 5}};
        for (int current : numbers) {
            for (int next : numbers) {
                const QByteArray pair = QStringLiteral("%1 -> %2").arg(current).arg(next).toLatin1();
                // Bring the window to `current` the way the program does.
                r.w->show_screen(-1, r.s.cur_screen);
                r.s.cur_screen = -1;
                r.w->set_week_selector_enabled(true);
                if (current == 12) {
                    r.w->run_screen_in_window(4);
                    r.w->set_week_selector_enabled(false);
                    r.w->run_screen_in_window(12);
                } else if (current == 10) {
                    r.w->show_screen(10, -1);
                } else if (current >= 0) {
                    r.w->run_screen_in_window(current);
                }
                QVERIFY2(current < 0 || current == 10 || r.s.cur_screen == current, pair.constData());
                r.w->set_week_selector_enabled(false);

                r.w->show_screen(next, current);

                QVERIFY2(r.w->final_msg_label()->isVisible() == (next == -1), pair.constData());
                for (int n : kAllScreens) QVERIFY2(!r.w->panel(n)->isVisible(), pair.constData());
                for (int b : buttons) {
                    const bool lit = b == next;
                    QVERIFY2(r.find(hlt_name(b))->isVisible() == lit, pair.constData());
                    QVERIFY2(r.find(sel_name(b))->isVisible() == !lit, pair.constData());
                    if (label_of.count(b))
                        QVERIFY2(text_colour(r.label(label_of.at(b))) == (lit ? kRedLabel : kRestingLabel),
                                 pair.constData());
                }
                QVERIFY2(r.w->week_selector()->isEnabled() == (current == 12), pair.constData());
                r.s.cur_screen = next == 10 ? -1 : next;
            }
        }
    }

    // Every toolbar picture, normal and lit, shows its symbol: the middle of the face holds
    // both light and dark (a symbol the colour of its face would leave it blank).
    void toolbarPicturesShowTheirSymbol() {
        const Glyph handicap[] = {Glyph::Spread, Glyph::Standings, Glyph::Scores,
                                  Glyph::Rankings, Glyph::Matchups, Glyph::Picks};
        const Glyph pool[] = {Glyph::Enter, Glyph::Players, Glyph::Monday, Glyph::Season, Glyph::Manager};
        auto spread = [](const QPixmap& pm, const QRect& area) {
            const QImage img = pm.toImage();
            int lo = 255, hi = 0;
            for (int y = area.top(); y <= area.bottom(); ++y)
                for (int x = area.left(); x <= area.right(); ++x) {
                    const int l = qGray(img.pixel(x, y));
                    lo = std::min(lo, l);
                    hi = std::max(hi, l);
                }
            return hi - lo;
        };
        for (ButtonLook look : {ButtonLook::Normal, ButtonLook::Lit}) {
            const char* look_name = look == ButtonLook::Lit ? "lit" : "normal";
            for (Glyph g : handicap) {
                const QPixmap pm = handicap_button_art(g, QString(), look);
                // The symbol's square at the left of the face.
                const int side = pm.height() - 14;
                QVERIFY2(spread(pm, QRect(5 + side / 4, 7 + side / 4, side / 2, side / 2)) > 80,
                         qPrintable(QStringLiteral("%1 glyph %2").arg(QLatin1String(look_name)).arg(int(g))));
            }
            for (Glyph g : pool) {
                const QPixmap pm = pool_button_art(g, look);
                const QRect middle(pm.width() / 4, pm.height() / 4, pm.width() / 2, pm.height() / 2);
                QVERIFY2(spread(pm, middle) > 80,
                         qPrintable(QStringLiteral("%1 glyph %2").arg(QLatin1String(look_name)).arg(int(g))));
            }
        }
    }

    void switcherSpecialNumbers() {
        Rig r;
        QVERIFY(r.load());
        r.w->run_screen_in_window(3);
        // -1: the message label shows; the screen left is restored.
        r.w->show_screen(-1, 3);
        QVERIFY(r.w->final_msg_label()->isVisible());
        QVERIFY(!r.w->panel(3)->isVisible());
        QVERIFY(r.find(QStringLiteral("rank_sel"))->isVisible());
        QVERIFY(!r.find(QStringLiteral("rank_hlt"))->isVisible());
        // 10 enters nothing and leaves nothing: only the message label is hidden.
        r.w->show_screen(10, -1);
        QVERIFY(!r.w->final_msg_label()->isVisible());
        r.w->show_screen(5, 10);
        QVERIFY(r.find(QStringLiteral("picks_hlt"))->isVisible());
        // Leaving -1 touches no button.
        r.w->show_screen(2, -1);
        QVERIFY(r.find(QStringLiteral("picks_hlt"))->isVisible());
        QVERIFY(r.find(QStringLiteral("score_hlt"))->isVisible());
        // The switcher does not show the new panel itself.
        QVERIFY(!r.w->panel(2)->isVisible());
    }

    void scheduleOpensOverMatchupsAndLeavesThroughTheSwitcher() {
        Rig r;
        QVERIFY(r.load());
        r.w->run_screen_in_window(4);
        r.w->set_week_selector_enabled(false);  // as a click on a matchup does
        r.w->run_screen_in_window(12);
        QCOMPARE(r.s.cur_screen, 12);
        check_one_screen(r);
        QVERIFY(!r.w->panel(4)->isVisible());
        QVERIFY(r.w->panel(12)->isVisible());
        QVERIFY(r.find(QStringLiteral("match_hlt"))->isVisible());  // the matchups button stays lit
        QVERIFY(!r.w->week_selector()->isEnabled());
        r.w->run_screen_in_window(1);
        check_one_screen(r);
        QVERIFY(!r.w->panel(12)->isVisible());
        QVERIFY(r.find(QStringLiteral("match_sel"))->isVisible());
        QVERIFY(!r.find(QStringLiteral("match_hlt"))->isVisible());
        QVERIFY(r.w->week_selector()->isEnabled());
    }

    void week18ReplacesTheScoresScreenByTheMessage() {
        Rig r;
        QVERIFY(r.load());
        r.w->run_screen_in_window(2);
        emit r.w->week_selector()->activated(17);
        QCOMPARE(g_calls, (std::vector<int>{2, 2}));
        QCOMPARE(r.s.cur_screen, -1);
        QVERIFY(r.w->final_msg_label()->isVisible());
        QCOMPARE(r.w->final_msg_label()->text(), kDone);
        QVERIFY(!r.w->panel(2)->isVisible());
        QVERIFY(r.find(QStringLiteral("score_sel"))->isVisible());
        QVERIFY(!r.find(QStringLiteral("score_hlt"))->isVisible());
        check_one_screen(r);
    }

    void weekSelectorRerunsTheScreenShown_data() {
        QTest::addColumn<int>("screen");
        QTest::addColumn<std::vector<int>>("reruns");
        QTest::newRow("none") << -1 << std::vector<int>{};
        for (int n : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 11})
            QTest::newRow(qPrintable(QStringLiteral("screen %1").arg(n))) << n << std::vector<int>{n};
        QTest::newRow("team schedules: matchups then schedules") << 12 << std::vector<int>{4, 12};
    }
    void weekSelectorRerunsTheScreenShown() {
        QFETCH(int, screen);
        QFETCH(std::vector<int>, reruns);
        Rig r;
        r.w->set_manager_opener([&r] { r.w->run_screen_in_window(11); });
        QVERIFY(r.load());
        if (screen == 12) r.w->run_screen_in_window(4);
        if (screen >= 0) r.w->run_screen_in_window(screen);
        QCOMPARE(r.s.cur_screen, screen);
        g_calls.clear();
        r.s.reset_entry = false;
        r.s.entering_picks = true;
        emit r.w->week_selector()->activated(9);
        QCOMPARE(g_calls, reruns);
        QCOMPARE(r.s.cur_week, 9);
        QCOMPARE(r.s.week_text, QStringLiteral("Week 10"));
        QVERIFY(r.s.reset_entry);
        QVERIFY(!r.s.entering_picks);
        QCOMPARE(r.s.cur_screen, screen);
        check_one_screen(r);
        if (screen >= 0) QCOMPARE(r.panel(screen)->filled.back(), QStringLiteral("Week 10"));
        else QCOMPARE(r.w->final_msg_label()->text(), QStringLiteral(" "));
    }

    void scheduleRerunStopsWhenTheMatchupsShowAMessage() {
        Rig r;
        QVERIFY(r.load());
        r.w->run_screen_in_window(4);
        r.w->run_screen_in_window(12);
        g_calls.clear();
        emit r.w->week_selector()->activated(17);  // "Week 18": the matchups show the message
        QCOMPARE(g_calls, (std::vector<int>{4}));
        QCOMPARE(r.s.cur_screen, -1);
        QCOMPARE(r.w->final_msg_label()->text(), kDone);
        QVERIFY(r.w->week_selector()->isEnabled());
        check_one_screen(r);
    }

    void toolbarPressMovesTheImageAndClickRuns() {
        Rig r;
        QVERIFY(r.load());
        QWidget* sel = r.find(QStringLiteral("rank_sel"));
        const QPoint home = sel->pos();
        QTest::mousePress(sel, Qt::LeftButton, {}, QPoint(10, 10));
        QCOMPARE(sel->pos(), home + QPoint(twips(15), twips(15)));
        QVERIFY(g_calls.empty());
        QTest::mouseRelease(sel, Qt::LeftButton, {}, QPoint(10, 10));
        QCOMPARE(sel->pos(), home);
        QCOMPARE(g_calls, (std::vector<int>{3}));
        QVERIFY(r.w->panel(3)->isVisible());
        // Any button presses the picture; only the left one runs the screen.
        QWidget* spread = r.find(QStringLiteral("spread_sel"));
        const QPoint shome = spread->pos();
        QTest::mousePress(spread, Qt::RightButton, {}, QPoint(10, 10));
        QCOMPARE(spread->pos(), shome + QPoint(twips(15), twips(15)));
        QTest::mouseRelease(spread, Qt::RightButton, {}, QPoint(10, 10));
        QCOMPARE(spread->pos(), shome);
        QCOMPARE(g_calls, (std::vector<int>{3}));
        // A pool button the same way.
        QWidget* monday = r.find(QStringLiteral("monday_sel"));
        const QPoint mhome = monday->pos();
        QTest::mousePress(monday, Qt::LeftButton, {}, QPoint(5, 5));
        QCOMPARE(monday->pos(), mhome + QPoint(1, 1));
        QTest::mouseRelease(monday, Qt::LeftButton, {}, QPoint(5, 5));
        QCOMPARE(monday->pos(), mhome);
        QCOMPARE(g_calls, (std::vector<int>{3, 8}));
        QCOMPARE(r.s.cur_screen, 8);
        // The lit image of the screen shown takes no click.
        QTest::mouseClick(r.find(QStringLiteral("monday_hlt")), Qt::LeftButton, {}, QPoint(5, 5));
        QCOMPARE(g_calls, (std::vector<int>{3, 8}));
    }

    void spreadAndStandingsTakeTheFocus() {
        Rig r;
        QVERIFY(r.load());
        r.w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(r.w.get()));
        QTest::mouseClick(r.find(QStringLiteral("stand_sel")), Qt::LeftButton, {}, QPoint(5, 5));
        QVERIFY(r.w->panel(1)->hasFocus());
        QTest::mouseClick(r.find(QStringLiteral("spread_sel")), Qt::LeftButton, {}, QPoint(5, 5));
        QVERIFY(r.w->panel(0)->hasFocus());
    }

    // The program's own screens and panels on the bundled season, its entry screens built
    // when first wanted, as the program builds them: every screen it has, through the
    // toolbar and the week selector, keeps one screen or none on view.
    void programScreensOnTheBundledSeason() {
        clear_test_screen_procs();
        QTemporaryDir dir;
        init_bundled_resources();
        for (const QString& f : QDir(QStringLiteral(":/season")).entryList(QDir::Files))
            QVERIFY(QFile::copy(QStringLiteral(":/season/") + f, dir.filePath(f)));
        HeadlessPlatform hp;
        hp.clock.date = QDate(1997, 9, 10);
        Platform p = hp.platform();
        Season s;
        startup_stage1(s, p, dir.path());
        p.gauge->close_gauge();
        RecordingPrinter printed;
        ScriptedTopicPrinter topics;
        ProgramOptions o;
        o.printer = &printed;
        o.topic_printer = &topics;
        Program program(s, p, o);  // as main() puts it together
        MainWindow& w = program.window();
        w.set_end_program([] {});
        std::vector<QString> built;
        w.when_built(6, [&built](ScreenPanel* pn) { built.push_back(pn->objectName()); });
        QVERIFY(w.load(QImage()));
        // Neither entry screen is built by the window's load, yet both buttons are available.
        QVERIFY(!w.findChild<QWidget*>(QStringLiteral("enter_win")));
        QVERIFY(!w.findChild<QWidget*>(QStringLiteral("manager_win")));
        QVERIFY(w.findChild<QWidget*>(sel_name(6))->isEnabled());
        QVERIFY(w.findChild<QWidget*>(sel_name(11))->isEnabled());
        QTest::mouseClick(w.findChild<QWidget*>(sel_name(6)), Qt::LeftButton, {}, QPoint(5, 5));
        QCOMPARE(built, std::vector<QString>{QStringLiteral("enter_win")});
        QCOMPARE(s.cur_screen, 6);
        w.when_built(6, [&built](ScreenPanel* pn) { built.push_back(pn->objectName()); });  // at once now
        QCOMPARE(built.size(), size_t(2));
        QTest::mouseClick(w.findChild<QWidget*>(sel_name(11)), Qt::LeftButton, {}, QPoint(5, 5));
        QVERIFY(w.findChild<QWidget*>(QStringLiteral("manager_win")));
        int shown = 0;
        for (int week : {0, 5, 9, 16, 17}) {
            w.week_selector()->setCurrentIndex(week);
            emit w.week_selector()->activated(week);
            for (int n : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 11}) {
                QWidget* sel = w.findChild<QWidget*>(sel_name(n));
                if (!sel->isEnabled()) continue;
                QTest::mouseClick(sel, Qt::LeftButton, {}, QPoint(5, 5));
                QVERIFY(s.cur_screen == n || s.cur_screen == -1);
                QVERIFY(s.cur_screen == n ? w.panel(n)->isVisible() : w.final_msg_label()->isVisible());
                if (s.cur_screen == n) ++shown;
            }
        }
        QVERIFY(shown > 0);
        QVERIFY(hp.messages.shown.empty());
        w.hide();
    }

    void screensWithoutPanelOrProcedureStayDisabled() {
        clear_test_screen_procs();
        install_test_screen_proc(0, test_proc<0>);
        install_test_screen_proc(7, test_proc<7>);
        install_test_screen_proc(11, test_proc<11>);
        for (int n : {1, 2, 3, 4, 5, 6, 8, 9, 12}) install_test_screen_proc(n, nullptr);
        Rig r({0, 3, 7, 11});  // 3 has a panel but no procedure, 11 no password check yet
        QVERIFY(r.load());
        QVERIFY(r.find(QStringLiteral("spread_sel"))->isEnabled());
        QVERIFY(r.find(QStringLiteral("week_sel"))->isEnabled());
        for (const char* off : {"stand_sel", "score_sel", "rank_sel", "match_sel", "picks_sel", "enter_sel",
                                "monday_sel", "season_sel", "manager_sel"})
            QVERIFY2(!r.find(QString::fromLatin1(off))->isEnabled(), off);
        QTest::mouseClick(r.find(QStringLiteral("rank_sel")), Qt::LeftButton, {}, QPoint(5, 5));
        QTest::mouseClick(r.find(QStringLiteral("manager_sel")), Qt::LeftButton, {}, QPoint(5, 5));
        QVERIFY(g_calls.empty());
        QCOMPARE(r.s.cur_screen, -1);
        bool opened = false;
        QWidget* manager = r.find(QStringLiteral("manager_sel"));
        QCOMPARE(manager->toolTip(), QStringLiteral("Not available in this version"));
        r.w->set_manager_opener([&opened] { opened = true; });
        QVERIFY(manager->isEnabled());
        QVERIFY(manager->toolTip().isEmpty());  // no longer called unavailable
        QCOMPARE(manager->cursor().shape(), Qt::PointingHandCursor);
        QTest::mouseClick(r.find(QStringLiteral("manager_sel")), Qt::LeftButton, {}, QPoint(5, 5));
        QVERIFY(opened);
    }

    // The background picture repeats from the window's top-left corner, whatever part of the
    // window is drawn (it is laid in bands): the same pixels as one tiling of the whole window.
    void backgroundPictureTilesFromTheCorner() {
        Rig r;
        QImage picture(37, 23, QImage::Format_RGB32);  // sizes that divide no band
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x) picture.setPixel(x, y, qRgb(x * 7, y * 11, (x * y) % 256));
        QVERIFY(r.w->load(picture));
        QWidget* client = r.find(QStringLiteral("Buttons_client"));
        QImage whole(client->size(), QImage::Format_RGB32);
        {
            QPainter p(&whole);
            p.drawTiledPixmap(whole.rect(), QPixmap::fromImage(picture));
        }
        for (const QRect part : {client->rect(), QRect(13, 70, 200, 150), QRect(301, 5, 1, 333)}) {
            QImage drawn(client->size(), QImage::Format_RGB32);
            drawn.fill(Qt::black);
            client->render(&drawn, part.topLeft(), QRegion(part), QWidget::DrawWindowBackground);
            for (int y = part.top(); y <= part.bottom(); ++y)
                for (int x = part.left(); x <= part.right(); ++x)
                    if (drawn.pixel(x, y) != whole.pixel(x, y))
                        QFAIL(qPrintable(QStringLiteral("pixel %1,%2 of %3x%4+%5+%6")
                                             .arg(x).arg(y).arg(part.width()).arg(part.height())
                                             .arg(part.left()).arg(part.top())));
        }
    }

    void menus() {
        Rig r;
        QVERIFY(r.load());
        QMenu* file = r.w->findChild<QMenu*>(QStringLiteral("load_files"));
        QVERIFY(file);
        QCOMPARE(file->title(), QStringLiteral("&File"));  // Alt+F
        QAction* save = r.find<QAction>(QStringLiteral("Save"));
        QAction* print = r.find<QAction>(QStringLiteral("Print"));
        QAction* help = r.find<QAction>(QStringLiteral("Help"));
        QCOMPARE(save->text(), QStringLiteral("Save"));
        QCOMPARE(print->text(), QStringLiteral("Print"));
        QCOMPARE(help->text(), QStringLiteral("&Help"));  // Alt+H
        QVERIFY(save->isEnabled());
        QVERIFY(!print->isEnabled());  // no print dialog yet
        QVERIFY(!help->isEnabled());   // no help viewer yet
        QCOMPARE(save->shortcut(), QKeySequence(QKeySequence::Save));
        QCOMPARE(print->shortcut(), QKeySequence(QKeySequence::Print));
        QCOMPARE(help->shortcut(), QKeySequence(QKeySequence::HelpContents));
        int printed = 0, helped = 0;
        r.w->set_print_opener([&printed] { ++printed; });
        r.w->set_help_opener([&helped] { ++helped; });
        QVERIFY(print->isEnabled() && help->isEnabled());
        print->trigger();
        help->trigger();
        QCOMPARE(printed, 1);
        QCOMPARE(helped, 1);
    }

    void closing_data() {
        QTest::addColumn<std::vector<Answer>>("answers");
        QTest::addColumn<int>("prompts");
        QTest::addColumn<bool>("closed");
        QTest::addColumn<bool>("saved");
        QTest::newRow("Cancel keeps everything") << std::vector<Answer>{Answer::Cancel} << 1 << false << false;
        QTest::newRow("OK then No closes unsaved") << std::vector<Answer>{Answer::OK, Answer::No} << 2 << true << false;
        QTest::newRow("OK then Yes saves and closes") << std::vector<Answer>{Answer::OK, Answer::Yes} << 2 << true << true;
    }
    void closing() {
        QFETCH(std::vector<Answer>, answers);
        QFETCH(int, prompts);
        QFETCH(bool, closed);
        QFETCH(bool, saved);
        Rig r;
        QVERIFY(r.load());
        bool ended = false;
        r.w->set_end_program([&ended] { ended = true; });
        const QByteArray scores_before = r.file("scores.dat");
        r.s.scores(1, 1) = 99;  // a change that only a save writes
        r.messages.answers.assign(answers.begin(), answers.end());
        QCOMPARE(r.w->close(), closed);
        QCOMPARE(int(r.messages.shown.size()), prompts);
        const auto& q = r.messages.shown[0];
        QCOMPARE(q.text, QStringLiteral("Close Oddsmith 97?"));
        QCOMPARE(q.title, QStringLiteral("Quit?"));
        QCOMPARE(q.buttons, Buttons::OKCancel);
        QCOMPARE(q.icon, Icon::Question);
        if (prompts == 2) {
            const auto& sv = r.messages.shown[1];
            QCOMPARE(sv.text, QStringLiteral("Save changes?"));
            QCOMPARE(sv.title, QStringLiteral("Save player data?"));
            QCOMPARE(sv.buttons, Buttons::YesNo);
            QCOMPARE(sv.icon, Icon::Question);
        }
        QCOMPARE(r.w->isVisible(), !closed);
        QCOMPARE(ended, closed);
        const QByteArray scores_after = r.file("scores.dat");
        if (saved) {
            QCOMPARE(scores_after.left(2), QByteArray("\x63\x00", 2));
        } else {
            QCOMPARE(scores_after, scores_before);
        }
    }

    void closingAfterAFailedSaveKeepsTheWindow() {
        Rig r;
        QVERIFY(r.load());
        bool ended = false;
        r.w->set_end_program([&ended] { ended = true; });
        r.s.app_path = r.dir.filePath(QStringLiteral("gone/away"));  // a directory that is not there
        r.messages.answers = {Answer::OK, Answer::Yes};
        QVERIFY(!r.w->close());
        QVERIFY(r.w->isVisible());
        QVERIFY(!ended);
        QCOMPARE(r.messages.shown.size(), size_t(3));
        QCOMPARE(r.messages.shown[2].title, QStringLiteral("File Error"));
        QVERIFY(!r.pointer.busy());
    }

    void ctrlSSavesWithTheGaugeAndRestoresThePointer() {
        Rig r(kAllScreens, true);
        QVERIFY(r.load());
        r.w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(r.w.get()));
        r.window_gauge->shown_texts.clear();
        r.s.scores(2, 3) = 31;
        QTest::keyClick(r.w.get(), Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(r.window_gauge->shown_texts, QStringList{QStringLiteral("One moment . . . saving data files.")});
        QVERIFY(r.window_gauge->was_visible);
        QVERIFY(r.window_gauge->pointer_was_hourglass);
        QVERIFY(!r.window_gauge->isVisible());
        QVERIFY(QApplication::overrideCursor() == nullptr);
        const int offset = 2 * (17 * (2 - 1) + 3 - 1);
        QCOMPARE(r.file("scores.dat").mid(offset, 2), QByteArray("\x1f\x00", 2));
        QVERIFY(r.messages.shown.empty());
    }

    void ctrlQAsksToClose() {
        Rig r;
        QVERIFY(r.load());
        r.w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(r.w.get()));
        r.messages.answers = {Answer::Cancel};
        QTest::keyClick(r.w.get(), Qt::Key_Q, Qt::ControlModifier);
        QCOMPARE(r.messages.shown.size(), size_t(1));
        QCOMPARE(r.messages.shown[0].text, QStringLiteral("Close Oddsmith 97?"));
        QVERIFY(r.w->isVisible());
    }

    void fileMenuEndsWithQuitWhichRunsTheClosingPrompts() {
        Rig r;
        QVERIFY(r.load());
        QMenu* file = r.w->findChild<QMenu*>(QStringLiteral("load_files"));
        QVERIFY(file);
        QList<QAction*> items;
        for (QAction* a : file->actions())
            if (!a->isSeparator()) items << a;
        QCOMPARE(items.size(), 3);
        QCOMPARE(items.back()->text(), QStringLiteral("Quit"));
        QCOMPARE(items.back()->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Q));
        // Cancel keeps the window; OK, then No to saving, closes it unsaved.
        r.messages.answers = {Answer::Cancel};
        items.back()->trigger();
        QCOMPARE(r.messages.shown.size(), size_t(1));
        QCOMPARE(r.messages.shown[0].title, QStringLiteral("Quit?"));
        QVERIFY(r.w->isVisible());
        r.messages.answers = {Answer::OK, Answer::No};
        items.back()->trigger();
        QCOMPARE(r.messages.shown.size(), size_t(3));
        QCOMPARE(r.messages.shown[2].text, QStringLiteral("Save changes?"));
        QVERIFY(!r.w->isVisible());
    }
};

QTEST_MAIN(TestMainWindow)
#include "tst_main_window.moc"
