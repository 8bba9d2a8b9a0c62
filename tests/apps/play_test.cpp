// paddock-sim play: whole games played from scripts and compared line by line with their
// expected transcripts, and the script mistakes that must stop a game at their line.
//
// A transcript that changes must be read before it is accepted: run the tests with
// PADDOCK_UPDATE_SCENARIOS=1 to rewrite the expected files, then look at the diff.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "core/data_files.h"
#include "core/farm_recovery.h"
#include "core/old_file.h"
#include "core/race_starts.h"
#include "core/save_game.h"
#include "platform/disk_files.h"
#include "platform/scripted_platform.h"
#include "screens/session.h"
#include "testing/stored_horses.h"
#include "testing/temp_dir.h"

namespace pg {
namespace {

namespace fs = std::filesystem;

const fs::path kScenarios = fs::path(PADDOCK_SOURCE_DIR) / "tests/apps/scenarios";

// A folder for one game. The game syncs every save to disk, which on a real disk makes a
// scripted year take seconds; memory-backed storage keeps the scenarios fast.
class GameDir {
 public:
  GameDir() {
    static int serial = 0;
    const fs::path base =
        fs::is_directory("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path();
    path_ = base / ("paddock-play-" + std::to_string(::getpid()) + "-" + std::to_string(++serial));
    fs::remove_all(path_);
    fs::create_directories(path_);
  }
  ~GameDir() {
    std::error_code ignored;
    fs::remove_all(path_, ignored);
  }
  GameDir(const GameDir&) = delete;
  GameDir& operator=(const GameDir&) = delete;
  const fs::path& path() const { return path_; }

 private:
  fs::path path_;
};

struct PlayResult {
  int exitCode = -1;
  std::vector<std::string> lines;  // standard output
  std::string errors;              // standard error
};

std::vector<std::string> ReadLines(const fs::path& path) {
  std::vector<std::string> lines;
  std::ifstream file(path);
  for (std::string line; std::getline(file, line);) lines.push_back(line);
  return lines;
}

// Plays `script` in the language `lang` ("ja" or "en"), pinned whatever the tester's desktop
// speaks, with any further `options`.
PlayResult Play(const fs::path& dir, const fs::path& script, const std::string& lang = "ja",
                const std::string& options = "") {
  const fs::path out = dir / "play.out", err = dir / "play.err";
  const std::string command = std::string(PADDOCK_BINARY_DIR) + "/paddock-sim play --lang " + lang +
                              " " + options + " --dir '" + dir.string() + "' --seed 7 - < '" +
                              script.string() + "' > '" + out.string() + "' 2> '" + err.string() +
                              "'";
  PlayResult result;
  const int status = std::system(command.c_str());
  result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  result.lines = ReadLines(out);
  std::ostringstream errors;
  errors << std::ifstream(err).rdbuf();
  result.errors = errors.str();
  return result;
}

std::string FileBytes(const fs::path& path) {
  std::ostringstream bytes;
  bytes << std::ifstream(path, std::ios::binary).rdbuf();
  return bytes.str();
}

// Writes a farm into DIR/Save as the game saves it.
class FarmWriter {
 public:
  explicit FarmWriter(const fs::path& dir) : scripted_({testing::BundledDataDir(), dir / "Save"}) {
    fs::create_directories(dir / "Save");
  }

  FarmState& Farm() { return session_.game.state.Farm; }

  HorseRecord& Add(const std::string& name, std::int16_t sex, std::int16_t age) {
    GameState& state = session_.game.state;
    HorseRecord& horse = state.Horses[++state.HorseCount];
    horse.Id = state.HorseCount;
    horse.Name = name;
    horse.Sex = sex;
    horse.Age = age;
    horse.State = state::kRacehorse;
    horse.SP = horse.ST = 300;
    horse.SPGrowth = horse.STGrowth = 8;
    horse.GrowthLeft = 6;
    horse.Decline = 5;
    horse.Generation = 1;
    horse.Temper = horse.Guts = horse.Style = horse.Health = 2;
    horse.Genes = {0x1AAA8, 0x15550};
    Farm().NextId = state.HorseCount;
    return horse;
  }

