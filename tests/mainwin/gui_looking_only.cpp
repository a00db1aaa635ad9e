// A season open for looking only (a replayed season run off its calendar) cannot be saved:
// closing the window asks only whether to close, and closes without touching a file.

#include "common/support.h"
#include "common/tools.h"
#include "common/ui/window.h"
#include "data/replay.h"
#include "session/startup.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <map>

using namespace o97;
using namespace o97::testing_support;

namespace {

// The program on a replayed season started with --today, as run_program starts it.
struct OffReplay {
    QTemporaryDir tmp;
    WindowFixture fx;
    bool ended = false;

    void open() {
        const QString dir = tmp.path();
        ASSERT_NO_FATAL_FAILURE(copy_bundled_files(dir));
        QString error;
        ASSERT_TRUE(write_replay_file(dir, start_replay(5, QDate(2026, 12, 15)), &error)) << error.toStdString();
        ReplayStartup off;
        start_off_replay_session(off, dir, QDate(1997, 10, 1));
        fx.hp.clock.date = QDate(1997, 10, 1);
        fx.s = Season();
        apply_replay_startup(fx.s, off);
        ASSERT_FALSE(fx.s.looking_only.isEmpty());
        startup_stage1(fx.s, fx.p, dir);
        fx.hp.gauge.close_gauge();
        ASSERT_NO_FATAL_FAILURE(fx.open());
        fx.w->set_end_program([this] { ended = true; });
        fx.w->show();
        fx.hp.messages.shown.clear();
    }
};

}  // namespace

TEST(LookingOnly, ClosingOffersNoSaveAndWritesNothing) {
    struct Case {
        Answer answer;
        bool closed;
    };
    for (const Case c : {Case{Answer::Cancel, false}, Case{Answer::OK, true}}) {
        SCOPED_TRACE(c.closed ? "OK" : "Cancel");
        OffReplay r;
        ASSERT_NO_FATAL_FAILURE(r.open());
        const auto before = files_of(r.tmp.path());
        r.fx.s.scores(1, 1) = 99;  // a change a save would write
        r.fx.hp.messages.answers = {c.answer, Answer::Yes};
        EXPECT_EQ(r.fx.w->close(), c.closed);
        ASSERT_EQ(r.fx.hp.messages.shown.size(), 1u);
        EXPECT_EQ(r.fx.hp.messages.shown[0].text, "Close Oddsmith 97?");
        EXPECT_EQ(r.fx.hp.messages.shown[0].buttons, Buttons::OKCancel);
        EXPECT_EQ(r.fx.w->isVisible(), !c.closed);
        EXPECT_EQ(r.ended, c.closed);
        EXPECT_EQ(files_of(r.tmp.path()), before);
    }
}
