#include "data/season_csv.h"

#include <QFile>
#include <QStringList>

namespace o97 {

namespace {

const char* const kHeader = "week,date,day,home,visitor,home_score,visitor_score,home_line";

// A typed line must fit a 10-byte tagged record: at most 6 characters.
constexpr int kMaxLineText = 6;

bool fail(QString* error, int line_no, const QString& why) {
    if (error) *error = QStringLiteral("line %1: %2").arg(line_no).arg(why);
    return false;
}

// A score field: empty (not played) or a whole number 0..32767.
bool parse_score(const QString& f, std::optional<std::int16_t>* out) {
    if (f.isEmpty()) { out->reset(); return true; }
    bool ok = false;
    const int v = f.toInt(&ok);
    if (!ok || v < 0 || v > 32767) return false;
    *out = static_cast<std::int16_t>(v);
    return true;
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
    QFile f(csv_path);
    if (!f.open(QIODevice::ReadOnly)) {
        if (error) *error = QStringLiteral("%1: %2").arg(csv_path, f.errorString());
        return false;
    }
    const QString text = QString::fromUtf8(f.readAll());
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
                            QStringLiteral("%1 already plays in week %2").arg(s.teams[t]).arg(week));

        std::optional<std::int16_t> home_score, visitor_score;
        if (!parse_score(f[5], &home_score))
            return fail(error, line_no, QStringLiteral("home score \"%1\" is not a whole number").arg(f[5]));
        if (!parse_score(f[6], &visitor_score))
            return fail(error, line_no, QStringLiteral("visitor score \"%1\" is not a whole number").arg(f[6]));

        s.where(home, week) = QStringLiteral("h");
        s.where(visitor, week) = QStringLiteral("a");
        s.matchups(home, week) = s.teams[visitor];
        s.matchups(visitor, week) = s.teams[home];
        s.days(home, week) = day;
        s.days(visitor, week) = day;

        if (home_score) s.scores(home, week) = *home_score;
        if (visitor_score) s.scores(visitor, week) = *visitor_score;
        if (home_score && visitor_score) {
            const double m = static_cast<double>(*home_score) - static_cast<double>(*visitor_score);
            s.diffs(home, week) = TaggedValue::dbl(m);
            s.diffs(visitor, week) = TaggedValue::dbl(-m);
        }

        const QString line_text = f[7];
        if (!line_text.isEmpty()) {
            const auto v = parse_number_text(line_text);
            if (!v) return fail(error, line_no, QStringLiteral("line \"%1\" is not a number").arg(line_text));
            if (*v == 0.0) {
                s.odds(home, week) = TaggedValue::int16(0);
                s.odds(visitor, week) = TaggedValue::int16(0);
            } else {
                // The favourite's line as the pool master types it: the number without sign.
                QString typed = line_text;
                if (typed.startsWith(QLatin1Char('-')) || typed.startsWith(QLatin1Char('+'))) typed.remove(0, 1);
                if (typed.size() > kMaxLineText)
                    return fail(error, line_no, QStringLiteral("line \"%1\" is longer than 6 characters").arg(line_text));
                const int favourite = *v > 0 ? home : visitor;
                const int partner = *v > 0 ? visitor : home;
                const double typed_value = *parse_number_text(typed);
                s.odds(favourite, week) = TaggedValue::text(typed);
                s.odds(partner, week) = TaggedValue::dbl(-typed_value);
            }
        }
    }
    return true;
}

bool read_games_csv(const QString& csv_text, std::vector<GamesCsvRecord>* out, QString* error) {
    out->clear();
    const QStringList lines = csv_text.split(QLatin1Char('\n'));
    bool header_seen = false;
    for (int i = 0; i < lines.size(); ++i) {
        const int line_no = i + 1;
        QString line = lines[i];
        if (line.endsWith(QLatin1Char('\r'))) line.chop(1);
        if (line.trimmed().isEmpty()) continue;
        if (!header_seen) {
            if (line.trimmed() != QLatin1String(kHeader))
                return fail(error, line_no, QStringLiteral("expected the header \"%1\"").arg(kHeader));
            header_seen = true;
            continue;
        }
        GamesCsvRecord r;
        r.line_no = line_no;
        r.fields = line.split(QLatin1Char(','));
        if (r.fields.size() != 8)
            return fail(error, line_no, QStringLiteral("expected 8 fields, found %1").arg(r.fields.size()));
        for (auto& x : r.fields) x = x.trimmed();
        bool ok = false;
        r.week = r.fields[0].toInt(&ok);
        if (!ok || r.week < 1 || r.week > kGameWeeks)
            return fail(error, line_no, QStringLiteral("week \"%1\" is not 1 to 17").arg(r.fields[0]));
        out->push_back(r);
    }
    if (!header_seen) return fail(error, 1, QStringLiteral("the file is empty"));
    return true;
}

}  // namespace o97
