// Whether the window program finds a display before Qt's platform plugin would abort.

#include "platform/display.h"

#include <QMap>
#include <gtest/gtest.h>

namespace {

// Runs a table of command lines and environments through o97::display_found and compares each
// answer with the one expected. A row brings its own arguments and variables, so one loop covers
// how the options, the variables and their precedence combine. The text of a row is printed when
// its comparison fails, which tells the rows apart.
struct Case {
    const char* what;
    QStringList args;
    QMap<QString, QString> env;
    bool found;
};

}  // namespace

TEST(Display, FoundFromTheEnvironmentAndQtsOptions) {
    const QString prog = "oddsmith97";
    const std::vector<Case> cases = {
        {"nothing set", {prog}, {}, false},
        {"empty DISPLAY", {prog}, {{"DISPLAY", ""}}, false},
        {"X11", {prog}, {{"DISPLAY", ":0"}}, true},
        {"Wayland", {prog}, {{"WAYLAND_DISPLAY", "wayland-0"}}, true},
        {"offscreen from the environment", {prog}, {{"QT_QPA_PLATFORM", "offscreen"}}, true},
        {"offscreen with options", {prog}, {{"QT_QPA_PLATFORM", "offscreen:fontengine=freetype"}}, true},
        {"offscreen from -platform", {prog, "-platform", "offscreen"}, {}, true},
        {"--platform as Qt takes it", {prog, "--platform", "minimal"}, {}, true},
        {"-platform wins over the environment", {prog, "-platform", "xcb"}, {{"QT_QPA_PLATFORM", "offscreen"}}, false},
        {"xcb asked for, no DISPLAY", {prog}, {{"QT_QPA_PLATFORM", "xcb"}, {"WAYLAND_DISPLAY", "w"}}, false},
        {"xcb with -display", {prog, "-display", ":1"}, {{"QT_QPA_PLATFORM", "xcb"}}, true},
        {"wayland asked for, only X11", {prog}, {{"QT_QPA_PLATFORM", "wayland"}, {"DISPLAY", ":0"}}, false},
        {"a list falls back to X11", {prog}, {{"QT_QPA_PLATFORM", "wayland;xcb"}, {"DISPLAY", ":0"}}, true},
        {"a list of none reachable", {prog}, {{"QT_QPA_PLATFORM", "wayland-egl;xcb"}}, false},
        {"-platform without its value", {prog, "-platform"}, {}, false},
        {"a directory named like a platform", {prog, "offscreen"}, {}, false},
    };
    for (const Case& c : cases) {
        // Looks names up in the row's own map, not in the process's environment. An absent
        // variable and one set to nothing both come back as an empty string, because QMap::value
        // gives a default QString for a missing key.
        const auto env = [&](const char* name) { return c.env.value(QString::fromLatin1(name)); };
        EXPECT_EQ(o97::display_found(c.args, env), c.found) << c.what;
    }
}
