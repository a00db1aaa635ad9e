#pragma once
// Alt+letter keys for a group of buttons or menu items: each text gets a letter of its own,
// underlined (the first letter of one of its words that no other text of the group has
// taken, else any letter not taken). A text that already has one keeps it.

#include <QList>
#include <QString>
#include <QStringList>

class QAbstractButton;

namespace o97 {

// The texts with their letters marked ("&Print", "Pre&view"); `taken` holds letters the
// group cannot use (those of the window's other keys).
QStringList with_mnemonics(const QStringList& texts, const QString& taken = {});
// Marks the buttons' texts so (a screen reader still hears the words, and the key).
void give_mnemonics(const QList<QAbstractButton*>& buttons, const QString& taken = {});

}  // namespace o97
