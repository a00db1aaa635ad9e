#include "pool/ui/panels.h"

#include "pool/monday.h"
#include "pool/season_screen.h"
#include "pool/manager.h"
#include "pool/ui/manager_panel.h"
#include "pool/pick_entry.h"
#include "pool/ui/enter_panel.h"
#include "pool/ui/monday_panel.h"
#include "pool/ui/season_panel.h"
#include "pool/ui/week_panel.h"
#include "pool/week_screen.h"

namespace o97 {
void add_pool_panels(std::map<int, PanelFactory>& panels) {
    // One line per screen: its number and how its panel is made.
    panels[kEnterScreen] = [](ScreenHost& h, QWidget* parent) -> ScreenPanel* { return new EnterPanel(h, parent); };
    panels[kWeekScreen] = [](ScreenHost& h, QWidget* parent) -> ScreenPanel* { return new WeekPanel(h, parent); };
    panels[kMondayScreen] = [](ScreenHost& h, QWidget* parent) -> ScreenPanel* { return new MondayPanel(h, parent); };
    panels[kSeasonScreen] = [](ScreenHost& h, QWidget* parent) -> ScreenPanel* { return new SeasonPanel(h, parent); };
    panels[kManagerScreen] = [](ScreenHost& h, QWidget* parent) -> ScreenPanel* { return new ManagerPanel(h, parent); };
}
}  // namespace o97
