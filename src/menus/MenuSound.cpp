#include "menus/MenuSound.h"

#include "data/GameHelper.h"
#include "engine/GameObject.h"
#include "engine/audio/SoundSource.h"

namespace {

engine::MusicPlayer* music() {
  engine::GameObject* go = engine::GameObject::findInLoadedScenes("SoundController", /*includeInactive=*/true);
  return go ? go->getComponentInChildren<engine::MusicPlayer>(true) : nullptr;
}

}  // namespace

void MenuSound::PlayCurrentClip() {
  if (engine::MusicPlayer* m = music(); m && !m->isPlaying()) m->play();
}

void MenuSound::ResumeMusic() {
  if (GameHelper::soundController == nullptr || !GameHelper::IsBGMOn()) return;
  if (engine::MusicPlayer* m = music(); m && !m->isPlaying()) m->play();
}
