#pragma once
// Fixed-length record files: record k (counted from 1) starts at byte (k - 1) x length.
// A file is never deleted or shortened; writes are buffered and synced to disk before the
// file is closed. Every failure is a file-error number (see file-error codes below).
//
// Crash safety: a program killed at any moment leaves every record holding either its old
// or its new bytes. The buffer holds whole records only and is handed to the kernel whole;
// the kernel may still stop a write at a memory page boundary, which would cut the one
// record that straddles it. So before such records are overwritten, their old and new
// bytes are kept beside the file in "<name>.undo"; the next open that may write puts back
// the old bytes of any record that holds neither, and removes the note. A note exists
// only while a write is in progress.

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

namespace o97 {

// File-error numbers the reporter knows.
constexpr int kErrBadFileName = 52;      // bad file name or number
constexpr int kErrBadAccess = 54;        // cannot be opened for that kind of access
constexpr int kErrAlreadyOpen = 55;      // the file is already open (busy)
constexpr int kErrDeviceIO = 57;         // device input/output error
constexpr int kErrDiskFull = 61;         // disk full
constexpr int kErrPastEnd = 62;          // reading past the end of the file
constexpr int kErrBadName = 64;          // bad file name
constexpr int kErrDeviceUnavailable = 68;
constexpr int kErrDiskNotReady = 71;
constexpr int kErrPathNotFound = 76;
// Numbers outside the reporter's table: the operation ends without a message.
constexpr int kErrRecordTooLong = 59;      // a value whose encoding is longer than its record
constexpr int kErrTextNotEncodable = 1252; // a character that Windows-1252 cannot hold
constexpr int kErrOther = 75;              // any other failure of the operating system

// The file-error number for an errno value of a failed open, read, write or sync.
int file_error_from_errno(int err);

class RecordFile {
public:
    enum class Mode {
        ReadOnly,    // a missing file reads as having no records; nothing is created
        ReadCreate,  // a missing file is created empty (read-only access when writing is refused)
        // The same for a file that is only ever written new (the season's read-only files):
        // no note can lie beside it, so none is looked for.
        ReadCreateNew,
        ReadWrite,   // created when missing; records can be written
        // A new file written beside the one it replaces (see replace_data_files): records can
        // be written, and no note is kept, since nothing reads it before it is whole and synced.
        WriteBeside,
    };

    RecordFile() = default;
    ~RecordFile();  // closes the file; a failure then is not reported
    RecordFile(const RecordFile&) = delete;
    RecordFile& operator=(const RecordFile&) = delete;

    // 0 or a file-error number. In ReadOnly mode a missing file is not an error. Only a
    // regular file opens: a symbolic link is never followed, and a FIFO or a device is
    // refused (kErrBadFileName) without waiting for a writer.
    int open(const QString& path, int record_length, Mode mode);
    bool is_open() const { return fd_ >= 0 || missing_; }
    // True when the file open is the one its path names now (a missing one: still missing),
    // so that a reader can tell a file renamed over it since it was opened.
    bool still_at_path() const;
    int record_length() const { return len_; }
    const QString& path() const { return path_; }

    // Reads record k into out (record_length bytes). 0, kErrPastEnd when the file holds no
    // whole record k (a missing or short file), or another file-error number.
    int read(std::int64_t k, QByteArray* out);
    // The same without a copy: the record's bytes, valid until the next call on this file,
    // or nullptr where read() fails (*code then says why, when given).
    const char* peek(std::int64_t k, int* code = nullptr);
    // Records k..k+count-1 without a copy: the bytes of the first, with *have set to how
    // many of them the file holds whole (0 with nullptr returned when none).
    const char* peek_run(std::int64_t k, int count, int* have);

