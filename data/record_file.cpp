#include "data/record_file.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <limits>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace o97 {

namespace {

constexpr std::size_t kWriteBuffer = 256 * 1024;
constexpr std::size_t kReadChunk = 64 * 1024;
constexpr std::size_t kWholeReadLimit = 1024 * 1024;
constexpr char kUndoMagic[4] = {'O', '9', '7', 'U'};

std::int64_t page_size() {
    static const std::int64_t p = [] {
        const long v = ::sysconf(_SC_PAGESIZE);
        return v > 0 ? static_cast<std::int64_t>(v) : std::int64_t(4096);
    }();
    return p;
}

// Whole transfers, retried after an interruption; false on any failure (errno set) or,
// for reads, when the file ends first.
bool pwrite_all(int fd, const char* p, std::size_t n, std::int64_t at) {
    while (n > 0) {
        const ssize_t w = ::pwrite(fd, p, n, static_cast<off_t>(at));
        if (w < 0 && errno == EINTR) continue;
        if (w <= 0) {
            if (w == 0) errno = ENOSPC;
            return false;
        }
        p += w;
        n -= static_cast<std::size_t>(w);
        at += w;
    }
    return true;
}

bool pread_all(int fd, char* p, std::size_t n, std::int64_t at) {
    while (n > 0) {
        const ssize_t r = ::pread(fd, p, n, static_cast<off_t>(at));
        if (r < 0 && errno == EINTR) continue;
        if (r <= 0) return false;
        p += r;
        n -= static_cast<std::size_t>(r);
        at += r;
    }
    return true;
}

void put64(std::vector<char>& out, std::int64_t v) {
    for (int i = 0; i < 8; ++i) out.push_back(static_cast<char>((static_cast<std::uint64_t>(v) >> (8 * i)) & 0xFF));
}

std::int64_t get64(const char* p) {
    std::uint64_t v = 0;
    for (int i = 0; i < 8; ++i) v |= std::uint64_t(static_cast<unsigned char>(p[i])) << (8 * i);
    return static_cast<std::int64_t>(v);
}

}  // namespace

QString RecordFile::undo_path(const QString& path) { return path + QStringLiteral(".undo"); }

int file_error_from_errno(int err) {
    switch (err) {
    case 0: return 0;
    case ENOSPC:
#ifdef EDQUOT
    case EDQUOT:
#endif
    case EFBIG:
        return kErrDiskFull;
    case EIO: return kErrDeviceIO;
    case ENOENT: case ENOTDIR: return kErrPathNotFound;
    case EACCES: case EPERM: case EROFS: return kErrBadAccess;
    case EBUSY: case ETXTBSY: return kErrAlreadyOpen;
    case ENAMETOOLONG: case EILSEQ: return kErrBadName;
    case EISDIR: case EBADF: case EINVAL: return kErrBadFileName;
    case ENXIO: case ENODEV: case ESTALE: case EHOSTDOWN: case EHOSTUNREACH:
    case ENOTCONN: case ETIMEDOUT:
        return kErrDeviceUnavailable;
#ifdef ENOMEDIUM
    case ENOMEDIUM:
#endif
    case EAGAIN:
        return kErrDiskNotReady;
    default: return kErrOther;
    }
}

RecordFaults& RecordFaults::plan() {
    static RecordFaults p;
    return p;
}

int RecordFaults::step_fault() {
    RecordFaults& f = plan();
    if (f.steps_before_failure < 0) return 0;
    if (f.steps_before_failure-- > 0) return 0;
    f.steps_before_failure = -1;
    return f.step_errno ? f.step_errno : EIO;
}

RecordFile::~RecordFile() { close(); }

bool RecordFile::still_at_path() const {
    struct stat now {};
    const bool there = ::lstat(QFile::encodeName(path_).constData(), &now) == 0;
    if (missing_) return !there && errno == ENOENT;
    struct stat open {};
    return there && fd_ >= 0 && ::fstat(fd_, &open) == 0 && open.st_dev == now.st_dev && open.st_ino == now.st_ino;
}

void RecordFile::abandon() {
    if (fd_ >= 0) ::close(fd_);
    // A note of records being overwritten stays: only a write that has returned makes it useless.
    forget_file();
}

void RecordFile::forget_file() {
    fd_ = -1;
    missing_ = false;
    written_ = false;
    noted_ = false;
    notes_ = true;
    old_size_ = 0;
    wlen_ = 0;
    rlen_ = 0;
}

