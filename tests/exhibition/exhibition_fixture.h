#pragma once
// A game with the exhibition windows on the scripted platform, a stand-in title and a
// stand-in race window that records the field it was shown with.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/game.h"
#include "core/old_file.h"
#include "exhibition/old_form.h"
#include "exhibition/old_start_form.h"
#include "platform/scripted_platform.h"
#include "testing/stored_horses.h"
#include "testing/temp_dir.h"

namespace pg::testing {

class StandInForm : public Form {
 public:
  StandInForm(FormId id, Game& game) : Form(id), game_(game) {}
  void Activate() override {
    ++activations;
    if (onActivate) onActivate();
    // A modal stand-in closes itself at once, as the race window does when its race is run.
    if (closesItself && Visible()) game_.Hide(Id());
  }
  int activations = 0;
  bool closesItself = false;
  std::function<void()> onActivate;

 private:
  Game& game_;
};

inline HorseRecord Stored(std::int16_t id, std::string name, std::int16_t sp = 500,
                          std::int16_t st = 500) {
  HorseRecord horse;
  horse.Id = id;
  horse.Name = std::move(name);
  horse.SP = sp;
  horse.ST = st;
  horse.Temper = 2;
  horse.Guts = 3;
  horse.Style = 2;
  horse.Races = 12;
  horse.Results = {1, 5, 3, 2};
  horse.Prize = 23456;
  return horse;
}

class ExhibitionTest : public ::testing::Test {
 protected:
  ExhibitionTest() {
    std::filesystem::create_directories(dir.path() / "Save");
    game.forms.Register(title);
    game.forms.Register(old);
    game.forms.Register(start);
    game.forms.Register(race);
    race.closesItself = true;
    game.state.Mode = GameMode::Exhibition;
  }

  // Stores horses with Ids 1..count named "ウマ1".. and opens the window.
  void StoreAndOpen(int count) {
    std::string bytes;
    for (int i = 1; i <= count; ++i)
      bytes += StoredRecord(Stored(i, "ウマ" + std::to_string(i)), "");
    scripted.files.ReplaceAll(game.OldPath(), bytes);
    game.Show(FormId::Old);
  }
  void Register(std::initializer_list<int> lines) {
    for (int line : lines) {
      old.ClickStored(line);
      old.ClickEnter();
    }
  }
  // Answers the distance dialog with `text` and "出走", or "戻る" when text is empty.
  void AnswerDistance(std::string text) {
    scripted.windows.driver = [this, text](Form& form) {
      ASSERT_EQ(form.Id(), FormId::OldStart);
      shownDistanceText.push_back(start.distanceText);
      if (text.empty()) return start.ClickCancel();
      start.distanceText = text;
      start.ClickStart();
    };
  }

  TempDir dir;
  ScriptedPlatform scripted{GamePaths{dir.path() / "Data", dir.path() / "Save"}};
  Game game{scripted.platform(), {}, {}};
  StandInForm title{FormId::Title, game};
  OldForm old{game};
  OldStartForm start{game};
  StandInForm race{FormId::Race, game};
  std::vector<std::string> shownDistanceText;
};

}  // namespace pg::testing
