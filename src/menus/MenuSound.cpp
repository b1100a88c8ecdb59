/*
 * Forwards the menus' music calls to the published sound controller, and does nothing when no
 * SoundController is published.
 */
#include "menus/MenuSound.h"

#include "data/GameHelper.h"
#include "play/SoundController.h"

namespace {

SoundController* sound() {
  return dynamic_cast<SoundController*>(GameHelper::soundController);
}

}  // namespace

void MenuSound::PlayCurrentClip() {
  if (SoundController* s = sound()) s->PlayCurrentClip();
}

void MenuSound::ResumeMusic() {
  if (SoundController* s = sound()) s->Resume();
}
