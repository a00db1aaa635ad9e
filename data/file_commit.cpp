#include "data/file_commit.h"

#include "data/record_file.h"
#include "data/reporters.h"
#include "data/season_csv.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace o97 {

namespace {

const char kNoteMagic[] = "oddsmith97 commit\n";

QByteArray sys(const QString& path) { return QFile::encodeName(path); }

QString new_path(const QString& path) { return new_data_file_path(path); }

// One step of putting files in place: 0 or the errno it failed with.
int sync_path(const QString& path) {
    if (const int e = RecordFaults::step_fault()) return e;
    int fd;
    do fd = ::open(sys(path).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    while (fd < 0 && errno == EINTR);
    if (fd < 0) return errno;
    const int r = ::fsync(fd) == 0 ? 0 : errno;
    ::close(fd);
    return r;
}

int rename_path(const QString& from, const QString& to) {
    if (const int e = RecordFaults::step_fault()) return e;
    return ::rename(sys(from).constData(), sys(to).constData()) == 0 ? 0 : errno;
}

int write_whole(const QString& path, const QByteArray& bytes) {
    if (const int e = RecordFaults::step_fault()) return e;
    int fd;
    do fd = ::open(sys(path).constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0644);
    while (fd < 0 && errno == EINTR);
    if (fd < 0) return errno;
    const char* p = bytes.constData();
    qsizetype left = bytes.size();
    int err = 0;
    while (left > 0) {
        const ssize_t w = ::write(fd, p, static_cast<size_t>(left));
        if (w < 0 && errno == EINTR) continue;
        if (w <= 0) {
            err = w < 0 ? errno : ENOSPC;
            break;
        }
        p += w;
        left -= w;
    }
    if (!err && ::fsync(fd) != 0) err = errno;
    if (::close(fd) != 0 && !err && errno != EINTR) err = errno;
    return err;
}

int fail(QString* error, const QString& text) {
    if (error) *error = text;
    return 1;
}

QString words(const QString& path, int err) { return file_failure_text(path, file_error_from_errno(err)); }

// The directory's permissions for a new season: as the process would make a directory.
mode_t new_dir_mode() {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0777 & ~mask;
}

}  // namespace

QString new_data_file_path(const QString& path) { return path + QStringLiteral(".new"); }

QString commit_note_path(const QString& dir) { return dir + QDir::separator() + QStringLiteral("data-files.commit"); }

int write_new_season_dir(const Season& s, const QString& dir_arg, QString* error,
                         const std::map<QString, QByteArray>& extra) {
    const QString dir = QDir(dir_arg).absolutePath();
    const QFileInfo info(dir);
    QString target = dir;
    mode_t mode = new_dir_mode();
    if (info.exists() || info.isSymLink()) {
        if (!info.isDir()) return fail(error, QStringLiteral("%1 is not a directory").arg(dir));
        // The files go where a link to a directory points.
        target = info.canonicalFilePath();
        const QStringList entries =
            QDir(target).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
        if (!entries.isEmpty()) {
            for (DataFile f : kAllDataFiles)
                if (entries.contains(QLatin1String(data_file_name(f))))
                    return fail(error, data_file_path(dir, f) + QStringLiteral(" already exists; give a new or empty directory"));
            return fail(error, QStringLiteral("%1 is not empty (it holds %2); give a new or empty directory")
                                   .arg(dir, entries.first()));
        }
        struct stat st {};
        if (::stat(sys(target).constData(), &st) == 0) mode = st.st_mode & 07777;
    }
    const QFileInfo place(target);
    const QString parent = place.absolutePath();
    if (!QFileInfo(parent).isDir())
        return fail(error, QStringLiteral("cannot create the directory %1: %2 does not exist").arg(dir, parent));

    // The new season beside its place, under a name no reader looks at.
    QByteArray tmpl = sys(parent + QStringLiteral("/.") + place.fileName() + QStringLiteral(".new-XXXXXX"));
    if (const int e = RecordFaults::step_fault()) return fail(error, words(dir, e));
    if (!::mkdtemp(tmpl.data())) return fail(error, words(dir, errno));
    const QString work = QFile::decodeName(tmpl);
    auto give_up = [&](const QString& text) {
        QDir(work).removeRecursively();
        return fail(error, text);
    };
    if (::chmod(tmpl.constData(), mode) != 0) return give_up(words(dir, errno));
    DataFile failed = DataFile::Teams;
    if (const int e = write_all_data_files(s, work, nullptr, &failed))
        return give_up(file_failure_text(data_file_path(dir, failed), e));
    for (const auto& [name, bytes] : extra)
        if (const int e = write_whole(work + QDir::separator() + name, bytes))
            return give_up(words(dir + QDir::separator() + name, e));
    if (const int e = sync_path(work)) return give_up(words(dir, e));
    // An empty directory in the place is replaced in the same step.
    if (const int e = rename_path(work, target)) {
        if (e == ENOTEMPTY || e == EEXIST)
            return give_up(QStringLiteral("%1 is no longer empty; give a new or empty directory").arg(dir));
        return give_up(words(dir, e));
    }
    // The rename is on disk once the parent directory is; a failure now changes nothing more.
    sync_path(parent);
    return 0;
}

int build_season_dir(const QString& csv_path, const QString& dir, QString* error) {
    Season s;
    if (!fill_season_from_csv(s, csv_path, error)) return 1;
    return write_new_season_dir(s, dir, error);
}

namespace {

// The note in dir: false when there is none; *names the files of a whole note (none for one
// cut short, which was never synced: its renames never began, and it is no note).
bool read_commit_note(const QString& dir, std::vector<DataFile>* names) {
    names->clear();
    const QString note = commit_note_path(dir);
    if (::access(sys(note).constData(), F_OK) != 0) return false;
    int fd;
    do fd = ::open(sys(note).constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    while (fd < 0 && errno == EINTR);
    if (fd < 0) return false;
    // Only a regular file is a note; a short one is read in one go.
    QByteArray bytes(4096, '\0');
    struct stat st {};
    ssize_t got = 0;
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode))
        do got = ::read(fd, bytes.data(), bytes.size());
        while (got < 0 && errno == EINTR);
    ::close(fd);
    bytes.truncate(std::max<ssize_t>(got, 0));
    if (bytes.startsWith(kNoteMagic) && bytes.endsWith("end\n"))
        for (const QByteArray& name : bytes.mid(sizeof kNoteMagic - 1).split('\n'))
            for (DataFile d : kAllDataFiles)
                if (name == data_file_name(d)) names->push_back(d);
    return true;
}

}  // namespace

