#include "pool/ui/manager_panel.h"

#include "platform/ui/football.h"
#include "platform/ui/list_keys.h"
#include "platform/ui/picture_button.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QMouseEvent>
#include <QFileSystemModel>
#include <QFocusEvent>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLinearGradient>
#include <QPainter>
#include <QPushButton>
#include <QSignalBlocker>
#include <QItemSelectionModel>
#include <QTreeView>
#include <utility>

namespace o97 {

namespace {

// Layout sizes are in twips, 1440 to the inch, and go through twips() before they reach Qt, which
// wants pixels.
constexpr int kPanelWidth = 8400, kPanelHeight = 4500;  // twips
constexpr int kPasswordWidth = 5100, kPasswordHeight = 1500;
const QColor kPanelBack(255, 250, 220);
const QColor kTitleInk(255, 255, 255);

QFont normal_font() {
    QFont f(QStringLiteral("MS Sans Serif"));
    f.setPointSize(8);
    f.setBold(false);
    return f;
}

// The buttons' and title's artwork: the toolbar's green with a symbol in cream.
enum class Art { Password, Print, Backup };

// Leaves its own pen and gradient brush set on p, so a caller sets both again before drawing
// shapes over the face. The half-pixel inset keeps the one-pixel border whole: for a width of 34
// the outline runs from 0.5 to 33.5 and its stroke covers 0 to 34.
void green_face(QPainter& p, int w, int h, double radius) {
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(0, 0, 0, h);
    g.setColorAt(0, QColor(70, 110, 70));
    g.setColorAt(1, QColor(28, 60, 30));
    p.setPen(QPen(QColor(12, 30, 12), 1));
    p.setBrush(g);
    p.drawRoundedRect(QRectF(0.5, 0.5, w - 1, h - 1), radius, radius);
}

QPixmap button_art(Art a) {
    const int w = 34, h = 28;
    QPixmap pm(w, h);
    // A new pixmap's contents are undefined, and the rounded face does not cover the corners, so
    // these have to be cleared first.
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    green_face(p, w, h, 4);
    const QColor ink(240, 240, 225);
    p.setPen(QPen(ink, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // Without this the gradient brush left by green_face would fill the outlines below.
    p.setBrush(Qt::NoBrush);
    switch (a) {
    case Art::Password:  // a key
        p.drawEllipse(QRectF(6, 9, 10, 10));
        p.drawLine(QPointF(16, 14), QPointF(28, 14));
        p.drawLine(QPointF(24, 14), QPointF(24, 19));
        p.drawLine(QPointF(28, 14), QPointF(28, 18));
        break;
    case Art::Print:  // a printer with a sheet
        p.drawRect(QRectF(6, 11, 22, 9));
        p.drawRect(QRectF(10, 5, 14, 6));
        // From here shapes are filled, so the sheet coming out at the bottom is solid while the
        // body and the upper sheet stay outlines.
        p.setBrush(ink);
        p.drawRect(QRectF(10, 18, 14, 6));
        break;
    case Art::Backup:  // a diskette
        p.drawRect(QRectF(8, 4, 18, 20));
        p.setBrush(ink);
        p.drawRect(QRectF(12, 4, 10, 6));
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRectF(11, 15, 12, 9));
        break;
    }
    return pm;
}

// A picture button of the screen: the symbol with its caption under it.
QPixmap command_art(Art a, const QString& caption, QSize size) {
    // The pixmap gets dpr times as many pixels but is drawn in logical units. For a size of 76 by
    // 52 and a ratio of 2 it holds 152 by 104 pixels, while the 34 by 28 symbol still goes to x =
    // (76 - 34) / 2 = 21, y = 4, and the caption gets the 20 units from y = 32 down.
    const qreal dpr = qApp->devicePixelRatio();
    QPixmap pm(size * dpr);
    pm.setDevicePixelRatio(dpr);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    const QPixmap symbol = button_art(a);
    p.drawPixmap((size.width() - symbol.width()) / 2, 4, symbol);
    p.setFont(normal_font());
    p.setPen(Qt::black);
    p.drawText(QRect(0, 4 + symbol.height(), size.width(), size.height() - 4 - symbol.height()),
               Qt::AlignHCenter | Qt::AlignVCenter, caption);
    return pm;
}

QPixmap title_art(int w, int h) {
    QPixmap pm(w, h);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    green_face(p, w, h, 6);
    // The proportions follow the height. With h = 40 the ball's box is 36 by 20 at (8, 10) and
    // ends at x = 44; the text starts at 52 and is w - 56 wide, which leaves 4 pixels free at the
    // right edge.
    const QRectF r(8, h * 0.25, h * 0.9, h * 0.5);
    draw_football(p, r, QColor(150, 75, 30), Qt::white);
    QFont f(QStringLiteral("MS Serif"));
    f.setPixelSize(int(h * 0.5));
    f.setBold(true);
    f.setItalic(true);
    p.setFont(f);
    p.setPen(kTitleInk);
    p.drawText(QRectF(r.right() + 8, 0, w - r.right() - 12, h), Qt::AlignVCenter | Qt::AlignLeft,
               QStringLiteral("Pool Master"));
    return pm;
}

QComboBox* make_name_combo(const QString& name, const QString& accessible, QWidget* parent) {
    auto* c = new QComboBox(parent);
    c->setObjectName(name);
    c->setAccessibleName(accessible);
    // The combo box has a text line only once it is editable, so this comes before the uses of
    // lineEdit() below.
    c->setEditable(true);
    c->lineEdit()->setAccessibleName(accessible);  // its text line says what it is for
    // Enter in the text line must not add the typed text to the list, whose items come from
    // set_combo.
    c->setInsertPolicy(QComboBox::NoInsert);
    // An editable combo box has a completer of its own that would finish a typed name with one
    // from the list; a new spelling has to stay as typed.
    c->setCompleter(nullptr);
    // A name is chosen from the list only; leaving the text line chooses nothing.
    QObject::disconnect(c->lineEdit(), &QLineEdit::editingFinished, nullptr, nullptr);
    return c;
}

QGroupBox* make_group(const QString& name, const QString& caption, QWidget* parent, const QRect& r) {
    auto* g = new QGroupBox(caption, parent);
    g->setObjectName(name);
    g->setGeometry(r);
    return g;
}

// A raised pop-up panel (the print menu, the backup panel, the password panel).
QFrame* make_popup(const QString& name, QWidget* parent) {
    auto* f = new QFrame(parent);
    f->setObjectName(name);
    f->setFrameShape(QFrame::Panel);
    f->setFrameShadow(QFrame::Raised);
    // A child widget does not paint its background by itself; without this the controls under the
    // pop-up would show through.
    f->setAutoFillBackground(true);
    mark_popup(f);
    return f;
}

// A push button of a pop-up panel at (left, top), 1200 twips wide.
QPushButton* make_button(const QString& name, const QString& caption, QWidget* parent, int left, int top, int h) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(name);
    b->setGeometry(twips(left), twips(top), twips(1200), twips(h));
    return b;
}

// Puts the list into c, and the text into its text line when a handler set it since the
// last drawing (applied_rev), so that a name being typed stays.
void set_combo(QComboBox* c, const NameCombo& n, int& applied_rev) {
    // Nothing done to c below counts as a choice or an edit by the person.
    const QSignalBlocker block(c);
    QStringList now;
    for (int i = 0; i < c->count(); ++i) now << c->itemText(i);
    // Kept because clear() empties the text line along with the list.
    const QString typed = c->currentText();
    if (now != n.items) {
        c->clear();
        c->addItems(n.items);
        // Adding items to an empty combo box selects the first one and puts its name in the text
        // line; the index goes back to -1 before the typed text is restored.
        c->setCurrentIndex(-1);
        c->setEditText(typed);
    }
    // With applied_rev at 3 and n.rev at 4, n.text replaces whatever is in the line and
    // applied_rev becomes 4; later drawings at 4 leave the line alone. The index is cleared first
    // because that also clears the text.
    if (n.rev != applied_rev) {
        c->setCurrentIndex(-1);
        c->setEditText(n.text);
        applied_rev = n.rev;
    }
    c->setEnabled(n.enabled);
}

}  // namespace

ManagerPanel::ManagerPanel(ScreenHost& host, QWidget* parent)
    : ScreenPanel(QStringLiteral("manager_win"), host, parent), man_(host.season(), host.platform()) {
    setFixedSize(twips(kPanelWidth), twips(kPanelHeight));
    setFrameShape(QFrame::Panel);
    setFrameShadow(QFrame::Raised);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, kPanelBack);
    setPalette(pal);
    setFocusPolicy(Qt::StrongFocus);
    setAccessibleName(QStringLiteral("Manage the Pool"));
    // Every caption of the screen and its pop-up panels in normal weight.
    setFont(normal_font());

