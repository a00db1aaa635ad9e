#pragma once
// The pool's web server: libmicrohttpd on threads of its own (one a connection, up to a
// cap), every request bounded and every answer built by one handler. The handler runs on
// the connection's thread; the site hands its pool work to the window's event loop.

#include <QByteArray>
#include <QString>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace o97::web {

// The bounds of what a client may send and hold.
struct ServerLimits {
    int max_connections = 256;         // open at once, over all addresses
    int max_per_address = 16;          // open at once from one address
    int idle_timeout_s = 15;           // a connection that sends nothing for this long is closed
    int header_memory = 16 * 1024;     // request line and headers together (beyond: 431 or 414)
    int max_body = 16 * 1024;          // a POST body (beyond: 413)
};

struct HttpRequest {
    QByteArray method;   // "GET", "POST", ...
    QByteArray path;     // without the query
    QByteArray query;    // after "?", still encoded
    QByteArray cookie;   // the Cookie header, empty without one
    QByteArray content_type;
    QByteArray body;
    QString peer;        // the client's address, as text
};

struct HttpResponse {
    int status = 200;
    QByteArray content_type = "text/html; charset=utf-8";
    QByteArray body;
    std::vector<std::pair<QByteArray, QByteArray>> headers;  // besides the security headers every answer has
};

using HttpHandler = std::function<HttpResponse(const HttpRequest&)>;

class HttpServer {
public:
    HttpServer();
    ~HttpServer();
    HttpServer(const HttpServer&) = delete;
    HttpServer& operator=(const HttpServer&) = delete;

    // Listens on address:port (an IPv4 or IPv6 literal; port 0 takes a free one). With a
    // certificate and key (PEM) the pages are served over TLS. False with *error set when
    // the address cannot be used.
    bool start(const QString& address, int port, HttpHandler handler, const ServerLimits& limits, QString* error,
               const QByteArray& cert_pem = {}, const QByteArray& key_pem = {});
    // Stops listening and waits for the connections' threads to end.
    void stop();
    bool running() const;
    int port() const;  // the port listened on
    bool tls() const;

private:
    struct Impl;
    std::unique_ptr<Impl> d_;
};

// The headers every answer carries: the content security policy (nothing but the
// program's own pages and style), no framing, no sniffing, no referrer, no caching.
std::vector<std::pair<QByteArray, QByteArray>> security_headers();

}  // namespace o97::web
