#include "web/web_service.h"

#include "print/printer.h"
#include "web/pages.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QHostAddress>
#include <QNetworkInterface>
#include <QTemporaryDir>
#include <QThread>

#include <QTimer>

#include <condition_variable>
#include <deque>
#include <mutex>

namespace o97::web {

bool parse_listen_spec(const QString& spec, QString* address, int* port) {
    QString a, p = spec;
    const qsizetype colon = spec.lastIndexOf(QLatin1Char(':'));
    if (colon >= 0) {
        a = spec.left(colon);
        p = spec.mid(colon + 1);
        if (a.startsWith(QLatin1Char('[')) && a.endsWith(QLatin1Char(']'))) a = a.mid(1, a.size() - 2);
        QHostAddress h;
        // A dotted IPv4 address in full: "1.2.3" is no address here, whatever inet_aton takes.
        if (a.isEmpty() || !h.setAddress(a) || (!a.contains(QLatin1Char(':')) && a.count(QLatin1Char('.')) != 3)) return false;
    }
    bool ok = false;
    const int n = p.toInt(&ok);
    if (!ok || n < 0 || n > 65535 || p.startsWith(QLatin1Char('+'))) return false;
    *address = a;
    *port = n;
    return true;
}

QString shown_address(const QString& address) {
    QString a = address;
    if (a == u"0.0.0.0" || a == u"::") {
        a = QStringLiteral("127.0.0.1");
        for (const QHostAddress& h : QNetworkInterface::allAddresses())
            if (h.protocol() == QAbstractSocket::IPv4Protocol && !h.isLoopback()) {
                a = h.toString();
                break;
            }
    }
    return a.contains(QLatin1Char(':')) ? QStringLiteral("[%1]").arg(a) : a;
}

// The connections' waits for the loop: stop() wakes them all, so that no thread waits on
// a loop that is itself waiting for the threads to end.
// The work waiting for the loop is run one piece a turn of the loop (a zero timer between
// pieces), so that a rush of players never holds back the window's own events.
struct WebService::Waits {
    std::mutex m;
    std::condition_variable cv;
    std::deque<std::function<void()>> jobs;
    bool pump_posted = false;
};

namespace {

struct Hop {
    bool started = false;
    bool done = false;
    bool abandoned = false;
};

}  // namespace

WebService::WebService(Season& s, Platform& p, const QString& season_dir, QObject* parent)
    : QObject(parent), window_(p), pins_(season_dir), site_(s, p, pins_), dir_(season_dir),
      waits_(std::make_shared<Waits>()) {
    site_.pdf = pick_sheet_pdf;
}

WebService::~WebService() { stop(); }

bool WebService::start(const QString& address, int port, QString* error, const QByteArray& cert_pem,
                       const QByteArray& key_pem, const ServerLimits& limits) {
    stop();
    if (!pins_.load(error)) return false;
    QByteArray cert = cert_pem, key = key_pem;
    if (cert.isEmpty() && key.isEmpty() && !dir_.isEmpty()) {
        const QDir d(dir_);
        if (QFile::exists(d.filePath(kTlsCertFile)) || QFile::exists(d.filePath(kTlsKeyFile))) {
            for (auto [name, out] : {std::pair{kTlsCertFile, &cert}, {kTlsKeyFile, &key}}) {
                QFile f(d.filePath(name));
                if (!f.open(QIODevice::ReadOnly) || f.size() > 64 * 1024) {
                    if (error) *error = QStringLiteral("%1 cannot be read").arg(f.fileName());
                    return false;
                }
                *out = f.readAll();
            }
        }
    }
    stopping_ = false;
    address_ = address;
    site_.secure = !cert.isEmpty();
    return server_.start(address, port, [this](const HttpRequest& r) { return on_connection_thread(r); }, limits, error,
                         cert, key);
}

void WebService::stop() {
    {
        std::lock_guard lock(waits_->m);
        stopping_ = true;
    }
    waits_->cv.notify_all();
    server_.stop();
    // The connections are gone: the work they left for the loop is dropped, not kept (it holds
    // the waits, which hold it).
    std::deque<std::function<void()>> left;
    {
        std::lock_guard lock(waits_->m);
        left.swap(waits_->jobs);
    }
}

QString WebService::url() const {
    return QStringLiteral("%1://%2:%3/")
        .arg(server_.tls() ? QStringLiteral("https") : QStringLiteral("http"), shown_address(address_))
        .arg(server_.port());
}

// Runs f on the loop and waits for it, at most kLoopWaitMs. False when it did not run
// (the loop busy past the bound, or the service stopping): f then never runs.
template <class F> bool WebService::on_loop(F&& f) {
    if (QThread::currentThread() == thread()) {
        f();
        return true;
    }
    auto hop = std::make_shared<Hop>();
    auto waits = waits_;
    std::function<void()> job = 
        [hop, waits, f = std::forward<F>(f)]() mutable {
            {
                std::lock_guard lock(waits->m);
                if (hop->abandoned) return;
                hop->started = true;
            }
            f();
            {
                std::lock_guard lock(waits->m);
                hop->done = true;
            }
            waits->cv.notify_all();
        };
    std::unique_lock lock(waits->m);
    waits->jobs.push_back(std::move(job));
    if (!waits->pump_posted) {
        waits->pump_posted = true;
        QMetaObject::invokeMethod(this, [this] { pump(); }, Qt::QueuedConnection);
    }
    waits->cv.wait_for(lock, std::chrono::milliseconds(kLoopWaitMs), [&] { return hop->done || stopping_; });
    // Work the loop has begun is waited for to its end: it reads this thread's request.
    if (hop->started) waits->cv.wait(lock, [&] { return hop->done; });
    if (hop->done) return true;
    hop->abandoned = true;  // under the lock: it has not begun, and now never will
    return false;
}

bool WebService::window_busy() const {
    if (window_.gauge && window_.gauge->visible()) return true;
    return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) && QGuiApplication::modalWindow();
}

