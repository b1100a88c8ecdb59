#pragma once
// The service objects of the game screen that outlive every screen set:
// "SoundController" and "ResourceController". The first screen of the app
// makes them (Ensure), and they are published in GameHelper.
namespace engine {
class GameObject;
}
class SoundController;
class ResourceController;

namespace PlayServices {

// Makes the two holder objects if they do not exist yet (kept alive across
// screen sets) and publishes them: the sound controller only if none is
// published yet, the resource controller always. True when it made the
// sound controller (the caller then starts the music, as the splash does).
bool Ensure();
// Stand-in until the menus' ad bridge exists: turns the house
// advertisements' completions into ad events when nobody else does.
void EnsureAdBridge();
// Finds the holder objects by name and publishes them again.
void Republish();

}  // namespace PlayServices
