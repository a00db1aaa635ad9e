// The RTF reader: what it builds from small documents, and what it does with damaged ones.

#include "help/rtf_reader.h"
#include "platform/ui/qt_platform.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>
#include <gtest/gtest.h>

using namespace o97;

namespace {

// A run of text with one format.
struct Run {
    QString text;
    QTextCharFormat f;
};

// Flattens the document into its fragments, block by block. Qt joins neighbouring text of equal
// format into one fragment, so a run ends where the format or the paragraph changes, and an empty
// paragraph adds none.
std::vector<Run> runs(const QTextDocument& doc) {
    std::vector<Run> out;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it)
            out.push_back({it.fragment().text(), it.fragment().charFormat()});
    return out;
}

// The run holding text (the test fails when there is none).
QTextCharFormat format_of(const QTextDocument& doc, const QString& text) {
    // The first run in document order wins, and a part of a run is enough. A word looked up in a
    // test must therefore not occur in an earlier run, and must not be split between two formats.
    for (const Run& r : runs(doc))
        if (r.text.contains(text)) return r.f;
    // An ASSERT cannot be used in a function that returns a value, so the failure is recorded and
    // the caller goes on with an empty format.
    ADD_FAILURE() << "no run with " << text.toStdString();
    return {};
}

// Reads rtf into a fresh document, so no case sees the text of another, and returns its text with
// paragraphs separated by \n. A refused input fails the test but still returns a string.
QString read(const QByteArray& rtf) {
    QTextDocument doc;
    EXPECT_TRUE(read_rtf(rtf, &doc)) << rtf.toStdString();
    // The raw text keeps non-breaking spaces and line separators as they are.
    return doc.toRawText().replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
}

}  // namespace

TEST(RtfReader, TextOfSmallDocuments) {
    const struct {
        const char* what;
        QByteArray rtf;
        QString text;
    } cases[] = {
        {"code page byte, Windows-1252 by default", "{\\rtf1\\ansi caf\\'e9 \\'80}", QStringLiteral("caf\u00e9 \u20ac")},
        {"code page named by \\ansicpg", "{\\rtf1\\ansi\\ansicpg1251 \\'e9}", QStringLiteral("\u0439")},
        {"an 8-bit byte written as it is", "{\\rtf1 caf\xe9}", QStringLiteral("caf\u00e9")},
        {"\\u with its one stand-in character", "{\\rtf1 \\u8364?5}", QStringLiteral("\u20ac5")},
        {"\\uc2 skips two, a \\' counting as one", "{\\rtf1\\uc2 \\u8364\\'80\\'80x}", QStringLiteral("\u20acx")},
        {"\\uc0 skips nothing", "{\\rtf1\\uc0\\u8364?}", QStringLiteral("\u20ac?")},
        {"negative \\u counts from 65536", "{\\rtf1 \\u-4064?}", QString(QChar(0xF020))},
        {"a surrogate pair by two \\u", "{\\rtf1 \\u-10179?\\u-8704?}", QString::fromUcs4(U"\U0001F600")},
        {"\\uc is scoped to its group", "{\\rtf1{\\uc3 }\\u8364?x}", QStringLiteral("\u20acx")},
        {"non-breaking space, optional and non-breaking hyphens", "{\\rtf1 a\\~b\\-c\\_d}",
         QStringLiteral("a\u00a0b\u00adc\u2011d")},
        {"escaped braces and backslash", "{\\rtf1 \\{x\\}\\\\}", QStringLiteral("{x}\\")},
        {"tab, line and paragraph", "{\\rtf1 a\\tab b\\line c\\par d}", QStringLiteral("a\tb\u2028c\nd")},
        {"quotes and dashes by control word", "{\\rtf1 \\lquote x\\rquote  \\emdash}",
         QStringLiteral("\u2018x\u2019 \u2014")},
        {"line breaks of the source are not text", "{\\rtf1 ab\r\ncd}", QStringLiteral("abcd")},
        {"skipped destinations",
         "{\\rtf1{\\fonttbl{\\f0\\fswiss{\\*\\panose 020b}Arial;}}{\\colortbl;\\red1\\green2\\blue3;}"
         "{\\stylesheet{\\s0 Normal;}}{\\info{\\title T}{\\author A}}{\\*\\generator Gen;}"
         "{\\pict\\wmetafile8 0a0b0c}{\\*\\unknownword stuff}{\\header H}{\\footer F}text}",
         QStringLiteral("text")},
        {"binary data inside a picture, braces and all", "{\\rtf1 a{\\pict\\bin4 {{{{}b}", QStringLiteral("ab")},
        {"a field shows its result, not its instruction",
         "{\\rtf1{\\field{\\*\\fldinst HYPERLINK x}{\\fldrslt shown}}}", QStringLiteral("shown")},
        {"a brace that closes nothing ends the document", "{\\rtf1 a}b}", QStringLiteral("a")},
        {"unclosed groups end with the file", "{\\rtf1 a{\\b b{\\i c", QStringLiteral("abc")},
        {"truncated in a \\' escape", "{\\rtf1 ab\\'e", QStringLiteral("ab")},
        {"a \\' escape broken off after one digit", "{\\rtf1 a\\'ez}", QStringLiteral("az")},
        {"truncated after a backslash", "{\\rtf1 ab\\", QStringLiteral("ab")},
        {"truncated in a destination", "{\\rtf1 ab{\\*\\gen", QStringLiteral("ab")},
        {"an escape with no hex digits", "{\\rtf1 a\\'zzb}", QStringLiteral("azzb")},
        {"control characters by escape are dropped", "{\\rtf1 a\\'00\\'07\\u0?b}", QStringLiteral("ab")},
        {"leading white space before the document", "\r\n {\\rtf1 x}", QStringLiteral("x")},
    };
    for (const auto& c : cases) EXPECT_EQ(read(c.rtf), c.text) << c.what;
}

