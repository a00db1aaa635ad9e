#include "scores/ui/scores_panel.h"

#include "handicap/engine.h"
#include "platform/ui/accessible.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

namespace o97 {

namespace {

// Layout in twips.
constexpr int kMargin = 360;        // left of the left column (room for its day pictures)
constexpr int kColumnGap = 480;     // between the columns (room for the right one's pictures)
constexpr int kNameWidth = 1920, kLineLeft = 1980, kLineWidth = 540, kScoreLeft = 2580, kScoreWidth = 480;
constexpr int kColumnWidth = kScoreLeft + kScoreWidth;
constexpr int kHeadingTop = 90, kRowsTop = 390, kRowStep = 255, kRowHeight = 240;
constexpr int kLegendTop = kRowsTop + kScoreLeftRows * kRowStep + 90;
constexpr int kPanelWidth = kMargin + 2 * kColumnWidth + kColumnGap + 120;
constexpr int kPanelHeight = kLegendTop + kRowHeight + 90;
// A day picture: 150 twips left of the visitor's name label, 60 below its top.
constexpr int kPictureLeft = 150, kPictureDown = 60, kPictureWidth = 135, kPictureHeight = 375;

const QString kHeading = QStringLiteral("                Team                    Line     Pts");
const QString kLegend =
    QStringLiteral("green/covered, red/upset, gray/push or off, 'off'/no odds, 'even'/both teams equal");
const QColor kHeadingBack(0, 0, 128);

QFont sans(bool bold) {
    QFont f(QStringLiteral("MS Sans Serif"));
    f.setPointSize(8);
    f.setBold(bold);
    return f;
}

int column_left(int row) { return kMargin + (row < kScoreLeftRows ? 0 : kColumnWidth + kColumnGap); }
int row_top(int row) { return kRowsTop + (row < kScoreLeftRows ? row : row - kScoreLeftRows) * kRowStep; }

void place(QWidget* w, int left, int top, int width, int height) {
    w->setGeometry(twips(left), twips(top), twips(width), twips(height));
}

void set_back(QWidget* w, const QColor& back, const QColor& fore = Qt::black) {
    QPalette pal = w->palette();
    pal.setColor(QPalette::Window, back);
    pal.setColor(QPalette::WindowText, fore);
    w->setPalette(pal);
    w->setAutoFillBackground(true);
}

struct PictureDef {
    const QString* name;
    QChar letter;
    QColor colour;
    const char* accessible;
};

// A pin for the game day: a coloured tag with the day's letter.
QPixmap day_picture(QChar letter, const QColor& colour) {
    QPixmap pm(twips(kPictureWidth), twips(kPictureHeight));
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath tag;
    tag.addRoundedRect(QRectF(0.5, 0.5, pm.width() - 1, pm.height() - 1), 3, 3);
    p.fillPath(tag, colour);
    p.setPen(colour.darker(160));
    p.drawPath(tag);
    p.setPen(Qt::white);
    QFont f(QStringLiteral("MS Sans Serif"));
    f.setPixelSize(8);
    f.setBold(true);
    p.setFont(f);
    p.drawText(QRect(0, 0, pm.width(), pm.height()), Qt::AlignCenter, QString(letter));
    return pm;
}

}  // namespace

// ---------------------------------------------------------------- the boxes

ScoreBox::ScoreBox(ScoresPanel& panel, BoxKind kind, int row, QWidget* parent)
    : QLineEdit(parent), panel_(panel), kind_(kind), row_(row) {
    report_read_only_as_not_editable(this);  // before anything asks for the box's interface
    setObjectName(QStringLiteral("%1(%2)").arg(kind == BoxKind::Line ? "BLine" : "Score").arg(row));
    setFont(sans(false));
    setFrame(true);
    setTextMargins(1, 0, 1, 0);
    if (kind == BoxKind::Line) setMaxLength(kLineBoxMaxLength);
    connect(this, &QLineEdit::textEdited, this, [this] { panel_.box_edited(this); });
}

bool ScoreBox::event(QEvent* e) {
    // Tab and Shift+Tab go through the entry: row by row over the rows in use.
    if (e->type() == QEvent::KeyPress) {
        const auto* k = static_cast<QKeyEvent*>(e);
        // From the last box (the first, backwards) the window moves the focus on.
        if ((k->key() == Qt::Key_Tab || k->key() == Qt::Key_Backtab) &&
            panel_.box_tab(this, k->key() == Qt::Key_Backtab || (k->modifiers() & Qt::ShiftModifier)))
            return true;
    }
    return QLineEdit::event(e);
}

void ScoreBox::keyPressEvent(QKeyEvent* e) {
    QChar key;
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) key = QLatin1Char('\r');
    else if (e->text().size() == 1 && e->text()[0].isPrint()) key = e->text()[0];
    if (key.isNull() || panel_.box_key(this, key)) QLineEdit::keyPressEvent(e);
}

