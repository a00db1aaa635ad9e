// The widget forms of the seams: the gauge window, message boxes, the pointer, the screen
// depth, the font substitutions and the background picture; and the grid's colours from
// one view to the next.

#include "platform/ui/gauge_window.h"
#include "platform/ui/grid.h"
#include "platform/ui/panel.h"
#include "platform/ui/qt_platform.h"
#include "season/bundled.h"

#include <QAbstractButton>
#include <QPushButton>
#include <QFile>
#include <QGuiApplication>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

using namespace o97;

// Drives the widgets behind the platform seams as a user or caller would and checks what can be
// seen of them: geometry, flags, texts, grabbed pixels, paint events and the application's
// override cursor. Message boxes block their caller, so a helper is armed beforehand and answers
// from a timer while the box is open. The cases share one application, and with it one stack of
// override cursors, so a case that makes the pointer busy has to restore it before it ends.
Q_DECLARE_METATYPE(o97::Buttons)
Q_DECLARE_METATYPE(o97::Answer)
Q_DECLARE_METATYPE(o97::Icon)

namespace {

// Clicks the button of the next modal message box that `which` picks, remembering the box.
struct BoxAnswerer {
    // What the last answered box showed, copied out while it was still open.
    QString title, text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
    // Written only when the box has a default button; otherwise the value of the box before stays,
    // so a caller that reuses this object resets it.
    QMessageBox::StandardButton default_button = QMessageBox::NoButton;
    // Must be called before the box is opened: the zero timer fires once the box's own event loop
    // runs. This object has to outlive the timer, which holds a bare pointer to it.
    void arm(QMessageBox::StandardButton which, int key = 0) {
        QTimer::singleShot(0, [this, which, key] { answer(which, key); });
    }
    // A nonzero key is sent to the box and `which` is then ignored. Without a key, `which` must be
    // one of the box's buttons, since QMessageBox::button gives null for others.
    void answer(QMessageBox::StandardButton which, int key) {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) {
            // No box is up yet, so try again in 10 ms; the retries go on until one appears.
            QTimer::singleShot(10, [this, which, key] { answer(which, key); });
            return;
        }
        // Everything is read before the click, as answering ends the box and its caller may then
        // destroy it.
        title = box->windowTitle();
        text = box->text();
        icon = box->icon();
        buttons = box->standardButtons();
        if (box->defaultButton()) default_button = box->standardButton(box->defaultButton());
        if (key) QTest::keyClick(box, Qt::Key(key));
        else box->button(which)->click();
    }
};

}  // namespace

// QtTest runs each private slot as a test of its own, and feeds a slot from the one of the same
// name ending in _data.
class TestPlatformUi : public QObject {
    Q_OBJECT

private slots:
    void gaugeWindowShape() {
        QtPointer pointer;
        GaugeWindow g(&pointer);
        QCOMPARE(g.objectName(), QStringLiteral("gauge"));
        QCOMPARE(g.size(), QSize(twips(5415), twips(960)));
        QVERIFY(g.windowFlags() & Qt::FramelessWindowHint);
        // The window types share bits (Qt::Tool contains those of Qt::Dialog and Qt::Popup), so
        // the masked value is compared whole; a plain bit test would also accept a dialog.
        QVERIFY((g.windowFlags() & Qt::WindowType_Mask) == Qt::Tool);  // no task-bar entry
        QVERIFY(!g.isEnabled());
        QCOMPARE(g.cursor().shape(), Qt::WaitCursor);
        QCOMPARE(g.main_panel()->objectName(), QStringLiteral("gauge_main"));
        QCOMPARE(g.main_panel()->geometry(), QRect(0, 0, g.width(), g.height()));
        QCOMPARE(g.meter()->objectName(), QStringLiteral("gauge_meter"));
        QCOMPARE(g.meter()->geometry(), QRect(twips(1290), twips(390), twips(2835), twips(345)));
        QCOMPARE(g.meter()->parentWidget(), g.main_panel());
        QCOMPARE(GaugeWindow::meter_caption(), QStringLiteral("One Moment - Loading Oddsmith 97"));
    }