TEST(RtfReader, CharacterFormatsFollowGroupsAndToggles) {
    QTextDocument doc;
    ASSERT_TRUE(read_rtf("{\\rtf1 plain {\\b bold{\\i both}}\\i  ital\\i0\\ul  under\\ulnone\\strike  gone\\plain  end}",
                         &doc));
    EXPECT_EQ(doc.toPlainText(), QStringLiteral("plain boldboth ital under gone end"));
    const struct {
        const char* text;
        bool bold, italic, underline, strike;
    } expect[] = {{"plain", false, false, false, false}, {"bold", true, false, false, false},
                  {"both", true, true, false, false},    {"ital", false, true, false, false},
                  {"under", false, false, true, false},  {"gone", false, false, false, true},
                  {"end", false, false, false, false}};
    for (const auto& e : expect) {
        const QTextCharFormat f = format_of(doc, QString::fromLatin1(e.text));
        EXPECT_EQ(f.fontWeight() == QFont::Bold, e.bold) << e.text;
        EXPECT_EQ(f.fontItalic(), e.italic) << e.text;
        EXPECT_EQ(f.fontUnderline(), e.underline) << e.text;
        EXPECT_EQ(f.fontStrikeOut(), e.strike) << e.text;
    }
}

TEST(RtfReader, SizesColoursAndFonts) {
    // The Liberation names expected below stand nowhere in the RTF; they come from the
    // substitutions, which are therefore installed before the document is read.
    install_font_substitutions();
    QTextDocument doc;
    // The colour table opens with an empty entry, so \cf1 is the red, \cf2 the blue and \cf0 the
    // automatic colour; \cf9 lies past the end and is treated like \cf0. \fs counts half points:
    // \fs20 is 10 points and \fs48 is 24.
    ASSERT_TRUE(read_rtf("{\\rtf1\\ansi\\deff1{\\fonttbl{\\f0\\froman MS Serif;}{\\f1\\fswiss MS Sans Serif;}"
                         "{\\f2\\fnil Nonesuch Face;}}"
                         "{\\colortbl;\\red192\\green0\\blue0;\\red0\\green0\\blue255;}"
                         "dflt \\fs20 small \\f0\\fs48\\cf1 big\\cf2  blue\\cf0\\f2  auto\\cf9  outside\\fs0  tiny"
                         "\\fs99999  huge}",
                         &doc));
    const QTextCharFormat dflt = format_of(doc, QStringLiteral("dflt"));
    // No \fs has been given yet, so this is the default size.
    EXPECT_EQ(dflt.fontPointSize(), 12.0);
    // Family names match without regard to case; the substitution table keeps them in lower case.
    EXPECT_EQ(dflt.fontFamilies().toStringList().value(0).toLower(), QStringLiteral("liberation sans"));  // \deff1
    EXPECT_EQ(format_of(doc, QStringLiteral("small")).fontPointSize(), 10.0);
    const QTextCharFormat big = format_of(doc, QStringLiteral("big"));
    EXPECT_EQ(big.fontPointSize(), 24.0);
    EXPECT_EQ(big.foreground().color(), QColor(192, 0, 0));
    EXPECT_EQ(big.fontFamilies().toStringList().value(0).toLower(), QStringLiteral("liberation serif"));
    EXPECT_EQ(big.fontStyleHint(), QFont::Serif);
    EXPECT_EQ(format_of(doc, QStringLiteral("blue")).foreground().color(), QColor(0, 0, 255));
    const QTextCharFormat aut = format_of(doc, QStringLiteral("auto"));
    EXPECT_FALSE(aut.hasProperty(QTextFormat::ForegroundBrush));  // the view's own text colour
    // A face with no substitute keeps its name as the font table spells it.
    EXPECT_EQ(aut.fontFamilies().toStringList(), QStringList{QStringLiteral("Nonesuch Face")});
    EXPECT_FALSE(format_of(doc, QStringLiteral("outside")).hasProperty(QTextFormat::ForegroundBrush));
    // Sizes out of range are clamped, not ignored: \fs0 becomes 2 points, and \fs99999, which
    // would be 49999.5, becomes 1638.
    EXPECT_EQ(format_of(doc, QStringLiteral("tiny")).fontPointSize(), 2.0);
    EXPECT_EQ(format_of(doc, QStringLiteral("huge")).fontPointSize(), 1638.0);
}

