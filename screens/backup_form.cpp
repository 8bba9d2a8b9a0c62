#include "screens/backup_form.h"

#include <QCoreApplication>
#include <stdexcept>

#include "core/farm_history.h"

namespace pg {
namespace {

QString Tr(const char* text) {
  return QCoreApplication::translate("BackupForm", text);
}

QString WhenText(const FarmState& farm) {
  return Tr("%1年%2月第%3週").arg(farm.Year).arg(farm.Week / 4 + 1).arg(farm.Week % 4 + 1);
}

QString NameText(const Backup& backup) {
  return backup.year ? Tr("%1年目の初め").arg(*backup.year) : Tr("再開する前の牧場");
}

}  // namespace

std::string BackupLine(const Backup& backup) {
  const SavedFarm* saved = backup.Farm();
  if (saved == nullptr)
    return Tr("%1　（壊れていて使えません）").arg(NameText(backup)).toStdString();
  return Tr("%1　%2　資金 %3万円　%4頭　G1 %5/23")
      .arg(NameText(backup), WhenText(saved->farm))
      .arg(saved->farm.Money)
      .arg(saved->horses.size())
      .arg(ChecklistCount(saved->farm.G1Flags))
      .toStdString();
}

void BackupForm::Activate() {
  view = {};
  backups_ = ListBackups(game_.platform.files, game_.platform.paths);
  for (const Backup& backup : backups_) view.lines.push_back(BackupLine(backup));
  if (backups_.empty()) {
    view.note =
        Tr("まだバックアップがありません。\n年が明けるたびに、その年の初めの牧場が保存されます。")
            .toStdString();
  }
}

void BackupForm::ClickLine(int line) {
  if (line < 0 || line >= static_cast<int>(backups_.size())) return;
  view.selection = line;
}

void BackupForm::ClickRestore() {
  if (view.selection < 0 || view.selection >= static_cast<int>(backups_.size())) return;
  const Backup& backup = backups_[static_cast<std::size_t>(view.selection)];
  const SavedFarm* saved = backup.Farm();
  if (saved == nullptr) {
    game_.Notify(Tr("このバックアップは壊れているため、再開できません。").toStdString());
    return;
  }
  const bool confirmed = game_.AskOkCancel(
      Tr("%1（%2）から再開しますか？\n今の牧場は「再開する前の牧場」として残るので、元に戻せます。")
          .arg(NameText(backup), WhenText(saved->farm))
          .toStdString());
  if (!confirmed) return;
  try {
    RestoreFarm(game_.platform.files, game_.platform.paths, *saved);
  } catch (const std::runtime_error& error) {
    game_.Notify(Tr("再開できませんでした。牧場はそのままです。\n%1")
                     .arg(QString::fromStdString(error.what()))
                     .toStdString());
    return;
  }
  // The restored farm is loaded as at the start of a run, with its race entries checked.
  game_.state.WeekAdvanced = false;
  game_.Notify(Tr("%1から再開します。").arg(WhenText(saved->farm)).toStdString());
  game_.Hide(FormId::Backup);
}

void BackupForm::ClickClose() {
  game_.Hide(FormId::Backup);
}

}  // namespace pg
