#pragma once
// A measuring aid for the start-up benchmark (bench/startup.sh). With the environment
// variable O97_STARTUP_PROBE set, the first time the window has painted itself on the
// screen the process prints "shown <CLOCK_REALTIME ns> <width>x<height>" on standard output
// and ends at once, without closing anything. Without the variable it does nothing.

class QWidget;

namespace o97 {

void install_startup_probe(QWidget* window);

}  // namespace o97
