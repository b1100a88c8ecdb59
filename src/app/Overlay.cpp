#include "app/Overlay.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/gfx/Canvas.h"
#include "engine/gfx/Mesh.h"
#include "engine/gfx/RectTransform.h"
#include "engine/gfx/ShapeRenderer.h"
#include "engine/gfx/Shapes.h"
#include "engine/services/HouseAds.h"
#include "engine/services/Services.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace app {

using engine::Color;
using engine::GameObject;
using engine::HouseAds;
using engine::Language;
using engine::Mesh;
using engine::RectTransform;

namespace {

// Drawn over every screen's canvases.
constexpr int kOverlayOrder = 30000;

Color rgb(int r, int g, int b, float a = 1.0f) {
  return {r / 255.0f, g / 255.0f, b / 255.0f, a};
}

struct Creative {
  const char* headline[3];  // English, Korean, Japanese
  Color accent;
};

const Creative kCreatives[HouseAds::kCreatives] = {
    {{"Hexagon mazes: six ways to turn", "육각 미로: 여섯 갈래 길", "六角迷路：六つの道"},
     rgb(149, 186, 234)},
    {{"Circular mazes: ring after ring", "원형 미로: 고리를 따라", "円形迷路：輪から輪へ"},
     rgb(221, 204, 250)},
    {{"Collect all sixty trophies", "트로피 60개를 모으세요", "トロフィーを60個集めよう"},
     rgb(253, 211, 101)},
};

// Expects exactly three texts in the order English, Korean, Japanese. The language is read on each
// call, so a change shows in the next frame drawn.
const char* text(const char* const (&t)[3]) {
  switch (engine::Services::instance().language()) {
    case Language::Korean:
      return t[1];
    case Language::Japanese:
      return t[2];
    case Language::English:
      break;
  }
  return t[0];
}

RectTransform* rectOf(GameObject* go) {
  auto* rt = go->getComponent<RectTransform>();
  return rt ? rt : go->addComponent<RectTransform>();
}

// The overlay is laid out in output pixels: its canvas is as many units high
// as the output has pixels. Places an object's rectangle at (x, y), w x h,
// with y growing downwards from the top of its parent's rectangle of height
// `parentH`.
void place(GameObject* go, float x, float y, float w, float h, float parentH) {
  RectTransform* rt = rectOf(go);
  rt->setAnchors({0, 0});
  rt->pivot = {0, 0};
  rt->anchoredPosition = {x, parentH - y - h};
  rt->sizeDelta = {w, h};
}

// A line of text centred on (cx, cy) of its parent (y down), whose top left
// corner is at (originX, originY) of the output. The text's picture starts
// on the output pixel whose centre is the first at or past its exact place.
void placeText(engine::Renderer& r, engine::ui::Label* l, const std::string& s, int pixelSize,
               float cx, float cy, Color c, float parentH, float originX = 0, float originY = 0) {
  l->setText(s);
  l->fontSize = static_cast<float>(pixelSize);
  l->color = c;
  const engine::TextSize size = r.measureText(s, pixelSize);
  const float w = static_cast<float>(size.width), h = static_cast<float>(size.height);
  const float left = std::ceil(originX + cx - w / 2 - 0.5f) - originX;
  const float top = std::ceil(originY + cy - h / 2 - 0.5f) - originY;
  place(l->gameObject(), left, top, w, h, parentH);
}

GameObject* child(const char* name, GameObject* parent) {
  GameObject* go = GameObject::create(name, parent);
  go->addComponent<RectTransform>();
  return go;
}

engine::ui::Label* makeLabel(const char* name, GameObject* parent) {
  auto* l = child(name, parent)->addComponent<engine::ui::Label>();
  l->exactPixelSize = true;
  return l;
}

engine::ui::Image* makePanel(const char* name, GameObject* parent, bool blocks) {
  auto* img = child(name, parent)->addComponent<engine::ui::Image>();
  img->raycastTarget = blocks;
  return img;
}

// Shapes in their object's rectangle, lower left at the origin, y up. Their
// colours are in the mesh.
engine::ShapeRenderer* makeShapes(const char* name, GameObject* parent) {
  auto* s = child(name, parent)->addComponent<engine::ShapeRenderer>();
  s->antialias = false;
  return s;
}

// A button without a look of its own: its pictures are drawn as they are,
// pressed or not.
engine::ui::Button* makeButton(const char* name, GameObject* parent) {
  auto* b = child(name, parent)->addComponent<engine::ui::Button>();
  b->normalColor = b->highlightedColor = b->pressedColor = b->disabledColor = Color::white();
  return b;
}

// True for Korean letters, which break at spaces as Latin words do.
bool isHangul(const std::string& ch) {
  // The ranges tested below all take three bytes in UTF-8.
  if (ch.size() != 3) return false;
  const auto b0 = static_cast<unsigned char>(ch[0]), b1 = static_cast<unsigned char>(ch[1]),
             b2 = static_cast<unsigned char>(ch[2]);
  // Joins the payload bits of the three bytes: EA B0 80 gives 0xAC00, the first Hangul syllable.
  const unsigned cp = ((b0 & 0x0Fu) << 12) | ((b1 & 0x3Fu) << 6) | (b2 & 0x3Fu);
  return (cp >= 0xAC00 && cp <= 0xD7A3) || (cp >= 0x3130 && cp <= 0x318F);
}

// The pieces a line may break between: a word with the spaces after it, or
// one Japanese character with the punctuation that follows it.
std::vector<std::string> breakPieces(const std::string& text) {
  std::vector<std::string> pieces;
  std::string piece;
  bool wide = false;  // the piece is a wide character
  for (std::size_t i = 0; i < text.size();) {
    const auto c = static_cast<unsigned char>(text[i]);
    // The lead byte tells the character's length, so the text must be valid UTF-8.
    const std::size_t n = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
    const std::string ch = text.substr(i, n);
    i += n;
    const bool isWide = n >= 3 && !isHangul(ch);
    const bool closing = ch == "、" || ch == "。" || ch == "，" || ch == "！" || ch == "？" ||
                         ch == "」" || ch == "）" || ch == "ー";
    const bool space = ch == " ";
    // A new piece starts after a space, or before or after a wide character, but not before a
    // space or closing mark. "Hi you" gives "Hi " and "you"; "迷路は。" gives "迷", "路" and "は。".
    if (!piece.empty() && !space && !closing && (isWide || wide || piece.back() == ' ')) {
      pieces.push_back(piece);
      piece.clear();
    }
    piece += ch;
    // Spaces and closing marks leave the flag alone, so a Latin letter after "は。" still starts a
    // new piece.
    if (!space && !closing) wide = isWide;
  }
  if (!piece.empty()) pieces.push_back(piece);
  return pieces;
}

std::string trimEnd(std::string s) {
  while (!s.empty() && s.back() == ' ') s.pop_back();
  return s;
}

// The notice broken into lines of at most `maxWidth` pixels.
std::vector<std::string> wrapText(engine::Renderer& r, const std::string& text, int size,
                                  float maxWidth) {
  std::vector<std::string> lines;
  std::string line;
  for (const std::string& piece : breakPieces(text)) {
    const std::string longer = line + piece;
    // Trailing spaces aren't measured, as they are cut off at a line end. A piece wider than the
    // limit by itself is kept whole on its own line.
    if (!line.empty() && r.measureText(trimEnd(longer), size).width > maxWidth) {
      lines.push_back(trimEnd(line));
      line = piece;
    } else {
      line = longer;
    }
  }
  // Empty or blank text gives no lines.
  if (!trimEnd(line).empty()) lines.push_back(trimEnd(line));
  return lines;
}

}  // namespace

