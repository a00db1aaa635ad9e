// The system print dialog of a help topic: what it offers with and without selected text,
// and that Cancel is Cancel.

#include "help/ui/qt_topic_printer.h"

#include <QApplication>
#include <QFile>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QTimer>
#include <gtest/gtest.h>

using namespace o97;

// Runs a help topic's real print dialog and checks the PDF the printer writes. ask() blocks in a
// modal loop, so a callback queued beforehand inspects the dialog from inside that loop and
// rejects it, once without and once with a selection. The PDF test skips the dialog: it sets the
// output on the underlying QPrinter, prints, and reads the document properties back with pdfinfo.
TEST(QtTopicPrinter, TheDialogOffersTheSelectionOnlyWhenTextIsSelected) {
    QtTopicPrinter printer;
    for (bool selection : {false, true}) {
        bool seen = false;
        QTimer::singleShot(0, [&] {
            auto* d = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(d, nullptr);
            // The ASSERT above leaves only this lambda, not the test; the flag shows that the
            // checks below were reached.
            seen = true;
            EXPECT_EQ(d->testOption(QAbstractPrintDialog::PrintSelection), selection);
            EXPECT_EQ(d->printRange(), selection ? QAbstractPrintDialog::Selection : QAbstractPrintDialog::AllPages);
            EXPECT_FALSE(d->testOption(QAbstractPrintDialog::PrintPageRange));
            EXPECT_FALSE(d->testOption(QAbstractPrintDialog::PrintCurrentPage));
            // The file choice stays: on a machine without a printer it is the only one.
            EXPECT_TRUE(d->testOption(QAbstractPrintDialog::PrintToFile));
            // Ends the modal loop; without it ask() would wait for a person.
            d->reject();
        });
        EXPECT_EQ(printer.ask(selection, nullptr), TopicPrinter::Choice::Cancel) << selection;
        EXPECT_TRUE(seen) << selection;
    }
}

TEST(QtTopicPrinter, APdfNamesTheTopicAndTheProgram) {
    QtTopicPrinter printer;
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("topic.pdf"));
    printer.printer().setOutputFormat(QPrinter::PdfFormat);
    printer.printer().setOutputFileName(file);
    QTextDocument doc;
    doc.setPlainText(QStringLiteral("A topic"));
    printer.print(doc, QStringLiteral("Oddsmith 97 Help - Monday"));
    ASSERT_TRUE(QFile::exists(file));
    QProcess info;
    info.start(QStringLiteral("pdfinfo"), {file});
    // False as well when pdfinfo cannot be started, so the test needs that program on the path.
    ASSERT_TRUE(info.waitForFinished(20000));
    const QString out = QString::fromUtf8(info.readAllStandardOutput());
    EXPECT_TRUE(out.contains(QRegularExpression(QStringLiteral("Title:\\s+Oddsmith 97 Help - Monday\\n")))) << out.toStdString();
    EXPECT_TRUE(out.contains(QRegularExpression(QStringLiteral("Creator:\\s+Oddsmith 97 3\\.0\\n")))) << out.toStdString();
}
