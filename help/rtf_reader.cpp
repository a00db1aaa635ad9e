#include "help/rtf_reader.h"

#include <QColor>
#include <QFile>
#include <QFont>
#include <QStringDecoder>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>
#include <cstring>
#include <map>
#include <optional>
#include <vector>

namespace o97 {

namespace {

constexpr int kMaxDepth = 128;          // deeper groups share the state of the 128th
constexpr int kMaxTableEntries = 1024;  // fonts, colours
constexpr int kMaxFontNameBytes = 256;
constexpr int kMaxWordLetters = 32;
constexpr int kMaxParamDigits = 10;
constexpr int kMaxTwips = 14400;        // ten inches of indent or spacing
constexpr int kMaxHalfPoints = 3276;    // 1638 points
constexpr int kMinHalfPoints = 4;       // 2 points: smaller faces cannot be drawn
constexpr int kMaxSkipAfterUnicode = 16;
constexpr int kTwipsPerPixel = 15;

struct CharState {
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strike = false;
    int vertical = 0;       // 1 superscript, -1 subscript
    int half_points = 24;   // 12 points
    int font = -1;          // font number; -1 is the document's default font
    int colour = 0;         // index into the colour table
    bool operator==(const CharState&) const = default;
};

struct ParaState {
    Qt::Alignment align = Qt::AlignLeft;
    int left = 0, right = 0, first = 0, before = 0, after = 0;  // twips
};

enum class Dest { Text, FontTable, ColourTable, Skip };

struct GroupState {
    CharState ch;
    ParaState para;
    Dest dest = Dest::Text;
    int uc = 1;  // characters that stand in for a \u character
};

struct FontEntry {
    QString name;
    QFont::StyleHint hint = QFont::AnyStyle;
};

// Destinations whose contents are not part of the text shown.
bool skipped_destination(const char* w) {
    static const char* const kSkipped[] = {
        "stylesheet", "info", "pict", "header", "headerl", "headerr", "headerf", "footer", "footerl",
        "footerr", "footerf", "footnote", "annotation", "atnid", "atnauthor", "fldinst", "object",
        "objdata", "datafield", "xe", "tc", "txe", "rxe", "bkmkstart", "bkmkend", "listtable",
        "listoverridetable", "revtbl", "rsidtbl", "filetbl", "themedata", "colorschememapping",
        "latentstyles", "datastore", "xmlnstbl", "generator", "nonshppict", "shp", "shpinst",
        "private", "userprops", "docvar", "template", "background", "ftnsep", "ftnsepc", "ftncn",
        "aftnsep", "aftnsepc", "aftncn", "pgdsctbl", "comment", "pn", "pntxta", "pntxtb"};
    for (const char* s : kSkipped)
        if (std::strcmp(w, s) == 0) return true;
    return false;
}

// Characters that a control word stands for.
char16_t special_character(const char* w) {
    static const struct {
        const char* word;
        char16_t ch;
    } kSpecial[] = {{"emdash", 0x2014},   {"endash", 0x2013},   {"bullet", 0x2022},  {"lquote", 0x2018},
                    {"rquote", 0x2019},   {"ldblquote", 0x201C}, {"rdblquote", 0x201D}, {"emspace", 0x2003},
                    {"enspace", 0x2002},  {"qmspace", 0x2005}};
    for (const auto& s : kSpecial)
        if (std::strcmp(w, s.word) == 0) return s.ch;
    return 0;
}

bool is_letter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool is_digit(char c) { return c >= '0' && c <= '9'; }
int hex_value(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Windows-1252, the code page of nearly every help file, without a converter to open: 0x80 to
// 0x9F by table, the rest as Latin-1 (the five bytes Windows leaves undefined keep their
// control codes, which the document drops).
constexpr char16_t kCp1252High[32] = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                      0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                      0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                      0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// The document's code page: 1252 built in, any other through Qt's converters.
class CodePage {
public:
    // False, with the code page unchanged, when Qt has no converter for cp.
    bool set(int cp) {
        if (cp == 1252) {
            decoder_.reset();
            return true;
        }
        QStringDecoder d = cp == 65001 ? QStringDecoder(QStringDecoder::Utf8) : QStringDecoder();
        const QByteArray names[] = {"windows-" + QByteArray::number(cp), "cp" + QByteArray::number(cp),
                                    "ibm-" + QByteArray::number(cp), cp == 10000 ? "macintosh" : ""};
        for (const QByteArray& n : names) {
            if (d.isValid() || n.isEmpty()) break;
            d = QStringDecoder(n.constData());
        }
        if (!d.isValid()) return false;
        decoder_.emplace(std::move(d));
        return true;
    }
    QString decode(const QByteArray& bytes) {
        if (decoder_) return decoder_->decode(bytes);
        QString out(bytes.size(), Qt::Uninitialized);
        for (qsizetype i = 0; i < bytes.size(); ++i) {
            const unsigned char b = static_cast<unsigned char>(bytes[i]);
            out[i] = QChar(b >= 0x80 && b < 0xA0 ? kCp1252High[b - 0x80] : char16_t(b));
        }
        return out;
    }

private:
    std::optional<QStringDecoder> decoder_;
};

class Reader {
public:
    Reader(const char* begin, const char* end, QTextDocument* doc)
        : p_(begin), end_(end), cursor_(doc) {}

    void run() {
        cursor_.beginEditBlock();  // one change of the document, not one per run of text
        while (p_ < end_ && !done_) {
            const char c = *p_++;
            switch (c) {
            case '{': open_group(); break;
            case '}': close_group(); break;
            case '\\': control(); break;
            case '\r':
            case '\n': break;
            default: literal(static_cast<unsigned char>(c)); break;
            }
        }
        if (!done_) finish();
        cursor_.endEditBlock();
    }

private:
    void finish() {
        flush();
        apply_paragraph();
    }

    // Groups.
    void open_group() {
        skip_ = 0;
        if (stack_.size() < kMaxDepth)
            stack_.push_back(st_);
        else
            ++overflow_;
    }
    void close_group() {
        skip_ = 0;
        if (overflow_ > 0) {
            --overflow_;
            return;
        }
        if (stack_.empty()) {  // a brace that closes nothing: the document has ended
            done_ = true;
            return;
        }
        if (st_.dest == Dest::FontTable) commit_font(false);
        if (stack_.size() == 1) {  // the outermost group: its last paragraph ends the document
            finish();
            done_ = true;
            return;
        }
        st_ = stack_.back();
        stack_.pop_back();
    }

    // A control word or symbol after its backslash.
    void control() {
        if (p_ >= end_) return;
        if (!is_letter(*p_)) {
            symbol(*p_++);
            return;
        }
        char word[kMaxWordLetters + 1];
        int n = 0;
        while (p_ < end_ && is_letter(*p_)) {
            if (n < kMaxWordLetters) word[n++] = *p_;
            ++p_;
        }
        word[n] = 0;
        bool has_param = false;
        bool negative = false;
        long long param = 0;
        if (p_ < end_ && *p_ == '-' && p_ + 1 < end_ && is_digit(p_[1])) {
            negative = true;
            ++p_;
        }
        int digits = 0;
        while (p_ < end_ && is_digit(*p_)) {
            if (digits++ < kMaxParamDigits) param = param * 10 + (*p_ - '0');
            has_param = true;
            ++p_;
        }
        if (p_ < end_ && *p_ == ' ') ++p_;
        param = std::clamp(negative ? -param : param, -2147483647LL, 2147483647LL);
        if (std::strcmp(word, "bin") == 0) {  // binary data follows: never text
            const long long len = std::clamp(param, 0LL, static_cast<long long>(end_ - p_));
            p_ += len;
            return;
        }
        if (skip_ > 0) {
            --skip_;
            return;
        }
        if (st_.dest == Dest::Skip) return;
        word_action(word, has_param, static_cast<int>(param));
    }

    void symbol(char c) {
        switch (c) {
        case '\\':
        case '{':
        case '}': literal(static_cast<unsigned char>(c)); return;
        case '\'': {
            // Two hex digits; a file that ends or breaks off after one gives no character.
            int v = 0, digits = 0;
            while (digits < 2 && p_ < end_ && hex_value(*p_) >= 0) v = v * 16 + hex_value(*p_++), ++digits;
            if (digits == 2) literal(static_cast<unsigned char>(v));
            return;
        }
        case '*':
            // An optional destination: not one this reader shows.
            if (skip_ > 0) break;
            st_.dest = Dest::Skip;
            return;
        default: break;
        }
        if (skip_ > 0) {
            --skip_;
            return;
        }
        if (st_.dest != Dest::Text) return;
        switch (c) {
        case '~': character(0x00A0); break;
        case '-': character(0x00AD); break;
        case '_': character(0x2011); break;
        case '\n':
        case '\r': paragraph(); break;
        default: break;
        }
    }

    // A byte of text in the document's code page.
    void literal(unsigned char b) {
        if (skip_ > 0) {
            --skip_;
            return;
        }
        switch (st_.dest) {
        case Dest::Skip: return;
        case Dest::FontTable:
            if (b == ';')
                commit_font(true);
            else if (font_name_.size() < kMaxFontNameBytes)
                font_name_.append(char(b));
            return;
        case Dest::ColourTable:
            if (b == ';') commit_colour();
            return;
        case Dest::Text:
            if (!(st_.ch == text_state_)) flush();
            bytes_.append(char(b));
            return;
        }
    }

    // A character by its Unicode number.
    void character(char32_t u) {
        if (st_.dest != Dest::Text) return;
        if (!(st_.ch == text_state_)) flush();
        decode_bytes();
        if (u < 0x10000)
            text_.append(QChar(char16_t(u)));
        else if (u <= 0x10FFFF)
            text_.append(QString::fromUcs4(&u, 1));
    }

    void word_action(const char* w, bool has_param, int v) {
        const bool on = !has_param || v != 0;
        CharState& ch = st_.ch;
        ParaState& pa = st_.para;
        auto twips = [&](int lo) { return std::clamp(v, lo, kMaxTwips); };
        switch (st_.dest) {
        case Dest::FontTable:
            if (std::strcmp(w, "f") == 0) {
                commit_font(false);
                font_number_ = v;
            } else if (std::strcmp(w, "froman") == 0) {
                font_hint_ = QFont::Serif;
            } else if (std::strcmp(w, "fswiss") == 0) {
                font_hint_ = QFont::SansSerif;
            } else if (std::strcmp(w, "fmodern") == 0) {
                font_hint_ = QFont::TypeWriter;
            } else if (std::strcmp(w, "fscript") == 0) {
                font_hint_ = QFont::Cursive;
            } else if (std::strcmp(w, "fdecor") == 0) {
                font_hint_ = QFont::Decorative;
            } else if (skipped_destination(w)) {
                st_.dest = Dest::Skip;
            }
            return;
        case Dest::ColourTable:
            if (std::strcmp(w, "red") == 0) colour_[0] = std::clamp(v, 0, 255), colour_set_ = true;
            else if (std::strcmp(w, "green") == 0) colour_[1] = std::clamp(v, 0, 255), colour_set_ = true;
            else if (std::strcmp(w, "blue") == 0) colour_[2] = std::clamp(v, 0, 255), colour_set_ = true;
            return;
        case Dest::Skip: return;
        case Dest::Text: break;
        }

        // Character formatting.
        if (std::strcmp(w, "b") == 0) ch.bold = on;
        else if (std::strcmp(w, "i") == 0) ch.italic = on;
        else if (std::strcmp(w, "ul") == 0 || std::strcmp(w, "uld") == 0 || std::strcmp(w, "uldb") == 0 ||
                 std::strcmp(w, "ulw") == 0 || std::strcmp(w, "uldash") == 0 || std::strcmp(w, "ulth") == 0 ||
                 std::strcmp(w, "ulwave") == 0)
            ch.underline = on;
        else if (std::strcmp(w, "ulnone") == 0) ch.underline = false;
        else if (std::strcmp(w, "strike") == 0) ch.strike = on;
        else if (std::strcmp(w, "super") == 0) ch.vertical = on ? 1 : 0;
        else if (std::strcmp(w, "sub") == 0) ch.vertical = on ? -1 : 0;
        else if (std::strcmp(w, "nosupersub") == 0) ch.vertical = 0;
        else if (std::strcmp(w, "fs") == 0) ch.half_points = has_param ? std::clamp(v, kMinHalfPoints, kMaxHalfPoints) : 24;
        else if (std::strcmp(w, "f") == 0) ch.font = v;
        else if (std::strcmp(w, "cf") == 0) ch.colour = v;
        else if (std::strcmp(w, "plain") == 0) ch = CharState();
        // Paragraph formatting.
        else if (std::strcmp(w, "pard") == 0) pa = ParaState();
        else if (std::strcmp(w, "ql") == 0) pa.align = Qt::AlignLeft;
        else if (std::strcmp(w, "qc") == 0) pa.align = Qt::AlignHCenter;
        else if (std::strcmp(w, "qr") == 0) pa.align = Qt::AlignRight;
        else if (std::strcmp(w, "qj") == 0) pa.align = Qt::AlignJustify;
        else if (std::strcmp(w, "li") == 0) pa.left = twips(0);
        else if (std::strcmp(w, "ri") == 0) pa.right = twips(0);
        else if (std::strcmp(w, "fi") == 0) pa.first = twips(-kMaxTwips);
        else if (std::strcmp(w, "sb") == 0) pa.before = twips(0);
        else if (std::strcmp(w, "sa") == 0) pa.after = twips(0);
        // Breaks and characters.
        else if (std::strcmp(w, "par") == 0 || std::strcmp(w, "sect") == 0 || std::strcmp(w, "page") == 0 ||
                 std::strcmp(w, "row") == 0)
            paragraph();
        else if (std::strcmp(w, "line") == 0) character(0x2028);
        else if (std::strcmp(w, "tab") == 0 || std::strcmp(w, "cell") == 0) character('\t');
        else if (std::strcmp(w, "u") == 0) {
            character(char32_t(v < 0 ? v + 65536 : v));
            skip_ = st_.uc;
        } else if (std::strcmp(w, "uc") == 0) st_.uc = std::clamp(v, 0, kMaxSkipAfterUnicode);
        // The document.
        else if (std::strcmp(w, "ansicpg") == 0) set_code_page(v);
        else if (std::strcmp(w, "deff") == 0) default_font_ = v;
        else if (std::strcmp(w, "fonttbl") == 0) {
            st_.dest = Dest::FontTable;
            font_number_ = 0;
            font_hint_ = QFont::AnyStyle;
            font_name_.clear();
        } else if (std::strcmp(w, "colortbl") == 0) {
            st_.dest = Dest::ColourTable;
            colour_set_ = false;
        } else if (skipped_destination(w))
            st_.dest = Dest::Skip;
        else if (const char16_t sc = special_character(w))
            character(sc);
    }

    void set_code_page(int cp) {
        flush();
        code_page_.set(cp);
    }

    void commit_font(bool terminated) {
        if (font_name_.isEmpty() && !terminated) return;
        if (fonts_.size() < kMaxTableEntries || fonts_.count(font_number_)) {
            const QString name = code_page_.decode(font_name_);
            fonts_[font_number_] = FontEntry{name.trimmed(), font_hint_};
        }
        font_name_.clear();
        font_hint_ = QFont::AnyStyle;
    }

    void commit_colour() {
        if (colours_.size() < kMaxTableEntries)
            colours_.push_back(colour_set_ ? QColor(colour_[0], colour_[1], colour_[2]) : QColor());
        colour_[0] = colour_[1] = colour_[2] = 0;
        colour_set_ = false;
    }

    // Text gathered so far goes into the document in the format it was gathered in.
    void decode_bytes() {
        if (bytes_.isEmpty()) return;
        text_ += code_page_.decode(bytes_);
        bytes_.clear();
    }
    void flush() {
        decode_bytes();
        if (!text_.isEmpty()) {
            cursor_.insertText(clean(text_), char_format(text_state_));
            text_.clear();
        }
        text_state_ = st_.ch;
    }

    // What a document may hold: no control characters but the tab, no lone surrogates, none
    // of the characters the document keeps for its own structure.
    static QString clean(const QString& t) {
        QString out;
        out.reserve(t.size());
        for (qsizetype i = 0; i < t.size(); ++i) {
            const QChar c = t[i];
            if (c.isHighSurrogate() && i + 1 < t.size() && t[i + 1].isLowSurrogate()) {
                out += c;
                out += t[++i];
                continue;
            }
            const char16_t u = c.unicode();
            if ((u < 0x20 && u != '\t') || u == 0x7F) continue;
            if (c.isSurrogate() || u == 0xFDD0 || u == 0xFDD1 || u == 0xFFFC || u == 0x2029 || u == 0xFFFE ||
                u == 0xFFFF)
                out += QChar(QChar::ReplacementCharacter);
            else
                out += c;
        }
        return out;
    }

    QTextCharFormat char_format(const CharState& c) const {
        QTextCharFormat f;
        f.setFontWeight(c.bold ? QFont::Bold : QFont::Normal);
        f.setFontItalic(c.italic);
        f.setFontUnderline(c.underline);
        f.setFontStrikeOut(c.strike);
        if (c.vertical)
            f.setVerticalAlignment(c.vertical > 0 ? QTextCharFormat::AlignSuperScript : QTextCharFormat::AlignSubScript);
        f.setFontPointSize(c.half_points / 2.0);
        const auto font = fonts_.find(c.font >= 0 ? c.font : default_font_);
        if (font != fonts_.end() && !font->second.name.isEmpty()) {
            // The program's substitutes first (the metric twins of the Windows faces).
            QStringList families = QFont::substitutes(font->second.name);
            families << font->second.name;
            f.setFontFamilies(families);
            f.setFontStyleHint(font->second.hint);
        }
        if (c.colour >= 0 && c.colour < int(colours_.size()) && colours_[c.colour].isValid())
            f.setForeground(colours_[c.colour]);
        return f;
    }

    void apply_paragraph() {
        QTextBlockFormat b;
        b.setAlignment(st_.para.align);
        b.setLeftMargin(double(st_.para.left) / kTwipsPerPixel);
        b.setRightMargin(double(st_.para.right) / kTwipsPerPixel);
        b.setTextIndent(double(st_.para.first) / kTwipsPerPixel);
        b.setTopMargin(double(st_.para.before) / kTwipsPerPixel);
        b.setBottomMargin(double(st_.para.after) / kTwipsPerPixel);
        cursor_.setBlockFormat(b);
    }

    void paragraph() {
        flush();
        apply_paragraph();
        cursor_.insertBlock();
    }

    const char* p_;
    const char* end_;
    QTextCursor cursor_;
    CodePage code_page_;
    GroupState st_;
    std::vector<GroupState> stack_;
    int overflow_ = 0;
    bool done_ = false;
    int skip_ = 0;  // characters still to pass over after a \u

    QByteArray bytes_;  // code-page bytes not yet decoded
    QString text_;      // text not yet in the document
    CharState text_state_;

    std::map<int, FontEntry> fonts_;
    int default_font_ = 0;
    int font_number_ = 0;
    QFont::StyleHint font_hint_ = QFont::AnyStyle;
    QByteArray font_name_;

    std::vector<QColor> colours_;
    int colour_[3] = {0, 0, 0};
    bool colour_set_ = false;
};

}  // namespace

bool read_rtf(const QByteArray& rtf, QTextDocument* doc) {
    qsizetype start = 0;
    while (start < rtf.size() && (rtf[start] == ' ' || rtf[start] == '\t' || rtf[start] == '\r' || rtf[start] == '\n'))
        ++start;
    if (!rtf.mid(start, 5).startsWith("{\\rtf")) return false;
    const bool undo = doc->isUndoRedoEnabled();
    doc->setUndoRedoEnabled(false);
    doc->clear();
    Reader r(rtf.constData() + start, rtf.constData() + rtf.size(), doc);
    r.run();
    doc->setUndoRedoEnabled(undo);
    return true;
}

bool load_rtf_file(const QString& path, QTextDocument* doc) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return false;
    if (f.size() > kMaxRtfBytes) return false;
    const QByteArray bytes = f.read(kMaxRtfBytes + 1);  // a file that grew while read is still bounded
    if (bytes.size() > kMaxRtfBytes) return false;
    return read_rtf(bytes, doc);
}

}  // namespace o97
