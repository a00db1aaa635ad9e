#pragma once
// The help window `Help_form`: a header that hides the window when clicked, a tab strip of
// the twelve topics, the rich-text view `text_box(1)` in its panel, and "Close" and "Print".
// It does not block the main window.

#include "platform/seams.h"

#include <QPointer>
#include <QWidget>

class QLabel;
class QPushButton;
class QTabWidget;
class QTextEdit;

namespace o97 {

struct TopicPrinter;

// Sizes in twips.
constexpr int kHelpWidthTwips = 9330, kHelpHeightTwips = 6375;
constexpr int kHelpViewWidthTwips = 8745, kHelpViewHeightTwips = 4365;
constexpr int kHelpRightMarginTwips = 8250;  // where the topic's lines end

class HelpForm : public QWidget {
public:
    // The window's load: remembers help_dir as the help directory, centres the window on
    // the screen, shows "Print", sets the view's right margin and loads the file of topic
    // (an unknown topic number loads nothing). main_window is brought to the front when
    // this window loses the focus to another of the program's windows.
    HelpForm(const QString& help_dir, int topic, Platform& p, TopicPrinter& printer, QWidget* main_window);

    // The Help menu on a window already loaded: the view shows topic, or is empty when its
    // file cannot be read. The tab strip lights the topic's tab.
    void show_topic(int topic);
    int help_topic() const { return help_topic_; }

    // print_cmd's Click: the print dialog, then the selection or the whole topic.
    void print_topic();

    QTabWidget* tab_strip() const { return tabs_; }
    QTextEdit* view() const { return view_; }

protected:
    bool event(QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    void build();
    // Loads topic's file into the view; false, with the view as it was, when it cannot.
    bool load_file(int topic);
    void tab_clicked(int index);
    void select_tab(int topic);  // lights the topic's tab without loading it again

    QString help_dir_;
    int help_topic_ = -1;
    int shown_topic_ = -1;  // the topic in the view (a tab's or the Help menu's)
    Platform& p_;
    TopicPrinter& printer_;
    QPointer<QWidget> main_;
    QLabel* header_ = nullptr;
    QTabWidget* tabs_ = nullptr;
    QTextEdit* view_ = nullptr;
    QPushButton* close_ = nullptr;
    QPushButton* print_ = nullptr;
};

}  // namespace o97
