#include "play/layers/ConfettiController.h"

#include "engine/GameObject.h"
#include "engine/audio/SoundSource.h"
#include "engine/services/Random.h"
#include "engine/ui/ParticleEmitter.h"

using pEventBus::EventBus;
using pEventBus::GameEvent;

void ConfettiController::start() {
  EventBus<>::Register(this);
  registered_ = true;
}

void ConfettiController::onDestroy() {
  if (registered_) EventBus<>::UnRegister(this);
  registered_ = false;
}

void ConfettiController::OnEvent(const GameEvent& e) {
  if (e.state == GameEvent::State::ClearCompleted) Show();
}

void ConfettiController::Show() {
  // The confetti sound plays whatever the sound setting.
  if (_audioSource) _audioSource->play();
  if (confetti.empty()) return;
  const int pick = engine::randomInt(0, static_cast<int>(confetti.size()) - 1);
  lastPicked_ = pick;
  engine::ui::ParticleEmitter* fx = confetti[static_cast<std::size_t>(pick)];
  if (!fx) return;
  engine::GameObject* go = fx->gameObject();
  go->setActive(true);
  fx->play();
  // Each play switches its effect off on its own timer; a later play of the
  // same effect keeps it on until that play's pieces are gone too.
  const float life = fx->main.duration + fx->main.startLifetime.max;
  const int playNo = ++plays_[fx];
  after(life, [this, fx, playNo] {
    if (plays_[fx] == playNo) fx->gameObject()->setActive(false);
  });
}