    auto* title = new QLabel(this);
    title->setObjectName(QStringLiteral("manager_title"));
    title->setPixmap(title_art(twips(4200), twips(600)));
    title->setGeometry(twips(150), twips(120), twips(4200), twips(600));
    title->setAccessibleName(QStringLiteral("Pool Master"));

    auto make_cmd = [this](const char* name, Art art, const QString& caption, int left) {
        const QSize size(twips(1140), twips(780));
        auto* b = new PictureButton(QString::fromLatin1(name), command_art(art, caption, size), this);
        b->setAccessibleName(caption);
        b->setToolTip(caption);
        b->setCursor(Qt::PointingHandCursor);
        b->move(twips(left), twips(60));
        return b;
    };
    cmd_password_ = make_cmd("SSCommand1", Art::Password, QStringLiteral("Password"), 4650);
    cmd_print_ = make_cmd("SSCommand4", Art::Print, QStringLiteral("Print"), 5850);
    cmd_backup_ = make_cmd("SSCommand2", Art::Backup, QStringLiteral("Backup"), 7050);
    cmd_password_->set_on_click([this] { man_.change_password(); });
    cmd_print_->set_on_click([this] { man_.print_menu_open(); });
    cmd_backup_->set_on_click([this] { man_.backup_open(); });

