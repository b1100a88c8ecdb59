/*
 * Turns a finished level into the text of its shipped files, and also writes the save a new player
 * starts with. `levelJson` walks the passages and lists the open ones by wall, while `boardSvg`
 * does the reverse and draws the walls that still stand. Each kind has its own wall drawer, and
 * all of them feed one `PathBuilder`, which collects a single SVG path. The functions return
 * strings and leave the writing to disk to the caller.
 */
#include "LevelFiles.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <vector>

namespace levels {

using ojson = nlohmann::ordered_json;

std::string levelResource(MazeKind kind, int index) {
  const std::string k = CategoryOf(kind);
  return "mazes/" + k + "/maze_" + k + "_" + std::to_string(index);
}

std::string pictureResource(MazeKind kind, int index) {
  const std::string k = CategoryOf(kind);
  return "mazes/" + k + "/svg/maze_" + k + "_" + std::to_string(index);
}

namespace {

ojson posJson(const BoardShape& b, int cell) {
  ojson p;
  const auto c = b.cell(cell);
  if (b.kind() == MazeKind::Circular) {
    p["radius"] = c.x;
    p["angle"] = angleOf(b, cell);  // whole multiples of 2.8125: exact in binary
  } else {
    p["x"] = c.x;
    p["y"] = c.y;
  }
  return p;
}

}  // namespace

// `maze.open` runs parallel to the board's passages, so both are read with the same index. An open
// passage is listed for cell `b` under `wallB` in each case, and for cell `a` under `wallA` only
// when `listedByA` is set.
std::string levelJson(const Level& level) {
  const BoardShape& b = *level.board;
  std::array<std::vector<int>, kWallCount> lists;
  for (std::size_t p = 0; p < b.passages().size(); ++p) {
    if (!level.maze.open[p]) continue;
    const auto& ps = b.passages()[p];
    if (ps.listedByA) lists[static_cast<int>(ps.wallA)].push_back(ps.a);
    lists[static_cast<int>(ps.wallB)].push_back(ps.b);
  }
  ojson lv;
  if (b.kind() != MazeKind::Circular) lv["targetSec"] = level.targetSec;
  lv["size"] = {{"x", b.sizeX()}, {"y", b.sizeY()}};
  lv["playerPos"] = posJson(b, level.start);
  lv["targetPos"] = posJson(b, level.target);
  ojson collapse = ojson::object();
  // Rectangular and hexagonal files share one shape with all eight lists;
  // circular files carry the four they read.
  for (const Wall side : kFileWalls) {
    if (b.kind() == MazeKind::Circular && !KindHasWall(MazeKind::Circular, side)) continue;
    auto& cells = lists[static_cast<int>(side)];
    // Sorting by cell index makes the text independent of the order of the passages.
    std::sort(cells.begin(), cells.end());
    ojson arr = ojson::array();
    for (int c : cells) arr.push_back(posJson(b, c));
    // A side without open walls is still written, as an empty array, so its key is present.
    collapse[WallKey(side)] = std::move(arr);
  }
  lv["collapse"] = std::move(collapse);
  ojson root;
  root["levels"] = ojson::array({lv});
  return root.dump() + "\n";
}

// ---------------------------------------------------------------------------
// Board pictures. World units, y up in the world and down in SVG, so every
// y is written negated. The view box is centred on the origin: placed there
// at its view-box size, the picture lines up with the cells.

namespace {

// Three decimals with the trailing zeros cut: 1.5 gives "1.5" and 0.766667 gives "0.767". Tiny
// values return early, as they could otherwise print as "-0". The decimal point stops the
// trimming, so 100 keeps its own zeros.
std::string num(double v) {
  if (std::fabs(v) < 0.0005) return "0";
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.3f", v);
  std::string s = buf;
  while (s.back() == '0') s.pop_back();
  if (s.back() == '.') s.pop_back();
  return s;
}

// Takes world coordinates and remembers where the pen is. A segment that starts there needs no new
// move command, so touching segments join into one stroke with rounded corners.
class PathBuilder {
 public:
  void line(double x1, double y1, double x2, double y2) {
    moveTo(x1, y1);
    put('L', x2, y2);
    at(x2, y2);
  }
  // `large` must be true for an arc of more than 180 degrees; the same two end points would
  // otherwise give the short way round.
  void arc(double r, double x1, double y1, double x2, double y2, bool large) {
    moveTo(x1, y1);
    // Clockwise in the world is clockwise on screen too: sweep flag 1.
    d_ += 'A';
    d_ += num(r);
    d_ += ' ';
    d_ += num(r);
    d_ += large ? " 0 1 1 " : " 0 0 1 ";
    d_ += num(x2);
    d_ += ' ';
    d_ += num(-y2);
    at(x2, y2);
  }
  const std::string& str() const { return d_; }

