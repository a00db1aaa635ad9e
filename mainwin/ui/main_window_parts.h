#pragma once
// What the main window's files share: its colours, the toolbars' buttons, the screens'
// titles and names, the pool toolbar's measures, the client area and the week selector.

#include "mainwin/ui/artwork.h"
#include "platform/ui/grid.h"
#include "platform/ui/panel.h"

#include <QColor>
#include <QComboBox>
#include <QFontMetrics>
#include <QLabel>
#include <QListView>
#include <QPaintEvent>
#include <QPainter>
#include <QPixmap>
#include <QWidget>
#include <algorithm>

namespace o97::main_window_parts {


const QColor kWindowBack = from_bgr(0x00BFFFFF);    // pale yellow
const QColor kPickLabel = from_bgr(0x00404080);     // pool captions at rest
const QColor kPickLabelLit = from_bgr(0x000000FF);  // red: the screen shown
const QColor kFinalMsg = from_bgr(0x000000C0);
const QColor kSelectorBack = from_bgr(0x00000080);  // dark red

struct HandicapButtonDef {
    int screen;
    const char* sel;
    const char* hlt;
    int left;  // twips
    Glyph glyph;
    const char* caption;
};
const HandicapButtonDef kHandicapButtons[] = {
    {0, "spread_sel", "spread_hlt", 720, Glyph::Spread, "Spread"},
    {1, "stand_sel", "stand_hlt", 1965, Glyph::Standings, "Standings"},
    {2, "score_sel", "score_hlt", 3210, Glyph::Scores, "Scores"},
    {3, "rank_sel", "rank_hlt", 5565, Glyph::Rankings, "Rankings"},
    {4, "match_sel", "match_hlt", 6810, Glyph::Matchups, "Matchups"},
    {5, "picks_sel", "picks_hlt", 8055, Glyph::Picks, "Picks"},
};
constexpr int kHandicapTop = 45;  // twips

struct PoolButtonDef {
    int screen;
    const char* sel;
    const char* hlt;
    int label;  // pick_lbl index
    Glyph glyph;
    const char* caption;
};
const PoolButtonDef kPoolButtons[] = {
    {6, "enter_sel", "enter_hlt", 0, Glyph::Enter, "Enter  Pool Picks"},
    {7, "week_sel", "week_hlt", 1, Glyph::Players, "Player Summaries"},
    {8, "monday_sel", "monday_hlt", 2, Glyph::Monday, "Monday Matchups"},
    {9, "season_sel", "season_hlt", 3, Glyph::Season, "Weekly Summaries"},
    {11, "manager_sel", "manager_hlt", 5, Glyph::Manager, "Manage the Pool"},
};
// What a screen is called in the View menu and by a screen reader, by screen number.
struct ScreenTitle {
    int screen;
    const char* title;
    int shortcut;  // the View menu's key with Ctrl; 0 for none
};
const ScreenTitle kScreenTitles[] = {
    {0, "Spread", Qt::Key_1},           {1, "Standings", Qt::Key_2},
    {2, "Scores", Qt::Key_3},           {3, "Rankings", Qt::Key_4},
    {4, "Matchups", Qt::Key_5},         {5, "Picks", Qt::Key_6},
    {6, "Enter Pool Picks", Qt::Key_7}, {7, "Player Summaries", Qt::Key_8},
    {8, "Monday Matchups", Qt::Key_9},  {9, "Weekly Summaries", Qt::Key_0},
    {11, "Manage the Pool", Qt::Key_M}, {12, "Team schedules", 0},
};
// A panel's name for a screen reader, where the panel gives itself none.
const char* const kPanelNames[] = {"Teams against the spread", "Standings", "Scores and odds", "Power rankings",
                                   "Matchups", "Power picks", "Enter Pool Picks", "Player Summaries",
                                   "Monday Matchups", "Weekly Summaries", "", "Manage the Pool", "Team schedules"};

constexpr int kOfficeTop = 5760, kOfficeWidth = 6975, kOfficeHeight = 585;  // twips
constexpr int kPoolSlot = 1395;  // twips per button and caption

// The window's client area: the background colour with the background picture over it.
class Backdrop : public QWidget {
public:
    explicit Backdrop(QWidget* parent) : QWidget(parent) { setObjectName(QStringLiteral("Buttons_client")); }
    void set_picture(const QImage& img) {
        picture_ = img;
        tile_ = img.isNull() ? QPixmap() : QPixmap::fromImage(img);
        update();
    }

protected:
    void paintEvent(QPaintEvent* e) override {
        QPainter p(this);
        p.fillRect(rect(), kWindowBack);
        if (picture_.isNull()) return;
        // The picture is a texture: it repeats from the top-left corner across the window.
        // It is laid in bands of fewer than 96 device rows, which Qt fills on this thread;
        // a taller fill would start Qt's painting threads (seven at the first drawing).
        const QRect area = e->rect() & rect();
        const int band = std::max(1, int(64 / devicePixelRatioF()));
        const int tile_width = std::max(1, int(tile_.width() / tile_.devicePixelRatio()));
        const int tile_height = std::max(1, int(tile_.height() / tile_.devicePixelRatio()));
        for (int y = area.top(); y <= area.bottom(); y += band) {
            const QRect strip(area.left(), y, area.width(), std::min(band, area.bottom() + 1 - y));
            p.drawTiledPixmap(strip, tile_, QPoint(strip.left() % tile_width, y % tile_height));
        }
    }

private:
    QImage picture_;
    QPixmap tile_;
};

// The week selector: dark red with white bold text in a black border (greyed when
// disabled), drawn here: a style sheet would bring the style-sheet machinery into the
// start-up for this one box.
class WeekSelector : public QComboBox {
public:
    explicit WeekSelector(QWidget* parent) : QComboBox(parent) {
        // The list drops down in the same colours, the chosen week inverted.
        QPalette pal = view()->palette();
        pal.setColor(QPalette::Base, kSelectorBack);
        pal.setColor(QPalette::Window, kSelectorBack);
        pal.setColor(QPalette::Text, Qt::white);
        pal.setColor(QPalette::Highlight, Qt::white);
        pal.setColor(QPalette::HighlightedText, kSelectorBack);
        view()->setPalette(pal);
    }
    QSize sizeHint() const override {
        const QFontMetrics fm(font());
        return QSize(QComboBox::sizeHint().width(), fm.height() + 2 * kSelectorEdge + 5);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        const bool on = isEnabled();
        const QColor ink = on ? QColor(Qt::white) : QColor(0xe0, 0xe0, 0xe0);
        const QColor back = on ? kSelectorBack : QColor(0xa0, 0x80, 0x80);
        p.fillRect(rect(), back);
        p.setPen(Qt::black);
        p.drawRect(rect().adjusted(0, 0, -1, -1));
        // The drop-down arrow in a darker box of its own at the right.
        const int box = height() - 2 * kSelectorEdge;
        const QRect arrow(width() - kSelectorEdge - box, kSelectorEdge, box, box);
        p.fillRect(arrow, back.darker(125));
        p.setPen(back.darker(200));
        p.drawLine(arrow.topLeft(), arrow.bottomLeft());
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(ink.darker(115));
        const QPointF c = QRectF(arrow).center();
        p.drawPolygon(QPolygonF({c + QPointF(-4, -2), c + QPointF(4, -2), c + QPointF(0, 2.5)}));
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setPen(ink);
        p.setFont(font());
        p.drawText(QRect(kSelectorEdge + 4, 0, arrow.left() - kSelectorEdge - 4, height()),
                   Qt::AlignLeft | Qt::AlignVCenter, currentText());
        if (hasFocus()) {
            // The keyboard focus: the border turns gold, as the focus ring of a picture button.
            p.setPen(QPen(QColor(0xff, 0xd7, 0x00), 2));
            p.setBrush(Qt::NoBrush);
            p.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
        }
    }

private:
    static constexpr int kSelectorEdge = 1;  // the black border, in pixels
};

// A toolbar button is announced by its caption; its highlighted picture says that the
// screen is shown.
template <class Button>
void name_toolbar_button(Button& b, const QString& caption) {
    b.sel->setAccessibleName(caption);
    b.hlt->setAccessibleName(caption + QStringLiteral(", shown"));
    b.hlt->set_lit(true);
}

inline void set_label_colour(QLabel* l, const QColor& c) {
    QPalette pal = l->palette();
    pal.setColor(QPalette::WindowText, c);
    l->setPalette(pal);
}

}  // namespace o97::main_window_parts