  void Save() { SaveGame(session_.game); }
  pg::Game& Game() { return session_.game; }
  void Store(const HorseRecord& horse) { testing::StoreHorse(session_.game, horse); }

 private:
  ScriptedPlatform scripted_;
  Session session_{scripted_.platform()};
};

// A mare retired to breeding in row 1, on the eve of the covering month.
void BroodmareFarm(const fs::path& dir) {
  FarmWriter farm(dir);
  farm.Farm().Year = farm.Farm().LoanYear = 3;
  farm.Farm().Week = 15;
  farm.Farm().Money = 30000;
  HorseRecord& mare = farm.Add("ハナミズキ", 0, 5);
  mare.State = state::kBroodmare;
  mare.Races = 14;
  mare.Results = {1, 4, 3, 2};
  mare.Prize = 18000;
  farm.Save();
}

// A three-year-old colt with the wins the Derby asks for, far stronger than any rival, the
// week before the race.
void DerbyFarm(const fs::path& dir) {
  FarmWriter farm(dir);
  farm.Farm().Year = farm.Farm().LoanYear = 2;
  farm.Farm().Week = 21;
  farm.Farm().Money = 8000;
  HorseRecord& colt = farm.Add("ライジングサン", 1, 3);
  colt.SP = colt.ST = 1200;
  colt.Races = 5;
  colt.Results = {0, 3, 1, 0};
  colt.Prize = 3600;
  HorseRecord& filly = farm.Add("ヨアケ", 0, 3);
  filly.Races = 2;
  filly.Results = {0, 1, 0, 0};
  farm.Save();
}

// Two horses on the farm and too little money for the week's upkeep.
void BrokeFarm(const fs::path& dir) {
  FarmWriter farm(dir);
  farm.Farm().Year = farm.Farm().LoanYear = 4;
  farm.Farm().Week = 30;
  farm.Farm().Money = 15;
  farm.Add("カラッポ", 1, 4);
  farm.Add("ツケガキ", 0, 3);
  farm.Save();
}

// Nine horses stored at retirement, two of them from different farms under one Id.
void StoredHorses(const fs::path& dir) {
  FarmWriter farm(dir);
  const char* names[] = {"アカツキ", "イナズマ", "ウズシオ", "エンジン", "オボロヅキ",
                         "カゲロウ", "キラボシ", "クモマ",   "ケヤキ"};
  for (int i = 0; i < 9; ++i) {
    HorseRecord horse;
    horse.Id = static_cast<std::int16_t>(i < 8 ? i + 1 : 3);
    horse.Name = names[i];
    horse.SP = static_cast<std::int16_t>(400 + 90 * i);
    horse.ST = static_cast<std::int16_t>(1000 - 70 * i);
    horse.Temper = horse.Guts = static_cast<std::int16_t>(i % 5);
    horse.Style = static_cast<std::int16_t>((i * 3) % 5);
    horse.Races = static_cast<std::int16_t>(10 + i);
    horse.Results = {static_cast<std::int16_t>(i % 3), static_cast<std::int16_t>(2 + i), 3, 1};
    horse.Prize = 5000 * (i + 1);
    farm.Store(horse);
  }
}

struct Scenario {
  const char* name;
  std::function<void(const fs::path&)> prepare;
  const char* lang = "ja";
  const char* options = "";