Overlay* Overlay::build() {
  GameObject* root = GameObject::create("SystemOverlay");
  root->keepAlive();
  return root->addComponent<Overlay>();
}

void Overlay::awake() {
  GameObject* go = gameObject();
  go->addComponent<engine::Canvas>()->sortingOrder = kOverlayOrder;
  rectOf(go);

  // Drawn in this order: the banner, a card over it, the notice over both.
  banner_.go = child("BannerAd", go);
  banner_.shapes = makeShapes("bannerPicture", banner_.go);
  banner_.text = makeLabel("bannerText", banner_.go);

  Card& c = card_;
  c.go = child("HouseAdCanvas", go);
  c.backdrop = makePanel("adBackdrop", c.go, /*blocks=*/true);
  c.panel = makePanel("adPanel", c.go, false);
  c.picture = makeShapes("adPicture", c.go);
  c.headline = makeLabel("adHeadline", c.go);
  c.brand = makeLabel("adBrand", c.go);
  c.rewardText = makeLabel("adRewardText", c.go);
  c.barBack = makePanel("adRewardBar", c.go, false);
  c.barFill = makePanel("adRewardFill", c.go, false);
  c.close = makeButton("closeButton", c.go);
  c.close->onClick = [] { HouseAds::instance().close(); };
  c.closeMark = makeShapes("closeMark", c.close->gameObject());
  c.closeText = makeLabel("closeText", c.close->gameObject());
  c.skip = makeButton("skipButton", c.go);
  c.skip->onClick = [] { HouseAds::instance().skip(); };
  c.skipPill = makePanel("skipPill", c.skip->gameObject(), false);
  c.skipText = makeLabel("skipText", c.skip->gameObject());

  notice_.go = child("SystemNotice", go);
  notice_.box = makePanel("noticeBox", notice_.go, false);

  banner_.go->setActive(false);
  c.go->setActive(false);
  notice_.go->setActive(false);
}