    // The three name lists, each in its panel.
    const int combo_w = 3900;
    auto* paid_box = make_group(QStringLiteral("SSPanel_paid"), QStringLiteral("  Mark Player Paid"), this,
                                QRect(twips(150), twips(960), twips(4200), twips(900)));
    entrypaid_ = make_name_combo(QStringLiteral("PoolMan_entrypaid"), QStringLiteral("Mark Player Paid"), paid_box);
    entrypaid_->lineEdit()->setReadOnly(true);
    entrypaid_->lineEdit()->installEventFilter(this);  // a click on its text opens the list
    entrypaid_->setGeometry(twips(150), twips(360), twips(combo_w), twips(330));
    auto* name_box = make_group(QStringLiteral("SSPanel_name"), QStringLiteral("Change/Edit Player's Name"), this,
                                QRect(twips(150), twips(1950), twips(4200), twips(900)));
    changename_ = make_name_combo(QStringLiteral("PoolMan_changename"), QStringLiteral("Change/Edit Player's Name"), name_box);
    changename_->setGeometry(twips(150), twips(360), twips(combo_w), twips(330));
    // The keyboard's keys go to the combo box (its text line's focus proxy), which passes
    // them on to the text line without the text line's event filters.
    changename_->installEventFilter(this);
    changename_->lineEdit()->installEventFilter(this);
    unlock_panel_ = make_group(QStringLiteral("SSPanel6"), QStringLiteral("Unlock Player's Entry"), this,
                               QRect(twips(150), twips(2940), twips(4200), twips(900)));
    unlockentry_ = make_name_combo(QStringLiteral("PoolMan_unlockentry"), QStringLiteral("Unlock Player's Entry"), unlock_panel_);
    unlockentry_->lineEdit()->setReadOnly(true);
    unlockentry_->setGeometry(twips(150), twips(360), twips(combo_w), twips(330));
    for (QComboBox* box : {entrypaid_, unlockentry_, changename_}) choose_on_enter_only(box);
    connect(entrypaid_, &QComboBox::activated, this, [this](int i) { man_.entrypaid_chosen(entrypaid_->itemText(i)); });
    connect(unlockentry_, &QComboBox::activated, this,
            [this](int i) { man_.unlockentry_chosen(unlockentry_->itemText(i)); });
    connect(changename_, &QComboBox::activated, this, [this](int i) { man_.changename_chosen(changename_->itemText(i)); });

    // Fee and deadline.
    auto* fee_lbl = new QLabel(QStringLiteral("Fee"), this);
    fee_lbl->setObjectName(QStringLiteral("fee_lbl"));
    fee_lbl->setGeometry(twips(4650), twips(1020), twips(900), twips(240));
    fee_ = new QLineEdit(this);
    fee_->setObjectName(QStringLiteral("entryfee_txt"));
    fee_->setAccessibleName(QStringLiteral("Fee"));
    fee_->setText(QStringLiteral("5"));
    fee_->setGeometry(twips(4650), twips(1290), twips(900), twips(330));
    fee_->installEventFilter(this);
    fee_lbl->setBuddy(fee_);
    connect(fee_, &QLineEdit::textEdited, this, [this](const QString& t) { man_.fee_changed(t); });
    auto* day_lbl = new QLabel(QStringLiteral("Deadline"), this);
    day_lbl->setObjectName(QStringLiteral("deadline_lbl"));
    day_lbl->setGeometry(twips(5700), twips(1020), twips(1800), twips(240));
    setday_ = new QComboBox(this);
    setday_->setObjectName(QStringLiteral("PoolMan_setday"));
    setday_->setAccessibleName(QStringLiteral("Deadline"));
    setday_->addItems(deadline_days());
    setday_->setCurrentIndex(-1);
    setday_->setGeometry(twips(5700), twips(1290), twips(1800), twips(330));
    day_lbl->setBuddy(setday_);
    choose_on_enter_only(setday_);
    connect(setday_, &QComboBox::activated, this, [this](int i) { man_.setday_chosen(i); });