void ScoreBox::mouseReleaseEvent(QMouseEvent* e) {
    QLineEdit::mouseReleaseEvent(e);
    if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint())) panel_.box_clicked(this);
}

void ScoreBox::focusInEvent(QFocusEvent* e) {
    QLineEdit::focusInEvent(e);
    panel_.box_focused(this);
    // Tab from the window's previous control: a locked screen says so once the focus has
    // settled (a click says so on its release).
    if (e->reason() == Qt::TabFocusReason || e->reason() == Qt::BacktabFocusReason)
        QMetaObject::invokeMethod(this, [this] { if (hasFocus()) panel_.box_arrived(this); }, Qt::QueuedConnection);
}

// ---------------------------------------------------------------- the panel

ScoresPanel::ScoresPanel(ScreenHost& host, QWidget* parent)
    : ScreenPanel(QStringLiteral("score_win"), host, parent), entry_(host.season(), host.platform()) {
    setFrameShape(QFrame::Panel);
    setFrameShadow(QFrame::Raised);
    setAutoFillBackground(true);
    for (int c = 0; c < 2; ++c) {
        auto* h = new QLabel(kHeading, this);
        h->setObjectName(QStringLiteral("score_head(%1)").arg(c));
        h->setTextFormat(Qt::PlainText);
        h->setFont(sans(true));
        set_back(h, kHeadingBack, Qt::white);
        place(h, column_left(c * kScoreLeftRows), kHeadingTop, kColumnWidth, kRowHeight);
    }
    auto* legend = new QLabel(kLegend, this);
    legend->setObjectName(QStringLiteral("score_legend"));
    legend->setTextFormat(Qt::PlainText);
    legend->setFont(sans(true));
    legend->setAlignment(Qt::AlignCenter);
    place(legend, kMargin, kLegendTop, 2 * kColumnWidth + kColumnGap, kRowHeight);

    for (int i = 0; i < kScoreRows; ++i) {
        const int left = column_left(i), top = row_top(i);
        auto* n = new QLabel(this);
        n->setObjectName(QStringLiteral("ScoreName(%1)").arg(i));
        n->setTextFormat(Qt::PlainText);
        n->setFont(sans(true));
        n->setIndent(4);
        set_back(n, Qt::white);
        place(n, left, top, kNameWidth, kRowHeight);
        names_[i] = n;
        lines_[i] = new ScoreBox(*this, BoxKind::Line, i, this);
        place(lines_[i], left + kLineLeft, top, kLineWidth, kRowHeight);
        scores_[i] = new ScoreBox(*this, BoxKind::Score, i, this);
        place(scores_[i], left + kScoreLeft, top, kScoreWidth, kRowHeight);
        // Named by row until a drawing names them by team.
        lines_[i]->setAccessibleName(QStringLiteral("Line, row %1").arg(i + 1));
        scores_[i]->setAccessibleName(QStringLiteral("Score, row %1").arg(i + 1));
    }
    const PictureDef defs[] = {
        {&kPinMon, QLatin1Char('M'), QColor(40, 70, 170), "Monday game"},
        {&kPinThu1, QLatin1Char('T'), QColor(30, 130, 60), "Thursday game"},
        {&kPinThu2, QLatin1Char('T'), QColor(30, 130, 60), "Thursday game"},
        {&kPinSat1, QLatin1Char('S'), QColor(190, 100, 20), "Saturday game"},
        {&kPinSat2, QLatin1Char('S'), QColor(190, 100, 20), "Saturday game"},
    };
    for (const PictureDef& d : defs) {
        auto* pic = new QLabel(this);
        pic->setObjectName(*d.name);
        pic->setPixmap(day_picture(d.letter, d.colour));
        pic->setAccessibleName(QString::fromLatin1(d.accessible));
        pic->resize(twips(kPictureWidth), twips(kPictureHeight));
        pic->hide();
        pictures_[*d.name] = pic;
    }
    setFixedSize(twips(kPanelWidth), twips(kPanelHeight));
}

QLabel* ScoresPanel::picture(const QString& name) const {
    const auto it = pictures_.find(name);
    return it == pictures_.end() ? nullptr : it->second;
}

