// The print dialog on the main window: its boxes and buttons, File / Print, Print with the
// system dialog scripted, Cancel, Preview.

#include "common/ui/window.h"
#include "print/ui/print_form.h"
#include "support_pdf.h"

#include "session/session.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

using namespace o97;
using namespace o97::testing_support;

namespace {

struct PrintFormTest : ::testing::Test {
    WindowFixture f;
    RecordingPrinter printer;
    PrintAll* print_all = nullptr;

    void SetUp() override {
        f.printer_output = &printer;
        f.open();
        print_all = &f.print_all();
    }
    void TearDown() override { f.w.reset(); }
    void choose_week(int k) { f.w->week_selected(k); }
    QAction* print_action() { return f.w->findChild<QAction*>(QStringLiteral("Print")); }
    PrintForm* form() { return print_all->form(); }
    QCheckBox* box(int n) { return form()->box(n); }
};

QString accessible_name(QWidget* w) {
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
    return a ? a->text(QAccessible::Name) : QString();
}

}  // namespace

TEST_F(PrintFormTest, FilePrintOpensTheDialogNotModalWithItsBoxesInTwoColumns) {
    choose_week(9);
    f.w->run_screen_in_window(0);
    ASSERT_TRUE(print_action()->isEnabled());
    EXPECT_EQ(print_action()->shortcut(), QKeySequence(QKeySequence::Print));
    print_action()->trigger();
    ASSERT_NE(form(), nullptr);
    EXPECT_TRUE(form()->isVisible());
    EXPECT_FALSE(form()->isModal());
    EXPECT_EQ(form()->windowTitle(), QStringLiteral("Print"));
    EXPECT_EQ(form()->objectName(), QStringLiteral("print_form"));
    const struct {
        int n;
        const char* caption;
    } boxes[] = {{5, "  Vs. Spread"}, {6, "  Standings"}, {7, "  Scores/Odds"}, {8, "  Rankings"},
                 {9, "  Matchups"},   {3, "  Season"},    {0, "  Power Picks"}, {1, "  Player's Picks"},
                 {4, "  All Picks"},  {2, "  Monday"},    {11, "  Winners"}};
    // The words as shown (the letter of each one's Alt key marked), every key a letter of its own.
    const auto words = [](QAbstractButton* b) { return QString(b->text()).remove(QLatin1Char('&')); };
    QString keys;
    for (auto* b : form()->findChildren<QAbstractButton*>()) {
        const int at = b->text().indexOf(QLatin1Char('&'));
        ASSERT_GE(at, 0) << b->objectName().toStdString();
        EXPECT_FALSE(keys.contains(b->text()[at + 1].toLower())) << b->text().toStdString();
        keys += b->text()[at + 1].toLower();
    }
    for (const auto& b : boxes) {
        QCheckBox* cb = form()->findChild<QCheckBox*>(QStringLiteral("printchk(%1)").arg(b.n));
        ASSERT_NE(cb, nullptr) << b.n;
        EXPECT_EQ(words(cb), QString::fromLatin1(b.caption));
        EXPECT_EQ(accessible_name(cb), QString::fromLatin1(b.caption).trimmed());
    }
    // Left column 5, 6, 7, 8, 9, 3; right column 0, 1, 4, 2, 11.
    EXPECT_LT(box(5)->x(), box(0)->x());
    EXPECT_LT(box(9)->y(), box(3)->y());
    EXPECT_EQ(box(4)->y(), box(7)->y());
    EXPECT_EQ(words(form()->findChild<QPushButton*>(QStringLiteral("print_okbtn"))), QStringLiteral("Print"));
    EXPECT_EQ(words(form()->findChild<QPushButton*>(QStringLiteral("print_cancelbtn"))), QStringLiteral("Cancel"));
    EXPECT_EQ(accessible_name(form()->preview_button()), QStringLiteral("Preview"));
    EXPECT_TRUE(box(5)->isChecked());
    EXPECT_TRUE(f.w->isEnabled());  // the main window stays usable
}

