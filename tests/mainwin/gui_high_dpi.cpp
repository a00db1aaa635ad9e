// The program on a screen scaled twice (QT_SCALE_FACTOR=2): the window is twice the size
// in device pixels, its pictures are drawn at twice the resolution rather than enlarged,
// and no label, button or grid cell of any screen shows its text cut off.

#include "common/ui/window.h"
#include "platform/ui/picture_button.h"
#include "platform/ui/grid.h"
#include "mainwin_fixture.h"

#include <QAbstractButton>
#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QtGlobal>
#include <gtest/gtest.h>

namespace {

using namespace o97;

// Before the QApplication exists.
void scale_twice() { qputenv("QT_SCALE_FACTOR", "2"); }
Q_CONSTRUCTOR_FUNCTION(scale_twice)

// The visible texts under root that do not fit their control, as "name: text".
QStringList clipped_texts(QWidget* root) {
    QStringList out;
    for (QLabel* l : root->findChildren<QLabel*>()) {
        if (!l->isVisibleTo(root) || l->text().isEmpty() || !l->pixmap().isNull()) continue;
        const QRect r = l->contentsRect();
        const bool fits = l->wordWrap() ? l->heightForWidth(r.width()) <= r.height()
                                        : l->fontMetrics().horizontalAdvance(l->text()) <= r.width();
        if (!fits) out << l->objectName() + QStringLiteral(": ") + l->text();
    }
    for (QAbstractButton* b : root->findChildren<QAbstractButton*>()) {
        if (!b->isVisibleTo(root) || b->text().isEmpty()) continue;
        if (b->fontMetrics().horizontalAdvance(b->text()) > b->contentsRect().width())
            out << b->objectName() + QStringLiteral(": ") + b->text();
    }
    for (FlexGrid* g : root->findChildren<FlexGrid*>()) {
        if (!g->isVisibleTo(root)) continue;
        for (int r = 0; r < g->rowCount(); ++r)
            for (int c = 0; c < g->columnCount(); ++c) {
                const QTableWidgetItem* it = g->item(r, c);
                if (!it || it->text().trimmed().isEmpty()) continue;
                // A cell without a font of its own draws in the grid's.
                const QVariant font = it->data(Qt::FontRole);
                const QFontMetrics fm(font.isValid() ? font.value<QFont>() : g->font());
                // A text wider than its cell is cut off whatever margins the style draws.
                if (fm.horizontalAdvance(it->text().trimmed()) > g->visualRect(g->model()->index(r, c)).width())
                    out << QStringLiteral("%1(%2,%3): %4").arg(g->objectName()).arg(r).arg(c).arg(it->text());
            }
    }
    return out;
}

struct ScaledWindow : ::testing::Test {
    testing_support::WindowFixture f;
    void SetUp() override {
        ASSERT_EQ(qApp->devicePixelRatio(), 2.0);
        o97test::add_season_pool(f.s, 20);
        f.open();
        f.build_entry_screens();
        f.w->week_selected(9);
    }
};

}  // namespace

TEST_F(ScaledWindow, WindowAndPicturesAreTwiceTheSize) {
    // The layout in logical pixels is the one of a plain screen; the window has twice the pixels.
    const QSize logical(638, 440);
    EXPECT_EQ(f.w->centralWidget()->size(), logical);
    const QPixmap shot = f.w->grab();
    EXPECT_EQ(shot.size(), f.w->size() * 2);

    const auto buttons = f.w->findChildren<PictureButton*>();
    ASSERT_EQ(buttons.size(), 32);  // the toolbars' 22, the entry screen's seven, the pool manager's three
    for (const PictureButton* b : buttons) {
        EXPECT_EQ(b->picture().devicePixelRatio(), 2.0) << b->objectName().toStdString();
        EXPECT_EQ(b->picture().size(), b->size() * 2) << b->objectName().toStdString();
    }
    const QLabel* logo = f.w->findChild<QLabel*>(QStringLiteral("Oddsmith97Logo_lbl"));
    ASSERT_NE(logo, nullptr);
    EXPECT_EQ(logo->pixmap().devicePixelRatio(), 2.0);
    EXPECT_EQ(logo->pixmap().size(), logo->size() * 2);
}

TEST_F(ScaledWindow, NoScreenCutsItsTextOff) {
    EXPECT_EQ(clipped_texts(f.w.get()).join(" | ").toStdString(), "") << "main window";
    for (const auto& [n, factory] : MainWindow::program_panels()) {
        (void)factory;
        if (n != 12) f.w->run_screen_in_window(n);
        EXPECT_EQ(clipped_texts(f.w->panel(n)).join(" | ").toStdString(), "") << "screen " << n;
    }
}
