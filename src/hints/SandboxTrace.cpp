/*
 * Draws a route as a row of dot objects under one container, which is replaced on each call. The
 * old container is found by name and destroyed before the new one is made. Without a "Dot" to
 * copy, the new container is returned empty.
 */
#include "hints/SandboxTrace.h"

#include "hints/MazeRoutes.h"

using engine::GameObject;

engine::GameObject* SandboxTrace::Show(const std::vector<pEventBus::PathNode>& nodes) {
  if (GameObject* old = GameObject::findInLoadedScenes("DotContainer", true)) old->destroy();
  GameObject* container = GameObject::create("DotContainer");
  container->transform().setLocalPosition({0, 0, 0});
  const GameObject* dot = GameObject::findInLoadedScenes("Dot", true);
  if (!dot) return container;
  for (const auto& n : nodes) {
    GameObject* copy = nullptr;
    if (copyDot) {
      copy = copyDot(*dot, container);
    } else {
      copy = GameObject::create("DotTrace", container);
      copy->transform().setLocalScale(dot->transform().localScale());
      copy->transform().setLocalRotation(dot->transform().localRotation());
      copy->layer = dot->layer;
    }
    // A factory may return nothing; that node then simply has no dot.
    if (!copy) continue;
    const HintPoint p = MazeRoutes::ToPoint(n);
    copy->transform().setPosition({p.x, p.y, 0});
  }
  return container;
}
