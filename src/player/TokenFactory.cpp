#include "player/TokenFactory.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "board/BoardMath.h"
#include "engine/GameObject.h"
#include "engine/gfx/ShapeRenderer.h"
#include "engine/gfx/Shapes.h"
#include "engine/gfx/SpriteRenderer.h"
#include "engine/services/Resources.h"
#include "player/Player.h"
#include "player/PlayerArrow.h"
#include "player/PlayerSettings.h"
#include "player/SwipeManager.h"

namespace TokenFactory {
namespace {

using engine::GameObject;
using engine::Vec2;

// The highlight that sweeps across the body as the shine plays: a soft band
// a good part of the body wide, bright in its middle and fading to its
// edges, cut to the body's round outline. (A hairline bar here read as a
// crack in the picture on small tokens rather than as light.)
class TokenShine : public engine::ShapeRenderer {
 public:
  PlayerEffect* effect = nullptr;
  float radius = 0.5f;
  void draw(engine::DrawContext& ctx, const engine::Mat3& toPixels) override {
    if (!effect) return;
    float t = effect->location;
    engine::Mesh& m = editMesh();
    m.clear();
    float a = std::sin(t * 3.1415927f);  // strongest mid-sweep
    if (a > 0.02f) {
      const float x = -radius + 2 * radius * t;
      // Three nested bands of the same faint white make the soft edges.
      for (const float half : {0.3f * radius, 0.19f * radius, 0.08f * radius})
        addBand(m, x - half, x + half, {1, 1, 1, 0.2f * a});
    }
    engine::ShapeRenderer::draw(ctx, toPixels);
  }

