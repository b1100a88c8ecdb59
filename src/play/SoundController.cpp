/*
 * Drives one music player through a pointer that may be null, checking its playing state so
 * repeated calls do not restart or pause it twice.
 */
#include "play/SoundController.h"

#include "data/GameHelper.h"
#include "engine/audio/SoundSource.h"

void SoundController::PlayCurrentClip() {
  if (controlledAudioSource && !controlledAudioSource->isPlaying()) controlledAudioSource->play();
}

void SoundController::Resume() {
  // Unlike PlayCurrentClip, this respects the music setting.
  if (GameHelper::IsBGMOn() && controlledAudioSource && !controlledAudioSource->isPlaying())
    controlledAudioSource->play();  // a paused player resumes where it was
}

void SoundController::Pause() {
  if (GameHelper::IsBGMOn() && controlledAudioSource && controlledAudioSource->isPlaying())
    controlledAudioSource->pause();
}

void SoundController::Stop() {
  if (controlledAudioSource) controlledAudioSource->stop();
}

engine::AudioClipPtr SoundController::effectSound(int index) const {
  if (index == 0) return effectSound0;
  if (index == 1) return effectSound1;
  // An index other than 0 or 1 gives the third sound.
  return effectSound2;
}

void SoundController::onDestroy() {
  // Clears the published pointer only if it is this object.
  if (GameHelper::soundController == this) GameHelper::soundController = nullptr;
}
