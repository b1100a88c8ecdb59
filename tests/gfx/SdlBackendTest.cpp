// The SDL back end on the offscreen video driver: what is drawn is what the
// screenshot holds.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "engine/gfx/DrawBatcher.h"
#include "engine/gfx/Polyline.h"
#include "engine/gfx/Shapes.h"
#include "engine/sdl/SdlWindow.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

const Color kNight = Color::rgb255(40, 30, 70);
const Color kPaleBlue = Color::rgb255(149, 186, 234);
const Color kGold = Color::rgb255(254, 192, 9);
const Color kLavender = Color::rgb255(221, 204, 250);
const Color kStar = Color::rgb255(253, 211, 101);

// One folder per test process (several test runs may share the machine),
// removed at exit unless TM_KEEP_SHOTS is set (to look at the pictures).
fs::path outDir() {
  static const struct Folder {
    fs::path path = fs::temp_directory_path() / ("tm_gfx_test_" + std::to_string(getpid()));
    Folder() { fs::create_directories(path); }
    ~Folder() {
      std::error_code ec;
      if (!std::getenv("TM_KEEP_SHOTS")) fs::remove_all(path, ec);
    }
  } folder;
  return folder.path;
}

struct Frame {
  std::vector<std::uint8_t> px;
  int w = 0, h = 0;
  RGBA8 at(int x, int y) const {  // y up from the bottom, like the game's screen points
    const std::uint8_t* p = &px[(static_cast<size_t>(h - 1 - y) * w + x) * 4];
    return {p[0], p[1], p[2], p[3]};
  }
};

bool near(RGBA8 a, Color c, int tol = 3) {
  RGBA8 b = toRGBA8(c);
  return std::abs(a.r - b.r) <= tol && std::abs(a.g - b.g) <= tol && std::abs(a.b - b.b) <= tol;
}

class SdlBackend : public ::testing::Test {
 protected:
  void SetUp() override {
    sdl::WindowOptions o;
    o.headless = true;
    o.width = 300;
    o.height = 400;
    std::string err;
    window = sdl::SdlWindow::open(o, err);
    ASSERT_TRUE(window) << err;
  }
  // Game coordinates (y up) to the renderer's pixels (y down).
  Mat3 yUp() const {
    Mat3 m = Mat3::scaling({1, -1});
    m.m[5] = static_cast<float>(window->pixelHeight());
    return m;
  }
  Frame grab() {
    Frame f;
    EXPECT_TRUE(window->renderer().readPixels(f.px, f.w, f.h)) << window->renderer().lastError();
    return f;
  }
  std::unique_ptr<sdl::SdlWindow> window;
};

}  // namespace

TEST_F(SdlBackend, HeadlessWindowHasTheAskedSize) {
  EXPECT_TRUE(window->headless());
  EXPECT_EQ(window->pixelWidth(), 300);
  EXPECT_EQ(window->pixelHeight(), 400);
  EXPECT_FLOAT_EQ(window->pixelScale(), 1.f);
}

