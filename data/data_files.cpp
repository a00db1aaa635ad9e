#include "data/data_files.h"

#include "data/file_commit.h"
#include "data/replay.h"
#include "data/password.h"
#include "data/record_codec.h"
#include "data/reporters.h"
#include "data/shared_texts.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHashFunctions>
#include <QStringBuilder>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <map>
#include <optional>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace o97 {

const char* data_file_name(DataFile f) {
    switch (f) {
    case DataFile::Teams: return "teams.dat";
    case DataFile::Scores: return "scores.dat";
    case DataFile::Odds: return "odds.dat";
    case DataFile::Diffs: return "diffs.dat";
    case DataFile::Where: return "where.dat";
    case DataFile::Matchups: return "matchups.dat";
    case DataFile::Days: return "days.dat";
    case DataFile::Picks: return "picks.dat";
    case DataFile::User: return "user.dat";
    case DataFile::Options: return "options.dat";
    case DataFile::Pool: return "pool.dat";
    }
    return "";
}

int record_length(DataFile f) {
    switch (f) {
    case DataFile::Teams: return 18;
    case DataFile::Scores: return 2;
    case DataFile::Odds: case DataFile::Diffs: case DataFile::Where: case DataFile::Days: return 10;
    case DataFile::Matchups: return 20;
    case DataFile::Picks: return 3;
    case DataFile::User: return 25;
    case DataFile::Options: return 8;
    case DataFile::Pool: return 50;
    }
    return 0;
}

QString data_file_path(const QString& dir, DataFile f) {
    // No directory is no path at all (never the file system's root).
    if (dir.isEmpty()) return QString();
    return dir % QDir::separator() % QLatin1String(data_file_name(f));
}

// ---------------------------------------------------------------- writers

int write_tagged_record(RecordFile& f, std::int64_t k, const TaggedValue& v) {
    char rec[64];
    if (f.record_length() > int(sizeof rec)) {
        QByteArray big;
        if (const int e = encode_tagged(v, f.record_length(), &big)) return e;
        return f.write(k, big);
    }
    if (const int e = encode_tagged(v, f.record_length(), rec)) return e;
    return f.write(k, rec, f.record_length());
}

int write_text_record(RecordFile& f, std::int64_t k, const QString& text) {
    return write_tagged_record(f, k, TaggedValue::text(text));
}

int write_score_record(RecordFile& f, std::int64_t k, std::int16_t v) {
    const char rec[2] = {static_cast<char>(v & 0xFF), static_cast<char>((static_cast<std::uint16_t>(v) >> 8) & 0xFF)};
    return f.write(k, rec, 2);
}

int write_pick_record(RecordFile& f, std::int64_t k, const PickCell& c) {
    char rec[3];
    if (!encode_pick(c, rec)) return kErrTextNotEncodable;
    return f.write(k, rec, 3);
}

int write_grid_team(const Season& s, int team, RecordFile& scores, RecordFile& odds, RecordFile& diffs,
                    DataFile* failed) {
    auto fails = [failed](DataFile f, int e) {
        if (failed) *failed = f;
        return e;
    };
    for (int w = 1; w <= kGameWeeks; ++w) {
        const auto k = grid_record(team, w);
        if (const int e = write_score_record(scores, k, s.scores(team, w))) return fails(DataFile::Scores, e);
        if (const int e = write_tagged_record(odds, k, s.odds(team, w))) return fails(DataFile::Odds, e);
        if (const int e = write_tagged_record(diffs, k, s.diffs(team, w))) return fails(DataFile::Diffs, e);
    }
    return 0;
}

int write_pool_row(const Season& s, int row, RecordFile& pool) {
    for (int f = 0; f < kPoolFields; ++f)
        if (const int e = write_tagged_record(pool, pool_record(row, f), s.pool[row][f])) return e;
    return 0;
}

int write_user_records(const Season& s, int last_slot, RecordFile& user) {
    if (const int e = write_tagged_record(user, 1, password_record(s.password))) return e;
    for (int slot = 0; slot <= last_slot; ++slot)
        if (const int e = write_text_record(user, user_record(slot), s.users[slot])) return e;
    return 0;
}

int write_player_picks(const Season& s, int player, RecordFile& picks) {
    // The player's 399 records lie together: encoded here, then handed over as one run
    // (up to a pick that cannot be stored, which ends the save there).
    char run[kPickRecordsPerPlayer * 3];
    int n = 0;
    for (int f = 0; f < kFilePickFields; ++f)
        for (int w = 0; w < kFilePickWeeks; ++w, ++n)
            if (!encode_pick(s.picks[player][f][w], run + 3 * n)) {
                if (const int e = picks.write_run(pick_record(player, 0, 0), run, n)) return e;
                return kErrTextNotEncodable;
            }
    return picks.write_run(pick_record(player, 0, 0), run, n);
}

// ---------------------------------------------------------------- load