void Overlay::handleInput(const engine::Input& in, float dt) {
  HouseAds& ads = HouseAds::instance();
  if (ads.showing() == HouseAds::Kind::None) return;
  if (engine::ui::EventSystem* events = engine::ui::EventSystem::ensure()) events->process(in, dt);
  // The back key closes the card as its close button does, once that shows;
  // before, it does nothing (and never reaches the screen beneath).
  if (in.keyUp(engine::Key::Back) && ads.canClose()) ads.close();
}

void Overlay::layout(engine::Renderer& r, int w, int h, float dpi) {
  height_ = h;
  // One canvas unit is one output pixel.
  gameObject()->getComponent<engine::Canvas>()->referenceHeight = static_cast<float>(h);
  const HouseAds& ads = HouseAds::instance();
  banner_.go->setActive(ads.isBannerShown());
  card_.go->setActive(ads.showing() != HouseAds::Kind::None);
  notice_.go->setActive(engine::Services::instance().notice().has_value());
  if (banner_.go->activeSelf()) layoutBanner(r, w, h, dpi);
  if (card_.go->activeSelf()) layoutCard(r, w, h);
  if (notice_.go->activeSelf()) layoutNotice(r, w, h);
}

void Overlay::layoutBanner(engine::Renderer& r, int w, int h, float dpi) {
  const int bh = static_cast<int>(std::lround(bannerPixels(dpi)));
  const float fw = static_cast<float>(w), fh = static_cast<float>(bh);
  place(banner_.go, 0, static_cast<float>(h - bh), fw, fh, static_cast<float>(h));
  place(banner_.shapes->gameObject(), 0, 0, fw, fh, fh);
  // A gradient from top to bottom and the creative's round mark on the left.
  Mesh& m = banner_.shapes->editMesh();
  m.clear();
  const auto top = engine::toRGBA8(rgb(68, 49, 99)), bottom = engine::toRGBA8(rgb(44, 32, 72));
  const int a = m.addVertex(0, fh, top), b = m.addVertex(fw, fh, top);
  const int c = m.addVertex(fw, 0, bottom), d = m.addVertex(0, 0, bottom);
  m.addTriangle(a, b, c);
  m.addTriangle(a, c, d);
  const Creative& creative = kCreatives[1];
  engine::shapes::addCircle(m, {fh * 0.6f, fh / 2.0f}, fh * 0.3f, creative.accent);
  placeText(r, banner_.text, text(creative.headline), std::max(10, static_cast<int>(fh * 0.42f)),
            fw / 2.0f, fh / 2.0f, rgb(221, 204, 250), fh);
}

