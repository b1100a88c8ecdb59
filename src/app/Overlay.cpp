#include "app/Overlay.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "app/Draw.h"
#include "engine/GameObject.h"
#include "engine/services/HouseAds.h"
#include "engine/services/Services.h"

namespace app {

using engine::Color;
using engine::HouseAds;
using engine::Language;

namespace {

struct Creative {
  const char* headline[3];  // English, Korean, Japanese
  Color accent;
};

const Creative kCreatives[HouseAds::kCreatives] = {
    {{"Hexagon mazes: six ways to turn", "육각 미로: 여섯 갈래 길", "六角迷路：六つの道"},
     draw::rgb(149, 186, 234)},
    {{"Circular mazes: ring after ring", "원형 미로: 고리를 따라", "円形迷路：輪から輪へ"},
     draw::rgb(221, 204, 250)},
    {{"Collect all sixty trophies", "트로피 60개를 모으세요", "トロフィーを60個集めよう"},
     draw::rgb(253, 211, 101)},
};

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

bool inside(const ScreenBox* b, engine::Vec2 p, int height) {
  return b->contains(p.x, static_cast<float>(height) - p.y);
}

}  // namespace

Overlay* Overlay::build() {
  engine::GameObject* root = engine::GameObject::create("SystemOverlay");
  root->keepAlive();
  return root->addComponent<Overlay>();
}

void Overlay::awake() {
  engine::GameObject* go = gameObject();
  notice_ = engine::GameObject::create("SystemNotice", go);
  notice_->addComponent<ScreenBox>();
  banner_ = engine::GameObject::create("BannerAd", go);
  banner_->addComponent<ScreenBox>();
  card_ = engine::GameObject::create("HouseAdCanvas", go);
  card_->addComponent<ScreenBox>();
  close_ = engine::GameObject::create("closeButton", card_)->addComponent<ScreenBox>();
  skip_ = engine::GameObject::create("skipButton", card_)->addComponent<ScreenBox>();
  notice_->setActive(false);
  banner_->setActive(false);
  card_->setActive(false);
}

void Overlay::handleInput(engine::Input& in, int height) {
  HouseAds& ads = HouseAds::instance();
  if (ads.showing() == HouseAds::Kind::None) {
    pressedClose_ = pressedSkip_ = false;
    return;
  }
  auto press = [&](engine::Vec2 p) {
    pressedClose_ = ads.showing() == HouseAds::Kind::Interstitial && inside(close_, p, height);
    pressedSkip_ = ads.showing() == HouseAds::Kind::Rewarded && inside(skip_, p, height);
  };
  auto release = [&](engine::Vec2 p) {
    if (pressedClose_ && inside(close_, p, height)) ads.close();
    if (pressedSkip_ && inside(skip_, p, height)) ads.skip();
    pressedClose_ = pressedSkip_ = false;
  };
  for (const engine::TouchEvent& e : in.touchEvents()) {
    if (e.phase == engine::TouchPhase::Began) press(e.position);
    if (e.phase == engine::TouchPhase::Ended) release(e.position);
  }
  if (in.mouseButtonDown(engine::MouseButton::Left)) press(in.mousePosition());
  if (in.mouseButtonUp(engine::MouseButton::Left)) release(in.mousePosition());
  // The back key closes the card as its close button does, once that shows;
  // before, it does nothing (and never reaches the screen beneath).
  if (in.keyUp(engine::Key::Back) && ads.canClose()) ads.close();
}

void Overlay::layout(int w, int h, float dpi) {
  const HouseAds& ads = HouseAds::instance();
  const auto& notice = engine::Services::instance().notice();
  notice_->setActive(notice.has_value());
  banner_->setActive(ads.isBannerShown());
  card_->setActive(ads.showing() != HouseAds::Kind::None);
  const int bannerH = static_cast<int>(std::lround(bannerPixels(dpi)));
  banner_->getComponent<ScreenBox>()->rect = {0, h - bannerH, w, bannerH};
  card_->getComponent<ScreenBox>()->rect = {0, 0, w, h};
  const int s = std::max(24, static_cast<int>(h * 0.045f));
  close_->gameObject()->setActive(ads.showing() == HouseAds::Kind::Interstitial);
  close_->rect = {w - s * 2, s, s * 3 / 2, s * 3 / 2};
  skip_->gameObject()->setActive(ads.showing() == HouseAds::Kind::Rewarded);
  skip_->rect = {w - s * 4, s, s * 7 / 2, s * 3 / 2};
  notice_->getComponent<ScreenBox>()->rect = {w / 10, static_cast<int>(h * 0.8f), w * 8 / 10,
                                              static_cast<int>(h * 0.06f)};
}

void Overlay::draw(engine::DrawBatcher& b, int w, int h, float dpi) {
  layout(w, h, dpi);
  if (banner_->activeSelf()) drawBanner(b, w, h);
  if (card_->activeSelf()) drawCard(b, w, h);
  if (notice_->activeSelf()) drawNotice(b, w, h);
}

void Overlay::drawBanner(engine::DrawBatcher& b, int w, int h) {
  const auto& r = banner_->getComponent<ScreenBox>()->rect;
  draw::verticalGradient(b, 0, static_cast<float>(r.y), static_cast<float>(w),
                         static_cast<float>(r.h), draw::rgb(68, 49, 99), draw::rgb(44, 32, 72));
  const Creative& c = kCreatives[1];
  draw::circle(b, r.h * 0.6f, r.y + r.h / 2.0f, r.h * 0.3f, c.accent);
  draw::textCentred(b, text(c.headline), std::max(10, static_cast<int>(r.h * 0.42f)), w / 2.0f,
                    r.y + r.h / 2.0f, draw::rgb(221, 204, 250));
  (void)h;
}

void Overlay::drawCard(engine::DrawBatcher& b, int w, int h) {
  const HouseAds& ads = HouseAds::instance();
  const Creative& c = kCreatives[ads.creative() % HouseAds::kCreatives];
  draw::rect(b, 0, 0, static_cast<float>(w), static_cast<float>(h), draw::rgb(10, 6, 22, 0.92f));
  const float cw = w * 0.86f, ch = h * 0.62f, cx = (w - cw) / 2, cy = h * 0.17f;
  draw::roundRect(b, cx, cy, cw, ch, w * 0.05f, draw::rgb(52, 38, 92));
  // The picture: a few shapes in the creative's colour.
  const float px = w / 2.0f, py = cy + ch * 0.38f, pr = cw * 0.26f;
  switch (ads.creative() % HouseAds::kCreatives) {
    case 0:
      for (int i = 0; i < 3; ++i) {
        const float hx = px + (i - 1) * pr * 0.8f, hy = py + (i % 2) * pr * 0.46f;
        draw::hexagon(b, hx, hy, pr * 0.42f, c.accent);
        draw::hexagon(b, hx, hy, pr * 0.32f, draw::rgb(52, 38, 92));
      }
      break;
    case 1:
      for (int i = 0; i < 4; ++i)
        draw::ring(b, px, py, pr * (0.25f + 0.25f * i), pr * (0.25f + 0.25f * i) + pr * 0.07f,
                   c.accent);
      break;
    default:
      draw::circle(b, px, py - pr * 0.2f, pr * 0.55f, c.accent);
      draw::rect(b, px - pr * 0.12f, py + pr * 0.3f, pr * 0.24f, pr * 0.4f, c.accent);
      draw::roundRect(b, px - pr * 0.45f, py + pr * 0.66f, pr * 0.9f, pr * 0.2f, pr * 0.06f,
                      c.accent);
      break;
  }
  int title = std::max(12, static_cast<int>(h * 0.028f));
  // A long headline gets smaller type so it stays inside the card.
  const int wide = b.renderer().measureText(text(c.headline), title).width;
  if (wide > cw * 0.9f) title = std::max(10, static_cast<int>(title * cw * 0.9f / wide));
  draw::textCentred(b, text(c.headline), title, px, cy + ch * 0.78f, draw::rgb(240, 232, 255));
  draw::textCentred(b, "Trail Maze", std::max(10, title * 2 / 3), px, cy + ch * 0.88f,
                    draw::rgb(170, 150, 215));

  const int secs = static_cast<int>(std::ceil(ads.secondsLeft()));
  const int small = std::max(10, static_cast<int>(h * 0.022f));
  if (ads.showing() == HouseAds::Kind::Interstitial) {
    const auto& r = close_->rect;
    if (ads.canClose()) {
      draw::circle(b, r.x + r.w / 2.0f, r.y + r.h / 2.0f, r.w / 2.0f, draw::rgb(221, 204, 250));
      draw::textCentred(b, "×", small * 3 / 2, r.x + r.w / 2.0f, r.y + r.h / 2.0f,
                        draw::rgb(52, 38, 92));
    } else {
      draw::ring(b, r.x + r.w / 2.0f, r.y + r.h / 2.0f, r.w * 0.4f, r.w / 2.0f,
                 draw::rgb(127, 101, 151));
      draw::textCentred(b, std::to_string(secs), small, r.x + r.w / 2.0f, r.y + r.h / 2.0f,
                        draw::rgb(221, 204, 250));
    }
  } else {
    const auto& r = skip_->rect;
    draw::roundRect(b, static_cast<float>(r.x), static_cast<float>(r.y), static_cast<float>(r.w),
                    static_cast<float>(r.h), r.h / 2.0f, draw::rgb(68, 49, 99));
    static const char* const kSkip[3] = {"Skip", "건너뛰기", "スキップ"};
    draw::textCentred(b, text(kSkip), small, r.x + r.w / 2.0f, r.y + r.h / 2.0f,
                      draw::rgb(221, 204, 250));
    static const char* const kReward[3] = {"Reward in ", "보상까지 ", "報酬まで "};
    draw::textCentred(b, std::string(text(kReward)) + std::to_string(secs), small, px,
                      cy + ch + h * 0.05f, draw::rgb(253, 211, 101));
    // Progress bar towards the reward.
    const float done = 1.0f - ads.secondsLeft() / HouseAds::kRewardedCountdown;
    draw::roundRect(b, cx, cy + ch + h * 0.08f, cw, h * 0.012f, h * 0.006f, draw::rgb(68, 49, 99));
    draw::roundRect(b, cx, cy + ch + h * 0.08f, cw * std::clamp(done, 0.0f, 1.0f), h * 0.012f,
                    h * 0.006f, draw::rgb(253, 211, 101));
  }
}

namespace {

// True for Korean letters, which break at spaces as Latin words do.
bool isHangul(const std::string& ch) {
  if (ch.size() != 3) return false;
  const auto b0 = static_cast<unsigned char>(ch[0]), b1 = static_cast<unsigned char>(ch[1]),
             b2 = static_cast<unsigned char>(ch[2]);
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
    const std::size_t n = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
    const std::string ch = text.substr(i, n);
    i += n;
    const bool isWide = n >= 3 && !isHangul(ch);
    const bool closing = ch == "、" || ch == "。" || ch == "，" || ch == "！" || ch == "？" ||
                         ch == "」" || ch == "）" || ch == "ー";
    const bool space = ch == " ";
    if (!piece.empty() && !space && !closing && (isWide || wide || piece.back() == ' ')) {
      pieces.push_back(piece);
      piece.clear();
    }
    piece += ch;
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
    if (!line.empty() && r.measureText(trimEnd(longer), size).width > maxWidth) {
      lines.push_back(trimEnd(line));
      line = piece;
    } else {
      line = longer;
    }
  }
  if (!trimEnd(line).empty()) lines.push_back(trimEnd(line));
  return lines;
}

}  // namespace

