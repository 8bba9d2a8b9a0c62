#include "core/save_game.h"

#include <algorithm>

#include "core/data_files.h"
#include "core/farm_backup.h"
#include "core/farm_history.h"
#include "core/numeric.h"
#include "core/program_entry.h"
#include "core/saved_farm.h"
#include "core/texts.h"

namespace pg {
namespace {

constexpr std::int32_t kLoanInstalment = 5000;
constexpr std::int16_t kFirstLoanYear = 6;
constexpr std::int16_t kLastLoanYear = 15;
constexpr std::int16_t kLastWeek = kWeeksPerYear - 1;

// Fields that the screens use to index their tables are checked on reading, so that a
// damaged save ends with a message rather than a crash. Every other value is taken as it
// stands.
std::int16_t IndexField(RecordReader& reader, std::string_view field, int min, int max) {
  return static_cast<std::int16_t>(reader.Number(field, min, max));
}

// What the loading reads of the saved farm; a file it cannot read ends the game.
template <typename Read>
auto ReadSave(Game& game, Read&& read) {
  try {
    return read();
  } catch (const DataFileError& error) {
    EndOnBadDataFile(game, error);
  }
}

void EnterFarm(Game& game, FarmState farm) {
  game.state.Farm = farm;
  game.state.HorseCount = 0;
  game.state.Ledger = ReadLedger(game.platform.files, game.platform.paths);
  game.state.Names = ReadTypedNames(game.platform.files, game.platform.paths);
}

// The new farm and its forced first purchase: the farm is saved with an empty stable before
// the player is sent to the auction, which cannot be left in year 1 without a horse.
void StartNewFarm(Game& game, FarmState fresh) {
  EnterFarm(game, fresh);
  FileInterface& files = game.platform.files;
  if (!files.Exists(game.platform.paths.saveDir)) files.MakeDir(game.platform.paths.saveDir);
  StartNewHistory(files, game.platform.paths);
  StartNewLedger(files, game.platform.paths);
  game.state.Ledger = {};
  SaveGame(game);
  game.Hide(FormId::Main);
  game.Notify(Tr("Messages", "まず、セリ市で最初の１頭を購入して下さい。"));
  game.ShowModal(FormId::Selling, FormId::Main);
  // The stable window is shown again; its activation has already run when the auction closed.
  Form& main = game.forms[FormId::Main];
  main.SetVisible(true);
  game.platform.windows.Show(main, /*modal=*/false);
}

// What stopped a save, in the player's language: the file and the system's reason.
std::string SaveFailureText(const FileError& error, const GamePaths& paths) {
  const std::filesystem::path& file = error.file.empty() ? paths.saveDir : error.file;
  std::string reason = error.what();
  if (error.reason == std::errc::no_space_on_device) {
    reason = Tr("Messages", "ディスクの空き容量が足りません。");
  } else if (error.reason == std::errc::read_only_file_system) {
    reason = Tr("Messages", "読み取り専用の場所のため、書き込めません。");
  } else if (error.reason == std::errc::permission_denied ||
             error.reason == std::errc::operation_not_permitted) {
    reason = Tr("Messages", "書き込む権限がありません。");
  } else if (error.reason) {
    reason = error.reason.message();
  }
  return Tr("Messages", "セーブできませんでした。") + "\n" + file.string() + "\n" + reason + "\n" +
         Tr("Messages", "もう一度セーブしますか？「いいえ」を選ぶとゲームを終了します。");
}

// A ledger that could not be read is left on disk as it is.
std::optional<std::string> LedgerBytes(const MoneyLedger& ledger, const GamePaths& paths) {
  if (ledger.damage) return std::nullopt;
  return LedgerFileBytes(ledger.records, paths.LedgerPath().string());
}

}  // namespace

bool IsBankruptMark(const FarmState& farm) {
  return farm.Year == 0 && farm.Week == 0;
}

void WriteHorseRecord(RecordWriter& writer, const HorseRecord& h) {
  writer.Number(h.Id);
  writer.Text(h.Name);
  for (std::int64_t value :
       {h.Command, h.SP, h.ST, h.Temper, h.Guts, h.Style, h.Weight, h.Sex, h.Age, h.Races,
        h.Results[0], h.Results[1], h.Results[2], h.Results[3]}) {
    writer.Number(value);
  }
  writer.Number(h.Prize);
  for (std::int64_t value : {h.Health, h.Fatigue, h.Decline, h.SPGrowth, h.STGrowth, h.AwayReason,
                             h.Generation, h.AwayWeeks, h.GrowthLeft}) {
    writer.Number(value);
  }
  writer.Number(h.Genes[0]);
  writer.Number(h.Genes[1]);
  writer.Number(h.State);
  writer.EndRecord();
}

HorseRecord ReadHorseRecord(RecordReader& r) {
  HorseRecord h;
  h.Id = r.Int16("Id");
  h.Name = r.Text("Name");
  h.Command = IndexField(r, "Command", 0, kCommandCount - 1);
  h.SP = r.Int16("SP");
  h.ST = r.Int16("ST");
  h.Temper = r.Int16("Temper");
  h.Guts = r.Int16("Guts");
  h.Style = r.Int16("Style");
  h.Weight = r.Int16("Weight");
  h.Sex = IndexField(r, "Sex", 0, 1);
  h.Age = r.Int16("Age");
  h.Races = r.Int16("Races");
  h.Results[0] = r.Int16("Results[0]");
  h.Results[1] = r.Int16("Results[1]");
  h.Results[2] = r.Int16("Results[2]");
  h.Results[3] = r.Int16("Results[3]");
  h.Prize = r.Int32("Prize");
  h.Health = r.Int16("Health");
  h.Fatigue = r.Int16("Fatigue");
  h.Decline = r.Int16("Decline");
  h.SPGrowth = r.Int16("SPGrowth");
  h.STGrowth = r.Int16("STGrowth");
  h.AwayReason = IndexField(r, "AwayReason", away::kNone, away::kHealing);
  h.Generation = r.Int16("Generation");
  h.AwayWeeks = r.Int16("AwayWeeks");
  h.GrowthLeft = r.Int16("GrowthLeft");
  h.Genes[0] = r.Int32("Genes[0]");
  h.Genes[1] = r.Int32("Genes[1]");
  h.State = r.Int16("State");
  return h;
}

std::string FarmFileBytes(const FarmState& f, const std::string& fileName) {
  RecordWriter writer(fileName);
  for (std::int64_t value :
       {std::int64_t{f.NextId}, std::int64_t{f.Year}, std::int64_t{f.Week}, std::int64_t{f.Money},
        std::int64_t{f.LoanYear}, std::int64_t{f.NowHorse}, std::int64_t{f.TotalPrize},
        std::int64_t{f.TotalRaces}, std::int64_t{f.FarmResults[0]}, std::int64_t{f.FarmResults[1]},
        std::int64_t{f.FarmResults[2]}, std::int64_t{f.FarmResults[3]}, std::int64_t{f.G1Flags},
        std::int64_t{f.Stage}}) {
    writer.Number(value);
  }
  writer.EndRecord();
  return writer.Bytes();
}

FarmState ParseFarmFile(RecordReader& r) {
  const FarmState f = ReadFarmRecord(r);
  if (!r.AtEnd()) r.Fail(r.Line(), "more than one farm record");
  return f;
}

FarmState ReadFarmRecord(RecordReader& r) {
  FarmState f;
  f.NextId = r.Int16("NextId");
  f.Year = r.Int16("Year");
  f.Week = IndexField(r, "Week", 0, kLastWeek);
  f.Money = r.Int32("Money");
  f.LoanYear = r.Int16("LoanYear");
  f.NowHorse = IndexField(r, "NowHorse", 0, kMaxHorses);
  f.TotalPrize = r.Int32("TotalPrize");
  f.TotalRaces = r.Int16("TotalRaces");
  f.FarmResults[0] = r.Int16("FarmResults[0]");
  f.FarmResults[1] = r.Int16("FarmResults[1]");
  f.FarmResults[2] = r.Int16("FarmResults[2]");
  f.FarmResults[3] = r.Int16("FarmResults[3]");
  f.G1Flags = r.Int32("G1Flags");
  f.Stage = r.Int16("Stage");
  return f;
}

std::string HorseFileBytes(std::span<const HorseRecord> horses, const std::string& fileName) {
  RecordWriter writer(fileName);
  for (const HorseRecord& horse : horses) WriteHorseRecord(writer, horse);
  return writer.Bytes();
}

std::vector<HorseRecord> ParseHorseFile(RecordReader& r) {
  std::vector<HorseRecord> horses;
  while (!r.AtEnd()) {
    if (horses.size() == kMaxHorses) {
      r.Fail(r.Line(), "more than " + std::to_string(kMaxHorses) + " horses");
    }
    horses.push_back(ReadHorseRecord(r));
  }
  return horses;
}

void SaveGame(Game& game, std::optional<std::string> history, std::optional<std::string> old) {
  game.WaitMs(100);
  const GamePaths& paths = game.platform.paths;
  // Each file is replaced atomically, but the pair is not: a crash between the two would
  // leave the new farm beside the old stable. All the texts go first into one pending file,
  // which the next load finishes writing if the program stopped before the files were whole.
  const PendingSave save{
      .farm = FarmFileBytes(game.state.Farm, paths.FarmPath().string()),
      .horses = HorseFileBytes(std::span(game.state.Horses).subspan(1, game.state.HorseCount),
                               paths.HorsePath().string()),
      .history = std::move(history),
      .old = std::move(old),
      .ledger = LedgerBytes(game.state.Ledger, paths),
      .starts = game.startsToSave,
      .names = TypedNamesBytes(game.state.Names, paths)};
  // A save that cannot be written (a read-only folder, a full disk) costs nothing of the game
  // in memory: the player may free the disk and have the same save tried again, or end the
  // game, which leaves on disk the last whole save or a pending one the next start finishes.
  for (;;) {
    try {
      CommitSave(game.platform.files, paths, save);
      return;
    } catch (const FileError& error) {
      if (!game.AskYesNo(SaveFailureText(error, paths))) game.EndProgram();
    }
  }
}

void FinishInterruptedSave(Game& game) {
  try {
    FinishCutShortRestore(game.platform.files, game.platform.paths);
    FinishPendingSave(game.platform.files, game.platform.paths);
  } catch (const DataFileError& error) {
    EndOnBadDataFile(game, error);
  }
}

void LoadPlayerData(Game& game) {
  FinishInterruptedSave(game);
  const std::optional<FarmState> stored =
      ReadSave(game, [&] { return SavedFarmRecord(game.platform.files, game.platform.paths); });
  if (!stored) {
    // Without Farm.txt, a stable or a past is what is left of a farm, not a first run: the
    // start offered its backup, and what is left goes aside rather than under the new farm.
    MoveAside(game.platform.files, game.platform.paths,
              {game.platform.paths.HorsePath(), game.platform.paths.HistoryPath(),
               game.platform.paths.LedgerPath()});
    FarmState fresh;
    fresh.LoanYear = game.state.Farm.LoanYear;  // a new farm leaves it as the run holds it
    StartNewFarm(game, fresh);
    return;
  }
  if (IsBankruptMark(*stored)) {
    // A fresh start in every respect but the horse numbers, which stay unique. The loan
    // starts afresh with the new year 1, so the old farm's last instalment year is dropped.
    FarmState fresh;
    fresh.NextId = stored->NextId;
    StartNewFarm(game, fresh);
    return;
  }
  EnterFarm(game, *stored);
}

void LoadHorseData(Game& game) {
  const std::vector<HorseRecord> horses = ReadSave(
      game, [&] { return SavedStable(game.platform.files, game.platform.paths, game.state.Farm); });
  for (std::size_t i = 0; i < horses.size(); ++i) game.state.Horses[i + 1] = horses[i];
  game.state.HorseCount = static_cast<std::int16_t>(horses.size());
}

void CollectLoan(Game& game) {
  FarmState& farm = game.state.Farm;
  const bool due = farm.LoanYear != farm.Year && farm.Week == kLastWeek &&
                   farm.Year >= kFirstLoanYear && farm.Year <= kLastLoanYear;
  if (!due) return;
  farm.Money = Clamp32(std::int64_t{farm.Money} - kLoanInstalment);
  Book(game.state.Ledger, farm.Year, LedgerKind::Loan, kLoanInstalment);
  farm.LoanYear = farm.Year;
  SaveGame(game);
  game.Notify(Tr("Messages", "マーシー銀行の久住です。貸し付け金の回収に参りました。"));
  game.Notify(Tr("Messages", "5000万円、確かにお預かり致します。"));
  if (farm.Year == kLastLoanYear) {
    game.Notify(Tr("Messages", "これで全額ご返済いただきました。"));
    game.Notify(Tr("Messages", "またのご利用をお待ちしております(ニヤリ)"));
  } else {
    const int left = kLastLoanYear - farm.Year;
    game.Notify(Fill(TrN("Messages", "ご返済は残り%1回となりました。", nullptr, left),
                     {std::to_string(left)}));
    game.Notify(Tr("Messages", "それでは、また来年の年の瀬に参ります(ニヤリ)"));
  }
}

LoanStanding LoanStandingOf(const FarmState& farm) {
  const int collectedNow = farm.LoanYear == farm.Year ? 1 : 0;
  const int next = std::max<int>(kFirstLoanYear, farm.Year + collectedNow);
  if (next > kLastLoanYear) return {};
  const int left = kLastLoanYear - next + 1;
  return {.instalmentsLeft = left,
          .amountLeft = left * kLoanInstalment,
          .nextYear = static_cast<std::int16_t>(next),
          .nextWeek = kLastWeek};
}

void FatalDataError(Game& game) {
  // The backslash and the n are shown as two characters, as the game always has.
  game.Notify(Tr("Messages", "データにエラーが見つかりました。\\nゲームを強制終了します。"));
  game.EndProgram();
}

void MarkBankrupt(Game& game) {
  FarmState& farm = game.state.Farm;
  farm.Year = 0;
  farm.Week = 0;
  game.platform.files.ReplaceAll(game.FarmPath(), FarmFileBytes(farm, game.FarmPath().string()));
  if (game.platform.files.Exists(game.HorsePath()))
    game.platform.files.DeleteFile(game.HorsePath());
  game.state.HorseCount = 0;
}

}  // namespace pg
