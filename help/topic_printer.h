#pragma once
// The printing of a help topic, through a seam tests can script: the print dialog, then one
// print job on the printer it chose.

#include <QStringList>
#include <deque>
#include <functional>

class QTextDocument;
class QWidget;

namespace o97 {

struct TopicPrinter {
    enum class Choice { Cancel, All, Selection };
    virtual ~TopicPrinter() = default;
    // The print dialog over parent: no page range; printing the selection offered and
    // preselected when selection_offered. Cancel when the user cancelled.
    virtual Choice ask(bool selection_offered, QWidget* parent) = 0;
    // Prints doc on the printer the dialog chose, as one job named title.
    virtual void print(const QTextDocument& doc, const QString& title) = 0;
};

// For tests: answers from a queue (Cancel when it is empty), records what each dialog
// offered and the plain text of every job printed.
struct ScriptedTopicPrinter : TopicPrinter {
    std::deque<Choice> answers;
    std::deque<bool> offered;  // selection_offered of every dialog shown
    QStringList printed;
    QStringList titles;              // of every job printed
    std::function<void()> on_print;  // runs as a job prints
    Choice ask(bool selection_offered, QWidget* parent) override;
    void print(const QTextDocument& doc, const QString& title) override;
};

}  // namespace o97
