#pragma once
// The help viewer of the main window: its Help menu (and F1) open the help window on the
// topic of the screen now shown, whether the window is closed, hidden or open.

#include <QPointer>

namespace o97 {

class HelpForm;
class MainWindow;
struct TopicPrinter;

class HelpViewer {
public:
    // Gives w's Help menu to this viewer; printer prints its topics.
    HelpViewer(MainWindow& w, TopicPrinter& printer);
    ~HelpViewer();
    HelpViewer(const HelpViewer&) = delete;
    HelpViewer& operator=(const HelpViewer&) = delete;

    // The Help menu: help_topic from the first visible panel, then the window on it.
    void open_from_menu();
    // Loads the window on topic when it is closed, or shows topic in it; then shows it in front.
    void open(int topic);

    // The window while it is loaded (shown or hidden), else null.
    HelpForm* form() const;

private:
    MainWindow& w_;
    TopicPrinter& printer_;
    QPointer<HelpForm> form_;
};

}  // namespace o97
