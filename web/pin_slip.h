#pragma once
// The slip a pool master hands a player with the Web PIN: the pool's name, the player's
// name, the PIN and the address to open, on one printed page.

#include "data/season.h"
#include "print/printer.h"

#include <QString>

namespace o97::web {

// One print job "Web PIN"; url may be empty (the pages are not served just now). False when
// the job could not start or failed.
bool print_pin_slip(PrinterSeam& printer, const Season& s, const QString& name, const QString& pin, const QString& url);

}  // namespace o97::web
