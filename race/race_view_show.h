#pragma once
// The race as the player sees and hears it: the announcer's strip, the race view with its
// radar, the wipes and the music, drawn onto a RaceCanvas at the moments the race timeline
// calls. paddock-sim attaches the same show without a canvas to print the commentary.

#include <functional>
#include <string>
#include <vector>

#include "core/platform.h"
#include "race/commentary.h"
#include "race/music.h"
#include "race/race_show.h"
#include "race/race_view.h"

namespace pg {

class RaceViewShow : public RaceShow {
 public:
  // `music` may be null: the race then runs silent.
  RaceViewShow(Platform& platform, RaceCanvas& canvas, MusicInterface* music);

  // Called with every window of the commentary strip as it is shown (the fanfare and the
  // gate-in text as a window with one middle line), and with the result list as printed.
  std::function<void(const StripLines&)> onStripShown;
  std::function<void(const std::vector<std::string>&)> onResultShown;
  // Called with each line of the announcer's as it first comes into view: the fanfare, the
  // gate-in, and the line each move of the strip brings in, blank lines left out.
  std::function<void(const std::string&)> onCall;

  // True once the close-up wipe of the last 200 m has blacked out the strips in this race.
  bool Wiped() const { return wiped_; }

  void ClearStrips(const RaceForm& race) override;
  void ResetMsg(const RaceForm& race) override;
  void IntroductionStart(const RaceForm& race) override;
  void Fanfare(const RaceForm& race) override;
  void WriteIntroduction(const RaceForm& race) override;
  void DispMsg(const RaceForm& race, std::int16_t line) override;
  void MusicStop(const RaceForm& race) override;
  void GateIn(const RaceForm& race) override;
  void LateStartAnnounced(const RaceForm& race, std::int16_t row, bool first) override;
  void DispHorse(const RaceForm& race, std::int32_t base) override;
  void FirstLeaderLines(const RaceForm& race) override;
  void LeaderLine(const RaceForm& race, int variant) override;
  void DeletePicRace(const RaceForm& race) override;
  void HomeTurnCommentary(const RaceForm& race, std::int16_t line, int variant) override;
  void StretchCommentary(const RaceForm& race, std::int16_t line, int variant) override;
  void ShowResult(const RaceForm& race) override;

 private:
  void ShowStrip(const StripLines& window);
  void Call(const std::string& line);
  void CloseUpWipe(const RaceForm& race);
  void DrawWipeColumn(int column);

  Platform& platform_;
  RaceCanvas& canvas_;
  MusicInterface* music_;
  Commentary commentary_;
  bool wiped_ = false;
};

// The field as the race's last sort left it, by name.
Standing StandingOf(const RaceForm& race);

// A canvas that draws nothing, for races followed as text.
RaceCanvas& BlankCanvas();
// Prints, through `print` (one line a call), every window of the commentary strip as it is
// shown, as its three lines, and each result list as printed.
void LogCommentary(RaceViewShow& show, std::function<void(const std::string&)> print);

}  // namespace pg