void Overlay::layoutCard(engine::Renderer& r, int w, int h) {
  const HouseAds& ads = HouseAds::instance();
  Card& c = card_;
  const int kind = ads.creative() % HouseAds::kCreatives;
  const Creative& creative = kCreatives[kind];
  const float fw = static_cast<float>(w), fh = static_cast<float>(h);
  place(c.go, 0, 0, fw, fh, fh);
  place(c.backdrop->gameObject(), 0, 0, fw, fh, fh);
  c.backdrop->color = rgb(10, 6, 22, 0.92f);
  const float cw = fw * 0.86f, ch = fh * 0.62f, cx = (fw - cw) / 2, cy = fh * 0.17f;
  place(c.panel->gameObject(), cx, cy, cw, ch, fh);
  c.panel->color = rgb(52, 38, 92);
  c.panel->cornerRadius = fw * 0.05f;

  // The picture: a few shapes in the creative's colour (mesh y grows upwards).
  place(c.picture->gameObject(), 0, 0, fw, fh, fh);
  Mesh& m = c.picture->editMesh();
  m.clear();
  const float px = fw / 2.0f, py = cy + ch * 0.38f, pr = cw * 0.26f;
  auto up = [fh](float y) { return fh - y; };
  switch (kind) {
    case 0:
      for (int i = 0; i < 3; ++i) {
        const float hx = px + static_cast<float>(i - 1) * pr * 0.8f,
                    hy = py + static_cast<float>(i % 2) * pr * 0.46f;
        engine::shapes::addHexagon(m, {hx, up(hy)}, pr * 0.42f, true, creative.accent);
        engine::shapes::addHexagon(m, {hx, up(hy)}, pr * 0.32f, true, rgb(52, 38, 92));
      }
      break;
    case 1:
      for (int i = 0; i < 4; ++i) {
        const float r0 = pr * (0.25f + 0.25f * static_cast<float>(i));
        engine::shapes::addRing(m, {px, up(py)}, r0, r0 + pr * 0.07f, creative.accent);
      }
      break;
    default:
      engine::shapes::addCircle(m, {px, up(py - pr * 0.2f)}, pr * 0.55f, creative.accent);
      engine::shapes::addRect(m, px - pr * 0.12f, up(py + pr * 0.7f), pr * 0.24f, pr * 0.4f,
                              creative.accent);
      engine::shapes::addRoundedRect(m, px - pr * 0.45f, up(py + pr * 0.86f), pr * 0.9f, pr * 0.2f,
                                     pr * 0.06f, creative.accent);
      break;
  }

  int title = std::max(12, static_cast<int>(fh * 0.028f));
  // A long headline gets smaller type so it stays inside the card.
  const int wide = r.measureText(text(creative.headline), title).width;
  if (static_cast<float>(wide) > cw * 0.9f)
    title = std::max(
        10, static_cast<int>(static_cast<float>(title) * cw * 0.9f / static_cast<float>(wide)));
  placeText(r, c.headline, text(creative.headline), title, px, cy + ch * 0.78f, rgb(240, 232, 255),
            fh);
  placeText(r, c.brand, "Trail Maze", std::max(10, title * 2 / 3), px, cy + ch * 0.88f,
            rgb(170, 150, 215), fh);

  const int secs = static_cast<int>(std::ceil(ads.secondsLeft()));
  const int small = std::max(10, static_cast<int>(fh * 0.022f));
  const int s = std::max(24, static_cast<int>(fh * 0.045f));
  const bool interstitial = ads.showing() == HouseAds::Kind::Interstitial;
  c.close->gameObject()->setActive(interstitial);
  c.skip->gameObject()->setActive(!interstitial);
  c.rewardText->gameObject()->setActive(!interstitial);
  c.barBack->gameObject()->setActive(!interstitial);
  c.barFill->gameObject()->setActive(!interstitial);
  if (interstitial) {
    const int wholeSide = s * 3 / 2;  // whole pixels, as the button's box
    const auto side = static_cast<float>(wholeSide);
    place(c.close->gameObject(), static_cast<float>(w - s * 2), static_cast<float>(s), side, side,
          fh);
    place(c.closeMark->gameObject(), 0, 0, side, side, side);
    Mesh& mark = c.closeMark->editMesh();
    mark.clear();
    const engine::Vec2 mid{side / 2.0f, side / 2.0f};
    if (ads.canClose()) {
      engine::shapes::addCircle(mark, mid, side / 2.0f, rgb(221, 204, 250));
      placeText(r, c.closeText, "×", small * 3 / 2, mid.x, mid.y, rgb(52, 38, 92), side);
    } else {
      engine::shapes::addRing(mark, mid, side * 0.4f, side / 2.0f, rgb(127, 101, 151));
      placeText(r, c.closeText, std::to_string(secs), small, mid.x, mid.y, rgb(221, 204, 250),
                side);
    }
    return;
  }
  const int wholeW = s * 7 / 2, wholeH = s * 3 / 2;  // whole pixels, as the button's box
  const auto sw = static_cast<float>(wholeW), sh = static_cast<float>(wholeH);
  place(c.skip->gameObject(), static_cast<float>(w - s * 4), static_cast<float>(s), sw, sh, fh);
  place(c.skipPill->gameObject(), 0, 0, sw, sh, sh);
  c.skipPill->color = rgb(68, 49, 99);
  c.skipPill->cornerRadius = sh / 2.0f;
  static const char* const kSkip[3] = {"Skip", "건너뛰기", "スキップ"};
  placeText(r, c.skipText, text(kSkip), small, sw / 2.0f, sh / 2.0f, rgb(221, 204, 250), sh);
  static const char* const kReward[3] = {"Reward in ", "보상까지 ", "報酬まで "};
  placeText(r, c.rewardText, std::string(text(kReward)) + std::to_string(secs), small, px,
            cy + ch + fh * 0.05f, rgb(253, 211, 101), fh);
  // Progress bar towards the reward.
  const float done = 1.0f - ads.secondsLeft() / HouseAds::kRewardedCountdown;
  const float barY = cy + ch + fh * 0.08f, barH = fh * 0.012f;
  place(c.barBack->gameObject(), cx, barY, cw, barH, fh);
  c.barBack->color = rgb(68, 49, 99);
  c.barBack->cornerRadius = fh * 0.006f;
  place(c.barFill->gameObject(), cx, barY, cw * std::clamp(done, 0.0f, 1.0f), barH, fh);
  c.barFill->color = rgb(253, 211, 101);
  c.barFill->cornerRadius = fh * 0.006f;
}

