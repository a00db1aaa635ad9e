/*
 * Carries out the pool master's choices on the web service's own PIN store, sessions and server.
 * Making a PIN and allowing joins take the same path: pins_ready() makes sure the file was read,
 * the store is changed in memory, save() writes it, and a failed save puts the earlier value back.
 */
#include "web/web_admin.h"

#include "pool/players.h"
#include "pool/week_screen.h"

#include <QHostAddress>
#include <QNetworkInterface>
#include <qrencode.h>

namespace o97::web {

QStringList listen_addresses() {
    QStringList out{QStringLiteral("0.0.0.0")}, loop;
    // Loopback addresses are gathered apart, so they come last whatever order the system reports.
    for (const QHostAddress& h : QNetworkInterface::allAddresses()) {
        if (h.protocol() != QAbstractSocket::IPv4Protocol) continue;
        (h.isLoopback() ? loop : out) << h.toString();
    }
    return out + loop;
}

std::vector<std::vector<bool>> qr_modules(const QString& text) {
    const QByteArray t = text.toUtf8();
    // Version 0 lets the library pick the smallest code that holds the text.
    QRcode* code = QRcode_encodeString8bit(t.constData(), 0, QR_ECLEVEL_M);
    if (!code) return {};
    std::vector<std::vector<bool>> rows(size_t(code->width), std::vector<bool>(size_t(code->width)));
    for (int y = 0; y < code->width; ++y)
        for (int x = 0; x < code->width; ++x) rows[size_t(y)][size_t(x)] = code->data[y * code->width + x] & 1;
    QRcode_free(code);
    return rows;
}

// Port 0, which parse_listen_spec() accepts for a free port, is refused here.
bool WebAdmin::open(const QString& address, int port, QString* error) {
    if (port < 1 || port > 65535) {
        if (error) *error = QStringLiteral("The port must be 1 to 65535.");
        return false;
    }
    return web_.start(address, port, error);
}

QStringList WebAdmin::players() {
    // A renamed player's PIN shows under the new name.
    QStringList by_row;
    // Kept in row order, not sorted, because PINs are stored with the player's row.
    for (int p = 0; p < player_count(s_); ++p) by_row << s_.users[p];
    if (web_.pins().writable() && web_.pins().follow_renames(by_row)) web_.pins().save();
    QStringList out;
    for (int p : sorted_player_rows(s_)) out << s_.users[p];
    return out;
}

// Must succeed before the store is changed; otherwise a save could replace a file whose contents
// were never read.
bool WebAdmin::pins_ready(QString* error) {
    // The file is read when the pages open; before that, read it here so nothing in it is lost.
    if (!web_.running() && !web_.pins().writable()) return web_.pins().load(error);
    if (!web_.pins().writable()) {
        if (error) *error = QStringLiteral("The PIN file was not read, so it is not written over.");
        return false;
    }
    return true;
}

QString WebAdmin::make_pin(const QString& name, QString* error) {
    if (!find_player(s_, name)) {
        if (error) *error = QStringLiteral("%1 is not in the pool.").arg(name);
        return {};
    }
    if (!pins_ready(error)) return {};
    const QString pin = random_pin(6);
    const QByteArray hash = hash_pin(pin);
    // Kept so a failed save can restore it.
    const std::optional<QByteArray> old = web_.pins().hash_of(name);
    if (hash.isEmpty()) {
        if (error) *error = QStringLiteral("The PIN could not be made.");
        return {};
    }
    const int row = *find_player(s_, name);
    web_.pins().set_hash(name, hash, row);
    if (!web_.pins().save(error)) {
        // A player who had no PIN before gets the entry removed instead.
        if (old) web_.pins().set_hash(name, *old, row);
        else web_.pins().remove(name);
        return {};
    }
    // Done only after the save, so a failure leaves the player signed in under the old PIN.
    web_.site().sessions().end_player(name);
    return pin;
}

bool WebAdmin::set_join_allowed(bool on, QString* error) {
    if (!pins_ready(error)) return false;
    const bool was = web_.pins().join_allowed();
    web_.pins().set_join_allowed(on);
    if (web_.pins().save(error)) return true;
    web_.pins().set_join_allowed(was);
    return false;
}

}  // namespace o97::web