namespace {

// 100 / n rounded to the nearest integer, a half to the even neighbour.
std::int16_t picks_step(int n) { return n == 0 ? 0 : round_to_int16(100.0 / n); }

// The files of one load, by DataFile.
struct LoadFiles {
    std::array<RecordFile, kDataFileCount> files;
    RecordFile& operator[](DataFile f) { return files[static_cast<std::size_t>(f)]; }
};

// A file's records 1..count, read as one run: record k's bytes, or nullptr when the file
// does not hold it whole.
class Run {
public:
    Run(RecordFile& f, std::int64_t first, int count)
        : len_(f.record_length()), first_(first), at_(f.peek_run(first, count, &have_)) {}
    const char* record(std::int64_t k) const {
        const std::int64_t i = k - first_;
        return i >= 0 && i < have_ ? at_ + i * len_ : nullptr;
    }
    int length() const { return len_; }

private:
    int len_;
    std::int64_t first_;
    int have_ = 0;
    const char* at_;
};

// Records of a file that did not decode: how many, and the first.
struct BadRecords {
    int count = 0;
    std::int64_t first = 0;
    void add(std::int64_t k) {
        if (count++ == 0) first = k;
    }
};

void read_tagged_cell(const Run& run, std::int64_t k, TaggedValue& cell, SharedTexts& texts, BadRecords& bad) {
    if (const char* rec = run.record(k))
        if (!decode_tagged(rec, run.length(), cell, &texts)) bad.add(k);
}

void read_text_cell(const Run& run, std::int64_t k, QString& cell, SharedTexts& texts, BadRecords& bad) {
    if (const char* rec = run.record(k))
        if (!decode_text_cell(rec, run.length(), cell, &texts)) bad.add(k);
}

// A player name: a text, or a number, which names the player by its plain number text
// (the list must not end at a numeric name, or the players after it would be lost on the
// next save); a save writes it back as that text. Any other kind, a number text too long
// for the record, or a record that cannot be read, leaves the slot's "eof".
void read_name_cell(const Run& run, std::int64_t k, QString& cell, SharedTexts& texts, BadRecords& bad) {
    const char* rec = run.record(k);
    if (!rec || decode_text_cell(rec, run.length(), cell, &texts)) return;
    TaggedValue v;
    if (!decode_tagged(rec, run.length(), v)) {
        bad.add(k);
        return;
    }
    switch (v.kind()) {
    case Kind::Int16: case Kind::Int32: case Kind::Single: case Kind::Double: case Kind::Currency:
    case Kind::Byte: {
        // Only a number text that a save can write back into the record.
        const QString t = v.to_text();
        if (4 + t.size() <= run.length()) cell = t;
        break;
    }
    default: break;
    }
}

// The pick cells a pick file can hold, judged by what each field slot means: a team
// picked (slots 0 to 14), a number (the tiebreaker, the week's wins and games, the
// visitor's score) or a flag (the entry's lock and paid marks); blank where nothing was
// ever stored. Any three bytes decode as text, but a file of random bytes holds cells that
// are none of these in nearly every player's block.
// A pick cell's three characters as one number, to compare at once.
constexpr std::uint64_t pick_key(char16_t a, char16_t b, char16_t c) {
    return std::uint64_t(a) | std::uint64_t(b) << 16 | std::uint64_t(c) << 32;
}

class PickJudge {
public:
    // The teams of each week's games from the season's team list and home/away/bye marks:
    // a week in which no team plays (a where.dat not read, the weeks after the last game
    // week) takes any team of the table, since nothing can tell its games.
    explicit PickJudge(const Season& s) {
        std::array<std::uint64_t, kTeams + 1> abbrev{};  // by team number; 0: not a team of the table
        for (int t = 1; t <= kTeams; ++t)
            if (const auto row = find_table_row(s.teams[t])) abbrev[static_cast<std::size_t>(t)] = key_of(team_abbrev(*row));
        for (int w = 0; w < kFilePickWeeks; ++w) {
            Week& week = weeks_[static_cast<std::size_t>(w)];
            if (w < kGameWeeks)
                for (int t = 1; t <= kTeams; ++t)
                    if (abbrev[static_cast<std::size_t>(t)] && s.where(t, w + 1) != QLatin1String("b"))
                        week.add(abbrev[static_cast<std::size_t>(t)]);
            if (week.empty)
                for (int row = 0; row < kTeams; ++row) week.add(key_of(team_abbrev(row)));
        }
    }

    bool plausible(const PickCell& c, int field, int week) const {
        const std::uint64_t k = key(c);
        if (k == kBlank) return true;
        switch (field) {
        case 15: case 16: case 17: case 20: return number_cell(c);  // tiebreak total, wins, games, visitor score
        case 18: return k == kZero || k == kOne || k == kTwo;      // entry lock: declined, locked, unlocked
        case 19: return k == kZero || k == kOne;                   // entry paid
        default: {  // a game's pick or the Monday-night pick; "0" in the block of a new player
            if (k == kZero) return true;
            return weeks_[static_cast<std::size_t>(week)].holds(k);
        }
        }
    }

private:
    static constexpr std::uint64_t key(char16_t a, char16_t b, char16_t c) { return pick_key(a, b, c); }
    static std::uint64_t key(const PickCell& c) { return key(c[0].unicode(), c[1].unicode(), c[2].unicode()); }
    static std::uint64_t key_of(const QString& t) {
        auto at = [&t](int i) { return i < t.size() ? t[i].unicode() : u' '; };
        return key(at(0), at(1), at(2));
    }
    // A number as a pick cell holds it: blanks, a sign, digits with at most one point (cut
    // after the third character: "24.", "-3 "), blanks.
    static bool number_cell(const PickCell& c) {
        std::size_t i = 0;
        while (i < 3 && c[i] == QChar(' ')) ++i;
        if (i < 3 && (c[i] == QChar('-') || c[i] == QChar('+'))) ++i;
        int digits = 0;
        bool point = false;
        for (; i < 3; ++i) {
            const char16_t u = c[i].unicode();
            if (u >= u'0' && u <= u'9') ++digits;
            else if (u == u'.' && !point) point = true;
            else break;
        }
        while (i < 3 && c[i] == QChar(' ')) ++i;
        return i == 3 && digits > 0;
    }

