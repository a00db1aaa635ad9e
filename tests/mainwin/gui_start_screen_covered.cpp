// Every screen's panel in the main window (offscreen) covers the start screen under it:
// the logo and the version and copyright line do not show at any panel's edge.

#include "common/ui/window.h"

#include "session/session.h"
#include "mainwin/ui/main_window.h"
#include "pool/players.h"
#include "tools/makepool/pool_gen.h"

#include <QApplication>
#include <QLabel>
#include <gtest/gtest.h>

using namespace o97;

namespace {

// The part of a label that shows: a picture's rectangle, or the text's own rectangle.
QRect shown_part(const QLabel* l, QWidget* window) {
    QRect r(l->mapTo(window, QPoint(0, 0)), l->size());
    if (l->pixmap().isNull()) {
        const int w = l->fontMetrics().horizontalAdvance(l->text());
        r = QRect(r.center().x() - w / 2, r.top(), w, r.height());
    }
    return r;
}

TEST(StartScreen, EveryPanelCoversTheLogoAndTheVersionLine) {
    testing_support::WindowFixture f;
    poolgen::Options o;
    o.players = 3;
    o.paid_rate = 1.0;
    o.weeks = {9};
    QString error;
    ASSERT_TRUE(poolgen::make_pool(f.s, o, &error)) << error.toStdString();
    f.open();
    f.w->show();
    QApplication::processEvents();
    f.w->week_selected(9);
    const QLabel* logo = f.w->findChild<QLabel*>(QStringLiteral("Oddsmith97Logo_lbl"));
    const QLabel* version = f.w->findChild<QLabel*>(QStringLiteral("Oddsmithcpyrt_lbl"));
    ASSERT_TRUE(logo && version);
    ASSERT_TRUE(logo->isVisible() && version->isVisible());
    int panels = 0;
    for (int n : {0, 1, 2, 3, 4, 5, 7, 8, 9}) {
        f.w->run_screen_in_window(n);
        QApplication::processEvents();
        ScreenPanel* pn = f.w->panel(n);
        ASSERT_NE(pn, nullptr) << n;
        ASSERT_TRUE(pn->isVisible()) << n;
        ++panels;
        const QRect covered(pn->mapTo(f.w.get(), QPoint(0, 0)), pn->size());
        for (const QLabel* l : {logo, version})
            EXPECT_TRUE(covered.contains(shown_part(l, f.w.get())))
                << pn->objectName().toStdString() << " leaves " << l->objectName().toStdString() << " showing: panel "
                << covered.x() << "," << covered.y() << " " << covered.width() << "x" << covered.height() << ", label "
                << shown_part(l, f.w.get()).x() << " " << shown_part(l, f.w.get()).width();
    }
    EXPECT_EQ(panels, 9);
}

}  // namespace
