#include "data/season.h"

#include <QHash>
#include <cmath>

namespace o97 {

const std::array<TeamNameRow, kTeams> kTeamTable = {{
    {"Arizona", "Arz", 'g'},      {"Atlanta", "Atl", 't'},       {"Baltimore", "Bal", 't'},
    {"Buffalo", "Buf", 't'},      {"Carolina", "Car", 'g'},      {"Chicago", "Chi", 'g'},
    {"Cincinnati", "Cin", 't'},   {"Dallas", "Dal", 't'},        {"Denver", "Den", 'g'},
    {"Detroit", "Det", 't'},      {"Green Bay", "GrB", 't'},     {"Houston", "Hou", 't'},
    {"Indianapolis", "Ind", 't'}, {"Jacksonville", "Jax", 'g'},  {"Kansas City", "Kan", 'g'},
    {"Miami", "Mia", 't'},        {"Minnesota", "Min", 't'},     {"New England", "NwE", 'g'},
    {"New Orleans", "NwO", 't'},  {"NY Giants", "NYG", 't'},     {"NY Jets", "NYJ", 't'},
    {"Oakland", "Oak", 'g'},      {"Philadelphia", "Phi", 't'},  {"Pittsburgh", "Pit", 't'},
    {"San Diego", "SnD", 'g'},    {"San Francisco", "SnF", 'g'}, {"Seattle", "Sea", 't'},
    {"St. Louis", "StL", 't'},    {"Tampa Bay", "TmB", 'g'},     {"Washington", "Was", 'g'},
}};

Season::Season() : picks(kPlayerSlots) {
    set_grid_defaults(*this);
}

void set_grid_defaults(Season& s) {
    for (int t = 1; t <= kTeams; ++t) {
        for (int w = 1; w <= kGameWeeks; ++w) {
            s.matchups(t, w) = QStringLiteral("bye");
            s.scores(t, w) = kNoValue;
            s.odds(t, w) = TaggedValue::int16(kNoValue);
            s.diffs(t, w) = TaggedValue::int16(kNoValue);
            s.where(t, w) = QStringLiteral("b");
            s.days(t, w) = QStringLiteral("sun");
        }
        // Column 18: no file fills it and no screen shows it.
        s.scores(t, kGameWeeks + 1) = 0;
        s.odds(t, kGameWeeks + 1) = TaggedValue();
        s.diffs(t, kGameWeeks + 1) = TaggedValue();
        s.where(t, kGameWeeks + 1) = QString();
        s.matchups(t, kGameWeeks + 1) = QString();
        s.days(t, kGameWeeks + 1) = QString();
    }
    for (auto& u : s.users) u = kEof;
    // A player file without a password record (missing, or empty) means no password.
    s.password = TaggedValue::text(kNoPassword);
    const PickCell blank{QChar(' '), QChar(' '), QChar(' ')};
    for (auto& player : s.picks)
        for (auto& field : player)
            for (auto& cell : field) cell = blank;
}

QDate calendar_week_date(int k) { return QDate(1997, 7, 1).addDays(7 * k); }

void set_constants(Season& s) {
    s.margin_factors = {1.3, 1.8, 1.4, 1.1, 1.2, 1.3, 1.9, 1.6};
    static const double weights[17] = {1.05, 1.1,  1.15, 1.2, 1.25, 1.3,  1.35, 1.4, 1.45,
                                       1.6,  1.85, 1.7,  1.75, 1.8, 1.85, 1.9,  1.95};
    for (int i = 0; i < 17; ++i) s.week_weights[i] = TaggedValue::dbl(weights[i]);
    s.week_weights[17] = TaggedValue::int16(2);
    s.week_weights[18] = TaggedValue();
    for (int i = 0; i < kSelectorWeeks; ++i) s.week_dates[i] = calendar_week_date(i);
    s.week_dates[18] = QDate(1899, 12, 30);
    for (int r = 0; r < kTeams; ++r)
        s.team_fields[r].surface = QString(QChar::fromLatin1(kTeamTable[r].surface));
}

std::optional<int> find_team(const Season& s, const QString& ident) {
    for (int n = 1; n <= kTeams; ++n)
        if (s.teams[n] == ident) return n;
    return std::nullopt;
}

std::optional<int> find_table_row(const QString& ident) {
    // The rows by name, made once: every screen looks names up many times a drawing.
    static const QHash<QString, int> rows = [] {
        QHash<QString, int> h;
        h.reserve(kTeams);
        for (int r = 0; r < kTeams; ++r)
            if (const QString name = QString::fromLatin1(kTeamTable[r].name); !h.contains(name)) h.insert(name, r);
        return h;
    }();
    const auto it = rows.constFind(ident);
    if (it == rows.cend()) return std::nullopt;
    return *it;
}

QString team_abbrev(int row) { return QString::fromLatin1(kTeamTable[row].abbrev); }
QString team_name(int row) { return QString::fromLatin1(kTeamTable[row].name); }

int player_count(const Season& s) {
    for (int i = 0; i <= kPlayerSlots; ++i)
        if (s.users[i] == kEof) return i;
    return kPlayerSlots;
}

int week_from_date(const Season& s, const QDate& today) {
    int i = 0;
    for (int k = 0; k < kSelectorWeeks; ++k)
        if (s.week_dates[k] <= today) ++i;
    if (i == 0) return 1;
    if (i == kSelectorWeeks) return 17;
    return i;
}

QString selector_text(int index) {
    return QStringLiteral("Week %1").arg(index + 1, 2, 10, QChar('0'));
}

void set_current_week(Season& s, const QDate& today) {
    s.today = today;
    s.cur_week = week_from_date(s, today);
    s.start_week = s.cur_week;
    s.week_text = selector_text(s.cur_week);
}

bool season_complete(const Season& s) { return s.week_text == QLatin1String("Week 18"); }

static const QDate kEpoch(1899, 12, 30);

double day_number(const QDate& d) { return static_cast<double>(kEpoch.daysTo(d)); }

QDate date_from_day_number(double n) { return kEpoch.addDays(static_cast<qint64>(std::floor(n))); }

}  // namespace o97
