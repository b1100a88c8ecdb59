#include "engine/audio/AudioDevice.h"

#include "engine/audio/NullAudioDevice.h"

namespace engine {

namespace {
AudioDevice* g_device = nullptr;
}

AudioDevice& audio() {
  static NullAudioDevice fallback;
  return g_device ? *g_device : fallback;
}

void setAudio(AudioDevice* device) {
  g_device = device;
}

}  // namespace engine
