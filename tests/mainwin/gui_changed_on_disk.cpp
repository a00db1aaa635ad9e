// Save checks that the season's files are the ones the window read: when another program
// changed them, the window says so and offers to read the season again or to cancel, and
// never writes over them in silence.

#include "common/support.h"
#include "common/tools.h"
#include "common/ui/window.h"
#include "data/data_files.h"
#include "session/startup.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <map>

using namespace o97;
using namespace o97::testing_support;

TEST(ChangedOnDisk, SaveAsksToReadAgainOrCancel) {
    QTemporaryDir tmp;
    const QString dir = tmp.path();
    ASSERT_NO_FATAL_FAILURE(copy_bundled_files(dir));
    WindowFixture fx;
    fx.s = Season();
    startup_stage1(fx.s, fx.p, dir);
    fx.hp.gauge.close_gauge();
    ASSERT_NO_FATAL_FAILURE(fx.open());
    // Unchanged files: Save asks nothing.
    ASSERT_TRUE(fx.w->save_files());
    EXPECT_TRUE(fx.hp.messages.shown.empty());

    // Another program (an older copy that takes no lock) saves a score.
    {
        HeadlessPlatform hp;
        Platform p = hp.platform();
        Season other;
        startup_stage1(other, p, dir);
        other.scores(1, 5) = 99;
        ASSERT_TRUE(save_data_files(other, p));
    }
    const auto theirs = files_of(dir);
    fx.s.users[0] = QStringLiteral("Mine");

    // No: nothing is written.
    fx.hp.messages.answers = {Answer::No};
    EXPECT_FALSE(fx.w->save_files());
    ASSERT_EQ(fx.hp.messages.shown.size(), 1u);
    const auto& asked = fx.hp.messages.shown[0];
    EXPECT_EQ(asked.title, "Season Changed on Disk");
    EXPECT_EQ(asked.buttons, Buttons::YesNo);
    EXPECT_EQ(asked.default_button, Answer::No);
    EXPECT_TRUE(asked.text.contains(data_file_path(dir, DataFile::Scores))) << asked.text.toStdString();
    EXPECT_FALSE(asked.text.contains(data_file_path(dir, DataFile::Picks))) << asked.text.toStdString();
    EXPECT_EQ(files_of(dir), theirs);
    EXPECT_EQ(fx.s.users[0], "Mine");

    // Yes: the season is read again, with the other program's score, and the next Save
    // writes over nothing it did not read.
    fx.hp.messages.shown.clear();
    fx.hp.messages.answers = {Answer::Yes};
    EXPECT_FALSE(fx.w->save_files());
    EXPECT_EQ(fx.hp.messages.shown.size(), 1u);
    EXPECT_EQ(files_of(dir), theirs);
    EXPECT_EQ(fx.s.scores(1, 5), 99);
    EXPECT_NE(fx.s.users[0], "Mine");
    EXPECT_EQ(fx.s.cur_screen, -1);
    fx.hp.messages.shown.clear();
    ASSERT_TRUE(fx.w->save_files());
    EXPECT_TRUE(fx.hp.messages.shown.empty());
    EXPECT_EQ(files_of(dir), theirs);
}