void WebService::pump() {
    if (window_busy()) {
        QTimer::singleShot(20, this, [this] { pump(); });
        return;
    }
    std::function<void()> job;
    {
        std::lock_guard lock(waits_->m);
        if (waits_->jobs.empty()) {
            waits_->pump_posted = false;
            return;
        }
        job = std::move(waits_->jobs.front());
        waits_->jobs.pop_front();
    }
    job();
    std::lock_guard lock(waits_->m);
    if (waits_->jobs.empty()) waits_->pump_posted = false;
    else QTimer::singleShot(0, this, [this] { pump(); });
}

HttpResponse WebService::on_connection_thread(const HttpRequest& r) {
    auto busy = [] {
        Page p;
        p.title = QStringLiteral("Busy");
        HttpResponse resp = message_page(p, 503, QStringLiteral("The pool is busy just now, so nothing was stored. "
                                                                 "Please try again in a moment."));
        resp.headers.push_back({"Retry-After", "5"});
        return resp;
    };
    // The page answers run on the loop: sp holds what the loop's part left for this thread.
    auto answer = std::make_shared<SiteAnswer>();
    if (!on_loop([this, &r, answer] { *answer = site_.handle(r); })) return busy();
    if (!answer->check) return answer->response;
    const auto [ok, hash] = run_pin_check(*answer->check);
    auto resp = std::make_shared<HttpResponse>();
    auto finish = answer->check->finish;
    if (!on_loop([finish, ok = ok, hash = hash, resp] { *resp = finish(ok, hash); }))
        return answer->check->unfinished ? *answer->check->unfinished : busy();
    return *resp;
}

QByteArray pick_sheet_pdf(Season& s, const PickSheet& sheet) {
    QTemporaryDir dir;
    if (!dir.isValid()) return {};
    PdfFilesPrinter printer(dir.filePath(QStringLiteral("picks")));
    if (!print_pick_sheet(printer, s, sheet) || printer.files.empty()) return {};
    QFile f(printer.files.front());
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll();
}

}  // namespace o97::web