int RecordFile::open(const QString& path, int record_length, Mode mode) {
    close();
    path_ = path;
    len_ = record_length;
    missing_ = false;
    written_ = false;
    if (path.isEmpty()) return kErrPathNotFound;
    if (record_length <= 0) return kErrBadFileName;

    RecordFaults& faults = RecordFaults::plan();
    if (faults.opens_before_failure >= 0) {
        if (faults.opens_before_failure == 0) {
            faults.opens_before_failure = -1;
            return file_error_from_errno(faults.open_errno);
        }
        --faults.opens_before_failure;
    }

    const QByteArray name = QFile::encodeName(path);
    if (name.contains('\0')) return kErrBadName;
    // The note's name is the file's, encoded once with its ASCII ending.
    note_name_ = name + QByteArrayLiteral(".undo");
    // A link is never followed, and a FIFO does not hold the open until a writer comes.
    int flags = O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK;
    switch (mode) {
    case Mode::ReadOnly: flags |= O_RDONLY; break;
    case Mode::ReadCreate: case Mode::ReadCreateNew: case Mode::ReadWrite: case Mode::WriteBeside:
        flags |= O_RDWR | O_CREAT;
        break;
    }
    int fd;
    do fd = ::open(name.constData(), flags, 0644);
    while (fd < 0 && errno == EINTR);
    bool writable = mode != Mode::ReadOnly;
    if (fd < 0 && (mode == Mode::ReadCreate || mode == Mode::ReadCreateNew) &&
        (errno == EACCES || errno == EROFS || errno == EPERM)) {
        // A file that can be read but not written still loads.
        writable = false;
        do fd = ::open(name.constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
        while (fd < 0 && errno == EINTR);
    }
    if (fd < 0) {
        if (mode == Mode::ReadOnly && errno == ENOENT) {
            missing_ = true;
            return 0;
        }
        return file_error_from_errno(errno);
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return kErrBadFileName;
    }
    fd_ = fd;
    old_size_ = static_cast<std::int64_t>(st.st_size);
    notes_ = mode != Mode::WriteBeside;
    // Records that tile the pages are never cut, so no note is ever kept for them.
    if (writable && notes_ && mode != Mode::ReadCreateNew && page_size() % len_ != 0) recover();
    return 0;
}

UndoResult apply_undo_note(const char* note, std::size_t size, RecordStore& file) {
    UndoResult r;
    // The header: the magic and the record length; then entries of an offset, the old
    // bytes and the new bytes. An entry cut short was never followed by its write.
    if (size < 8 || std::memcmp(note, kUndoMagic, 4) != 0) return r;
    const int len = static_cast<unsigned char>(note[4]) | (static_cast<unsigned char>(note[5]) << 8);
    if (len <= 0) return r;
    const std::size_t entry = 8 + 2 * static_cast<std::size_t>(len);
    std::vector<char> now(static_cast<std::size_t>(len));
    for (std::size_t at = 8; at + entry <= size; at += entry) {
        const std::int64_t off = get64(note + at);
        const char* old_bytes = note + at + 8;
        const char* new_bytes = old_bytes + len;
        if (off < 0 || off > std::numeric_limits<std::int64_t>::max() - len) continue;
        if (!file.read(off, now.data(), now.size())) continue;
        if (std::memcmp(now.data(), old_bytes, now.size()) == 0 || std::memcmp(now.data(), new_bytes, now.size()) == 0)
            continue;
        if (!file.write(off, old_bytes, now.size())) r.ok = false;
        r.restored = true;
    }
    return r;
}

// A note left by a write that did not finish: every noted record that holds neither its
// old nor its new bytes gets its old bytes back. The note goes once that is done; one that
// cannot be applied stays for the next open.
int RecordFile::recover() {
    const char* note_name = note_name_.constData();
    if (::access(note_name, F_OK) != 0) return 0;  // no note: the usual case, and cheaper than an open
    int nfd;
    do nfd = ::open(note_name, O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    while (nfd < 0 && errno == EINTR);
    if (nfd < 0) return 0;
    std::vector<char> note;
    char chunk[4096];
    for (;;) {
        const ssize_t r = ::read(nfd, chunk, sizeof chunk);
        if (r < 0 && errno == EINTR) continue;
        if (r <= 0) break;
        note.insert(note.end(), chunk, chunk + r);
        // The program's notes hold a few records; what lies past this is no note of its own.
        if (note.size() >= kWholeReadLimit) break;
    }
    ::close(nfd);
    struct FdStore : RecordStore {
        int fd;
        explicit FdStore(int f) : fd(f) {}
        bool read(std::int64_t at, char* out, std::size_t n) override { return pread_all(fd, out, n, at); }
        bool write(std::int64_t at, const char* bytes, std::size_t n) override { return pwrite_all(fd, bytes, n, at); }
    } store(fd_);
    const UndoResult r = apply_undo_note(note.data(), note.size(), store);
    bool ok = r.ok;
    const bool restored = r.restored;
    if (restored && ::fsync(fd_) != 0) ok = false;
    if (!ok) return file_error_from_errno(errno);
    ::unlink(note_name);
    return 0;
}

// Notes the old and new bytes of the buffered records that cross a page boundary and
// change whole records of the file as it was opened (a save that changes none of them,
// the usual case, writes no note). Without a note (it could not be
// written) the write still goes ahead: refusing to save would lose more than the small
// chance of a cut record.
int RecordFile::note_straddlers() {
    const std::int64_t page = page_size();
    if (!notes_ || page % len_ == 0) return 0;  // records that tile the pages never cross a boundary
    std::vector<char> note;
    const std::int64_t end = wbuf_at_ + static_cast<std::int64_t>(wlen_);
    std::vector<char> old_bytes(static_cast<std::size_t>(len_));
    // The first page boundary after the buffer's start, then each one after it.
    for (std::int64_t b = (wbuf_at_ / page + 1) * page; b < end; b += page) {
        const std::int64_t rec = b / len_ * len_;  // the record holding byte b
        if (rec == b || rec + len_ > old_size_) continue;
        if (!pread_all(fd_, old_bytes.data(), old_bytes.size(), rec)) continue;
        const char* nb = wbuf_.get() + (rec - wbuf_at_);
        if (std::memcmp(old_bytes.data(), nb, old_bytes.size()) == 0) continue;  // unchanged: nothing to cut
        if (note.empty()) {
            note.insert(note.end(), kUndoMagic, kUndoMagic + 4);
            for (int i = 0; i < 4; ++i) note.push_back(static_cast<char>((len_ >> (8 * i)) & 0xFF));
        }
        put64(note, rec);
        note.insert(note.end(), old_bytes.begin(), old_bytes.end());
        note.insert(note.end(), nb, nb + len_);
    }
    if (note.empty()) return 0;
    int nfd;
    do nfd = ::open(note_name_.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0644);
    while (nfd < 0 && errno == EINTR);
    if (nfd < 0) return 0;
    noted_ = true;
    pwrite_all(nfd, note.data(), note.size(), 0);
    ::close(nfd);
    return 0;
}

// Hands the buffered records to the kernel in one write (the buffer only ever holds whole
// records), after noting the records a page boundary could cut.
int RecordFile::flush() {
    note_straddlers();
    std::size_t n = wlen_;
    RecordFaults& faults = RecordFaults::plan();
    const bool cut = faults.flush_bytes_before_cut >= 0;
    if (cut) {
        n = std::min<std::size_t>(n, static_cast<std::size_t>(faults.flush_bytes_before_cut));
        faults.flush_bytes_before_cut = -1;
    }
    bool ok = pwrite_all(fd_, wbuf_.get(), n, wbuf_at_);
    if (ok && cut) {
        ok = false;
        errno = EIO;
    }
    const int err = ok ? 0 : errno;
    // A write that failed partway may have cut a record: its note stays for the next open.
    if (!ok) noted_ = false;
    wlen_ = 0;
    return ok ? 0 : file_error_from_errno(err);
}

const char* RecordFile::peek(std::int64_t k, int* code) {
    int have = 0;
    const char* p = fill(k, 1, &have, code);
    return have == 1 ? p : nullptr;
}

const char* RecordFile::peek_run(std::int64_t k, int count, int* have) {
    return fill(k, count, have, nullptr);
}

const char* RecordFile::fill(std::int64_t k, int count, int* have, int* code) {
    *have = 0;
    auto fail = [code](int e) -> const char* {
        if (code) *code = e;
        return nullptr;
    };
    if (count < 1) return fail(kErrBadFileName);
    if (missing_) return fail(kErrPastEnd);
    if (fd_ < 0 || k < 1) return fail(kErrBadFileName);
    if (wlen_ > 0) {
        if (const int e = flush()) return fail(e);
    }
    const std::int64_t at = (k - 1) * len_;
    const std::int64_t want = std::int64_t(count) * len_;
    const std::int64_t rend = rbuf_at_ + static_cast<std::int64_t>(rlen_);
    if (at < rbuf_at_ || at + want > rend) {
        // A buffer that ends short of the wanted records is the file's end only when the
        // last read stopped there; read again from k. The buffer only grows, and is not
        // cleared for each read.
        // A file not written since it was opened is read no further than its end, and up
        // to its end in one read (the records are read from start to end).
        std::int64_t chunk = static_cast<std::int64_t>(kReadChunk);
        if (!written_ && old_size_ >= 0)
            chunk = std::min(static_cast<std::int64_t>(kWholeReadLimit), std::max<std::int64_t>(0, old_size_ - at));
        const std::size_t size = static_cast<std::size_t>(std::max(chunk, want));
        if (rcap_ < size) {
            rbuf_ = std::make_unique_for_overwrite<char[]>(size);
            rcap_ = size;
        }
        rlen_ = 0;
        std::size_t got = 0;
        while (got < size) {
            const ssize_t n = ::pread(fd_, rbuf_.get() + got, size - got,
                                      static_cast<off_t>(at + static_cast<std::int64_t>(got)));
            if (n < 0) {
                if (errno == EINTR) continue;
                return fail(file_error_from_errno(errno));
            }
            if (n == 0) break;
            got += static_cast<std::size_t>(n);
            if (!written_ && old_size_ >= 0 && at + static_cast<std::int64_t>(got) >= old_size_) break;
        }
        rlen_ = got;
        rbuf_at_ = at;
    }
    const std::int64_t avail = rbuf_at_ + static_cast<std::int64_t>(rlen_) - at;
    *have = static_cast<int>(std::min<std::int64_t>(count, avail / len_));
    if (*have == 0) return fail(kErrPastEnd);
    if (code) *code = 0;
    return rbuf_.get() + (at - rbuf_at_);
}

int RecordFile::read(std::int64_t k, QByteArray* out) {
    int code = 0;
    const char* p = peek(k, &code);
    if (!p) return code;
    out->resize(len_);
    std::memcpy(out->data(), p, static_cast<std::size_t>(len_));
    return 0;
}

int RecordFile::write(std::int64_t k, const QByteArray& data) { return write(k, data.constData(), data.size()); }

int RecordFile::write(std::int64_t k, const char* data, int len) {
    if (len != len_ && fd_ >= 0 && k >= 1) return kErrRecordTooLong;
    return write_run(k, data, 1);
}

int RecordFile::write_run(std::int64_t k, const char* data, int count) {
    if (fd_ < 0) return kErrBadFileName;
    if (k < 1 || count < 0) return kErrBadFileName;

    int fail_code = 0;
    RecordFaults& faults = RecordFaults::plan();
    if (faults.writes_before_failure >= 0) {
        if (faults.writes_before_failure < count) {
            // The records before the failing one are written, then it fails.
            count = static_cast<int>(faults.writes_before_failure);
            faults.writes_before_failure = -1;
            fail_code = file_error_from_errno(faults.write_errno);
        } else {
            faults.writes_before_failure -= count;
        }
    }
    if (count == 0) return fail_code;

    rlen_ = 0;
    const std::size_t bytes = static_cast<std::size_t>(count) * static_cast<std::size_t>(len_);
    const std::int64_t at = (k - 1) * len_;
    const std::int64_t wend = wbuf_at_ + static_cast<std::int64_t>(wlen_);
    if (wlen_ > 0 && at >= wbuf_at_ && at + static_cast<std::int64_t>(bytes) <= wend) {
        std::memcpy(wbuf_.get() + (at - wbuf_at_), data, bytes);
    } else {
        // The buffer holds one run of whole records. It is allocated once per file, about
        // as large as the file was.
        if (wlen_ > 0 && (at != wend || wlen_ + bytes > wcap_)) {
            if (const int e = flush()) return e;
        }
        if (wlen_ + bytes > wcap_) {
            std::size_t cap = std::max<std::size_t>(wcap_ * 2, 16 * 1024);
            if (old_size_ > 0) cap = std::max(cap, static_cast<std::size_t>(old_size_) + 1024);
            cap = std::max(std::min(cap, kWriteBuffer), bytes);
            auto grown = std::make_unique_for_overwrite<char[]>(cap);
            if (wlen_ > 0) std::memcpy(grown.get(), wbuf_.get(), wlen_);
            wbuf_ = std::move(grown);
            wcap_ = cap;
        }
        if (wlen_ == 0) wbuf_at_ = at;
        std::memcpy(wbuf_.get() + wlen_, data, bytes);
        wlen_ += bytes;
        // A run longer than the buffer is handed over at once.
        if (wlen_ >= kWriteBuffer) {
            written_ = true;
            if (const int e = flush()) return e;
        }
    }
    written_ = true;
    return fail_code;
}

int RecordFile::close() {
    int result = 0;
    if (fd_ >= 0) {
        if (wlen_ > 0) result = flush();
        if (written_ && ::fsync(fd_) != 0 && result == 0) result = file_error_from_errno(errno);
        if (::close(fd_) != 0 && result == 0 && errno != EINTR) result = file_error_from_errno(errno);
        // Every write has returned: each record holds its new bytes (or, after a failure,
        // whole old or new ones), so the note is of no more use.
        if (noted_) ::unlink(note_name_.constData());
    }
    forget_file();
    return result;
}

QString link_not_followed_text() { return QStringLiteral("is a symbolic link, which the program does not follow"); }

bool refuse_link(const QString& path, QString* error) {
    if (!QFileInfo(path).isSymLink()) return false;
    if (error) *error = path + QLatin1Char(' ') + link_not_followed_text();
    return true;
}

}  // namespace o97
