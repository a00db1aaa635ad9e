#pragma once
// What the test programs of every folder share: where the source and build trees are,
// the 1997 season and small hand-made seasons set up as the start-up sets them, running
// one screen headless, and reading the grids of a view.

#include "data/screen_view.h"
#include "data/season.h"
#include "session/session.h"
#include "platform/seams.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <map>
#include <string>
#include <vector>

namespace o97::testing_support {

// The source tree: O97_SOURCE_DIR when set (ctest sets it), else the tree the tests were
// configured from, so that a test program also runs on its own.
QString source_dir();
// The build tree: O97_BUILD_DIR when set, else the tree the tests were built in.
QString build_dir();
// season/games1997.csv of the source tree.
QString games_1997_csv();

// The 1997 season with today after its end (1998-01-15) and "Week 01" selected.
Season season_1997();
// A season from CSV game lines without the header
// (week,date,day,home,visitor,home_score,visitor_score,home_line), same constants and today.
Season season_from_games(const QStringList& games);
// The season in dir as the report tool reads it: the data files over the defaults, a
// missing file read as having no records, nothing written.
Season load_season_dir(const QString& dir);
// Chooses selector index k as the week selector does.
void choose_week(Season& s, int k);

// A screen procedure, or screen n through the session's dispatch, on a headless platform.
ScreenView run_proc(Season& s, ScreenProc proc);
ScreenView run_screen_headless(Season& s, int n);

// The cell texts of a grid of a view; fails the test when the grid is missing.
std::vector<std::vector<QString>> grid_rows(const ScreenView& v, const QString& name);
// Column c of every row of a grid (empty texts where a row is shorter).
QStringList column(const ScreenView& v, const QString& name, int c);
// Row r of a grid (empty when the grid has fewer rows).
QStringList row(const ScreenView& v, const QString& name, int r);

// A view as text for a stored hash: every item (print_view) and every hint.
QString view_text(const ScreenView& v);
// The first 16 hex digits of the SHA-256 of text, for holding a screen's every cell
// against a stored value. O97_GOLDEN_DUMP=FILE appends the text to FILE, to compare two
// builds cell by cell.
std::string golden_hash(const QString& text);

// The bytes of a file; empty when it cannot be read.
QByteArray file_bytes(const QString& path);
// Writes bytes to target and puts a symbolic link to it at link; false when either fails.
bool link_to_file(const QString& link, const QString& target, const QByteArray& bytes);
// Every file of a directory (hidden ones too) by name, with its bytes.
std::map<QString, QByteArray> files_of(const QString& dir);

}  // namespace o97::testing_support
