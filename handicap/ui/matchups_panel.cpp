#include "handicap/ui/matchups_panel.h"

#include "handicap/matchups.h"
#include "session/session.h"

#include <QApplication>
#include <QEvent>
#include <QFont>
#include <QKeyEvent>

namespace o97 {

namespace {

// Layout of matchups_win, in twips.
constexpr int kMatchWidth = 9000;
constexpr int kMargin = 60;
constexpr int kHeadingTop = 45;
constexpr int kLabelHeight = 240;
constexpr int kAnalyzeTop = 300;
constexpr int kAnalyzeWidth = 8580;
constexpr int kAnalyzeHeight = 3600;  // shows box 2 whole at the scroll bar's maximum
constexpr int kBoxHeight = 3000;
constexpr int kBoxLeft = 30;
constexpr int kGridLeft = 30;
constexpr int kGridWidth = 8430;
constexpr int kMatchRowHeight = 240;
constexpr int kMatchGridHeight = 2 * kMatchRowHeight + 30;
constexpr int kScrollWidth = 255;
constexpr int kByesTop = kAnalyzeTop + kAnalyzeHeight + 90;
constexpr int kPromptTop = kByesTop + kLabelHeight + 30;
constexpr int kMatchHeight = kPromptTop + kLabelHeight + 60;

// Layout of schedule_win, in twips.
constexpr int kSchedGridWidth = 4000;
constexpr int kSchedRowHeight = 225;
constexpr int kSchedGridHeight = 17 * kSchedRowHeight + 30;
constexpr int kSchedLeft[2] = {120, 4440};
constexpr int kNameTop = 60;
constexpr int kNameHeight = 300;
constexpr int kSchedHeadingTop = kNameTop + kNameHeight + 30;
constexpr int kSchedGridTop = kSchedHeadingTop + kLabelHeight + 15;
constexpr int kBackWidth = 2100;
constexpr int kBackHeight = 360;
constexpr int kBackTop = kSchedGridTop + kSchedGridHeight + 60;
constexpr int kSchedWidth = kSchedLeft[1] + kSchedGridWidth + 120;
constexpr int kSchedHeight = kBackTop + kBackHeight + 60;

const std::vector<double> kMatchShares = {0.19,  0.06,  0.04,  0.06,  0.063, 0.063, 0.063,
                                          0.063, 0.063, 0.063, 0.063, 0.063, 0.063, 0.063};
const std::vector<double> kSchedShares = {0.12, 0.1, 0.55, 0.23};

void place(QWidget* w, int left, int top, int width, int height) {
    w->setGeometry(twips(left), twips(top), twips(width), twips(height));
}

QFont bold_sans(int points) {
    QFont f(QStringLiteral("MS Sans Serif"));
    f.setPointSize(points);
    f.setBold(true);
    return f;
}

QLabel* make_label(const QString& name, const QString& text, QWidget* parent) {
    auto* l = new QLabel(text, parent);
    l->setObjectName(name);
    l->setFont(bold_sans(8));
    l->setTextFormat(Qt::PlainText);
    return l;
}

void style_grid(FlexGrid* g) {
    g->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    g->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    g->setTextElideMode(Qt::ElideNone);  // a narrow column shows what fits, without "..."
    g->setFrameShape(QFrame::Box);
    g->setLineWidth(1);
}

}  // namespace

// --- matchups_win ----------------------------------------------------------------------

MatchupsPanel::MatchupsPanel(ScreenHost& host, QWidget* parent)
    : ScreenPanel(QStringLiteral("matchups_win"), host, parent) {
    setFixedSize(twips(kMatchWidth), twips(kMatchHeight));
    setFrameShape(QFrame::Panel);
    setFrameShadow(QFrame::Raised);
    setAutoFillBackground(true);

    heading_ = make_label(QStringLiteral("heading_lbl"), kMatchupsHeading, this);
    place(heading_, kMargin + kBoxLeft + kGridLeft, kHeadingTop, kAnalyzeWidth, kLabelHeight);

    analyzedata_ = new QFrame(this);
    analyzedata_->setObjectName(QStringLiteral("analyzedata"));
    analyzedata_->setFrameShape(QFrame::NoFrame);
    place(analyzedata_, kMargin, kAnalyzeTop, kAnalyzeWidth, kAnalyzeHeight);

    for (int i = 0; i < kMatchupBoxes; ++i) {
        auto* box = new QFrame(analyzedata_);
        box->setObjectName(QStringLiteral("MatchUpsBox(%1)").arg(i));
        place(box, kBoxLeft, kBoxHomeTops[i], kAnalyzeWidth, kBoxHeight);
        boxes_[i] = box;
        for (int j = 0; j < kGridsPerBox; ++j) {
            const int g = i * kGridsPerBox + j;
            auto* grid = new FlexGrid(matchup_grid_name(g), box);
            grid->set_dims(2, kMatchupCols);
            grid->set_row_height_twips(kMatchRowHeight);
            grid->set_size_twips(kGridWidth, kMatchGridHeight);
            grid->move(twips(kGridLeft), twips(kGridTop + j * kGridStep));
            grid->set_col_shares(kMatchShares, kGridWidth);
            for (int c = 1; c < kMatchupCols; ++c) grid->set_col_alignment(c, Qt::AlignHCenter);
            style_grid(grid);
            grid->setCursor(Qt::PointingHandCursor);
            grid->setAccessibleName(QStringLiteral("Matchup"));
            // The heading over the grids names each column; each row is its team's.
            grid->set_column_headings(kMatchupsHeading.split(QLatin1Char(' '), Qt::SkipEmptyParts));
            grid->set_row_heading_column(0);
            grid->hide();
            QObject::connect(grid, &QTableWidget::cellClicked, this, [this, g](int, int) { click_matchup(g); });
            grid->installEventFilter(this);  // Enter opens the schedules; the focus scrolls to it
            grids_[g] = grid;
        }
    }

    scroll_ = new QScrollBar(Qt::Vertical, this);
    scroll_->setObjectName(QStringLiteral("matchups_scroll"));
    scroll_->setAccessibleName(QStringLiteral("Scroll the matchups"));
    scroll_->setFocusPolicy(Qt::StrongFocus);  // the arrow and page keys scroll
    place(scroll_, kMargin + kAnalyzeWidth, kAnalyzeTop, kScrollWidth, kAnalyzeHeight);
    scroll_->setRange(0, kScrollMax);
    scroll_->setPageStep(kScrollLarge);
    scroll_->setSingleStep(kScrollSmall);
    QObject::connect(scroll_, &QScrollBar::valueChanged, this, [this](int v) { place_boxes(v); });

    byes_ = make_label(QStringLiteral("byes_lbl"), QString(), this);
    place(byes_, kMargin, kByesTop, kAnalyzeWidth, kLabelHeight);
    prompt_ = make_label(QStringLiteral("prompt_lbl"), kMatchupsPrompt, this);
    prompt_->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    place(prompt_, kMargin, kPromptTop, kAnalyzeWidth, kLabelHeight);
}

void MatchupsPanel::place_boxes(int value) {
    for (int i = 0; i < kMatchupBoxes; ++i) boxes_[i]->move(twips(kBoxLeft), twips(kBoxHomeTops[i] - value));
}

void MatchupsPanel::fill(const ScreenView& v) {
    shown_ = v;
    for (auto* g : grids_) {
        g->hide();
        g->set_back(Rgb{255, 255, 255});
    }
    if (v.final_msg) return;
    for (const auto& it : v.items) {
        switch (it.type) {
        case ViewItem::Type::Grid:
            for (int g = 0; g < kMatchupGrids; ++g)
                if (it.name == grids_[g]->objectName()) {
                    grids_[g]->fill(it.grid);
                    // Named by its game: the visitor in row 0, the home team in row 1.
                    grids_[g]->setAccessibleName(QStringLiteral("Matchup, %1 at %2")
                                                     .arg(grids_[g]->text(0, 0).trimmed(), grids_[g]->text(1, 0).trimmed()));
                    grids_[g]->show();
                }
            break;
        case ViewItem::Type::Color:
            for (auto* g : grids_)
                if (it.name == g->objectName()) g->set_back(it.color);
            break;
        case ViewItem::Type::Label:
            if (it.name == byes_->objectName()) byes_->setText(it.text);
            break;
        }
    }
    const auto hint = [&v](const QString& key, int fallback) {
        const auto f = v.hints.find(key);
        return f == v.hints.end() ? fallback : f->second;
    };
    scroll_->setRange(0, hint(kHintScrollMax, kScrollMax));
    scroll_->setPageStep(hint(kHintScrollLarge, kScrollLarge));
    scroll_->setSingleStep(hint(kHintScrollSmall, kScrollSmall));
    scroll_->setValue(hint(kHintScrollValue, 0));
    place_boxes(scroll_->value());
    scroll_->show();
    prompt_->show();
}

bool MatchupsPanel::eventFilter(QObject* o, QEvent* e) {
    for (int g = 0; g < kMatchupGrids; ++g) {
        if (o != grids_[g]) continue;
        if (e->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(e)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                click_matchup(g);  // as a click on the matchup does
                return true;
            }
        } else if (e->type() == QEvent::FocusIn) {
            // A matchup reached by the keyboard is scrolled into sight.
            scroll_->setValue(
                scroll_to_grid(g, scroll_->value(), kMatchGridHeight, kAnalyzeHeight, scroll_->maximum()));
        }
        break;
    }
    return ScreenPanel::eventFilter(o, e);
}

