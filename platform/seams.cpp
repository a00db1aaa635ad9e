#include "platform/seams.h"

#include <QDir>
#include <QFileInfo>
#include <QStorageInfo>

#include <chrono>

namespace o97 {

Answer ScriptedMessages::ask(const QString& text, Buttons buttons, Icon icon, const QString& title,
                             std::optional<Answer> default_button) {
    shown.push_back({text, buttons, icon, title, default_button});
    // Queued answers come first and are not checked against the buttons; then the caller's
    // default, then the box's first button. With an empty queue, YesNo gives Yes, or No when No is
    // the default.
    if (!answers.empty()) {
        const Answer a = answers.front();
        answers.pop_front();
        return a;
    }
    if (default_button) return *default_button;
    switch (buttons) {
    case Buttons::OK: case Buttons::OKCancel: return Answer::OK;
    case Buttons::YesNo: case Buttons::YesNoCancel: return Answer::Yes;
    case Buttons::RetryCancel: return Answer::Retry;
    }
    return Answer::OK;
}

void StdRandom::seed_from_clock() {
    // Without this call gen starts from its fixed seed and repeats the same numbers in each run.
    gen.seed(static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()));
}

void GaugeSeam::show_gauge() {
    // Loading wins when both flags are raised.
    if (loading_flag) text_ = QStringLiteral("One moment . . . loading data files.");
    else if (saving_flag) text_ = QStringLiteral("One moment . . . saving data files.");
    else text_ = QStringLiteral("One moment . . . calculating new data.");
    visible_ = true;
    value_ = 0;
    on_show();
    // Lowered after on_show, so the hook can still see which flag chose the text.
    loading_flag = false;
    saving_flag = false;
}

void GaugeSeam::adv_gauge(std::int16_t step) {
    const int v = value_ + step;
    // Only the top is limited: 95 plus 10 gives 100.
    value_ = v < 100 ? v : 100;
    on_change();
}

void GaugeSeam::close_gauge() {
    visible_ = false;
    value_ = 0;
    on_close();
}

void GaugeSeam::set_text(const QString& t) { text_ = t; on_change(); }
void GaugeSeam::set_value(int v) { value_ = v; on_change(); }

namespace {

// 0 when root is a directory whose entries can be listed; 68 when it is gone (the medium
// was taken out or never put in), 54 when it cannot be read.
int list_check(const QString& root) {
    const QFileInfo fi(root);
    if (!fi.exists()) return 68;
    if (!fi.isDir() || !fi.isReadable() || !QDir(root).isReadable()) return 54;
    return 0;
}

bool removable_mount(const QString& root) {
    // The closing slash matters: "/mnt/usb" matches, "/mnt" itself does not.
    return root.startsWith(QLatin1String("/media/")) || root.startsWith(QLatin1String("/run/media/")) ||
           root.startsWith(QLatin1String("/mnt/"));
}

}  // namespace

std::vector<Volume> SystemVolumes::volumes() {
    std::vector<Volume> removable;
    for (const QStorageInfo& v : QStorageInfo::mountedVolumes()) {
        if (!v.isValid() || v.isReadOnly() || !removable_mount(v.rootPath())) continue;
        if (!QFileInfo(v.rootPath()).isWritable()) continue;
        const QString label = v.displayName().isEmpty() ? v.rootPath() : v.displayName();
        removable.push_back({label + QStringLiteral(" (") + v.rootPath() + QStringLiteral(")"), v.rootPath()});
    }
    std::vector<Volume> out = removable;
    const QString home = QDir::homePath();
    if (QFileInfo(home).isWritable()) out.push_back({QStringLiteral("Home (") + home + QStringLiteral(")"), home});
    // Added with no test, so the list is never empty.
    out.push_back({QStringLiteral("Root (/)"), QStringLiteral("/")});
    return out;
}

int SystemVolumes::open_volume(const Volume& v) {
    const QStorageInfo info(v.root);
    // A volume that is known but not ready is told apart here; an invalid one falls through to
    // list_check, which gives 68 when the path is gone.
    if (info.isValid() && !info.isReady()) return 71;
    return list_check(v.root);
}

int ScriptedVolumes::open_volume(const Volume& v) {
    // The first entry with this root decides.
    for (const auto& [root, code] : failures)
        if (root == v.root) return code;
    return list_check(v.root);
}

}  // namespace o97
