#include "window.h"

#include "platform/ui/qt_platform.h"

#include <QImage>
#include <gtest/gtest.h>

namespace o97::testing_support {

namespace {
void open_program(WindowFixture& f, std::optional<std::map<int, PanelFactory>> panels) {
    install_font_substitutions();
    ProgramOptions o;
    o.printer = f.printer_output;
    o.topic_printer = f.topic_output;
    o.panels = std::move(panels);
    f.program = std::make_unique<Program>(f.s, f.p, std::move(o));
    EXPECT_TRUE(f.program->load(QImage()));
}
}  // namespace

void WindowFixture::open() { open_program(*this, std::nullopt); }

void WindowFixture::open(const std::map<int, PanelFactory>& panels) { open_program(*this, panels); }

void WindowFixture::build_entry_screens() const {
    for (int n : MainWindow::program_entry_screens()) (void)w->panel(n);
}

}  // namespace o97::testing_support
