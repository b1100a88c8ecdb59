#pragma once
// The splash set: its camera, the dark backdrop, the mask (the launch
// screen's sky), the "Splash…" look-alikes of the launch screen, the logo,
// the splash sounds and the long-lived objects it makes and keeps alive.
namespace engine {
class GameObject;
class Scene;
class SceneManager;
}  // namespace engine

namespace SplashScreenSet {

// Registers the splash set and the launch set (once each).
void Register(engine::SceneManager& scenes);
void Build(engine::Scene& scene);
// The kept-alive sun-shine particles behind the launch screen, "Sun_Shines"
// (made switched off).
engine::GameObject* MakeSunShines();

}  // namespace SplashScreenSet
