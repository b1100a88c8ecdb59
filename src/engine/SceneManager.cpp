/*
 * Loads and unloads sets of objects by running builder functions registered under a name. A load
 * call appends a request to pending_ and, unless deferring_ is set or the load is a background
 * one, drains the queue at once through processPending. That hands requests one by one to perform,
 * which unloads what has to go and then calls build. scenes_ owns the sets, while active_,
 * building_ and keepAlive_ are plain pointers into it, so unloadScenes drops active_ and
 * keepAlive_ before it erases the set they name.
 */
#include "engine/SceneManager.h"

#include <algorithm>
#include <stdexcept>

#include "engine/Engine.h"
#include "engine/GameObject.h"

namespace engine {

SceneManager::SceneManager() = default;

SceneManager::~SceneManager() {
  unloadAll();
}

// A second registration under the same name replaces the builder; sets already loaded are not
// touched.
void SceneManager::registerScene(const std::string& name, Builder builder) {
  builders_[name] = std::move(builder);
}

bool SceneManager::hasBuilder(const std::string& name) const {
  return builders_.count(name) != 0;
}

namespace {
// Rejects an unknown name in the caller's own call, before anything is queued, so builders_.at in
// build does not throw for it later.
void checkKnown(const SceneManager& sm, const std::string& name) {
  if (!sm.hasBuilder(name))
    throw std::invalid_argument("no screen set named \"" + name + "\" is registered");
}
}  // namespace

void SceneManager::load(const std::string& name) {
  checkKnown(*this, name);
  pending_.push_back({name, LoadMode::Single, false, nullptr});
  if (!deferring_) processPending();
}

void SceneManager::loadAdditive(const std::string& name) {
  checkKnown(*this, name);
  pending_.push_back({name, LoadMode::Additive, false, nullptr});
  if (!deferring_) processPending();
}

std::shared_ptr<SceneLoad> SceneManager::loadAsync(const std::string& name, LoadMode mode) {
  checkKnown(*this, name);
  auto op = std::make_shared<SceneLoad>();
  op->name = name;
  op->mode = mode;
  // The request shares op with the caller, so changes to allowActivation or cancelled made after
  // the return are seen when the queue is next drained.
  pending_.push_back({name, mode, false, op});
  // Background loads always finish at a frame's end, never inside the call.
  return op;
}

bool SceneManager::unload(const std::string& name) {
  Scene* s = getScene(name);
  if (!s || s->isKeepAliveSet()) return false;
  if (deferring_) {
    pending_.push_back({name, LoadMode::Additive, true, nullptr});
  } else {
    unloadScene(s);
  }
  return true;
}

Scene* SceneManager::getScene(const std::string& name) const {
  for (auto& s : scenes_)
    if (s->name() == name) return s.get();
  return nullptr;
}

bool SceneManager::setActiveScene(Scene* s) {
  // s is dereferenced before the search, so it must be null or point to a live set.
  if (!s || s->isKeepAliveSet()) return false;
  for (auto& p : scenes_)
    if (p.get() == s) {
      active_ = s;
      return true;
    }
  return false;
}

bool SceneManager::setActiveScene(const std::string& name) {
  return setActiveScene(getScene(name));
}

std::vector<Scene*> SceneManager::loadedScenes() const {
  std::vector<Scene*> out;
  out.reserve(scenes_.size());
  for (auto& s : scenes_) out.push_back(s.get());
  return out;
}

Scene& SceneManager::targetForNewObjects() {
  if (building_) return *building_;
  if (active_) return *active_;
  auto s = std::make_unique<Scene>("Untitled");
  active_ = s.get();
  scenes_.push_back(std::move(s));
  return *active_;
}

Scene& SceneManager::keepAliveScene() {
  if (!keepAlive_) {
    auto s = std::make_unique<Scene>(kKeepAliveName);
    s->keepAlive_ = true;
    keepAlive_ = s.get();
    // Only the unique_ptrs shift here, not the sets they own, so the other set pointers stay
    // valid.
    scenes_.insert(scenes_.begin(), std::move(s));
  }
  return *keepAlive_;
}

void SceneManager::forEachRoot(const std::function<void(GameObject&)>& fn) const {
  // fn may add roots or sets, which could break a walk over the live containers. The list does not
  // keep objects alive, so fn must not free a root still to be visited.
  std::vector<GameObject*> roots;
  for (auto& s : scenes_)
    for (auto& r : s->rootObjects()) roots.push_back(r.get());
  for (GameObject* r : roots) fn(*r);
}

Scene& SceneManager::build(const std::string& name, LoadMode mode) {
  auto owned = std::make_unique<Scene>(name);
  Scene* s = owned.get();
  // The set is listed before its builder runs, so getScene already finds it from inside the
  // builder.
  scenes_.push_back(std::move(owned));
  if (mode == LoadMode::Single || !active_) active_ = s;
  Scene* prevBuilding = building_;
  building_ = s;
  {
    BuildScope scope;
    builders_.at(name)(*s);
  }  // awake / onEnable of the set's components run here, objects still go to s
  building_ = prevBuilding;
  return *s;
}

void SceneManager::unloadScene(Scene* s) {
  unloadScenes({s});
}

void SceneManager::unloadScenes(const std::vector<Scene*>& sets) {
  // Cleared before any teardown callback runs, so targetForNewObjects does not offer a dying set
  // as the active one.
  for (Scene* s : sets)
    if (active_ == s) active_ = nullptr;
  // All objects of all these sets are torn down as one batch; roots made by
  // the teardown callbacks are torn down too.
  for (int guard = 0; guard < 64; ++guard) {
    std::vector<GameObject*> roots;
    for (Scene* s : sets)
      for (auto& r : s->roots_)
        if (!r->destroyNotified_) roots.push_back(r.get());
    if (roots.empty()) break;
    GameObject::destroyBatch(roots);
  }
  for (Scene* s : sets) {
    s->roots_.clear();
    auto it = std::find_if(scenes_.begin(), scenes_.end(), [s](auto& p) { return p.get() == s; });
    if (keepAlive_ == s) keepAlive_ = nullptr;
    if (it != scenes_.end()) scenes_.erase(it);
  }
  // Falls back to the earliest loaded ordinary set: with A active and B on top, unloading A makes
  // B active.
  if (!active_)
    for (auto& p : scenes_)
      if (!p->isKeepAliveSet()) {
        active_ = p.get();
        break;
      }
}

void SceneManager::perform(Request& r) {
  if (r.unload) {
    unloadScene(getScene(r.name));
    return;
  }
  if (r.mode == LoadMode::Single) {
    std::vector<Scene*> old;
    for (auto& s : scenes_)
      if (!s->isKeepAliveSet()) old.push_back(s.get());
    unloadScenes(old);
    active_ = nullptr;
  }
  Scene& s = build(r.name, r.mode);
  if (r.async) {
    r.async->done = true;
    if (r.async->onCompleted) r.async->onCompleted(s);
  }
}

void SceneManager::processPending() {
  static thread_local int depth = 0;
  if (depth > 0) return;  // a builder asked for another load: done by the outer loop
  ++depth;
  const bool wasDeferring = deferring_;
  deferring_ = true;  // loads asked for by builders queue up
  try {
    // Another round catches a held load released after it was passed over: with A held and B
    // behind it, a builder of B that releases A gets A built in round two.
    for (int guard = 0; guard < 64; ++guard) {
      bool didSomething = false;
      for (std::size_t i = 0; i < pending_.size();) {
        if (pending_[i].async &&
            (pending_[i].async->cancelled || !pending_[i].async->allowActivation)) {
          if (pending_[i].async->cancelled) {
            pending_.erase(pending_.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
          }
          ++i;
          continue;
        }
        // Taken off the queue first, since perform can append to pending_ and move its elements; i
        // then already names the next request.
        Request r = std::move(pending_[i]);
        pending_.erase(pending_.begin() + static_cast<std::ptrdiff_t>(i));
        perform(r);
        didSomething = true;
      }
      if (!didSomething) break;
    }
  } catch (...) {
    // Restored on failure too, or later loads would stay queued and depth would block each further
    // drain. The request that threw is gone, the rest remain.
    deferring_ = wasDeferring;
    --depth;
    throw;
  }
  deferring_ = wasDeferring;
  --depth;
}

void SceneManager::unloadAll() {
  pending_.clear();
  // Repeats because teardown callbacks can create new sets while the old ones go.
  for (int guard = 0; guard < 64 && !scenes_.empty(); ++guard) unloadScenes(loadedScenes());
  scenes_.clear();
  active_ = nullptr;
  keepAlive_ = nullptr;
}

}  // namespace engine