    auto make_check = [this](const char* name, const QString& caption, int top) {
        auto* c = new QCheckBox(caption, this);
        c->setObjectName(QString::fromLatin1(name));
        c->setGeometry(twips(4650), twips(top), twips(3300), twips(300));
        return c;
    };
    lockentry_ = make_check("PoolMan_lockentryscreen", QStringLiteral("Entry Screen Locked "), 1950);
    lockscores_ = make_check("PoolMan_lockscores", QStringLiteral("Scores Screen Locked"), 2340);
    batch_ = make_check("BatchEntry_chk", QStringLiteral("Batch Entry Mode"), 2730);
    connect(lockentry_, &QCheckBox::toggled, this, [this](bool on) { man_.lockentry_clicked(on); });
    connect(lockscores_, &QCheckBox::toggled, this, [this](bool on) { man_.lockscores_clicked(on); });
    connect(batch_, &QCheckBox::toggled, this, [this](bool on) { man_.batch_clicked(on); });

    // The replay of the season.
    auto* replay_lbl = new QLabel(QStringLiteral("Replay"), this);
    replay_lbl->setObjectName(QStringLiteral("replay_lbl"));
    replay_lbl->setGeometry(twips(4650), twips(3180), twips(900), twips(240));
    replay_ = new QComboBox(this);
    replay_->setObjectName(QStringLiteral("PoolMan_replay"));
    replay_->setAccessibleName(QStringLiteral("Replay"));
    replay_->addItems(replay_choices());
    replay_->setGeometry(twips(5550), twips(3120), twips(1950), twips(330));
    replay_lbl->setBuddy(replay_);
    choose_on_enter_only(replay_);
    connect(replay_, &QComboBox::activated, this, [this](int i) { man_.replay_chosen(i); });
    replay_status_ = new QLabel(this);
    replay_status_->setObjectName(QStringLiteral("replay_status"));
    replay_status_->setTextFormat(Qt::PlainText);
    replay_status_->setGeometry(twips(4650), twips(3510), twips(3600), twips(240));

    build_print_menu();
    build_backup_panel();
    build_password_panel();

    man_.switch_to_screen = [this] { host_.switch_to(kManagerScreen, std::nullopt); };
    man_.present = [this] {
        move(twips((host_.window_width_twips() + 525 - kPanelWidth) / 2), y());
        if (host_.platform().pointer) host_.platform().pointer->process_events();
        show();
        if (parentWidget()) raise();
        if (std::exchange(password_had_keys_, false)) cmd_password_->setFocus(Qt::OtherFocusReason);
    };
    man_.changed = [this] { refresh(); };
}

ManagerPanel::~ManagerPanel() {
    // The password panel lives on the main window; it goes with this panel.
    delete password_;
}

QWidget* ManagerPanel::password_panel() const { return password_; }

// Builds the menu once; from then on refresh shows or hides it according to screen().print.shown,
// and the handlers here change nothing in the widgets themselves.
void ManagerPanel::build_print_menu() {
    print_ = make_popup(QStringLiteral("PoolPrint"), this);
    print_->setGeometry(twips(2100), twips(900), twips(4800), twips(2100));
    // The 63 spaces push the left-aligned caption toward the middle; the plain text format below
    // keeps them, where rich text would run them together.
    auto* cap = new QLabel(QString(63, QChar(' ')) + QStringLiteral("Pool Master Print Menu"), print_);
    cap->setObjectName(QStringLiteral("PoolPrint_caption"));
    cap->setGeometry(twips(60), twips(60), twips(4680), twips(270));
    cap->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    cap->setTextFormat(Qt::PlainText);
    print_unpaid_ = new QCheckBox(QStringLiteral("Unpaid Players"), print_);
    print_unpaid_->setObjectName(QStringLiteral("manprint_chkbx(0)"));
    print_unpaid_->setGeometry(twips(600), twips(480), twips(3000), twips(300));
    print_blank_ = new QCheckBox(QStringLiteral("Blank Pick Sheet"), print_);
    // The number in the name is the one given to print_box_clicked below: 0 for the unpaid players
    // and 2 for the blank sheet. There is no box 1 in this menu.
    print_blank_->setObjectName(QStringLiteral("manprint_chkbx(2)"));
    print_blank_->setGeometry(twips(600), twips(870), twips(3000), twips(300));
    auto* ok = make_button(QStringLiteral("poolprint_btn"), QStringLiteral("Print"), print_, 900, 1440, 420);
    auto* cancel = make_button(QStringLiteral("poolprintcncl_btn"), QStringLiteral("Cancel"), print_, 2700, 1440, 420);
    // Any change by the person (a click, Space, a screen reader's toggle); refresh sets the
    // boxes with their signals blocked.
    connect(print_unpaid_, &QCheckBox::toggled, this, [this](bool on) { man_.print_box_clicked(0, on); });
    connect(print_blank_, &QCheckBox::toggled, this, [this](bool on) { man_.print_box_clicked(2, on); });
    connect(ok, &QPushButton::clicked, this, [this] { man_.print_menu_print(); });
    connect(cancel, &QPushButton::clicked, this, [this] { man_.print_menu_cancel(); });
    print_->installEventFilter(this);  // Escape is "Cancel"
    // A child that has not been hidden explicitly would appear together with its parent when the
    // screen is first shown.
    print_->hide();
}

