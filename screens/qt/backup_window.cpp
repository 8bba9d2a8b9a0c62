/*
 * Builds the backup dialog's widgets and hands every player action to the BackupForm through
 * Forward; Refresh then copies the form's view back into the widgets. Picking a line only selects
 * it, while activating a line selects it and restores from it in one step. When the view carries a
 * note, the note takes the list's place, and the restore button is usable only while some line is
 * selected. Escape, the close button and closing the window all end in the form's ClickClose.
 */
#include "screens/qt/backup_window.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QVBoxLayout>
#include "platform/qt/qt_texts.h"
#include "platform/qt/tool_tips.h"

namespace pg {

namespace {

// What each figure and control of the window means, on its tooltip.
void TipControls(QWidget& window) {
  SetTip(window, "lblTitle",
         {QtText("BackupWindow", "毎年の初めに作られる牧場の写しです。"), "backups"});
  SetTip(
      window, "lstBackup",
      {QtText(
           "BackupWindow",
           "再開できるバックアップです。選んで「再開」を押すと、その時点から牧場をやり直します。"),
       "backups"});
  SetTip(window, "lblNote",
         {QtText("BackupWindow", "選んだバックアップについて知らせます。"), "backups"});
  SetTip(
      window, "cmdRestore",
      {QtText("BackupWindow",
              "選んだバックアップから再開します。今の牧場も「再開する前の牧場」として残ります。"),
       "backups"});
  SetTip(window, "cmdClose", {QtText("BackupWindow", "何もせずに閉じます。"), "backups"});
}

}  // namespace

BackupWindow::BackupWindow(BackupForm& form, QWidget* owner)
    : GameWindow(form, owner, Qt::Dialog), backup_(form) {
  // Wide enough for a replaced farm's line, which carries the date and time of its restore.
  setFixedSize(780, 320);
  auto* layout = new QVBoxLayout(this);

  auto* title = Worded(new QLabel(this), QtText("BackupWindow", "バックアップから再開"));
  title->setObjectName(QStringLiteral("lblTitle"));
  title->setAlignment(Qt::AlignCenter);
  layout->addWidget(title);

  // The list reports only the row picked. The form keeps the selection, and Refresh writes it back
  // into the list.
  list_ = new PickList(QStringLiteral("lstBackup"), this,
                       [this](int row) { Forward([this, row] { backup_.ClickLine(row); }); });
  SetSpoken(*list_, QtText("BackupWindow", "バックアップ"));
  layout->addWidget(list_, 1);
  // Activating a line first selects that row, so ClickRestore acts on it even when a different
  // line was selected before.
  connect(list_, &QListWidget::itemActivated, this, [this](QListWidgetItem* item) {
    const int row = list_->row(item);
    Forward([this, row] {
      backup_.ClickLine(row);
      backup_.ClickRestore();
    });
  });

  note_ = new QLabel(this);
  note_->setObjectName(QStringLiteral("lblNote"));
  note_->setAlignment(Qt::AlignCenter);
  note_->setWordWrap(true);
  layout->addWidget(note_, 1);

  auto* buttons = new QHBoxLayout;
  restore_ = Worded(new QPushButton(this), QtText("BackupWindow", "再開"));
  restore_->setObjectName(QStringLiteral("cmdRestore"));
  connect(restore_, &QPushButton::clicked, this,
          [this] { Forward([this] { backup_.ClickRestore(); }); });
  auto* close = Worded(new QPushButton(this), QtText("BackupWindow", "閉じる"));
  close->setObjectName(QStringLiteral("cmdClose"));
  close->setDefault(true);
  connect(close, &QPushButton::clicked, this,
          [this] { Forward([this] { backup_.ClickClose(); }); });
  buttons->addStretch();
  buttons->addWidget(restore_);
  buttons->addWidget(close);
  buttons->addStretch();
  layout->addLayout(buttons);
  TipControls(*this);
}

// Escape becomes the form's close, the same as the close button. Every other key keeps
// GameWindow's handling.
void BackupWindow::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) {
    Forward([this] { backup_.ClickClose(); });
    return;
  }
  GameWindow::keyPressEvent(event);
}

void BackupWindow::Refresh() {
  const BackupView& view = backup_.view;
  list_->Show(view.lines, view.selection);
  // The list and the note share the dialog's middle: a non-empty note hides the list, and an empty
  // one hides the note.
  list_->setVisible(view.note.empty());
  note_->setText(QString::fromStdString(view.note));
  note_->setVisible(!view.note.empty());
  // A selection of -1 means no backup is chosen, so there is nothing to restore from.
  restore_->setEnabled(view.selection >= 0);
}

}  // namespace pg
