/*
 * Runs a libmicrohttpd daemon and turns each accepted request into one call of the handler.
 * start() stores the handler, limits and key material before the daemon's threads exist, and
 * stop() ends those threads before anything is replaced. libmicrohttpd calls on_request several
 * times for one request: first with the headers, then for each piece of the body, then once more
 * for the answer. A RequestState carries the request between these calls, and on_completed frees
 * it. Handler answers and refusals both leave through send(), which adds the security headers.
 */
#include "web/http_server.h"

#include <arpa/inet.h>
#include <microhttpd.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <cstring>

namespace o97::web {

namespace {

const char* reason_page(int status) {
    switch (status) {
    case 405: return "Only GET and POST are answered here.";
    case 413: return "The form sent was too large.";
    default: return "The request could not be read.";
    }
}

// What one request gathers while its body arrives.
struct RequestState {
    HttpRequest req;
    // Once set it stays set: the rest of the body is dropped and the request ends in a 413 without
    // reaching the handler.
    bool too_large = false;
};

// The numeric address without the port; empty when the connection has no address or is neither
// IPv4 nor IPv6. The buffer has the IPv6 length, which is enough for both kinds.
QString peer_text(MHD_Connection* c) {
    const MHD_ConnectionInfo* info = MHD_get_connection_info(c, MHD_CONNECTION_INFO_CLIENT_ADDRESS);
    if (!info || !info->client_addr) return {};
    char buf[INET6_ADDRSTRLEN] = {};
    const sockaddr* sa = info->client_addr;
    if (sa->sa_family == AF_INET)
        inet_ntop(AF_INET, &reinterpret_cast<const sockaddr_in*>(sa)->sin_addr, buf, sizeof buf);
    else if (sa->sa_family == AF_INET6)
        inet_ntop(AF_INET6, &reinterpret_cast<const sockaddr_in6*>(sa)->sin6_addr, buf, sizeof buf);
    return QString::fromLatin1(buf);
}

// Queues r as the answer of c. The body is copied because r may be gone before the bytes have been
// sent. MHD_NO tells libmicrohttpd to close the connection.
MHD_Result send(MHD_Connection* c, const HttpResponse& r) {
    MHD_Response* resp =
        MHD_create_response_from_buffer(size_t(r.body.size()), const_cast<char*>(r.body.constData()), MHD_RESPMEM_MUST_COPY);
    if (!resp) return MHD_NO;
    MHD_add_response_header(resp, "Content-Type", r.content_type.constData());
    // Headers are added, not replaced: a handler that sets one of the security headers again would
    // send it twice.
    for (const auto& [k, v] : security_headers()) MHD_add_response_header(resp, k.constData(), v.constData());
    for (const auto& [k, v] : r.headers) MHD_add_response_header(resp, k.constData(), v.constData());
    const MHD_Result ok = MHD_queue_response(c, unsigned(r.status), resp);
    // This gives up only our own reference; the queued answer keeps its own until it has been
    // sent.
    MHD_destroy_response(resp);
    return ok;
}

HttpResponse plain_refusal(int status) {
    HttpResponse r;
    r.status = status;
    r.content_type = "text/plain; charset=utf-8";
    r.body = reason_page(status);
    // HTTP requires a 405 to name the methods that are allowed.
    if (status == 405) r.headers.push_back({"Allow", "GET, POST"});
    return r;
}

}  // namespace

// The policy also shuts out inline styles and scripts, so pages have to take their looks from
// /style.css. Framing is forbidden twice, for browsers that know only the older X-Frame-Options.
std::vector<std::pair<QByteArray, QByteArray>> security_headers() {
    return {{"Content-Security-Policy", "default-src 'self'; form-action 'self'; frame-ancestors 'none'; base-uri 'none'"},
            {"X-Content-Type-Options", "nosniff"},
            {"X-Frame-Options", "DENY"},
            {"Referrer-Policy", "no-referrer"},
            {"Cache-Control", "no-store"}};
}

// The daemon holds a bare pointer to this object, so it must stay in place until stop() has
// returned.
struct HttpServer::Impl {
    MHD_Daemon* daemon = nullptr;
    HttpHandler handler;
    ServerLimits limits;
    int port = 0;
    bool tls = false;
    QByteArray cert, key;  // kept while the daemon runs: it reads them from here

