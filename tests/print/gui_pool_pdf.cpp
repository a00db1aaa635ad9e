// The four pool pages of a made-up pool of 128 players, every one paid, for weeks 1 to 17,
// through the print dialog's printing (each page after its screen procedure) into one PDF
// per page; pdftotext reads every player's name back from each page.

#include "common/support.h"
#include "support_pdf.h"

#include "session/session.h"
#include "print/print_run.h"
#include "print/printer.h"
#include "tools/makepool/pool_gen.h"

#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace o97;
using o97::testing_support::pdf_text;

namespace {

// The name as a whole: "Ann" must not be read from "Ann B".
bool has_name(const QString& text, const QString& name) {
    QString pattern = QStringLiteral("(^|\\s)") + QRegularExpression::escape(name) + QStringLiteral("(?=\\s|$)");
    if (!name.contains(' ')) pattern += QStringLiteral("(?! [A-Z](\\s|$))");
    return text.contains(QRegularExpression(pattern));
}

TEST(PoolPagesPdf, EveryPlayerOnEveryPageOfEveryWeek) {
    Season s = testing_support::season_1997();
    poolgen::Options o;
    o.players = kPlayerSlots;
    o.paid_rate = 1.0;
    for (int w = 0; w < 17; ++w) o.weeks.push_back(w);
    QString error;
    ASSERT_TRUE(poolgen::make_pool(s, o, &error)) << error.toStdString();
    HeadlessPlatform hp;
    Platform p = hp.platform();
    QTemporaryDir dir;
    PdfFilesPrinter printer(dir.filePath(QStringLiteral("pool")));

    const std::vector<int> boxes{2, 3, 4, 11};
    const char* titles[] = {"NFL Monday Matchups", "Pool Season Standings", "Pool Players' Picks", "Pool Results"};
    for (int k = 0; k < 17; ++k) {
        select_week(s, k);
        const PrintOutcome out = print_pages(s, p, printer, boxes, session_shower(s, p));
        EXPECT_EQ(out.printed, boxes) << "week " << k + 1;
    }
    ASSERT_EQ(printer.files.size(), 17u * 4u);
    for (size_t f = 0; f < printer.files.size(); ++f) {
        const int week = static_cast<int>(f / 4) + 1;
        const QString text = pdf_text(printer.files[f]);
        ASSERT_FALSE(text.isEmpty()) << printer.files[f].toStdString();
        EXPECT_TRUE(text.contains(QStringLiteral("%1 - Week %2").arg(titles[f % 4]).arg(week))) << f;
        int missing = 0;
        for (int pl = 0; pl < kPlayerSlots; ++pl)
            if (!has_name(text, s.users[pl])) {
                if (++missing < 4) ADD_FAILURE() << s.users[pl].toStdString() << " not on " << titles[f % 4] << " week " << week;
            }
        EXPECT_EQ(missing, 0) << titles[f % 4] << " week " << week;
    }
}

}  // namespace
