/*
 * Builds the dialog and shuttles between its controls and WebAdmin. refresh() redraws the controls
 * from what WebAdmin reports, and the handlers pass a change on, show a message when it fails and
 * then call refresh(), so a refused change drops back to the state that really holds. Setting a
 * check box in code raises the same signal as a click, which is why the toggle handlers do nothing
 * while refreshing_ is set.
 */
#include "web/ui/web_panel.h"

#include "web/pin_slip.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace o97::web {

namespace {

const QString kTitle = QStringLiteral("Office Network");
// Must match the first entry of listen_addresses(), since refresh() compares against it to show
// words instead of the number.
const QString kAll = QStringLiteral("0.0.0.0");

// Returns w with its own type, so a control can be made, named and stored in one expression.
template <class W> W* named(W* w, const char* object, const QString& accessible) {
    w->setObjectName(QString::fromLatin1(object));
    w->setAccessibleName(accessible);
    return w;
}

}  // namespace

// Paints only the dark modules over a white ground. Text that cannot be encoded gives a null
// image.
QImage qr_image(const QString& text, int scale) {
    const auto m = qr_modules(text);
    if (m.empty()) return {};
    // The 8 is the quiet zone, 4 modules on each side: a code of 21 modules at scale 4 is (21 + 8)
    // * 4 = 116 pixels wide, and its first module starts at pixel 16.
    const int n = int(m.size()), side = (n + 8) * scale;
    QImage img(side, side, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x)
            if (m[size_t(y)][size_t(x)]) p.fillRect((x + 4) * scale, (y + 4) * scale, scale, scale, Qt::black);
    return img;
}

// The references are kept, not copied, so all four objects must outlive the dialog. The controls
// are its children and are deleted with it.
WebPanel::WebPanel(WebAdmin& admin, Season& s, MessageSeam& messages, PrinterSeam& printer, QWidget* parent)
    : QDialog(parent), admin_(admin), s_(s), messages_(messages), printer_(printer) {
    setObjectName(QStringLiteral("web_win"));
    setWindowTitle(kTitle);
    setAccessibleName(kTitle);
    auto* lay = new QVBoxLayout(this);
    open_ = named(new QCheckBox(QStringLiteral("&Open picks to the office network"), this), "web_open_chk",
                  QStringLiteral("Open picks to the office network"));
    lay->addWidget(open_);
    auto* form = new QFormLayout;
    address_ = named(new QComboBox(this), "web_address_cmb", QStringLiteral("Address"));
    port_ = named(new QSpinBox(this), "web_port_txt", QStringLiteral("Port"));
    // The range comes first: a spin box starts with a maximum of 99 and would cut the default port
    // down to that.
    port_->setRange(1, 65535);
    port_->setValue(kDefaultPort);
    auto* al = new QLabel(QStringLiteral("&Address"), this);
    al->setBuddy(address_);
    auto* pl = new QLabel(QStringLiteral("&Port"), this);
    pl->setBuddy(port_);
    form->addRow(al, address_);
    form->addRow(pl, port_);
    lay->addLayout(form);
    url_ = new QLabel(this);  // a screen reader reads its text, the address itself
    url_->setObjectName(QStringLiteral("web_url_lbl"));
    url_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    // Set after the interaction flags, because keyboard selection by itself gives a label click
    // focus only; with this the Tab key reaches it too.
    url_->setFocusPolicy(Qt::StrongFocus);
    lay->addWidget(url_);
    qr_ = named(new QLabel(this), "web_qr_img", QStringLiteral("QR code of the address"));
    qr_->setAlignment(Qt::AlignCenter);
    lay->addWidget(qr_);
    join_ = named(new QCheckBox(QStringLiteral("Let new players &join from the web"), this), "web_join_chk",
                  QStringLiteral("Let new players join from the web"));
    lay->addWidget(join_);
    auto* row = new QHBoxLayout;
    player_ = named(new QComboBox(this), "web_player_cmb", QStringLiteral("Player"));
    pin_ = named(new QPushButton(QStringLiteral("Make a &Web PIN"), this), "web_pin_btn", QStringLiteral("Make a Web PIN"));
    pin_->setAccessibleDescription(QStringLiteral("Makes a new random PIN for the player chosen; the old one stops working."));
    row->addWidget(player_, 1);
    row->addWidget(pin_);
    lay->addLayout(row);
    auto* close = named(new QPushButton(QStringLiteral("Close"), this), "web_close_btn", QStringLiteral("Close"));
    lay->addWidget(close, 0, Qt::AlignRight);

    // Connected once every control exists, as the handlers end in refresh(), which touches nearly
    // all of them.
    QObject::connect(open_, &QCheckBox::toggled, this, [this](bool on) { switch_toggled(on); });
    QObject::connect(join_, &QCheckBox::toggled, this, [this](bool on) { join_toggled(on); });
    QObject::connect(pin_, &QPushButton::clicked, this, [this] { make_pin(); });
    QObject::connect(close, &QPushButton::clicked, this, &QDialog::close);
    refresh();
}

