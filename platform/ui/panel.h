#pragma once
// A screen panel of the main window. Each screen's panel builds its child widgets (named
// by their control names) once, and fills them from the ScreenView its procedure computed.

#include "data/screen_view.h"
#include "data/season.h"
#include "platform/seams.h"
#include "platform/ui/focus_ring.h"

#include <QFrame>
#include <functional>
#include <optional>

namespace o97 {

// What a panel may ask of the main window.
struct ScreenHost {
    virtual ~ScreenHost() = default;
    virtual Season& season() = 0;
    virtual Platform& platform() = 0;
    // Runs screen n as its toolbar button does (switcher, procedure, fill, show).
    virtual void show_screen_proc(int n) = 0;
    virtual void set_week_selector_enabled(bool on) = 0;
    // Gives the keyboard focus to the week selector (an entry screen that refuses a box).
    virtual void focus_week_selector() {}
    // Opens the window's print dialog (File / Print), when it has one.
    virtual void open_print_dialog() {}
    virtual int window_width_twips() const = 0;  // for centring: (width + 525 - panel) / 2
    // The switcher alone, for a screen that runs its own procedure: leaves cur_screen for
    // screen next (-1: no screen, with final_msg, when given, in FinalMsg_lbl) and makes
    // next current. No procedure runs and no panel is shown.
    virtual void switch_to(int next, const std::optional<QString>& final_msg) {
        (void)next;
        (void)final_msg;
    }
};

class ScreenPanel : public QFrame {
public:
    ScreenPanel(const QString& object_name, ScreenHost& host, QWidget* parent)
        : QFrame(parent), host_(host) {
        setObjectName(object_name);
        show_focus_ring(this);  // a screen given the keys by its button shows it has them
        hide();
    }
    // Sets every cell, label and colour from v and sizes the panel; the main window then
    // centres and shows it.
    virtual void fill(const ScreenView& v) = 0;
    // An entry screen that takes keys and clicks runs its own procedure (run) in place of
    // a screen procedure of the session, and shows itself.
    virtual bool runs_itself() const { return false; }
    virtual void run() {}
    // What its toolbar button does (the pool manager opens through its password check).
    virtual void open() { run(); }

protected:
    ScreenHost& host_;
};

// 15 twips to a logical pixel on screen.
constexpr int twips(int tw) { return tw / 15; }

// A pop-up panel (the pool manager's print menu, backup panel and password panel) keeps
// Tab among its own controls while it is up; Escape closes it as its Cancel does.
inline void mark_popup(QWidget* w) { w->setProperty("o97_popup", true); }
inline bool is_popup(const QWidget* w) { return w->property("o97_popup").toBool(); }

using PanelFactory = std::function<ScreenPanel*(ScreenHost& host, QWidget* parent)>;

}  // namespace o97