    static constexpr std::uint64_t kBlank = pick_key(u' ', u' ', u' ');
    static constexpr std::uint64_t kZero = pick_key(u'0', u' ', u' ');
    static constexpr std::uint64_t kOne = pick_key(u'1', u' ', u' ');
    static constexpr std::uint64_t kTwo = pick_key(u'2', u' ', u' ');
    // A week's teams grouped by the last letter of their abbreviation, which tells most of
    // them apart: a cell is compared with the few of its group only.
    struct Week {
        static constexpr int kGroups = 32;
        static int group(std::uint64_t k) { return static_cast<int>((k >> 32) % kGroups); }
        std::array<std::uint64_t, kTeams> teams{};
        std::array<std::uint8_t, kGroups + 1> start{};  // group g: teams[start[g]..start[g + 1])
        int count = 0;
        bool empty = true;
        void add(std::uint64_t k) {
            if (count == kTeams || holds(k)) return;
            const int g = group(k);
            std::copy_backward(teams.begin() + start[g + 1], teams.begin() + count, teams.begin() + count + 1);
            teams[start[g + 1]] = k;
            for (int h = g + 1; h <= kGroups; ++h) ++start[h];
            ++count;
            empty = false;
        }
        bool holds(std::uint64_t k) const {
            const int g = group(k);
            for (int i = start[g]; i < start[g + 1]; ++i)
                if (teams[i] == k) return true;
            return false;
        }
    };
    std::array<Week, kFilePickWeeks> weeks_;
};

// What a data file is on disk before the load reads it.
struct FileState {
    bool present = false;   // a regular file that could be opened
    bool absent = false;    // missing or empty: a season being seeded has only such files
    bool regular = false;   // a regular file with bytes in it
    std::int64_t size = 0;
    QString what;           // set when the file cannot be read at all
};

FileState examine(const QString& path) {
    FileState st;
    struct stat sb {};
    const QByteArray name = QFile::encodeName(path);
    if (path.isEmpty()) {
        st.absent = true;
        st.what = QStringLiteral("is missing");
        return st;
    }
    // A link is never read through, even to a regular file: the load and Save take only the
    // file itself.
    struct stat link {};
    if (::lstat(name.constData(), &link) == 0 && S_ISLNK(link.st_mode) && ::stat(name.constData(), &sb) == 0) {
        st.what = link_not_followed_text();
        return st;
    }
    if (::stat(name.constData(), &sb) != 0) {
        const int err = errno;
        struct stat lb {};
        if (err == ELOOP) st.what = QStringLiteral("is a loop of symbolic links");
        else if (err == ENOENT && ::lstat(name.constData(), &lb) == 0)
            st.what = QStringLiteral("is a symbolic link to nothing");
        else if (err == ENOENT) {
            st.absent = true;
            st.what = QStringLiteral("is missing");
        } else
            st.what = QStringLiteral("cannot be read (%1)").arg(file_error_message(file_error_from_errno(err)));
        return st;
    }
    if (S_ISDIR(sb.st_mode)) st.what = QStringLiteral("is a directory, not a file");
    else if (!S_ISREG(sb.st_mode)) st.what = QStringLiteral("is not a regular file");
    else if (sb.st_size == 0) {
        st.absent = true;
        st.what = QStringLiteral("is empty");
    } else {
        st.present = st.regular = true;
        st.size = sb.st_size;
    }
    return st;
}

QString records_text(std::int64_t from, std::int64_t to) {
    return from == to ? QStringLiteral("record %1").arg(from) : QStringLiteral("records %1 to %2").arg(from).arg(to);
}

// The damage of one file from its state, its record length, the records the load reads
// (at least `least`, at most `most`) and the records that did not decode.
std::optional<DamagedFile> damage_of(DataFile f, const QString& path, const FileState& st, std::int64_t least,
                                     std::int64_t most, const BadRecords& bad, const BadRecords& wrong,
                                     const BadRecords& kind) {
    DamagedFile d{f, path, {}, {}, st.regular, {}};
    if (!st.present) {
        d.what = st.what;
        d.instead = QStringLiteral("every record was read as its default");
        return d;
    }
    const int len = record_length(f);
    const std::int64_t whole = st.size / len;
    QStringList what, instead;
    if (st.size % len != 0) what << QStringLiteral("ends inside record %1 (%2 bytes)").arg(whole + 1).arg(st.size);
    else if (whole < least) what << QStringLiteral("holds only %1 of its %2 records").arg(whole).arg(least);
    if (whole < least) instead << records_text(whole + 1, least) + QStringLiteral(" were read as their defaults");
    else if (st.size % len != 0)
        instead << QStringLiteral("the %1 bytes of the cut record %2 were not read").arg(st.size % len).arg(whole + 1);
    if (whole > most) {
        what << QStringLiteral("is longer than its records allow (%1 bytes; at most %2 records of %3)")
                    .arg(st.size)
                    .arg(most)
                    .arg(len);
        instead << QStringLiteral("what lies after record %1 was not read").arg(most);
    }
    // Records read as their defaults: "holds a record that does not decode (record 3)",
    // "holds 4 records that do not decode (the first: record 3)".
    auto records = [&what, &instead](const BadRecords& r, const char* one, const char* many) {
        if (r.count == 0) return;
        what << (r.count == 1 ? QStringLiteral("holds a %1 (record %2)").arg(QLatin1String(one)).arg(r.first)
                              : QStringLiteral("holds %1 %2 (the first: record %3)")
                                    .arg(r.count)
                                    .arg(QLatin1String(many))
                                    .arg(r.first));
        instead << (r.count == 1 ? QStringLiteral("that record was read as its default")
                                 : QStringLiteral("those records were read as their defaults"));
    };
    records(bad, "record that does not decode", "records that do not decode");
    records(kind, "value of the wrong kind", "values of the wrong kind");
    records(wrong, "value that cannot be right", "values that cannot be right");
    if (what.isEmpty()) return std::nullopt;
    d.what = what.join(QStringLiteral(" and "));
    d.instead = instead.join(QStringLiteral("; "));
    return d;
}

}  // namespace