    // Runs on the connection's own thread, several requests at a time. *con_cls is null on the
    // first call of a request and holds its RequestState on the later ones.
    static MHD_Result on_request(void* cls, MHD_Connection* c, const char* url, const char* method,
                                 const char* /*version*/, const char* upload_data, size_t* upload_size, void** con_cls) {
        auto* self = static_cast<Impl*>(cls);
        auto* st = static_cast<RequestState*>(*con_cls);
        if (!st) {
            // The first call: headers only. Methods and sizes are refused before any body is read.
            const QByteArray m(method);
            if (m != "GET" && m != "POST") return send(c, plain_refusal(405));
            // A length that is no number or is negative is refused like one that is too large. A
            // chunked body declares no length; it passes here and is counted as it arrives.
            if (const char* len = MHD_lookup_connection_value(c, MHD_HEADER_KIND, "Content-Length")) {
                bool ok = false;
                const qlonglong n = QByteArray(len).toLongLong(&ok);
                if (!ok || n < 0 || n > self->limits.max_body) return send(c, plain_refusal(413));
            }
            // on_completed deletes this. The refusals above return before it is made and leave
            // *con_cls null.
            st = new RequestState;
            st->req.method = m;
            const QByteArray u(url);
            const qsizetype q = u.indexOf('?');
            st->req.path = q < 0 ? u : u.left(q);
            if (const char* cookie = MHD_lookup_connection_value(c, MHD_HEADER_KIND, "Cookie")) st->req.cookie = cookie;
            if (const char* ct = MHD_lookup_connection_value(c, MHD_HEADER_KIND, "Content-Type")) st->req.content_type = ct;
            st->req.peer = peer_text(c);
            *con_cls = st;
            return MHD_YES;
        }
        if (*upload_size) {
            // The size is checked before appending, so the body never grows past the limit: with
            // max_body 16384 and 16000 bytes held, a piece of 384 fits and one of 385 does not.
            // Either way the piece is marked as taken, by setting *upload_size to 0.
            if (st->too_large || st->req.body.size() + qsizetype(*upload_size) > self->limits.max_body) {
                st->too_large = true;
                st->req.body.clear();
            } else {
                st->req.body.append(upload_data, qsizetype(*upload_size));
            }
            *upload_size = 0;
            return MHD_YES;
        }
        if (st->too_large) return send(c, plain_refusal(413));
        // libmicrohttpd keeps the query as parsed arguments: it is rebuilt for our own parser.
        QByteArray query;
        MHD_get_connection_values(
            c, MHD_GET_ARGUMENT_KIND,
            [](void* q, MHD_ValueKind, const char* k, const char* v) -> MHD_Result {
                auto* out = static_cast<QByteArray*>(q);
                if (!out->isEmpty()) out->append('&');
                // The arguments arrive decoded, so they are encoded again: a value "x&y" goes back
                // in as "x%26y" and cannot split into two fields.
                out->append(QByteArray(k).toPercentEncoding());
                // An argument sent without "=" has a null value; parse_form reads the bare name as
                // an empty value.
                if (v) out->append('=').append(QByteArray(v).toPercentEncoding());
                return MHD_YES;
            },
            &query);
        st->req.query = query;
        // The handler is called by several threads at once, so whatever it shares between requests
        // must allow for that.
        return send(c, self->handler(st->req));
    }

