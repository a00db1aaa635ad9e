#include "data/data_files.h"

#include "data/password.h"
#include "data/record_codec.h"
#include "data/reporters.h"

#include <QDir>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>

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
    return dir + QDir::separator() + QLatin1String(data_file_name(f));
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

int write_grid_team(const Season& s, int team, RecordFile& scores, RecordFile& odds, RecordFile& diffs) {
    for (int w = 1; w <= kGameWeeks; ++w) {
        const auto k = grid_record(team, w);
        if (const int e = write_score_record(scores, k, s.scores(team, w))) return e;
        if (const int e = write_tagged_record(odds, k, s.odds(team, w))) return e;
        if (const int e = write_tagged_record(diffs, k, s.diffs(team, w))) return e;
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

void read_text_cell(RecordFile& f, std::int64_t k, QString& cell) {
    const char* rec = f.peek(k);
    if (!rec) return;
    if (auto t = decode_text_cell(rec, f.record_length())) cell = std::move(*t);
}

// The same for the grids, whose few texts ("h", "sun", a team's name) repeat: each is
// decoded once per load and its cells share it. rec: a record of len bytes, or nullptr.
class TextCells {
public:
    void read(const char* rec, int len, QString& cell) {
        if (!rec || len < 4 || rec[0] != 8 || rec[1] != 0) return;  // not a text: the cell keeps its default
        const int c = static_cast<unsigned char>(rec[2]) | (static_cast<unsigned char>(rec[3]) << 8);
        if (4 + c > len) return;
        if (c > 16) {
            cell = decode_cp1252(rec + 4, c);
            return;
        }
        // The characters as the key, zero past the last, loaded straight into registers
        // (a copy through memory stalls the loads that follow it).
        const std::uint64_t a = key_bytes(rec, len, 4, c);
        const std::uint64_t b = c > 8 ? key_bytes(rec, len, 12, c - 8) : 0;
        // Open addressing: every text seen stays until the load ends (a grid holds far
        // fewer than the table does; past half full, the rest are decoded each time).
        std::size_t h = ((a * 0x9E3779B97F4A7C15ull) ^ (b * 0xC2B2AE3D27D4EB4Full) ^ std::uint64_t(c)) >> (64 - kBits);
        for (;; h = (h + 1) & (kSlots - 1)) {
            Slot& slot = slots_[h];
            if (slot.used) {
                if (slot.a == a && slot.b == b && slot.count == c) break;
                continue;
            }
            if (used_ >= kSlots / 2) {
                cell = decode_cp1252(rec + 4, c);
                return;
            }
            slot = {a, b, c, true, decode_cp1252(rec + 4, c)};
            ++used_;
            break;
        }
        cell = slots_[h].text;
    }

private:
    // Bytes rec[from..from+n) (n <= 8, from + n <= len) as a little-endian number, with
    // no read outside rec[0..len).
    static std::uint64_t key_bytes(const char* rec, int len, int from, int n) {
        std::uint64_t v = 0;
        if (from + 8 <= len) {
            std::memcpy(&v, rec + from, 8);
        } else if (len >= 8) {
            std::memcpy(&v, rec + len - 8, 8);
            v >>= 8 * (from + 8 - len);
        } else {
            for (int i = 0; i < n; ++i) v |= std::uint64_t(static_cast<unsigned char>(rec[from + i])) << (8 * i);
        }
        return n >= 8 ? v : v & ((std::uint64_t(1) << (8 * n)) - 1);
    }

    static constexpr int kBits = 8;
    static constexpr std::size_t kSlots = std::size_t(1) << kBits;
    struct Slot {
        std::uint64_t a = 0, b = 0;
        int count = 0;
        bool used = false;
        QString text;
    };
    std::array<Slot, kSlots> slots_{};
    std::size_t used_ = 0;
};

// A player name: a text, or a number, which names the player by its plain number text
// (the list must not end at a numeric name, or the players after it would be lost on the
// next save); a save writes it back as that text. Any other kind, a number text too long
// for the record, or a record that cannot be read, leaves the slot's "eof".
void read_name_cell(RecordFile& f, std::int64_t k, QString& cell) {
    const char* rec = f.peek(k);
    if (!rec) return;
    const auto v = decode_tagged(rec, f.record_length());
    if (!v) return;
    switch (v->kind()) {
    case Kind::Text: cell = v->to_text(); break;
    case Kind::Int16: case Kind::Int32: case Kind::Single: case Kind::Double: case Kind::Currency:
    case Kind::Byte: {
        // Only a number text that a save can write back into the record.
        const QString t = v->to_text();
        if (4 + t.size() <= f.record_length()) cell = t;
        break;
    }
    default: break;
    }
}

void read_tagged_cell(const char* rec, int len, TaggedValue& cell) {
    if (!rec) return;
    if (auto v = decode_tagged(rec, len)) cell = std::move(*v);
}

void read_tagged_cell(RecordFile& f, std::int64_t k, TaggedValue& cell) {
    read_tagged_cell(f.peek(k), f.record_length(), cell);
}

// Record i of a run of records of len bytes that holds `have` of them, or nullptr.
const char* run_record(const char* run, int have, int i, int len) { return i < have ? run + i * len : nullptr; }

}  // namespace

void load_data_files(Season& s, GaugeSeam& gauge, bool create_missing) {
    std::map<DataFile, RecordFile> files;
    const auto mode = create_missing ? RecordFile::Mode::ReadCreate : RecordFile::Mode::ReadOnly;
    // A file that cannot be opened reads as having no records: every cell keeps its default.
    for (DataFile f : kAllDataFiles) files[f].open(data_file_path(s.app_path, f), record_length(f), mode);

    gauge.set_text(QStringLiteral("Loading Pool Data"));
    gauge.set_value(0);
    for (int r = 0; r < kPoolRows; ++r)
        for (int f = 0; f < kPoolFields; ++f) {
            read_tagged_cell(files[DataFile::Pool], pool_record(r, f), s.pool[r][f]);
            gauge.adv_gauge(1);
        }
    for (int n = 1; n <= kTeams; ++n) {
        read_text_cell(files[DataFile::Teams], n, s.teams[n]);
        s.team_list[n - 1] = s.teams[n];
        gauge.adv_gauge(3);
    }

    gauge.set_value(0);
    read_tagged_cell(files[DataFile::User], 1, s.password);
    // An empty record 1 (a player file that only the pick save has written) is no password.
    if (s.password.is_empty()) s.password = TaggedValue::text(kNoPassword);
    int n = kPlayerSlots;
    for (int slot = 0; slot < kPlayerSlots; ++slot) {
        read_name_cell(files[DataFile::User], user_record(slot), s.users[slot]);
        gauge.adv_gauge(1);
        // A record that holds "eof" ends the list; so does one that could not be read, which
        // leaves the slot at its default "eof" (no name may follow an "eof" slot).
        if (s.users[slot] == kEof) {
            n = slot;
            break;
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
    TextCells texts;
    // A team's 17 weeks lie together in each of the six grid files.
    RecordFile* grid[6] = {&files[DataFile::Scores], &files[DataFile::Odds], &files[DataFile::Diffs],
                           &files[DataFile::Where], &files[DataFile::Matchups], &files[DataFile::Days]};
    for (int t = 1; t <= kTeams; ++t) {
        const char* run[6];
        int have[6], len[6];
        for (int i = 0; i < 6; ++i) {
            run[i] = grid[i]->peek_run(grid_record(t, 1), kGameWeeks, &have[i]);
            len[i] = grid[i]->record_length();
        }
        for (int w = 1; w <= kGameWeeks; ++w) {
            const int i = w - 1;
            if (const char* r = run_record(run[0], have[0], i, len[0])) s.scores(t, w) = decode_score(r);
            read_tagged_cell(run_record(run[1], have[1], i, len[1]), len[1], s.odds(t, w));
            read_tagged_cell(run_record(run[2], have[2], i, len[2]), len[2], s.diffs(t, w));
            texts.read(run_record(run[3], have[3], i, len[3]), len[3], s.where(t, w));
            texts.read(run_record(run[4], have[4], i, len[4]), len[4], s.matchups(t, w));
            texts.read(run_record(run[5], have[5], i, len[5]), len[5], s.days(t, w));
        }
        gauge.adv_gauge(3);
    }

    gauge.set_text(QStringLiteral("Setting Up the Data"));
    gauge.set_value(0);
    for (int i = 0; i < kOptions; ++i) {
        read_tagged_cell(files[DataFile::Options], i + 1, s.options[i]);
        gauge.adv_gauge(1);
    }
    for (DataFile f : kAllDataFiles) files[f].close();
}

// ---------------------------------------------------------------- save

int open_changed_files(ChangedFiles& files, const std::function<QString(DataFile)>& path_of) {
    for (DataFile f : kChangedDataFiles)
        if (const int e = files[f].open(path_of(f), record_length(f), RecordFile::Mode::ReadWrite)) return e;
    return 0;
}

int write_grid_files(const Season& s, ChangedFiles& files, GaugeSeam& gauge) {
    for (int t = 1; t <= kTeams; ++t) {
        if (const int e = write_grid_team(s, t, files[DataFile::Scores], files[DataFile::Odds], files[DataFile::Diffs]))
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

bool save_data_files(Season& s, Platform& p) {
    GaugeSeam& gauge = *p.gauge;
    begin_saving(s, p);

    ChangedFiles files;
    int err = open_changed_files(files, [&](DataFile f) { return data_file_path(s.app_path, f); });
    if (!err) err = write_grid_files(s, files, gauge);
    const int n = player_count(s);
    if (!err) {
        err = write_user_records(s, n, files[DataFile::User]);
        if (!err) gauge.adv_gauge(30);
    }
    for (int r = 0; r < kPoolRows && !err; ++r) {
        err = write_pool_row(s, r, files[DataFile::Pool]);
        if (!err) gauge.adv_gauge(1);
    }
    if (!err) err = write_pick_files(s, files, gauge);
    err = end_save(p, err, {&files[DataFile::Scores], &files[DataFile::Odds], &files[DataFile::Diffs],
                            &files[DataFile::Picks], &files[DataFile::User], &files[DataFile::Pool]});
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

int write_all_data_files(const Season& s, const QString& dir, QString* error) {
    std::map<DataFile, RecordFile> files;
    auto failed = [&](DataFile f, int code) {
        if (error) *error = QStringLiteral("%1: file error %2").arg(data_file_path(dir, f)).arg(code);
        return code;
    };
    for (DataFile f : kAllDataFiles)
        if (const int e = files[f].open(data_file_path(dir, f), record_length(f), RecordFile::Mode::ReadWrite))
            return failed(f, e);
    for (DataFile f : kReadOnlyDataFiles)
        if (const int e = write_read_only_file(s, f, files[f])) return failed(f, e);
    for (int t = 1; t <= kTeams; ++t)
        if (const int e = write_grid_team(s, t, files[DataFile::Scores], files[DataFile::Odds], files[DataFile::Diffs]))
            return failed(DataFile::Odds, e);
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