TEST_F(SdlBackend, EveryShapeLandsOnItsPixels) {
  auto& r = window->renderer();
  r.beginFrame();
  r.clear(kNight);
  Mesh m;
  shapes::addRect(m, 10, 10, 80, 60, kPaleBlue);                  // lower left
  shapes::addRoundedRect(m, 110, 10, 80, 60, 20, kLavender, 8);   // lower middle
  shapes::addHexagon(m, {250, 40}, 35, true, kGold);              // lower right
  shapes::addAnnularSector(m, {60, 160}, 20, 50, 90, 90, kStar);  // 3 to 6 o'clock
  shapes::addRing(m, {150, 160}, 25, 40, kPaleBlue);
  shapes::addPolygon(m, {{210, 120}, {290, 120}, {290, 200}, {250, 200}, {250, 160}, {210, 160}},
                     kLavender);
  PolylineStyle st;
  st.width = 16;
  st.startColor = st.endColor = kGold;
  st.cornerVertices = 6;
  st.capVertices = 6;
  addPolyline(m, {{30, 260}, {150, 260}, {150, 360}, {270, 360}}, st);
  DrawBatcher b(r);
  b.add(kNoTexture, m, yUp());
  b.flush();
  EXPECT_EQ(r.stats().drawCalls, 1);
  Frame f = grab();
  ASSERT_TRUE(r.saveScreenshot((outDir() / "shapes.png").string())) << r.lastError();

  struct Probe {
    const char* what;
    int x, y;
    Color c;
  };
  const Probe probes[] = {
      {"rect inside", 50, 40, kPaleBlue},
      {"rect outside", 95, 40, kNight},
      {"rounded rect middle", 150, 40, kLavender},
      {"rounded corner cut", 112, 12, kNight},
      {"hexagon centre", 250, 40, kGold},
      {"hexagon top point", 250, 73, kGold},
      {"hexagon side corner cut", 282, 70, kNight},
      {"sector at 4:30", 60 + 25, 160 - 25, kStar},
      {"sector not at 1:30", 60 + 25, 160 + 25, kNight},
      {"sector hole", 60 + 8, 160 - 8, kNight},
      {"ring", 150 + 32, 160, kPaleBlue},
      {"ring hole", 150, 160, kNight},
      {"polygon arm", 220, 140, kLavender},
      {"polygon notch", 270, 140, kLavender},
      {"polygon notch empty", 230, 190, kNight},
      {"line", 90, 260, kGold},
      {"line round cap", 24, 260, kGold},
      {"line beside", 90, 275, kNight},
      {"line corner", 150, 300, kGold},
  };
  for (const auto& p : probes) EXPECT_TRUE(near(f.at(p.x, p.y), p.c)) << p.what;
}

TEST_F(SdlBackend, ClipAndAreaClearLimitDrawing) {
  auto& r = window->renderer();
  r.beginFrame();
  r.clear(kNight);
  PixelRect lower{0, 200, 300, 200};  // lower half in y-down pixels
  r.clear(kLavender, &lower);
  r.setClip(&lower);
  Mesh m;
  shapes::addRect(m, 0, 0, 300, 400, kGold);
  DrawBatcher b(r);
  Mat3 id;
  b.add(kNoTexture, m, id, {255, 255, 255, 255});
  b.flush();
  r.setClip(nullptr);
  Frame f = grab();
  EXPECT_TRUE(near(f.at(10, 10), kGold));
  EXPECT_TRUE(near(f.at(10, 390), kNight));
}

// Big draws go to the driver in runs of a few thousand triangles; every
// triangle must still be drawn once, in order. Translucent overlapping quads
// show a triangle lost, drawn twice or out of order. (The software renderer
// rounds a blend a unit or two differently when a quad comes alone, so the
// pictures are compared with a small tolerance; a lost or doubled quad moves
// a colour by 30 or more.)
TEST_F(SdlBackend, DrawsHandedOverInRunsGiveTheSamePicture) {
  auto& r = window->renderer();
  std::vector<Vertex> v;
  std::vector<int> idx;
  for (int i = 0; i < 900; ++i) {
    const float x = static_cast<float>((i * 37) % 260), y = static_cast<float>((i * 53) % 360);
    const RGBA8 c{static_cast<std::uint8_t>(i * 7), static_cast<std::uint8_t>(255 - i % 200),
                  static_cast<std::uint8_t>(i * 3), 90};
    const int base = static_cast<int>(v.size());
    for (auto [dx, dy] : {std::pair{0.f, 0.f}, {40.f, 0.f}, {40.f, 40.f}, {0.f, 40.f}})
      v.push_back({x + dx, y + dy, c});
    for (int k : {0, 1, 2, 0, 2, 3}) idx.push_back(base + k);
  }
  idx.insert(idx.end(), {0, 5, 10});  // a lone triangle: the second call is not whole quads
  const int first = 2403;             // 801 triangles: runs end inside a call, then inside the next
  auto draw = [&](int trianglesPerFlush) {
    r.setTrianglesPerFlush(trianglesPerFlush);
    r.beginFrame();
    r.clear(kNight);
    r.drawGeometry(kNoTexture, v.data(), static_cast<int>(v.size()), idx.data(), first);
    r.drawGeometry(kNoTexture, v.data(), static_cast<int>(v.size()), idx.data() + first,
                   static_cast<int>(idx.size()) - first);
    return grab();
  };
  const Frame whole = draw(0);
  for (int run : {1, 7, 500, 5000}) {
    const Frame runs = draw(run);
    ASSERT_EQ(runs.px.size(), whole.px.size());
    int worst = 0;
    for (size_t i = 0; i < runs.px.size(); ++i)
      worst = std::max(worst, std::abs(runs.px[i] - whole.px[i]));
    EXPECT_LE(worst, 6) << "runs of " << run << " triangles";
  }
}

