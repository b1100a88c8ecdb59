#include "player/PlayerArrow.h"

#include "engine/GameObject.h"

void PlayerArrow::SetShown(bool shown) {
  shown_ = shown;
  if (onShownChanged) onShownChanged(shown);
}

void PlayerArrow::start() {
  // Pulse between the authored scale and 0.15 without end.
  engine::Tween::scaleTo(gameObject(), engine::Vec3{0.15f, 0.15f, 0}, 0.65f)
      .ease(engine::Ease::Linear)
      .loops(-1, engine::LoopType::Yoyo);
}

void PlayerEffect::awake() {
  defaultScale = gameObject()->transform().localScale().x;
}

void PlayerEffect::start() {
  Restart();
}

void PlayerEffect::onDestroy() {
  shinySequence.kill();
}

void PlayerEffect::Build() {
  const float d1 = 0.525f, d2 = 0.225f;
  engine::GameObject* go = gameObject();
  float base = defaultScale;
  shinySequence = engine::Tween::sequence(this);
  // Every repetition waits 2 s first, so the shine comes back now and then
  // rather than without pause.
  const float wait = 2.0f;
  shinySequence.appendInterval(wait);
  // Track 1: the highlight sweeps across, then a quick second pass.
  shinySequence.insert(wait,
                       engine::Tween::to(this, location, 1.0f, d1)
                           .ease(engine::Ease::OutQuad)
                           .onComplete([this, d2] {
                             location = 0.0f;
                             engine::Tween::to(this, location, 1.0f, d2).ease(engine::Ease::Linear);
                           }));
  // Track 2: squash, then bounce and settle.
  shinySequence.insert(
      wait, engine::Tween::scaleTo(go, engine::Vec3{0.925f * base, 0.925f * base, 1}, 0.4f * d1)
                .ease(engine::Ease::InQuad)
                .onComplete([go, base, d1, d2] {
                  engine::Tween::scaleTo(go, engine::Vec3{1.075f * base, 1.075f * base, 1},
                                         0.3f * d1)
                      .delay(0.2f)
                      .ease(engine::Ease::InQuad)
                      .onComplete([go, base, d2] {
                        engine::Tween::scaleTo(go, engine::Vec3{base, base, 1}, 0.5f * d2)
                            .delay(0.1f)
                            .ease(engine::Ease::OutQuad);
                      });
                }));
  shinySequence.loops(-1);
}

void PlayerEffect::HoldAtStart() {
  shinySequence.kill();
  // The follow-up steps of both tracks run on their own; they stop too.
  engine::Tween::killAll(this);
  engine::Tween::killAll(gameObject());
  location = 0.0f;
  gameObject()->transform().setLocalScale(engine::Vec3{defaultScale, defaultScale, 1});
  held_ = true;
}

void PlayerEffect::Restart() {
  shinySequence.kill();
  engine::Tween::killAll(this);
  engine::Tween::killAll(gameObject());
  location = 0.0f;
  gameObject()->transform().setLocalScale(engine::Vec3{defaultScale, defaultScale, 1});
  Build();
  held_ = false;
}
