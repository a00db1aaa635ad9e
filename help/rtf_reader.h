#pragma once
// A reader for the rich-text (RTF) files of the help topics. It builds a QTextDocument from
// the plain subset a word processor writes for formatted text: groups, the font and colour
// tables, paragraphs, line breaks and tabs, bold, italic, underline, strike-through,
// superscript and subscript, font sizes, colours, fonts (through the program's font
// substitutions), alignment, indents and paragraph spacing, characters by code page
// (\ansicpg, Windows-1252 by default) and by Unicode number (\u with \uc). Destinations it
// does not show (\*, the style sheet, document information, pictures, headers, footers,
// footnotes, field instructions, objects) are skipped.
//
// Any bytes at all are safe to read: the reader ends on a truncated file or unbalanced
// braces with what it has built, bounds the nesting it keeps, the sizes of its tables
// and every number it takes, and reads no file above kMaxRtfBytes.

#include <QByteArray>
#include <QString>

class QTextDocument;

namespace o97 {

// The largest topic file read: far above any help text, still a bounded read.
constexpr qint64 kMaxRtfBytes = 4 * 1024 * 1024;

// Replaces the contents of doc with the document in rtf. False, with doc untouched, when
// rtf is not an RTF document (it does not begin with "{\rtf").
bool read_rtf(const QByteArray& rtf, QTextDocument* doc);

// Reads the RTF file at path into doc. False, with doc untouched, when the file is missing,
// cannot be read, is larger than kMaxRtfBytes or is not RTF.
bool load_rtf_file(const QString& path, QTextDocument* doc);

}  // namespace o97