// Headless frames that skip their pixels still set clips; what SDL queues for
// them must not pile up from frame to frame.
TEST_F(SdlBackend, FramesWithoutPixelsKeepNothingQueued) {
  auto& r = window->renderer();
  r.setPixelsSkipped(true);
  const PixelRect upper{0, 0, 300, 200}, lower{0, 200, 300, 200};
  auto frames = [&](int n) {
    for (int i = 0; i < n; ++i) {
      r.beginFrame();
      r.setClip(&upper);
      r.setClip(&lower);
      r.setClip(nullptr);
      r.present();
    }
  };
  frames(50);
  const int before = SDL_GetNumAllocations();
  frames(500);
  EXPECT_LE(SDL_GetNumAllocations(), before + 5);

  r.setPixelsSkipped(false);  // a drawn frame after them clips as asked
  r.beginFrame();
  r.clear(kNight);
  r.setClip(&lower);
  Mesh m;
  shapes::addRect(m, 0, 0, 300, 400, kGold);
  DrawBatcher b(r);
  b.add(kNoTexture, m, Mat3{}, {255, 255, 255, 255});
  b.flush();
  r.setClip(nullptr);
  Frame f = grab();
  EXPECT_TRUE(near(f.at(10, 10), kGold));
  EXPECT_TRUE(near(f.at(10, 390), kNight));
}

TEST_F(SdlBackend, TextInThreeLanguagesHasRealGlyphs) {
  auto& r = window->renderer();
  auto& text = r.text();
  const char* samples[] = {"Trail Maze 123", "트레일 메이즈", "トレイル迷路"};
  // Each letter must be in the font, not drawn as a missing-glyph box.
  for (unsigned cp : {0x54u, 0xD2B8u, 0xBA54u, 0x30C8u, 0x8FF7u})
    EXPECT_TRUE(text.hasGlyph(cp)) << std::hex << cp;

  r.beginFrame();
  r.clear(kNight);
  DrawBatcher b(r);
  int y = 40;
  for (const char* s : samples) {
    TextSize sz;
    TextureId t = r.textTexture(s, 40, &sz);
    ASSERT_NE(t, kNoTexture) << s;
    EXPECT_GT(sz.width, 100) << s;
    EXPECT_GE(sz.height, 40) << s;
    EXPECT_EQ(r.textTexture(s, 40), t) << "cached";
    TextSize m = r.measureText(s, 40);
    EXPECT_EQ(m.width, sz.width);
    Mesh q;
    shapes::addTexturedRect(q, 10, static_cast<float>(y), static_cast<float>(sz.width),
                            static_cast<float>(sz.height), kPaleBlue);
    b.add(t, q, yUp());
    y += 100;
  }
  b.flush();
  EXPECT_EQ(r.stats().drawCalls, 3);
  Frame f = grab();
  r.saveScreenshot((outDir() / "text.png").string());
  // Every line left some pale-blue ink in its box.
  for (int line = 0; line < 3; ++line) {
    int ink = 0;
    for (int yy = 40 + line * 100; yy < 100 + line * 100; ++yy)
      for (int xx = 10; xx < 300; ++xx) ink += near(f.at(xx, yy), kPaleBlue, 40);
    EXPECT_GT(ink, 150) << samples[line];
  }
  EXPECT_EQ(r.measureText("", 40).width, 0);
  EXPECT_EQ(r.textTexture("", 40), kNoTexture);
}

