#pragma once
// What the race window draws, as plain operations: tile copies from the sprite sheet, texts,
// lines and boxes with their coordinates and colours. The window replays them on its
// pictures; tests read them without pixels.

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "core/runner_record.h"
#include "race/commentary.h"

namespace pg {

struct Rgb {
  std::uint8_t r = 0;
  std::uint8_t g = 0;
  std::uint8_t b = 0;
  bool operator==(const Rgb&) const = default;
};

inline constexpr Rgb kLaneGreen{128, 255, 0};

// The race window's pictures.
enum class Picture { Race, Radar, Msg };  // picRace, picRader, picMsg

inline constexpr int kViewWidth = 513;
inline constexpr int kRaceViewHeight = 210;
inline constexpr int kRadarHeight = 49;
inline constexpr int kMsgHeight = 65;
inline constexpr int kCell = 21;  // height of every sprite cell and of every band

// Sprite sheet cells: left edge in the sheet.
inline constexpr int kHorseFrameWidth = 42;
inline constexpr int kTurfCell = 126;
inline constexpr int kOuterRailCell = 147;
inline constexpr int kInnerRailCell = 168;
inline constexpr int kPostCell = 189;
inline constexpr int kBlackCell = 210;
inline constexpr int kWipeStripWidth = 10;
inline constexpr int kWipeColumns = 27;

enum class Raster { Copy, Or };  // a plain copy, or a bitwise OR that leaves black transparent

struct ClearOp {  // the whole picture to its background colour
  Rgb colour;
  bool operator==(const ClearOp&) const = default;
};
struct BlitOp {  // a width x height piece of the sprite sheet from (srcX, 0) to (x, y)
  int srcX = 0;
  int width = 0;
  int height = 0;
  int x = 0;
  int y = 0;
  Raster raster = Raster::Copy;
  bool operator==(const BlitOp&) const = default;
};
struct TextOp {  // text with its top left at (x, y), in the picture's font and text colour
  int x = 0;
  int y = 0;
  std::string text;
  bool operator==(const TextOp&) const = default;
};
struct LineOp {  // a line in the text colour from (x1, y1) up to, not including, (x2, y2)
  int x1 = 0;
  int y1 = 0;
  int x2 = 0;
  int y2 = 0;
  bool operator==(const LineOp&) const = default;
};
struct BoxOp {  // a filled box covering (x1, y1) to (x2, y2), both corners included
  int x1 = 0;
  int y1 = 0;
  int x2 = 0;
  int y2 = 0;
  Rgb outline;
  Rgb fill;
  bool operator==(const BoxOp&) const = default;
};

using DrawOp = std::variant<ClearOp, BlitOp, TextOp, LineOp, BoxOp>;
using DrawList = std::vector<DrawOp>;

// The race window's pictures as the race draws on them. Each keeps its drawing until it is
// drawn over; Present shows what was drawn. The default draws nothing (a race run unseen).
class RaceCanvas {
 public:
  virtual ~RaceCanvas() = default;
  virtual void Draw(Picture /*picture*/, const DrawList& /*ops*/) {}
  virtual void Present(Picture /*picture*/) {}
};

// The ground for camera position `base` (a Remaining value): rails and turf scrolling at
// half speed, the distance posts every 200 m, and the finish and start lines.
void DrawBack(DrawList& out, std::int32_t base, std::int16_t raceDistance);
// The finish line, and the start line when it is on the view; nothing at position 0.
void DrawFinishAndStartLines(DrawList& out, std::int32_t base, std::int16_t raceDistance);
// The eight runners in their lanes, each with its gate number and name beside it.
void DrawRunners(DrawList& out, std::int32_t base, const RunnerTable& runners,
                 const RunnerNames& names, std::int32_t stepCount);
// The whole race view for one step: ground, runners, then the lines over them.
DrawList RaceViewOps(std::int32_t base, std::int16_t raceDistance, const RunnerTable& runners,
                     const RunnerNames& names, std::int32_t stepCount);

// The radar strip: one dot per runner, 250 mm a pixel, centred on the reference position.
DrawList RadarOps(const RunnerTable& runners, std::int32_t reference);
Rgb GateOutline(int gate);
Rgb GateFill(int gate);

// One column of a black wipe (0..26): strips closing in from both edges, over ten bands.
DrawList WipeColumnOps(int column);

// The sprite-sheet frame of a runner in gate `gate` at step `stepCount`.
int RunnerFrame(int gate, std::int32_t stepCount, std::int16_t delay);

// Commentary strip: the window of three lines, a single line in the middle row, the result
// list over the race view.
DrawList StripLinesOps(const StripLines& window);
DrawList MsgSingleLineOps(const std::string& text);
DrawList ResultListOps(const std::vector<std::string>& lines);

}  // namespace pg