TEST_F(PrintFormTest, PrintShowsThePagesScreensAndLeavesTheLastShown) {
    choose_week(9);
    f.w->run_screen_in_window(1);
    print_all->open();
    box(6)->setChecked(false);
    box(0)->setChecked(true);
    box(5)->setChecked(true);
    form()->print_button()->click();
    EXPECT_FALSE(form()->isVisible());  // hidden, still loaded
    EXPECT_EQ(printer.dialogs, 1);
    ASSERT_EQ(printer.jobs.size(), 2u);
    EXPECT_EQ(printer.jobs[0].texts[1].text, QStringLiteral("NFL Office Pool Picks - Week 10"));
    EXPECT_EQ(printer.jobs[1].texts[1].text, QStringLiteral("Teams vs. Spread - Week 10"));
    EXPECT_EQ(f.s.cur_screen, 0);
    EXPECT_TRUE(f.w->panel(0)->isVisible());
    EXPECT_FALSE(f.w->panel(1)->isVisible());
    // The next use keeps the loaded dialog and sets its boxes for the screen now shown.
    PrintForm* loaded = form();
    print_all->open();
    EXPECT_EQ(form(), loaded);
    EXPECT_TRUE(box(5)->isChecked());
    EXPECT_FALSE(box(0)->isChecked());
}

TEST_F(PrintFormTest, CancelUnloadsAndTheSystemDialogsCancelPrintsNothing) {
    choose_week(9);
    f.w->run_screen_in_window(3);
    print_all->open();
    form()->cancel_button()->click();
    EXPECT_EQ(form(), nullptr);
    EXPECT_EQ(printer.dialogs, 0);

    print_all->open();
    ASSERT_NE(form(), nullptr);
    EXPECT_TRUE(box(8)->isChecked());
    printer.answers = {false};
    form()->print_button()->click();
    EXPECT_EQ(printer.dialogs, 1);
    EXPECT_TRUE(printer.jobs.empty());
    EXPECT_TRUE(print_all->last_outcome().cancelled);
    EXPECT_FALSE(f.hp.pointer.busy);

    // Nothing ticked: the message, and no system dialog.
    print_all->open();
    box(8)->setChecked(false);
    form()->print_button()->click();
    ASSERT_FALSE(f.hp.messages.shown.empty());
    EXPECT_EQ(f.hp.messages.shown.back().text, QStringLiteral("No Items Selected!"));
    EXPECT_EQ(printer.dialogs, 1);
}

TEST_F(PrintFormTest, DisabledBoxesFollowTheWeek) {
    choose_week(0);
    f.w->run_screen_in_window(0);
    print_all->open();
    EXPECT_FALSE(box(0)->isEnabled());
    EXPECT_FALSE(box(8)->isEnabled());
    EXPECT_TRUE(box(9)->isEnabled());
    form()->cancel_button()->click();
    choose_week(17);
    print_all->open();
    for (int n : {0, 1, 2, 4, 7, 9, 11}) EXPECT_FALSE(box(n)->isEnabled()) << n;
    for (int n : {5, 6, 8}) EXPECT_TRUE(box(n)->isEnabled()) << n;
}

TEST_F(PrintFormTest, PreviewDrawsTheTickedPagesAsOneDocument) {
    choose_week(9);
    f.w->run_screen_in_window(4);
    print_all->open();
    box(6)->setChecked(true);
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("preview.pdf"));
    int previews = 0;
    print_all->set_preview_runner([&](const std::function<void(QPrinter&)>& paint) {
        ++previews;
        QPrinter pr(QPrinter::HighResolution);
        set_pdf_output(pr, file);
        paint(pr);
    });
    form()->preview_button()->click();
    EXPECT_EQ(previews, 1);
    EXPECT_EQ(printer.dialogs, 0);  // nothing reached the printer
    EXPECT_EQ(print_all->last_outcome().printed, (std::vector<int>{6, 9}));
    EXPECT_TRUE(form()->isVisible());  // the dialog waits for Print or Cancel
    EXPECT_GT(QFileInfo(file).size(), 1000);
    // The document is named after its first page, and by the program.
    EXPECT_EQ(pdf_info(file, QStringLiteral("Title")), QStringLiteral("NFL Standings"));
    EXPECT_EQ(pdf_info(file, QStringLiteral("Creator")), QStringLiteral("Oddsmith 97 3.0"));
}

