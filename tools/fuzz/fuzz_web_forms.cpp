// Fuzzes the reading of what a browser sends to the pool's pages: any bytes, as a form body
// and as a Cookie header, are read or refused whole, within the bounds, and whatever is read
// comes out of the page escaper with no markup left.

#include "web/forms.h"

#include <cstdint>
#include <cstdlib>

using namespace o97::web;

namespace {

void must(bool ok) {
    if (!ok) std::abort();
}

void no_markup(const QString& escaped) {
    for (QChar c : escaped) {
        if (c == u'\t' || c == u'\n') continue;
        must(c != u'<' && c != u'>' && c != u'"' && c != u'\'' && c.unicode() >= 0x20 && c.unicode() != 0x7f);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray in(reinterpret_cast<const char*>(data), qsizetype(size));
    if (const auto form = parse_form(in)) {
        must(int(form->fields.size()) <= kMaxFormFields);
        for (const auto& [name, value] : form->fields) {
            must(!name.isEmpty() && name.size() <= kMaxFieldName && value.size() <= kMaxFieldValue);
            must(form->value(name) == value);  // one field a name
            no_markup(html_escape(name));
            no_markup(html_escape(value));
        }
    }
    if (const auto v = cookie_value(in, "o97session")) must(!v->contains(';') && v->size() <= in.size());
    return 0;
}
