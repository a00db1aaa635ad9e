// Load and Save of a season with a full pool (128 players) against the floor: reading and
// writing the same bytes of the same files with plain buffered stdio (and, for the writes,
// the same sync to disk that Save does). Save writes its files beside the old ones and
// renames them into place; its floor for that (BM_SaveBesideFloor) writes the same bytes
// beside the files with stdio and takes the same syncs, note and renames.

#include "bench_common.h"

#include "data/data_files.h"

#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

using namespace o97;

namespace {

struct FullPool {
    QTemporaryDir dir;
    Season season;

    FullPool() {
        // The bundled 1997 season, with every player slot taken and every pick filled.
        bench::copy_bundled_season(dir.path());
        season.app_path = dir.path();
        GaugeSeam gauge;
        load_data_files(season, gauge);
        for (int p = 0; p < kPlayerSlots; ++p) {
            season.users[p] = QStringLiteral("Player %1").arg(p, 3, 10, QChar('0'));
            for (int f = 0; f < kFilePickFields; ++f)
                for (int w = 0; w < kFilePickWeeks; ++w) {
                    const QString t = QStringLiteral("%1").arg((p + f + w) % 31, 3);
                    season.picks[p][f][w] = {t[0], t[1], t[2]};
                }
        }
        season.users[kPlayerSlots] = kEof;
        HeadlessPlatform hp;
        Platform platform = hp.platform();
        if (!save_data_files(season, platform)) std::fprintf(stderr, "the full pool could not be saved\n");
    }
};

FullPool& pool() {
    static FullPool p;
    return p;
}

// The bytes each file holds after a save of the full pool.
std::size_t file_size(const QString& path) {
    FILE* f = std::fopen(qPrintable(path), "rb");
    if (!f) return 0;
    std::fseek(f, 0, SEEK_END);
    const long n = std::ftell(f);
    std::fclose(f);
    return static_cast<std::size_t>(n);
}

void BM_Load(benchmark::State& state) {
    FullPool& p = pool();
    GaugeSeam gauge;
    Season s;
    s.app_path = p.dir.path();
    for (auto _ : state) {
        load_data_files(s, gauge);
        benchmark::DoNotOptimize(s.users[127]);
    }
}

void BM_LoadFloor(benchmark::State& state) {
    FullPool& p = pool();
    std::vector<char> buf(1 << 20);
    for (auto _ : state) {
        std::size_t total = 0;
        for (DataFile f : kAllDataFiles) {
            FILE* fp = std::fopen(qPrintable(data_file_path(p.dir.path(), f)), "rb");
            if (!fp) continue;
            std::size_t n;
            while ((n = std::fread(buf.data(), 1, buf.size(), fp)) > 0) total += n;
            std::fclose(fp);
        }
        benchmark::DoNotOptimize(total);
    }
}

void BM_Save(benchmark::State& state) {
    FullPool& p = pool();
    HeadlessPlatform hp;
    Platform platform = hp.platform();
    for (auto _ : state) {
        if (!save_data_files(p.season, platform)) state.SkipWithError("save failed");
    }
}

void BM_SaveFloor(benchmark::State& state) {
    FullPool& p = pool();
    struct Content { QString path; std::vector<char> bytes; };
    std::vector<Content> files;
    for (DataFile f : kChangedDataFiles) {
        const QString path = data_file_path(p.dir.path(), f);
        files.push_back({path, std::vector<char>(file_size(path), 'x')});
    }
    for (auto _ : state) {
        for (const auto& c : files) {
            FILE* fp = std::fopen(qPrintable(c.path), "r+b");
            if (!fp) { state.SkipWithError("open failed"); break; }
            std::fwrite(c.bytes.data(), 1, c.bytes.size(), fp);
            std::fflush(fp);
            ::fsync(::fileno(fp));
            std::fclose(fp);
        }
    }
    // Leave the files as the save writes them (over the floor's bytes, which it did not read).
    HeadlessPlatform hp;
    Platform platform = hp.platform();
    p.season.disk_stamp = {};
    save_data_files(p.season, platform);
}

int sync_path(const QByteArray& path) {
    const int fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return -1;
    const int r = ::fsync(fd);
    ::close(fd);
    return r;
}

void BM_SaveBesideFloor(benchmark::State& state) {
    FullPool& p = pool();
    struct Content { QByteArray path, beside; std::vector<char> bytes; };
    std::vector<Content> files;
    for (DataFile f : kChangedDataFiles) {
        const QString path = data_file_path(p.dir.path(), f);
        files.push_back({QFile::encodeName(path), QFile::encodeName(path + ".new"), std::vector<char>(file_size(path), 'x')});
    }
    const QByteArray dir = QFile::encodeName(p.dir.path());
    const QByteArray note = QFile::encodeName(p.dir.path() + "/floor.commit");
    const QByteArray note_text = "oddsmith97 commit\nscores.dat\nodds.dat\ndiffs.dat\npicks.dat\nuser.dat\npool.dat\nend\n";
    for (auto _ : state) {
        for (const auto& c : files) {
            FILE* fp = std::fopen(c.beside.constData(), "wb");
            if (!fp) { state.SkipWithError("open failed"); break; }
            std::fwrite(c.bytes.data(), 1, c.bytes.size(), fp);
            std::fflush(fp);
            ::fsync(::fileno(fp));
            std::fclose(fp);
        }
        sync_path(dir);
        FILE* fp = std::fopen(note.constData(), "wb");
        std::fwrite(note_text.constData(), 1, note_text.size(), fp);
        std::fflush(fp);
        ::fsync(::fileno(fp));
        std::fclose(fp);
        sync_path(dir);
        for (const auto& c : files) ::rename(c.beside.constData(), c.path.constData());
        sync_path(dir);
        ::unlink(note.constData());
        sync_path(dir);
    }
    HeadlessPlatform hp;
    Platform platform = hp.platform();
    p.season.disk_stamp = {};
    save_data_files(p.season, platform);
}

}  // namespace

BENCHMARK(BM_Load)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LoadFloor)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Save)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SaveFloor)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SaveBesideFloor)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
