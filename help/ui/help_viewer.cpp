#include "help/ui/help_viewer.h"

#include "help/help_topics.h"
#include "help/ui/help_form.h"

namespace o97 {

HelpViewer::HelpViewer(HelpHost host, Platform& p, TopicPrinter& printer)
    : host_(std::move(host)), p_(p), printer_(printer) {}

HelpViewer::~HelpViewer() { delete form_.data(); }

HelpForm* HelpViewer::form() const { return form_.data(); }

void HelpViewer::open_from_menu() { open(help_topic_for(host_.screen_shown)); }

void HelpViewer::open(int topic) {
    if (form_)
        form_->show_topic(topic);
    else
        form_ = new HelpForm(host_.topic_dir(), topic, p_, printer_, host_.window);
    if (form_->isMinimized())
        form_->showNormal();
    else
        form_->show();
    form_->raise();
    form_->activateWindow();
}

}  // namespace o97