TEST_F(SdlBackend, EverySizeSharesOneFontFaceAndKeepsItsOwnMeasures) {
  auto& r = window->renderer();
  auto& text = r.text();
  const std::string s = "LEVEL 200 \xeb\xa0\x88\xeb\xb2\xa8";  // Latin and Korean
  // Sizes asked in a jumble, as a screen's labels ask them.
  const int sizes[] = {40, 12, 96, 25, 40, 60, 13, 96};
  std::map<int, TextSize> first;
  std::map<int, FontMetrics> firstMetrics;
  for (int px : sizes) {
    TextSize m = r.measureText(s, px);
    FontMetrics fm = r.fontMetrics(px);
    if (!first.count(px)) {
      first[px] = m;
      firstMetrics[px] = fm;
    }
    EXPECT_EQ(m.width, first[px].width) << px;
    EXPECT_EQ(fm.lineSkip, firstMetrics[px].lineSkip) << px;
  }
  // Bigger type is wider and taller, and what is drawn has the measured size
  // even when the face was last set to another size.
  for (auto a = first.begin(), b = std::next(a); b != first.end(); ++a, ++b) {
    EXPECT_LT(a->second.width, b->second.width) << a->first << " vs " << b->first;
    EXPECT_LT(firstMetrics[a->first].lineSkip, firstMetrics[b->first].lineSkip);
  }
  for (int px : {96, 12, 60}) {
    r.measureText("other", 25);
    TextSize drawn;
    ASSERT_NE(r.textTexture(s, px, &drawn), kNoTexture);
    EXPECT_EQ(drawn.width, first[px].width) << px;
    EXPECT_EQ(drawn.height, first[px].height) << px;
  }
  // One face for every size: a face of the CJK collection is megabytes.
  EXPECT_EQ(text.openFaces(), 1u);
  EXPECT_EQ(text.measuredStrings(), first.size() + 1);
}

// Few but big strings, each drawn once (level numbers, clock readings, coin
// totals as levels go by), are forgotten after a while; a string drawn every
// frame stays.
// Strings of a screen no longer shown give their textures back after a
// while; what is still drawn stays, and a forgotten string drawn again is made
// again.
TEST_F(SdlBackend, TextCacheForgetsStringsNotDrawnForAWhile) {
  auto& r = window->renderer();
  auto& text = r.text();
  TextSize ts;
  for (int n = 1; n <= 40; ++n) r.textTexture("LEVEL " + std::to_string(n), 120, &ts);
  const TextureId kept = r.textTexture("kept", 40, &ts);
  const size_t fortyOne = text.cachedBytes();
  for (int f = 0; f < 60; ++f) {
    r.beginFrame();
    ASSERT_EQ(r.textTexture("kept", 40, &ts), kept);
  }
  EXPECT_EQ(text.cachedStrings(), 41u) << "a second undrawn is not yet a while";
  for (long f = 60; f < sdl::SdlText::kUnusedFrames + 61; ++f) {
    r.beginFrame();
    ASSERT_EQ(r.textTexture("kept", 40, &ts), kept);
  }
  EXPECT_EQ(text.cachedStrings(), 1u);
  EXPECT_LT(text.cachedBytes() * 20, fortyOne);
  EXPECT_GT(r.textureInfo(kept).width, 0) << "the string drawn every frame keeps its texture";
  const TextureId again = r.textTexture("LEVEL 7", 120, &ts);
  EXPECT_NE(again, kNoTexture);
  EXPECT_GT(r.textureInfo(again).width, 0);
  EXPECT_EQ(r.textTexture("LEVEL 7", 120, &ts), again) << "and cached again";
}