  friend void PrintTo(const Scenario& scenario, std::ostream* out) { *out << scenario.name; }
};

const Scenario kScenarios_[] = {
    {"first_year", [](const fs::path&) {}},
    {"broodmare_to_first_race", BroodmareFarm},
    {"g1_win", DerbyFarm},
    {"bankruptcy", BrokeFarm},
    {"exhibition", StoredHorses},
    {"first_weeks_english", [](const fs::path&) {}, "en", "--calls"},
    {"overview_and_play_until", [](const fs::path&) {}},
    {"month_view", [](const fs::path&) {}},
};

class ScenarioTest : public ::testing::TestWithParam<Scenario> {};

TEST_P(ScenarioTest, TranscriptMatches) {
  const Scenario& scenario = GetParam();
  GameDir dir;
  scenario.prepare(dir.path());
  const fs::path script = kScenarios / (std::string(scenario.name) + ".txt");
  const fs::path expectedPath = kScenarios / (std::string(scenario.name) + ".expected");
  const PlayResult result = Play(dir.path(), script, scenario.lang, scenario.options);
  ASSERT_EQ(result.exitCode, 0) << result.errors;

  if (std::getenv("PADDOCK_UPDATE_SCENARIOS") != nullptr) {
    std::ofstream out(expectedPath);
    for (const std::string& line : result.lines) out << line << '\n';
    GTEST_SKIP() << "rewrote " << expectedPath << "; read the diff before committing it";
  }
  const std::vector<std::string> expected = ReadLines(expectedPath);
  ASSERT_FALSE(expected.empty()) << expectedPath << " is missing";
  for (std::size_t i = 0; i < std::min(expected.size(), result.lines.size()); ++i) {
    ASSERT_EQ(result.lines[i], expected[i]) << scenario.name << " differs at line " << i + 1;
  }
  EXPECT_EQ(result.lines.size(), expected.size()) << scenario.name << " ends elsewhere";
}

INSTANTIATE_TEST_SUITE_P(Scenarios, ScenarioTest, ::testing::ValuesIn(kScenarios_),
                         [](const auto& info) { return std::string(info.param.name); });

// The language changes what the player reads, never the game: the same script and seed leave
// the same save files in either language.
TEST(PlayLanguageTest, AnEnglishGameSavesWhatTheJapaneseGameSaves) {
  const fs::path script = kScenarios / "first_year.txt";
  GameDir japanese, english;
  ASSERT_EQ(Play(japanese.path(), script, "ja").exitCode, 0);
  const PlayResult played = Play(english.path(), script, "en");
  ASSERT_EQ(played.exitCode, 0) << played.errors;
  int compared = 0;
  for (const auto& entry : fs::directory_iterator(japanese.path() / "Save")) {
    const fs::path name = entry.path().filename();
    std::ostringstream ja, en;
    ja << std::ifstream(entry.path(), std::ios::binary).rdbuf();
    en << std::ifstream(english.path() / "Save" / name, std::ios::binary).rdbuf();
    EXPECT_EQ(ja.str(), en.str()) << name;
    ++compared;
  }
  EXPECT_GE(compared, 3);  // Farm.txt, Horse.txt and History.txt at least
}

// A name typed in English is kept as typed in Names.txt and read everywhere in the English game,
// the race call included; the farm's other files hold its katakana, byte for byte what a
// Japanese player naming the horse so leaves.
TEST(PlayLanguageTest, AnEnglishNameIsKeptAsTypedBesideTheKatakana) {
  const fs::path englishScript = kScenarios / "first_weeks_english.txt";
  GameDir japanese, english;
  const fs::path japaneseScript = japanese.path() / "script.txt";
  {
    std::ifstream in(englishScript);
    std::ofstream out(japaneseScript);
    for (std::string line; std::getline(in, line);)
      out << (line == "name Storm Cat" ? "name ストームキャット" : line) << '\n';
  }
  ASSERT_EQ(Play(japanese.path(), japaneseScript, "ja").exitCode, 0);
  const PlayResult played = Play(english.path(), englishScript, "en", "--calls");
  ASSERT_EQ(played.exitCode, 0) << played.errors;

  for (const auto& entry : fs::directory_iterator(japanese.path() / "Save")) {
    const fs::path name = entry.path().filename();
    EXPECT_EQ(FileBytes(entry.path()), FileBytes(english.path() / "Save" / name)) << name;
  }
  EXPECT_FALSE(fs::exists(japanese.path() / "Save/Names.txt"));
  EXPECT_EQ(FileBytes(english.path() / "Save/Names.txt"),
            "1,\"Storm Cat\",\"\x83X\x83g\x81[\x83\x80\x83L\x83\x83\x83"
            "b\x83g\"\r\n");
  const auto shows = [&](const std::string& text) {
    return std::ranges::any_of(played.lines, [&](const std::string& line) {
      return line.find(text) != std::string::npos;
    });
  };
  EXPECT_TRUE(shows("Storm Cat (own)"));  // the race's result
  EXPECT_FALSE(shows("Sutōmukyatto"));
}

// Starts.txt holds every start a played farm booked, as each horse's record counts them; and
// keeping it changes no other save file: a farm whose starts file cannot be read from the start
// (so nothing is ever added to it) saves the same bytes.
TEST(PlayStartsTest, EveryBookedResultIsAStartAndTheOtherSavesAreUnchanged) {
  const fs::path script = kScenarios / "first_year.txt";
  GameDir kept, unkept;
  fs::create_directories(unkept.path() / "Save");
  std::ofstream(unkept.path() / "Save/Starts.txt", std::ios::binary) << "x\r\n";
  ASSERT_EQ(Play(kept.path(), script).exitCode, 0);
  const PlayResult played = Play(unkept.path(), script);
  ASSERT_EQ(played.exitCode, 0) << played.errors;
  for (const char* name : {"Farm.txt", "Horse.txt", "History.txt", "Old.txt"}) {
    std::ostringstream a, b;
    a << std::ifstream(kept.path() / "Save" / name, std::ios::binary).rdbuf();
    b << std::ifstream(unkept.path() / "Save" / name, std::ios::binary).rdbuf();
    EXPECT_EQ(a.str(), b.str()) << name;
  }

  DiskFiles files;
  const GamePaths paths{testing::BundledDataDir(), kept.path() / "Save"};
  const auto starts = std::get<std::vector<StartRecord>>(ReadStarts(files, paths));
  RecordReader reader(paths.HorsePath().string(), ReadWholeFile(files, paths.HorsePath()));
  int races = 0;
  for (const HorseRecord& horse : ParseHorseFile(reader)) {
    SCOPED_TRACE(horse.Id);
    const std::vector<StartRecord> own = StartsOf(starts, horse.Id);
    std::array<std::int16_t, 4> places{};
    std::int32_t prize = 0;
    for (const StartRecord& start : own) {
      if (start.Place <= 3) ++places[static_cast<std::size_t>(start.Place)];
      if (start.Place == 1 && start.RaceClass <= 1) ++places[0];
      prize += start.Prize;
    }
    EXPECT_EQ(static_cast<int>(own.size()), horse.Races);
    EXPECT_EQ(places, horse.Results);
    EXPECT_EQ(prize, horse.Prize);
    races += horse.Races;
  }
  EXPECT_GT(races, 0);
  EXPECT_EQ(static_cast<int>(starts.size()), races);
}

// A horse with one of everything, in the year of the last loan instalment but one, the week
// before it is collected.
void OneOfEverythingFarm(const fs::path& dir) {
  FarmWriter farm(dir);
  farm.Farm().Year = 14;
  farm.Farm().LoanYear = 13;
  farm.Farm().Week = 46;
  farm.Farm().Money = 90000;
  HorseRecord& horse = farm.Add("ヒトツボシ", 1, 3);
  horse.Races = 4;
  horse.Results = {1, 1, 1, 1};
  horse.Prize = 14300;
  horse.Command = 10;  // to pasture, back in three weeks
  farm.Save();
}

// The English transcript of two played years, and of a farm with one of everything, reads as
// an English racing writer would write it: every count worded for its number, every place
// with its own ordinal, the racecourse and the bank in plain English.
TEST(PlayLanguageTest, EnglishCountsAndPlacesReadAsWritten) {
  std::ostringstream twoYears;
  for (const std::string& line : ReadLines(kScenarios / "first_year.txt")) {
    if (line != "menu 終了") twoYears << line << '\n';
  }
  twoYears << "next-week 47\nmenu 成績\nok\nmenu 通算成績\nok\nmenu 終了\n";
  const std::string oneOfEverything =
      "title 育成\nmenu 成績\nok\nmenu 通算成績\nok\nnext-week 3\nmenu 終了\n";

  std::vector<std::string> lines;
  for (const auto& [script, prepare] :
       {std::pair<std::string, void (*)(const fs::path&)>{twoYears.str(), nullptr},
        {oneOfEverything, OneOfEverythingFarm}}) {
    GameDir dir;
    if (prepare != nullptr) prepare(dir.path());
    const fs::path file = dir.path() / "script.txt";
    std::ofstream(file) << script;
    const PlayResult played = Play(dir.path(), file, "en", "--calls");
    ASSERT_EQ(played.exitCode, 0) << played.errors;
    lines.insert(lines.end(), played.lines.begin(), played.lines.end());
  }

  // A count of one takes the singular and every other count the plural; the table names each
  // counted word in the singular.
  const std::regex counted(
      R"((?:^|[^\d.])(\d+) (G1 win|start|win|second|third|week|length|payment)(s?)\b)");
  const std::regex ordinal(R"((?:^|\D)(\d+)(st|nd|rd|th)\b)");
  auto ordinalOf = [](int n) {
    if (n % 100 >= 11 && n % 100 <= 13) return "th";
    switch (n % 10) {
      case 1:
        return "st";
      case 2:
        return "nd";
      case 3:
        return "rd";
      default:
        return "th";
    }
  };
  std::set<std::string> seen;
  for (const std::string& line : lines) {
    for (auto it = std::sregex_iterator(line.begin(), line.end(), counted);
         it != std::sregex_iterator(); ++it) {
      const bool one = (*it)[1] == "1";
      EXPECT_EQ((*it)[3] == "s", !one) << line;
      seen.insert((*it)[1].str() == "1" ? "1 " + (*it)[2].str() : "n " + (*it)[2].str() + "s");
    }
    for (auto it = std::sregex_iterator(line.begin(), line.end(), ordinal);
         it != std::sregex_iterator(); ++it) {
      EXPECT_EQ((*it)[2], ordinalOf(std::stoi((*it)[1]))) << line;
      seen.insert("ordinal");
    }
    for (const char* unwritten : {"Nanigashi", "(grin)", "name the foal"}) {
      EXPECT_EQ(line.find(unwritten), std::string::npos) << line;
    }
  }
  // The table was put to the test: both forms of the counts the game words most.
  for (const char* form : {"1 start", "n starts", "1 win", "n wins", "1 second", "1 third",
                           "1 week", "n weeks", "1 payment", "ordinal"}) {
    EXPECT_TRUE(seen.contains(form)) << form;
  }
}

// The files directly in DIR/Save, by name.
std::map<std::string, std::string> SaveFiles(const fs::path& dir) {
  std::map<std::string, std::string> files;
  for (const fs::directory_entry& entry : fs::directory_iterator(dir / "Save")) {
    if (!entry.is_regular_file()) continue;
    std::ostringstream bytes;
    bytes << std::ifstream(entry.path(), std::ios::binary).rdbuf();
    files[entry.path().filename().string()] = bytes.str();
  }
  return files;
}

// Printing the calls is only watching the races: every other line of the transcript and every
// save stay as they are without them.
TEST(PlayCallsTest, TheCallsAddLinesAndChangeNothingElse) {
  const fs::path script = kScenarios / "first_year.txt";
  GameDir quiet, called;
  const PlayResult plain = Play(quiet.path(), script);
  const PlayResult withCalls = Play(called.path(), script, "ja", "--calls");
  ASSERT_EQ(plain.exitCode, 0) << plain.errors;
  ASSERT_EQ(withCalls.exitCode, 0) << withCalls.errors;

  std::vector<std::string> calls, others;
  for (const std::string& line : withCalls.lines) {
    const bool isCall =
        line.starts_with("┌") || line.starts_with("│") || line.starts_with("result│");
    (isCall ? calls : others).push_back(line);
  }
  EXPECT_EQ(others, plain.lines);
  EXPECT_TRUE(std::ranges::any_of(
      calls, [](const std::string& line) { return line.find("ゲートイン") != std::string::npos; }))
      << "no start call among " << calls.size() << " lines";
  EXPECT_EQ(SaveFiles(called.path()), SaveFiles(quiet.path()));
}

// The files of DIR/Save, by name, with the name field of every horse record blanked.
std::map<std::string, std::string> SavesNamesAside(const fs::path& dir) {
  std::map<std::string, std::string> files;
  for (const fs::directory_entry& entry : fs::directory_iterator(dir / "Save")) {
    std::string text;
    std::ifstream file(entry.path(), std::ios::binary);
    for (std::string line; std::getline(file, line);) {
      const std::string name = entry.path().filename().string();
      if (name == "Horse.txt" || name == "Old.txt") {
        const std::size_t first = line.find(','), second = line.find(',', first + 1);
        if (second != std::string::npos) line.replace(first + 1, second - first - 1, "NAME");
      }
      text += line + '\n';
    }
    files[entry.path().filename().string()] = text;
  }
  return files;
}

// `name` converts what it types, `suggest` presses おまかせ and `accept` 命名; the proposals
// come from a random source of their own, so a farm named by them plays out as one named by
// typing, names aside.
TEST(PlayScriptTest, NamingByTypingAndByOmakase) {
  const std::string start = "title 育成\nlot 3\nbuy\n";
  // A year of training, then the next auction: its lots are drawn from the game's generator.
  const std::string year = "command ＳＰ調教(中)\nnext-week 48\nmenu セリ市へ\nlot 4\nbuy\n";
  GameDir typedDir, suggestedDir;
  const fs::path typedScript = typedDir.path() / "script.txt";
  const fs::path suggestedScript = suggestedDir.path() / "script.txt";
  std::ofstream(typedScript) << start << "name hayate1\nname hayateo-\n"
                             << year << "name fujin\nnext-week 2\n";
  std::ofstream(suggestedScript) << start << "suggest\nsuggest\nsuggest\naccept\n"
                                 << year << "suggest\naccept\nnext-week 2\n";
  const PlayResult typed = Play(typedDir.path(), typedScript);
  const PlayResult suggested = Play(suggestedDir.path(), suggestedScript);
  ASSERT_EQ(typed.exitCode, 0) << typed.errors;
  ASSERT_EQ(suggested.exitCode, 0) << suggested.errors;

  const auto count = [](const std::vector<std::string>& lines, const std::string& line) {
    return std::count(lines.begin(), lines.end(), line);
  };
  EXPECT_EQ(count(typed.lines, "Notify: 全角カタカナ９文字以下で命名して下さい。"), 1);
  EXPECT_EQ(count(typed.lines, "[frmName] 仔馬に名前をつけて下さい。 txtName：[ハヤテ1]"), 1);
  FarmWriter typedFarm(typedDir.path());
  LoadHorseData(typedFarm.Game());
  EXPECT_EQ(typedFarm.Game().state.Horses[1].Name, "ハヤテオー");
  EXPECT_EQ(typedFarm.Game().state.Horses[2].Name, "フジン");

  // Each press shows another name, and the last one shown is the name given.
  std::vector<std::string> proposed;
  const std::string box = "[frmName] 仔馬に名前をつけて下さい。 txtName：[";
  for (std::size_t i = 1; i < suggested.lines.size(); ++i) {
    if (suggested.lines[i - 1] != "> suggest") continue;
    ASSERT_TRUE(suggested.lines[i].starts_with(box)) << suggested.lines[i];
    proposed.push_back(
        suggested.lines[i].substr(box.size(), suggested.lines[i].size() - box.size() - 1));
  }
  ASSERT_EQ(proposed.size(), 4u);
  EXPECT_NE(proposed[0], proposed[1]);
  EXPECT_NE(proposed[1], proposed[2]);
  EXPECT_NE(proposed[3], proposed[2]);  // the first horse bears it
  FarmWriter suggestedFarm(suggestedDir.path());
  LoadHorseData(suggestedFarm.Game());
  EXPECT_EQ(suggestedFarm.Game().state.Horses[1].Name, proposed[2]);
  EXPECT_EQ(suggestedFarm.Game().state.Horses[2].Name, proposed[3]);

  EXPECT_EQ(SavesNamesAside(suggestedDir.path()), SavesNamesAside(typedDir.path()));
}

// History.txt and Old.txt are not the farm: one that cannot be read is named once at the
// start, the farm plays its week, what needs the file says so, and the file stays as it was.
TEST(PlayDamagedFileTest, AFarmPlaysOnBesideAnUnreadableHistoryOrOldFile) {
  struct Case {
    const char* file;
    const char* named;  // at the start
    const char* script;
    const char* says;  // when the file is needed
  };
  const Case cases[] = {
      {"History.txt", "牧場の歩みの記録が読めません。",
       "title 育成\nnext-week\nmenu 牧場の歩み\nok\nmenu 終了\n", "  記録を読めません。"},
      {"Old.txt", "引退馬の記録が読めません。", "title レース\ntitle 育成\nnext-week\nmenu 終了\n",
       "Notify: 引退馬の記録が読めないため、エキシビジョンを開けません。"},
  };
  const std::string damaged = "1,9000,x\r\n";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    GameDir dir;
    {
      FarmWriter farm(dir.path());
      farm.Farm().Year = farm.Farm().LoanYear = 2;
      farm.Farm().Week = 5;
      farm.Farm().Money = 30000;
      farm.Add("ハヤテ", 1, 3);
      farm.Save();
    }
    const fs::path file = dir.path() / "Save" / c.file;
    std::ofstream(file, std::ios::binary) << damaged;

    ScriptedPlatform start({testing::BundledDataDir(), dir.path() / "Save"});
    Session session(start.platform());
    RecoverDamagedFarm(session.game);
    ASSERT_EQ(start.dialogs.transcript.size(), 1u);
    const std::string& named = start.dialogs.transcript[0];
    EXPECT_NE(named.find(c.named), std::string::npos) << named;
    EXPECT_NE(named.find(file.string() + " の 1 行目"), std::string::npos) << named;

    const fs::path script = dir.path() / "script.txt";
    std::ofstream(script) << c.script;
    const PlayResult played = Play(dir.path(), script);
    ASSERT_EQ(played.exitCode, 0) << played.errors;
    EXPECT_NE(std::find(played.lines.begin(), played.lines.end(), c.says), played.lines.end());
    FarmWriter after(dir.path());
    LoadPlayerData(after.Game());
    EXPECT_EQ(after.Game().state.Farm.Week, 6);
    std::ostringstream bytes;
    bytes << std::ifstream(file, std::ios::binary).rdbuf();
    EXPECT_EQ(bytes.str(), damaged);
  }
}

// Mistakes in a script stop it at their line with a reason, and the game does not guess.
TEST(PlayScriptTest, MistakesStopAtTheirLine) {
  struct Case {
    const char* script;
    const char* error;  // a part of the error line
  };
  const Case cases[] = {
      {"title 育成\njump\n", "line 2: unknown action 'jump'"},
      {"buy\n", "line 1: 'buy' acts on a window that is not open; frmTitle is"},
      {"title 育成\nlot 3\nbuy\nname アオゾラ\nnext-week\nmenu セリ市へ\n",
       "line 6: the menu item セリ市へ is disabled"},
      {"title 育成\nlot 3\n", "line 2: the script ends while frmSelling waits for the player"},
      {"title 育成\nlot 11\n", "line 2: lot needs a lot number 1..10 or none"},
      {"title 育成\nlot 3\nbuy\nname アオゾラ\nmenu 引退\n",
       "line 5: the game asks a question and no answer was queued"},
      {"title 育成\nlot 3\nbuy\nname アオゾラ\nanswer yes\nmenu 引退\n",
       "line 6: the game asks an OK/Cancel question"},
      {"answer ok\ntitle 終了\n", "line 2: the script ends with an answer that no question took"},
      {"title 終了\ntitle 育成\n", "line 2: the program has ended; only restart can follow"},
      {"title 育成\nlot 3\nbuy\nname アオゾラ\nselect 2\n", "line 5: stable row 2 is not shown"},
      {"title 育成\nlot 3\nbuy\nsuggest 2\n", "line 4: suggest takes no argument"},
      {"title 育成\nlot 3\nbuy\naccept\n", "line 4: the script ends while frmName waits"},
  };
  for (const Case& c : cases) {
    GameDir dir;
    const fs::path script = dir.path() / "script.txt";
    std::ofstream(script) << c.script;
    const PlayResult result = Play(dir.path(), script);
    EXPECT_EQ(result.exitCode, 1) << c.script;
    EXPECT_NE(result.errors.find(c.error), std::string::npos)
        << c.script << "\nstderr: " << result.errors;
  }
}

}  // namespace
}  // namespace pg
