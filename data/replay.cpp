#include "data/replay.h"

#include "data/record_file.h"
#include "data/season.h"
#include "data/season_csv.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringList>

namespace o97 {

namespace {

constexpr qint64 kMaxReplayFileBytes = 4096;
const QString kFirstLine = QStringLiteral("Oddsmith 97 replay");

}  // namespace

int day_in_week(const QDate& date) { return (date.dayOfWeek() - Qt::Tuesday + 7) % 7; }

QDate tuesday_of(const QDate& date) { return date.addDays(-day_in_week(date)); }

Replay start_replay(int week, const QDate& real_today) { return Replay{week, tuesday_of(real_today)}; }

QDate replay_today(const Replay& r, const QDate& real_today) {
    // Week W is current from calendar entry W - 2 up to the day before entry W - 1, so the
    // replay's Tuesday stands for entry W - 2 and every later day for the same distance on.
    return calendar_week_date(r.week - 2).addDays(r.tuesday.daysTo(real_today));
}

QString replay_date_fault(const Replay& r, const QDate& real_today) {
    const QString format = QStringLiteral("d MMM yyyy");
    if (real_today < r.tuesday)
        return QStringLiteral("its Tuesday %1 is still ahead (today is %2): a replay starts in the real week "
                              "it is given")
            .arg(r.tuesday.toString(format), real_today.toString(format));
    return QString();
}

ReplayFile read_checked_replay_file(const QString& dir, const QDate& real_today) {
    ReplayFile out = read_replay_file(dir);
    if (!out.replay) return out;
    if (const QString fault = replay_date_fault(*out.replay, real_today); !fault.isEmpty()) {
        out.replay.reset();
        out.error = replay_file_path(dir) + QStringLiteral(": ") + fault;
    }
    return out;
}

int replay_week(const Season& s, const QDate& today) { return week_from_date(s, today) + 1; }

QString replay_now_text(const Replay& r, const QDate& real_today) {
    static const Season calendar = [] {
        Season s;
        set_constants(s);
        return s;
    }();
    const QDate today = replay_today(r, real_today);
    const QString format = QStringLiteral("d MMM yyyy");
    return selector_text(replay_week(calendar, today) - 1) + QStringLiteral(", today ") +
           real_today.toString(format) + QStringLiteral(" = ") + today.toString(format);
}

int game_day_in_week(const QString& day) {
    const int d = game_day_index(day);
    return d < 0 ? 5 : d;
}

GameDay game_day_state(const Season& s, int gw, const QString& day, const QDate& today) {
    const int week = replay_week(s, today);
    if (gw < week) return GameDay::Past;
    if (gw > week || week > kGameWeeks) return GameDay::Ahead;
    // The current week's days count from the day its real week began.
    if (today < s.week_dates[week - 2]) return GameDay::Ahead;
    const int game = game_day_in_week(day), now = day_in_week(today);
    return game < now ? GameDay::Past : game == now ? GameDay::Today : GameDay::Ahead;
}

QString week_list_text(const QList<int>& weeks) {
    QStringList names;
    for (int w : weeks) names << selector_text(w - 1);
    return names.join(QStringLiteral(", "));
}

bool refuse_looking_only(const Season& s, Platform& p) {
    if (s.looking_only.isEmpty()) return false;
    p.messages->ask(QStringLiteral("Nothing was saved: this season is open for looking only.\n\n") + s.looking_only,
                    Buttons::OK, Icon::Exclamation, QStringLiteral("Save"));
    return true;
}

QString replay_file_path(const QString& dir) { return QDir(dir).filePath(QLatin1String(kReplayFileName)); }

std::optional<int> parse_replay_week(const QString& arg, QString* error) {
    if (arg.compare(QLatin1String("off"), Qt::CaseInsensitive) == 0) return 0;
    bool ok = false;
    const int week = arg.toInt(&ok);
    if (ok && week >= kFirstReplayWeek && week <= kLastReplayWeek) return week;
    if (error) {
        *error = ok && week == 1
                     ? QStringLiteral("Week 01 is never the current week (the calendar opens on Week 02 before "
                                      "8 July 1997): give a week from 2 to 18, or off")
                     : QStringLiteral("'%1' is not a week from 2 to 18, or off").arg(arg);
    }
    return std::nullopt;
}

ReplayFile read_replay_file(const QString& dir) {
    ReplayFile out;
    const QString path = replay_file_path(dir);
    const QFileInfo info(path);
    if (!info.exists() && !info.isSymLink()) return out;
    auto bad = [&](const QString& why) {
        out.error = path + QStringLiteral(": ") + why;
        return out;
    };
    // Only a plain file is opened: a FIFO would block the start.
    if (!QFileInfo(info.canonicalFilePath()).isFile()) return bad(QStringLiteral("not a plain file"));
    if (info.size() > kMaxReplayFileBytes) return bad(QStringLiteral("longer than a replay file can be"));
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return bad(f.errorString());
    const QByteArray bytes = f.read(kMaxReplayFileBytes + 1);
    if (bytes.size() > kMaxReplayFileBytes) return bad(QStringLiteral("longer than a replay file can be"));
    const QStringList lines = QString::fromUtf8(bytes).split(QLatin1Char('\n'));
    bool named = false;
    std::optional<int> week;
    QDate tuesday;
    for (int i = 0; i < lines.size(); ++i) {
        const QString line = lines[i].trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#'))) continue;
        const QString where = QStringLiteral("line %1: ").arg(i + 1);
        if (!named) {
            if (line != kFirstLine) return bad(where + QStringLiteral("not a replay file (it starts \"") + kFirstLine +
                                               QStringLiteral("\")"));
            named = true;
            continue;
        }
        const QStringList parts = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (parts.size() == 2 && parts[0] == QLatin1String("week") && !week) {
            QString why;
            const auto w = parse_replay_week(parts[1], &why);
            if (!w || *w == 0) return bad(where + QStringLiteral("'%1' is not a week from 2 to 18").arg(parts[1]));
            week = *w;
        } else if (parts.size() == 2 && parts[0] == QLatin1String("tuesday") && !tuesday.isValid()) {
            const QDate d = QDate::fromString(parts[1], Qt::ISODate);
            if (!d.isValid() || d.dayOfWeek() != Qt::Tuesday)
                return bad(where + QStringLiteral("'%1' is not a Tuesday YYYY-MM-DD").arg(parts[1]));
            tuesday = d;
        } else {
            return bad(where + QStringLiteral("\"%1\" is not \"week N\" or \"tuesday YYYY-MM-DD\"").arg(line.left(40)));
        }
    }
    if (!named || !week || !tuesday.isValid())
        return bad(QStringLiteral("it needs the lines \"") + kFirstLine + QStringLiteral("\", \"week N\" and \"tuesday YYYY-MM-DD\""));
    out.replay = Replay{*week, tuesday};
    return out;
}

QString replay_file_text(const Replay& r) {
    return kFirstLine + QStringLiteral("\n# Week %1 is the current week in the real week from Tuesday %2 on;\n"
                                       "# every real week after it moves the replay on one week.\n"
                                       "week %1\ntuesday %2\n")
                            .arg(r.week)
                            .arg(r.tuesday.toString(Qt::ISODate));
}

bool write_replay_file(const QString& dir, const Replay& r, QString* error) {
    // QSaveFile would write to a link's target: a link in the file's place is refused.
    if (refuse_link(replay_file_path(dir), error)) return false;
    QSaveFile f(replay_file_path(dir));
    const QByteArray bytes = replay_file_text(r).toUtf8();
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size() || !f.commit()) {
        if (error) *error = replay_file_path(dir) + QStringLiteral(": ") + f.errorString();
        return false;
    }
    return true;
}

bool remove_replay_file(const QString& dir, QString* error) {
    QFile f(replay_file_path(dir));
    if (!f.exists() || f.remove()) return true;
    if (error) *error = replay_file_path(dir) + QStringLiteral(": ") + f.errorString();
    return false;
}

}  // namespace o97
