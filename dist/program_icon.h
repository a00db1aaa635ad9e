#pragma once
// The program's icon for its windows, from the pictures built into it (the same icon as
// the desktop entry's).

#include <QIcon>

namespace o97 {

QIcon program_icon();

}  // namespace o97