void load_data_files(Season& s, GaugeSeam& gauge, bool create_missing, std::vector<DamagedFile>* damaged) {
    // An import killed among its renames is finished before anything is read.
    if (create_missing && !s.app_path.isEmpty()) finish_replace(s.app_path);
    // What Save will find on disk unless another program writes the files meanwhile.
    if (create_missing && !s.app_path.isEmpty()) s.disk_stamp = season_stamp(s.app_path);
    std::array<FileState, kDataFileCount> state;
    LoadFiles files;
    // A reader sees the season wholly before or wholly after a save: it waits (briefly) while
    // a save puts its files in place, and opens the set again when a file was renamed over
    // while it was opening them. A note that stays (its writer was killed) names the
    // committed set, which is read from the new files beside the old, once: such a note
    // stays until a writer's next start.
    for (int attempt = 0;; ++attempt) {
        std::vector<DataFile> committed;
        const bool note_stays = !s.app_path.isEmpty() && !wait_for_commit(s.app_path);
        if (note_stays) committed = committed_new_files(s.app_path);
        auto path_of = [&](DataFile f) {
            const QString path = data_file_path(s.app_path, f);
            return std::find(committed.begin(), committed.end(), f) != committed.end() ? new_data_file_path(path) : path;
        };
        if (damaged)
            for (DataFile f : kAllDataFiles) state[static_cast<std::size_t>(f)] = examine(path_of(f));
        // A file that cannot be opened reads as having no records: every cell keeps its default.
        // The read-only files are only ever written new (the season tool and the backup write
        // them only where they are missing), so no undo note can lie beside them.
        for (DataFile f : kAllDataFiles) {
            const bool read_only =
                std::find(kReadOnlyDataFiles.begin(), kReadOnlyDataFiles.end(), f) != kReadOnlyDataFiles.end();
            const auto mode = !create_missing || !committed.empty() ? RecordFile::Mode::ReadOnly
                              : read_only                           ? RecordFile::Mode::ReadCreateNew
                                                                    : RecordFile::Mode::ReadCreate;
            const int e = files[f].open(path_of(f), record_length(f), mode);
            // A file that is there but cannot be opened is read as having no records: damaged.
            FileState& st = state[static_cast<std::size_t>(f)];
            if (e && st.present) {
                st.present = false;
                st.what = QStringLiteral("cannot be opened (%1)").arg(file_failure_text(QString(), e).mid(2));
            }
        }
        if (note_stays || s.app_path.isEmpty() || attempt >= 100) break;
        const bool current = !commit_in_progress(s.app_path) &&
                             std::all_of(kAllDataFiles.begin(), kAllDataFiles.end(),
                                         [&](DataFile f) { return !files[f].is_open() || files[f].still_at_path(); });
        if (current) break;
        for (DataFile f : kAllDataFiles) files[f].close();
    }
    std::array<BadRecords, kDataFileCount> bad, wrong, kinds;
    auto bad_of = [&bad](DataFile f) -> BadRecords& { return bad[static_cast<std::size_t>(f)]; };
    // Records that decode but hold a value that cannot be right; read as their defaults.
    auto wrong_of = [&wrong](DataFile f) -> BadRecords& { return wrong[static_cast<std::size_t>(f)]; };
    // Records of a kind that the cell cannot hold (a text where a number must be, a null);
    // read as their defaults, so that no screen meets them.
    auto kind_of = [&kinds](DataFile f) -> BadRecords& { return kinds[static_cast<std::size_t>(f)]; };
    auto number_or_default = [](TaggedValue& cell, const TaggedValue& fallback, BadRecords& kind, std::int64_t k) {
        if (cell.reads_as_number()) return;
        cell = fallback;
        kind.add(k);
    };
    // The few texts of the grids and tables repeat: each is decoded once, and shared.
    SharedTexts texts;

    gauge.set_text(QStringLiteral("Loading Pool Data"));
    gauge.set_value(0);
    {
        const Run pool(files[DataFile::Pool], 1, kPoolRows * kPoolFields);
        for (int r = 0; r < kPoolRows; ++r) {
            for (int f = 0; f < kPoolFields; ++f) {
                read_tagged_cell(pool, pool_record(r, f), s.pool[r][f], texts, bad_of(DataFile::Pool));
                gauge.adv_gauge(1);
            }
            // The fee and the two lock flags are numbers.
            for (int c : {0, 3, 4}) number_or_default(s.pool[r][c], TaggedValue::empty(), kind_of(DataFile::Pool), pool_record(r, c));
            // A week's fee (its first cell) that no fee can be, not a number or below 0, is no fee.
            TaggedValue& fee = s.pool[r][0];
            if (fee.is_numeric_kind() && !(fee.number() >= 0)) {
                fee = TaggedValue::empty();
                wrong_of(DataFile::Pool).add(pool_record(r, 0));
            }
        }
    }
    {
        const Run teams(files[DataFile::Teams], 1, kTeams);
        for (int n = 1; n <= kTeams; ++n) {
            read_text_cell(teams, n, s.teams[n], texts, bad_of(DataFile::Teams));
            s.team_list[n - 1] = s.teams[n];
            gauge.adv_gauge(3);
        }
    }

    gauge.set_value(0);
    int n = kPlayerSlots;
    {
        const Run users(files[DataFile::User], 1, user_record(kPlayerSlots - 1));
        read_tagged_cell(users, 1, s.password, texts, bad_of(DataFile::User));
        // An empty record 1 (a player file that only the pick save has written) is no password.
        if (s.password.is_empty()) s.password = TaggedValue::text(kNoPassword);
        for (int slot = 0; slot < kPlayerSlots; ++slot) {
            read_name_cell(users, user_record(slot), s.users[slot], texts, bad_of(DataFile::User));
            gauge.adv_gauge(1);
            // A record that holds "eof" ends the list; so does one that could not be read,
            // which leaves the slot at its default "eof" (no name may follow an "eof" slot).
            if (s.users[slot] == kEof) {
                n = slot;
                break;
            }
        }
    }
    if (n == kPlayerSlots) s.users[kPlayerSlots] = kEof;
    for (int slot = n + 1; slot <= kPlayerSlots; ++slot) s.users[slot] = kEof;

    gauge.set_value(0);
    gauge.set_text(QStringLiteral("Loading User Data"));
    const std::int16_t step = picks_step(n);
    RecordFile& picks = files[DataFile::Picks];
    for (int p = 0; p <= std::min(n, kPlayerSlots - 1); ++p) {
        // A player's 399 records lie together, field slot by field slot, week by week.
        int have = 0;
        const char* r = picks.peek_run(pick_record(p, 0, 0), kPickRecordsPerPlayer, &have);
        decode_pick_rows(r, have, s.picks[p].data());
        if (step) gauge.adv_gauge(step);
    }

    gauge.set_text(QStringLiteral("Loading Program Data"));
    gauge.set_value(0);
    // A team's 17 weeks lie together in each of the six grid files.
    RecordFile* grid[6] = {&files[DataFile::Scores], &files[DataFile::Odds], &files[DataFile::Diffs],
                           &files[DataFile::Where], &files[DataFile::Matchups], &files[DataFile::Days]};
    for (int t = 1; t <= kTeams; ++t) {
        const std::int64_t k = grid_record(t, 1);
        const Run scores(*grid[0], k, kGameWeeks), odds(*grid[1], k, kGameWeeks), diffs(*grid[2], k, kGameWeeks),
            where(*grid[3], k, kGameWeeks), matchups(*grid[4], k, kGameWeeks), days(*grid[5], k, kGameWeeks);
        for (int w = 1; w <= kGameWeeks; ++w) {
            const std::int64_t r = grid_record(t, w);
            if (const char* rec = scores.record(r)) s.scores(t, w) = decode_score(rec);
            read_tagged_cell(odds, r, s.odds(t, w), texts, bad_of(DataFile::Odds));
            read_tagged_cell(diffs, r, s.diffs(t, w), texts, bad_of(DataFile::Diffs));
            // A line and a point difference are numbers (a line typed as text reads as one).
            number_or_default(s.odds(t, w), TaggedValue::int16(kNoValue), kind_of(DataFile::Odds), r);
            number_or_default(s.diffs(t, w), TaggedValue::int16(kNoValue), kind_of(DataFile::Diffs), r);
            read_text_cell(where, r, s.where(t, w), texts, bad_of(DataFile::Where));
            read_text_cell(matchups, r, s.matchups(t, w), texts, bad_of(DataFile::Matchups));
            read_text_cell(days, r, s.days(t, w), texts, bad_of(DataFile::Days));
        }
        gauge.adv_gauge(3);
    }

    gauge.set_text(QStringLiteral("Setting Up the Data"));
    gauge.set_value(0);
    {
        const Run options(files[DataFile::Options], 1, kOptions);
        for (int i = 0; i < kOptions; ++i) {
            read_tagged_cell(options, i + 1, s.options[i], texts, bad_of(DataFile::Options));
            gauge.adv_gauge(1);
        }
    }
    for (DataFile f : kAllDataFiles) files[f].close();

    // The picks are judged once the week's games are known.
    {
        const PickJudge judge(s);
        for (int p = 0; p <= std::min(n, kPlayerSlots - 1); ++p)
            for (int f = 0; f < kFilePickFields; ++f)
                for (int w = 0; w < kFilePickWeeks; ++w)
                    if (!judge.plausible(s.picks[p][f][w], f, w)) {
                        s.picks[p][f][w] = {QChar(' '), QChar(' '), QChar(' ')};
                        wrong_of(DataFile::Picks).add(pick_record(p, f, w));
                    }
    }
    if (!damaged) return;

    // What each file should hold: a fixed number of records, or for the pool's player and
    // pick files as many as the player list read needs, and at most what a save with every
    // slot in use leaves (a save never shortens a file).
    damaged->clear();
    if (std::all_of(state.begin(), state.end(), [](const FileState& st) { return st.absent; })) return;
    const int players = std::min(n, kPlayerSlots - 1) + 1;
    for (DataFile f : kAllDataFiles) {
        std::int64_t least = 0, most = 0;
        switch (f) {
        case DataFile::Teams: case DataFile::Options: least = most = kTeams; break;
        case DataFile::Pool: least = most = kPoolRows * kPoolFields; break;
        case DataFile::User:
            // Record 1 and the names up to the "eof" record; a list of 128 names needs none.
            least = user_record(std::min(n, kPlayerSlots - 1));
            most = user_record(kPlayerSlots);
            break;
        case DataFile::Picks:
            least = std::int64_t(kPickRecordsPerPlayer) * players;
            most = std::int64_t(kPickRecordsPerPlayer) * kPlayerSlots;
            break;
        default: least = most = std::int64_t(kTeams) * kGameWeeks; break;
        }
        const QString path = data_file_path(s.app_path, f);
        if (auto d = damage_of(f, path, state[static_cast<std::size_t>(f)], least, most, bad_of(f), wrong_of(f), kind_of(f)))
            damaged->push_back(std::move(*d));
    }
}

