// The Manage the Pool screen in the main window (offscreen): the toolbar button through
// the password panel, the keys and clicks the panel forwards, the week selector's re-run,
// the pop-up panels and the accessible names of every control.

#include "support_pool.h"

#include "common/ui/window.h"

#include "data/password.h"
#include "data/replay.h"
#include "mainwin/ui/main_window.h"
#include "pool/manager.h"
#include "pool/players.h"
#include "pool/ui/manager_panel.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QAbstractItemView>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QDir>
#include <QTemporaryDir>
#include <QThread>
#include <QTreeView>
#include <gtest/gtest.h>

using namespace o97;

namespace {

struct Window : testing_support::WindowFixture {
    QTemporaryDir app;
    explicit Window(const QString& password = QStringLiteral("none")) {
        s.app_path = app.path();
        hp.clock.date = QDate(1997, 7, 1);
        for (const char* n : {"Ann", "Bob"}) poolfix::add_player(s, n);
        poolfix::Entry e;
        e.paid = false;
        poolfix::enter(s, 0, 4, e);
        poolfix::enter(s, 1, 2, e);
        set_password(s, password);
        open();
        build_entry_screens();
    }
    ManagerPanel* panel() const { return dynamic_cast<ManagerPanel*>(w->panel(kManagerScreen)); }
    template <typename T>
    T* find(const char* name) const {
        T* x = w->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(x, nullptr) << name;
        return x;
    }
    void click(QWidget* wd) {
        const QPointF at(wd->width() / 2.0, wd->height() / 2.0);
        QMouseEvent press(QEvent::MouseButtonPress, at, wd->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QMouseEvent release(QEvent::MouseButtonRelease, at, wd->mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                            Qt::NoModifier);
        QApplication::sendEvent(wd, &press);
        QApplication::sendEvent(wd, &release);
    }
    void key(QWidget* wd, int k, const QString& text = QString()) {
        QKeyEvent press(QEvent::KeyPress, k, Qt::NoModifier, text);
        QApplication::sendEvent(wd, &press);
    }
    void type(QWidget* wd, const QString& text) {
        for (QChar c : text) key(wd, Qt::Key_unknown, QString(c));
    }
    QStringList messages() const {
        QStringList t;
        for (const auto& m : hp.messages.shown) t << m.text;
        return t;
    }
};

}  // namespace

TEST(ManagerPanel, ToolbarButtonLogsInThroughThePasswordPanel) {
    Window win(QStringLiteral("pw"));
    QWidget* pnl = win.find<QWidget>("password_pnl");
    EXPECT_FALSE(pnl->isVisible());
    win.click(win.find<QWidget>("manager_sel"));
    ASSERT_TRUE(pnl->isVisible());
    EXPECT_EQ(win.find<QLabel>("password_caption")->text(), QString(63, ' ') + "Enter Your Password");
    auto* box = win.find<QLineEdit>("password_txt");
    EXPECT_EQ(box->text(), " ");
    EXPECT_EQ(box->selectedText(), " ");
    EXPECT_EQ(box->maxLength(), 8);

    // A wrong password by the Enter key: the panel closes, nothing else happens.
    win.type(box, "Pw");
    EXPECT_EQ(box->text(), "Pw");
    EXPECT_EQ(box->echoMode(), QLineEdit::Password);
    win.key(box, Qt::Key_Return);
    EXPECT_FALSE(pnl->isVisible());
    EXPECT_FALSE(win.panel()->isVisible());
    EXPECT_TRUE(win.hp.messages.shown.empty());
    EXPECT_EQ(win.s.cur_screen, -1);

    // The right one by the button.
    win.click(win.find<QWidget>("manager_sel"));
    win.type(box, "pw");
    win.click(win.find<QWidget>("passwordenter_btn"));
    EXPECT_FALSE(pnl->isVisible());
    EXPECT_TRUE(win.panel()->isVisible());
    EXPECT_EQ(win.s.cur_screen, kManagerScreen);
    EXPECT_TRUE(win.find<QWidget>("manager_hlt")->isVisible());
    auto* scores = win.find<QCheckBox>("PoolMan_lockscores");
    EXPECT_TRUE(scores->isChecked());
    EXPECT_TRUE(scores->isEnabled());

    // The "Enter" button's second handler: Escape on it applies the locks and closes.
    win.click(win.find<QWidget>("SSCommand1"));
    ASSERT_TRUE(pnl->isVisible());
    EXPECT_EQ(box->text(), "    ");
    win.key(win.find<QWidget>("passwordenter_btn"), Qt::Key_Escape);
    EXPECT_FALSE(pnl->isVisible());
}

// The Replay list forwards its choice and shows what the replay file then holds.
TEST(ManagerPanel, ReplayListStartsTheReplayBehindThePassword) {
    Window win(QStringLiteral("pw"));
    win.hp.clock.date = QDate(2026, 12, 20);
    win.click(win.find<QWidget>("manager_sel"));
    win.type(win.find<QLineEdit>("password_txt"), "pw");
    win.click(win.find<QWidget>("passwordenter_btn"));
    ASSERT_TRUE(win.panel()->isVisible());
    win.hp.messages.shown.clear();  // the deadline question of the week, long passed
    auto* list = win.find<QComboBox>("PoolMan_replay");
    auto* status = win.find<QLabel>("replay_status");
    EXPECT_TRUE(list->isEnabled());
    EXPECT_EQ(list->currentText(), "Off");
    EXPECT_EQ(status->text(), "No replay: today's date");
    win.hp.messages.answers = {Answer::OK};
    list->setCurrentIndex(4);
    emit list->activated(4);
    EXPECT_EQ(win.hp.messages.shown.size(), 1u);
    ASSERT_TRUE(read_replay_file(win.app.path()).replay);
    EXPECT_EQ(read_replay_file(win.app.path()).replay->week, 5);
    EXPECT_EQ(list->currentText(), "Week 05");
    EXPECT_TRUE(status->text().startsWith("Week 05, today ")) << status->text().toStdString();
    // Cancel puts the list back on what the file holds.
    win.hp.messages.answers = {Answer::Cancel};
    list->setCurrentIndex(0);
    emit list->activated(0);
    EXPECT_EQ(list->currentText(), "Week 05");
    EXPECT_TRUE(read_replay_file(win.app.path()).replay);
}

// The password panel lies over every screen shown while it is up, also when the screen is
// redrawn by a click on it: its box, which keeps the keys, is never hidden.
TEST(ManagerPanel, PasswordPanelStaysOverTheScreensShownUnderIt) {
    Window win(QStringLiteral("pw"));
    QWidget* pnl = win.find<QWidget>("password_pnl");
    win.w->week_selected(4);
    win.click(win.find<QWidget>("manager_sel"));
    ASSERT_TRUE(pnl->isVisible());
    QWidget* client = pnl->parentWidget();
    const auto on_top = [&] {
        const QWidget* at = client->childAt(pnl->geometry().center());
        return at && (at == pnl || pnl->isAncestorOf(at));
    };
    for (const char* button : {"enter_sel", "score_sel", "week_sel", "spread_sel"}) {
        SCOPED_TRACE(button);
        win.click(win.find<QWidget>(button));
        EXPECT_TRUE(pnl->isVisible());
        EXPECT_TRUE(on_top());
    }
    // The entry screen redraws itself on every click into it.
    win.click(win.find<QWidget>("enter_sel"));
    win.click(win.find<QWidget>("join_btn"));
    EXPECT_TRUE(on_top());
    win.click(win.find<QWidget>("passwordok_btn"));
    EXPECT_FALSE(pnl->isVisible());
}

TEST(ManagerPanel, WeekSelectorRerunsTheScreen) {
    Window win;
    win.click(win.find<QWidget>("manager_sel"));  // no password: straight to the screen
    ASSERT_TRUE(win.panel()->isVisible());
    auto* paid = win.find<QComboBox>("PoolMan_entrypaid");
    auto* lockscores = win.find<QCheckBox>("PoolMan_lockscores");
    EXPECT_FALSE(lockscores->isEnabled());
    win.w->week_selected(4);
    EXPECT_TRUE(win.panel()->isVisible());
    ASSERT_EQ(paid->count(), 1);
    EXPECT_EQ(paid->itemText(0), "Ann");
    EXPECT_EQ(paid->currentText(), "Unpaid entries");
    win.w->week_selected(2);
    EXPECT_EQ(paid->itemText(0), "Bob");
    win.w->week_selected(0);
    EXPECT_EQ(paid->count(), 0);
    EXPECT_EQ(paid->currentText(), "No unpaid entries");
    EXPECT_EQ(win.find<QComboBox>("PoolMan_setday")->currentText(), "Friday");
    EXPECT_EQ(win.find<QLineEdit>("entryfee_txt")->text(), "5");
}

TEST(ManagerPanel, ListsFeeAndPopUpPanels) {
    Window win;
    win.w->week_selected(4);
    win.click(win.find<QWidget>("manager_sel"));

    // Choosing in the paid list, renaming by the Enter key in the name list.
    auto* paid = win.find<QComboBox>("PoolMan_entrypaid");
    emit paid->activated(0);
    EXPECT_EQ(win.messages().back(), "Mark Ann's entry paid?");
    EXPECT_EQ(paid->currentText(), "No unpaid entries");
    auto* names = win.find<QComboBox>("PoolMan_changename");
    emit names->activated(names->findText("Bob"));
    EXPECT_EQ(names->currentText(), "Bob");
    names->lineEdit()->setText("Rob");
    // The keyboard's keys reach the combo box, which hands them to its text line itself.
    win.key(names, Qt::Key_Return);
    EXPECT_EQ(win.messages().back(), "Change Bob to Rob?");
    EXPECT_EQ(win.s.users[1], "Rob");
    EXPECT_EQ(names->currentText(), "Change a name");
    EXPECT_NE(names->findText("Rob"), -1);

    // Typing a letter into the fee box.
    auto* fee = win.find<QLineEdit>("entryfee_txt");
    fee->selectAll();
    win.type(fee, "x");
    EXPECT_EQ(win.messages().back(), "Numbers only, please!");
    EXPECT_EQ(fee->selectedText(), "x");
    fee->selectAll();
    win.type(fee, "8");
    win.key(fee, Qt::Key_Return);
    EXPECT_EQ(win.s.pool[4][pool_cell::fee], TaggedValue::dbl(8));

    // The print menu.
    win.click(win.find<QWidget>("SSCommand4"));
    auto* menu = win.find<QWidget>("PoolPrint");
    EXPECT_TRUE(menu->isVisible());
    win.click(win.find<QWidget>("poolprint_btn"));
    EXPECT_EQ(win.messages().back(), "No Items Selected!");
    win.click(win.find<QWidget>("poolprintcncl_btn"));
    EXPECT_FALSE(menu->isVisible());

    // The backup panel opens on the program's directory.
    win.hp.volumes.list = {{"Root (/)", "/"}};
    win.click(win.find<QWidget>("SSCommand2"));
    EXPECT_TRUE(win.find<QWidget>("backup_pnl")->isVisible());
    EXPECT_EQ(win.find<QLineEdit>("backup_info")->text(), win.app.path());
    EXPECT_EQ(win.find<QComboBox>("Drive1")->currentText(), "Root (/)");
    win.click(win.find<QWidget>("backup_btn(1)"));
    EXPECT_FALSE(win.find<QWidget>("backup_pnl")->isVisible());
}

// A click on the text of the paid list and of the rename list opens the list, as a click
// on the week selector's text does; once a name is chosen for a rename, a click in its text
// line places the cursor for typing instead.
TEST(ManagerPanel, AClickOnAListsTextOpensIt) {
    Window win;
    win.w->week_selected(4);
    win.click(win.find<QWidget>("manager_sel"));
    auto* paid = win.find<QComboBox>("PoolMan_entrypaid");
    auto* names = win.find<QComboBox>("PoolMan_changename");
    for (QComboBox* c : {paid, names}) {
        SCOPED_TRACE(c->objectName().toStdString());
        ASSERT_FALSE(c->view()->isVisible());
        win.click(c->lineEdit());
        EXPECT_TRUE(c->view()->isVisible());
        c->hidePopup();
        EXPECT_TRUE(win.messages().isEmpty());  // opening chooses nothing
    }
    emit names->activated(names->findText("Bob"));
    win.click(names->lineEdit());
    EXPECT_FALSE(names->view()->isVisible());
    EXPECT_EQ(names->currentText(), "Bob");
}

TEST(ManagerPanel, EveryControlHasAnAccessibleName) {
    Window win;
    win.click(win.find<QWidget>("manager_sel"));
    QList<QWidget*> controls;
    for (QWidget* root : {static_cast<QWidget*>(win.panel()), win.panel()->password_panel()})
        for (QWidget* c : root->findChildren<QWidget*>())
            if (qobject_cast<QAbstractButton*>(c) || qobject_cast<QComboBox*>(c) || qobject_cast<QTreeView*>(c) ||
                (qobject_cast<QLineEdit*>(c) && !qobject_cast<QComboBox*>(c->parentWidget())) ||
                c->objectName() == "backup_info")
                controls << c;
    EXPECT_GE(controls.size(), 20);
    for (QWidget* c : controls) {
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(c);
        ASSERT_NE(a, nullptr);
        EXPECT_FALSE(a->text(QAccessible::Name).trimmed().isEmpty()) << c->objectName().toStdString();
    }
}

TEST(ManagerPanel, LeavingAFeeThatIsNoNumberPutsTheFocusBack) {
    Window win;
    win.w->activateWindow();
    for (int i = 0; i < 50 && !win.w->isActiveWindow(); ++i) QApplication::processEvents();
    ASSERT_TRUE(win.w->isActiveWindow());
    win.click(win.find<QWidget>("manager_sel"));
    auto* fee = win.find<QLineEdit>("entryfee_txt");
    fee->setFocus(Qt::MouseFocusReason);
    QApplication::processEvents();
    ASSERT_TRUE(fee->hasFocus());
    fee->selectAll();
    win.type(fee, "z");
    EXPECT_EQ(win.messages(), QStringList{"Numbers only, please!"});
    auto* day = win.find<QWidget>("PoolMan_setday");
    day->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    EXPECT_EQ(win.messages(), (QStringList{"Numbers only, please!", "Numbers only, please!"}));
    EXPECT_TRUE(fee->hasFocus());
    EXPECT_EQ(fee->selectedText(), "z");
    // A number leaves quietly.
    fee->selectAll();
    win.type(fee, "6");
    day->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    EXPECT_TRUE(day->hasFocus());
    EXPECT_EQ(win.messages().size(), 2);
    EXPECT_EQ(win.s.pool[win.s.cur_week][pool_cell::fee], TaggedValue::dbl(6));
}

TEST(ManagerPanel, ANameBeingTypedSurvivesOtherChanges) {
    Window win;
    win.click(win.find<QWidget>("manager_sel"));
    auto* names = win.find<QComboBox>("PoolMan_changename");
    names->lineEdit()->selectAll();
    win.type(names->lineEdit(), "Newname");
    win.click(win.find<QWidget>("PoolMan_lockentryscreen"));  // any redraw of the screen
    auto* fee = win.find<QLineEdit>("entryfee_txt");
    fee->selectAll();
    win.type(fee, "4");
    EXPECT_EQ(names->currentText(), "Newname");
}

namespace {

// The backup panel's tree over a long list of folders: a click at the top, in the middle
// and at the bottom of the list highlights the folder clicked, which is the one chosen,
// and the list does not move under the pointer.
TEST(ManagerPanel, BackupTreeHighlightsTheFolderClicked) {
    Window win;
    QTemporaryDir drive;
    for (int i = 0; i < 80; ++i) ASSERT_TRUE(QDir(drive.path()).mkdir(QStringLiteral("folder %1").arg(i, 2, 10, QChar('0'))));
    win.hp.volumes.list = {{"Drive", drive.path()}};
    win.click(win.find<QWidget>("manager_sel"));
    win.click(win.find<QWidget>("SSCommand2"));
    auto* tree = win.find<QTreeView>("Dir1");
    auto* info = win.find<QLineEdit>("backup_info");
    auto* drives = win.find<QComboBox>("Drive1");
    drives->setCurrentIndex(0);
    emit drives->activated(0);
    const auto* model = tree->model();
    for (int i = 0; i < 500 && model->rowCount(tree->rootIndex()) < 80; ++i) {
        QApplication::processEvents();
        QThread::msleep(2);
    }
    ASSERT_EQ(model->rowCount(tree->rootIndex()), 80);
    QApplication::processEvents();

    QWidget* vp = tree->viewport();
    auto click_at = [&](int y) {
        const QPoint at(30, y);
        const QModelIndex under = tree->indexAt(at);
        EXPECT_TRUE(under.isValid()) << y;
        QMouseEvent press(QEvent::MouseButtonPress, at, vp->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QMouseEvent release(QEvent::MouseButtonRelease, at, vp->mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                            Qt::NoModifier);
        QApplication::sendEvent(vp, &press);
        QApplication::sendEvent(vp, &release);
        QApplication::processEvents();
        const QString name = under.data().toString();
        EXPECT_EQ(tree->currentIndex(), under) << name.toStdString();
        const QModelIndexList selected = tree->selectionModel()->selectedRows();
        ASSERT_EQ(selected.size(), 1) << name.toStdString();
        EXPECT_EQ(selected[0], under) << name.toStdString();
        EXPECT_EQ(tree->indexAt(at), under) << "the list moved under " << name.toStdString();
        EXPECT_EQ(info->text(), QDir(drive.path()).filePath(name));
    };
    const int h = vp->height();
    click_at(3);          // the top
    click_at(h / 2);      // the middle
    click_at(h - 4);      // the bottom
    tree->scrollToBottom();
    QApplication::processEvents();
    click_at(tree->visualRect(model->index(79, 0, tree->rootIndex())).center().y());  // the last folder
    EXPECT_EQ(info->text(), QDir(drive.path()).filePath("folder 79"));
    click_at(3);
}

}  // namespace

// The password box is masked before the first typed character reaches it, so no character
// is ever shown (or told to a screen reader) in clear; "none", shown before any typing,
// stays in clear when the box is clicked, never masked as if it were a password.
TEST(ManagerPanel, PasswordBoxMaskedFromTheFirstKey) {
    Window win;
    win.click(win.find<QWidget>("manager_sel"));
    ASSERT_TRUE(win.panel()->isVisible());
    win.click(win.find<QWidget>("SSCommand1"));
    auto* box = win.find<QLineEdit>("password_txt");
    ASSERT_TRUE(box->isVisible());
    EXPECT_EQ(box->text(), "none");
    EXPECT_EQ(box->echoMode(), QLineEdit::Normal);
    win.click(box);
    EXPECT_EQ(box->text(), "none");
    EXPECT_EQ(box->echoMode(), QLineEdit::Normal);
    QString shown_in_clear;
    QObject::connect(box, &QLineEdit::textChanged, box, [&](const QString& t) {
        if (box->echoMode() == QLineEdit::Normal) shown_in_clear += t;
    });
    win.type(box, "k");
    EXPECT_EQ(box->echoMode(), QLineEdit::Password);
    EXPECT_EQ(box->text(), "k");
    EXPECT_EQ(shown_in_clear, "");
}