void MatchupsPanel::click_matchup(int g) {
    if (!choose_matchup(host_.season(), shown_, g)) return;
    host_.set_week_selector_enabled(false);
    host_.show_screen_proc(12);
}

// --- schedule_win ----------------------------------------------------------------------

SchedulePanel::SchedulePanel(ScreenHost& host, QWidget* parent)
    : ScreenPanel(QStringLiteral("schedule_win"), host, parent) {
    setFixedSize(twips(kSchedWidth), twips(kSchedHeight));
    setFrameShape(QFrame::Panel);
    setFrameShadow(QFrame::Raised);
    setAutoFillBackground(true);

    for (int i = 0; i < 2; ++i) {
        names_[i] = make_label(teamname_label(i), QString(), this);
        names_[i]->setFont(bold_sans(10));
        names_[i]->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
        place(names_[i], kSchedLeft[i], kNameTop, kSchedGridWidth, kNameHeight);

        headings_[i] = make_label(QStringLiteral("sched_heading_lbl(%1)").arg(i), kScheduleHeading, this);
        place(headings_[i], kSchedLeft[i], kSchedHeadingTop, kSchedGridWidth, kLabelHeight);

        auto* g = new FlexGrid(sched_grid_name(i), this);
        g->set_dims(kGameWeeks, 4);
        g->set_row_height_twips(kSchedRowHeight);
        g->set_size_twips(kSchedGridWidth, kSchedGridHeight);
        g->move(twips(kSchedLeft[i]), twips(kSchedGridTop));
        g->set_col_shares(kSchedShares, kSchedGridWidth);
        g->set_all_alignment(Qt::AlignHCenter);
        g->setAccessibleName(QStringLiteral("Team schedule"));
        style_grid(g);
        // Week numbers 1..17 in column 0; the view repeats them.
        for (int w = 1; w <= kGameWeeks; ++w) g->set_text(w - 1, 0, QString::number(w));
        grids_[i] = g;
    }

    back_ = new QPushButton(QStringLiteral("Back to Matchups"), this);
    back_->setObjectName(QStringLiteral("SSCommand3"));
    back_->setFont(bold_sans(8));
    place(back_, (kSchedWidth - kBackWidth) / 2, kBackTop, kBackWidth, kBackHeight);
    QObject::connect(back_, &QPushButton::clicked, this, [this] { back_to_matchups(); });
}

