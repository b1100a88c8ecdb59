#pragma once
// The long-lived holder of the background music and the three selectable
// step sounds. It decides nothing: other screens start, pause, resume and
// stop the music.
#include "data/ServiceHolders.h"
#include "engine/Component.h"
#include "engine/audio/AudioClip.h"

namespace engine {
class GameObject;
class MusicPlayer;
}  // namespace engine

class SoundController : public engine::Component, public ISoundController {
 public:
  engine::MusicPlayer* controlledAudioSource = nullptr;
  engine::AudioClipPtr effectSound0;
  engine::AudioClipPtr effectSound1;
  engine::AudioClipPtr effectSound2;

  // If the music is not playing, start it.
  void PlayCurrentClip();
  void Play() { PlayCurrentClip(); }
  // With the music setting on and the music not playing, start it.
  void Resume();
  // With the music setting on and the music playing, pause it.
  void Pause();
  // Stop the music, whatever the setting.
  void Stop();

  engine::AudioClipPtr effectSound(int index) const override;

  void onDestroy() override;
};
