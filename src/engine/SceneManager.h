#pragma once
// Screen sets: builders registered by name, loaded alone or on top of the
// loaded ones, or in the background with activation held until released.
//
//   scenes.registerScene("Launch", [](engine::Scene& s) { buildLaunch(s); });
//   scenes.load("Launch");              // alone: every other set is unloaded,
//                                       // kept-alive objects survive
//   scenes.loadAdditive("Game");        // on top; the active set is unchanged
//   auto op = scenes.loadAsync("Launch", engine::LoadMode::Single);
//   op->allowActivation = false;        // ... later: op->allowActivation = true;
//   scenes.setActiveScene("Game");      // new root objects go here
//
// Inside a frame, loads and unloads happen at the end of the frame (with the
// destruction of marked objects), never in the middle of an update; outside a
// frame they happen at once; background loads always finish at the end of a
// frame (the first one in which allowActivation is true). Builders run inside
// a BuildScope: awake() and onEnable() of their components run when they
// return. A set loaded alone becomes the active set; an additive set does not.
// Unloading tears all objects of the sets down together (every onDisable,
// then every onDestroy, then the memory), so they may still use each other.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Scene.h"

namespace engine {

class GameObject;

enum class LoadMode { Single, Additive };

/// A background load. Poll it or give it a completion callback.
struct SceneLoad {
  std::string name;
  LoadMode mode = LoadMode::Single;
  /// While false the set waits, ready, and is not built or activated.
  bool allowActivation = true;
  /// 0.9 while held back, 1 once activated (as loading screens expect).
  float progress() const { return done ? 1.0f : 0.9f; }
  bool isDone() const { return done; }
  /// Called once, right after the set is built.
  std::function<void(Scene&)> onCompleted;
  bool done = false;
  bool cancelled = false;
};

class SceneManager {
 public:
  using Builder = std::function<void(Scene&)>;
  /// Name of the built-in set that holds kept-alive objects.
  static constexpr const char* kKeepAliveName = "DontDestroyOnLoad";

  SceneManager();
  ~SceneManager();

  void registerScene(const std::string& name, Builder builder);
  bool hasBuilder(const std::string& name) const;

  /// Load alone (see above). Throws std::invalid_argument for an unknown name.
  void load(const std::string& name);
  void loadAdditive(const std::string& name);
  std::shared_ptr<SceneLoad> loadAsync(const std::string& name, LoadMode mode = LoadMode::Single);
  /// Unload one set (its objects get onDisable/onDestroy). False if not loaded.
  bool unload(const std::string& name);

  /// A loaded set by name (first match), nullptr if none.
  Scene* getScene(const std::string& name) const;
  Scene* activeScene() const { return active_; }
  bool setActiveScene(Scene* s);
  bool setActiveScene(const std::string& name);
  /// Loaded sets in load order; the keep-alive set comes first once it exists.
  std::vector<Scene*> loadedScenes() const;
  std::size_t loadedCount() const { return scenes_.size(); }

  /// Where a new root object goes: the set being built, else the active set
  /// (an "Untitled" set is made and activated if nothing is loaded).
  Scene& targetForNewObjects();
  Scene& keepAliveScene();

  /// Visit every root object of every loaded set (safe against new roots
  /// being added during the walk: those are not visited).
  void forEachRoot(const std::function<void(GameObject&)>& fn) const;

  /// First component of type T in all loaded sets (active objects only unless asked).
  template <class T>
  T* findObjectOfType(bool includeInactive = false) const;

  /// Engine internals: perform queued loads/unloads (end of frame).
  void processPending();
  /// Engine internals: unload everything, the keep-alive set too.
  void unloadAll();
  void setDeferring(bool on) { deferring_ = on; }

 private:
  struct Request {
    std::string name;
    LoadMode mode;
    bool unload = false;
    std::shared_ptr<SceneLoad> async;
  };
  Scene& build(const std::string& name, LoadMode mode);
  void unloadScene(Scene* s);
  void unloadScenes(const std::vector<Scene*>& sets);
  void perform(Request& r);

  std::map<std::string, Builder> builders_;
  std::vector<std::unique_ptr<Scene>> scenes_;
  std::vector<Request> pending_;
  Scene* active_ = nullptr;
  Scene* building_ = nullptr;
  Scene* keepAlive_ = nullptr;
  bool deferring_ = false;
};

}  // namespace engine

#include "engine/GameObject.h"

namespace engine {
template <class T>
T* SceneManager::findObjectOfType(bool includeInactive) const {
  for (auto& s : scenes_)
    for (auto& r : s->rootObjects())
      if (!r->isDestroyed())
        if (T* t = r->template getComponentInChildren<T>(includeInactive)) return t;
  return nullptr;
}
}  // namespace engine
