// The confetti: one effect and the sound on every ClearCompleted, the effect
// switched off again when its pieces are gone.
#include "LayerFixture.h"
#include "engine/ui/ParticleEmitter.h"
#include "play/layers/ConfettiController.h"
#include "play/layers/Layers.h"

namespace layertest {
namespace {

struct ConfettiTest : LayerFixture {
  ConfettiController* confetti = nullptr;
  void SetUp() override {
    LayerFixture::SetUp();
    confetti = ensureConfetti();
    loop.step();  // it joins the bus when it starts
  }
  void raise(State s) {
    GameEvent e;
    e.state = s;
    pEventBus::EventBus<GameEvent>::Raise(e);
  }
  int effectsOn() const {
    int n = 0;
    for (auto* fx : confetti->confetti) n += fx->gameObject()->activeSelf();
    return n;
  }
};

TEST_F(ConfettiTest, EachClearPlaysOneEffectAndTheSoundWhateverTheSetting) {
  ASSERT_EQ(confetti->confetti.size(), 3u);
  EXPECT_EQ(ensureConfetti(), confetti);  // made once
  EXPECT_TRUE(confetti->gameObject()->isKeptAlive());
  EXPECT_EQ(effectsOn(), 0);
  GameHelper::gameData().Settings.Sound = false;
  raise(State::Clear);  // other events do nothing
  EXPECT_EQ(effectsOn(), 0);
  raise(State::ClearCompleted);
  EXPECT_EQ(plays("sounds/confetti"), 1);
  EXPECT_EQ(effectsOn(), 1);
  engine::ui::ParticleEmitter* fx =
      confetti->confetti[static_cast<std::size_t>(confetti->lastPicked())];
  EXPECT_TRUE(fx->gameObject()->activeSelf());
  loop.step();
  EXPECT_GT(fx->particleCount(), 0);
  const float life = fx->main.duration + fx->main.startLifetime.max;
  seconds(life - 0.1);
  EXPECT_TRUE(fx->gameObject()->activeSelf());
  seconds(0.15);
  EXPECT_FALSE(fx->gameObject()->activeSelf());
}

TEST_F(ConfettiTest, EveryEffectGetsItsTurnAndQuickClearsOverlap) {
  std::vector<int> picked(3, 0);
  for (int i = 0; i < 60; ++i) {
    confetti->Show();
    ++picked[static_cast<std::size_t>(confetti->lastPicked())];
  }
  for (int n : picked) EXPECT_GT(n, 8);
  // All three overlap now; the latest play of each keeps it on to its end.
  seconds(1.0);
  EXPECT_EQ(effectsOn(), 3);
  seconds(4.0);
  EXPECT_EQ(effectsOn(), 0);
}

}  // namespace
}  // namespace layertest
