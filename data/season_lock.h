#pragma once
// One writer at a time on a season directory: the program that opens a season to write
// (the window, the season tool's --update and --replay) holds the lock file
// "oddsmith97.lock" in it while it runs. The file records the process, its program and
// its host; a lock left by a process that is gone (a crash) on this host is taken over.
// Readers (the report tool) take no lock.

#include <QString>
#include <memory>

class QLockFile;

namespace o97 {

QString season_lock_path(const QString& dir);

class SeasonLock {
public:
    enum class Result {
        Held,        // this process holds the season until the lock is destroyed
        InUse,       // another program holds it; why names it
        CannotWrite, // no lock file can be made (a read-only directory): nothing can write there
    };
    SeasonLock();
    ~SeasonLock();
    SeasonLock(const SeasonLock&) = delete;
    SeasonLock& operator=(const SeasonLock&) = delete;

    // Takes the lock of the season in dir without waiting. why, when given, is set for
    // InUse ("/season is open in oddsmith97, process 4242 on host desk2; ...") and CannotWrite.
    Result acquire(const QString& dir, QString* why);
    bool held() const;

private:
    std::unique_ptr<QLockFile> lock_;
};

}  // namespace o97
