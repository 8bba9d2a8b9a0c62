#include "screens/qt/backup_window.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QVBoxLayout>
#include "platform/qt/qt_texts.h"

namespace pg {

BackupWindow::BackupWindow(BackupForm& form, QWidget* owner)
    : GameWindow(form, owner, Qt::Dialog), backup_(form) {
  setFixedSize(640, 320);
  auto* layout = new QVBoxLayout(this);

  auto* title = Worded(new QLabel(this), QtText("BackupWindow", "バックアップから再開"));
  title->setObjectName(QStringLiteral("lblTitle"));
  title->setAlignment(Qt::AlignCenter);
  layout->addWidget(title);

  list_ = new PickList(QStringLiteral("lstBackup"), this,
                       [this](int row) { Forward([this, row] { backup_.ClickLine(row); }); });
  SetSpoken(*list_, QtText("BackupWindow", "バックアップ"));
  layout->addWidget(list_, 1);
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
}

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
  list_->setVisible(view.note.empty());
  note_->setText(QString::fromStdString(view.note));
  note_->setVisible(!view.note.empty());
  restore_->setEnabled(view.selection >= 0);
}

}  // namespace pg