void ManagerPanel::build_backup_panel() {
    backup_ = make_popup(QStringLiteral("backup_pnl"), this);
    backup_->setGeometry(twips(600), twips(300), twips(7200), twips(3900));
    auto* cap = new QLabel(QStringLiteral("Backup Oddsmith 97"), backup_);
    cap->setObjectName(QStringLiteral("backup_caption"));
    cap->setAlignment(Qt::AlignCenter);
    cap->setGeometry(twips(60), twips(60), twips(7080), twips(270));
    backup_info_ = new QLineEdit(QStringLiteral("backup path"), backup_);
    backup_info_->setObjectName(QStringLiteral("backup_info"));
    backup_info_->setAccessibleName(QStringLiteral("Backup path"));
    backup_info_->setMaxLength(4096);
    backup_info_->setGeometry(twips(150), twips(390), twips(6900), twips(300));
    connect(backup_info_, &QLineEdit::textEdited, this, [this](const QString& t) { man_.backup_path_typed(t); });
    connect(backup_info_, &QLineEdit::returnPressed, this, [this] { man_.backup_path_enter(); });
    dir_ = new QTreeView(backup_);
    dir_->setObjectName(QStringLiteral("Dir1"));
    dir_->setAccessibleName(QStringLiteral("Directories"));
    dir_->header()->hide();
    dir_->setAutoScroll(false);  // a click does not scroll the folder under the pointer away
    dir_->setGeometry(twips(150), twips(780), twips(6900), twips(2100));
    drive_ = new QComboBox(backup_);
    drive_->setObjectName(QStringLiteral("Drive1"));
    drive_->setAccessibleName(QStringLiteral("Drives"));
    drive_->setGeometry(twips(150), twips(2970), twips(6900), twips(330));
    choose_on_enter_only(drive_);
    connect(drive_, &QComboBox::activated, this, [this](int i) { man_.drive_chosen(i); });
    auto* ok = make_button(QStringLiteral("backup_btn(0)"), QStringLiteral("OK"), backup_, 1800, 3420, 390);
    auto* cancel = make_button(QStringLiteral("backup_btn(1)"), QStringLiteral("Cancel"), backup_, 4200, 3420, 390);
    auto* folder = make_button(QStringLiteral("backup_newfolder"), QStringLiteral("New Folder"), backup_, 5850, 3420, 390);
    folder->setAccessibleName(QStringLiteral("New Folder"));
    connect(folder, &QPushButton::clicked, this, [this] { man_.backup_new_folder(); });
    connect(ok, &QPushButton::clicked, this, [this] { man_.backup_ok(); });
    connect(cancel, &QPushButton::clicked, this, [this] { man_.backup_cancel(); });
    backup_->installEventFilter(this);  // Escape is "Cancel"
    backup_->hide();
}

