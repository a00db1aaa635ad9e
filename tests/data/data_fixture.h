#pragma once
// Helpers for the data-file tests: season directories, file bytes, records.

#include "common/support.h"
#include "data/data_files.h"
#include "data/season.h"

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

namespace o97test {

// A fresh season as the start-up has it before the load: defaults and constants.
o97::Season fresh_season(const QString& dir);

// Copies the bundled season's files (resource :/season) into dir.
void copy_bundled(const QString& dir);

// The 1997 season from season/games1997.csv, as the files would hold it after a load.
o97::Season season_1997(const QString& dir);

using o97::testing_support::file_bytes;  // the bytes of a file by path
void write_bytes(const QString& path, const QByteArray& b);
QByteArray file_bytes(const QString& dir, o97::DataFile f);
// Record k (from 1) of a data file, or fewer bytes when the file is shorter.
QByteArray record_bytes(const QString& dir, o97::DataFile f, std::int64_t k);

// Adds players "P0", "P1", ... with a few picks each.
void add_players(o97::Season& s, int count);
// The bundled season copied into dir and loaded from it, with count players added.
o97::Season bundled_with_players(const QString& dir, int count);

}  // namespace o97test

namespace o97test {
// Every table the data files hold is equal, cell by cell and kind by kind.
void expect_same_tables(const o97::Season& a, const o97::Season& b);

// A gauge that records its captions and the bar's value when each caption was set.
struct RecordingGauge : o97::GaugeSeam {
    struct Step { QString text; int value_before; };
    std::vector<Step> captions;
    QString last_text;
    int shows = 0, closes = 0, changes = 0;
    void on_show() override { ++shows; last_text = text(); }
    void on_close() override { ++closes; }
    void on_change() override {
        ++changes;
        if (text() != last_text) {
            captions.push_back({text(), prev_value});
            last_text = text();
        }
        prev_value = value();
    }
    int prev_value = 0;
};
}  // namespace o97test