bool wait_for_commit(const QString& dir) {
    for (int i = 0; i < 400; ++i) {
        if (!commit_in_progress(dir)) return true;
        ::usleep(5000);
    }
    return !commit_in_progress(dir);
}

std::vector<DataFile> committed_new_files(const QString& dir) {
    std::vector<DataFile> names, out;
    read_commit_note(dir, &names);
    for (DataFile d : names)
        if (QFileInfo::exists(new_path(data_file_path(dir, d)))) out.push_back(d);
    return out;
}

void finish_replace(const QString& dir) {
    const QString note = commit_note_path(dir);
    std::vector<DataFile> names;
    if (read_commit_note(dir, &names)) {
        if (!names.empty()) {
            for (DataFile d : names)
                if (QFileInfo::exists(new_path(data_file_path(dir, d))))
                    if (rename_path(new_path(data_file_path(dir, d)), data_file_path(dir, d)) != 0) return;
            sync_path(dir);
        }
        if (::unlink(sys(note).constData()) != 0) return;
        sync_path(dir);
    }
    // New files that no note names were never put in place.
    for (DataFile d : kAllDataFiles) ::unlink(sys(new_path(data_file_path(dir, d))).constData());
}

namespace {

// A copy of the old file's bytes as the new file at to (made new, never through a link):
// 0 or the errno it failed with. A missing old file gives an empty new one.
int copy_old_file(const QString& from, const QString& to) {
    if (const int e = RecordFaults::step_fault()) return e;
    int in;
    do in = ::open(sys(from).constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    while (in < 0 && errno == EINTR);
    if (in < 0 && errno != ENOENT) return errno;
    int out;
    do out = ::open(sys(to).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0644);
    while (out < 0 && errno == EINTR);
    if (out < 0) {
        const int e = errno;
        if (in >= 0) ::close(in);
        return e;
    }
    int err = 0;
    struct stat st {};
    if (in >= 0 && (::fstat(in, &st) != 0 || !S_ISREG(st.st_mode))) err = EINVAL;
    char buf[64 * 1024];
    while (in >= 0 && !err) {
        const ssize_t r = ::read(in, buf, sizeof buf);
        if (r < 0 && errno == EINTR) continue;
        if (r < 0) err = errno;
        if (r <= 0) break;
        for (ssize_t done = 0; done < r && !err;) {
            const ssize_t w = ::write(out, buf + done, static_cast<size_t>(r - done));
            if (w < 0 && errno == EINTR) continue;
            if (w <= 0) err = w < 0 ? errno : ENOSPC;
            else done += w;
        }
    }
    if (in >= 0) ::close(in);
    if (::close(out) != 0 && !err && errno != EINTR) err = errno;
    return err;
}

}  // namespace

bool commit_in_progress(const QString& dir) { return ::access(sys(commit_note_path(dir)).constData(), F_OK) == 0; }

int replace_data_files(const QString& dir, const std::vector<DataFile>& which, const WriteFiles& write,
                       QString* error, bool keep_old, ReplaceFailure* failure) {
    auto refuse = [&](const QString& path, const QString& text) {
        if (failure) *failure = {0, path, false};
        return fail(error, text);
    };
    // The renames an earlier write noted (one that failed among them) are finished first: its
    // new files are never thrown away for this write's, which would leave a mix of the two.
    if (commit_in_progress(dir)) {
        finish_replace(dir);
        if (commit_in_progress(dir))
            return refuse(commit_note_path(dir),
                          QStringLiteral("%1: the new files of an earlier save, kept beside the old ones, could not "
                                         "all be put in place; try again")
                              .arg(commit_note_path(dir)));
    }
    for (DataFile d : which) {
        const QString path = data_file_path(dir, d);
        const QFileInfo info(path);
        if (info.isSymLink())
            return refuse(path, QStringLiteral("%1 is a symbolic link; only a regular file is written over").arg(path));
        if (info.exists() && !info.isFile()) return refuse(path, QStringLiteral("%1 is not a regular file").arg(path));
        // A file made read-only is not replaced by a save, as it could not be written over.
        if (keep_old && info.exists() && ::access(sys(path).constData(), W_OK) != 0) {
            if (failure) *failure = {kErrBadAccess, path, false};
            return fail(error, file_failure_text(path, kErrBadAccess));
        }
        if (QFileInfo::exists(RecordFile::undo_path(path)))
            return refuse(path, QStringLiteral("%1: a save of it was cut short and is not mended yet; start the program "
                                               "on this season once, then try again")
                                    .arg(path));
    }
    std::map<DataFile, RecordFile> files;
    auto give_up = [&](const QString& path, int code, const QString& text) {
        for (auto& [d, f] : files) f.abandon();
        for (DataFile d : which) ::unlink(sys(new_path(data_file_path(dir, d))).constData());
        if (failure) *failure = {code, path, false};
        return fail(error, text);
    };
    auto give_up_errno = [&](const QString& path, int err) {
        return give_up(path, file_error_from_errno(err), words(path, err));
    };
    for (DataFile d : which) {
        const QString path = data_file_path(dir, d);
        ::unlink(sys(new_path(path)).constData());  // one left by a run that never reached its note
        if (keep_old)
            if (const int e = copy_old_file(path, new_path(path))) return give_up_errno(path, e);
        if (const int e = files[d].open(new_path(path), record_length(d), RecordFile::Mode::WriteBeside))
            return give_up(path, e, file_failure_text(path, e));
    }
    DataFile failed = which.front();
    if (const int e = write(files, &failed)) {
        const QString path = data_file_path(dir, failed);
        return give_up(path, e, file_failure_text(path, e));
    }
    for (DataFile d : which) {
        const QString path = data_file_path(dir, d);
        if (const int e = files[d].close()) return give_up(path, e, file_failure_text(path, e));
        // The new file takes the old one's permissions.
        struct stat st {};
        if (::stat(sys(path).constData(), &st) == 0) ::chmod(sys(new_path(path)).constData(), st.st_mode & 07777);
    }
    if (const int e = sync_path(dir)) return give_up_errno(dir, e);

    // The commit point: once the note is on disk, the renames are finished, if not by this run
    // then by the next one.
    QByteArray note(kNoteMagic);
    for (DataFile d : which) note += QByteArray(data_file_name(d)) + '\n';
    note += "end\n";
    const QString note_path = commit_note_path(dir);
    if (const int e = write_whole(note_path, note)) {
        ::unlink(sys(note_path).constData());
        return give_up_errno(note_path, e);
    }
    if (const int e = sync_path(dir)) {
        ::unlink(sys(note_path).constData());
        return give_up_errno(dir, e);
    }
    for (DataFile d : which) {
        const QString path = data_file_path(dir, d);
        if (const int e = rename_path(new_path(path), path)) {
            if (failure) *failure = {file_error_from_errno(e), path, true};
            return fail(error, words(path, e) +
                                   QStringLiteral(" The new files are kept beside the old ones and are put in place "
                                                  "by the next start of the program or the next import."));
        }
    }
    sync_path(dir);
    ::unlink(sys(note_path).constData());
    sync_path(dir);
    return 0;
}

}  // namespace o97
