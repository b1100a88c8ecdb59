#pragma once
#include <cstdint>

#include "foundation/EventBus.h"

namespace pEventBus {

// A setting changed on the settings screen.
struct SettingsEvent {
  enum class State : std::int32_t {
    Init = 0,
    LineColorChange = 1,
    EffectSoundChange = 2,
    ParticleEffectChange = 3,
    CharacterChange = 4,
  };

  State state = State::Init;
};

template <>
inline constexpr bool kIsEvent<SettingsEvent> = true;

}  // namespace pEventBus
