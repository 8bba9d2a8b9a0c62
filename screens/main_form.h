#pragma once
// frmMain, the stable window of the raising mode: what it shows and what its controls do.
// The Qt window paints `view` and forwards clicks to the handlers below.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/form.h"
#include "core/game.h"
#include "market/stable_rows.h"
#include "screens/key_gate.h"

namespace pg {

struct StableRowView {
  bool visible = false;  // the row button and its labels
  bool enabled = true;
  std::string name;     // cmdName(i)
  std::string sex;      // lblSex(i)
  std::string age;      // lblAge(i)
  std::string command;  // lblCommand(i)
  bool unborn = false;  // no sex or age to tell yet: "-" on the row
};

struct MainView {
  std::string year, month, week, money;               // lblYear, lblMonth, lblWeek, lblMoney
  std::array<std::string, kRaceSlots + 1> raceNames;  // lblRaceName(1..3)
  std::array<std::string, kRaceSlots + 1> raceTerms;  // what each pays and asks, on its tooltip
  // The selected-horse strip.
  std::string horseName, horseSex, horseAge, price, races, wins, weight;
  std::string sp = "☆☆☆☆☆☆☆☆☆☆", st = "☆☆☆☆☆☆☆☆☆☆";
  std::vector<std::string> commandItems;  // CboCommand's list
  std::int16_t commandIndex = 0;          // CboCommand's selection
  bool commandEnabled = true;
  std::int16_t selectedRow = -1;  // the row the strip shows
  // The trainer's comment in PicMsg: "調教師" and three lines, or nothing when cleared.
  bool commentShown = false;
  std::array<std::string, 3> comment;
  std::array<StableRowView, kMaxHorses + 1> rows;  // rows 1..12
  bool mnuSelling = false, mnuService = false, mnuStallion = true, mnuChangeName = false;
  // The last week's end told in one text (see WeekNews); empty before the first week.
  std::string weekNews;
};

class MainForm : public Form, public StableRows {
 public:
  explicit MainForm(Game& game) : Form(FormId::Main), game_(game) {}

  // Loads the saved game (or starts a new farm), redraws, checks race entries, collects a
  // due loan instalment.
  void Activate() override;
  // The dates, names, figures, command items and the trainer's comment; the selection stays.
  void Retranslate() override;

  // Display methods.
  void DispPlayerData();
  void DispMainData(std::int16_t row);
  void DispHorseData(std::int16_t row);
  void DispMsg(const std::string& line1, const std::string& line2, const std::string& line3);
  void ClearMsg();
  // The enabled states of the auction, stud-service and stallion-list menu items.
  void UpdateMenuStates(std::int16_t row);
  // The row of a horse that arrived while the auction or stud service was open.
  void ShowBoughtHorse(std::int16_t row, std::int16_t count) override;
  void ShowUnbornFoal(std::int16_t row) override;

  // The command selector: setting its selection runs the change handling, whether the
  // player or the program set it.
  void SetCommandSelection(std::int16_t index);
  // Another window picks `command` for the horse of row `row` through this selector: the
  // row is selected as its button would, then the selector set. Nothing happens while a
  // week advances.
  void SetRowCommand(std::int16_t row, std::int16_t command);

  // Controls.
  void ClickName(std::int16_t row);
  void ClickWeek() { Nextweek(); }
  void ClickEnd();  // also mnuEnd and closing the window
  void MenuFarmData();
  void MenuSelling();
  void MenuHorseData();
  void MenuChangeName();
  void MenuRetire();
  void MenuService();
  void MenuProgram();
  void MenuStallion();
  void MenuHistory();
  void MenuBackup();
  void MenuOverview();

  // The week advance and what it calls.
  void Nextweek();
  void Injured(std::int16_t row, std::int16_t level);
  void Retire();
  // True while a week advance runs. Its pauses and modal windows let window events through,
  // but no other command of this window may start before the week is done.
  bool AdvancingWeek() const { return advancingWeek_; }
  // Whether a key event now reaches this window's controls (see KeyGate).
  bool TakesKey(const KeyEvent& event) { return keys_.Admits(event, game_.platform.clock.NowMs()); }

  MainView view;

 private:
  void HandleCommandSelection(std::int16_t index);
  // The selected horse's strip but its command.
  void DispStrip(const HorseRecord& horse);
  void WordCommandItems();
  void TakeHistoryBase();
  std::optional<std::string> HistoryWithYearEnd() const;
  void BackUpYear();

  Game& game_;
  bool advancingWeek_ = false;
  KeyGate keys_;
  // The row the strip shows, and the horse the trainer's comment speaks of.
  std::int16_t stripRow_ = -1;
  std::optional<HorseRecord> commentHorse_;
  bool historyFaultTold_ = false;
  bool backupFaultTold_ = false;
  // The history before the year's record, during the week advance that turns the year.
  std::optional<std::string> historyBase_;
};

}  // namespace pg