void Overlay::layoutNotice(engine::Renderer& r, int w, int h) {
  const auto& n = *engine::Services::instance().notice();
  const float a = n.opacity();
  const float fw = static_cast<float>(w), fh = static_cast<float>(h);
  // A long notice takes up to three lines, then smaller type, so it stays on
  // the screen.
  constexpr std::size_t kMostLines = 3;
  int size = std::max(12, static_cast<int>(fh * 0.022f));
  std::vector<std::string> lines = wrapText(r, n.text, size, fw * 0.8f);
  while (lines.size() > kMostLines && size > 8) {
    size = std::max(8, size * 9 / 10);
    lines = wrapText(r, n.text, size, fw * 0.8f);
  }
  int widest = 0;
  for (const std::string& l : lines) widest = std::max(widest, r.measureText(l, size).width);
  const float fsize = static_cast<float>(size);
  const float skip = static_cast<float>(r.fontMetrics(size).lineSkip);
  const float extra = lines.size() > 1 ? skip * static_cast<float>(lines.size() - 1) : 0.0f;
  const float bw = std::min(fw * 0.9f, static_cast<float>(widest) + fsize * 2.4f),
              bh = fsize * 2.6f + extra;
  // One line sits at 86 % of the height; more lines grow the box upwards.
  const float x = (fw - bw) / 2, y = fh * 0.86f - extra;
  place(notice_.go, x, y, bw, bh, fh);
  place(notice_.box->gameObject(), 0, 0, bw, bh, bh);
  notice_.box->color = rgb(20, 14, 36, 0.88f * a);
  notice_.box->cornerRadius = std::min(bh, fsize * 2.6f) / 2;
  // The lines are a line's height apart, the first one 1.3 sizes below the top.
  while (notice_.lines.size() < lines.size())
    notice_.lines.push_back(makeLabel("noticeLine", notice_.go));
  for (std::size_t i = 0; i < notice_.lines.size(); ++i) {
    engine::ui::Label* line = notice_.lines[i];
    line->gameObject()->setActive(i < lines.size());
    if (i < lines.size())
      placeText(r, line, lines[i], size, fw / 2.0f - x, fsize * 1.3f + skip * static_cast<float>(i),
                rgb(240, 232, 255, a), bh, x, y);
  }
}

}  // namespace app
