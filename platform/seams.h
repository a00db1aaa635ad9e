#pragma once
// The narrow seams through which the program meets a person or the world: message boxes,
// today's date, random numbers, the screen's colour depth and the mouse pointer. The
// program takes them from one Platform; tests hand it scripted ones.

#include <QDate>
#include <QString>
#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <random>
#include <vector>

namespace o97 {

enum class Buttons { OK, OKCancel, YesNo, YesNoCancel, RetryCancel };
enum class Icon { None, Exclamation, Question, Information, Critical };
enum class Answer { OK, Cancel, Yes, No, Retry };

// The title a message box shows when it is given none of its own.
inline const QString kDefaultTitle = QStringLiteral("Oddsmith97");

struct MessageSeam {
    virtual ~MessageSeam() = default;
    // Shows a modal message box and returns the button the user chose. default_button is
    // the button that Enter chooses ("Cancel as default", "No as default"); without it the
    // box's first button is the default.
    virtual Answer ask(const QString& text, Buttons buttons, Icon icon, const QString& title,
                       std::optional<Answer> default_button = std::nullopt) = 0;
    // A beep.
    virtual void beep() {}
};

// For tests and tools: records every message and answers from a queue (or with the
// box's default button when the queue is empty).
struct ScriptedMessages : MessageSeam {
    struct Shown {
        QString text;
        Buttons buttons;
        Icon icon;
        QString title;
        std::optional<Answer> default_button;  // as the caller gave it
    };
    std::vector<Shown> shown;
    std::deque<Answer> answers;
    int beeps = 0;
    Answer ask(const QString& text, Buttons buttons, Icon icon, const QString& title,
               std::optional<Answer> default_button = std::nullopt) override;
    void beep() override { ++beeps; }
};

struct ClockSeam {
    virtual ~ClockSeam() = default;
    // The program's today (a replay's calendar day while the season is replayed).
    virtual QDate today() = 0;
    // The date of the world outside the program, as the clock knows it.
    virtual QDate real_today() { return today(); }
};

struct SystemClock : ClockSeam {
    QDate today() override { return QDate::currentDate(); }
};

struct FixedClock : ClockSeam {
    QDate date;
    explicit FixedClock(QDate d) : date(d) {}
    QDate today() override { return date; }
};

// Random numbers in [0, 1), seeded from the clock by the program, fixed by tests.
struct RandomSeam {
    virtual ~RandomSeam() = default;
    virtual double next() = 0;
    virtual void seed_from_clock() {}
};

struct StdRandom : RandomSeam {
    std::mt19937_64 gen{0x1997};
    double next() override { return std::uniform_real_distribution<double>(0.0, 1.0)(gen); }
    void seed_from_clock() override;
};

// Bits per pixel and colour planes of the whole screen.
struct DepthSeam {
    virtual ~DepthSeam() = default;
    virtual int bits_per_pixel() = 0;
    virtual int planes() { return 1; }
};

struct FixedDepth : DepthSeam {
    int bits = 24;
    int plane_count = 1;
    FixedDepth(int b = 24, int p = 1) : bits(b), plane_count(p) {}
    int bits_per_pixel() override { return bits; }
    int planes() override { return plane_count; }
};

// The mouse pointer of the whole program.
struct PointerSeam {
    virtual ~PointerSeam() = default;
    virtual void set_busy(bool hourglass) = 0;  // hourglass or the normal arrow
    virtual void process_events() {}            // let pending window events run
};

struct NullPointer : PointerSeam {
    bool busy = false;
    void set_busy(bool b) override { busy = b; }
};

// The progress gauge: a one-line text and a bar from 0 to 100. The loading and saving
// flags choose the text of the next showing; every showing lowers both.
struct GaugeSeam {
    virtual ~GaugeSeam() = default;
    bool loading_flag = false;
    bool saving_flag = false;

    // The gauge's procedures; the window implementation draws what they set.
    void show_gauge();
    void adv_gauge(std::int16_t step);  // bar = min(bar + step, 100)
    void close_gauge();
    void set_text(const QString& t);
    void set_value(int v);

    const QString& text() const { return text_; }
    int value() const { return value_; }
    bool visible() const { return visible_; }

protected:
    // Called after the state changed, so that a window can draw it.
    virtual void on_show() {}
    virtual void on_change() {}
    virtual void on_close() {}

private:
    QString text_;
    int value_ = 0;
    bool visible_ = false;
};

// The volumes a backup can be written to (the drive list of the backup panel): mounted
// file systems the user can write to, removable media first, then the home directory
// and the root.
struct Volume {
    QString name;  // what the drive list shows
    QString root;  // the directory the volume's tree starts at
};

struct VolumeSeam {
    virtual ~VolumeSeam() = default;
    virtual std::vector<Volume> volumes() = 0;
    // 0 when the volume's directories can be listed, else a file-error number (68 or 71:
    // no medium; others: any other failure).
    virtual int open_volume(const Volume& v) = 0;
};

// The system's mounted volumes (QStorageInfo).
struct SystemVolumes : VolumeSeam {
    std::vector<Volume> volumes() override;
    int open_volume(const Volume& v) override;
};

// For tests: a fixed list; a volume whose root is in failures fails with that number,
// any other one opens when its root is a directory.
struct ScriptedVolumes : VolumeSeam {
    std::vector<Volume> list;
    std::vector<std::pair<QString, int>> failures;
    std::vector<Volume> volumes() override { return list; }
    int open_volume(const Volume& v) override;
};

struct Platform {
    MessageSeam* messages = nullptr;
    ClockSeam* clock = nullptr;
    RandomSeam* random = nullptr;
    DepthSeam* depth = nullptr;
    PointerSeam* pointer = nullptr;
    GaugeSeam* gauge = nullptr;
    VolumeSeam* volumes = nullptr;
};

// A platform for tools and tests: scripted messages, a fixed clock, a fixed seed,
// a 24-bit screen, a gauge that draws nothing.
struct HeadlessPlatform {
    ScriptedMessages messages;
    FixedClock clock{QDate(1997, 10, 28)};
    StdRandom random;
    FixedDepth depth;
    NullPointer pointer;
    GaugeSeam gauge;
    ScriptedVolumes volumes;
    Platform platform() { return {&messages, &clock, &random, &depth, &pointer, &gauge, &volumes}; }
};

}  // namespace o97
