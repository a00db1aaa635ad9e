// The system print dialog of a help topic: what it offers with and without selected text,
// and that Cancel is Cancel.

#include "help/ui/qt_topic_printer.h"

#include <QApplication>
#include <QPrintDialog>
#include <QTimer>
#include <gtest/gtest.h>

using namespace o97;

TEST(QtTopicPrinter, TheDialogOffersTheSelectionOnlyWhenTextIsSelected) {
    QtTopicPrinter printer;
    for (bool selection : {false, true}) {
        bool seen = false;
        QTimer::singleShot(0, [&] {
            auto* d = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(d, nullptr);
            seen = true;
            EXPECT_EQ(d->testOption(QAbstractPrintDialog::PrintSelection), selection);
            EXPECT_EQ(d->printRange(), selection ? QAbstractPrintDialog::Selection : QAbstractPrintDialog::AllPages);
            EXPECT_FALSE(d->testOption(QAbstractPrintDialog::PrintPageRange));
            EXPECT_FALSE(d->testOption(QAbstractPrintDialog::PrintCurrentPage));
            // The file choice stays: on a machine without a printer it is the only one.
            EXPECT_TRUE(d->testOption(QAbstractPrintDialog::PrintToFile));
            d->reject();
        });
        EXPECT_EQ(printer.ask(selection, nullptr), TopicPrinter::Choice::Cancel) << selection;
        EXPECT_TRUE(seen) << selection;
    }
}
