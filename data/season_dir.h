#pragma once
// Where a season's files live: the directory named on the command line, or the per-user
// data directory. A directory that holds none of the eleven data files is first filled
// with the season built into the program.

#include <QString>
#include <QStringList>

namespace o97 {

// The per-user data directory: the XDG data home (QStandardPaths::GenericDataLocation)
// with "/Oddsmith97"; with neither XDG_DATA_HOME nor HOME set, the account's home directory's
// .local/share/Oddsmith97, or an empty text when the account has no home but the root.
QString default_season_dir();

// The resource folders whose files a new season directory receives (the bundled season,
// texture.rle and whatever else the program bundles for its directory).
QStringList bundled_resource_dirs();

// The season directory for the command-line argument arg (empty: the per-user directory),
// as an absolute path; created when missing (a named one only when its parent directory
// exists, the per-user one with its parents). When it holds none of the eleven data files,
// every file of the bundled resource folders is copied into it (a file already there is
// left as it is). Returns an empty text with *error set when the directory cannot be
// made or a file cannot be copied.
QString prepare_season_dir(const QString& arg, QString* error);

}  // namespace o97
