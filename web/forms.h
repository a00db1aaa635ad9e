#pragma once
// What a browser sends, read strictly: an application/x-www-form-urlencoded form (a POST
// body or a query) and the Cookie header. Both are bounded; anything malformed makes the
// whole input refused rather than half read. And the one way texts go into a page.

#include <QByteArray>
#include <QString>
#include <optional>
#include <utility>
#include <vector>

namespace o97::web {

constexpr int kMaxFormFields = 64;
constexpr int kMaxFieldName = 32;
constexpr int kMaxFieldValue = 256;
constexpr int kMaxCookies = 32;

// A form's fields in the order sent. A name sent twice is refused (a form of ours never
// repeats a name), so that no field can be given two meanings.
class Form {
public:
    std::vector<std::pair<QString, QString>> fields;
    std::optional<QString> value(const QString& name) const;
    QString text(const QString& name) const { return value(name).value_or(QString()); }
    bool has(const QString& name) const { return value(name).has_value(); }
};

// Decodes "a=1&b=x%20y+z": "+" is a blank, %XX a byte, the bytes UTF-8. nullopt when
// the input is malformed (a bad escape, invalid UTF-8, a control character other than
// tab, CR and LF, an empty or over-long name, an over-long value, a repeated name, too
// many fields).
std::optional<Form> parse_form(const QByteArray& encoded);

// The value of cookie name in a Cookie header ("a=1; b=2"); nullopt when it is absent or
// the header is malformed. Cookie values of ours are plain tokens, so nothing is decoded.
std::optional<QByteArray> cookie_value(const QByteArray& header, const QByteArray& name);

// Text for HTML: &, <, >, " and ' escaped; control characters but tab and LF dropped.
QString html_escape(const QString& text);

}  // namespace o97::web