void ScoresPanel::fill(const ScreenView& v) {
    entry_.load(v);
    for (auto& [name, pic] : pictures_) pic->hide();
    const ViewGrid* g = v.grid(kScoreGrid);
    const int used = entry_.box_count();
    const bool locked = entry_.locked();
    for (int i = 0; i < kScoreRows; ++i) {
        const bool shown = i < used;
        QColor back = Qt::white;
        if (g) {
            if (const auto it = g->cell_back.find({i, kNameCol}); it != g->cell_back.end())
                back = QColor(it->second.r, it->second.g, it->second.b);
        }
        names_[i]->setText(entry_.name(i));
        set_back(names_[i], shown ? back : QColor(Qt::white));
        // What the colour says, for a screen reader: covered, upset, push or off.
        // The team's Line and Score boxes, which take the keys, say it too.
        const auto mark = v.hints.find(result_hint(i));
        const QString result =
            shown && mark != v.hints.end() ? result_mark_text(static_cast<ResultMark>(mark->second)) : QString();
        names_[i]->setAccessibleDescription(result);
        for (BoxKind k : {BoxKind::Line, BoxKind::Score}) {
            ScoreBox* b = box(k, i);
            b->setAccessibleName((k == BoxKind::Line ? QStringLiteral("Line, ") : QStringLiteral("Score, ")) +
                                 entry_.name(i));
            // A locked screen's boxes are read-only, and look and report it.
            set_box_read_only(b, locked);
            QPalette pal = b->palette();
            pal.setColor(QPalette::Base, locked ? palette().color(QPalette::Window) : QColor(Qt::white));
            b->setPalette(pal);
            b->setAccessibleDescription(result);
            b->setVisible(shown);
        }
        names_[i]->setVisible(shown);
        if (shown && g && i < static_cast<int>(g->rows.size()) && g->rows[i].size() > kPictureCol) {
            if (QLabel* pic = picture(g->rows[i][kPictureCol])) {
                pic->move(names_[i]->x() - twips(kPictureLeft), names_[i]->y() + twips(kPictureDown));
                pic->show();
                pic->raise();
            }
        }
    }
    show_entry();
}

void ScoresPanel::tell_entry(ScoreBox* b) {
    entry_.set_text(b->kind(), b->row(), b->text());
    const int start = b->hasSelectedText() ? b->selectionStart() : b->cursorPosition();
    entry_.set_focus(b->kind(), b->row(), start, static_cast<int>(b->selectedText().size()));
}

void ScoresPanel::show_entry() {
    showing_ = true;
    for (int i = 0; i < kScoreRows; ++i)
        for (BoxKind k : {BoxKind::Line, BoxKind::Score}) {
            ScoreBox* b = box(k, i);
            if (b->text() != entry_.text(k, i)) b->setText(entry_.text(k, i));
        }
    switch (entry_.focus()) {
    case EntryFocus::Box: {
        const BoxRef r = entry_.focused_box();
        ScoreBox* b = box(r.kind, r.row);
        if (b->isVisible()) b->setFocus(Qt::OtherFocusReason);
        if (entry_.selection_length() > 0) b->setSelection(entry_.cursor(), entry_.selection_length());
        else b->setCursorPosition(entry_.cursor());
        break;
    }
    case EntryFocus::WeekSelector:
        host_.focus_week_selector();
        break;
    case EntryFocus::None:
        break;
    }
    showing_ = false;
}

void ScoresPanel::box_clicked(ScoreBox* b) {
    tell_entry(b);
    entry_.click(b->kind(), b->row());
    show_entry();
}

bool ScoresPanel::box_key(ScoreBox* b, QChar key) {
    tell_entry(b);
    const bool typed = entry_.key_press(b->kind(), b->row(), key);
    show_entry();
    // The box types a key the handler let through, unless the handler moved the focus away.
    return typed && entry_.focus() == EntryFocus::Box && entry_.focused_box() == BoxRef{b->kind(), b->row()};
}

bool ScoresPanel::box_tab(ScoreBox* b, bool back) {
    tell_entry(b);
    const bool moved = entry_.tab(back);
    show_entry();
    return moved;
}

void ScoresPanel::box_edited(ScoreBox* b) {
    if (!showing_) tell_entry(b);
}

void ScoresPanel::box_focused(ScoreBox* b) {
    if (!showing_) tell_entry(b);
}

void ScoresPanel::box_arrived(ScoreBox* b) {
    if (!entry_.focus_arrived(b->kind(), b->row())) show_entry();
}

ScreenPanel* make_scores_panel(ScreenHost& host, QWidget* parent) { return new ScoresPanel(host, parent); }

void add_scores_panel(std::map<int, PanelFactory>& panels) { panels[kScoresScreen] = make_scores_panel; }

}  // namespace o97