QStringList damaged_file_lines(const std::vector<DamagedFile>& damaged) {
    QStringList out;
    for (const DamagedFile& d : damaged) {
        QString line = d.path + QLatin1Char(' ') + d.what + QStringLiteral(": ") + d.instead + QLatin1Char('.');
        if (!d.kept.isEmpty()) line += QStringLiteral(" Its bytes are kept in ") + d.kept + QLatin1Char('.');
        out << line;
    }
    return out;
}

QString damaged_files_message(const std::vector<DamagedFile>& damaged) {
    return QStringLiteral("Some data files of this season are damaged, and the program goes on with what could be "
                          "read:\n\n") +
           damaged_file_lines(damaged).join(QLatin1Char('\n'));
}

void keep_damaged_copies(std::vector<DamagedFile>& damaged, const QDate& today) {
    for (DamagedFile& d : damaged) {
        if (!d.regular ||
            std::find(kChangedDataFiles.begin(), kChangedDataFiles.end(), d.file) == kChangedDataFiles.end())
            continue;
        QFile from(d.path);
        if (!from.open(QIODevice::ReadOnly)) continue;
        const QByteArray bytes = from.readAll();
        const QString base = d.path + QStringLiteral(".damaged-") + today.toString(QStringLiteral("yyyyMMdd"));
        for (int i = 1; i < 100; ++i) {
            const QString name = i == 1 ? base : base + QStringLiteral("-%1").arg(i);
            QFile copy(name);
            if (QFileInfo::exists(name) || QFileInfo(name).isSymLink()) {
                if (copy.open(QIODevice::ReadOnly) && copy.readAll() == bytes) {
                    d.kept = name;
                    break;
                }
                continue;
            }
            // A new file only: never through a link, never over another file.
            if (copy.open(QIODevice::WriteOnly | QIODevice::NewOnly) && copy.write(bytes) == bytes.size() &&
                copy.flush() && ::fsync(copy.handle()) == 0)
                d.kept = name;
            else
                copy.remove();
            break;
        }
    }
}

