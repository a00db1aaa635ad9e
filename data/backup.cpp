#include "data/backup.h"

#include "data/data_files.h"
#include "data/record_file.h"
#include "data/replay.h"
#include "data/reporters.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <cerrno>
#include <sys/stat.h>

namespace o97 {

bool same_directory(const QString& a, const QString& b) {
    const QFileInfo fa(a), fb(b);
    if (!fa.exists() || !fb.exists()) return false;
    if (fa.canonicalFilePath() == fb.canonicalFilePath()) return true;
    struct stat sa {}, sb {};
    if (::stat(QFile::encodeName(fa.absoluteFilePath()).constData(), &sa) != 0) return false;
    if (::stat(QFile::encodeName(fb.absoluteFilePath()).constData(), &sb) != 0) return false;
    return sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}

QString backup_file_path(const QString& dir, const char* name) {
    QString d = dir;
    while (d.endsWith(QLatin1Char('/'))) d.chop(1);
    return d + QLatin1Char('/') + QLatin1String(name);
}

QString backup_refusal(const Season& s, const QString& dir) {
    if (!same_directory(dir, s.app_path)) return QString();
    return QStringLiteral("Don't save backups to ") + s.app_path + QStringLiteral(".  Use a different path.");
}

namespace {

// Files of the program's directory copied whole into a backup, besides the data files,
// so that the backup opened as a season looks and works like the original. One a line.
const char* const kCopiedFiles[] = {
    "texture.rle",  // the window's background picture
};

constexpr qint64 kMaxCopiedFile = 16 << 20;

// Copies name from the program's directory into dir, replacing the copy there in one
// step; a file the program's directory lacks is left out. 0 or a file-error number.
int copy_plain_file(const Season& s, const QString& dir, const char* name) {
    const QFileInfo from(backup_file_path(s.app_path, name));
    if (!from.exists()) return 0;
    // Only a regular file of a sensible size is read: never a FIFO, which would block.
    if (!QFileInfo(from.canonicalFilePath()).isFile() || from.size() > kMaxCopiedFile) return 0;
    QFile in(from.filePath());
    if (!in.open(QIODevice::ReadOnly)) return kErrBadAccess;
    const QByteArray bytes = in.read(kMaxCopiedFile + 1);
    if (in.error() != QFileDevice::NoError) return kErrDeviceIO;
    QSaveFile out(backup_file_path(dir, name));
    if (!out.open(QIODevice::WriteOnly)) return QFileInfo(dir).isDir() ? kErrBadAccess : kErrPathNotFound;
    if (out.write(bytes) != bytes.size()) {
        out.cancelWriting();
        return kErrDiskFull;
    }
    return out.commit() ? 0 : kErrDiskFull;
}

// The season's replay file into the backup, or the backup's own one removed when the
// season has none, so that the backup opens on the same calendar. 0 or a file-error number.
int copy_replay_file(const QString& from, const QString& to) {
    const ReplayFile replay = read_replay_file(from);
    if (!replay.error.isEmpty()) return 0;  // a damaged one is not carried on
    errno = 0;
    const bool done = replay.replay ? write_replay_file(to, *replay.replay, nullptr) : remove_replay_file(to, nullptr);
    return done ? 0 : file_error_from_errno(errno ? errno : EIO);
}

}  // namespace

BackupResult run_backup(Season& s, Platform& p, const QString& dir) {
    const QString refusal = backup_refusal(s, dir);
    if (!refusal.isEmpty()) {
        p.messages->ask(refusal, Buttons::OK, Icon::None, kDefaultTitle);
        return BackupResult::Refused;
    }
    GaugeSeam& gauge = *p.gauge;
    begin_saving(s, p);

    ChangedFiles files;
    int err = open_changed_files(files, [&](DataFile f) { return backup_file_path(dir, data_file_name(f)); });
    if (!err) err = write_grid_files(s, files, gauge);
    if (!err) {
        // Every slot, names and "eof" alike: a longer list left on the disk by an older
        // backup is overwritten whole.
        err = write_user_records(s, kPlayerSlots - 1, files[DataFile::User]);
        if (!err) gauge.adv_gauge(1);
    }
    for (int r = 0; r < kPoolRows && !err; ++r)
        for (int f = 0; f < kPoolFields && !err; ++f) {
            err = write_tagged_record(files[DataFile::Pool], pool_record(r, f), s.pool[r][f]);
            if (!err) gauge.adv_gauge(1);
        }
    if (!err) err = write_pick_files(s, files, gauge);
    // The season's five read-only files go where the directory lacks them, so that the
    // backup also opens as a season by itself; files already there are left alone.
    for (DataFile f : kReadOnlyDataFiles) {
        if (err) break;
        const QString path = backup_file_path(dir, data_file_name(f));
        if (QFileInfo::exists(path)) continue;
        err = files[f].open(path, record_length(f), RecordFile::Mode::ReadWrite);
        if (!err) err = write_read_only_file(s, f, files[f]);
    }
    // The files of the season beside its data files.
    for (const char* name : kCopiedFiles)
        if (!err) err = copy_plain_file(s, dir, name);
    if (!err) err = copy_replay_file(s.app_path, dir);
    err = end_save(p, err,
                   {&files[DataFile::Scores], &files[DataFile::Odds], &files[DataFile::Diffs], &files[DataFile::Picks],
                    &files[DataFile::User], &files[DataFile::Pool], &files[DataFile::Teams], &files[DataFile::Where],
                    &files[DataFile::Matchups], &files[DataFile::Days], &files[DataFile::Options]});
    return err ? BackupResult::Failed : BackupResult::Done;
}

}  // namespace o97