TEST_F(SdlBackend, PicturesLoadOnceAndSvgRasterisesAtTheAskedSize) {
  auto& r = window->renderer();
  fs::path dir = outDir();
  // A 4x2 PNG.
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 4, 2, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 254, 192, 9, 255));
  ASSERT_EQ(IMG_SavePNG(s, (dir / "gold.png").c_str()), 0);
  SDL_FreeSurface(s);
  TextureId png = r.loadPicture((dir / "gold.png").string());
  ASSERT_NE(png, kNoTexture) << r.lastError();
  EXPECT_EQ(r.textureInfo(png).width, 4);
  EXPECT_EQ(r.textureInfo(png).height, 2);
  EXPECT_EQ(r.loadPicture((dir / "gold.png").string(), 100, 100), png) << "bitmaps are not resized";

  std::ofstream(dir / "dot.svg")
      << R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10" viewBox="0 0 10 10"><circle cx="5" cy="5" r="5" fill="#fec009"/></svg>)";
  const std::string svg = (dir / "dot.svg").string();
  TextureId small = r.loadPicture(svg, 64, 64);
  ASSERT_NE(small, kNoTexture) << r.lastError();
  EXPECT_EQ(r.textureInfo(small).width, 64);
  TextureId big = r.loadPicture(svg, 128, 128);
  EXPECT_NE(big, small);
  EXPECT_EQ(r.textureInfo(big).height, 128);
  EXPECT_EQ(r.loadPicture(svg, 64, 64), small) << "rasterised once per size";

  // The SVG drawn: gold in the middle, transparent at the corner.
  r.beginFrame();
  r.clear(kNight);
  Mesh q;
  shapes::addTexturedRect(q, 0, 0, 128, 128, {1, 1, 1, 1});
  DrawBatcher b(r);
  b.add(big, q, yUp());
  b.flush();
  Frame f = grab();
  EXPECT_TRUE(near(f.at(64, 64), kGold));
  EXPECT_TRUE(near(f.at(2, 2), kNight));

  EXPECT_EQ(r.loadPicture((dir / "no-such.png").string()), kNoTexture);
  EXPECT_NE(r.lastError().find("no-such.png"), std::string::npos);
  std::ofstream(dir / "broken.png") << "not a picture";
  EXPECT_EQ(r.loadPicture((dir / "broken.png").string()), kNoTexture);
  EXPECT_NE(r.lastError().find("broken.png"), std::string::npos);
}

// A picture and the shapes drawn over it land on the same pixels wherever
// they sit between two pixels, also when the picture reaches past the
// screen's left edge (a zoomed board picture), and both halves of the
// picture's rectangle alike: a line one texel wide down the picture and a bar
// one pixel wide at the same place fill the same column, the one whose
// centre they cover.
TEST_F(SdlBackend, APictureLinesUpWithTheShapesOverIt) {
  auto& r = window->renderer();
  std::vector<std::uint8_t> rgba(400, 0);
  for (int i = 200; i < 204; ++i) rgba[i] = 255;  // column 50 of one row of 100, white
  const TextureId line = r.createTexture(100, 1, rgba.data());
  ASSERT_NE(line, kNoTexture) << r.lastError();
  // The brightest column of a pixel row (y down).
  auto brightest = [](const Frame& f, int yDown) {
    int best = -1, most = 0;
    for (int x = 0; x < f.w; ++x) {
      const std::uint8_t* p = &f.px[(static_cast<size_t>(yDown) * f.w + x) * 4];
      if (p[0] > most) most = p[0], best = x;
    }
    return best;
  };
  Mat3 pixels;  // identity: y down
  for (float x0 : {10.3f, 10.7f, -20.3f, -20.7f, -41.5f}) {
    r.beginFrame();
    r.clear(kNight);
    Mesh picture, bar;
    shapes::addTexturedRect(picture, x0, 100, 100, 100, {1, 1, 1, 1});
    shapes::addRect(bar, x0 + 50, 220, 1, 10, {1, 1, 1, 1});
    DrawBatcher b(r);
    b.add(line, picture, yUp());
    b.add(kNoTexture, bar, pixels);
    b.flush();
    const Frame f = grab();
    const int centreRule = static_cast<int>(std::ceil(x0 + 50 - 0.5f));
    // Rows 210 and 290 (y down) are near the top and the bottom of the picture.
    EXPECT_EQ(brightest(f, 400 - 190), centreRule) << "upper half of the picture from x " << x0;
    EXPECT_EQ(brightest(f, 400 - 110), centreRule) << "lower half of the picture from x " << x0;
    EXPECT_EQ(brightest(f, 225), centreRule) << "bar at x " << x0 + 50;
  }
}

