#pragma once
// The program's focus ring (the one a picture button shows) on any control: drawn over the
// control while it has the keys, around the whole control or around the part that has them
// (the current tab of a tab strip).

#include <QRect>
#include <functional>

class QWidget;

namespace o97 {

// Shows the ring on w while w has the focus; where gives the ring's rectangle in w (the
// whole of w when empty). The ring goes with w.
void show_focus_ring(QWidget* w, std::function<QRect()> where = {});

}  // namespace o97