TEST(RtfReader, ParagraphFormats) {
    QTextDocument doc;
    ASSERT_TRUE(read_rtf("{\\rtf1\\pard\\qc\\sa120 Head\\par\\pard\\li720\\ri300\\fi-360\\sb60 Body\\par"
                         "{\\qr inner\\par}after\\par\\pard\\qj just}",
                         &doc));
    // Four \par make five blocks, the last one ended by the document itself. The test stops here
    // on another count, since the blocks are looked up by number below.
    ASSERT_EQ(doc.blockCount(), 5);
    const QTextBlockFormat head = doc.findBlockByNumber(0).blockFormat();
    EXPECT_EQ(doc.findBlockByNumber(0).text(), QStringLiteral("Head"));
    EXPECT_EQ(head.alignment(), Qt::AlignHCenter);
    EXPECT_EQ(head.bottomMargin(), 8.0);  // 120 twips at 15 a pixel
    const QTextBlockFormat body = doc.findBlockByNumber(1).blockFormat();
    // \pard has cleared the centring of the heading.
    EXPECT_EQ(body.alignment(), Qt::AlignLeft);
    // At 15 twips a pixel, 720 gives 48, 300 gives 20, -360 gives -24 (a hanging first line) and
    // 60 gives 4.
    EXPECT_EQ(body.leftMargin(), 48.0);
    EXPECT_EQ(body.rightMargin(), 20.0);
    EXPECT_EQ(body.textIndent(), -24.0);
    EXPECT_EQ(body.topMargin(), 4.0);
    // The \par stands inside the group, so the paragraph ends while \qr is still in force.
    EXPECT_EQ(doc.findBlockByNumber(2).blockFormat().alignment(), Qt::AlignRight);
    // The group's alignment ended with it; the paragraph's indents did not.
    EXPECT_EQ(doc.findBlockByNumber(3).blockFormat().alignment(), Qt::AlignLeft);
    EXPECT_EQ(doc.findBlockByNumber(3).blockFormat().leftMargin(), 48.0);
    EXPECT_EQ(doc.findBlockByNumber(4).blockFormat().alignment(), Qt::AlignJustify);
}

