/*
 * Guards a season directory with a QLockFile inside it. One call to acquire() checks what stands
 * at the lock's path, makes a single attempt and sorts a failure into a busy season or an
 * unwritable directory. Failing paths drop the lock object, so held() answers false after them.
 */
#include "data/season_lock.h"

#include <QDir>
#include <QFileInfo>
#include <QLockFile>

namespace o97 {

QString season_lock_path(const QString& dir) { return dir + QDir::separator() + QStringLiteral("oddsmith97.lock"); }

SeasonLock::SeasonLock() = default;
// Defined here, where QLockFile is a complete type, as unique_ptr needs to delete it; deleting it
// also releases a held lock.
SeasonLock::~SeasonLock() = default;

bool SeasonLock::held() const { return lock_ && lock_->isLocked(); }

SeasonLock::Result SeasonLock::acquire(const QString& dir_arg, QString* why) {
    const QString dir = QDir(dir_arg).absolutePath();
    // Something else in the lock's place (a link, a FIFO that reading would wait on) is no
    // lock to read or take over.
    const QFileInfo place(season_lock_path(dir));
    // exists() follows links, so a dangling link would look like a free place without the
    // isSymLink() test.
    if (place.isSymLink() || (place.exists() && !place.isFile())) {
        if (why)
            *why = QStringLiteral("%1 is not a lock file the program made (not a regular file); remove it, then try "
                                  "again.")
                       .arg(season_lock_path(dir));
        lock_.reset();
        return Result::InUse;
    }
    // The assignment destroys any earlier QLockFile, so a repeated call gives up its own lock
    // before trying again.
    lock_ = std::make_unique<QLockFile>(season_lock_path(dir));
    // A lock is stale only when its process is gone, however long a window stays open.
    lock_->setStaleLockTime(0);
    if (lock_->tryLock(0)) return Result::Held;
    const QLockFile::LockError error = lock_->error();
    // Only this error means another holder; the rest, such as a permission error, end as
    // CannotWrite.
    if (error == QLockFile::LockFailedError) {
        qint64 pid = 0;
        QString host, program;
        if (why) {
            if (lock_->getLockInfo(&pid, &host, &program))
                *why = QStringLiteral("%1 is open in %2 (process %3 on %4). A season is written by one program at a "
                                      "time: close it there first, then try again.")
                           .arg(dir, program.isEmpty() ? QStringLiteral("another program") : program)
                           .arg(pid)
                           .arg(host.isEmpty() ? QStringLiteral("this computer") : host);
            else
                *why = QStringLiteral("%1 is open in another program (its lock file %2 cannot be read). A season is "
                                      "written by one program at a time: close it there first, then try again.")
                           .arg(dir, season_lock_path(dir));
        }
        lock_.reset();
        return Result::InUse;
    }
    if (why)
        *why = QStringLiteral("%1 cannot be written (no lock file can be made in it): the season can be read, but "
                              "nothing can be saved into it.")
                   .arg(dir);
    lock_.reset();
    return Result::CannotWrite;
}

}  // namespace o97
