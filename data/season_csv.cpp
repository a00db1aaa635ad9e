#include "data/season_csv.h"

#include "data/line_score.h"
#include "data/record_codec.h"

#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <QStringList>

#include <array>

namespace o97 {

namespace {

const char* const kHeader = "week,date,day,home,visitor,home_score,visitor_score,home_line";

bool fail(QString* error, int line_no, const QString& why) {
    if (error) *error = QStringLiteral("line %1: %2").arg(line_no).arg(why);
    return false;
}

void reset_file_tables(Season& s) {
    set_grid_defaults(s);  // grids, "eof" in every player slot, blank picks
    for (int n = 0; n <= kTeams; ++n) s.teams[n].clear();
    for (auto& t : s.team_list) t.clear();
    for (auto& row : s.pool)
        for (auto& f : row) f = TaggedValue();
    for (auto& o : s.options) o = TaggedValue();
    s.password = TaggedValue();
}

}  // namespace

bool fill_season_from_csv(Season& s, const QString& csv_path, QString* error) {
    QString text;
    if (!read_csv_file(csv_path, &text, error)) return false;
    if (!fill_season_from_csv_text(s, text, error)) {
        if (error) *error = csv_path + QStringLiteral(": ") + *error;
        return false;
    }
    return true;
}

bool fill_season_from_csv_text(Season& s, const QString& csv_text, QString* error) {
    reset_file_tables(s);

    for (int n = 1; n <= kTeams; ++n) {
        s.teams[n] = team_name(n - 1);
        s.team_list[n - 1] = s.teams[n];
    }
    s.password = TaggedValue::text(kNoPassword);
    for (auto& row : s.pool) {
        row[0] = TaggedValue::dbl(5.0);
        row[1] = TaggedValue::text(QStringLiteral("Friday"));
        row[3] = TaggedValue::int16(0);
        row[4] = TaggedValue::int16(0);
    }

    std::vector<GamesCsvRecord> records;
    if (!read_games_csv(csv_text, &records, error)) return false;
    if (records.empty()) return fail(error, 1, QStringLiteral("the games list holds no game"));
    // The line each team's game of a week was given on.
    std::array<std::array<int, kGameWeeks + 1>, kTeams + 1> line_of{};
    for (const GamesCsvRecord& r : records) {
        const int line_no = r.line_no;
        const QStringList& f = r.fields;
        const int week = r.week;

        static const QStringList kDays = {"sun", "mon", "tue", "wed", "thu", "fri", "sat"};
        const QString day = f[2];
        if (!kDays.contains(day))
            return fail(error, line_no, QStringLiteral("day \"%1\" is not sun, mon, ... sat").arg(day));

        const auto home_row = find_table_row(f[3]);
        const auto visitor_row = find_table_row(f[4]);
        if (!home_row) return fail(error, line_no, QStringLiteral("unknown team \"%1\"").arg(f[3]));
        if (!visitor_row) return fail(error, line_no, QStringLiteral("unknown team \"%1\"").arg(f[4]));
        const int home = *home_row + 1;
        const int visitor = *visitor_row + 1;
        if (home == visitor) return fail(error, line_no, QStringLiteral("a team cannot play itself"));
        for (int t : {home, visitor})
            if (s.where(t, week) != QLatin1String("b"))
                return fail(error, line_no,
                            QStringLiteral("%1 already plays in week %2 (line %3)")
                                .arg(s.teams[t])
                                .arg(week)
                                .arg(line_of[t][week]));

        std::optional<int> home_score, visitor_score;
        QString why;
        if (!read_score_field(f[5], "home", &home_score, &why) || !read_score_field(f[6], "visitor", &visitor_score, &why))
            return fail(error, line_no, why);
        const auto line = read_line_field(f[7], &why);
        if (!line) return fail(error, line_no, why);
        line_of[home][week] = line_of[visitor][week] = line_no;

        s.where(home, week) = QStringLiteral("h");
        s.where(visitor, week) = QStringLiteral("a");
        s.matchups(home, week) = s.teams[visitor];
        s.matchups(visitor, week) = s.teams[home];
        s.days(home, week) = day;
        s.days(visitor, week) = day;

        if (home_score) s.scores(home, week) = static_cast<std::int16_t>(*home_score);
        if (visitor_score) s.scores(visitor, week) = static_cast<std::int16_t>(*visitor_score);
        if (home_score && visitor_score) {
            const double m = static_cast<double>(*home_score) - static_cast<double>(*visitor_score);
            s.diffs(home, week) = TaggedValue::dbl(m);
            s.diffs(visitor, week) = TaggedValue::dbl(-m);
        }

        if (line->kind == LineField::Kind::Even) {
            s.odds(home, week) = TaggedValue::int16(0);
            s.odds(visitor, week) = TaggedValue::int16(0);
        } else if (line->kind == LineField::Kind::Points) {
            // The favourite's line as the pool master types it: the number without sign.
            const int favourite = line->home_favoured ? home : visitor;
            const int partner = line->home_favoured ? visitor : home;
            s.odds(favourite, week) = TaggedValue::text(line->typed);
            s.odds(partner, week) = TaggedValue::dbl(-line->typed.toDouble());
        }
    }
    return true;
}

namespace {

// Splits RFC 4180 text into records of fields. Each record carries the line it starts on.
// False with the line and the reason when a quote is out of place.
struct CsvRecord {
    int line_no = 0;
    QStringList fields;
};

bool split_csv(const QString& text, std::vector<CsvRecord>* out, QString* error) {
    int line_no = 1;
    CsvRecord rec;
    rec.line_no = 1;
    QString field;
    bool quoted_field = false;  // the field being read began with a quote
    bool any_quote = false;     // the record holds a quoted field
    auto end_field = [&] {
        rec.fields << (quoted_field ? field : field.trimmed());
        field.clear();
        quoted_field = false;
    };
    auto end_record = [&] {
        end_field();
        // An empty line is no record (not kept: a file of empty lines takes no memory).
        if (any_quote || rec.fields.size() != 1 || !rec.fields[0].isEmpty()) out->push_back(std::move(rec));
        rec = CsvRecord();
        any_quote = false;
    };
    const int n = text.size();
    for (int i = 0; i < n; ++i) {
        const QChar c = text[i];
        if (c == QLatin1Char('"')) {
            if (!field.trimmed().isEmpty() || quoted_field)
                return fail(error, line_no, QStringLiteral("a quote inside a field that does not begin with one"));
            // A quoted field: up to the quote that is not doubled.
            field.clear();
            quoted_field = any_quote = true;
            const int opened = line_no;
            for (++i;; ++i) {
                if (i >= n) return fail(error, opened, QStringLiteral("a quoted field is never closed"));
                if (text[i] == QLatin1Char('"')) {
                    if (i + 1 < n && text[i + 1] == QLatin1Char('"')) {
                        field += QLatin1Char('"');
                        ++i;
                        continue;
                    }
                    break;
                }
                if (text[i] == QLatin1Char('\n')) ++line_no;
                field += text[i];
            }
            // Only blanks may follow the closing quote before the separator.
            while (i + 1 < n && (text[i + 1] == QLatin1Char(' ') || text[i + 1] == QLatin1Char('\t'))) ++i;
            if (i + 1 < n && text[i + 1] != QLatin1Char(',') && text[i + 1] != QLatin1Char('\r') &&
                text[i + 1] != QLatin1Char('\n'))
                return fail(error, line_no, QStringLiteral("text after a quoted field's closing quote"));
            continue;
        }
        if (c == QLatin1Char(',')) {
            end_field();
        } else if (c == QLatin1Char('\n') || c == QLatin1Char('\r')) {
            if (c == QLatin1Char('\r') && i + 1 < n && text[i + 1] == QLatin1Char('\n')) ++i;
            end_record();
            rec.line_no = ++line_no;
        } else if (!quoted_field) {
            field += c;
        } else if (!c.isSpace()) {
            return fail(error, line_no, QStringLiteral("text after a quoted field's closing quote"));
        }
        if (static_cast<int>(out->size()) > kMaxCsvGames + 1)
            return fail(error, line_no, QStringLiteral("more than %1 games").arg(kMaxCsvGames));
    }
    if (!field.isEmpty() || quoted_field || !rec.fields.isEmpty()) end_record();
    return true;
}

}  // namespace

int game_day_index(const QString& day) {
    static const char* const kDays[] = {"tue", "wed", "thu", "fri", "sat", "sun", "mon"};
    for (int i = 0; i < 7; ++i)
        if (day == QLatin1String(kDays[i])) return i;
    return -1;
}

QDate game_date(int week, const QString& day) {
    const int i = game_day_index(day);
    return i < 0 ? QDate() : QDate(1997, 8, 26).addDays(7 * (week - 1) + i);
}

bool read_csv_file(const QString& path, QString* text, QString* error) {
    auto failed = [&](const QString& why) {
        if (error) *error = path + QStringLiteral(": ") + why;
        return false;
    };
    // Links are followed; only a regular file is opened at all (opening a FIFO for reading
    // waits for a writer).
    const QFileInfo info(path);
    if (!info.exists()) return failed(QStringLiteral("no such file"));
    if (info.isDir()) return failed(QStringLiteral("is a directory, not a games list"));
    if (!info.isFile()) return failed(QStringLiteral("is not a regular file (a FIFO, a device or a socket); give a file"));
    if (info.size() > kMaxCsvBytes)
        return failed(QStringLiteral("is larger than 1 MiB (%1 bytes); a season's games list is about 11 KB")
                          .arg(info.size()));
    QFile f(path);
    // Unbuffered and not waiting: a file swapped for a FIFO since the look above is not waited on.
    if (!f.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) return failed(f.errorString());
    if (!f.isSequential() && f.size() > kMaxCsvBytes)
        return failed(QStringLiteral("is larger than 1 MiB; a season's games list is about 11 KB"));
    const QByteArray bytes = f.read(kMaxCsvBytes + 1);
    if (f.error() != QFileDevice::NoError) return failed(f.errorString());
    if (bytes.size() > kMaxCsvBytes)
        return failed(QStringLiteral("is larger than 1 MiB; a season's games list is about 11 KB"));
    // The encodings spreadsheets save text in.
    if (bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF")) {
        QStringDecoder utf16(bytes.startsWith("\xFF\xFE") ? QStringConverter::Utf16LE : QStringConverter::Utf16BE);
        *text = utf16(bytes.mid(2));
        if (utf16.hasError()) return failed(QStringLiteral("is not readable UTF-16 text"));
        return true;
    }
    QStringDecoder utf8(QStringConverter::Utf8);
    *text = utf8(bytes.startsWith("\xEF\xBB\xBF") ? bytes.mid(3) : bytes);
    if (utf8.hasError()) *text = decode_cp1252(bytes.constData(), static_cast<int>(bytes.size()));
    return true;
}

bool read_games_csv(const QString& csv_text, std::vector<GamesCsvRecord>* out, QString* error) {
    out->clear();
    QStringView text(csv_text);
    if (text.startsWith(QChar(0xFEFF))) text = text.mid(1);  // a byte-order mark decoded with the text
    if (text.size() > kMaxCsvBytes) return fail(error, 1, QStringLiteral("the games list is larger than 1 MiB"));
    std::vector<CsvRecord> records;
    if (!split_csv(text.toString(), &records, error)) return false;
    static const QStringList kHeaderFields = QString::fromLatin1(kHeader).split(QLatin1Char(','));
    bool header_seen = false;
    for (CsvRecord& c : records) {
        const int line_no = c.line_no;
        if (!header_seen) {
            QStringList names;
            for (const QString& x : c.fields) names << x.trimmed().toLower();
            if (names != kHeaderFields) {
                if (names.size() == 1 && names[0].contains(QLatin1Char(';')))
                    return fail(error, line_no,
                                QStringLiteral("the fields are separated by ';': save the games list with commas "
                                               "(expected the header \"%1\")")
                                    .arg(kHeader));
                return fail(error, line_no, QStringLiteral("expected the header \"%1\"").arg(kHeader));
            }
            header_seen = true;
            continue;
        }
        GamesCsvRecord r;
        r.line_no = line_no;
        r.fields = std::move(c.fields);
        if (r.fields.size() != 8)
            return fail(error, line_no, QStringLiteral("expected 8 fields, found %1").arg(r.fields.size()));
        for (auto& x : r.fields) x = x.trimmed();
        bool ok = false;
        r.week = r.fields[0].toInt(&ok);
        if (!ok || r.week < 1 || r.week > kGameWeeks || r.fields[0].startsWith(QLatin1Char('+')))
            return fail(error, line_no, QStringLiteral("week \"%1\" is not 1 to 17").arg(r.fields[0]));
        r.date = r.fields[1].size() == 10 ? QDate::fromString(r.fields[1], QStringLiteral("yyyy-MM-dd")) : QDate();
        if (!r.date.isValid())
            return fail(error, line_no, QStringLiteral("date \"%1\" is not a date of the form YYYY-MM-DD").arg(r.fields[1]));
        out->push_back(std::move(r));
    }
    if (!header_seen) return fail(error, 1, QStringLiteral("the file is empty"));
    return true;
}

}  // namespace o97