    // Writes record k (data must be record_length bytes). 0 or a file-error number. The
    // bytes reach the file when the buffer fills, before a read, and at close.
    int write(std::int64_t k, const QByteArray& data);
    int write(std::int64_t k, const char* data, int len);
    // Records k..k+count-1 from count x record_length bytes: the same as count writes.
    int write_run(std::int64_t k, const char* data, int count);

    // Writes what is buffered, syncs the file when anything was written, and closes it.
    // 0 or the first failure.
    int close();
    // Closes the file without writing what is still buffered (a write that failed: the
    // records not yet handed over are dropped, not written after the failure).
    void abandon();

    // The note beside a record file that holds its records being overwritten.
    static QString undo_path(const QString& path);

private:
    void forget_file();  // the state of a closed file
    int flush();
    int note_straddlers();
    int recover();
    const char* fill(std::int64_t k, int count, int* have, int* code);

    int fd_ = -1;
    bool missing_ = false;  // ReadOnly on a file that does not exist
    bool written_ = false;
    bool noted_ = false;          // an undo note exists for this file
    bool notes_ = true;           // records a page boundary could cut are noted before a write
    std::int64_t old_size_ = 0;   // bytes of the file when opened (-1: not a regular file)
    int len_ = 0;
    QString path_;
    QByteArray note_name_;  // undo_path(path_), encoded for the system
    std::unique_ptr<char[]> wbuf_;  // allocated at the first write, not cleared
    std::size_t wcap_ = 0;
    std::size_t wlen_ = 0;       // bytes of wbuf_ waiting to be written
    std::int64_t wbuf_at_ = 0;   // byte offset of wbuf_[0]
    std::unique_ptr<char[]> rbuf_;  // grown as reads need, not cleared
    std::size_t rcap_ = 0;
    std::size_t rlen_ = 0;       // bytes of rbuf_ read from the file
    std::int64_t rbuf_at_ = 0;   // byte offset of rbuf_[0]
};

// The mending an undo note asks for, over any storage of the file's bytes: for each noted
// record that holds neither its old nor its new bytes, its old bytes are written back.
// The note is outside input (a file beside the data file): a note that is not one, or an
// entry cut short, asks for nothing.
struct RecordStore {
    virtual ~RecordStore() = default;
    // n bytes at offset into out: false when the file does not hold them all.
    virtual bool read(std::int64_t offset, char* out, std::size_t n) = 0;
    virtual bool write(std::int64_t offset, const char* bytes, std::size_t n) = 0;
};
struct UndoResult {
    bool restored = false;  // a record got its old bytes back
    bool ok = true;         // every write asked for succeeded
};
UndoResult apply_undo_note(const char* note, std::size_t size, RecordStore& file);

// Failure injection for tests: makes an open or a record write fail as if the operating
// system had answered with an errno value. The plan is process-wide and counts down over
// every record file; clear() ends it.
struct RecordFaults {
    int opens_before_failure = -1;   // >= 0: that many opens succeed, the next one fails
    int open_errno = 0;
    std::int64_t writes_before_failure = -1;  // >= 0: that many record writes succeed, then one fails
    int write_errno = 0;
    // >= 0: the next hand-over of buffered records to the kernel stops after that many
    // bytes, as a write cut short by the program's death would (it then fails with EIO).
    std::int64_t flush_bytes_before_cut = -1;
    // >= 0: that many steps of putting a set of new files in place (a directory made, a file
    // or directory synced, a rename) succeed, then one fails with step_errno.
    int steps_before_failure = -1;
    int step_errno = 0;

    static RecordFaults& plan();
    void clear() { *this = RecordFaults(); }
    // For the code that takes such a step: the errno it is to fail with, or 0.
    static int step_fault();
};

// What a symbolic link found in a season file's place is called: such a link is never
// read or written through.
QString link_not_followed_text();
// True, with "PATH is a symbolic link, which the program does not follow" in error, when
// path is a symbolic link (for a writer whose file API would follow it).
bool refuse_link(const QString& path, QString* error);

}  // namespace o97
