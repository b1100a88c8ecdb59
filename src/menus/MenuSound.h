#pragma once
// The menus' hold on the background music: the published SoundController.
namespace MenuSound {

// Starts the music if it is not playing (the end of the splash).
void PlayCurrentClip();
// With the music setting on and the music not playing, starts it (back from a level).
void ResumeMusic();

}  // namespace MenuSound