    // Called when a request ends, also when the client broke off, so a half-received request is
    // freed too. Deleting null is harmless for requests refused on their first call.
    static void on_completed(void*, MHD_Connection*, void** con_cls, MHD_RequestTerminationCode) {
        delete static_cast<RequestState*>(*con_cls);
        *con_cls = nullptr;
    }
};

HttpServer::HttpServer() : d_(std::make_unique<Impl>()) {}
HttpServer::~HttpServer() { stop(); }

bool HttpServer::start(const QString& address, int port, HttpHandler handler, const ServerLimits& limits,
                       QString* error, const QByteArray& cert_pem, const QByteArray& key_pem) {
    // A running server is stopped first, since its threads read the handler and limits that are
    // replaced below.
    stop();
    auto fail = [&](const QString& why) {
        if (error) *error = why;
        return false;
    };
    if (port < 0 || port > 65535) return fail(QStringLiteral("the port must be 0 to 65535"));
    sockaddr_storage addr{};
    unsigned flags = MHD_USE_THREAD_PER_CONNECTION | MHD_USE_INTERNAL_POLLING_THREAD | MHD_USE_POLL;
    const QByteArray a = address.toLatin1();
    auto* v4 = reinterpret_cast<sockaddr_in*>(&addr);
    auto* v6 = reinterpret_cast<sockaddr_in6*>(&addr);
    // Only literals are accepted and no name is looked up. IPv4 is tried first; IPv6 also needs
    // its own flag.
    if (inet_pton(AF_INET, a.constData(), &v4->sin_addr) == 1) {
        v4->sin_family = AF_INET;
        v4->sin_port = htons(quint16(port));
    } else if (inet_pton(AF_INET6, a.constData(), &v6->sin6_addr) == 1) {
        v6->sin6_family = AF_INET6;
        v6->sin6_port = htons(quint16(port));
        flags |= MHD_USE_IPv6;
    } else {
        return fail(QStringLiteral("%1 is not an IP address").arg(address));
    }
    d_->handler = std::move(handler);
    d_->limits = limits;
    d_->cert = cert_pem;
    d_->key = key_pem;
    // TLS needs both the certificate and the key; with only one of them the pages go out as plain
    // HTTP.
    d_->tls = !cert_pem.isEmpty() && !key_pem.isEmpty();
    if (d_->tls) {
        if (!MHD_is_feature_supported(MHD_FEATURE_TLS)) return fail(QStringLiteral("this libmicrohttpd has no TLS"));
        flags |= MHD_USE_TLS;
        // libmicrohttpd takes both PEM texts as zero-terminated strings.
        d_->cert.append('\0');
        d_->key.append('\0');
    }
    // Each item carries a number or a pointer, depending on its option. For NOTIFY_COMPLETED the
    // number is the function and the pointer its first argument, which on_completed ignores.
    std::vector<MHD_OptionItem> opts = {
        {MHD_OPTION_SOCK_ADDR, 0, &addr},
        {MHD_OPTION_CONNECTION_LIMIT, limits.max_connections, nullptr},
        {MHD_OPTION_PER_IP_CONNECTION_LIMIT, limits.max_per_address, nullptr},
        {MHD_OPTION_CONNECTION_TIMEOUT, limits.idle_timeout_s, nullptr},
        {MHD_OPTION_CONNECTION_MEMORY_LIMIT, limits.header_memory, nullptr},
        {MHD_OPTION_NOTIFY_COMPLETED, intptr_t(&Impl::on_completed), nullptr},
    };
    if (d_->tls) {
        opts.push_back({MHD_OPTION_HTTPS_MEM_CERT, 0, d_->cert.data()});
        opts.push_back({MHD_OPTION_HTTPS_MEM_KEY, 0, d_->key.data()});
    }
    // The array has no length of its own: this item ends it and has to stay last.
    opts.push_back({MHD_OPTION_END, 0, nullptr});
    // The port given here is 0 because the socket address in opts carries the real one.
    d_->daemon = MHD_start_daemon(flags, 0, nullptr, nullptr, &Impl::on_request, d_.get(), MHD_OPTION_ARRAY,
                                  opts.data(), MHD_OPTION_END);
    if (!d_->daemon)
        return fail(QStringLiteral("cannot listen on %1 port %2 (%3)").arg(address).arg(port).arg(
            QString::fromLocal8Bit(std::strerror(errno))));
    // With port 0 the system picks the port, so the one really bound is asked for.
    const MHD_DaemonInfo* info = MHD_get_daemon_info(d_->daemon, MHD_DAEMON_INFO_BIND_PORT);
    d_->port = info ? info->port : port;
    return true;
}

// MHD_stop_daemon waits for the connections' threads, so this must not be called from the handler,
// which runs on one of them. Calling it again, or before start(), does nothing.
void HttpServer::stop() {
    if (d_->daemon) MHD_stop_daemon(d_->daemon);
    d_->daemon = nullptr;
}

bool HttpServer::running() const { return d_->daemon != nullptr; }
// stop() leaves the last port in place; running() tells whether it is still listened on.
int HttpServer::port() const { return d_->port; }
bool HttpServer::tls() const { return d_->tls; }

}  // namespace o97::web
