// The help topics: the topic the Help menu chooses for every screen, where a topic's file
// is found, and the twelve topics shipped with the program.

#include "common/support.h"
#include "data/season_dir.h"
#include "help/help_topics.h"
#include "help/rtf_reader.h"
#include "season/bundled.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>
#include <gtest/gtest.h>

using namespace o97;

TEST(HelpTopics, TheTopicOfEveryScreen) {
    const struct {
        int screen;  // the only panel visible; -1 none
        int topic;
        const char* file;
    } cases[] = {{0, 0, "spread.rtf"},   {1, 1, "stand.rtf"},     {2, 2, "scores.rtf"},    {3, 3, "ratings.rtf"},
                 {4, 4, "matchups.rtf"}, {5, 5, "pwrpicks.rtf"},  {6, 6, "entpicks.rtf"},  {7, 7, "plrpicks.rtf"},
                 {8, 8, "monday.rtf"},   {9, 9, "week.rtf"},      {11, 10, "manager.rtf"}, {-1, 11, "theory.rtf"},
                 {10, 11, "theory.rtf"}, {12, 11, "theory.rtf"}};
    for (const auto& c : cases) {
        const int topic = help_topic_for([&](int n) { return n == c.screen; });
        EXPECT_EQ(topic, c.topic) << "screen " << c.screen;
        EXPECT_STREQ(help_topics()[topic].file, c.file) << "screen " << c.screen;
    }
    // Two panels visible: the first in the menu's order.
    EXPECT_EQ(help_topic_for([](int n) { return n == 11 || n == 5; }), 5);
}

TEST(HelpTopics, AFileInTheDirectoryWinsOverTheBundledCopy) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    EXPECT_EQ(help_topic_path(dir.path(), 8), QStringLiteral(":/help/monday.rtf"));
    QFile own(QDir(dir.path()).filePath(QStringLiteral("monday.rtf")));
    ASSERT_TRUE(own.open(QIODevice::WriteOnly));
    own.close();
    EXPECT_EQ(help_topic_path(dir.path(), 8), own.fileName());
    for (int unknown : {-1, 12, 99}) EXPECT_TRUE(help_topic_path(dir.path(), unknown).isEmpty()) << unknown;
}

TEST(HelpTopics, ANewSeasonDirectoryReceivesTheTopics) {
    init_bundled_resources();
    QTemporaryDir tmp;
    const QString fresh = tmp.filePath(QStringLiteral("fresh"));
    QString error;
    ASSERT_EQ(prepare_season_dir(fresh, &error), fresh) << error.toStdString();
    for (const HelpTopic& t : help_topics()) {
        const QString copy = QDir(fresh).filePath(QString::fromLatin1(t.file));
        EXPECT_EQ(testing_support::file_bytes(copy), testing_support::file_bytes(kBundledHelpDir + "/" + t.file)) << t.file;
        EXPECT_TRUE(QFile::permissions(copy) & QFile::WriteOwner) << t.file;  // the pool master may edit it
    }
}

TEST(HelpTopics, EveryShippedTopicLoadsWithItsHeading) {
    init_bundled_resources();
    const char* headings[] = {"Teams Against the Spread", "Standings",          "Scores and Odds",
                              "Power Rankings",           "Matchups",           "Power Picks",
                              "Entering Your Pool Picks", "Player Summaries",   "Monday Matchups",
                              "Weekly Summaries",         "Managing the Pool",  "Handicapping Tips"};
    for (const HelpTopic& t : help_topics()) {
        const QString path = kBundledHelpDir + "/" + t.file;
        // The bundled copy is the file of the source tree.
        EXPECT_EQ(testing_support::file_bytes(path),
                  testing_support::file_bytes(testing_support::source_dir() + "/help/topics/" + t.file))
            << t.file;
        QTextDocument doc;
        ASSERT_TRUE(load_rtf_file(path, &doc)) << t.file;
        const QTextBlock head = doc.firstBlock();
        EXPECT_EQ(head.text(), QString::fromLatin1(headings[t.number])) << t.file;
        EXPECT_EQ(head.blockFormat().alignment(), Qt::AlignHCenter) << t.file;
        EXPECT_EQ(head.begin().fragment().charFormat().fontWeight(), QFont::Bold) << t.file;
        EXPECT_GE(doc.blockCount(), 5) << t.file;
        // Short paragraphs, with some bold and some italic text among them.
        bool bold = false, italic = false;
        for (QTextBlock b = head.next(); b.isValid(); b = b.next()) {
            EXPECT_LT(b.text().size(), 700) << t.file << ": " << b.text().left(40).toStdString();
            for (auto it = b.begin(); !it.atEnd(); ++it) {
                bold |= it.fragment().charFormat().fontWeight() == QFont::Bold;
                italic |= it.fragment().charFormat().fontItalic();
            }
        }
        EXPECT_TRUE(bold && italic) << t.file;
        EXPECT_FALSE(doc.toPlainText().contains(QLatin1Char('\\'))) << t.file;  // no RTF left unread
    }
}
