/*
 * Prints the slip through one PageWriter on one printer job; without a job nothing is printed and
 * the caller gets false.
 */
#include "web/pin_slip.h"

#include "print/page_writer.h"

namespace o97::web {

bool print_pin_slip(PrinterSeam& printer, const Season& s, const QString& name, const QString& pin, const QString& url) {
    auto job = printer.start_job(QStringLiteral("Web PIN"));
    if (!job) return false;
    PageWriter w(*job, s.cur_week + 1, s.product_name);
    w.print_program_name(QStringLiteral("Web PIN"));
    w.empty_line();
    w.set_body_style();
    w.print_centred(QStringLiteral("Pool name: ") + name);
    w.print_centred(QStringLiteral("Web PIN: ") + pin);
    w.empty_line();
    w.print_centred(url.isEmpty() ? QStringLiteral("Your Pool Master gives you the address of the pick pages.")
                                  : QStringLiteral("Make your picks at ") + url);
    w.print_centred(QStringLiteral("Keep this PIN to yourself. Lost it? Ask your Pool Master for a new one."));
    // No earlier step's outcome is tested here, so once the job has started the caller's answer
    // rests on end_page alone.
    return w.end_page();
}

}  // namespace o97::web
