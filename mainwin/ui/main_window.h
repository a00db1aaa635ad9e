#pragma once
// The main window `Buttons`: the two toolbars, the week selector, the message label, the
// logo and version line, the screen panels, the File and Help menus and the prompts on
// closing. Every screen is a panel of this window; the switcher shows one at a time.

#include "data/season.h"
#include "platform/seams.h"
#include "platform/ui/panel.h"

#include <QImage>
#include <QMainWindow>
#include <functional>
#include <map>
#include <set>
#include <vector>

class QAction;
class QComboBox;
class QLabel;
class QMenu;

namespace o97 {

class PictureButton;

// The window's fixed size in twips: width 9570 (as given), client height below the menus.
constexpr int kWindowWidthTwips = 9570;
constexpr int kClientHeightTwips = 6600;
// Where screen panels go when they set no top of their own: under the handicapping toolbar.
constexpr int kPanelTopTwips = 690;

class MainWindow : public QMainWindow, public ScreenHost {
public:
    // The screens' panels of the program, by screen number.
    static std::map<int, PanelFactory> program_panels();
    // The program's entry screens (pick entry, the pool manager): their panels run
    // themselves.
    static std::set<int> program_entry_screens();
    // Draws every picture the window can show: the logo and each toolbar button in each of
    // its looks (normal, lit, unavailable); the build stores them so (tools/artwork).
    static void draw_every_picture();

    // The panels of entry_screens are known to run themselves: they are built when first
    // wanted, like every other panel. Any other panel of a screen without a procedure is
    // built at once, to learn whether it runs itself.
    MainWindow(Season& s, Platform& p, const std::map<int, PanelFactory>& panels, QWidget* parent = nullptr,
               std::set<int> entry_screens = {});
    ~MainWindow() override;

    // The window's load: display check, gauge, placing, selector and its first run, the
    // background picture, past weeks locked; ends visible with no screen. False when the
    // display check asked to stop: the window stays hidden and the program ends.
    bool load(const QImage& background);

    // The screen switcher: leaves screen current, enters screen next (not showing its panel).
    void show_screen(int next, int current);
    // Runs screen n as its toolbar button does; returns what the screen drew (the printed
    // pages print it).
    ScreenView run_screen_in_window(int n);
    // The week selector's later run, as when the user picks entry index.
    void week_selected(int index);
    // File / Save.
    bool save_files();
    // The season read again from disk, no screen shown (instead of saving over another
    // program's changes).
    void reload_from_disk();

    // Screen n's panel, built the first time it is wanted; nullptr when the window has none.
    ScreenPanel* panel(int n) const;
    // f runs with screen n's panel when it is built (at once when it is already).
    void when_built(int n, std::function<void(ScreenPanel*)> f);
    QLabel* final_msg_label() const { return final_msg_; }
    QComboBox* week_selector() const { return week_; }
    QWidget* office_panel() const { return office_; }
    const QImage& background() const { return background_; }

    // What ends the program once the window has closed (quits the event loop by default).
    void set_end_program(std::function<void()> f) { end_program_ = std::move(f); }
    // How `manager_sel` opens the pool manager (through its password check). Until one is
    // given the button stays unavailable.
    void set_manager_opener(std::function<void()> f);
    // What File / Print and Help open (the print dialog, the help viewer). Until one is
    // given its menu item stays unavailable.
    void set_print_opener(std::function<void()> f);
    void set_help_opener(std::function<void()> f);

    // ScreenHost
    Season& season() override { return s_; }
    Platform& platform() override { return p_; }
    void show_screen_proc(int n) override { run_screen_in_window(n); }
    void set_week_selector_enabled(bool on) override;
    void focus_week_selector() override;
    void open_print_dialog() override {
        if (print_opener_) print_opener_();
    }
    void switch_to(int next, const std::optional<QString>& final_msg) override;
    int window_width_twips() const override { return kWindowWidthTwips; }

    // The View menu's item of screen n: shows the screen as its toolbar button does, or
    // gives the focus to it when it is shown already.
    void view_screen(int n);
    // Gives the keyboard focus to the first control of the screen shown.
    void focus_screen_shown();
    // The window's Tab order: the handicapping toolbar, the week selector, the screen
    // shown, the pool toolbar; while a pop-up panel is up, its own controls alone. Holds
    // every widget of the window's focus chain, those Tab skips included.
    std::vector<QWidget*> tab_order() const;
    bool takes_tab(const QWidget* w) const;

protected:
    void closeEvent(QCloseEvent* e) override;
    bool focusNextPrevChild(bool next) override;
    // A screen panel raised over the others leaves the password panel on top of it.
    bool eventFilter(QObject* o, QEvent* e) override;
    void keep_password_panel_on_top(const QObject* raised) const;

private:
    struct ToolButton {
        int screen = -1;
        PictureButton* sel = nullptr;
        PictureButton* hlt = nullptr;
        QLabel* label = nullptr;  // pick_lbl of a pool button
        bool drawn_available = true;  // the look sel's picture was drawn in
    };

    void build_menus();
    void swap_pictures(ToolButton& b, bool lit);  // shows the lit or the normal picture
    QWidget* popup_shown() const;
    void build_toolbars();
    void build_panels(const std::map<int, PanelFactory>& panels);
    void update_button_availability();
    void place_panel(ScreenPanel* panel);
    void centre_office_panel();
    void present(int n, const ScreenView& v);
    void show_message(int n, const QString& text);
    void toolbar_click(int n);
    ToolButton* button_for(int screen);
    bool screen_available(int n) const;
    ScreenPanel* built_panel(int n) const;  // nullptr when not built yet

    Season& s_;
    Platform& p_;
    QWidget* client_ = nullptr;
    QComboBox* week_ = nullptr;
    QLabel* final_msg_ = nullptr;
    QLabel* logo_ = nullptr;
    QLabel* copyright_ = nullptr;
    QWidget* office_ = nullptr;
    QAction* save_ = nullptr;
    QAction* print_ = nullptr;
    QAction* help_ = nullptr;
    QAction* quit_ = nullptr;
    std::map<int, QAction*> view_actions_;
    std::map<int, ToolButton> buttons_;
    // Panels are built the first time they are wanted (panel()): the window opens with none.
    mutable std::map<int, ScreenPanel*> panels_;
    std::map<int, PanelFactory> factories_;
    std::set<int> entry_screens_;
    mutable std::map<int, std::vector<std::function<void(ScreenPanel*)>>> when_built_;
    QImage background_;
    std::function<void()> end_program_;
    std::function<void()> manager_opener_;
    std::function<void()> print_opener_;
    std::function<void()> help_opener_;
    bool ending_ = false;
};

}  // namespace o97
