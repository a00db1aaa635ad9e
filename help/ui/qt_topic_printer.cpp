#include "help/ui/qt_topic_printer.h"

#include "platform/command_line.h"

#include <QPrintDialog>
#include <QTextDocument>

namespace o97 {

QPrinter& QtTopicPrinter::printer() {
    if (!printer_) printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    return *printer_;
}

TopicPrinter::Choice QtTopicPrinter::ask(bool selection_offered, QWidget* parent) {
    QPrintDialog d(&printer(), parent);
    d.setOption(QAbstractPrintDialog::PrintPageRange, false);
    d.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
    d.setOption(QAbstractPrintDialog::PrintSelection, selection_offered);
    d.setOption(QAbstractPrintDialog::PrintToFile, true);
    d.setPrintRange(selection_offered ? QAbstractPrintDialog::Selection : QAbstractPrintDialog::AllPages);
    if (d.exec() != QDialog::Accepted) return Choice::Cancel;
    return selection_offered && printer().printRange() == QPrinter::Selection ? Choice::Selection : Choice::All;
}

void QtTopicPrinter::print(const QTextDocument& doc, const QString& title) {
    printer().setDocName(title);
    printer().setCreator(document_creator());
    doc.print(&printer());
}

}  // namespace o97
