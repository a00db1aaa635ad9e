/*
 * Carries the program's platform requests out with Qt. A question goes through three mappings,
 * from the program's button set and icon to Qt's, and from the button pressed back to an Answer.
 * The rest sets the wait cursor, reports the screen depth, prepares fonts and loads the background
 * picture, where a failure gives 0 or a null image and not an error.
 */
#include "platform/ui/qt_platform.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QImageReader>
#include <QScreen>

namespace o97 {

QMessageBox::StandardButtons standard_buttons(Buttons b) {
    switch (b) {
    case Buttons::OK: return QMessageBox::Ok;
    case Buttons::OKCancel: return QMessageBox::Ok | QMessageBox::Cancel;
    case Buttons::YesNo: return QMessageBox::Yes | QMessageBox::No;
    case Buttons::YesNoCancel: return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    case Buttons::RetryCancel: return QMessageBox::Retry | QMessageBox::Cancel;
    }
    return QMessageBox::Ok;
}

QMessageBox::Icon message_icon(Icon i) {
    switch (i) {
    case Icon::None: return QMessageBox::NoIcon;
    case Icon::Exclamation: return QMessageBox::Warning;
    case Icon::Question: return QMessageBox::Question;
    case Icon::Information: return QMessageBox::Information;
    case Icon::Critical: return QMessageBox::Critical;
    }
    return QMessageBox::NoIcon;
}

// The button set matters only when the result is none of the five known buttons: a result of 0
// from a Yes/No box counts as No, and from a box with Cancel as Cancel.
Answer answer_for(Buttons set, int standard_button) {
    switch (standard_button) {
    case QMessageBox::Ok: return Answer::OK;
    case QMessageBox::Cancel: return Answer::Cancel;
    case QMessageBox::Yes: return Answer::Yes;
    case QMessageBox::No: return Answer::No;
    case QMessageBox::Retry: return Answer::Retry;
    default: break;
    }
    switch (set) {
    case Buttons::OK: return Answer::OK;
    case Buttons::YesNo: return Answer::No;
    case Buttons::OKCancel: case Buttons::YesNoCancel: case Buttons::RetryCancel: return Answer::Cancel;
    }
    return Answer::Cancel;
}

static QMessageBox::StandardButton first_button(Buttons b) {
    switch (b) {
    case Buttons::OK: case Buttons::OKCancel: return QMessageBox::Ok;
    case Buttons::YesNo: case Buttons::YesNoCancel: return QMessageBox::Yes;
    case Buttons::RetryCancel: return QMessageBox::Retry;
    }
    return QMessageBox::Ok;
}

static QMessageBox::StandardButton standard_button(Answer a) {
    switch (a) {
    case Answer::OK: return QMessageBox::Ok;
    case Answer::Cancel: return QMessageBox::Cancel;
    case Answer::Yes: return QMessageBox::Yes;
    case Answer::No: return QMessageBox::No;
    case Answer::Retry: return QMessageBox::Retry;
    }
    // NoButton makes ask use the box's first button.
    return QMessageBox::NoButton;
}

Answer QtMessages::ask(const QString& text, Buttons buttons, Icon icon, const QString& title,
                       std::optional<Answer> default_button) {
    QMessageBox box(message_icon(icon), title, text, standard_buttons(buttons), QApplication::activeWindow());
    box.setObjectName(QStringLiteral("message_box"));
    // Asking for Cancel in a Yes/No box gives a button outside the set, so Yes becomes the
    // default.
    const QMessageBox::StandardButton wanted = default_button ? standard_button(*default_button) : QMessageBox::NoButton;
    // A default the box does not have falls back to its first button.
    box.setDefaultButton(wanted != QMessageBox::NoButton && (standard_buttons(buttons) & wanted) ? wanted
                                                                                              : first_button(buttons));
    // Blocks until the box is answered, but runs an event loop of its own meanwhile, so timers and
    // other events are still handled.
    const int r = box.exec();
    return answer_for(buttons, r);
}

void QtMessages::beep() { QApplication::beep(); }

void QtPointer::set_busy(bool hourglass) {
    // Qt stacks override cursors, and this keeps one on the stack at most. Calls do not nest:
    // after two with true, a single false brings the normal pointer back.
    if (hourglass == busy_) return;
    busy_ = hourglass;
    if (hourglass) QApplication::setOverrideCursor(Qt::WaitCursor);
    else QApplication::restoreOverrideCursor();
}

// Event handlers run inside this call, so a caller's state can change before it returns.
void QtPointer::process_events() { QCoreApplication::processEvents(); }

int QtDepth::bits_per_pixel() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->depth() : 0;
}

void install_font_substitutions() {
    // Qt turns to a substitute only where the named family is not installed, so code such as
    // FlexGrid can go on asking for the first name.
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("MS Serif"), QStringLiteral("Liberation Serif"));
}

// Listing the families makes Qt load its font database; the list itself is dropped. Qt needs the
// application object to exist before this.
FontDatabaseWarmUp::FontDatabaseWarmUp() : thread_([] { (void)QFontDatabase::families(); }) {}

// Waits for the listing to end, so destroying the object early can hold up the caller.
FontDatabaseWarmUp::~FontDatabaseWarmUp() { thread_.join(); }

QImage load_background_picture(const QString& app_path) {
    QFile f(QDir(app_path).filePath(QStringLiteral("texture.rle")));
    if (!f.open(QIODevice::ReadOnly)) return QImage();  // missing: the window shows its colour alone
    return decode_background_picture(f);
}

QImage decode_background_picture(QIODevice& bmp) {
    // texture.rle is read as a BMP; its suffix does not say so, and the format is therefore named
    // here.
    QImageReader reader(&bmp, "BMP");
    return reader.read();  // null when unreadable
}

}  // namespace o97
