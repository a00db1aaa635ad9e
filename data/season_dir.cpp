#include "data/season_dir.h"

#include "data/data_files.h"
#include "platform/command_line.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <pwd.h>
#include <unistd.h>

namespace o97 {

QString default_season_dir() {
    // Without HOME (a service, a bare environment) the data home would be taken from the
    // root directory: the account's own home directory is used, or none at all.
    if (qEnvironmentVariableIsEmpty("XDG_DATA_HOME") && qEnvironmentVariableIsEmpty("HOME")) {
        const struct passwd* pw = ::getpwuid(::getuid());
        if (!pw || !pw->pw_dir || !*pw->pw_dir || QString::fromLocal8Bit(pw->pw_dir) == QLatin1String("/"))
            return QString();
        return QString::fromLocal8Bit(pw->pw_dir) + QStringLiteral("/.local/share/Oddsmith97");
    }
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/Oddsmith97");
}

QStringList bundled_resource_dirs() {
    // Add a folder here when the program bundles more files for its directory.
    return {QStringLiteral(":/season"), QStringLiteral(":/help")};
}

QString prepare_season_dir(const QString& arg, QString* error) {
    auto fail = [&](const QString& why) {
        if (error) *error = why;
        return QString();
    };
    QString dir;
    if (arg.isEmpty()) {
        // The per-user directory is made with its parents (a new account may have no data home yet).
        const QString home = default_season_dir();
        if (home.isEmpty())
            return fail(QStringLiteral("no home directory to keep the season in (HOME is not set and the account has "
                                       "none); give the season's directory on the command line"));
        dir = QDir(home).absolutePath();
        const QFileInfo info(dir);
        if (info.exists() && !info.isDir()) return fail(QStringLiteral("%1 is not a directory").arg(dir));
        if (!QDir().mkpath(dir)) return fail(QStringLiteral("cannot create the directory %1").arg(dir));
    } else {
        // A directory named by the user is made only inside one that exists: a mistyped path
        // must not leave a trail of new directories.
        dir = make_directory_argument(arg, error);
        if (dir.isEmpty()) return dir;
    }

    if (!existing_data_file(dir).isEmpty()) return dir;

    for (const QString& res : bundled_resource_dirs()) {
        QDirIterator it(res, QDir::Files);
        while (it.hasNext()) {
            const QString from = it.next();
            const QString to = dir + QDir::separator() + it.fileName();
            if (QFileInfo::exists(to)) continue;
            if (!QFile::copy(from, to)) return fail(QStringLiteral("cannot write %1").arg(to));
            // Copies of resources come read-only; the program writes its data files.
            QFile::setPermissions(to, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
        }
    }
    return dir;
}

}  // namespace o97
