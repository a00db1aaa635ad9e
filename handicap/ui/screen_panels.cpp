#include "handicap/ui/screen_panels.h"

#include "handicap/power_picks.h"
#include "handicap/rankings.h"
#include "handicap/standings.h"

#include <QFont>

namespace o97 {

namespace {

constexpr int kLabelHeight = 240;  // twips
constexpr int kRowHeight = 240;
const QColor kHeadingBack(0, 0, 128);  // white on blue
const QColor kDarkRed(128, 0, 0);      // &H00000080&

QFont bold_sans(int points) {
    QFont f(QStringLiteral("MS Sans Serif"));
    f.setPointSize(points);
    f.setBold(true);
    return f;
}

void place(QWidget* w, int left, int top, int width, int height) {
    w->setGeometry(twips(left), twips(top), twips(width), twips(height));
}

void set_colors(QWidget* w, const QColor& fore, const QColor* back) {
    QPalette pal = w->palette();
    pal.setColor(QPalette::WindowText, fore);
    if (back) pal.setColor(QPalette::Window, *back);
    w->setPalette(pal);
    w->setAutoFillBackground(back != nullptr);
}

// Grid height for n rows of 240 twips with its border.
constexpr int grid_height(int rows) { return rows * kRowHeight + 45; }

}  // namespace

NamedPanel::NamedPanel(const QString& name, ScreenHost& host, QWidget* parent) : ScreenPanel(name, host, parent) {
    setFrameShape(QFrame::Panel);
    setFrameShadow(QFrame::Raised);
    setAutoFillBackground(true);
}

FlexGrid* NamedPanel::add_grid(const QString& name, int left, int top, int width, int height, int rows, int cols) {
    auto* g = new FlexGrid(name, this);
    g->set_dims(rows, cols);
    g->set_row_height_twips(kRowHeight);
    g->set_size_twips(width, height);
    g->move(twips(left), twips(top));
    g->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    g->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    g->setFrameShape(QFrame::Box);
    grids_.push_back(g);
    return g;
}

QLabel* NamedPanel::add_label(const QString& name, const QString& text, int left, int top, int width, int height) {
    auto* l = new QLabel(text, this);
    l->setObjectName(name);
    l->setTextFormat(Qt::PlainText);
    l->setFont(bold_sans(8));
    place(l, left, top, width, height);
    labels_.push_back(l);
    return l;
}

QLabel* NamedPanel::add_heading(const QString& name, const QString& text, int left, int top, int width) {
    QLabel* l = add_label(name, text, left, top, width, kLabelHeight);
    set_colors(l, Qt::white, &kHeadingBack);
    return l;
}

FlexGrid* NamedPanel::grid(const QString& name) const {
    for (auto* g : grids_)
        if (g->objectName() == name) return g;
    return nullptr;
}

QLabel* NamedPanel::label(const QString& name) const {
    for (auto* l : labels_)
        if (l->objectName() == name) return l;
    return nullptr;
}

void NamedPanel::fill(const ScreenView& v) {
    for (auto* l : optional_labels_) l->hide();
    if (v.final_msg) return;
    for (const auto& it : v.items) {
        switch (it.type) {
        case ViewItem::Type::Grid:
            if (FlexGrid* g = grid(it.name)) g->fill(it.grid);
            break;
        case ViewItem::Type::Label:
            if (QLabel* l = label(it.name)) {
                l->setText(it.text);
                l->show();
            }
            break;
        case ViewItem::Type::Color:
            if (FlexGrid* g = grid(it.name)) g->set_back(it.color);
            break;
        }
    }
    after_fill(v);
}

// --- standings_win: NFC above AFC, East, Central, West from left to right ------------

namespace {

class StandingsPanel : public NamedPanel {
public:
    StandingsPanel(ScreenHost& host, QWidget* parent) : NamedPanel(QStringLiteral("standings_win"), host, parent) {
        setFocusPolicy(Qt::StrongFocus);  // its button gives it the keyboard focus
        setAccessibleName(QStringLiteral("Standings"));
        constexpr int kGridWidth = 2850, kGap = 90, kMargin = 90, kTop = 90;
        constexpr int kBlock = kLabelHeight + grid_height(5) + 240;
        const std::vector<double> shares = {0.55, 0.1, 0.1, 0.25};
        for (int d = 0; d < 6; ++d) {
            const Division& div = kDivisions[d];
            const int left = kMargin + (d % 3) * (kGridWidth + kGap);
            const int top = kTop + (d / 3) * kBlock;
            add_heading(QString::fromLatin1(div.grid).left(4) + QStringLiteral("_lbl"),
                        QString::fromLatin1(div.heading), left, top, kGridWidth);
            FlexGrid* g = add_grid(QString::fromLatin1(div.grid), left, top + kLabelHeight, kGridWidth,
                                   grid_height(5), 5, 4);
            g->setAccessibleName(QStringLiteral("Standings, ") + QString::fromLatin1(div.heading).simplified());
            // Every division grid takes its widths from the width of nfcegrd.
            g->set_col_shares(shares, kGridWidth);
            for (int c = 1; c < 4; ++c) g->set_col_alignment(c, Qt::AlignHCenter);
        }
        setFixedSize(twips(2 * kMargin + 3 * kGridWidth + 2 * kGap), twips(kTop + 2 * kBlock - 150));
    }
};

// --- spread_win ----------------------------------------------------------------------

const QString kSpreadHeading = QStringLiteral("          Team             All    +500   -500  Last 4");
const QString kSpreadNote = QStringLiteral("Results do not include \"pushes,\" or games \"off the board\"");

class SpreadPanel : public NamedPanel {
public:
    SpreadPanel(ScreenHost& host, QWidget* parent) : NamedPanel(QStringLiteral("spread_win"), host, parent) {
        setFocusPolicy(Qt::StrongFocus);  // its button gives it the keyboard focus
        setAccessibleName(QStringLiteral("Teams against the spread"));
        constexpr int kGridWidth = 4200, kGap = 150, kMargin = 90, kTop = 90;
        const std::vector<double> shares = {0.425, 0.14, 0.14, 0.14, 0.14};
        for (int i = 0; i < 2; ++i) {
            const int left = kMargin + i * (kGridWidth + kGap);
            add_heading(QStringLiteral("spread_lbl(%1)").arg(i), kSpreadHeading, left, kTop, kGridWidth);
            FlexGrid* g = add_grid(i == 0 ? QStringLiteral("spread_grid1") : QStringLiteral("spread_grid2"), left,
                                   kTop + kLabelHeight, kGridWidth, grid_height(15), 15, 5);
            g->set_col_shares(shares, kGridWidth);  // both from the width of spread_grid1
            g->setAccessibleName(i == 0 ? QStringLiteral("Teams against the spread, first fifteen")
                                        : QStringLiteral("Teams against the spread, last fifteen"));
            for (int c = 1; c < 5; ++c) g->set_col_alignment(c, Qt::AlignHCenter);
        }
        const int note_top = kTop + kLabelHeight + grid_height(15) + 90;
        const int width = 2 * kGridWidth + kGap;
        QLabel* note = add_label(QStringLiteral("note_lbl"), kSpreadNote, kMargin, note_top, width, kLabelHeight);
        note->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
        set_colors(note, kDarkRed, nullptr);
        setFixedSize(twips(2 * kMargin + width), twips(note_top + kLabelHeight + 90));
    }
};

// --- ranks_win -----------------------------------------------------------------------

const QString kRanksHeading = QStringLiteral("Rk         Team            Index");

class RanksPanel : public NamedPanel {
public:
    RanksPanel(ScreenHost& host, QWidget* parent) : NamedPanel(QStringLiteral("ranks_win"), host, parent) {
        constexpr int kGridWidth = 3300, kGap = 300, kMargin = 120, kTop = 90;
        const std::vector<double> shares = {0.15, 0.57, 0.25};
        for (int i = 0; i < 2; ++i) {
            const int left = kMargin + i * (kGridWidth + kGap);
            add_heading(QStringLiteral("ranks_lbl(%1)").arg(i), kRanksHeading, left, kTop, kGridWidth);
            FlexGrid* g = add_grid(i == 0 ? QStringLiteral("rank1grd") : QStringLiteral("rank2grd"), left,
                                   kTop + kLabelHeight, kGridWidth, grid_height(15), 15, 3);
            g->set_col_shares(shares, kGridWidth);  // of its own width
            g->setAccessibleName(i == 0 ? QStringLiteral("Power rankings, 1 to 15")
                                        : QStringLiteral("Power rankings, 16 to 30"));
            g->set_col_alignment(0, Qt::AlignHCenter);
            g->set_col_alignment(2, Qt::AlignHCenter);
        }
        const int warn_top = kTop + kLabelHeight + grid_height(15) + 90;
        const int width = 2 * kGridWidth + kGap;
        QLabel* warn = add_label(QStringLiteral("warning_lbl"), kUnreliableWarning, kMargin, warn_top, width,
                                 kLabelHeight);
        warn->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
        set_colors(warn, kDarkRed, nullptr);
        warn->hide();
        optional_labels_.push_back(warn);
        setFixedSize(twips(2 * kMargin + width), twips(warn_top + kLabelHeight + 90));
    }
};

// --- officepicks_win -----------------------------------------------------------------

const QString kPicksHeading =
    QStringLiteral(" Win?          Favorite                Pick              Underdog");
const QString kProbability =
    QStringLiteral("\"best\" = a strong pick, \"good\" = an average pick, \"close\" = too close to call.");

class OfficePicksPanel : public NamedPanel {
public:
    // Margins wide enough for the panel to cover the start screen's logo and version line.
    static constexpr int kGridWidth = 6000, kMargin = 600, kTop = 90;
    static constexpr int kGridTop = kTop + kLabelHeight;
    static constexpr int kGridHeight = 3615;  // 15 games

