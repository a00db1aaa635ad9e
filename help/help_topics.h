#pragma once
// The help topics: one rich-text file per screen, chosen by the screen now shown, found in
// the season directory or, where that directory has none (a directory made before the
// program had help), in the copy built into the program.

#include <QString>
#include <array>
#include <functional>

namespace o97 {

struct HelpTopic {
    int number;           // help_topic, and the index of its tab
    const char* caption;  // the tab's caption
    const char* file;     // in the help directory
    int screen;           // the screen it explains; -1 for the tips
};

constexpr int kHelpTopicCount = 12;
constexpr int kTipsTopic = 11;

// The twelve topics in tab order.
const std::array<HelpTopic, kHelpTopicCount>& help_topics();

// The topic of the first visible panel in the Help menu's order (the panels of screens 0 to
// 9, then 11), or the tips when none of them is visible (no screen, or the team schedules).
int help_topic_for(const std::function<bool(int screen)>& panel_visible);

// The resource folder of the bundled topic files.
inline const QString kBundledHelpDir = QStringLiteral(":/help");

// The file of topic in help_dir, or the bundled copy when help_dir has no such file; empty
// for a topic number outside 0 to 11.
QString help_topic_path(const QString& help_dir, int topic);

}  // namespace o97
