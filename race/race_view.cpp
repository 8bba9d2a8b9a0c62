#include "race/race_view.h"

#include <array>

#include "core/numeric.h"
#include "core/texts.h"

namespace pg {
namespace {

constexpr int kOuterRailBand = 9;
constexpr int kCameraX = 210;       // left edge of the camera runner's sprite
constexpr int kFinishOffset = 252;  // the line a runner's nose touches at Remaining 0
constexpr int kPostOffset = 241;
constexpr int kPostSpacing = 2000;  // pixels between posts: 200 m
constexpr int kLabelOffset = 255;
constexpr int kRadarCentre = kViewWidth / 2;
constexpr int kRadarMmPerPixel = 250;
constexpr int kViewMmPerPixel = 100;

// Pixel column of a runner (or anything) `remaining` mm from the line, with the camera at
// `base`: floor division, so positions just behind the camera round away from it.
int ViewOffset(std::int32_t base, std::int32_t remaining, int mmPerPixel) {
  return static_cast<int>(
      Int((static_cast<double>(base) - static_cast<double>(remaining)) / mmPerPixel));
}

void AddText(DrawList& out, int x, int y, std::string text) {
  out.emplace_back(std::in_place_type<TextOp>, x, y, std::move(text));
}

bool OnView(std::int64_t x, int width) {
  return x < kViewWidth && x + width > 0;
}

void TileBand(DrawList& out, int srcX, int firstX, int band) {
  for (int x = firstX; x < kViewWidth; x += kCell) {
    out.push_back(BlitOp{srcX, kCell, kCell, x, band * kCell, Raster::Copy});
  }
}

struct GateColours {
  Rgb outline;
  Rgb fill;
};

constexpr std::array<GateColours, kRunners + 1> kGateColours = {{
    {},
    {{0, 0, 0}, {255, 255, 255}},
    {{0, 0, 0}, {0, 0, 0}},
    {{255, 0, 0}, {255, 0, 0}},
    {{0, 0, 255}, {0, 0, 255}},
    {{255, 255, 0}, {255, 255, 0}},
    {{0, 127, 0}, {0, 127, 0}},
    {{255, 127, 63}, {255, 127, 63}},
    {{255, 0, 255}, {255, 0, 255}},
}};

// Turf and rails scrolling with the camera, and the distance posts: everything under the
// runners and the lines.
void DrawGround(DrawList& out, std::int32_t base) {
  out.emplace_back(std::in_place_type<ClearOp>, kLaneGreen);
  // The ground scrolls at half the runners' speed; the remainder keeps the dividend's sign.
  const std::int64_t scroll = Int(static_cast<double>(base) / 200);
  const int firstTile = static_cast<int>(scroll % kCell) - kCell;
  TileBand(out, kInnerRailCell, firstTile, 0);
  for (int band = 1; band <= kRunners; ++band) TileBand(out, kTurfCell, firstTile, band);
  TileBand(out, kOuterRailCell, firstTile, kOuterRailBand);

  // Posts from the finish backwards, labelled 0, 2, 4, 6, 8 for the hundreds of metres to
  // go; the first is always placed, the rest while they are right of the view's left edge.
  // Posts off the view would only be clipped and are left out.
  std::int64_t x = Int(static_cast<double>(base) / kViewMmPerPixel) + kPostOffset;
  int count = 0;
  do {
    if (OnView(x, kCell)) {
      const int px = static_cast<int>(x);
      out.push_back(BlitOp{kPostCell, kCell, kCell, px, 0, Raster::Or});
      AddText(out, px + 3, 0, " " + std::to_string(count % 10));
    }
    count += 2;
    x -= kPostSpacing;
  } while (x >= 0);
}

}  // namespace

void DrawBack(DrawList& out, std::int32_t base, std::int16_t raceDistance) {
  DrawGround(out, base);
  DrawFinishAndStartLines(out, base, raceDistance);
}

void DrawFinishAndStartLines(DrawList& out, std::int32_t base, std::int16_t raceDistance) {
  if (base == 0) return;
  // A race is at least 1000 m; a distance of zero or less would repeat the finish line
  // forever, so only the finish line is drawn then.
  const std::int64_t raceLength = static_cast<std::int64_t>(raceDistance) * 1000;
  std::int64_t x = Int(static_cast<double>(base) / kViewMmPerPixel) + kFinishOffset;
  do {
    if (OnView(x, 1)) {
      const int px = static_cast<int>(x);
      out.emplace_back(std::in_place_type<LineOp>, px, kCell, px, kOuterRailBand * kCell);
    }
    if (raceLength <= 0) break;
    x -= raceLength;
  } while (x >= 0);
}

int RunnerFrame(int gate, std::int32_t stepCount, std::int16_t delay) {
  if (delay >= 1) return 0;  // still in the gate: standing
  const int phase = ((gate + stepCount) % 5 + 5) % 5;
  return kHorseFrameWidth * (phase / 2);
}

void DrawRunners(DrawList& out, std::int32_t base, const RunnerTable& runners,
                 const RunnerNames& names, std::int32_t stepCount) {
  for (int gate = kRunners; gate >= 1; --gate) {
    const RunnerRecord& runner = runners[static_cast<std::size_t>(gate)];
    const int offset = ViewOffset(base, runner.Remaining, kViewMmPerPixel);
    out.push_back(BlitOp{RunnerFrame(gate, stepCount, runner.Delay), kHorseFrameWidth, kCell,
                         kCameraX + offset, gate * kCell, Raster::Copy});
    AddText(out, kLabelOffset + offset, gate * kCell + 5,
            Fill(Tr("RaceWindow", "%1番　%2"),
                 {std::to_string(gate), names[static_cast<std::size_t>(gate)]}));
  }
}

DrawList RaceViewOps(std::int32_t base, std::int16_t raceDistance, const RunnerTable& runners,
                     const RunnerNames& names, std::int32_t stepCount) {
  DrawList out;
  out.reserve(300);
  DrawGround(out, base);
  DrawRunners(out, base, runners, names, stepCount);
  DrawFinishAndStartLines(out, base, raceDistance);
  return out;
}

Rgb GateOutline(int gate) {
  return kGateColours.at(static_cast<std::size_t>(gate)).outline;
}
Rgb GateFill(int gate) {
  return kGateColours.at(static_cast<std::size_t>(gate)).fill;
}

DrawList RadarOps(const RunnerTable& runners, std::int32_t reference) {
  DrawList out;
  for (int gate = kRunners; gate >= 1; --gate) {
    const int x =
        kRadarCentre +
        ViewOffset(reference, runners[static_cast<std::size_t>(gate)].Remaining, kRadarMmPerPixel);
    const int y = 5 * gate;
    out.push_back(BoxOp{x, y, x + 4, y + 4, GateOutline(gate), GateFill(gate)});
  }
  return out;
}

DrawList WipeColumnOps(int column) {
  DrawList out;
  for (int band = 0; band <= kOuterRailBand; ++band) {
    const int y = band * kCell;
    out.push_back(BlitOp{kBlackCell, kWipeStripWidth, kCell, 19 * column, y, Raster::Copy});
    out.push_back(BlitOp{kBlackCell, kWipeStripWidth, kCell, 503 - 19 * column, y, Raster::Copy});
  }
  return out;
}

DrawList StripLinesOps(const StripLines& window) {
  DrawList out{ClearOp{kLaneGreen}};
  for (int row = 0; row < 3; ++row) {
    AddText(out, 5, 5 + 20 * row, window[static_cast<std::size_t>(row)]);
  }
  return out;
}

DrawList MsgSingleLineOps(const std::string& text) {
  DrawList out{ClearOp{kLaneGreen}};
  AddText(out, 5, 25, text);
  return out;
}

DrawList ResultListOps(const std::vector<std::string>& lines) {
  DrawList out;
  for (std::size_t l = 1; l <= lines.size(); ++l) {
    AddText(out, 150, static_cast<int>(16 * l + 10), lines[l - 1]);
  }
  return out;
}

}  // namespace pg