void ManagerPanel::build_password_panel() {
    // A child of a hidden widget cannot be seen. Owned by the parent window, the panel can ask for
    // a password while this screen is still hidden.
    QWidget* owner = parentWidget() ? parentWidget() : this;
    password_ = make_popup(QStringLiteral("password_pnl"), owner);
    // Font and palette are set again because the panel is normally not a child of this screen and
    // does not inherit them from it.
    password_->setFont(normal_font());
    QPalette pal = password_->palette();
    pal.setColor(QPalette::Window, QColor(192, 192, 192));
    password_->setPalette(pal);
    password_->setFixedSize(twips(kPasswordWidth), twips(kPasswordHeight));
    password_caption_ = new QLabel(password_);
    password_caption_->setObjectName(QStringLiteral("password_caption"));
    password_caption_->setTextFormat(Qt::PlainText);
    password_caption_->setGeometry(twips(60), twips(60), twips(kPasswordWidth - 120), twips(270));
    password_txt_ = new QLineEdit(password_);
    password_txt_->setObjectName(QStringLiteral("password_txt"));
    password_txt_->setAccessibleName(QStringLiteral("Password"));
    // The limit holds for setText too: a longer text written by refresh would be cut to 8
    // characters.
    password_txt_->setMaxLength(8);
    // The mask character is "*".
    password_txt_->setStyleSheet(QStringLiteral("QLineEdit { lineedit-password-character: 42; }"));
    password_txt_->setGeometry(twips(1500), twips(450), twips(2100), twips(330));
    password_txt_->installEventFilter(this);
    connect(password_txt_, &QLineEdit::textEdited, this, [this](const QString& t) { man_.password_typed(t); });
    password_enter_ = make_button(QStringLiteral("passwordenter_btn"), QStringLiteral("Enter"), password_, 1050, 930, 390);
    password_enter_->installEventFilter(this);
    auto* cancel = make_button(QStringLiteral("passwordok_btn"), QStringLiteral("Cancel"), password_, 2850, 930, 390);
    connect(password_enter_, &QPushButton::clicked, this, [this] { man_.password_enter(); });
    connect(cancel, &QPushButton::clicked, this, [this] { man_.password_cancel(); });
    password_->installEventFilter(this);  // Escape is "Cancel"
    password_->hide();
}

bool ManagerPanel::eventFilter(QObject* o, QEvent* e) {
    const auto key = [e] { return static_cast<QKeyEvent*>(e)->key(); };
    // A left click on a name list's text line opens the list, as a click on its arrow does:
    // on the button's release, so that the release does not fall on the open list.
    const auto opens_list = [o](QEvent* ev) {
        if (ev->type() != QEvent::MouseButtonRelease) return false;
        const auto* m = static_cast<QMouseEvent*>(ev);
        const auto* w = qobject_cast<QWidget*>(o);
        return m->button() == Qt::LeftButton && w && w->rect().contains(m->position().toPoint());
    };
    const bool enter_key = e->type() == QEvent::KeyPress && (key() == Qt::Key_Return || key() == Qt::Key_Enter);
    // Escape in a pop-up panel (the key comes up from the control that has the focus)
    // closes it as its "Cancel" does.
    if (e->type() == QEvent::KeyPress && key() == Qt::Key_Escape && (o == print_ || o == backup_ || o == password_)) {
        if (o == print_) man_.print_menu_cancel();
        else if (o == backup_) man_.backup_cancel();
        else man_.password_cancel();
        return true;
    }
    if (o == password_txt_) {
        // The box is masked before the first key typed into it changes its text, so that
        // no typed character is ever shown, or told to a screen reader, in clear.
        if (e->type() == QEvent::KeyPress && !static_cast<QKeyEvent*>(e)->text().isEmpty() &&
            static_cast<QKeyEvent*>(e)->text().at(0).isPrint() && password_txt_->echoMode() == QLineEdit::Normal)
            password_txt_->setEchoMode(QLineEdit::Password);
        if (enter_key) {
            man_.password_enter();
            return true;
        }
        if (e->type() == QEvent::MouseButtonRelease) man_.password_clicked();
    } else if (o == password_enter_) {
        if (e->type() == QEvent::KeyPress && key() == Qt::Key_Escape) {
            man_.password_enter_escape();
            return true;
        }
    } else if (o == fee_) {
        if (enter_key) {
            man_.fee_enter();
            return true;
        }
        if (e->type() == QEvent::MouseButtonRelease) man_.fee_clicked();
        if (e->type() == QEvent::FocusOut && !refreshing_) {
            // The focus going to a message box or a pop-up is no leaving of the box.
            const auto reason = static_cast<QFocusEvent*>(e)->reason();
            // Checked once the focus has moved, so that putting it back into the box and
            // selecting its first characters is not undone by the box's own leaving.
            if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason &&
                man_.screen().focus == ManFocus::Fee)
                QMetaObject::invokeMethod(
                    this, [this] { if (man_.screen().focus == ManFocus::Fee) man_.set_focus(ManFocus::None); },
                    Qt::QueuedConnection);
        }
        if (e->type() == QEvent::FocusIn && !refreshing_) man_.set_focus(ManFocus::Fee);
    } else if (changename_ && (o == changename_ || o == changename_->lineEdit())) {
        if (enter_key) {
            man_.changename_enter(changename_->lineEdit()->text());
            return true;
        }
        if (o == changename_->lineEdit() && opens_list(e) && man_.changename_opens_on_click()) {
            changename_->showPopup();
            return true;
        }
    } else if (entrypaid_ && o == entrypaid_->lineEdit() && opens_list(e)) {
        entrypaid_->showPopup();
        return true;
    }
    return ScreenPanel::eventFilter(o, e);
}