    // Showing the gauge picks its text from the two flags and lowers them, so a flag counts for
    // one showing. Closing sets the value back to 0 but leaves the pointer busy.
    void gaugeShowPlacesTextsAndHourglass() {
        QtPointer pointer;
        GaugeWindow g(&pointer);
        g.saving_flag = true;
        g.show_gauge();
        QVERIFY(g.isVisible());
        QCOMPARE(g.text(), QStringLiteral("One moment . . . saving data files."));
        QVERIFY(!g.saving_flag);
        QVERIFY(pointer.busy());
        QCOMPARE(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
        const QRect sg = QGuiApplication::primaryScreen()->geometry();
        // Centred on the primary screen, then moved right by twips(250); the height has no such
        // shift.
        QCOMPARE(g.pos(), QPoint(sg.left() + (sg.width() - g.width()) / 2 + twips(250),
                                 sg.top() + (sg.height() - g.height()) / 2));
        // Moves the value off 0 so that the reset by close_gauge can be seen.
        g.adv_gauge(40);
        g.close_gauge();
        QVERIFY(!g.isVisible());
        QCOMPARE(g.value(), 0);
        QVERIFY(pointer.busy());  // the caller restores the pointer
        // Shown again with no flag raised.
        g.show_gauge();
        QCOMPARE(g.text(), QStringLiteral("One moment . . . calculating new data."));
        QCOMPARE(g.value(), 0);
        // With both flags raised the loading text wins, and both are lowered, so the saving text
        // does not turn up at the next showing.
        g.loading_flag = true;
        g.saving_flag = true;
        g.show_gauge();
        QCOMPARE(g.text(), QStringLiteral("One moment . . . loading data files."));
        QVERIFY(!g.loading_flag && !g.saving_flag);
        g.close_gauge();
        // The override cursor belongs to the whole application, and pointerSetsAndRestoresOnce
        // begins by requiring that there is none.
        pointer.set_busy(false);
        QVERIFY(QApplication::overrideCursor() == nullptr);
    }

    // The sum is held at 100: 95 + 10 gives 100, not 105, and a further advance changes nothing.
    // 98 + 2 reaches the limit exactly, while 97 + 2 stays 99. The gauge also works here with no
    // pointer object.
    void gaugeBarStopsAt100() {
        GaugeWindow g(nullptr);
        g.show_gauge();
        g.set_value(95);
        g.adv_gauge(10);
        QCOMPARE(g.value(), 100);
        g.adv_gauge(10);
        QCOMPARE(g.value(), 100);
        g.set_value(98);
        g.adv_gauge(2);
        QCOMPARE(g.value(), 100);
        g.set_value(97);
        g.adv_gauge(2);
        QCOMPARE(g.value(), 99);
        g.close_gauge();
    }

    void gaugeDrawsItsState() {
        GaugeWindow g(nullptr);
        g.show_gauge();
        g.set_text(QStringLiteral("Loading Pool Data"));
        // Half full, so the end of the filled part lies far from both columns sampled below, the
        // fourth from the left and the fourth from the right.
        g.set_value(50);
        const QImage meter = g.meter()->grab().toImage();
        const int y = meter.height() / 2;
        // Filled on the left in the flood colour, empty near the right edge.
        QCOMPARE(meter.pixelColor(3, y), QColor(0, 0, 128));
        QVERIFY(meter.pixelColor(meter.width() - 4, y) != QColor(0, 0, 128));
        // The text is drawn in black on the main panel, above the bar.
        const QImage face = g.main_panel()->grab().toImage();
        // Looks for a single black pixel in the rows above twips(390), the top of the meter, and
        // stops at the first one found.
        bool black = false;
        for (int yy = 0; yy < twips(390) && !black; ++yy)
            for (int x = 0; x < face.width() && !black; ++x) black = face.pixelColor(x, yy) == QColor(Qt::black);
        QVERIFY(black);
        g.close_gauge();
    }

    // Hundreds of advances in a burst (the start-up's) are drawn at most once a screen
    // refresh; the last state is drawn when window events next run, text changes included.
    void gaugeDrawsBurstsOnceAFrame() {
        GaugeWindow g(nullptr);
        // Notes the gauge's state at the moment of each paint event. It watches just the meter and
        // the main panel, so whatever is not the meter is the main panel.
        struct PaintLog : QObject {
            GaugeWindow* g;
            std::vector<int> meter_values;
            std::vector<QString> main_texts;
            explicit PaintLog(GaugeWindow* w) : g(w) {}
            bool eventFilter(QObject* o, QEvent* e) override {
                if (e->type() == QEvent::Paint) {
                    if (o == g->meter()) meter_values.push_back(g->value());
                    else main_texts.push_back(g->text());
                }
                // False lets the event go on to the widget, which still paints itself.
                return false;
            }
        } log(&g);
        g.meter()->installEventFilter(&log);
        g.main_panel()->installEventFilter(&log);
        g.show_gauge();
        // Paint events are only dependable once the window is exposed; those of the showing itself
        // are cleared below, before the counting starts.
        QVERIFY(QTest::qWaitForWindowExposed(&g));
        QTest::qWait(20);  // past a refresh: the next change is drawn at once
        log.meter_values.clear();
        log.main_texts.clear();
        g.adv_gauge(1);
        // No events were run since the advance, so this paint took place inside adv_gauge.
        QCOMPARE(log.meter_values, std::vector<int>{1});
        // The value goes from 1 to 100 within the first 99 advances and stays there for the rest.
        for (int i = 0; i < 300; ++i) g.adv_gauge(1);
        g.set_text(QStringLiteral("Loading Pool Data"));
        QVERIFY(log.meter_values.size() < 10);
        // Lets the drawing held back during the burst take place; the checks after it look at the
        // last paint of each panel, which must show the final state.
        QCoreApplication::processEvents();
        QVERIFY(!log.main_texts.empty());
        QCOMPARE(log.main_texts.back(), QStringLiteral("Loading Pool Data"));
        QCOMPARE(log.meter_values.back(), 100);
        // A change that leaves the drawing as it is draws nothing.
        const size_t paints = log.meter_values.size();
        // Waits past a refresh again, so that the missing paint is due to the value staying at 100
        // and not to the limit on drawing.
        QTest::qWait(20);
        g.adv_gauge(5);
        QCOMPARE(log.meter_values.size(), paints);
        g.close_gauge();
    }

    void messageBoxes_data() {
        // The names and types here must match the QFETCH lines of messageBoxes. Buttons and Answer
        // can be columns because they are declared as metatypes above.
        QTest::addColumn<Buttons>("set");
        QTest::addColumn<int>("click");
        QTest::addColumn<Answer>("answer");
        // The exact set of buttons as one combined value, so a button too many fails just as a
        // missing one does.
        QTest::addColumn<int>("buttons");
        QTest::newRow("OK") << Buttons::OK << int(QMessageBox::Ok) << Answer::OK << int(QMessageBox::Ok);
        QTest::newRow("OK/Cancel: OK") << Buttons::OKCancel << int(QMessageBox::Ok) << Answer::OK
                                       << int(QMessageBox::Ok | QMessageBox::Cancel);
        QTest::newRow("OK/Cancel: Cancel") << Buttons::OKCancel << int(QMessageBox::Cancel) << Answer::Cancel
                                           << int(QMessageBox::Ok | QMessageBox::Cancel);
        QTest::newRow("Yes/No: Yes") << Buttons::YesNo << int(QMessageBox::Yes) << Answer::Yes
                                     << int(QMessageBox::Yes | QMessageBox::No);
        QTest::newRow("Yes/No: No") << Buttons::YesNo << int(QMessageBox::No) << Answer::No
                                    << int(QMessageBox::Yes | QMessageBox::No);
        QTest::newRow("Yes/No/Cancel: Cancel") << Buttons::YesNoCancel << int(QMessageBox::Cancel) << Answer::Cancel
                                               << int(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        QTest::newRow("Retry/Cancel: Retry") << Buttons::RetryCancel << int(QMessageBox::Retry) << Answer::Retry
                                             << int(QMessageBox::Retry | QMessageBox::Cancel);
        QTest::newRow("Retry/Cancel: Cancel") << Buttons::RetryCancel << int(QMessageBox::Cancel) << Answer::Cancel
                                              << int(QMessageBox::Retry | QMessageBox::Cancel);
    }
    void messageBoxes() {
        QFETCH(Buttons, set);
        QFETCH(int, click);
        QFETCH(Answer, answer);
        QFETCH(int, buttons);
        QtMessages m;
        BoxAnswerer a;
        // Armed first, because ask returns only after the box has been answered.
        a.arm(QMessageBox::StandardButton(click));
        const Answer got = m.ask(QStringLiteral("Close Oddsmith 97?"), set, Icon::Question, QStringLiteral("Quit?"));
        QCOMPARE(got, answer);
        QCOMPARE(a.text, QStringLiteral("Close Oddsmith 97?"));
        QCOMPARE(a.title, QStringLiteral("Quit?"));
        QCOMPARE(int(a.buttons), buttons);
        QCOMPARE(a.icon, QMessageBox::Question);
    }

    void messageBoxIconsTitleAndDefault() {
        const std::pair<Icon, QMessageBox::Icon> icons[] = {
            {Icon::None, QMessageBox::NoIcon},         {Icon::Exclamation, QMessageBox::Warning},
            {Icon::Question, QMessageBox::Question},   {Icon::Information, QMessageBox::Information},
            {Icon::Critical, QMessageBox::Critical},
        };
        for (const auto& [icon, qt] : icons) QCOMPARE(message_icon(icon), qt);
        // The title is shown as given: a single blank stays a blank; the first button is the default.
        QtMessages m;
        BoxAnswerer a;
        a.arm(QMessageBox::Yes);
        m.ask(QStringLiteral("No disk in drive a:"), Buttons::YesNo, Icon::Exclamation, QStringLiteral(" "));
        QCOMPARE(a.title, QStringLiteral(" "));
        QCOMPARE(a.default_button, QMessageBox::Yes);
        // The caller's default button: Cancel and No as defaults; one the box lacks gives
        // the first button again.
        const std::tuple<Buttons, Answer, QMessageBox::StandardButton> defaults[] = {
            {Buttons::OKCancel, Answer::Cancel, QMessageBox::Cancel},
            {Buttons::YesNo, Answer::No, QMessageBox::No},
            {Buttons::YesNo, Answer::Retry, QMessageBox::Yes},
        };
        // The third row asks for Retry on a Yes/No box, which has no such button, and so expects
        // Yes.
        for (const auto& [set, def, want] : defaults) {
            a.arm(QMessageBox::StandardButton(int(want)));
            // Cleared each time round, so that a box without a default cannot pass on the value of
            // the box before.
            a.default_button = QMessageBox::NoButton;
            m.ask(QStringLiteral("Print?"), set, Icon::Question, QStringLiteral("Print?"), def);
            QCOMPARE(a.default_button, want);
        }
        // Escape on a box of one button answers with it.
        a.arm(QMessageBox::Ok, Qt::Key_Escape);
        // The key is what answers here; the button given to arm is not clicked. The default title
        // comes out as the program's name.
        QCOMPARE(m.ask(QStringLiteral("x"), Buttons::OK, Icon::None, kDefaultTitle), Answer::OK);
        QCOMPARE(a.title, QStringLiteral("Oddsmith97"));
        // A box closed with no button counts as its cancelling one.
        QCOMPARE(answer_for(Buttons::OKCancel, QMessageBox::NoButton), Answer::Cancel);
        // Without a Cancel button, No is the cancelling answer, and a box with OK alone can only
        // give OK.
        QCOMPARE(answer_for(Buttons::YesNo, QMessageBox::NoButton), Answer::No);
        QCOMPARE(answer_for(Buttons::OK, QMessageBox::NoButton), Answer::OK);
    }

    void pointerSetsAndRestoresOnce() {
        QtPointer p;
        QVERIFY(QApplication::overrideCursor() == nullptr);
        p.set_busy(true);
        // Qt keeps override cursors on a stack. A second push here would leave one behind after
        // the single restore below.
        p.set_busy(true);
        QCOMPARE(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
        p.set_busy(false);
        QVERIFY(QApplication::overrideCursor() == nullptr);
        p.set_busy(false);  // restoring twice takes nothing of anybody else's
        QVERIFY(QApplication::overrideCursor() == nullptr);
    }

    void depthOfThePrimaryScreen() {
        QtDepth d;
        // The whole depth is reported as bits per pixel with one plane, so the product of the two
        // is the screen's depth.
        QCOMPARE(d.bits_per_pixel(), QGuiApplication::primaryScreen()->depth());
        QCOMPARE(d.planes(), 1);
    }

    void fontSubstitutions() {
        install_font_substitutions();
        // The faces actually drawn.
        QCOMPARE(QFontInfo(QFont(QStringLiteral("MS Sans Serif"))).family(), QStringLiteral("Liberation Sans"));
        QCOMPARE(QFontInfo(QFont(QStringLiteral("MS Serif"))).family(), QStringLiteral("Liberation Serif"));
    }

    void backgroundPicture() {
        QTemporaryDir dir;
        QVERIFY(load_background_picture(dir.path()).isNull());  // missing: no picture
        {
            // The inner block closes the file, and so writes out its bytes, before the loader
            // opens it.
            QFile f(dir.filePath(QStringLiteral("texture.rle")));
            QVERIFY(f.open(QIODevice::WriteOnly));
            // Starts with the bitmap signature, so a check of the first two bytes alone would not
            // turn it down.
            f.write("BM this is not a bitmap at all");
        }
        QVERIFY(load_background_picture(dir.path()).isNull());  // unreadable: no picture
        // The bundled texture, a run-length-encoded bitmap (compression 1, RLE8).
        init_bundled_resources();
        // QFile::copy does not overwrite, so the damaged file has to go first.
        QFile::remove(dir.filePath(QStringLiteral("texture.rle")));
        QVERIFY(QFile::copy(QStringLiteral(":/season/texture.rle"), dir.filePath(QStringLiteral("texture.rle"))));
        QFile f(dir.filePath(QStringLiteral("texture.rle")));
        QVERIFY(f.open(QIODevice::ReadOnly));
        // 34 bytes reach just past the four-byte compression field at offset 30, whose low byte is
        // compared below. This makes sure the picture loaded really is a compressed one.
        const QByteArray head = f.read(34);
        QCOMPARE(head.left(2), QByteArray("BM"));
        QCOMPARE(int(head[30]), 1);
        const QImage img = load_background_picture(dir.path());
        QVERIFY(!img.isNull());
        QVERIFY(img.width() > 0 && img.height() > 0);
    }

    // A cell that a view coloured (by show_view or by fill) is back in its plain style
    // (heading grey in the fixed row and column, the grid's background elsewhere, black
    // text) when the next view is shown alone; the other cells keep theirs.
    void gridShowsEachViewInItsOwnColours() {
        FlexGrid g(QStringLiteral("g"), nullptr);
        g.set_dims(3, 3);
        g.set_fixed(1, 1);
        ViewGrid coloured;
        coloured.rows = {{"#", "a", "b"}, {"1", "x", "y"}, {"2", "z", "w"}};
        // Keys are row, then column: this is a body cell, the next is in the fixed heading row,
        // and the last colours text instead of background.
        coloured.cell_back[{1, 1}] = Rgb{255, 0, 0};
        coloured.cell_back[{0, 2}] = Rgb{0, 255, 0};
        coloured.cell_fore[{2, 2}] = Rgb{0, 0, 255};
        // One row shorter than the coloured view and without colours, so row 2 of the grid is left
        // with nothing to show.
        ViewGrid plain;
        plain.rows = {{"#", "a", "b"}, {"1", "x", "y"}};
        const QColor grey(192, 192, 192);
        // Both ways of colouring are tried on the same grid; the second round starts from what the
        // plain view left behind.
        for (bool by_fill : {false, true}) {
            if (by_fill) g.fill(coloured);
            else g.show_view(coloured);
            QCOMPARE(g.item(1, 1)->background().color(), QColor(255, 0, 0));
            QCOMPARE(g.item(0, 2)->background().color(), QColor(0, 255, 0));
            QCOMPARE(g.item(2, 2)->foreground().color(), QColor(0, 0, 255));
            // A cell the view gives no colour keeps the plain background even while its neighbours
            // are coloured.
            QCOMPARE(g.item(2, 1)->background().color(), QColor(Qt::white));
            g.show_view(plain);
            QCOMPARE(g.item(1, 1)->background().color(), QColor(Qt::white));
            QCOMPARE(g.item(0, 2)->background().color(), grey);
            QCOMPARE(g.item(2, 2)->foreground().color(), QColor(Qt::black));
            QCOMPARE(g.item(2, 2)->background().color(), QColor(Qt::white));
            QCOMPARE(g.item(2, 0)->background().color(), grey);
            // Row 2 is still in the grid after the shorter view, but its old text "w" is gone.
            QCOMPARE(g.text(2, 2), QString());
        }
    }
};

// The test class is defined in this source file, so the moc output has to be included after it;
// without that its meta-object would be undefined.
QTEST_MAIN(TestPlatformUi)
#include "tst_platform_ui.moc"
