#include "core/farm_recovery.h"

#include <QCoreApplication>
#include <stdexcept>

#include "core/data_files.h"
#include "core/farm_backup.h"
#include "core/saved_farm.h"
#include "core/texts.h"

namespace pg {
namespace {

std::string Where(const DataFileError& error) {
  std::string where = error.file;
  if (error.line > 0) {
    where +=
        QCoreApplication::translate("FarmRecovery", " の %1 行目").arg(error.line).toStdString();
  }
  return where;
}

// The farm plays on without its past or its stored horses; the player learns once which file to
// repair, and what needs it says so again when used.
void NameUnreadableFiles(Game& game) {
  const GamePaths& paths = game.platform.paths;
  for (const DataFileError& problem : KeptFileProblems(game.platform.files, paths)) {
    const bool history = problem.file == paths.HistoryPath().string();
    game.Notify((history ? Tr("FarmRecovery", "牧場の歩みの記録が読めません。")
                         : Tr("FarmRecovery", "引退馬の記録が読めません。")) +
                "\n" +
                Tr("FarmRecovery",
                   "牧場はこのまま続けられます。\nこのファイルは、直すかバックアップから戻すまで"
                   "書き換えません。") +
                "\n" + Where(problem) + "\n" + problem.message);
  }
}

[[noreturn]] void EndForFailedRestore(Game& game, const std::runtime_error& error) {
  game.Notify(Tr("FarmRecovery", "バックアップから再開できなかったため、ゲームを終了します。") +
              "\n" + error.what());
  game.EndProgram();
}

}  // namespace

void RecoverDamagedFarm(Game& game) {
  FileInterface& files = game.platform.files;
  const GamePaths& paths = game.platform.paths;
  // A restore that a stop cut short was chosen already: it is finished before the farm is
  // judged, so that the files it had still to move aside are not taken for the farm.
  try {
    FinishCutShortRestore(files, paths);
  } catch (const DataFileError& error) {
    EndOnBadDataFile(game, error);
  } catch (const FileError& error) {
    EndForFailedRestore(game, error);
  }
  const std::optional<DataFileError> problem = FarmFilesProblem(files, paths);
  if (!problem) {
    NameUnreadableFiles(game);
    return;
  }
  const std::string what = Tr("FarmRecovery", "保存された牧場のファイルに誤りがあります。") + "\n" +
                           Where(*problem) + "\n" + problem->message + "\n\n";
  const std::optional<Backup> backup = NewestValidBackup(files, paths);
  if (!backup) {
    game.Notify(what + Tr("FarmRecovery", "使えるバックアップがないため、ゲームを終了します。"));
    game.EndProgram();
  }
  const QString year = QString::number(*backup->year);
  const bool restore = game.AskOkCancel(
      what + QCoreApplication::translate("FarmRecovery",
                                         "%1年目の初めのバックアップから再開しますか？\n"
                                         "キャンセルを選ぶと、何も変えずに終了します。")
                 .arg(year)
                 .toStdString());
  if (!restore) game.EndProgram();
  try {
    RestoreFarm(files, paths, *backup->Farm());
  } catch (const std::runtime_error& error) {
    // A folder that cannot be written: the farm is left as it was.
    EndForFailedRestore(game, error);
  }
  game.Notify(
      QCoreApplication::translate(
          "FarmRecovery", "%1年目の初めから再開します。\n読めなかったファイルは %2 に移しました。")
          .arg(year, QString::fromStdString(paths.DamagedDir().string()))
          .toStdString());
}

}  // namespace pg
