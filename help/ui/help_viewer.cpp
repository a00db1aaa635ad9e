#include "help/ui/help_viewer.h"

#include "help/help_topics.h"
#include "help/ui/help_form.h"
#include "mainwin/ui/main_window.h"

namespace o97 {

HelpViewer::HelpViewer(MainWindow& w, TopicPrinter& printer) : w_(w), printer_(printer) {
    w_.set_help_opener([this] { open_from_menu(); });
}

HelpViewer::~HelpViewer() {
    w_.set_help_opener(nullptr);
    delete form_.data();
}

HelpForm* HelpViewer::form() const { return form_.data(); }

void HelpViewer::open_from_menu() {
    open(help_topic_for([this](int n) {
        const ScreenPanel* pn = w_.panel(n);
        return pn && pn->isVisibleTo(&w_);
    }));
}

void HelpViewer::open(int topic) {
    if (form_)
        form_->show_topic(topic);
    else
        form_ = new HelpForm(w_.season().app_path, topic, w_.platform(), printer_, &w_);
    if (form_->isMinimized())
        form_->showNormal();
    else
        form_->show();
    form_->raise();
    form_->activateWindow();
}

}  // namespace o97