// Centres the panel in its owner: in one of 800 by 600 pixels a panel of 340 by 100 goes to (230,
// 250). It runs when the panel is about to be shown, so resizing the window while it is open does
// not move it.
void ManagerPanel::place_password_panel() {
    QWidget* owner = password_->parentWidget();
    password_->move((owner->width() - password_->width()) / 2, (owner->height() - password_->height()) / 2);
}

// The directory tree's model, made when the backup panel first shows it (reading the file
// system and its icons is no part of start-up).
void ManagerPanel::attach_dir_model() {
    dir_model_ = new QFileSystemModel(this);
    dir_model_->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot);
    // The tree is for choosing: folders cannot be renamed or moved in it. New ones are made
    // through man_.backup_new_folder.
    dir_model_->setReadOnly(true);
    // setModel gives the view a new selection model, so the connection to currentChanged has to
    // come after it.
    dir_->setModel(dir_model_);
    // Column 0 holds the name; the others, such as size and date, are hidden.
    for (int c = 1; c < dir_model_->columnCount(); ++c) dir_->hideColumn(c);
    // A directory chosen by click or key; the panel's own selecting chooses nothing.
    connect(dir_->selectionModel(), &QItemSelectionModel::currentChanged, this, [this](const QModelIndex& i) {
        // show_dir_tree sets the current index while selecting_dir_ is up. Without this test its
        // own selecting would reach man_ as a choice by the person.
        if (selecting_dir_ || !i.isValid()) return;
        scroll_to_chosen_ = false;  // the person's choice stays where it was clicked
        man_.dir_chosen(dir_model_->filePath(i));
    });
    // The model reads directories in the background: the chosen one is shown once read.
    connect(dir_model_, &QFileSystemModel::directoryLoaded, this, [this] {
        // A directory may finish loading after the panel has closed; the tree is then left as it
        // is until it is next shown.
        if (backup_->isVisible()) show_dir_tree(tree_root_, man_.screen().backup.dir);
    });
}

