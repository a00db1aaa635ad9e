#pragma once
// The program put together: the main window with every screen, the print dialog with its
// pages' sources, the Pool Master's print menu, the help window, over one season and the
// platform's seams. main() builds it over the real world (run_program); the tests of the
// whole program build the same object over scripted seams and their own printer output.

#include "data/season.h"
#include "platform/seams.h"
#include "platform/ui/panel.h"

#include <QDate>
#include <QImage>
#include <QString>
#include <map>
#include <memory>
#include <optional>

namespace o97 {

class HelpViewer;
class MainWindow;
namespace web {
class WebAdmin;
class WebService;
}  // namespace web
class PrintAll;
struct PrinterSeam;
struct TopicPrinter;

struct ProgramOptions {
    // Where the pages and the Pool Master's lists print; null: the system's printers, their
    // dialog over the window.
    PrinterSeam* printer = nullptr;
    // Where the help topics print; null: the system's print dialog and printer.
    TopicPrinter* topic_printer = nullptr;
    // The screens' panels: the program's, unless a test of a few screens gives only those.
    std::optional<std::map<int, PanelFactory>> panels;
};

class Program {
public:
    // Builds the window and connects everything to it; the window is not loaded yet.
    Program(Season& s, Platform& p, ProgramOptions options = {});
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    // The window's load (display check, gauge, week selector, ...): false when the display
    // check said stop.
    bool load(const QImage& background);

    MainWindow& window() const { return *window_; }
    PrintAll& print_dialog() const { return *print_all_; }
    HelpViewer& help() const { return *help_; }
    // The pool's pages on the office network: off until the Pool Master or --serve starts them.
    web::WebService& web() const { return *web_; }

private:
    std::unique_ptr<MainWindow> window_;
    std::unique_ptr<PrinterSeam> system_printer_;
    std::unique_ptr<TopicPrinter> system_topic_printer_;
    std::unique_ptr<PrintAll> print_all_;
    std::unique_ptr<HelpViewer> help_;
    std::unique_ptr<web::WebService> web_;
    std::unique_ptr<web::WebAdmin> web_admin_;
};

// Where --serve listens: an address (empty: every network address) and a port (0: a free one).
struct ServeRequest {
    QString address;
    int port = 0;
};

// The program on the season directory dir_arg (empty: the per-user one), today taken as
// the date given or followed from the replay's calendar or the clock, until the window
// closes, serving the pool's pages as serve asks. Needs the application object; returns the
// exit status.
int run_program(const QString& dir_arg, const std::optional<QDate>& today,
                const std::optional<ServeRequest>& serve = {});

}  // namespace o97
