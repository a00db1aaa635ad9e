#include "help/ui/qt_topic_printer.h"

#include <QPrintDialog>
#include <QTextDocument>

namespace o97 {

TopicPrinter::Choice QtTopicPrinter::ask(bool selection_offered, QWidget* parent) {
    QPrintDialog d(&printer_, parent);
    d.setOption(QAbstractPrintDialog::PrintPageRange, false);
    d.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
    d.setOption(QAbstractPrintDialog::PrintSelection, selection_offered);
    d.setOption(QAbstractPrintDialog::PrintToFile, true);
    d.setPrintRange(selection_offered ? QAbstractPrintDialog::Selection : QAbstractPrintDialog::AllPages);
    if (d.exec() != QDialog::Accepted) return Choice::Cancel;
    return selection_offered && printer_.printRange() == QPrinter::Selection ? Choice::Selection : Choice::All;
}

void QtTopicPrinter::print(const QTextDocument& doc) { doc.print(&printer_); }

}  // namespace o97
