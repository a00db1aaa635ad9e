#include "help/help_topics.h"

#include <QDir>
#include <QFileInfo>

namespace o97 {

const std::array<HelpTopic, kHelpTopicCount>& help_topics() {
    static const std::array<HelpTopic, kHelpTopicCount> kTopics = {{
        {0, "vs Spread", "spread.rtf", 0},
        {1, "Standings", "stand.rtf", 1},
        {2, "Scores", "scores.rtf", 2},
        {3, "Rankings", "ratings.rtf", 3},
        {4, "Matchups", "matchups.rtf", 4},
        {5, "Picks", "pwrpicks.rtf", 5},
        {6, "Enter", "entpicks.rtf", 6},
        {7, "Week", "plrpicks.rtf", 7},
        {8, "Monday", "monday.rtf", 8},
        {9, "Season", "week.rtf", 9},
        {10, "Pool Master", "manager.rtf", 11},
        {11, "Tips", "theory.rtf", -1},
    }};
    return kTopics;
}

int help_topic_for(const std::function<bool(int screen)>& panel_visible) {
    for (const HelpTopic& t : help_topics())
        if (t.screen >= 0 && panel_visible(t.screen)) return t.number;
    return kTipsTopic;
}

QString help_topic_path(const QString& help_dir, int topic) {
    if (topic < 0 || topic >= kHelpTopicCount) return {};
    const QString name = QString::fromLatin1(help_topics()[topic].file);
    const QString own = QDir(help_dir).filePath(name);
    if (!help_dir.isEmpty() && QFileInfo::exists(own)) return own;
    return kBundledHelpDir + QLatin1Char('/') + name;
}

}  // namespace o97
