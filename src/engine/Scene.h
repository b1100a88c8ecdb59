#pragma once
// A screen set: a named group of root objects, made by a registered builder.
// Owned by the SceneManager; a Scene pointer is valid while the set is loaded
// (look sets up by name when in doubt).

#include <memory>
#include <string>
#include <vector>

namespace engine {

class GameObject;

class Scene {
 public:
  explicit Scene(std::string name) : name_(std::move(name)) {}
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  const std::string& name() const { return name_; }
  /// Root objects in creation order (the ones marked for destruction included
  /// until the end of the frame).
  const std::vector<std::unique_ptr<GameObject>>& rootObjects() const { return roots_; }
  std::size_t rootCount() const { return roots_.size(); }
  /// The set's built-in holder of kept-alive objects.
  bool isKeepAliveSet() const { return keepAlive_; }

 private:
  friend class GameObject;
  friend class SceneManager;
  std::string name_;
  std::vector<std::unique_ptr<GameObject>> roots_;
  bool keepAlive_ = false;
};

}  // namespace engine
