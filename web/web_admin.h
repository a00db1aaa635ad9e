#pragma once
// What the pool master does with the web in Manage the Pool, without the window: switches
// the pages on and off on an address and port, gives players their Web PINs, lets new
// players join or not, and has the address as a QR code for phones.

#include "data/season.h"
#include "web/web_service.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace o97::web {

// The addresses offered: every address ("0.0.0.0") first, then the machine's IPv4
// addresses, loopback last.
QStringList listen_addresses();

// The QR code of text as rows of dark (true) and light modules, without the quiet zone;
// empty when text cannot be encoded.
std::vector<std::vector<bool>> qr_modules(const QString& text);

class WebAdmin {
public:
    WebAdmin(WebService& web, Season& s) : web_(web), s_(s) {}

    // Starts serving on address:port; false with *error set (nothing listens then).
    bool open(const QString& address, int port, QString* error);
    void close() { web_.stop(); }
    bool is_open() const { return web_.running(); }
    QString url() const { return web_.url(); }

    // The players, in the entry screen's order, and whether each has a Web PIN.
    QStringList players();
    bool has_pin(const QString& name) const { return web_.pins().has_pin(name); }
    // A fresh random PIN for name, stored hashed at once; the player's web sessions end.
    // Empty with *error set when it could not be stored (the old PIN then stands).
    QString make_pin(const QString& name, QString* error);
    bool join_allowed() const { return web_.pins().join_allowed(); }
    bool set_join_allowed(bool on, QString* error);

private:
    bool pins_ready(QString* error);
    WebService& web_;
    Season& s_;
};

}  // namespace o97::web
