#pragma once
// Plays one of the confetti effects and its sound whenever a clear layer
// shows (GameEvent ClearCompleted). Lives with the long-lived objects of the
// first screen set, so it survives every change of screen set.
#include <map>
#include <vector>

#include "engine/Component.h"
#include "foundation/GameEvent.h"

namespace engine {
class SoundSource;
namespace ui {
class ParticleEmitter;
}
}  // namespace engine

class ConfettiController : public engine::Component,
                           public pEventBus::IEventReceiver<pEventBus::GameEvent> {
 public:
  engine::SoundSource* _audioSource = nullptr;         // the confetti sound
  std::vector<engine::ui::ParticleEmitter*> confetti;  // the effects, one picked per clear

  // Play the sound (whatever the sound setting) and one effect picked at
  // random; the effect's object goes off again when its last piece is gone.
  void Show();
  // The effect last picked (for tests), or -1.
  int lastPicked() const { return lastPicked_; }

  void start() override;
  void onDestroy() override;
  void OnEvent(const pEventBus::GameEvent& e) override;

 private:
  int lastPicked_ = -1;
  std::map<engine::ui::ParticleEmitter*, int> plays_;
  bool registered_ = false;
};
