/*
 * Parses form bodies, queries and Cookie headers, and escapes text for HTML. A form is cut at "&"
 * and at the first "=" while still encoded, and only then is each name and value decoded, so an
 * escaped "&" or "=" stays part of its text. Both parsers report failure as nullopt, and one
 * malformed part fails the whole input. Nothing is kept between calls.
 */
#include "web/forms.h"

#include <QList>
#include <QStringDecoder>

namespace o97::web {

namespace {

int hex_digit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// The bytes are gathered first and read as UTF-8 together, because one character may span several
// escapes: "%C3%A9" is two bytes and one letter. max_chars counts the decoded UTF-16 units, not
// the bytes sent.
std::optional<QString> decode_part(const QByteArray& part, qsizetype max_chars) {
    QByteArray bytes;
    bytes.reserve(part.size());
    for (qsizetype i = 0; i < part.size(); ++i) {
        const char c = part[i];
        if (c == '+') {
            bytes.append(' ');
        } else if (c == '%') {
            // An escape cut short by the end, such as "%4", gives -1 here and is refused like a
            // wrong digit.
            const int hi = i + 1 < part.size() ? hex_digit(part[i + 1]) : -1;
            const int lo = i + 2 < part.size() ? hex_digit(part[i + 2]) : -1;
            if (hi < 0 || lo < 0) return std::nullopt;
            bytes.append(char(hi * 16 + lo));
            i += 2;
        } else {
            bytes.append(c);
        }
    }
    // Stateless makes a sequence cut off at the end an error instead of holding it back for a next
    // call.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(bytes);
    if (utf8.hasError()) return std::nullopt;
    if (text.size() > max_chars) return std::nullopt;
    for (QChar ch : text)
        if ((ch.unicode() < 0x20 && ch != u'\t' && ch != u'\r' && ch != u'\n') || ch.unicode() == 0x7f)
            return std::nullopt;
    return text;
}

}  // namespace

std::optional<QString> Form::value(const QString& name) const {
    for (const auto& [k, v] : fields)
        if (k == name) return v;
    return std::nullopt;
}

std::optional<Form> parse_form(const QByteArray& encoded) {
    Form f;
    // Empty input is a valid form without fields, not an error.
    if (encoded.isEmpty()) return f;
    for (const QByteArray& part : encoded.split('&')) {
        if (part.isEmpty()) continue;  // "a=1&&b=2" and a trailing "&" as browsers send them
        if (int(f.fields.size()) >= kMaxFormFields) return std::nullopt;
        const qsizetype eq = part.indexOf('=');
        const auto name = decode_part(eq < 0 ? part : part.left(eq), kMaxFieldName);
        // A part without "=" is a name with an empty value; in "a=b=c" the value is "b=c".
        const auto value = eq < 0 ? std::optional<QString>(QString()) : decode_part(part.mid(eq + 1), kMaxFieldValue);
        // Names are compared after decoding, so "a=1&%61=2" counts as a repeated name.
        if (!name || !value || name->isEmpty() || f.has(*name)) return std::nullopt;
        f.fields.emplace_back(*name, *value);
    }
    return f;
}

std::optional<QByteArray> cookie_value(const QByteArray& header, const QByteArray& name) {
    std::optional<QByteArray> found;
    int count = 0;
    for (const QByteArray& raw : header.split(';')) {
        const QByteArray part = raw.trimmed();
        if (part.isEmpty()) continue;
        if (++count > kMaxCookies) return std::nullopt;
        const qsizetype eq = part.indexOf('=');
        if (eq <= 0) return std::nullopt;
        if (part.left(eq).trimmed() == name) {
            if (found) return std::nullopt;  // two cookies of one name: neither is trusted
            QByteArray v = part.mid(eq + 1).trimmed();
            // One pair of quotes around the value is taken off; a lone quote stays as it is.
            if (v.size() >= 2 && v.front() == '"' && v.back() == '"') v = v.mid(1, v.size() - 2);
            found = v;
        }
    }
    // Reached only after the whole header was read, so a malformed part behind the wanted cookie
    // still refuses it.
    return found;
}

// Each character is looked at once, so the "&" of an escape just written is not escaped again.
// Text passed through twice would be: "<" would end as "&amp;lt;".
QString html_escape(const QString& text) {
    QString out;
    out.reserve(text.size() + text.size() / 8);
    for (QChar c : text) {
        switch (c.unicode()) {
        case '&': out += QLatin1String("&amp;"); break;
        case '<': out += QLatin1String("&lt;"); break;
        case '>': out += QLatin1String("&gt;"); break;
        case '"': out += QLatin1String("&quot;"); break;
        case '\'': out += QLatin1String("&#39;"); break;
        default:
            // This break leaves the switch without appending, which drops the character; CR is
            // dropped here too.
            if ((c.unicode() < 0x20 && c != u'\t' && c != u'\n') || c.unicode() == 0x7f) break;
            out += c;
        }
    }
    return out;
}

}  // namespace o97::web
