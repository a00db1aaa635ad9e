// The command lines of the four programs: --help and --version print and end with 0, a
// wrong option is one line on standard error and ends with 2, and an argument that looks
// like an option is never taken as a directory.

#include "common/support.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using o97::testing_support::build_dir;

struct ProgramRun {
    int code = -1;
    QString out, err;
};

// Runs a program in the directory cwd with a data home of its own, so that nothing it
// might create can land anywhere else.
ProgramRun run(const QString& program, const QStringList& args, const QString& cwd,
               QProcessEnvironment env = QProcessEnvironment::systemEnvironment()) {
    QProcess p;
    env.insert("XDG_DATA_HOME", cwd + "/data-home");
    env.insert("HOME", cwd);
    p.setProcessEnvironment(env);
    p.setWorkingDirectory(cwd);
    p.start(program, args);
    EXPECT_TRUE(p.waitForFinished(30000)) << program.toStdString();
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, QString::fromUtf8(p.readAllStandardOutput()),
            QString::fromUtf8(p.readAllStandardError())};
}

const std::vector<std::pair<QString, QString>> kPrograms = {
    {"oddsmith97", "/mainwin/app/oddsmith97"},
    {"oddsmith97-season", "/tools/season/oddsmith97-season"},
    {"oddsmith97-makepool", "/tools/makepool/oddsmith97-makepool"},
    {"oddsmith97-report", "/tools/report/oddsmith97-report"},
};

}  // namespace

TEST(CommandLines, HelpVersionAndWrongOptionsCreateNothing) {
    for (const auto& [name, path] : kPrograms) {
        const std::string what = name.toStdString();
        QTemporaryDir cwd;
        const QString program = build_dir() + path;
        for (const QString& help : {QString("--help"), QString("-h")}) {
            const ProgramRun h = run(program, {help}, cwd.path());
            EXPECT_EQ(h.code, 0) << what;
            EXPECT_TRUE(h.out.startsWith("Usage: " + name + " [options]")) << what << h.out.toStdString();
            EXPECT_TRUE(h.out.contains("--version")) << what;
        }
        for (const QString& version : {QString("--version"), QString("-v")}) {
            const ProgramRun v = run(program, {version}, cwd.path());
            EXPECT_EQ(v.code, 0) << what;
            EXPECT_EQ(v.out, name + " 3.0\n") << what;
        }
        for (const QStringList& wrong : {QStringList{"--bogus"}, QStringList{"--", "--help"}, QStringList{"-x", "y"}}) {
            const ProgramRun w = run(program, wrong, cwd.path());
            EXPECT_EQ(w.code, 2) << what << " " << wrong.join(' ').toStdString();
            EXPECT_TRUE(w.out.isEmpty()) << what;
            EXPECT_EQ(w.err.count('\n'), 1) << what << w.err.toStdString();
            EXPECT_TRUE(w.err.startsWith(name + ": ")) << what << w.err.toStdString();
        }
        EXPECT_EQ(run(program, {"--bogus"}, cwd.path()).err, name + ": Unknown option 'bogus'. (see --help)\n") << what;
        if (name == "oddsmith97") {
            // Qt's own options go to QApplication; a wrong one beside them is still an error.
            EXPECT_EQ(run(program, {"-platform", "offscreen", "--version"}, cwd.path()).out, "oddsmith97 3.0\n");
            const ProgramRun mixed = run(program, {"-platform", "offscreen", "--bogus"}, cwd.path());
            EXPECT_EQ(mixed.code, 2);
            EXPECT_EQ(mixed.err, "oddsmith97: Unknown option 'bogus'. (see --help)\n");
        }
        // Nothing was made: no season directory named "--help", no data home.
        EXPECT_EQ(QDir(cwd.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList{})
            << what;
    }
}

// A directory argument that does not exist is made only when its parent exists.
TEST(CommandLines, MissingParentDirectoryIsAnError) {
    QTemporaryDir cwd;
    const QString dir = cwd.path() + "/no/such";
    const ProgramRun season = run(build_dir() + "/tools/season/oddsmith97-season",
                           {o97::testing_support::games_1997_csv(), dir}, cwd.path());
    EXPECT_EQ(season.code, 1);
    EXPECT_EQ(season.err, QString("oddsmith97-season: cannot create the directory %1: %2/no does not exist\n")
                              .arg(dir, cwd.path()));
    EXPECT_EQ(QDir(cwd.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList{});
}

// --today takes a date and nothing else: trailing or leading text is a wrong argument.
TEST(CommandLines, TodayIsExactlyADate) {
    QTemporaryDir cwd;
    for (const QString& path : {QString("/mainwin/app/oddsmith97"), QString("/tools/report/oddsmith97-report")})
        for (const QString& bad : {QString("1997-08-27x"), QString(" 1997-08-27"), QString("1997-8-27"),
                                   QString("1997-08-27T10:00")}) {
            QStringList args = {"--today", bad, cwd.path() + "/new"};
            if (path.endsWith("/oddsmith97")) args = QStringList{"-platform", "offscreen"} + args;
            const ProgramRun r = run(build_dir() + path, args, cwd.path());
            EXPECT_EQ(r.code, 2) << path.toStdString() << " " << bad.toStdString() << r.err.toStdString();
            EXPECT_TRUE(r.err.contains("'" + bad + "' is not a date YYYY-MM-DD")) << r.err.toStdString();
        }
    EXPECT_FALSE(QFileInfo::exists(cwd.path() + "/new"));
}

// Without a display the window program says so in words, on one line, and ends non-zero
// before Qt's platform plugin would abort; the same when X11 is asked for and absent.
TEST(CommandLines, WindowProgramWithoutADisplay) {
    for (const QString& platform : {QString(), QString("xcb")}) {
        QTemporaryDir cwd;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) env.remove(name);
        if (!platform.isEmpty()) env.insert("QT_QPA_PLATFORM", platform);
        const ProgramRun r = run(build_dir() + "/mainwin/app/oddsmith97", {}, cwd.path(), env);
        EXPECT_EQ(r.code, 1) << platform.toStdString();
        EXPECT_EQ(r.err, "Oddsmith 97 needs a desktop session: no display was found. The report tool, "
                         "oddsmith97-report, works without one.\n");
        EXPECT_TRUE(r.out.isEmpty());
        EXPECT_EQ(QDir(cwd.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList{});
    }
}