QString read_only_season_message(const QString& dir) {
    QStringList locked;
    if (::access(QFile::encodeName(dir).constData(), W_OK) != 0) locked << dir;
    for (DataFile f : kChangedDataFiles) {
        const QByteArray name = QFile::encodeName(data_file_path(dir, f));
        if (::access(name.constData(), F_OK) == 0 && ::access(name.constData(), W_OK) != 0)
            locked << data_file_path(dir, f);
    }
    if (locked.isEmpty()) return QString();
    return QStringLiteral("This season cannot be saved: the program may not write\n\n") + locked.join(QLatin1Char('\n')) +
           QStringLiteral("\n\nEvery screen works, but File / Save and the saving of entries will fail until it "
                          "can.");
}

bool holds_season(const QString& dir) {
    for (DataFile f : kAllDataFiles)
        if (QFileInfo(data_file_path(dir, f)).size() > 0) return true;
    return false;
}

QString existing_data_file(const QString& dir) {
    for (DataFile f : kAllDataFiles)
        if (QFileInfo::exists(data_file_path(dir, f))) return data_file_path(dir, f);
    return QString();
}

// ---------------------------------------------------------------- save

int open_changed_files(ChangedFiles& files, const std::function<QString(DataFile)>& path_of) {
    for (DataFile f : kChangedDataFiles)
        if (const int e = files[f].open(path_of(f), record_length(f), RecordFile::Mode::ReadWrite)) return e;
    return 0;
}