TEST(RtfReader, RefusesWhatIsNotRtfAndKeepsTheDocument) {
    QTextDocument doc;
    doc.setPlainText(QStringLiteral("before"));
    // Nothing at all, no opening brace, a signature cut short, and a group that starts with
    // another control word.
    for (const QByteArray& bad : {QByteArray(), QByteArray("plain text"), QByteArray("{\\rt"), QByteArray("{\\pard x}")})
        EXPECT_FALSE(read_rtf(bad, &doc)) << bad.toStdString();
    // One document goes through all four refusals, so none of them may clear it or write to it.
    EXPECT_EQ(doc.toPlainText(), QStringLiteral("before"));
}

TEST(RtfReader, DeepNestingAndLongWordsStayBounded) {
    QByteArray deep = "{\\rtf1 ";
    // A reader that called itself for each brace could run out of stack here. Every level must
    // also be counted: if some opening braces were dropped, a later closing brace would end the
    // document before " out" is read.
    deep += QByteArray(100000, '{') + "\\b deep" + QByteArray(100000, '}') + " out}";
    EXPECT_EQ(read(deep), QStringLiteral("deep out"));
    // A control word far longer than any and a parameter of many digits are each one word.
    QByteArray longword = "{\\rtf1 \\" + QByteArray(5000, 'x') + "123456789012345678901234567890 a\\fs" +
                          QByteArray(40, '9') + " b}";
    // The unknown word vanishes together with its 30-digit parameter, and the 40 digits after \fs,
    // too many for any integer type, must not spill into the text. The space after each word is
    // its delimiter, so a and b meet.
    EXPECT_EQ(read(longword), QStringLiteral("ab"));
}

TEST(RtfReader, LoadsFilesUpToTheCap) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // Returns the full path of the new file. The QFile closes when the lambda returns, so the
    // bytes are written out before load_rtf_file opens the path.
    auto write = [&](const QString& name, const QByteArray& bytes) {
        QFile f(dir.filePath(name));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return f.fileName();
    };
    QTextDocument doc;
    EXPECT_TRUE(load_rtf_file(write(QStringLiteral("ok.rtf"), "{\\rtf1 topic}"), &doc));
    EXPECT_EQ(doc.toPlainText(), QStringLiteral("topic"));

    QByteArray big = "{\\rtf1 ";
    // Well-formed RTF, so only its size can get it refused: 7 bytes of opening, kMaxRtfBytes of
    // text and the closing brace make 8 bytes more than the cap.
    big += QByteArray(kMaxRtfBytes, 'x') + "}";
    // A path that exists and has the right ending but is a folder, not a file.
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("folder.rtf")));
    const QString refused[] = {dir.filePath(QStringLiteral("missing.rtf")), dir.filePath(QStringLiteral("folder.rtf")),
                               write(QStringLiteral("big.rtf"), big), write(QStringLiteral("text.rtf"), "just text")};
    for (const QString& path : refused) {
        EXPECT_FALSE(load_rtf_file(path, &doc)) << path.toStdString();
        // Checked after each path, so a refusal that emptied or changed the topic loaded earlier
        // is reported with the path that caused it.
        EXPECT_EQ(doc.toPlainText(), QStringLiteral("topic")) << path.toStdString();
    }
}