TEST_F(SdlBackend, PicturesNotDrawnForAWhileAreDroppedAndMadeAgain) {
  auto& r = window->renderer();
  fs::path dir = outDir();
  std::ofstream(dir / "dot.svg")
      << R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10" viewBox="0 0 10 10"><circle cx="5" cy="5" r="5" fill="#fec009"/></svg>)";
  const std::string svg = (dir / "dot.svg").string();
  const TextureId shown = r.loadPicture(svg, 64, 64);
  const TextureId hidden = r.loadPicture(svg, 32, 32);
  ASSERT_NE(shown, kNoTexture) << r.lastError();
  Mesh q;
  shapes::addTexturedRect(q, 0, 0, 64, 64, {1, 1, 1, 1});
  // Frames that skip their pixels (headless) still count as drawing it.
  r.setPixelsSkipped(true);
  for (int f = 0; f < 200; ++f) {
    r.beginFrame();
    DrawBatcher b(r);
    b.add(shown, q, yUp());
    b.flush();
  }
  r.setPixelsSkipped(false);
  EXPECT_EQ(r.textureInfo(shown).width, 64) << "drawn every frame: kept";
  EXPECT_EQ(r.textureInfo(hidden).width, 0) << "not drawn for 200 frames: dropped";
  const TextureId again = r.loadPicture(svg, 32, 32);
  EXPECT_NE(again, hidden) << "made again under a new id";
  EXPECT_EQ(r.textureInfo(again).width, 32);

  r.dropPictures();
  EXPECT_EQ(r.textureInfo(shown).width, 0);
  EXPECT_EQ(r.textureInfo(again).width, 0);
  EXPECT_NE(r.loadPicture(svg, 64, 64), kNoTexture);
}

TEST(SdlFont, MissingFontIsReportedClearly) {
  setenv("TM_FONT", "/nonexistent/font.ttc", 1);
  std::string why;
  auto f = sdl::findGameFont(why);
  unsetenv("TM_FONT");
  EXPECT_TRUE(f.path.empty());
  EXPECT_NE(why.find("/nonexistent/font.ttc"), std::string::npos);
  std::string ok;
  EXPECT_FALSE(sdl::findGameFont(ok).path.empty()) << ok;
}

// The whole pass on the real back end: a camera with shapes, a line and a
// sprite, and a canvas with a panel and a label over it.
#include "engine/Engine.h"
#include "engine/gfx/Camera.h"
#include "engine/gfx/Canvas.h"
#include "engine/gfx/LineRenderer.h"
#include "engine/gfx/RectTransform.h"
#include "engine/gfx/RenderPass.h"
#include "engine/gfx/ShapeRenderer.h"
#include "engine/gfx/SpriteRenderer.h"
#include "engine/gfx/TextRenderer.h"