void Overlay::drawNotice(engine::DrawBatcher& b, int w, int h) {
  const auto& n = *engine::Services::instance().notice();
  const float a = n.opacity();
  // A long notice takes up to three lines, then smaller type, so it stays on
  // the screen.
  constexpr std::size_t kMostLines = 3;
  int size = std::max(12, static_cast<int>(h * 0.022f));
  std::vector<std::string> lines = wrapText(b.renderer(), n.text, size, w * 0.8f);
  while (lines.size() > kMostLines && size > 8) {
    size = std::max(8, size * 9 / 10);
    lines = wrapText(b.renderer(), n.text, size, w * 0.8f);
  }
  int widest = 0;
  for (const std::string& l : lines)
    widest = std::max(widest, b.renderer().measureText(l, size).width);
  const float skip = static_cast<float>(b.renderer().fontMetrics(size).lineSkip);
  const float extra = lines.size() > 1 ? skip * static_cast<float>(lines.size() - 1) : 0.0f;
  const float bw = std::min(w * 0.9f, widest + size * 2.4f), bh = size * 2.6f + extra;
  // One line sits at 86 % of the height; more lines grow the box upwards.
  const float x = (w - bw) / 2, y = h * 0.86f - extra;
  notice_->getComponent<ScreenBox>()->rect = {static_cast<int>(x), static_cast<int>(y),
                                              static_cast<int>(bw), static_cast<int>(bh)};
  draw::roundRect(b, x, y, bw, bh, std::min(bh, size * 2.6f) / 2, draw::rgb(20, 14, 36, 0.88f * a));
  for (std::size_t i = 0; i < lines.size(); ++i)
    draw::textCentred(b, lines[i], size, w / 2.0f, y + size * 1.3f + skip * static_cast<float>(i),
                      draw::rgb(240, 232, 255, a));
}

}  // namespace app