    OfficePicksPanel(ScreenHost& host, QWidget* parent)
        : NamedPanel(QStringLiteral("officepicks_win"), host, parent) {
        add_heading(QStringLiteral("picksheader_lbl"), kPicksHeading, kMargin, kTop, kGridWidth);
        FlexGrid* g = add_grid(QStringLiteral("picks_grid"), kMargin, kGridTop, kGridWidth, kGridHeight, 15, 5);
        g->setAccessibleName(QStringLiteral("Power picks"));
        g->set_col_shares({0.1, 0.35, 0.2, 0.005, 0.35}, kGridWidth);
        g->set_all_alignment(Qt::AlignHCenter);
        grid_height_ = kGridHeight;
        disclaimer_ = add_label(QStringLiteral("disclaimer_lbl"), QString(), kMargin, 0, kGridWidth, kLabelHeight);
        disclaimer_->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
        set_colors(disclaimer_, kDarkRed, nullptr);
        probability_ = add_label(QStringLiteral("probability_label"), kProbability, kMargin, 0, kGridWidth,
                                 kLabelHeight);
        probability_->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
        probability_->setFont(QFont(QStringLiteral("MS Sans Serif"), 8));
        setFixedWidth(twips(2 * kMargin + kGridWidth));
        place_below_grid();
    }

protected:
    void after_fill(const ScreenView& v) override {
        FlexGrid* g = grid(QStringLiteral("picks_grid"));
        if (const auto it = v.hints.find(QStringLiteral("picks_grid.rows")); it != v.hints.end()) {
            g->setRowCount(it->second);
            g->set_dims(it->second, 5);
        }
        if (const auto it = v.hints.find(QStringLiteral("picks_grid.height")); it != v.hints.end()) {
            grid_height_ = it->second;
            g->set_size_twips(kGridWidth, grid_height_);
        }
        place_below_grid();
    }

private:
    void place_below_grid() {
        const int top = kGridTop + grid_height_ + 90;
        disclaimer_->move(twips(kMargin), twips(top));
        probability_->move(twips(kMargin), twips(top + kLabelHeight + 30));
        setFixedHeight(twips(top + 2 * kLabelHeight + 120));
    }

    int grid_height_ = 0;
    QLabel* disclaimer_ = nullptr;
    QLabel* probability_ = nullptr;
};

}  // namespace

ScreenPanel* make_standings_panel(ScreenHost& host, QWidget* parent) { return new StandingsPanel(host, parent); }
ScreenPanel* make_spread_panel(ScreenHost& host, QWidget* parent) { return new SpreadPanel(host, parent); }
ScreenPanel* make_ranks_panel(ScreenHost& host, QWidget* parent) { return new RanksPanel(host, parent); }
ScreenPanel* make_officepicks_panel(ScreenHost& host, QWidget* parent) { return new OfficePicksPanel(host, parent); }

}  // namespace o97
