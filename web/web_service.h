#pragma once
// The pool on the office network: the HTTP server's threads hand every request to the
// pool's site on the event loop of the thread that made the service (the window's), and
// wait for its answer with a bound; the PIN's hashing runs on the connection's thread.

#include "data/season.h"
#include "platform/seams.h"
#include "web/http_server.h"
#include "web/pins.h"
#include "web/site.h"

#include <QObject>
#include <atomic>
#include <memory>

namespace o97::web {

constexpr int kDefaultPort = 8097;
constexpr int kLoopWaitMs = 10000;  // longest wait for the event loop before "busy"
inline const QString kTlsCertFile = QStringLiteral("webtls-cert.pem");
inline const QString kTlsKeyFile = QStringLiteral("webtls-key.pem");

// "[ADDR:]PORT" of the command line: the address (empty when not given) and the port.
// Port 0 takes a free port. False for anything else (a port outside 0..65535, an address
// that is no IP literal).
bool parse_listen_spec(const QString& spec, QString* address, int* port);
// The address to show for one listened on: the machine's first network address for the
// any-address ("0.0.0.0", "::"), else the address itself; IPv6 in brackets.
QString shown_address(const QString& address);

class WebService : public QObject {
public:
    WebService(Season& s, Platform& p, const QString& season_dir, QObject* parent = nullptr);
    ~WebService() override;

    // Reads the PIN file and listens. Without a certificate and key given, the season
    // directory's webtls-cert.pem and webtls-key.pem are used when both are there: the
    // pages are then served over HTTPS. False with *error set when any of it fails.
    bool start(const QString& address, int port, QString* error, const QByteArray& cert_pem = {},
               const QByteArray& key_pem = {}, const ServerLimits& limits = {});
    void stop();
    bool running() const { return server_.running(); }
    // "http://ADDR:PORT/" of the running server.
    QString url() const;

    PoolSite& site() { return site_; }
    PinStore& pins() { return pins_; }

private:
    HttpResponse on_connection_thread(const HttpRequest& r);
    template <class F> bool on_loop(F&& f);
    void pump();  // runs the next piece of waiting work, on the loop

    // True while the window must not be disturbed: a modal dialog is up (its own loop runs
    // the event loop, perhaps in the middle of the window's own work) or the gauge is shown
    // (a save in progress). The web's work then waits.
    bool window_busy() const;

    Platform& window_;
    PinStore pins_;
    PoolSite site_;
    HttpServer server_;
    QString address_;
    QString dir_;
    std::atomic<bool> stopping_{false};
    struct Waits;
    std::shared_ptr<Waits> waits_;
};

// The player's copy of an entry: the "Player's Picks" sheet as a PDF.
QByteArray pick_sheet_pdf(Season& s, const PickSheet& sheet);

}  // namespace o97::web