 private:
  // The part of the body's disc between x0 and x1, its top and bottom
  // following the outline.
  void addBand(engine::Mesh& m, float x0, float x1, engine::Color c) const {
    x0 = std::max(x0, -radius);
    x1 = std::min(x1, radius);
    if (x1 - x0 < 1e-4f) return;
    constexpr int kSteps = 6;
    std::vector<Vec2> pts;
    const auto edge = [this](float x) { return std::sqrt(std::max(0.f, radius * radius - x * x)); };
    for (int i = 0; i <= kSteps; ++i) {
      const float x = x0 + (x1 - x0) * static_cast<float>(i) / kSteps;
      pts.push_back({x, -edge(x)});
    }
    for (int i = kSteps; i >= 0; --i) {
      const float x = x0 + (x1 - x0) * static_cast<float>(i) / kSteps;
      pts.push_back({x, edge(x)});
    }
    engine::shapes::addPolygon(m, pts, c);
  }
};

// Measurements that differ between board kinds.
struct Look {
  float body;       // body picture size in world units
  float arrowDist;  // arrows from the token's centre, in container units
  float container;  // scale of the arrow container
};

// Arrows are authored at scale 0.1 and pulse to 0.15.
Look LookOf(MazeType t) {
  switch (t) {
    case MazeType::Grid:
      return {0.78f, 0.6f, 1.0f};
    case MazeType::Hex:
      return {0.9f, 0.68f, 1.0f};
    case MazeType::Circular:
      // The container scale also shrinks the arrow distance: 0.62 * 0.3 is about 0.19 from the
      // token's centre, which still clears the body's half size of 0.12.
      return {0.24f, 0.62f, 0.3f};
  }
  return {0.8f, 0.6f, 1.0f};
}

GameObject* Arrow(GameObject* container, const char* name, float deg, const Look& look) {
  GameObject* a = GameObject::create(name, container);
  Vec2 p = bm::PolarPoint(look.arrowDist, deg);
  a->transform().setLocalPosition({p.x, p.y, 0});
  a->transform().setLocalRotation(-deg);  // the arrow's tip points away from the centre
  a->transform().setLocalScale(engine::Vec3{kArrowScale, kArrowScale, 1});
  auto* shape = a->addComponent<engine::ShapeRenderer>();
  shape->sortingOrder = kTokenOrder - 1;
  // A chevron about kArrowWidth across, pointing up, on a dark rim of its own
  // shape, so it stands out on the pale trail as well as on the walls.
  engine::Mesh& m = shape->editMesh();
  const std::vector<Vec2> chevron{{0, 0.55f}, {0.6f, -0.2f},   {0.3f, -0.35f},
                                  {0, 0.05f}, {-0.3f, -0.35f}, {-0.6f, -0.2f}};
  std::vector<Vec2> rim;
  rim.reserve(chevron.size());
  for (Vec2 p : chevron) rim.push_back(Vec2{p.x * 1.3f, (p.y + 0.05f) * 1.3f - 0.05f});
  engine::shapes::addPolygon(m, rim, engine::Color::rgb255(26, 19, 48, 230));
  engine::shapes::addPolygon(m, chevron, engine::Color::rgb255(253, 211, 101));
  auto* arrow = a->addComponent<PlayerArrow>();
  arrow->onShownChanged = [shape](bool on) { shape->setEnabled(on); };
  return a;
}

}  // namespace

// A character outside 0..2 falls back to picture 0, so -1 and 3 both give token_0.
std::string TokenPicture(int character) {
  return engine::Resources::pathOf(
      "characters/token_" + std::to_string(character < 0 || character > 2 ? 0 : character), "svg");
}
std::string TargetPicture(int character) {
  return engine::Resources::pathOf(
      "characters/target_" + std::to_string(character < 0 || character > 2 ? 0 : character), "svg");
}

// Skips whatever is missing, so it also works on a partly filled TokenObjects.
void ApplyCharacter(const TokenObjects& t, int character) {
  if (t.player && t.player->body)
    if (auto* s = t.player->body->getComponent<engine::SpriteRenderer>())
      s->setPicture(TokenPicture(character), 256, 256);
  if (t.target)
    if (auto* s = t.target->getComponent<engine::SpriteRenderer>())
      s->setPicture(TargetPicture(character), 256, 256);
}

TokenObjects Make(MazeType type, GameObject* parent, int character) {
  Look look = LookOf(type);
  TokenObjects out;

  out.target = GameObject::create("Target", parent);
  auto* ts = out.target->addComponent<engine::SpriteRenderer>();
  ts->size = {look.body * 1.05f, look.body * 1.05f};
  ts->sortingOrder = kTargetOrder;
  out.target->addComponent<Target>();

  GameObject* token = GameObject::create("Player", parent);
  out.token = token;
  auto* det = token->addComponent<SwipeManager>();
  det->settings.minSwipeLength = PlayerSettings::kMinSwipeLength;
  det->settings.triggerSwipeAtMinLength = false;
  switch (type) {
    case MazeType::Grid:
      det->settings.direction = SwipeMode::Four;
      break;
    case MazeType::Hex:
      det->settings.direction = SwipeMode::Eight;
      det->settings.dirAngle = PlayerSettings::kHexDirAngle;
      break;
    case MazeType::Circular:
      det->settings.direction = SwipeMode::Twelve;
      det->settings.dirAngle = PlayerSettings::kCircularDirAngle;
      break;
  }

  GameObject* container = GameObject::create("Arrows", token);
  container->transform().setLocalScale(engine::Vec3{look.container, look.container, 1});
  GameObject* body = GameObject::create("Body", token);
  auto* bs = body->addComponent<engine::SpriteRenderer>();
  bs->size = {look.body, look.body};
  bs->sortingOrder = kTokenOrder;
  auto* fx = body->addComponent<PlayerEffect>();
  auto* shine = body->addComponent<TokenShine>();
  shine->effect = fx;
  shine->radius = look.body * 0.34f;  // inside the outline of the body picture
  shine->sortingOrder = kTokenOrder + 1;

  Player* p = token->addComponent<Player>();
  out.player = p;
  p->body = body;
  p->target = out.target;
  p->arrowContainerTransform = container;
  const bool hex = type == MazeType::Hex;
  p->top = Arrow(container, "top", 0, look);
  p->btm = Arrow(container, "btm", 180, look);
  p->left = Arrow(container, "left", 270, look);
  p->right = Arrow(container, "right", 90, look);
  p->topLeft = Arrow(container, "topLeft", hex ? 330 : 335, look);
  p->topRight = Arrow(container, "topRight", hex ? 30 : 25, look);
  p->btmLeft = Arrow(container, "btmLeft", 210, look);
  p->btmRight = Arrow(container, "btmRight", 150, look);
  for (GameObject* a :
       {p->top, p->btm, p->left, p->right, p->topLeft, p->topRight, p->btmLeft, p->btmRight})
    a->getComponent<PlayerArrow>()->SetShown(false);
  ApplyCharacter(out, character);
  return out;
}

}  // namespace TokenFactory
