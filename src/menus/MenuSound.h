#pragma once
// The menus' hold on the background music, which plays on the music player
// of the long-lived "SoundController" object.
namespace MenuSound {

// Starts the music if it is not playing (the end of the splash).
void PlayCurrentClip();
// With the music setting on and the music not playing, starts it (back from a level).
void ResumeMusic();

}  // namespace MenuSound
