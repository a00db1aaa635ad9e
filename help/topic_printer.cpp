#include "help/topic_printer.h"

#include <QTextDocument>

namespace o97 {

TopicPrinter::Choice ScriptedTopicPrinter::ask(bool selection_offered, QWidget*) {
    offered.push_back(selection_offered);
    if (answers.empty()) return Choice::Cancel;
    const Choice c = answers.front();
    answers.pop_front();
    return c;
}

void ScriptedTopicPrinter::print(const QTextDocument& doc, const QString& title) {
    if (on_print) on_print();
    printed << doc.toPlainText();
    titles << title;
}

}  // namespace o97