// Can be called at any time; it reads the state anew and changes no setting of the web through the
// toggles it sets.
void WebPanel::refresh() {
    refreshing_ = true;
    const bool on = admin_.is_open();
    open_->setChecked(on);
    // The addresses are listed again only while the pages are closed, so the choice stays put
    // while serving. The earlier choice is found again by its data; if that address has gone, the
    // first entry, all addresses, is selected.
    if (!on) {
        const QString chosen = address_->currentData().toString();
        address_->clear();
        for (const QString& a : listen_addresses())
            address_->addItem(a == kAll ? QStringLiteral("All network addresses") : a, a);
        if (const int i = address_->findData(chosen); i >= 0) address_->setCurrentIndex(i);
    }
    address_->setEnabled(!on);
    port_->setEnabled(!on);
    const QString url = on ? admin_.url() : QString();
    url_->setText(on ? QStringLiteral("Players open %1").arg(url) : QStringLiteral("The pick pages are not served."));
    const QImage img = on ? qr_image(url, 4) : QImage();
    qr_->setPixmap(QPixmap::fromImage(img));
    qr_->setVisible(on);
    qr_->setAccessibleDescription(on ? QStringLiteral("Opens %1 on a phone").arg(url) : QString());
    join_->setChecked(admin_.join_allowed());
    const QString player = player_->currentText();
    player_->clear();
    // The PIN mark is in the shown text only. The item's data stays the bare name, which
    // make_pin() hands to WebAdmin.
    for (const QString& n : admin_.players())
        player_->addItem(admin_.has_pin(n) ? n + QStringLiteral(" (has a PIN)") : n, n);
    if (const int i = player_->findData(player); i >= 0) player_->setCurrentIndex(i);
    pin_->setEnabled(player_->count() > 0);
    refreshing_ = false;
}

// After a failed open, refresh() finds the service not running and clears the check box again.
void WebPanel::switch_toggled(bool on) {
    if (refreshing_) return;
    if (on) {
        QString error;
        if (!admin_.open(address_->currentData().toString(), port_->value(), &error))
            messages_.ask(QStringLiteral("The pick pages could not be opened: %1").arg(error), Buttons::OK,
                          Icon::Exclamation, kTitle);
    } else {
        admin_.close();
    }
    refresh();
}

void WebPanel::join_toggled(bool on) {
    if (refreshing_) return;
    QString error;
    if (!admin_.set_join_allowed(on, &error)) messages_.ask(error, Buttons::OK, Icon::Exclamation, kTitle);
    refresh();
}

// The new PIN is already stored when the question appears, so Cancel skips the slip but does not
// bring the old PIN back.
void WebPanel::make_pin() {
    const QString name = player_->currentData().toString();
    if (name.isEmpty()) return;
    QString error;
    const QString pin = admin_.make_pin(name, &error);
    if (pin.isEmpty()) {
        messages_.ask(error, Buttons::OK, Icon::Exclamation, kTitle);
    } else if (messages_.ask(QStringLiteral("The Web PIN of %1 is %2.\n\nIt is shown only this once: print a slip "
                                            "for %1 now, or write it down. Making a new one stops this one.")
                                 .arg(name, pin),
                             Buttons::OKCancel, Icon::Information, QStringLiteral("Print the Web PIN?"), Answer::OK) ==
                   Answer::OK &&
               printer_.choose_printer() &&
               !print_pin_slip(printer_, s_, name, pin, admin_.is_open() ? admin_.url() : QString())) {
        messages_.ask(QStringLiteral("The slip could not be printed. The PIN of %1 is %2.").arg(name, pin), Buttons::OK,
                      Icon::Exclamation, kTitle);
    }
    refresh();
}

// The button is placed by hand, 12 pixels in from the bottom right corner of the panel's size at
// this moment; a later resize does not move it. In a panel 600 by 400, a button of 120 by 30 goes
// to (468, 358).
void add_web_button(QWidget* manager_panel, WebPanel* panel) {
    auto* b = named(new QPushButton(QStringLiteral("Office Network..."), manager_panel), "web_btn",
                    QStringLiteral("Office Network"));
    b->setAccessibleDescription(QStringLiteral("Serves the pick pages to the players' own computers and phones"));
    // Gives the button its final size, which the next line subtracts.
    b->adjustSize();
    b->move(manager_panel->width() - b->width() - 12, manager_panel->height() - b->height() - 12);
    // A child added to a parent that is already visible stays hidden until shown.
    b->show();
    QObject::connect(b, &QPushButton::clicked, panel, [panel] {
        // Players or PINs may have changed since the last showing, so the dialog is redrawn first;
        // raising it then brings forward one that was already open.
        panel->refresh();
        panel->show();
        panel->raise();
        panel->activateWindow();
    });
}

}  // namespace o97::web