int write_grid_files(const Season& s, ChangedFiles& files, GaugeSeam& gauge, DataFile* failed) {
    for (int t = 1; t <= kTeams; ++t) {
        if (const int e = write_grid_team(s, t, files[DataFile::Scores], files[DataFile::Odds], files[DataFile::Diffs],
                                          failed))
            return e;
        gauge.adv_gauge(1);
    }
    return 0;
}

int write_pick_files(const Season& s, ChangedFiles& files, GaugeSeam& gauge) {
    const int n = player_count(s);
    for (int pl = 0; pl <= std::min(n, kPlayerSlots - 1); ++pl) {
        if (const int e = write_player_picks(s, pl, files[DataFile::Picks])) return e;
        gauge.adv_gauge(1);
    }
    return 0;
}

void begin_saving(Season& s, Platform& p) {
    if (p.pointer) p.pointer->set_busy(true);
    p.gauge->saving_flag = true;
    p.gauge->show_gauge();
    // A password still in clear text (an older player file) is written hashed from now on.
    harden_password(s);
}

namespace {

// The stamp of one file; the hash only when want_hash says it is needed after the cheap look.
FileStamp file_stamp(const QString& path, const std::function<bool(const FileStamp&)>& want_hash) {
    FileStamp st;
    const QByteArray name = QFile::encodeName(path);
    int fd;
    do fd = ::open(name.constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    while (fd < 0 && errno == EINTR);
    struct stat sb {};
    // A missing file and an empty one hold the same: no records.
    if (fd >= 0 && ::fstat(fd, &sb) == 0 && !(S_ISREG(sb.st_mode) && sb.st_size == 0)) {
        st.exists = true;
        st.size = sb.st_size;
        st.mtime_ns = std::int64_t(sb.st_mtim.tv_sec) * 1000000000 + sb.st_mtim.tv_nsec;
        st.inode = sb.st_ino;
        if (S_ISREG(sb.st_mode) && want_hash(st)) {
            // A fast hash, chained over the file's blocks: it tells other bytes from the same
            // ones, and nobody gains from making two files hash alike.
            std::size_t hash = 0x1997;
            std::vector<char> buf(256 * 1024);
            for (;;) {
                const ssize_t r = ::read(fd, buf.data(), buf.size());
                if (r < 0 && errno == EINTR) continue;
                if (r <= 0) break;
                hash = qHashBits(buf.data(), static_cast<std::size_t>(r), hash);
            }
            st.hash = QByteArray(reinterpret_cast<const char*>(&hash), sizeof hash);
        }
    }
    if (fd >= 0) ::close(fd);
    return st;
}

}  // namespace

SeasonStamp season_stamp(const QString& dir) {
    SeasonStamp out{dir, {}};
    for (DataFile f : kChangedDataFiles)
        out.files.push_back(file_stamp(data_file_path(dir, f), [](const FileStamp&) { return true; }));
    return out;
}

bool may_save_over(Season& s, Platform& p) {
    if (s.disk_stamp.dir.isEmpty() || s.disk_stamp.dir != s.app_path) return true;
    QStringList changed;
    // Renames noted and not finished (this window's save failed among them): each of those
    // files is its new one beside it, as a reader takes it and the save first puts it in place.
    const std::vector<DataFile> pending = committed_new_files(s.app_path);
    for (std::size_t i = 0; i < kChangedDataFiles.size() && i < s.disk_stamp.files.size(); ++i) {
        const FileStamp& then = s.disk_stamp.files[i];
        QString path = data_file_path(s.app_path, kChangedDataFiles[i]);
        if (std::find(pending.begin(), pending.end(), kChangedDataFiles[i]) != pending.end())
            path = new_data_file_path(path);
        // The same size, time and file number: the file as it was, without reading it again.
        const FileStamp now = file_stamp(path, [&then](const FileStamp& st) { return !st.same_file(then); });
        if (!now.same_file(then) && !now.same_bytes(then)) changed << path;
    }
    if (changed.isEmpty()) return true;
    const QString text =
        QStringLiteral("Another program changed the season's files since this window read them:\n\n") +
        changed.join(QLatin1Char('\n')) +
        QStringLiteral("\n\nSaving now would write over those changes. Read the season again from disk? (Yes reads "
                       "it again and loses what was changed here since the last save; No cancels the save.)");
    if (p.messages->ask(text, Buttons::YesNo, Icon::Exclamation, QStringLiteral("Season Changed on Disk"), Answer::No) ==
            Answer::Yes &&
        s.reload_from_disk)
        s.reload_from_disk();
    return false;
}

int save_files_beside(Season& s, Platform& p, const std::vector<DataFile>& which,
                      const std::function<int(ChangedFiles& files, DataFile* failed)>& write) {
    QString error;
    ReplaceFailure failure;
    int err = replace_data_files(s.app_path, which, write, &error, /*keep_old=*/true, &failure);
    if (err) {
        err = failure.code;
        const QString detail =
            failure.committed      ? error
            : failure.path.isEmpty() ? QString()
                                     : failure.path + QStringLiteral(" could not be written; nothing in the season was changed.");
        if (!failure.code) {
            // A refusal before anything was written: a link, a file that is not a regular one.
            p.messages->ask(error + QStringLiteral("\n\nNothing in the season was changed."), Buttons::OK,
                            Icon::Exclamation, QStringLiteral("File Error"));
            err = kErrBadFileName;
        } else {
            report_file_error(*p.messages, failure.code, detail);
        }
        if (failure.committed) {
            // The files as their renames, finished later, leave them: a file renamed keeps its
            // stamp, so each is taken from its new file while that is still beside it.
            const std::vector<DataFile> pending = committed_new_files(s.app_path);
            SeasonStamp st{s.app_path, {}};
            for (DataFile f : kChangedDataFiles) {
                const QString path = data_file_path(s.app_path, f);
                const bool beside = std::find(pending.begin(), pending.end(), f) != pending.end();
                st.files.push_back(file_stamp(beside ? new_data_file_path(path) : path, [](const FileStamp&) { return true; }));
            }
            s.disk_stamp = st;
        }
    } else {
        s.disk_stamp = season_stamp(s.app_path);
    }
    p.gauge->close_gauge();
    p.gauge->saving_flag = false;
    if (p.pointer) p.pointer->set_busy(false);
    return err;
}

bool save_data_files(Season& s, Platform& p) {
    if (refuse_looking_only(s, p)) return false;
    if (!may_save_over(s, p)) return false;
    GaugeSeam& gauge = *p.gauge;
    begin_saving(s, p);
    const std::vector<DataFile> which(kChangedDataFiles.begin(), kChangedDataFiles.end());
    const int err = save_files_beside(s, p, which, [&](ChangedFiles& files, DataFile* failed) {
        if (const int e = write_grid_files(s, files, gauge, failed)) return e;
        *failed = DataFile::User;
        if (const int e = write_user_records(s, player_count(s), files[DataFile::User])) return e;
        gauge.adv_gauge(30);
        *failed = DataFile::Pool;
        for (int r = 0; r < kPoolRows; ++r) {
            if (const int e = write_pool_row(s, r, files[DataFile::Pool])) return e;
            gauge.adv_gauge(1);
        }
        *failed = DataFile::Picks;
        return write_pick_files(s, files, gauge);
    });
    return err == 0;
}

int end_save(Platform& p, int err, std::initializer_list<RecordFile*> files) {
    if (err && p.messages) report_file_error(*p.messages, err);
    int close_err = 0;
    for (RecordFile* f : files) {
        const int e = f->close();
        if (!close_err) close_err = e;
    }
    if (!err && close_err) {
        err = close_err;
        if (p.messages) report_file_error(*p.messages, err);
    }
    p.gauge->close_gauge();
    p.gauge->saving_flag = false;
    if (p.pointer) p.pointer->set_busy(false);
    return err;
}

// ---------------------------------------------------------------- season tool

int write_read_only_file(const Season& s, DataFile f, RecordFile& file) {
    switch (f) {
    case DataFile::Teams:
        for (int n = 1; n <= kTeams; ++n)
            if (const int e = write_text_record(file, n, s.teams[n])) return e;
        return 0;
    case DataFile::Where: case DataFile::Matchups: case DataFile::Days: {
        const auto& grid = f == DataFile::Where ? s.where : f == DataFile::Matchups ? s.matchups : s.days;
        for (int t = 1; t <= kTeams; ++t)
            for (int w = 1; w <= kGameWeeks; ++w)
                if (const int e = write_text_record(file, grid_record(t, w), grid(t, w))) return e;
        return 0;
    }
    case DataFile::Options:
        for (int i = 0; i < kOptions; ++i)
            if (const int e = write_tagged_record(file, i + 1, s.options[i])) return e;
        return 0;
    default: return kErrBadFileName;  // a changed file: written by Save's own steps
    }
}

int write_all_data_files(const Season& s, const QString& dir, QString* error, DataFile* failed_file) {
    std::map<DataFile, RecordFile> files;
    auto failed = [&](DataFile f, int code) {
        if (error) *error = file_failure_text(data_file_path(dir, f), code);
        if (failed_file) *failed_file = f;
        // What is still buffered is not written after the failure.
        for (auto& [d, file] : files) file.abandon();
        return code;
    };
    for (DataFile f : kAllDataFiles)
        if (const int e = files[f].open(data_file_path(dir, f), record_length(f), RecordFile::Mode::ReadWrite))
            return failed(f, e);
    for (DataFile f : kReadOnlyDataFiles)
        if (const int e = write_read_only_file(s, f, files[f])) return failed(f, e);
    for (int t = 1; t <= kTeams; ++t) {
        DataFile which = DataFile::Scores;
        if (const int e = write_grid_team(s, t, files[DataFile::Scores], files[DataFile::Odds], files[DataFile::Diffs],
                                          &which))
            return failed(which, e);
    }
    const int n = player_count(s);
    if (const int e = write_user_records(s, n, files[DataFile::User])) return failed(DataFile::User, e);
    for (int r = 0; r < kPoolRows; ++r)
        if (const int e = write_pool_row(s, r, files[DataFile::Pool])) return failed(DataFile::Pool, e);
    for (int pl = 0; pl <= std::min(n, kPlayerSlots - 1); ++pl)
        if (const int e = write_player_picks(s, pl, files[DataFile::Picks])) return failed(DataFile::Picks, e);
    for (DataFile f : kAllDataFiles)
        if (const int e = files[f].close()) return failed(f, e);
    return 0;
}

}  // namespace o97
