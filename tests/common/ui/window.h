#pragma once
// The program (offscreen) on a season, put together as main() puts it together, with
// every panel of the program or only the panels a test names, loaded as the program loads
// it. The world is scripted through the platform's seams (hp) and the printers' outputs.

#include "common/support.h"

#include "help/topic_printer.h"
#include "mainwin/app/program.h"
#include "mainwin/ui/main_window.h"
#include "platform/ui/panel.h"
#include "print/printer.h"

#include <map>
#include <memory>

namespace o97 {
class HelpViewer;
class PrintAll;
}  // namespace o97

namespace o97::testing_support {

// The program's window, used as a pointer to it; reset() ends the program.
class ProgramWindow {
public:
    explicit ProgramWindow(std::unique_ptr<Program>& program) : program_(program) {}
    MainWindow* get() const { return program_ ? &program_->window() : nullptr; }
    MainWindow* operator->() const { return get(); }
    MainWindow& operator*() const { return *get(); }
    explicit operator bool() const { return bool(program_); }
    void reset() { program_.reset(); }

private:
    std::unique_ptr<Program>& program_;
};

struct WindowFixture {
    Season s = season_1997();
    HeadlessPlatform hp;
    Platform p = hp.platform();
    // Where the program prints: recorded, unless a test points these elsewhere before open().
    RecordingPrinter recorded_pages;
    PrinterSeam* printer_output = &recorded_pages;
    ScriptedTopicPrinter recorded_topics;
    TopicPrinter* topic_output = &recorded_topics;
    std::unique_ptr<Program> program;
    ProgramWindow w{program};

    WindowFixture() = default;
    WindowFixture(const WindowFixture&) = delete;
    WindowFixture& operator=(const WindowFixture&) = delete;

    // Builds the program (with the program's fonts) and runs its window's load.
    void open();
    // The same with only these screens' panels.
    void open(const std::map<int, PanelFactory>& panels);
    // The entry screens (pick entry, the pool manager) are built when first wanted; a test
    // that looks for their controls by name builds them first.
    void build_entry_screens() const;
    PrintAll& print_all() const { return program->print_dialog(); }
    HelpViewer& help() const { return program->help(); }
};

}  // namespace o97::testing_support
