#pragma once
// Whether the window program can reach a display, decided before Qt loads its platform
// plugin: without one the plugin aborts with a hint about reinstalling, which misleads.

#include <QString>
#include <QStringList>
#include <functional>

namespace o97 {

// What the window program says, on one line, when it finds no display.
inline constexpr char kNoDisplayMessage[] =
    "Oddsmith 97 needs a desktop session: no display was found. The report tool, oddsmith97-report, "
    "works without one.";

// args: the program's command line (Qt's -platform and -display among them); env reads an
// environment variable. A platform that draws nowhere (offscreen, minimal, ...) needs no
// display; X11 needs DISPLAY or -display, Wayland needs WAYLAND_DISPLAY. A list of platforms
// ("wayland;xcb") is found when any of them is.
bool display_found(const QStringList& args, const std::function<QString(const char*)>& env);
// The same, on this process's environment.
bool display_found(const QStringList& args);

}  // namespace o97