void SchedulePanel::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Escape && e->modifiers() == Qt::NoModifier) {
        back_->click();
        return;
    }
    ScreenPanel::keyPressEvent(e);
}

// The matchups come back as they were left, not drawn again: same games, same colours,
// the scroll bar where the user had it.
void SchedulePanel::back_to_matchups() {
    QWidget* client = parentWidget();
    auto* matchups = client ? client->findChild<ScreenPanel*>(QStringLiteral("matchups_win"), Qt::FindDirectChildrenOnly)
                            : nullptr;
    if (!matchups) {  // no matchups panel beside this one: draw the matchups screen
        host_.set_week_selector_enabled(true);
        host_.show_screen_proc(4);
        return;
    }
    const bool had_keys = isAncestorOf(QApplication::focusWidget());
    hide();
    matchups->show();
    matchups->raise();
    host_.season().cur_screen = 4;
    host_.set_week_selector_enabled(true);
    // The keyboard goes back to the first matchup.
    if (had_keys)
        if (auto* g = matchups->findChild<FlexGrid*>(matchup_grid_name(0))) g->setFocus(Qt::OtherFocusReason);
}

void SchedulePanel::fill(const ScreenView& v) {
    QFont f = back_->font();
    f.setWeight(QFont::Normal);
    back_->setFont(f);
    if (v.final_msg) return;
    for (const auto& it : v.items) {
        for (int i = 0; i < 2; ++i) {
            if (it.type == ViewItem::Type::Grid && it.name == grids_[i]->objectName()) grids_[i]->fill(it.grid);
            if (it.type == ViewItem::Type::Label && it.name == names_[i]->objectName()) {
                names_[i]->setText(it.text);
                grids_[i]->setAccessibleName(QStringLiteral("Team schedule, ") + it.text.simplified());
            }
        }
    }
}

ScreenPanel* make_matchups_panel(ScreenHost& host, QWidget* parent) { return new MatchupsPanel(host, parent); }
ScreenPanel* make_schedule_panel(ScreenHost& host, QWidget* parent) { return new SchedulePanel(host, parent); }

}  // namespace o97