// Can be called again with the same arguments, as refresh does at each drawing and the model after
// each directory it loads; the root is set again only when it differs from the last one.
void ManagerPanel::show_dir_tree(const QString& root, const QString& dir) {
    if (!dir_model_) attach_dir_model();
    if (root != tree_root_) {
        tree_root_ = root;
        dir_->setRootIndex(dir_model_->setRootPath(root));
    }
    const QModelIndex i = dir_model_->index(dir);
    // A path the model does not know, for instance one not completely typed, leaves the highlight
    // where it was. This return comes before selecting_dir_ is raised, so the flag cannot stay up.
    if (!i.isValid()) return;
    selecting_dir_ = true;
    // The chosen directory is the one highlighted. A folder the person clicked is the
    // current one already and in view: the list does not move under the pointer (which
    // would leave the highlight on the folder moved there); one chosen otherwise (the
    // program's directory, a drive, a typed path) is brought into view.
    // (Directories above it may still be loading: it is brought into view again as each
    // arrives, until the person chooses one.)
    const bool moved = dir_->currentIndex() != i;
    if (moved) dir_->setCurrentIndex(i);
    dir_->selectionModel()->select(i, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    // A folder shows only if those above it are open. For /home/pool/data this opens pool, home
    // and the root, and ends at the invalid index above that.
    for (QModelIndex up = i.parent(); up.isValid(); up = up.parent()) dir_->expand(up);
    if (moved) scroll_to_chosen_ = true;
    if (scroll_to_chosen_) dir_->scrollTo(i, QAbstractItemView::PositionAtCenter);
    selecting_dir_ = false;
}

void ManagerPanel::refresh() {
    if (refreshing_) return;
    refreshing_ = true;
    const ManagerScreen& scr = man_.screen();
    const Season& s = man_.season();

    if (fee_->text() != scr.fee_text) fee_->setText(scr.fee_text);
    {
        const QSignalBlocker block(setday_);
        setday_->setCurrentIndex(s.poolman_setday);
    }
    for (auto [box, on, enabled] : {std::tuple{lockentry_, s.poolman_lockentryscreen, scr.lockentry_enabled},
                                    std::tuple{lockscores_, s.poolman_lockscores, scr.lockscores_enabled},
                                    std::tuple{batch_, s.batch_entry, scr.batch_enabled}}) {
        const QSignalBlocker block(box);
        box->setChecked(on);
        box->setEnabled(enabled);
        box->repaint();
    }
    {
        const QSignalBlocker block(replay_);
        replay_->setCurrentIndex(scr.replay.chosen);
        replay_->setEnabled(scr.replay.enabled);
        replay_status_->setText(scr.replay.status);
        replay_status_->setEnabled(scr.replay.enabled);
    }
    set_combo(entrypaid_, scr.entrypaid, entrypaid_rev_);
    set_combo(changename_, scr.changename, changename_rev_);
    set_combo(unlockentry_, scr.unlockentry, unlockentry_rev_);
    unlock_panel_->setEnabled(scr.unlock_panel_enabled);

    {
        const QSignalBlocker b0(print_unpaid_), b2(print_blank_);
        print_unpaid_->setChecked(scr.print.unpaid);
        print_blank_->setChecked(scr.print.blank);
    }
    // A pop-up that closes gives the keyboard focus back to its button.
    const auto close_popup = [](QFrame* popup, QWidget* opener) {
        // The window's keys, also while a message box has them.
        const bool had_focus = popup->isAncestorOf(popup->window()->focusWidget());
        popup->hide();
        if (had_focus) opener->setFocus(Qt::OtherFocusReason);
    };
    if (print_->isVisible() != scr.print.shown) {
        if (scr.print.shown) {
            print_->show();
            print_->raise();
        } else {
            close_popup(print_, cmd_print_);
        }
    }

    const BackupPanel& b = scr.backup;
    if (backup_->isVisible() != b.shown) {
        if (b.shown) {
            backup_->show();
            backup_->raise();
            drive_->setFocus(Qt::OtherFocusReason);  // the keys go into the panel
        } else {
            close_popup(backup_, cmd_backup_);
        }
    }
    if (b.shown) {
        QStringList names;
        for (const Volume& v : b.drives) names << v.name;
        QStringList now;
        for (int i = 0; i < drive_->count(); ++i) now << drive_->itemText(i);
        if (now != names) {
            drive_->clear();
            drive_->addItems(names);
        }
        drive_->setCurrentIndex(b.drive);
        const QString root = b.drive >= 0 ? b.drives[b.drive].root : b.dir;
        show_dir_tree(root, b.dir);
    }
    if (backup_info_->text() != b.info) backup_info_->setText(b.info);

    const PasswordPanel& pw = scr.password;
    password_caption_->setText(pw.caption);
    // A typed password leaves the box while the box still masks it. The text the box
    // shows before anything is typed ("none") stays as it is shown, in clear, until the
    // first key typed masks the box: masked, it would be read as a password of four letters.
    const bool untyped = password_txt_->echoMode() == QLineEdit::Normal && password_txt_->text() == pw.text;
    if (pw.masked && !untyped) password_txt_->setEchoMode(QLineEdit::Password);
    if (password_txt_->text() != pw.text) password_txt_->setText(pw.text);
    if (!pw.masked) password_txt_->setEchoMode(QLineEdit::Normal);
    if (password_->isVisible() != pw.shown) {
        if (pw.shown) {
            password_had_keys_ = false;
            place_password_panel();
            password_->show();
            password_->raise();
        } else {
            // The keys go back to the button that opened the panel: Password on this screen,
            // the toolbar's button otherwise; a log-in that shows the screen then gives
            // them to the screen (present).
            QWidget* opener = cmd_password_;
            if (!isVisible())
                if (QWidget* b = window()->findChild<QWidget*>(QStringLiteral("manager_sel")); b && b->isVisible())
                    opener = b;
            password_had_keys_ = password_->isAncestorOf(window()->focusWidget()) && opener != cmd_password_;
            close_popup(password_, opener);
        }
    }
    if (const int n = man_.take_password_selection()) password_txt_->setSelection(0, n);
    if (const int n = man_.take_fee_selection()) fee_->setSelection(0, n);
    if (man_.take_focus_request()) apply_focus();
    refreshing_ = false;
}

// With OtherFocusReason a text box keeps the selection refresh has just made; focus given as by
// Tab would select its whole text. None leaves the focus where it is.
void ManagerPanel::apply_focus() {
    switch (man_.screen().focus) {
    case ManFocus::None: break;
    case ManFocus::Screen: setFocus(Qt::OtherFocusReason); break;
    case ManFocus::Fee: fee_->setFocus(Qt::OtherFocusReason); break;
    case ManFocus::PasswordBox: password_txt_->setFocus(Qt::OtherFocusReason); break;
    case ManFocus::PrintUnpaid: print_unpaid_->setFocus(Qt::OtherFocusReason); break;
    }
}

}  // namespace o97
