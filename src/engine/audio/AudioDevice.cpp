#include "engine/audio/AudioDevice.h"

#include "engine/audio/NullAudioDevice.h"

namespace engine {

namespace {
AudioDevice* g_device = nullptr;
}

AudioDevice& audio() {
  static NullAudioDevice& fallback = []() -> NullAudioDevice& {
    static NullAudioDevice d;
    d.setRecording(false);  // nobody reads it, and a long run would fill it
    return d;
  }();
  return g_device ? *g_device : fallback;
}

void setAudio(AudioDevice* device) {
  g_device = device;
}

}  // namespace engine
