#include "tools/report/report.h"

#include "data/screen_view.h"
#include "data/season.h"
#include "data/tagged_value.h"
#include "session/session.h"
#include "session/startup.h"
#include "platform/command_line.h"
#include "platform/seams.h"
#include "print/print_run.h"
#include "print/pool_sheets.h"
#include "print/printer.h"
#include "scores/reveal.h"
#include "season/games.h"

#include <QDir>
#include <QFileInfo>
#include <vector>

namespace o97 {

namespace {

struct Step {
    int week = 0;        // selector index 0..17
    QString screen;      // as written in the step
    int number = -1;     // screen number
    int matchup = -1;    // schedule:G
    std::vector<int> boxes;  // print:LIST, the print dialog's boxes
    // print:LIST naming the Pool Master's print menu instead: "unpaid" ("Unpaid Players")
    // and "blank" ("Blank Pick Sheet").
    bool menu_unpaid = false;
    bool menu_blank = false;
};

constexpr int kPrintStep = -2;  // Step::number of a print step

// print:LIST: box numbers of the print dialog, comma-separated, each once; or the print
// menu's items unpaid and blank, each once (the menu and the dialog print apart).
bool parse_boxes(const QString& list, const QString& arg, Step& st, QString& error) {
    std::vector<int>& boxes = st.boxes;
    for (const QString& item : list.split(',')) {
        if (item == QLatin1String("unpaid") || item == QLatin1String("blank")) {
            bool& on = item == QLatin1String("unpaid") ? st.menu_unpaid : st.menu_blank;
            if (on) {
                error = QStringLiteral("'%1' is named twice in step '%2'").arg(item, arg);
                return false;
            }
            on = true;
            continue;
        }
        bool ok = false;
        const int b = item.toInt(&ok);
        if (!ok || !print_box(b) || std::find(boxes.begin(), boxes.end(), b) != boxes.end()) {
            error = QStringLiteral("box '%1' in step '%2' is not one of 0 to 9 and 11, each once").arg(item, arg);
            return false;
        }
        boxes.push_back(b);
    }
    if (!boxes.empty() && (st.menu_unpaid || st.menu_blank)) {
        error = QStringLiteral("step '%1' mixes the print dialog's boxes with the print menu's unpaid and blank: "
                               "give them as separate steps").arg(arg);
        return false;
    }
    return true;
}

// The Pool Master's print menu with these items ticked and Print: one printer selection,
// then the unpaid list and the blank sheet, each its own job. False with error set when
// the menu would refuse to print.
bool print_menu(Season& s, Platform& p, PdfFilesPrinter& pdf, const Step& st, QString& error) {
    if (st.menu_unpaid && unpaid_names(s).isEmpty()) {
        error = QStringLiteral("week %1: No unpaid entries").arg(st.week + 1);
        return false;
    }
    if (st.menu_blank && season_complete(s)) {
        error = QStringLiteral("week %1: the season is complete; there is no pick sheet to print").arg(st.week + 1);
        return false;
    }
    if (!pdf.choose_printer()) return true;
    if (st.menu_unpaid && !print_unpaid_players(pdf, s, p.clock->today())) {
        error = QStringLiteral("week %1: the unpaid list could not be written").arg(st.week + 1);
        return false;
    }
    if (st.menu_blank && !print_blank_sheet(pdf, s, *p.clock)) {
        error = QStringLiteral("week %1: the blank pick sheet could not be written").arg(st.week + 1);
        return false;
    }
    return true;
}

// The screens a step can name, by the screen numbers of the main window.
struct ScreenName {
    const char* name;
    int number;
};
const ScreenName kScreenNames[] = {
    {"spread", 0},  {"standings", 1}, {"scores", 2}, {"rankings", 3}, {"matchups", 4}, {"picks", 5},
    {"players", 7}, {"monday", 8},    {"season", 9},
};

std::optional<Step> parse_step(const QString& arg, QString& error) {
    const int colon = arg.indexOf(':');
    if (colon <= 0) {
        error = QStringLiteral("step '%1' is not WEEK:SCREEN").arg(arg);
        return std::nullopt;
    }
    bool ok = false;
    const int week = arg.left(colon).toInt(&ok);
    if (!ok || week < 1 || week > kSelectorWeeks) {
        error = QStringLiteral("week '%1' in step '%2' is not 1 to 18").arg(arg.left(colon), arg);
        return std::nullopt;
    }
    Step st;
    st.week = week - 1;
    st.screen = arg.mid(colon + 1);
    if (st.screen.startsWith(QLatin1String("print:"))) {
        st.number = kPrintStep;
        if (!parse_boxes(st.screen.mid(6), arg, st, error)) return std::nullopt;
        return st;
    }
    if (st.screen.startsWith(QLatin1String("schedule:"))) {
        const int g = st.screen.mid(9).toInt(&ok);
        if (!ok || g < 0 || g > 14) {
            error = QStringLiteral("matchup '%1' in step '%2' is not 0 to 14").arg(st.screen.mid(9), arg);
            return std::nullopt;
        }
        st.number = 12;
        st.matchup = g;
    } else {
        for (const auto& n : kScreenNames)
            if (st.screen == QLatin1String(n.name)) st.number = n.number;
        if (st.number < 0) {
            error = QStringLiteral("unknown screen '%1' in step '%2'").arg(st.screen, arg);
            return std::nullopt;
        }
    }
    if (st.number != 12 && !screen_proc(st.number)) {
        error = QStringLiteral("screen '%1' is not available").arg(st.screen);
        return std::nullopt;
    }
    return st;
}

// Runs the steps in one session, appending each step's block to out. False with error
// set when a step cannot run.
bool run_steps(Season& s, Platform& p, const std::vector<Step>& steps, bool csv, PdfFilesPrinter* pdf,
               QString& out, QString& error) {
    for (const Step& st : steps) {
        // Choosing the week as a user does: its handler runs and re-runs the screen shown.
        select_week(s, st.week);
        (void)rerun_current_screen(s, p);
        const QString head = QStringLiteral("Week %1 %2").arg(st.week + 1, 2, 10, QChar('0')).arg(st.screen);
        auto heading = [&] {
            out += csv ? csv_record({QStringLiteral("##"), head}) + QStringLiteral("\r\n")
                       : QStringLiteral("## ") + head + '\n';
        };
        // The print jobs written since job `from`, one "= job" line each.
        auto list_jobs = [&](size_t from) {
            for (size_t i = from; i < pdf->files.size(); ++i)
                out += csv ? csv_record({QStringLiteral("="), QStringLiteral("job"), pdf->files[i]}) + QStringLiteral("\r\n")
                           : QStringLiteral("= job\t") + pdf->files[i] + '\n';
        };
        if (st.number == kPrintStep && st.boxes.empty()) {
            const size_t before = pdf->files.size();
            if (!print_menu(s, p, *pdf, st, error)) return false;
            heading();
            list_jobs(before);
            continue;
        }
        if (st.number == kPrintStep) {
            // The print dialog opened on the screen now shown, these boxes ticked, Print.
            PrintChoices choices;
            choices.prepare(s);
            for (int b : st.boxes)
                if (!choices.enabled[b]) {
                    error = QStringLiteral("box %1 (%2) cannot be ticked in week %3 with that screen shown")
                                .arg(b)
                                .arg(QString::fromLatin1(print_box(b)->caption).trimmed())
                                .arg(st.week + 1);
                    return false;
                }
            const size_t before = pdf->files.size();
            print_pages(s, p, *pdf, st.boxes, session_shower(s, p));
            heading();
            list_jobs(before);
            continue;
        }
        ScreenView v;
        if (st.number == 12) {
            const ScreenView mv = run_screen(s, p, 4);
            if (!choose_matchup(s, mv, st.matchup)) {
                error = QStringLiteral("week %1 has no matchup %2 to click").arg(st.week + 1).arg(st.matchup);
                return false;
            }
            v = run_screen(s, p, 12);
        } else {
            v = run_screen(s, p, st.number);
        }
        heading();
        out += print_view(v, csv);
    }
    return true;
}

}  // namespace

ReportResult run_report(const QStringList& args) {
    ReportResult r;
    auto fail = [&r](const QString& e) {
        r.exit_code = 2;
        r.error = e;
        r.out.clear();
        return r;
    };
    CommandLine cl(QStringLiteral("oddsmith97-report"),
                   QStringLiteral("Prints what the screens show, step by step (STEP is WEEK:SCREEN), in one session\n"
                                  "that starts on the season in DIR as the program starts."));
    const QCommandLineOption csv_option(QStringLiteral("csv"), QStringLiteral("Prints the grids as CSV."));
    const QCommandLineOption today_option(QStringLiteral("today"),
                                          QStringLiteral("Takes DATE as today (a replay of the season is then not "
                                                         "followed)."),
                                          QStringLiteral("YYYY-MM-DD"));
    const QCommandLineOption pdf_option(QStringLiteral("pdf"),
                                        QStringLiteral("Writes each print job of a print: step to PREFIX-01.pdf, PREFIX-02.pdf, ..."),
                                        QStringLiteral("PREFIX"));
    cl.parser().addOption(csv_option);
    cl.parser().addOption(today_option);
    cl.parser().addOption(pdf_option);
    cl.parser().addPositionalArgument(QStringLiteral("DIR"), QStringLiteral("The season directory (nothing in it is written)."));
    cl.parser().addPositionalArgument(QStringLiteral("STEP"), QStringLiteral("WEEK:SCREEN, for example 10:spread."),
                                      QStringLiteral("STEP..."));
    if (const auto end = cl.parse(QStringList{QStringLiteral("oddsmith97-report")} + args)) {
        r.exit_code = end->code;
        r.out = end->out;
        r.error = end->error;
        return r;
    }
    const bool csv = cl.parser().isSet(csv_option);
    std::optional<QDate> today;
    if (const auto bad = cl.read_date(today_option, &today)) return fail(bad->error);
    QString pdf_prefix;
    if (cl.parser().isSet(pdf_option)) {
        pdf_prefix = cl.parser().value(pdf_option);
        if (pdf_prefix.isEmpty()) return fail(QStringLiteral("--pdf needs a file prefix"));
        if (const auto refused = cl.refuse_option_like(pdf_prefix)) {
            r.exit_code = refused->code;
            r.error = refused->error;
            return r;
        }
    }
    QStringList rest = cl.positional();
    if (rest.isEmpty()) return fail(QStringLiteral("give DIR and STEP... (see --help)"));
    const QString dir = rest.takeFirst();
    if (!QFileInfo(dir).isDir()) return fail(QStringLiteral("'%1' is not a directory").arg(dir));
    if (rest.isEmpty()) return fail(QStringLiteral("no step given (WEEK:SCREEN)"));
    std::vector<Step> steps;
    for (const QString& a : rest) {
        QString error;
        auto st = parse_step(a, error);
        if (!st) return fail(error);
        if (st->number == kPrintStep && pdf_prefix.isEmpty())
            return fail(QStringLiteral("step '%1' prints: give --pdf PREFIX").arg(a));
        steps.push_back(*st);
    }

    HeadlessPlatform hp;
    Platform p = hp.platform();
    // Today as the program takes it: --today's date, else the replay's day for the real date
    // (a replayed season then shows the scores the program reveals, in memory only), else
    // the real date.
    SystemClock real_clock;
    std::optional<ReplayClock> replay_clock;
    QStringList replay_warnings;
    if (today) {
        hp.clock.date = *today;
    } else {
        const ReplayFile replay = read_replay_file(dir);
        if (!replay.error.isEmpty()) return fail(replay.error);
        if (replay.replay) replay_clock.emplace(real_clock, *replay.replay);
        // The tool only reads: what the program would refuse or ask about is told.
        if (replay.replay)
            if (const QString fault = replay_date_fault(*replay.replay, real_clock.real_today()); !fault.isEmpty())
                replay_warnings << replay_file_path(dir) + QStringLiteral(": ") + fault;
        p.clock = replay_clock ? static_cast<ClockSeam*>(&*replay_clock) : &real_clock;
    }
    Season s;
    s.replayed = replay_clock.has_value();
    // A screen replaces itself by the data-error message; a cell of the wrong kind met by
    // the start-up or by the week selector's tables ends the run with an error instead.
    try {
        const auto damaged = startup_stage1(s, p, QDir(dir).absolutePath(), /*create_missing=*/false);
        r.warnings = damaged_file_lines(damaged);
        r.warnings << replay_warnings;
        p.gauge->close_gauge();
        if (replay_clock) {
            QStringList kept;
            QString error;
            QList<int> weeks;
            if (!reveal_in_season(s, bundled_games_csv(), &kept, &error, &weeks)) return fail(error);
            if (weeks.size() > 1)
                r.warnings << QStringLiteral("the replay reveals the results of %1 at once (the program asks first)")
                                  .arg(week_list_text(weeks));
        }
        startup_stage2_tables(s);
        QString error;
        PdfFilesPrinter pdf(pdf_prefix);
        if (!run_steps(s, p, steps, csv, &pdf, r.out, error)) return fail(error);
    } catch (const DataError& e) {
        return fail(QStringLiteral("data error %1 in '%2': a value of the wrong kind").arg(e.code).arg(dir));
    }
    return r;
}

}  // namespace o97
