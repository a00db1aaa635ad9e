#pragma once
// The main window's pictures, drawn by the program: the toolbar buttons in their normal,
// highlighted (lit) and unavailable looks, and the logo.

#include <QPixmap>
#include <QString>
#include <functional>

namespace o97 {

enum class ButtonLook { Normal, Lit, Unavailable };

// The symbol drawn on a toolbar button.
enum class Glyph { Spread, Standings, Scores, Rankings, Matchups, Picks, Enter, Players, Monday, Season, Manager };

// Every picture is drawn at its size in logical pixels times the device pixel ratio dpr
// (0: the application's, 2 on a screen scaled twice), so that it stays crisp on a
// high-DPI screen; its deviceIndependentSize() is the logical size.

// A transparent pixmap of width_px x height_px logical pixels at dpr.
QPixmap art_canvas(int width_px, int height_px, double dpr = 0);
// A handicapping toolbar button (1305 x 555 twips): glyph and caption.
QPixmap handicap_button_art(Glyph g, const QString& caption, ButtonLook look, double dpr = 0);
// A pool toolbar button (390 x 390 twips): glyph alone.
QPixmap pool_button_art(Glyph g, ButtonLook look, double dpr = 0);
// The logo: a football and the program's name.
QPixmap logo_art(int width_px, int height_px, double dpr = 0);

// The pictures above are drawn when the program is built, at the device pixel ratios it
// is most often shown at, into its resources (tools/artwork): the pictures of one ratio in
// one picture pack, each under its name (its kind, symbol, look, caption or size). A
// picture at another ratio, or one the program was built without, is drawn when asked
// for. This is where the pack of the ratio dpr is stored.
QString stored_art_path(double dpr);
// From now on every picture is drawn (none is taken from the resources) and handed to f
// with its name; an empty f ends this.
void record_art(std::function<void(const QString& key, const QPixmap& picture)> f);

}  // namespace o97