TEST_F(SdlBackend, SceneThroughTheRenderPass) {
  Engine eng;
  auto& r = window->renderer();
  RenderPass pass(r);
  // 300 x 400 pixels, orthographic size 5: 40 pixels per unit, origin at (150, 200).
  auto* cam = GameObject::create("Main Camera")->addComponent<Camera>();
  cam->orthographicSize = 5;
  cam->gameObject()->transform().setLocalPosition({0, 0, -10});

  auto shape = [&](const char* name, auto build) {
    auto* s = GameObject::create(name)->addComponent<ShapeRenderer>();
    build(s->editMesh());
    return s;
  };
  shape("hex", [](Mesh& m) { shapes::addHexagon(m, {-2, 3}, 1, false, kGold); });
  shape("sector", [](Mesh& m) {
    shapes::addAnnularSector(m, {1.5f, 3}, 0.5f, 1.2f, 0, 90, kPaleBlue);
  });
  auto* trail = GameObject::create("trail")->addComponent<LineRenderer>();
  trail->setWidth(0.25f);
  trail->setCornerVertices(10);
  trail->setCapVertices(10);
  trail->setColor(kPaleBlue);
  trail->setPositions({{-3, 0}, {0, 0}, {0, 1.5f}});
  std::vector<std::uint8_t> px(std::size_t{8} * 8 * 4, 255);  // white 8x8 picture, tinted gold
  auto* sprite = GameObject::create("coin")->addComponent<SpriteRenderer>();
  sprite->setTexture(r.createTexture(8, 8, px.data()));
  sprite->color = kStar;
  sprite->gameObject()->transform().setLocalPosition({2, 0, 0});
  sprite->size = {1, 1};

  auto* canvasGo = GameObject::create("Canvas");
  canvasGo->addComponent<Canvas>();
  auto* panel = GameObject::create("panel", canvasGo)->addComponent<RectTransform>();
  panel->anchorMin = {0, 0};
  panel->anchorMax = {1, 0};
  panel->pivot = {0.5f, 0};
  panel->sizeDelta = {0, 780};  // a quarter of the height
  eng.screen().width = 300;
  eng.screen().height = 400;
  ASSERT_TRUE(panel->refreshLayout());
  const Rect pr = panel->rect();
  EXPECT_NEAR(pr.width, 300 * 3120 / 400.f, 0.01f);
  auto* fill = panel->gameObject()->addComponent<ShapeRenderer>();
  shapes::addRoundedRect(fill->editMesh(), pr.x, pr.y, pr.width, pr.height, 80, kLavender);
  auto* label = GameObject::create("label", panel->gameObject());
  label->addComponent<RectTransform>()->stretch();
  auto* text = label->addComponent<TextRenderer>();
  text->setText("Stage 12");
  text->fontSize = 240;
  text->color = kNight;

  r.beginFrame();
  pass.render(eng.scenes());
  EXPECT_EQ(eng.screen().width, 300);
  Frame f = grab();
  ASSERT_TRUE(r.saveScreenshot((outDir() / "scene.png").string()));
  auto at = [&](Vec2 w) {
    Vec2 s = cam->worldToScreenPoint(w);
    return f.at(static_cast<int>(s.x), static_cast<int>(s.y));
  };
  EXPECT_TRUE(near(at({-2, 3}), kGold));
  EXPECT_TRUE(near(at({-2, 3.95f}), cam->backgroundColor));  // flat top of the hexagon
  EXPECT_TRUE(near(at({1.5f + 0.6f, 3.3f}), kPaleBlue));     // sector between 12 and 3 o'clock
  EXPECT_TRUE(near(at({1.5f - 0.6f, 3.3f}), cam->backgroundColor));
  EXPECT_TRUE(near(at({-1.5f, 0}), kPaleBlue));
  EXPECT_TRUE(near(at({2, 0}), kStar));
  EXPECT_TRUE(near(f.at(10, 50), kLavender)) << "panel over the bottom quarter";
  EXPECT_TRUE(near(f.at(10, 110), cam->backgroundColor));
  int ink = 0;
  for (int y = 20; y < 80; ++y)
    for (int x = 60; x < 240; ++x) ink += near(f.at(x, y), kNight, 30);
  EXPECT_GT(ink, 300) << "the label's letters";
  EXPECT_LE(r.stats().drawCalls, 4);

  // The shapes fade their own edges: across the hexagon's left corner the
  // colour steps through in-between values.
  Vec2 corner = cam->worldToScreenPoint({-3, 3});
  int between = 0;
  for (int dx = -3; dx <= 3; ++dx) {
    RGBA8 p = f.at(static_cast<int>(corner.x) + dx, static_cast<int>(corner.y));
    if (!near(p, kGold, 8) && !near(p, cam->backgroundColor, 8)) ++between;
  }
  EXPECT_GE(between, 1);
}