TEST(SystemPrinterTest, ASecondPrintingToFileOffersTheChosenFileAgain) {
    QTemporaryDir dir;
    const QString chosen = dir.filePath(QStringLiteral("week.pdf"));
    SystemPrinter sp;
    set_pdf_output(sp.printer(), chosen);
    // The system dialog answers itself: the file it offers is noted, then Print or Cancel.
    QString offered;
    auto answer = [&](bool print) {
        QTimer::singleShot(0, [&offered, &sp, print] {
            offered = sp.printer().outputFileName();
            if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget())) print ? d->accept() : d->reject();
        });
    };
    answer(true);
    ASSERT_TRUE(sp.choose_printer());
    for (int job = 0; job < 2; ++job) {
        auto target = sp.start_job(QStringLiteral("NFL Scores"));
        ASSERT_NE(target, nullptr);
        EXPECT_TRUE(target->finish());
    }
    EXPECT_TRUE(QFileInfo::exists(dir.filePath(QStringLiteral("week-2.pdf"))));
    for (const char* name : {"week.pdf", "week-2.pdf"}) {
        EXPECT_EQ(pdf_info(dir.filePath(QString::fromLatin1(name)), QStringLiteral("Title")), QStringLiteral("NFL Scores"));
        EXPECT_EQ(pdf_info(dir.filePath(QString::fromLatin1(name)), QStringLiteral("Creator")),
                  QStringLiteral("Oddsmith 97 3.0"));
    }
    answer(false);
    EXPECT_FALSE(sp.choose_printer());
    EXPECT_EQ(offered.toStdString(), chosen.toStdString());
}

// The system printer keeps the paper the system gives; on A4 the pages laid out for Letter
// are scaled down to fit: the widest page's text stays a quarter inch (18 pt) inside the
// 595-pt sheet.
TEST(SystemPrinterTest, PagesFitA4) {
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("a4.pdf"));
    SystemPrinter sp;
    set_pdf_output(sp.printer(), file);
    sp.printer().setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
    const PageFit fit = printer_page_fit(sp.printer());
    EXPECT_NEAR(fit.scale, (11906.0 - 720) / 12240.0, 0.002);
    EXPECT_NEAR(fit.width, 12240, 2);
    Season s = season_1997();
    HeadlessPlatform hp;
    Platform p = hp.platform();
    select_week(s, 9);
    QTimer::singleShot(0, [] {
        if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget())) d->accept();
    });
    const PrintOutcome out = print_pages(s, p, sp, {9}, session_shower(s, p));
    ASSERT_EQ(out.printed, std::vector<int>{9});
    const QString bbox = pdf_text(file, {QStringLiteral("-bbox")});
    const QRegularExpression word(QStringLiteral("xMin=\"([0-9.]+)\" yMin=\"[0-9.]+\" xMax=\"([0-9.]+)\""));
    double max_x = 0, min_x = 1e9;
    int words = 0;
    for (auto it = word.globalMatch(bbox); it.hasNext();) {
        const auto m = it.next();
        min_x = std::min(min_x, m.captured(1).toDouble());
        max_x = std::max(max_x, m.captured(2).toDouble());
        ++words;
    }
    ASSERT_GT(words, 100);
    EXPECT_GE(min_x, 18);
    EXPECT_LE(max_x, 595.3 - 18);
    EXPECT_GT(max_x, 540);  // scaled down, not shrunk beyond what is needed
}
