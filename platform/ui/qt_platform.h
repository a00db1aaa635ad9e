#pragma once
// The widget forms of the platform seams: message boxes, the mouse pointer, the screen's
// colour depth, the font substitutions, the background picture and the whole platform
// the program runs on.

#include "platform/seams.h"
#include "platform/ui/gauge_window.h"

#include <QIODevice>
#include <QImage>
#include <QMessageBox>
#include <QString>
#include <thread>

namespace o97 {

// A modal QMessageBox with exactly the given text, buttons, icon and title (the caller
// supplies the title; an empty one stays empty). The default button is the one the caller
// names, or else the first button.
struct QtMessages : MessageSeam {
    Answer ask(const QString& text, Buttons buttons, Icon icon, const QString& title,
               std::optional<Answer> default_button = std::nullopt) override;
    void beep() override;
};

// What the message box shows for a button set and an icon, and the answer a button means.
QMessageBox::StandardButtons standard_buttons(Buttons b);
QMessageBox::Icon message_icon(Icon i);
// The answer for the button the box returned; a box closed without a button (Escape where
// the set has no cancelling button) counts as its cancelling or last button.
Answer answer_for(Buttons set, int standard_button);

// The program-wide pointer: hourglass through an override cursor, set once and restored
// once however often it is asked.
struct QtPointer : PointerSeam {
    void set_busy(bool hourglass) override;
    void process_events() override;
    bool busy() const { return busy_; }

private:
    bool busy_ = false;
};

// The primary screen's depth, in one plane.
struct QtDepth : DepthSeam {
    int bits_per_pixel() override;
    int planes() override { return 1; }
};

// MS Sans Serif and MS Serif are drawn with the metric-compatible Liberation faces.
void install_font_substitutions();

// Reads the system's fonts into the font database on a thread of its own from the moment
// it is made, while the start-up goes on; the first text the program measures or draws
// then finds them read (or waits for the rest). Made after the QApplication; its end
// waits for the thread.
class FontDatabaseWarmUp {
public:
    FontDatabaseWarmUp();
    ~FontDatabaseWarmUp();
    FontDatabaseWarmUp(const FontDatabaseWarmUp&) = delete;
    FontDatabaseWarmUp& operator=(const FontDatabaseWarmUp&) = delete;

private:
    std::thread thread_;
};

// The main window's background picture: texture.rle (a Windows bitmap, run-length
// encoded) in the season directory. A null image when it is missing or unreadable.
QImage load_background_picture(const QString& app_path);
// The same from the bytes of such a bitmap.
QImage decode_background_picture(QIODevice& bmp);

// Every seam in its widget form, for the program.
struct QtPlatform {
    QtMessages messages;
    SystemClock clock;
    StdRandom random;
    QtDepth depth;
    QtPointer pointer;
    GaugeWindow gauge{&pointer};
    SystemVolumes volumes;
    Platform platform() { return {&messages, &clock, &random, &depth, &pointer, &gauge, &volumes}; }
};

}  // namespace o97
