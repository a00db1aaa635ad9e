#pragma once
// The pool master's window for the web, opened from Manage the Pool: the switch "Open
// picks to the office network" with its address and port, the address as text and as a
// QR code for phones, whether new players may join from the web, and each player's Web PIN
// (made at random, shown once, printed on a slip when asked). It forwards every control to WebAdmin.

#include "platform/seams.h"
#include "print/printer.h"
#include "web/web_admin.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QSpinBox;

namespace o97::web {

class WebPanel : public QDialog {
public:
    WebPanel(WebAdmin& admin, Season& s, MessageSeam& messages, PrinterSeam& printer, QWidget* parent);

    // Draws the switch, the address and the players afresh (when the dialog is shown).
    void refresh();

private:
    void switch_toggled(bool on);
    void make_pin();
    void join_toggled(bool on);

    WebAdmin& admin_;
    Season& s_;
    MessageSeam& messages_;
    PrinterSeam& printer_;
    bool refreshing_ = false;
    QCheckBox* open_ = nullptr;
    QComboBox* address_ = nullptr;
    QSpinBox* port_ = nullptr;
    QLabel* url_ = nullptr;
    QLabel* qr_ = nullptr;
    QCheckBox* join_ = nullptr;
    QComboBox* player_ = nullptr;
    QPushButton* pin_ = nullptr;
};

// A QR code drawn black on white, `scale` pixels a module, with the 4-module quiet zone.
QImage qr_image(const QString& text, int scale);

// Adds the button "Office Network..." (web_btn) to the pool manager's panel, opening panel.
void add_web_button(QWidget* manager_panel, WebPanel* panel);

}  // namespace o97::web
