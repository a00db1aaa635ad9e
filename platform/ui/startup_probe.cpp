/*
 * Marks the end of a start-up: an event filter on the window waits for its first paint, then a
 * zero-delay timer prints the wall-clock time and frame size and ends the process.
 */
#include "platform/ui/startup_probe.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <unistd.h>

namespace o97 {

namespace {

class StartupProbe : public QObject {
public:
    explicit StartupProbe(QWidget* w) : QObject(w), window_(w) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == window_ && event->type() == QEvent::Paint && !seen_) {
            // Set at once, as another paint before the timer fires would queue a second report.
            seen_ = true;
            // Once the paint has been handed to the window system.
            QTimer::singleShot(0, this, [this] {
                timespec ts{};
                ::clock_gettime(CLOCK_REALTIME, &ts);
                std::printf("shown %lld %dx%d\n", static_cast<long long>(ts.tv_sec) * 1000000000LL + ts.tv_nsec,
                            window_->frameGeometry().width(), window_->frameGeometry().height());
                // _exit does not flush stdio, so a line buffered for a pipe would be lost.
                std::fflush(stdout);
                ::_exit(0);
            });
        }
        return false;
    }

private:
    QWidget* window_;
    bool seen_ = false;
};

}  // namespace

void install_startup_probe(QWidget* window) {
    if (!window || !std::getenv("O97_STARTUP_PROBE")) return;
    window->installEventFilter(new StartupProbe(window));
}

}  // namespace o97