// A mesh drawn once into a picture and the picture drawn looks like the mesh
// drawn: the same pixels within rounding, smoothed edges in the mesh's own
// colour (not darkened towards the transparent background), also where the
// picture is drawn faded.
TEST_F(SdlBackend, AMeshPictureLooksLikeTheMesh) {
  auto& r = window->renderer();
  Mesh m;
  PolylineStyle st;
  st.width = 7;
  st.startColor = st.endColor = kLavender;
  addPolyline(m, {{20, 30}, {150, 80}, {90, 200}, {260, 330}, {40, 370}}, st);
  const MeshOutline outline = computeOutline(m);
  std::vector<Vertex> v(m.vertices.size() + outline.rim.size());
  std::vector<int> idx = m.indices;
  idx.insert(idx.end(), outline.band.begin(), outline.band.end());
  auto draw = [&](bool asPicture, std::uint8_t alpha) {
    r.beginFrame();
    r.clear(kNight);
    DrawBatcher b(r);
    if (!asPicture) {
      b.addSmoothed(kNoTexture, m, outline, yUp(), {255, 255, 255, alpha});
    } else {
      DrawBatcher::smoothedVertices(m, outline, yUp(), {255, 255, 255, 255}, 1.f, v.data());
      RGBA8 k = toRGBA8(kLavender);
      k.a = 0;
      const TextureId pic = r.meshPicture(300, 400, k, v.data(), static_cast<int>(v.size()),
                                          idx.data(), static_cast<int>(idx.size()));
      EXPECT_NE(pic, kNoTexture) << r.lastError();
      Mesh q;
      shapes::addTexturedRect(q, 0, 0, 300, 400, {1, 1, 1, 1});
      b.add(pic, q, yUp(), {255, 255, 255, alpha});
    }
    b.flush();
    return grab();
  };
  const Frame direct = draw(false, 255), picture = draw(true, 255);
  ASSERT_EQ(direct.px.size(), picture.px.size());
  int worst = 0;
  for (size_t i = 0; i < direct.px.size(); ++i)
    worst = std::max(worst, std::abs(direct.px[i] - picture.px[i]));
  EXPECT_LE(worst, 8);
  EXPECT_TRUE(near(picture.at(85, 55), kLavender)) << "on the first piece of the line";
  // Faded to half, every pixel is half way between the night and the picture
  // (drawn directly, the pieces' overlaps at the joins would show twice).
  const Frame faded = draw(true, 128);
  const RGBA8 night = toRGBA8(kNight);
  int worstFaded = 0;
  for (size_t i = 0; i < faded.px.size(); i += 4)
    for (int c = 0; c < 3; ++c) {
      const int bg = c == 0 ? night.r : c == 1 ? night.g : night.b;
      const int want = bg + (picture.px[i + c] - bg) * 128 / 255;
      worstFaded = std::max(worstFaded, std::abs(faded.px[i + c] - want));
    }
  EXPECT_LE(worstFaded, 3);
}

// A title growing in asks for its text at a new size every frame; the sizes
// it has passed through go at once instead of two seconds later, while a
// string shown at two sizes at the same time keeps both.
TEST_F(SdlBackend, TextScaledThroughManySizesKeepsFewTextures) {
  auto& r = window->renderer();
  auto& text = r.text();
  TextSize ts;
  for (int px = 40; px < 70; ++px) {
    r.beginFrame();
    EXPECT_NE(r.textTexture("Trail Maze", px, &ts), kNoTexture);
    r.textTexture("100", 30, &ts);
    r.textTexture("100", 20, &ts);
  }
  r.beginFrame();
  EXPECT_LE(text.cachedStrings(), 4u);
  EXPECT_GE(text.cachedStrings(), 3u) << "both sizes of a string drawn every frame stay";
  const TextureId last = r.textTexture("Trail Maze", 69, &ts);
  EXPECT_GT(r.textureInfo(last).width, 0) << "the size drawn last stays";
}
