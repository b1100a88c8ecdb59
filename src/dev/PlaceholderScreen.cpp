/*
 * Shows a title screen with a random maze that plays itself, plus three pressable areas. The maze
 * and its solution are made once in awake; after that update advances the walk and draw paints the
 * trail and token from it. Both call layout with the current output size, so the areas that take
 * presses match the pictures. The ad handlers set in start belong to a shared object and are taken
 * back in onDestroy.
 */
#include "dev/PlaceholderScreen.h"

#include <algorithm>
#include <cmath>
#include <queue>

#include "dev/Draw.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/gfx/Canvas.h"
#include "engine/gfx/RectTransform.h"
#include "engine/services/HouseAds.h"
#include "engine/services/Random.h"
#include "engine/services/Services.h"
#include "engine/ui/Button.h"

namespace dev {

using engine::Color;
using engine::Language;

namespace {

// English leaves the switch and meets the final return, so a value outside the listed cases also
// gets the English text. The other text functions below work the same way.
const char* startText(Language l) {
  switch (l) {
    case Language::Korean:
      return "시작";
    case Language::Japanese:
      return "スタート";
    case Language::English:
      break;
  }
  return "START";
}

const char* kindsText(Language l) {
  switch (l) {
    case Language::Korean:
      return "사각 · 육각 · 원형 미로";
    case Language::Japanese:
      return "四角・六角・円形の迷路";
    case Language::English:
      break;
  }
  return "GRID · HEXAGON · CIRCULAR";
}

const char* soonText(Language l) {
  switch (l) {
    case Language::Korean:
      return "곧 미로가 열립니다.";
    case Language::Japanese:
      return "迷路はもうすぐ遊べます。";
    case Language::English:
      break;
  }
  return "The mazes open soon.";
}

const char* tryLaterText(Language l) {
  switch (l) {
    case Language::Korean:
      return "잠시 후 다시 시도해 주세요.";
    case Language::Japanese:
      return "しばらくしてからもう一度お試しください。";
    case Language::English:
      break;
  }
  return "Please try again in a moment.";
}

const char* rewardText(Language l, bool rewarded) {
  switch (l) {
    case Language::Korean:
      return rewarded ? "보상을 받았습니다." : "보상 없이 건너뛰었습니다.";
    case Language::Japanese:
      return rewarded ? "報酬を受け取りました。" : "報酬なしでスキップしました。";
    case Language::English:
      break;
  }
  return rewarded ? "Reward received." : "Skipped: no reward.";
}

const Color kLavender = draw::rgb(221, 204, 250);
const Color kTrail = draw::rgb(149, 186, 234);
const Color kGold = draw::rgb(253, 211, 101);
const Color kWall = draw::rgb(190, 170, 235);

// A pressable area of the screen, drawn by the screen itself.
engine::ui::Button* makeButton(const char* name, engine::GameObject* parent) {
  // The RectTransform is needed by place(), which uses it without a null check. Nothing here gives
  // the object a picture; draw() paints the area.
  engine::GameObject* go = engine::GameObject::create(name, parent);
  go->addComponent<engine::RectTransform>();
  return go->addComponent<engine::ui::Button>();
}

// Places an object's rectangle, given in pixels with y down, on a canvas of
// one unit a pixel that is `height` pixels high.
void place(engine::ui::Button* b, const engine::PixelRect& r, int height) {
  auto* rt = b->gameObject()->getComponent<engine::RectTransform>();
  // Anchoring and pivoting at the lower-left corner makes anchoredPosition the distance of the
  // rectangle's own lower-left corner from the canvas's.
  rt->setAnchors({0, 0});
  rt->pivot = {0, 0};
  // Canvas y runs upward, so the rectangle's lower edge is measured from the bottom: on a height
  // of 1000, a rectangle at y 310 that is 400 high lands at 290.
  rt->anchoredPosition = {static_cast<float>(r.x), static_cast<float>(height - r.y - r.h)};
  rt->sizeDelta = {static_cast<float>(r.w), static_cast<float>(r.h)};
}

}  // namespace

PlaceholderScreen* PlaceholderScreen::build() {
  engine::GameObject* root = engine::GameObject::create("PlaceholderCanvas");
  // The Canvas is added ahead of the screen component because layout() fetches it from the same
  // object and uses it unchecked.
  root->addComponent<engine::Canvas>();
  root->addComponent<engine::RectTransform>();
  return root->addComponent<PlaceholderScreen>();
}

void PlaceholderScreen::awake() {
  engine::GameObject* go = gameObject();
  title_ = makeButton("title", go);
  maze_ = makeButton("maze", go);
  button_ = makeButton("startButton", go);
  // The button pointer is captured by value, since the loop variable is gone by the time of a
  // press.
  for (engine::ui::Button* b : {title_, maze_, button_}) b->onClick = [this, b] { clicked(b); };
  sound_ = go->addComponent<engine::SoundSource>();
  sound_->setClip("sounds/star");
  music_ = go->addComponent<engine::MusicPlayer>();
  music_->setClip("sounds/music_loop");
  // The path must exist before the first draw, which indexes path_ and would reach index -1 if it
  // were empty.
  makeMaze();
}

void PlaceholderScreen::start() {
  music_->play();
  // As the launch screen will: unless offline, the banner and both cards.
  engine::HouseAds& ads = engine::HouseAds::instance();
  ads.initialize();
  if (engine::HouseAds::isReachable()) {
    ads.showBanner();
    ads.loadInterstitial();
    ads.loadRewarded();
  }
  // These handlers are set even when the network is not reachable. Each one first asks for a new
  // card to replace the one just shown, then tells the player the outcome. They read the language
  // when they run, so a change made meanwhile is respected.
  ads.onRewardedCompleted = [] {
    engine::HouseAds::instance().loadRewarded();
    engine::Services::instance().showNotice(
        rewardText(engine::Services::instance().language(), true));
  };
  ads.onRewardedSkipped = [] {
    engine::HouseAds::instance().loadRewarded();
    engine::Services::instance().showNotice(
        rewardText(engine::Services::instance().language(), false));
  };
  ads.onInterstitialClosed = [] { engine::HouseAds::instance().loadInterstitial(); };
}

void PlaceholderScreen::onDestroy() {
  engine::HouseAds& ads = engine::HouseAds::instance();
  // HouseAds is reached through a shared instance, so handlers left in place would go on showing
  // this screen's notices after it is gone.
  ads.onRewardedCompleted = nullptr;
  ads.onRewardedSkipped = nullptr;
  ads.onInterstitialClosed = nullptr;
}

// A depth-first maze from the run's random source, then the shortest way
// from the bottom-left cell to the top-right one.
void PlaceholderScreen::makeMaze() {
  // All walls start closed and the search opens them. A wall between two cells is stored once,
  // with the left or the lower cell: the left wall of (3, 2) is rightWall_[2][2].
  for (auto& row : rightWall_) std::fill(std::begin(row), std::end(row), true);
  for (auto& row : topWall_) std::fill(std::begin(row), std::end(row), true);
  bool seen[kCells][kCells] = {};
  std::vector<std::pair<int, int>> stack{{0, 0}};
  seen[0][0] = true;
  while (!stack.empty()) {
    auto [x, y] = stack.back();
    std::vector<std::pair<int, int>> next;
    if (x > 0 && !seen[x - 1][y]) next.push_back({x - 1, y});
    if (x < kCells - 1 && !seen[x + 1][y]) next.push_back({x + 1, y});
    if (y > 0 && !seen[x][y - 1]) next.push_back({x, y - 1});
    if (y < kCells - 1 && !seen[x][y + 1]) next.push_back({x, y + 1});
    // A cell with no unseen neighbour is a dead end, so the search steps back to the cell before
    // it. The loop ends once it has stepped back past the start, by which time every cell has been
    // seen.
    if (next.empty()) {
      stack.pop_back();
      continue;
    }
    // The list is not empty here, so the upper bound is at least 0; with two candidates the index
    // is 0 or 1.
    auto [nx, ny] = next[engine::randomInt(0, static_cast<int>(next.size()) - 1)];
    // Exactly one of these four tests holds, as the chosen cell differs by one step in one
    // direction. Every cell but the first is entered through one newly opened wall, so the maze
    // has no loops and a single route joins any two cells.
    if (nx > x) rightWall_[x][y] = false;
    if (nx < x) rightWall_[nx][y] = false;
    if (ny > y) topWall_[x][y] = false;
    if (ny < y) topWall_[x][ny] = false;
    seen[nx][ny] = true;
    stack.push_back({nx, ny});
  }
  // Breadth-first search for the way through.
  std::pair<int, int> from[kCells][kCells];
  bool reached[kCells][kCells] = {};
  std::queue<std::pair<int, int>> q;
  q.push({0, 0});
  reached[0][0] = true;
  while (!q.empty()) {
    // The coordinates are copied before pop(), which would leave a reference to the front element
    // dangling.
    const int x = q.front().first;
    const int y = q.front().second;
    q.pop();
    // A cell is marked when it is queued, not when it is taken out, so it enters the queue once
    // and from[] keeps the first way it was reached.
    auto visit = [&](int nx, int ny, bool open) {
      if (!open || reached[nx][ny]) return;
      reached[nx][ny] = true;
      from[nx][ny] = {x, y};
      q.push({nx, ny});
    };
    // The bounds test has to stay outside the call, because the wall is read while the arguments
    // are worked out: at x = 0 the second line would otherwise read rightWall_[-1].
    if (x < kCells - 1) visit(x + 1, y, !rightWall_[x][y]);
    if (x > 0) visit(x - 1, y, !rightWall_[x - 1][y]);
    if (y < kCells - 1) visit(x, y + 1, !topWall_[x][y]);
    if (y > 0) visit(x, y - 1, !topWall_[x][y - 1]);
  }
  path_.clear();
  // Follows the recorded steps from the goal back to the start. The loop stops on reaching (0, 0)
  // without storing it, so it is added afterwards, and the reversal puts the start first. The loop
  // is sure to end because the carving connected all cells.
  for (std::pair<int, int> c{kCells - 1, kCells - 1}; c != std::pair<int, int>{0, 0};
       c = from[c.first][c.second])
    path_.push_back(c);
  path_.push_back({0, 0});
  std::reverse(path_.begin(), path_.end());
}

void PlaceholderScreen::layout(int w, int h) {
  // A reference height equal to the output height makes one canvas unit one pixel, which place()
  // relies on.
  gameObject()->getComponent<engine::Canvas>()->referenceHeight = static_cast<float>(h);
  // The maze is square and takes the tighter of the two limits. On 1080 x 2400 that is 842 pixels
  // from the width rather than 1008 from the height, leaving 119 on the left.
  const int side = static_cast<int>(std::min(w * 0.78f, h * 0.42f));
  titleRect_ = {w / 10, static_cast<int>(h * 0.13f), w * 8 / 10, static_cast<int>(h * 0.1f)};
  mazeRect_ = {(w - side) / 2, static_cast<int>(h * 0.31f), side, side};
  const int bw = static_cast<int>(w * 0.5f), bh = static_cast<int>(h * 0.07f);
  // The button hangs below the maze's real lower edge, not at a fixed height, so the gap stays the
  // same when the width limits the maze. With the side at its largest, 42% of the height, the
  // button ends at about 87%.
  buttonRect_ = {(w - bw) / 2, static_cast<int>(h * 0.31f) + side + static_cast<int>(h * 0.07f), bw,
                 bh};
  place(title_, titleRect_, h);
  place(maze_, mazeRect_, h);
  place(button_, buttonRect_, h);
}

void PlaceholderScreen::update(float dt) {
  walk_ += dt * 4.0f;                                              // four cells a second
  // The token arrives when walk_ reaches the last index, one less than the path's size. With 20
  // cells it arrives at 19 and restarts past 26, a rest of about 1.75 seconds.
  if (walk_ > static_cast<float>(path_.size()) + 6.0f) walk_ = 0;  // a short rest at the target
  pulse_ += dt;

  int w = 0, h = 0;
  engine::engineScreenSize(w, h);
  // Repeated every frame so that the press areas follow a change of the output size.
  layout(w, h);
  engine::Input& in = engine::Engine::instance().input();
  if (in.keyUp(engine::Key::Back)) engine::Services::instance().requestQuit();
}

// The areas are told apart by pointer. The maze and the title each ask for an ad card and show a
// notice if the call reports that none was shown.
void PlaceholderScreen::clicked(const engine::ui::Button* which) {
  engine::Services& services = engine::Services::instance();
  engine::HouseAds& ads = engine::HouseAds::instance();
  const Language lang = services.language();
  if (which == button_) {
    ++clicks_;
    sound_->play();
    services.showNotice(soonText(lang));
  } else if (which == maze_) {
    // A taste of the hint offer: the rewarded card, when one is ready.
    if (!ads.showRewarded()) services.showNotice(tryLaterText(lang));
  } else if (which == title_) {
    if (!ads.showInterstitial()) services.showNotice(tryLaterText(lang));
  }
}

// Drawn in pixels (y down) over the whole output.
void PlaceholderScreen::draw(engine::DrawContext& ctx, const engine::Mat3&) {
  engine::DrawBatcher& b = ctx.batcher;
  int w = 0, h = 0;
  engine::engineScreenSize(w, h);
  // The rectangles are worked out again here, so drawing does not depend on an update having run
  // at this size.
  layout(w, h);
  const Language lang = engine::Services::instance().language();
  // Text sizes are given for a height of 3120 and scaled from there: at 2400 the title's 230
  // becomes 176 pixels.
  const float unit = h / 3120.0f;  // the interface's reference units
  draw::backgroundGradient(b.renderer(), w, h, draw::rgb(52, 38, 92), draw::rgb(22, 16, 44));

  // Title.
  const auto& t = titleRect_;
  draw::textCentred(b, "Trail Maze", static_cast<int>(230 * unit), t.x + t.w / 2.0f,
                    t.y + t.h * 0.45f, kLavender);
  draw::textCentred(b, kindsText(lang), static_cast<int>(80 * unit), t.x + t.w / 2.0f,
                    t.y + t.h * 1.05f, draw::rgb(170, 150, 215));

  // The maze: a panel, the trail so far, the walls, the target and the token.
  const auto& m = mazeRect_;
  const float cell = m.w / static_cast<float>(kCells);
  const float pad = cell * 0.12f;
  // The panel reaches two pads beyond the maze on every side, hence four pads more in width and
  // height.
  draw::opaquePanel(b, static_cast<int>(m.x - pad * 2), static_cast<int>(m.y - pad * 2),
                    static_cast<int>(m.w + pad * 4), static_cast<int>(m.h + pad * 4),
                    static_cast<int>(cell * 0.4f), draw::rgb(36, 27, 66));
  auto centre = [&](float cx, float cy) {
    // Row 0 is at the bottom, so y is subtracted from the maze's lower edge. With 100-pixel cells,
    // cell (0, 0) is centred 50 pixels in from the left and 50 up.
    return engine::Vec2{m.x + (cx + 0.5f) * cell, m.y + m.h - (cy + 0.5f) * cell};
  };
  // walk_ runs on past the end during the rest, so the index is held at the last cell. A walk_ of
  // 3.6 gives walked 3 and frac 0.6.
  const int walked = std::min(static_cast<int>(walk_), static_cast<int>(path_.size()) - 1);
  const float frac = walk_ - static_cast<float>(static_cast<int>(walk_));
  const float trailW = cell * 0.34f;
  for (int i = 0; i < walked && i + 1 < static_cast<int>(path_.size()); ++i) {
    const auto a = centre(static_cast<float>(path_[i].first), static_cast<float>(path_[i].second));
    const auto c =
        centre(static_cast<float>(path_[i + 1].first), static_cast<float>(path_[i + 1].second));
    // Neighbouring path cells share a row or a column, so the box around both centres, widened by
    // half the trail on each side, is a straight bar: 134 x 34 for 100-pixel cells.
    draw::rect(b, std::min(a.x, c.x) - trailW / 2, std::min(a.y, c.y) - trailW / 2,
               std::fabs(a.x - c.x) + trailW, std::fabs(a.y - c.y) + trailW, kTrail);
    draw::circle(b, c.x, c.y, trailW / 2, kTrail);
  }
  draw::circle(b, centre(0, 0).x, centre(0, 0).y, trailW / 2, kTrail);
  const float wall = std::max(2.0f, cell * 0.09f);
  // The wall arrays hold only right and top walls, so the board's bottom and left edges are drawn
  // here as two whole strips.
  draw::rect(b, m.x - wall / 2, m.y + m.h - wall / 2, m.w + wall, wall, kWall);
  draw::rect(b, m.x - wall / 2, m.y - wall / 2, wall, m.h + wall, kWall);
  for (int x = 0; x < kCells; ++x) {
    for (int y = 0; y < kCells; ++y) {
      // The top edge of row y lies y + 1 cells above the lower edge. The walls are lengthened by
      // half their thickness at both ends so that corners close.
      const float left = m.x + x * cell, top = m.y + m.h - (y + 1) * cell;
      if (rightWall_[x][y])
        draw::rect(b, left + cell - wall / 2, top - wall / 2, wall, cell + wall, kWall);
      if (topWall_[x][y]) draw::rect(b, left - wall / 2, top - wall / 2, cell + wall, wall, kWall);
    }
  }
  const auto goal = centre(kCells - 1, kCells - 1);
  // Shifts the sine from -1..1 to 0..1, so the ring's outer radius swings between 0.30 and 0.34 of
  // a cell.
  const float glow = 0.5f + 0.5f * std::sin(pulse_ * 4.0f);
  draw::ring(b, goal.x, goal.y, cell * 0.22f, cell * (0.3f + 0.04f * glow), kGold);
  engine::Vec2 token =
      centre(static_cast<float>(path_[walked].first), static_cast<float>(path_[walked].second));
  // Between cells the token is blended towards the next one: at 3.6 it stands 60% of the way from
  // path_[3] to path_[4]. On the last cell there is no next one and it stays put.
  if (walked + 1 < static_cast<int>(path_.size()) && walk_ < static_cast<float>(path_.size())) {
    const auto n = centre(static_cast<float>(path_[walked + 1].first),
                          static_cast<float>(path_[walked + 1].second));
    token = token + (n - token) * frac;
  }
  draw::circle(b, token.x, token.y, cell * 0.3f, draw::rgb(255, 236, 170));
  draw::circle(b, token.x, token.y, cell * 0.22f, kGold);

  // Start button.
  const auto& r = buttonRect_;
  // A corner radius of half the height gives the button fully round ends.
  draw::roundRect(b, static_cast<float>(r.x), static_cast<float>(r.y), static_cast<float>(r.w),
                  static_cast<float>(r.h), r.h * 0.5f, kGold);
  draw::textCentred(b, startText(lang), static_cast<int>(110 * unit), r.x + r.w / 2.0f,
                    r.y + r.h / 2.0f, draw::rgb(52, 38, 92));
}

}  // namespace dev
