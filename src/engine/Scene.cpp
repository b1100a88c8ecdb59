/*
 * The destructor sits here because deleting the roots needs GameObject complete.
 */
#include "engine/Scene.h"

#include "engine/GameObject.h"

namespace engine {

Scene::~Scene() = default;

}  // namespace engine
