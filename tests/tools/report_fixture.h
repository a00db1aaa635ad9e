#pragma once
// The report and makepool tools end to end: a copy of the bundled 1997 season or a
// directory for a made-up pool, the tools run on it, and the same pool made in memory.

#include "common/support.h"
#include "common/tools.h"

#include "data/season.h"
#include "tools/makepool/pool_gen.h"

#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace o97::reportfix {

using testing_support::block;
using testing_support::bundled_files_dir;
using testing_support::file_bytes;
using testing_support::report_tool;
using testing_support::run_program;
using testing_support::ToolRun;

// The report tool with a start-up date after the season (--today 1998-01-15) before args.
ToolRun report(const QStringList& args);
// The pool generator.
ToolRun makepool(const QStringList& args);

// A copy of the bundled season's data files in dir_, so that a tool runs on a directory
// of its own.
class BundledCopy : public ::testing::Test {
protected:
    void SetUp() override;
    QTemporaryDir dir_;
};

// pool_: a directory for the pool generator to write (not made yet) inside dir_.
class PoolDir : public ::testing::Test {
protected:
    void SetUp() override;
    QTemporaryDir dir_;
    QString pool_;
};

// Ink within a quarter inch of the paper's edge on any sheet of a PDF, read from its
// pages drawn at 144 dpi in grey: the number of dark pixels found there (0 when every
// mark keeps clear of the edge), -1 when the file cannot be drawn.
int ink_near_edge(const QString& pdf);

// The generator's options for every week.
poolgen::Options all_weeks(unsigned seed, int players, double paid_rate);
// The 1997 season in memory with the made-up pool o, "Week 01" selected, as the generator
// writes it over the bundled season.
Season pool_in_memory(const poolgen::Options& o);

}  // namespace o97::reportfix
