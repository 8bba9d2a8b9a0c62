/*
 * Takes the farm lock through the player's dialogs before the game touches the farm.
 * TakeFarmForGame loops while the FarmLock refuses. A holder that may not be overruled ends with a
 * notice. A holder that cannot be checked is taken over only once the player agrees. A failed
 * takeover ends with its reason. The texts are built from the lock's facts with Tr and Fill.
 */
#include "platform/game_farm_lock.h"

#include <memory>
#include <optional>
#include <string>

#include "core/texts.h"
#include "platform/farm_lock.h"

namespace pg {
namespace {

std::string TakenAtText(const QDateTime& at) {
  // The time is shown in local time, in the date format the translation supplies, so the order of
  // its parts can follow the language.
  return at.toLocalTime()
      .toString(QString::fromStdString(Tr("FarmLock", "yyyy年M月d日 H:mm")))
      .toStdString();
}

std::string TakeOverQuestion(const LockFacts& facts) {
  // An unreadable lock names the file, why it could not be read and when it was made. Any other
  // holder that may be taken over is named by host and time.
  if (facts.holder == LockHolder::Unreadable) {
    return Fill(Tr("FarmLock",
                   "この牧場のロックファイル %1 を読めません（%2）。\n"
                   "%3 に作られたファイルで、ほかのプログラムがこの牧場を使っているかどうか"
                   "確かめられません。\n\n"
                   "使っているプログラムがなければ、このまま開いてかまいません。\n"
                   "この牧場を開きますか？"),
                {facts.file.string(), facts.reason, TakenAtText(facts.takenAt)});
  }
  return Fill(Tr("FarmLock",
                 "この牧場は、コンピュータ「%1」で %2 に開かれたままです。\n"
                 "このコンピュータからは、そのゲームがまだ動いているかどうか確かめられません。\n\n"
                 "そのゲームがもう動いていなければ、このまま開いてかまいません。\n"
                 "この牧場を開きますか？"),
              {facts.host, TakenAtText(facts.takenAt)});
}

// Why the game may not play the farm the lock refuses it, for a holder the player cannot
// overrule.
std::string RefusalText(const LockFacts& facts) {
  switch (facts.holder) {
    case LockHolder::ProgramHere:
      return Fill(Tr("FarmLock",
                     "この牧場はいま %1（プロセス %2）が使っています。\n"
                     "終わってから、もう一度起動してください。\nゲームを終了します。"),
                  {facts.program, std::to_string(facts.process)});
    case LockHolder::Folder:
      return Fill(Tr("FarmLock",
                     "この牧場のロックファイル %1 の場所にフォルダがあるため、牧場を開けません。\n"
                     "そのフォルダを移すか名前を変えてから、もう一度起動してください。\n"
                     "ゲームを終了します。"),
                  {facts.file.string()});
    // Any holder other than a program on this computer or a folder in the lock's place gets the
    // general text.
    default:
      return Tr("FarmLock", "この牧場はすでに別のゲームで開かれています。\nゲームを終了します。");
  }
}

}  // namespace

bool TakeFarmForGame(Platform& platform) {
  // The lock is made on the heap so its ownership can pass to the lifetime. On a false return it
  // is destroyed here.
  auto lock = std::make_unique<FarmLock>(platform.paths);
  // After a takeover the loop asks Refused again, so the function returns true only once the lock
  // no longer refuses.
  while (lock->Refused()) {
    if (!lock->MayTakeOver()) {
      platform.dialogs.Notify(RefusalText(lock->Facts()));
      return false;
    }
    if (!platform.dialogs.AskYesNo(TakeOverQuestion(lock->Facts()))) return false;
    // TakeOver returns a message on failure and nothing on success.
    if (const std::optional<std::string> failure = lock->TakeOver()) {
      platform.dialogs.Notify(Fill(
          Tr("FarmLock", "ロックファイル %1 を取り除けませんでした（%2）。\nゲームを終了します。"),
          {lock->Facts().file.string(), *failure}));
      return false;
    }
  }
  // The lifetime keeps the lock held until the program ends.
  platform.lifetime.Hold(std::move(lock));
  return true;
}

}  // namespace pg
