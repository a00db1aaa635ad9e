#pragma once
// The system print dialog and printer for help topics.

#include "help/topic_printer.h"

#include <QPrinter>

#include <memory>

namespace o97 {

class QtTopicPrinter : public TopicPrinter {
public:
    // The print dialog keeps its file choice (the PDF printer): on a machine with no
    // printer it is the only way to print.
    Choice ask(bool selection_offered, QWidget* parent) override;
    void print(const QTextDocument& doc, const QString& title) override;
    QPrinter& printer();  // made when first needed (the system's print support is not loaded at start-up)

private:
    std::unique_ptr<QPrinter> printer_;
};

}  // namespace o97
