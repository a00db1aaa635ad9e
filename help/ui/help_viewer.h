#pragma once
// The help viewer of the main window: its Help menu (and F1) open the help window on the
// topic of the screen now shown, whether the window is closed, hidden or open.

#include "platform/seams.h"

#include <QPointer>
#include <QString>
#include <functional>

class QWidget;

namespace o97 {

class HelpForm;
struct TopicPrinter;

// What the viewer needs of the window whose Help menu it serves.
struct HelpHost {
    QWidget* window = nullptr;                // the help window's owner
    std::function<bool(int)> screen_shown;    // whether screen n's panel is shown in it
    std::function<QString()> topic_dir;       // where the topic files are (the season directory)
};

class HelpViewer {
public:
    // printer prints its topics. The window's Help menu calls open_from_menu.
    HelpViewer(HelpHost host, Platform& p, TopicPrinter& printer);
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
    HelpHost host_;
    Platform& p_;
    TopicPrinter& printer_;
    QPointer<HelpForm> form_;
};

}  // namespace o97
