/*
 * Tests how the farm is saved and loaded: the Farm.txt and Horse.txt layouts and their round
 * trips, a new farm that is saved before the auction while leftover files go to Save/Damaged, and
 * bad files that end the game naming file and line before anything is written over. It also covers
 * the year-end loan collection and saves that crash or are refused at each step. Each test builds
 * a CoreGame over a temporary directory, drives the game functions, then loads into a fresh
 * CoreGame to see what the disk really holds. The scripted dialogs record every notice and
 * question, in order, as the transcript compared below.
 */
#include "core/save_game.h"

#include <gtest/gtest.h>

#include <fstream>

#include "core/race_calendar.h"
#include "core/sjis.h"
#include "testing/refusing_files.h"
#include "tests/core/core_game_fixture.h"

namespace pg {
namespace {

using testing::CoreGame;
using testing::ReadBytes;
using testing::SampleHorse;
using testing::TempDir;

// Writes raw bytes, creating the folder first, so a test can lay down files as an earlier run
// would have left them.
void WriteBytes(const std::filesystem::path& path, const std::string& bytes) {
  std::filesystem::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << bytes;
}

// Each entry is prefixed by the dialog kind, such as "Notify: " or "AskYesNo: ", and ends with the
// answer for questions.
std::vector<std::string> Notices(const CoreGame& g) {
  return g.scripted.dialogs.transcript;
}

TEST(NewFarmTest, SavesTheFreshFarmAndAnEmptyStableBeforeSendingThePlayerToTheAuction) {
  // A leftover Old.txt must neither change the new farm nor be touched; 29 is the byte length of
  // the line written here.
  for (const bool withOldFile : {false, true}) {
    TempDir dir;
    if (withOldFile)
      WriteBytes(dir.path() / "Save" / "Old.txt", "1,\"x\",1,1,1,1,1,1,1,1,1,1,1\r\n");
    CoreGame g(dir.path());
    g.BuyOnActivation();
    std::string farmAtNotice, horsesAtNotice;
    // Snapshots both files at the moment the player is told to buy, showing that the fresh farm
    // and an empty stable were already on disk.
    g.scripted.dialogs.onMessage = [&](const std::string&) {
      farmAtNotice = ReadBytes(g.game.FarmPath());
      horsesAtNotice = ReadBytes(g.game.HorsePath());
    };

    LoadPlayerData(g.game);

    // The first field is the next horse number: 0 at the notice and 1 once the purchase has used
    // it, as the check after the auction shows.
    EXPECT_EQ(farmAtNotice, "0,1,0,10000,0,1,0,0,0,0,0,0,0,1\r\n") << withOldFile;
    EXPECT_EQ(horsesAtNotice, "") << withOldFile;
    EXPECT_EQ(Notices(g),
              std::vector<std::string>{"Notify: まず、セリ市で最初の１頭を購入して下さい。"});
    EXPECT_FALSE(g.mainVisibleDuringPurchase);
    EXPECT_TRUE(g.main.Visible());
    EXPECT_EQ(g.main.activations, 1);  // once, when the auction closed
    EXPECT_EQ(ReadBytes(g.game.FarmPath()), "1,1,0,10000,0,1,0,0,0,0,0,0,0,1\r\n");
    if (withOldFile) {
      EXPECT_EQ(ReadBytes(dir.path() / "Save" / "Old.txt").size(), 29u);
    }
  }
}

TEST(SaveFilesTest, StablesOfEverySizeComeBackFieldForField) {
  // 0, 3 and 12 horses give an empty, a partial and a full stable; a thirteenth horse is refused
  // in the bad-file cases below.
  for (const int count : {0, 3, 12}) {
    TempDir dir;
    std::filesystem::create_directories(dir.path() / "Save");
    CoreGame saver(dir.path());
    // Money takes the 32-bit minimum and TotalPrize the maximum, and Week is 47, the last week a
    // farm accepts, since 48 is refused below.
    saver.game.state.Farm = {7,          12,  47,           -2147483647 - 1, 11, 3,
                             2147483647, 300, {1, 2, 3, 4}, 8388607,         2};
    for (int i = 1; i <= count; ++i) saver.game.state.Horses[i] = SampleHorse(i);
    saver.game.state.HorseCount = static_cast<std::int16_t>(count);
    SaveGame(saver.game);

    CoreGame loader(dir.path());
    LoadPlayerData(loader.game);
    LoadHorseData(loader.game);
    EXPECT_EQ(loader.game.state.Farm, saver.game.state.Farm);
    ASSERT_EQ(loader.game.state.HorseCount, count);
    for (int i = 1; i <= count; ++i) EXPECT_EQ(loader.game.state.Horses[i], SampleHorse(i)) << i;
    EXPECT_TRUE(Notices(loader).empty());
  }
}

TEST(SaveFilesTest, HorseRecordIsOneLineOfTwentyNineFields) {
  RecordWriter writer("Horse.txt");
  WriteHorseRecord(writer, SampleHorse(2));
  EXPECT_EQ(writer.Bytes(), EncodeCp932("2,\"①髙号\",6,200,180,1,2,3,-2,0,1,12,1,2,3,4,-2147483646,"
                                        "4,55,-3,9,6,2,2,8,5,131071,65538,2\r\n")
                                .value());
}

// Every field holds a value of its own, so two fields written or read in each other's place
// show in the bytes even when the reader makes the same mistake as the writer.
TEST(SaveFilesTest, FarmRecordIsOneLineOfItsFourteenFieldsInOrder) {
  TempDir dir;
  std::filesystem::create_directories(dir.path() / "Save");
  const FarmState farm{.NextId = 21,
                       .Year = 7,
                       .Week = 46,
                       .Money = -1234567,
                       .LoanYear = 6,
                       .NowHorse = 3,
                       .TotalPrize = 987654,
                       .TotalRaces = 140,
                       .FarmResults = {12, 34, 25, 19},
                       .G1Flags = 8388606,
                       .Stage = 2};
  CoreGame saver(dir.path());
  saver.game.state.Farm = farm;
  SaveGame(saver.game);
  EXPECT_EQ(ReadBytes(saver.game.FarmPath()),
            "21,7,46,-1234567,6,3,987654,140,12,34,25,19,8388606,2\r\n");

  CoreGame loader(dir.path());
  LoadPlayerData(loader.game);
  EXPECT_EQ(loader.game.state.Farm, farm);
}

// Clicks handled while the save pauses change the game; the files hold the game as it is
// after them.
TEST(SaveFilesTest, ChangesMadeDuringThePauseAreSaved) {
  TempDir dir;
  std::filesystem::create_directories(dir.path() / "Save");
  CoreGame g(dir.path());
  GameState& state = g.game.state;
  state.Horses[1] = SampleHorse(1);
  state.HorseCount = 1;
  bool clicked = false;
  // onEvents runs when the save pauses to handle events. On its first call only, it changes the
  // money and adds a second horse, and the reload must then show 777 and two horses.
  g.scripted.clock.onEvents = [&] {
    if (clicked) return;
    clicked = true;
    state.Farm.Money = 777;
    state.Horses[2] = SampleHorse(2);
    state.HorseCount = 2;
  };
  SaveGame(g.game);
  ASSERT_TRUE(clicked);

  CoreGame loader(dir.path());
  LoadPlayerData(loader.game);
  LoadHorseData(loader.game);
  EXPECT_EQ(loader.game.state.Farm.Money, 777);
  ASSERT_EQ(loader.game.state.HorseCount, 2);
  EXPECT_EQ(loader.game.state.Horses[2], SampleHorse(2));
}

// A new farm never begins over what another left: the start offers a backup first, and
// whatever is still there goes into Save/Damaged as it was, never deleted or written over.
TEST(NewFarmTest, NeverStartsOverAStableOrAnUnreadableHistory) {
  // Negative money marks this farm as bankrupt, so a new farm starts even though Farm.txt exists.
  const std::string bankrupt = "9,0,0,-500,0,1,0,0,0,0,0,0,0,1\r\n";
  struct Case {
    const char* name;
    const char* farm;  // none: no Farm.txt
    const char* file;
    std::string bytes;
  };
  const Case cases[] = {
      {"a stable without its farm", nullptr, "Horse.txt",
       "1,\"ア\",0,1,1,1,1,1,1,0,2,0,0,0,0,0,0,1,1,1,6,6,0,1,0,1,0,0,2\r\n"},
      {"a history without its farm", nullptr, "History.txt", "1,9000,3000,5,1,0,1,1,1\r\n"},
      {"a bankrupt farm's history that cannot be read", bankrupt.c_str(), "History.txt",
       "1,9000,x\r\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    if (c.farm != nullptr) WriteBytes(dir.path() / "Save/Farm.txt", c.farm);
    WriteBytes(dir.path() / "Save" / c.file, c.bytes);
    CoreGame g(dir.path());
    g.BuyOnActivation();
    LoadPlayerData(g.game);
    // Every field but the first is checked: the first field carries the horse numbering on from
    // the farm before.
    EXPECT_TRUE(ReadBytes(g.game.FarmPath()).ends_with(",1,0,10000,0,1,0,0,0,0,0,0,0,1\r\n"));
    std::vector<std::string> kept;
    std::error_code none;  // no folder: nothing kept
    for (const auto& entry :
         std::filesystem::directory_iterator(dir.path() / "Save/Damaged", none)) {
      kept.push_back(ReadBytes(entry.path()));
    }
    // Exactly one file is set aside in each case, byte for byte as it was written.
    EXPECT_EQ(kept, std::vector<std::string>{c.bytes});
  }
}

TEST(SaveFilesTest, MissingFilesLeaveWhatTheyShould) {
  TempDir dir;
  CoreGame g(dir.path());
  // Only Farm.txt exists. Loading clears the stable count from 4 to 0, leaves the calendar entry
  // already in memory, and shows no notice.
  WriteBytes(g.game.FarmPath(), "0,2,5,100,0,1,0,0,0,0,0,0,0,1\r\n");
  g.game.state.HorseCount = 4;
  g.game.state.Program[2][7].Name = "残る";
  LoadPlayerData(g.game);
  LoadProgram(g.game);
  LoadHorseData(g.game);
  EXPECT_EQ(g.game.state.HorseCount, 0);
  EXPECT_EQ(g.game.state.Program[2][7].Name, "残る");
  EXPECT_TRUE(Notices(g).empty());
}

// A bad file ends the game with its name and line, before anything is taken from it or
// written over the saved game.
TEST(BadFilesTest, EndTheGameNamingFileAndLineWithoutWritingAnything) {
  const std::string farm = "0,2,5,100,0,1,0,0,0,0,0,0,0,1\r\n";
  const std::string horse = "1,\"ア\",0,1,1,1,1,1,1,0,2,0,0,0,0,0,0,1,1,1,6,6,0,1,0,1,0,0,2\r\n";
  std::string thirteen;
  for (int i = 0; i < 13; ++i) thirteen += horse;
  std::string calendar;
  for (int i = 0; i < 143; ++i) calendar += "\"R\",16,3,1,1,0\r\n";
  struct Case {
    const char* file;
    std::string bytes;
    int line;
  };
  const Case cases[] = {
      {"Save/Farm.txt", "0,2,5,100,0,1\r\n", 1},
      {"Save/Farm.txt", "0,2,5,1OO,0,1,0,0,0,0,0,0,0,1\r\n", 1},
      {"Save/Farm.txt", farm + farm, 2},
      {"Save/Farm.txt", "0,2,48,100,0,1,0,0,0,0,0,0,0,1\r\n", 1},
      {"Save/Farm.txt", "0,2,5,100,0,13,0,0,0,0,0,0,0,1\r\n", 1},
      {"Save/Horse.txt", thirteen, 13},
      {"Save/Horse.txt", horse + "2,\"イ\",0,1,1\r\n", 2},
      {"Save/Horse.txt", horse + horse + "3,\"\x83\",0\r\n", 3},
      {"Save/Horse.txt", "1,\"ア\",11" + horse.substr(10), 1},
      {"Save/Horse.txt", horse + "\"ア\r\n", 2},
      {"Data/Program.txt", calendar, 143},
      {"Data/Program.txt", calendar + "\"R\",99999,3,1,1,0\r\n", 144},
      {"Data/Program.txt", calendar + "\"R\",16,3", 144},
      {"Data/Program.txt", calendar + calendar.substr(0, 30), 145},
      // The pending pair of a save cut short is checked whole before it is finished.
      {"Save/Saving.txt", "0,2,5,100\r\n", 1},
      {"Save/Saving.txt", farm + horse + "2,\"イ\",0,1,1\r\n", 3},
  };
  for (const Case& c : cases) {
    TempDir dir;
    WriteBytes(dir.path() / "Save/Farm.txt", farm);
    WriteBytes(dir.path() / "Save/Horse.txt", horse);
    WriteBytes(dir.path() / c.file, c.bytes);
    CoreGame g(dir.path());
    const GameState before = g.game.state;
    // The loads run in the game's start order, and the first bad file ends the game by throwing
    // ProgramEnded.
    EXPECT_THROW(
        {
          LoadPlayerData(g.game);
          LoadProgram(g.game);
          LoadHorseData(g.game);
        },
        ProgramEnded)
        << c.file << " " << c.line;
    // The notice must name the file by its full path followed by the line number in the notice's
    // own wording.
    const std::string where =
        (dir.path() / c.file).string() + " の " + std::to_string(c.line) + " 行目";
    ASSERT_EQ(Notices(g).size(), 1u) << c.file;
    EXPECT_NE(Notices(g)[0].find(where), std::string::npos) << Notices(g)[0];
    // The bad file keeps its bytes, Farm.txt stays as it was unless it is the bad file, and no
    // horses or calendar entries are taken in.
    EXPECT_EQ(ReadBytes(dir.path() / c.file), c.bytes);
    if (c.file != std::string("Save/Farm.txt")) {
      EXPECT_EQ(ReadBytes(dir.path() / "Save/Farm.txt"), farm);
    }
    EXPECT_EQ(g.game.state.HorseCount, 0);
    EXPECT_EQ(g.game.state.Program, before.Program);
  }
}

TEST(CollectLoanTest, CollectsInTheLastWeekOfYearsSixToFifteenOnce) {
  const std::vector<std::string> opening = {
      "Notify: マーシー銀行の久住です。貸し付け金の回収に参りました。",
      "Notify: 5000万円、確かにお預かり致します。"};
  // Years 5 to 16 cover one year on each side of the collecting years, 6 to 15.
  for (std::int16_t year = 5; year <= 16; ++year) {
    TempDir dir;
    CoreGame g(dir.path());
    g.game.platform.files.MakeDir(dir.path() / "Save");
    g.game.state.Farm.Year = year;
    g.game.state.Farm.Week = 47;
    g.game.state.Farm.Money = 3000;
    CollectLoan(g.game);
    CollectLoan(g.game);  // a second call in the same year does nothing
    std::vector<std::string> expected;
    // The count left is 15 - year: year 6 leaves 9 and year 14 leaves 1, while year 15 takes the
    // last payment and gets the closing pair of notices.
    if (year >= 6 && year <= 14) {
      expected = opening;
      expected.push_back("Notify: ご返済は残り" + std::to_string(15 - year) + "回となりました。");
      expected.push_back("Notify: それでは、また来年の年の瀬に参ります(ニヤリ)");
    } else if (year == 15) {
      expected = opening;
      expected.push_back("Notify: これで全額ご返済いただきました。");
      expected.push_back("Notify: またのご利用をお待ちしております(ニヤリ)");
    }
    EXPECT_EQ(Notices(g), expected) << year;
    const bool collected = !expected.empty();
    // Money goes from 3000 to -2000, and LoanYear records the year, so the second call in the same
    // year finds it already collected.
    EXPECT_EQ(g.game.state.Farm.Money, collected ? -2000 : 3000) << year;
    EXPECT_EQ(g.game.state.Farm.LoanYear, collected ? year : 0) << year;
    // The collection is saved right away, so a fresh load sees the new money.
    if (collected) {
      CoreGame reloaded(dir.path());
      LoadPlayerData(reloaded.game);
      EXPECT_EQ(reloaded.game.state.Farm.Money, -2000) << year;
    }
  }
  // Week 46 is not the last week, so nothing is collected even in a collecting year.
  TempDir dir;
  CoreGame g(dir.path());
  g.game.state.Farm.Year = 6;
  g.game.state.Farm.Week = 46;
  CollectLoan(g.game);
  EXPECT_TRUE(Notices(g).empty());
}

TEST(FatalDataErrorTest, ShowsTheMessageWithALiteralBackslashNAndEnds) {
  TempDir dir;
  CoreGame g(dir.path());
  EXPECT_THROW(FatalDataError(g.game), ProgramEnded);
  // The \n is two literal characters in the message, not a line break, and nothing is saved when
  // the game ends.
  EXPECT_EQ(Notices(g), std::vector<std::string>{
                            "Notify: データにエラーが見つかりました。\\nゲームを強制終了します。"});
  EXPECT_FALSE(std::filesystem::exists(g.game.FarmPath()));
}

// Files that stop at a chosen step of a save, as a crash or power cut would: a step is the
// half-written temporary file, or the whole temporary file not yet renamed into place.
class CrashingFiles : public DiskFiles {
 public:
  // Thrown in place of a real crash, so a test can catch it and then look at what the disk was
  // left with.
  struct Crash {};
  explicit CrashingFiles(int crashAtStep) : crashAtStep_(crashAtStep) {}
  void ReplaceAll(const std::filesystem::path& path, const std::string& bytes) override {
    const std::filesystem::path temporary = path.string() + ".tmp";
    // Each ReplaceAll call uses two step numbers: an even crash step leaves half the bytes in the
    // .tmp file, an odd one leaves the whole .tmp file without renaming it.
    if (step_++ == crashAtStep_) {
      std::ofstream(temporary, std::ios::binary) << bytes.substr(0, bytes.size() / 2);
      throw Crash{};
    }
    if (step_++ == crashAtStep_) {
      std::ofstream(temporary, std::ios::binary) << bytes;
      throw Crash{};
    }
    DiskFiles::ReplaceAll(path, bytes);
  }

 private:
  int crashAtStep_;
  // Never reset, so steps count across every file of one save; four files give steps 0 to 7.
  int step_ = 0;
};

// A save writes the pending file, then Farm.txt, Horse.txt and Ledger.txt: two crash points
// each.
TEST(InterruptedSaveTest, EveryCrashPointLeavesALoadableFarmAndAWholePair) {
  // At step 8 no crash is left, so the save completes, which is why crashed is expected only below
  // 8.
  for (int crashAt = 0; crashAt <= 8; ++crashAt) {
    TempDir dir;
    std::filesystem::create_directories(dir.path() / "Save");
    CoreGame before(dir.path());
    before.game.state.Farm.Money = 111;
    for (int i = 1; i <= 3; ++i) before.game.state.Horses[i] = SampleHorse(i);
    before.game.state.HorseCount = 3;
    SaveGame(before.game);

    CrashingFiles files(crashAt);
    ScriptedPlatform& s = before.scripted;
    // Same scripted pieces and paths as before, so the crashing writes land in the same Save
    // folder.
    Platform crashing{s.random, s.clock,    s.dialogs,         s.windows,
                      files,    s.lifetime, s.platform().paths};
    Game after{crashing, before.game.state, {}};
    after.state.Farm.Money = 222;
    after.state.Horses[4] = SampleHorse(4);
    after.state.HorseCount = 4;
    bool crashed = false;
    try {
      SaveGame(after);
    } catch (const CrashingFiles::Crash&) {
      crashed = true;
    }
    EXPECT_EQ(crashed, crashAt < 8) << crashAt;

    CoreGame loaded(dir.path());
    LoadPlayerData(loaded.game);
    LoadHorseData(loaded.game);
    EXPECT_TRUE(Notices(loaded).empty()) << crashAt;
    const GameState& state = loaded.game.state;
    // Never the new farm beside the old stable, nor the other way round.
    const bool old = state.Farm == before.game.state.Farm && state.HorseCount == 3;
    const bool saved = state.Farm == after.state.Farm && state.HorseCount == 4;
    ASSERT_TRUE(old || saved) << crashAt;
    // The pair is whole from the pending file on once that is written.
    EXPECT_EQ(saved, crashAt >= 2) << crashAt;
    for (int i = 1; i <= state.HorseCount; ++i) EXPECT_EQ(state.Horses[i], SampleHorse(i));
    if (!crashed) {
      EXPECT_EQ(state.Farm.Money, 222);
      EXPECT_EQ(state.HorseCount, 4);
    }
  }
}

// A save the disk refuses is asked about in the player's language, with the file and the
// system's reason: Yes tries the same save again, No ends the game leaving a whole farm, the
// one saved before or, once its pending file stands, the new one the next start finishes.
TEST(SaveFailureTest, OffersTheSameSaveAgainUntilTheDiskTakesItOrThePlayerQuits) {
  struct Case {
    std::string refused;  // the file the disk refuses
    std::errc reason;
    // With -1 the disk refuses the file on every try; otherwise it accepts it after this many
    // refusals.
    int refusals;  // how many times before the disk takes it; -1 for ever
    std::vector<bool> answers;
    std::string reasonText;
    bool newFarmLoads;
  };
  const Case cases[] = {
      {"Saving.txt",
       std::errc::no_space_on_device,
       2,
       {true, true},
       "ディスクの空き容量が足りません。",
       true},
      {"Saving.txt",
       std::errc::read_only_file_system,
       -1,
       {false},
       "読み取り専用の場所のため、書き込めません。",
       false},
      {"Horse.txt", std::errc::permission_denied, -1, {false}, "書き込む権限がありません。", true},
      {"Farm.txt", std::errc::io_error, -1, {true, false}, "Input/output error", true},
  };
  for (const Case& c : cases) {
    TempDir dir;
    std::filesystem::create_directories(dir.path() / "Save");
    CoreGame before(dir.path());
    before.game.state.Farm.Money = 111;
    for (int i = 1; i <= 3; ++i) before.game.state.Horses[i] = SampleHorse(i);
    before.game.state.HorseCount = 3;
    SaveGame(before.game);

    testing::RefusingFiles files;
    files.reason = c.reason;
    // Refuses only the named file, and only while fewer refusals than the case allows have been
    // made so far.
    files.refuses = [&](const std::filesystem::path& path) {
      return path.filename() == c.refused && (c.refusals < 0 || files.refusals < c.refusals);
    };
    Platform refusing = testing::WithFiles(before.scripted, files);
    Game after{refusing, before.game.state, {}};
    after.state.Farm.Money = 222;
    after.state.Horses[4] = SampleHorse(4);
    after.state.HorseCount = 4;
    before.scripted.dialogs.answers.assign(c.answers.begin(), c.answers.end());
    // A last No means the player quits, so SaveGame must end the game; a last Yes means the final
    // try succeeded.
    const bool quits = !c.answers.back();
    if (quits) {
      EXPECT_THROW(SaveGame(after), ProgramEnded) << c.refused;
    } else {
      SaveGame(after);
    }

    std::vector<std::string> asked;
    for (const bool answer : c.answers) {
      asked.push_back("AskYesNo: セーブできませんでした。\n" +
                      (dir.path() / "Save" / c.refused).string() + "\n" + c.reasonText +
                      "\nもう一度セーブしますか？「いいえ」を選ぶとゲームを終了します。 -> " +
                      (answer ? "Yes" : "No"));
    }
    EXPECT_EQ(Notices(before), asked) << c.refused;
    // Saving.txt stays behind only when the player quit after it was written, that is, when a
    // later file was refused. The next load then finishes the new save from it, so the new farm
    // loads in those cases.
    EXPECT_EQ(std::filesystem::exists(dir.path() / "Save/Saving.txt"),
              quits && c.refused != "Saving.txt")
        << c.refused;

    CoreGame loaded(dir.path());
    LoadPlayerData(loaded.game);
    LoadHorseData(loaded.game);
    EXPECT_EQ(loaded.game.state.Farm.Money, c.newFarmLoads ? 222 : 111) << c.refused;
    EXPECT_EQ(loaded.game.state.HorseCount, c.newFarmLoads ? 4 : 3) << c.refused;
  }
}

TEST(BankruptcyTest, TheNextStartBeginsANewFarmOnceKeepingHorseNumbersAndOldTxt) {
  // The mark survives a stop between its two steps: with Horse.txt still there the farm
  // starts over all the same.
  for (const bool stoppedBeforeDeleting : {false, true}) {
    TempDir dir;
    const std::string old = "1,\"x\",1,1,1,1,1,1,1,1,1,1,1\r\n";
    WriteBytes(dir.path() / "Save/Old.txt", old);
    {
      CoreGame bankrupt(dir.path());
      // The bankrupt farm's next horse number is 9, so the new farm's record starts at 10 once the
      // first purchase has used a number.
      bankrupt.game.state.Farm = {9, 8, 30, -500, 7, 2, 4000, 40, {0, 5, 3, 2}, 6, 1};
      bankrupt.game.state.Horses[1] = SampleHorse(1);
      bankrupt.game.state.HorseCount = 1;
      SaveGame(bankrupt.game);
      const std::string horses = ReadBytes(bankrupt.game.HorsePath());
      MarkBankrupt(bankrupt.game);
      EXPECT_FALSE(std::filesystem::exists(bankrupt.game.HorsePath()));
      // Puts Horse.txt back as if the program stopped between marking and deleting, so the mark
      // alone must start a new farm.
      if (stoppedBeforeDeleting) WriteBytes(bankrupt.game.HorsePath(), horses);
      WriteBytes(bankrupt.game.platform.paths.HistoryPath(), "1,9000,3000,5,1,0,1,1,1\r\n");
    }
    CoreGame restart(dir.path());
    restart.BuyOnActivation();
    LoadPlayerData(restart.game);
    EXPECT_EQ(Notices(restart),
              std::vector<std::string>{"Notify: まず、セリ市で最初の１頭を購入して下さい。"});
    EXPECT_EQ(ReadBytes(restart.game.FarmPath()), "10,1,0,10000,0,1,0,0,0,0,0,0,0,1\r\n");
    EXPECT_EQ(ReadBytes(dir.path() / "Save/Old.txt"), old);
    // The new farm's history begins at its own first year end.
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "Save/History.txt"));

    CoreGame later(dir.path());
    LoadPlayerData(later.game);
    LoadHorseData(later.game);
    EXPECT_TRUE(Notices(later).empty());
    EXPECT_EQ(later.game.state.HorseCount, 1);
    // The horse bought at the restart takes number 10, continuing from the bankrupt farm instead
    // of restarting at 1.
    EXPECT_EQ(later.game.state.Horses[1].Id, 10);
  }
}

}  // namespace
}  // namespace pg
