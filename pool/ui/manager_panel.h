#pragma once
// The panel of "Manage the Pool" (manager_win), its pop-up print menu PoolPrint and backup
// panel backup_pnl, and the main window's password panel password_pnl. The panel forwards
// every event to the window-free PoolManager and draws the state it keeps.

#include "platform/ui/panel.h"
#include "pool/manager.h"

#include <QFrame>
#include <QPointer>

class QCheckBox;
class QComboBox;
class QFileSystemModel;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTreeView;

namespace o97 {

class PictureButton;

class ManagerPanel : public ScreenPanel {
public:
    ManagerPanel(ScreenHost& host, QWidget* parent);
    ~ManagerPanel() override;

    void fill(const ScreenView&) override {}
    bool runs_itself() const override { return true; }
    void run() override { man_.show_man(); }
    void open() override { man_.open(); }

    PoolManager& manager() { return man_; }
    QWidget* password_panel() const;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void build_password_panel();
    void build_print_menu();
    void build_backup_panel();
    void refresh();
    void apply_focus();
    void place_password_panel();
    void attach_dir_model();
    void show_dir_tree(const QString& root, const QString& dir);

    PoolManager man_;
    bool refreshing_ = false;

    PictureButton* cmd_password_ = nullptr;  // SSCommand1
    PictureButton* cmd_print_ = nullptr;     // SSCommand4
    PictureButton* cmd_backup_ = nullptr;    // SSCommand2
    QComboBox* entrypaid_ = nullptr;
    QComboBox* changename_ = nullptr;
    QComboBox* unlockentry_ = nullptr;
    QGroupBox* unlock_panel_ = nullptr;    // SSPanel6
    int entrypaid_rev_ = 0, changename_rev_ = 0, unlockentry_rev_ = 0;  // texts drawn
    QLineEdit* fee_ = nullptr;
    QComboBox* setday_ = nullptr;
    QCheckBox* lockentry_ = nullptr;
    QCheckBox* lockscores_ = nullptr;
    QCheckBox* batch_ = nullptr;
    QComboBox* replay_ = nullptr;        // PoolMan_replay
    QLabel* replay_status_ = nullptr;    // what the replay file holds

    QFrame* print_ = nullptr;  // PoolPrint
    QCheckBox* print_unpaid_ = nullptr;
    QCheckBox* print_blank_ = nullptr;

    QFrame* backup_ = nullptr;  // backup_pnl
    QLineEdit* backup_info_ = nullptr;  // the path box: shows the chosen directory, takes a typed one
    QTreeView* dir_ = nullptr;  // Dir1
    QFileSystemModel* dir_model_ = nullptr;
    QComboBox* drive_ = nullptr;  // Drive1
    QString tree_root_;
    bool selecting_dir_ = false;
    bool scroll_to_chosen_ = false;  // the directory chosen by the program is kept in view

    QPointer<QFrame> password_;  // password_pnl, on the main window (which may delete it first)
    QLabel* password_caption_ = nullptr;
    QLineEdit* password_txt_ = nullptr;
    QPushButton* password_enter_ = nullptr;
    bool password_had_keys_ = false;  // the log-in panel closed with the keys in it
};

}  // namespace o97
