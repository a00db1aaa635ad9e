#pragma once
// Reading back what a printing wrote to PDF.

#include <QString>
#include <QStringList>

namespace o97::testing_support {

// The text of a PDF file as pdftotext gives it (empty when it cannot be read); args go
// before the file name ("-layout", "-bbox").
QString pdf_text(const QString& file, const QStringList& args = {});
// A field of pdfinfo's answer ("Creator", "Title"), empty when missing.
QString pdf_info(const QString& file, const QString& field);

}  // namespace o97::testing_support
