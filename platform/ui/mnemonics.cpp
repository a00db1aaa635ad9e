/*
 * Marks Alt+letter keys greedily. Letters in `taken` and those already marked in the texts are
 * reserved first, then the remaining texts pick in list order, so an earlier text has first
 * choice. The buttons' texts go through the same routine and are written back by index.
 */
#include "platform/ui/mnemonics.h"

#include <QAbstractButton>
#include <vector>

namespace o97 {

namespace {

// Where the text's letter is marked, or -1.
int marked_at(const QString& t) {
    // The bound leaves a trailing ampersand unmarked. "Fish && &Chips" gives 9, the C.
    for (int i = 0; i + 1 < t.size(); ++i) {
        if (t[i] != QLatin1Char('&')) continue;
        if (t[i + 1] != QLatin1Char('&')) return i + 1;
        ++i;  // "&&" is an ampersand
    }
    return -1;
}

}  // namespace

QStringList with_mnemonics(const QStringList& texts, const QString& taken) {
    QString used = taken.toLower();
    for (const QString& t : texts)
        if (const int at = marked_at(t); at >= 0) used += t[at].toLower();
    // Every text a word's first letter where one is free, then the rest any free letter.
    std::vector<int> pick(texts.size(), -1);
    // For "Print" and "Preview", the first pass gives P to "Print"; "Preview" finds no free word
    // start and takes r in the second, becoming "P&review".
    for (int pass = 0; pass < 2; ++pass)
        for (int n = 0; n < texts.size(); ++n) {
            const QString& t = texts[n];
            if (pick[n] >= 0 || marked_at(t) >= 0) continue;
            for (int i = 0; i < t.size(); ++i) {
                const bool word_start = i == 0 || !t[i - 1].isLetterOrNumber();
                if (t[i].isLetterOrNumber() && (pass == 1 || word_start) && !used.contains(t[i].toLower())) {
                    pick[n] = i;
                    used += t[i].toLower();
                    break;
                }
            }
        }
    QStringList out;
    // A text with no free letter comes back unchanged.
    for (int n = 0; n < texts.size(); ++n) out << (pick[n] < 0 ? texts[n] : QString(texts[n]).insert(pick[n], QLatin1Char('&')));
    return out;
}

void give_mnemonics(const QList<QAbstractButton*>& buttons, const QString& taken) {
    QStringList texts;
    for (const QAbstractButton* b : buttons) texts << b->text();
    const QStringList marked = with_mnemonics(texts, taken);
    for (int i = 0; i < buttons.size(); ++i) {
        buttons[i]->setText(marked[i]);
    }
}

}  // namespace o97
