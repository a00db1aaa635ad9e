#include "support.h"

#include "data/data_files.h"
#include "data/season_csv.h"
#include "handicap/engine.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace o97::testing_support {

namespace {

void finish(Season& s) {
    set_constants(s);
    for (int r = 0; r < kTeams; ++r) s.team_fields[r].ident = s.team_list[r];
    s.today = QDate(1998, 1, 15);
    s.cur_week = 0;
    s.week_text = selector_text(0);
    rebuild_week_tables(s);
}

}  // namespace

Season season_1997() {
    Season s;
    QString error;
    EXPECT_TRUE(fill_season_from_csv(s, games_1997_csv(), &error)) << error.toStdString();
    finish(s);
    return s;
}

Season load_season_dir(const QString& dir) {
    Season s;
    s.app_path = dir;
    GaugeSeam g;
    load_data_files(s, g, false);
    return s;
}

Season season_from_games(const QStringList& games) {
    Season s;
    QString error;
    const QString text = QStringLiteral("week,date,day,home,visitor,home_score,visitor_score,home_line\n") +
                         games.join('\n') + '\n';
    EXPECT_TRUE(fill_season_from_csv_text(s, text, &error)) << error.toStdString();
    finish(s);
    return s;
}

void choose_week(Season& s, int k) { select_week(s, k); }

ScreenView run_proc(Season& s, ScreenProc proc) {
    HeadlessPlatform hp;
    Platform p = hp.platform();
    return proc(s, p);
}

ScreenView run_screen_headless(Season& s, int n) {
    HeadlessPlatform hp;
    Platform p = hp.platform();
    return run_screen(s, p, n);
}

std::vector<std::vector<QString>> grid_rows(const ScreenView& v, const QString& name) {
    const ViewGrid* g = v.grid(name);
    EXPECT_NE(g, nullptr) << "no grid " << name.toStdString();
    return g ? g->rows : std::vector<std::vector<QString>>{};
}

QStringList column(const ScreenView& v, const QString& name, int c) {
    QStringList out;
    for (const auto& r : grid_rows(v, name)) out << (c < static_cast<int>(r.size()) ? r[c] : QString());
    return out;
}

QStringList row(const ScreenView& v, const QString& name, int r) {
    QStringList out;
    const auto rows = grid_rows(v, name);
    if (r < static_cast<int>(rows.size()))
        for (const auto& c : rows[r]) out << c;
    return out;
}

QByteArray file_bytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool link_to_file(const QString& link, const QString& target, const QByteArray& bytes) {
    QFile t(target);
    if (!t.open(QIODevice::WriteOnly) || t.write(bytes) != bytes.size()) return false;
    t.close();
    return QFile::link(target, link);
}

std::map<QString, QByteArray> files_of(const QString& dir) {
    std::map<QString, QByteArray> out;
    for (const QString& f : QDir(dir).entryList(QDir::Files | QDir::Hidden)) out[f] = file_bytes(dir + "/" + f);
    return out;
}

QString view_text(const ScreenView& v) {
    QString text = print_view(v, false);
    for (const auto& [name, value] : v.hints) text += name + '=' + QString::number(value) + '\n';
    return text;
}

std::string golden_hash(const QString& text) {
    if (const QString dump = qEnvironmentVariable("O97_GOLDEN_DUMP"); !dump.isEmpty()) {
        QFile f(dump);
        if (f.open(QIODevice::Append)) f.write(text.toUtf8());
    }
    return QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Sha256).toHex().left(16).toStdString();
}

}  // namespace o97::testing_support