 private:
  void moveTo(double x, double y) {
    // `has_` matters for a path that starts at the origin, where the untouched pen position would
    // look like a match.
    if (has_ && std::fabs(x - px_) < 1e-6 && std::fabs(y - py_) < 1e-6) return;
    put('M', x, y);
    at(x, y);
  }
  void put(char cmd, double x, double y) {
    d_ += cmd;
    d_ += num(x);
    d_ += ' ';
    d_ += num(-y);
  }
  void at(double x, double y) {
    px_ = x;
    py_ = y;
    has_ = true;
  }
  std::string d_;
  double px_ = 0, py_ = 0;
  bool has_ = false;
};

// A side without a passage, such as the board's edge, counts as a wall that stands.
bool standing(const BoardShape& b, const MazeLayout& m, int cell, Wall side) {
  const int p = b.PassageThrough(cell, side);
  return p < 0 || !m.open[p];
}

void gridWalls(const BoardShape& b, const MazeLayout& m, PathBuilder& path) {
  const int cols = b.sizeX(), rows = b.sizeY();
  const double left = -cols * 0.5, bottom = -rows * 0.5;
  // Horizontal lines between row j and j+1 (j = 0: the bottom edge).
  for (int j = 0; j <= rows; ++j) {
    int runStart = -1;
    // Neighbouring walls are merged into one line. The index goes one past the last column, where
    // `s` is false, to close a run that reaches the edge. On 5 columns, walls over columns 2 and 3
    // give one line from x = -1.5 to 0.5.
    for (int i = 1; i <= cols + 1; ++i) {
      bool s = false;
      if (i <= cols) s = j == 0 || j == rows || standing(b, m, b.Find(i, j), Wall::T);
      if (s && runStart < 0) runStart = i;
      if (!s && runStart >= 0) {
        path.line(left + runStart - 1, bottom + j, left + i - 1, bottom + j);
        runStart = -1;
      }
    }
  }
  // Vertical lines between column i and i+1.
  for (int i = 0; i <= cols; ++i) {
    int runStart = -1;
    for (int j = 1; j <= rows + 1; ++j) {
      bool s = false;
      // The edge tests come first, so the frame is drawn in any case and `Find` is not asked for
      // column 0.
      if (j <= rows) s = i == 0 || i == cols || standing(b, m, b.Find(i, j), Wall::R);
      if (s && runStart < 0) runStart = j;
      if (!s && runStart >= 0) {
        path.line(left + i, bottom + runStart - 1, left + i, bottom + j - 1);
        runStart = -1;
      }
    }
  }
}

void hexWalls(const BoardShape& b, const MazeLayout& m, PathBuilder& path) {
  // Pointy-topped cells 4/3 wide whose rows, 1.15 apart, share edges.
  const double hw = 2.0 / 3.0, top = 0.766667, side = 0.383333;
  // Same order as the corners below: side `e` runs from `v[e]` to `v[e + 1]`, and `v[6]` repeats
  // `v[0]` to close the outline.
  const Wall order[6] = {Wall::L, Wall::TL, Wall::TR, Wall::R, Wall::BR, Wall::BL};
  for (int c = 0; c < b.cellCount(); ++c) {
    const Point p = centreOf(b, c);
    const Point v[7] = {{p.x - hw, p.y - side}, {p.x - hw, p.y + side}, {p.x, p.y + top},
                        {p.x + hw, p.y + side}, {p.x + hw, p.y - side}, {p.x, p.y - top},
                        {p.x - hw, p.y - side}};
    for (int e = 0; e < 6; ++e) {
      const Wall s = order[e];
      // A cell draws its left and two upper sides. The other three are left to the neighbour that
      // shares them, unless there is none.
      const bool owned = e < 3 || b.PassageThrough(c, s) < 0;  // shared edges drawn once
      if (owned && standing(b, m, c, s)) path.line(v[e].x, v[e].y, v[e + 1].x, v[e + 1].y);
    }
  }
}

// Angle 0 points up and angles grow clockwise, so 90 degrees gives (d, 0).
Point polar(double d, double deg) {
  const double a = deg * M_PI / 180.0;
  return {d * std::sin(a), d * std::cos(a)};
}

// Standing arcs of a ring boundary at distance d, given per sector.
void ringArcs(double d, const std::vector<bool>& stand, PathBuilder& path) {
  const int n = static_cast<int>(stand.size());
  const double w = 360.0 / n;
  // A full circle is drawn as two halves, because SVG omits an arc whose ends coincide. The early
  // return also guarantees that the search for a gap below finds one.
  if (std::all_of(stand.begin(), stand.end(), [](bool s) { return s; })) {
    const Point a = polar(d, 0), h = polar(d, 180);
    path.arc(d, a.x, a.y, h.x, h.y, false);
    path.arc(d, h.x, h.y, a.x, a.y, false);
    return;
  }
  int first = 0;
  while (stand[first]) ++first;  // start the sweep at a gap
  int runStart = -1;
  // Starting after a gap keeps a run that crosses sector 0 in one piece, and `s == n` returns to
  // the gap to close the last run. With 8 sectors and a gap at 2 only, the run goes from 135 to
  // 450 degrees: 315, so a large arc.
  for (int s = 1; s <= n; ++s) {
    const int k = (first + s) % n;
    const bool st = s < n && stand[k];
    if (st && runStart < 0) runStart = first + s;
    if (!st && runStart >= 0) {
      const double a0 = runStart * w, a1 = (first + s) * w;
      const Point p0 = polar(d, a0), p1 = polar(d, a1);
      path.arc(d, p0.x, p0.y, p1.x, p1.y, a1 - a0 > 180.0);
      runStart = -1;
    }
  }
}

void circularWalls(const BoardShape& b, const MazeLayout& m, PathBuilder& path) {
  const double unit = 0.3;
  const int rings = b.sizeX();
  // The closed centre: two half discs.
  path.line(0, unit, 0, -unit);
  for (int r = 2; r <= rings; ++r) {
    const int n = BoardShape::RingSectors(r);
    const double w = BoardShape::SectorWidth(r);
    std::vector<bool> inner(n);
    // The inner walls of ring r lie on the outer edge of ring r - 1, so each boundary is drawn
    // once. The rim has no ring outside it and is added after the loop.
    for (int k = 0; k < n; ++k) inner[k] = standing(b, m, b.Find(r, k), Wall::B);
    ringArcs(unit * (r - 1), inner, path);
    for (int k = 0; k < n; ++k) {
      if (!standing(b, m, b.Find(r, k), Wall::L)) continue;
      const Point p0 = polar(unit * (r - 1), k * w), p1 = polar(unit * r, k * w);
      path.line(p0.x, p0.y, p1.x, p1.y);
    }
  }
  ringArcs(unit * rings, std::vector<bool>(BoardShape::RingSectors(rings), true), path);
}

}  // namespace

std::string boardSvg(const BoardShape& b, const MazeLayout& m) {
  PathBuilder path;
  double halfW = 0, halfH = 0, stroke = 0.1;
  switch (b.kind()) {
    case MazeKind::Grid:
      gridWalls(b, m, path);
      halfW = b.sizeX() * 0.5;
      halfH = b.sizeY() * 0.5;
      stroke = 0.12;
      break;
    case MazeKind::Hex:
      hexWalls(b, m, path);
      halfW = b.sizeX() * (2.0 / 3.0);
      // `sizeX` gives the number of rows as well as the width here. Rows are 1.15 apart, hence
      // 0.575 per step from the middle, plus the tip of the outermost cell.
      halfH = (b.sizeX() - 1) * 0.575 + 0.766667;
      stroke = 0.1;
      break;
    case MazeKind::Circular:
      circularWalls(b, m, path);
      halfW = halfH = 0.3 * b.sizeX();
      stroke = 0.05;
      break;
  }
  // Half of the stroke lies outside the outline, so a margin of one stroke keeps it from being cut
  // off. A grid 10 wide gets a view box 10.24 wide and 655 pixels.
  const double mx = halfW + stroke, my = halfH + stroke;
  constexpr double kPixelsPerUnit = 64;
  std::string s = "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"" + num(-mx) + ' ' +
                  num(-my) + ' ' + num(2 * mx) + ' ' + num(2 * my) + "\" width=\"" +
                  std::to_string(static_cast<int>(std::lround(2 * mx * kPixelsPerUnit))) +
                  "\" height=\"" +
                  std::to_string(static_cast<int>(std::lround(2 * my * kPixelsPerUnit))) + "\">";
  s += "<path fill=\"none\" stroke=\"#ddccfa\" stroke-width=\"" + num(stroke) +
       "\" stroke-linecap=\"round\" stroke-linejoin=\"round\" d=\"" + path.str() + "\"/></svg>\n";
  return s;
}

// `checkFirstRunSave` expects these three kinds, 200 levels in each, none cleared, "isRated" as
// "no" and a "settings" entry, so change the two together.
std::string firstRunSave() {
  ojson stages = ojson::object();
  // Each kind's colour: pale blue, lavender and gold of the game's palette.
  const std::pair<const char*, const char*> kinds[] = {
      {"grid", "#95baea"}, {"hex", "#ddccfa"}, {"circular", "#fdd365"}};
  for (const auto& [k, colour] : kinds) {
    // The empty objects are spelled out because bare braces would become null in this JSON
    // library.
    stages[k] = {{"completed_stage", ojson::object()},
                 {"min_free_stage_num", 0},
                 {"total_stage_count", 200},
                 {"color", colour},
                 {"process_detail", ojson::object()}};
  }
  ojson g;
  g["stages"] = stages;
  g["coin"] = kStartingCoins;
  g["isShowHowToPlay"] = false;
  g["isRated"] = "no";
  g["settings"] = {{"sound", true},     {"bgm", true},   {"line_color", 0},
                   {"effect_sound", 0}, {"particle", 0}, {"character", 0}};
  return g.dump(2) + "\n";
}

}  // namespace levels
