/*
 * Lists the farm backups and restores a chosen one. Activate reads the backups into backups_ and
 * builds one display line each, and Retranslate rebuilds those lines from the held list without
 * reading the files again. ClickLine sets the selection; ClickRestore asks for confirmation,
 * restores, notifies and hides the form. A backup whose saved farm can't be read is listed as
 * broken and refused at restore.
 */
#include "screens/backup_form.h"

#include <stdexcept>

#include "core/farm_history.h"
#include "core/texts.h"

namespace pg {
namespace {

std::string WhenText(const FarmState& farm) {
  // Week counts from 0, four weeks a month: Week 5 reads as month 2, week 2.
  return Fill(Tr("BackupForm", "%1年%2月第%3週"),
              {std::to_string(farm.Year), std::to_string(farm.Week / 4 + 1),
               std::to_string(farm.Week % 4 + 1)});
}

std::string NameText(const Backup& backup) {
  // Yearly backups are named by their year; replaced farms are named by replacedAt, when that is
  // set.
  if (backup.year) return Fill(Tr("BackupForm", "%1年目の初め"), {std::to_string(*backup.year)});
  if (backup.replacedAt.empty()) return Tr("BackupForm", "再開する前の牧場");
  return Fill(Tr("BackupForm", "%1に再開する前の牧場"), {backup.replacedAt});
}

// Which replaced farms the restore removes, named before the player decides.
std::string DroppedText(const std::vector<Backup>& dropped) {
  // With nothing to drop, the confirmation text gets no addition.
  if (dropped.empty()) return {};
  std::string text =
      "\n\n" +
      Fill(Tr("BackupForm", "再開する前の牧場は新しい%1つまで残すため、次の牧場は消えます。"),
           {std::to_string(kKeptReplacedFarms)});
  for (const Backup& backup : dropped) text += "\n" + BackupLine(backup);
  return text;
}

}  // namespace

std::string BackupLine(const Backup& backup) {
  const SavedFarm* saved = backup.Farm();
  if (saved == nullptr)
    return Fill(Tr("BackupForm", "%1　（壊れていて使えません）"), {NameText(backup)});
  return Fill(
      Tr("BackupForm", "%1　%2　資金 %3万円　%4頭　G1 %5/23"),
      {NameText(backup), WhenText(saved->farm), MoneyText(saved->farm.Money),
       std::to_string(saved->horses.size()), std::to_string(ChecklistCount(saved->farm.G1Flags))});
}

void BackupForm::Activate() {
  view = {};
  backups_ = ListBackups(game_.platform.files, game_.platform.paths);
  Retranslate();
}

void BackupForm::Retranslate() {
  view.lines.clear();
  for (const Backup& backup : backups_) view.lines.push_back(BackupLine(backup));
  if (backups_.empty()) {
    view.note =
        Tr("BackupForm",
           "まだバックアップがありません。\n年が明けるたびに、その年の初めの牧場が保存されます。");
  }
}

void BackupForm::ClickLine(int line) {
  // A click outside the list leaves the selection as it was.
  if (line < 0 || line >= static_cast<int>(backups_.size())) return;
  view.selection = line;
}

void BackupForm::ClickRestore() {
  if (view.selection < 0 || view.selection >= static_cast<int>(backups_.size())) return;
  const Backup& backup = backups_[static_cast<std::size_t>(view.selection)];
  const SavedFarm* saved = backup.Farm();
  if (saved == nullptr) {
    game_.Notify(Tr("BackupForm", "このバックアップは壊れているため、再開できません。"));
    return;
  }
  FileInterface& files = game_.platform.files;
  const GamePaths& paths = game_.platform.paths;
  // The farms to be dropped are worked out before the restore, so the player sees them while
  // deciding.
  const bool confirmed = game_.AskOkCancel(
      Fill(
          Tr("BackupForm",
             "%1（%"
             "2）から再開しますか？\n今の牧場は「再開する前の牧場」として残るので、元に戻せます。"),
          {NameText(backup), WhenText(saved->farm)}) +
      DroppedText(ReplacedFarmsToDrop(files, paths)));
  if (!confirmed) return;
  // Only std::runtime_error is reported as a failed restore; other exceptions go on to the caller.
  try {
    RestoreFarm(files, paths, *saved);
  } catch (const std::runtime_error& error) {
    game_.Notify(
        Fill(Tr("BackupForm", "再開できませんでした。牧場はそのままです。\n%1"), {error.what()}));
    return;
  }
  // The restored farm is loaded as at the start of a run, with its race entries checked.
  game_.state.WeekAdvanced = false;
  game_.Notify(Fill(Tr("BackupForm", "%1から再開します。"), {WhenText(saved->farm)}));
  game_.Hide(FormId::Backup);
}

void BackupForm::ClickClose() {
  game_.Hide(FormId::Backup);
}

}  // namespace pg
