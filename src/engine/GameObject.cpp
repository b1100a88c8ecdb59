/*
 * Builds and edits the object tree, passes activity changes down it and takes objects apart when
 * they die. Each object is owned by one list, its parent's children or its set's roots, and moves
 * hand the owning pointer from list to list, so raw pointers to the object stay good. An object's
 * effective activity is cached and recomputed from the top down after a change. Destruction is in
 * two stages: destroy() marks and queues, and destroyBatch() later runs the callbacks and frees.
 */
#include "engine/GameObject.h"

#include <algorithm>
#include <stdexcept>

#include "engine/Engine.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"

namespace engine {

GameObject::GameObject(std::string name) : name_(std::move(name)), transform_(*this) {}

// The explicit order matters: left to member destruction, components_ would go before children_,
// being declared after it.
GameObject::~GameObject() {
  // Children first, then components; callbacks were run by the teardown.
  children_.clear();
  components_.clear();
}

GameObject* GameObject::create(std::string name, GameObject* parent) {
  if (parent) {
    auto go = std::unique_ptr<GameObject>(new GameObject(std::move(name)));
    GameObject* raw = go.get();
    raw->parent_ = parent;
    // Copied directly instead of through refreshActive(), as a new object has no components to
    // notify.
    raw->activeInHierarchy_ = parent->activeInHierarchy_;
    parent->children_.push_back(std::move(go));
    return raw;
  }
  return createIn(Engine::instance().scenes().targetForNewObjects(), std::move(name));
}

GameObject* GameObject::createIn(Scene& scene, std::string name) {
  auto go = std::unique_ptr<GameObject>(new GameObject(std::move(name)));
  GameObject* raw = go.get();
  raw->scene_ = &scene;
  scene.roots_.push_back(std::move(go));
  return raw;
}

// During a build the component is attached but its awake() is held back. Otherwise awake() runs
// first, then the enabled state is synced.
void GameObject::attach(std::unique_ptr<Component> c) {
  Component* raw = c.get();
  raw->gameObject_ = this;
  components_.push_back(std::move(c));
  Engine& e = Engine::instance();
  if (e.buildDepth() > 0) {
    e.holdAwake(raw);
    return;
  }
  // awake() may run any code, so the component is used again only if the reference still finds it.
  ObjectRef<Component> ref(raw);
  raw->awoken_ = true;
  raw->awake();
  if (ref) raw->syncEnabledState();
}

void GameObject::setActive(bool on) {
  if (activeSelf_ == on) return;
  activeSelf_ = on;
  refreshActive(parent_ ? parent_->activeInHierarchy_ : true);
}

// An object is active when its parent is, its own flag is set and it is not torn down; a torn-down
// object can thus never become active again.
void GameObject::refreshActive(bool parentActive) {
  const bool now = parentActive && activeSelf_ && !tornDown_;
  // Descendants depend on this value alone, so when it is unchanged the whole subtree can be
  // skipped.
  if (now == activeInHierarchy_) return;
  activeInHierarchy_ = now;
  // Callbacks may add components or children; indices keep the walk valid.
  for (std::size_t i = 0; i < components_.size(); ++i) components_[i]->syncEnabledState();
  // Passes the member instead of now, because a component callback above may have called
  // setActive() again.
  for (std::size_t i = 0; i < children_.size(); ++i)
    children_[i]->refreshActive(activeInHierarchy_);
}

Scene* GameObject::scene() const {
  const GameObject* g = this;
  while (g->parent_) g = g->parent_;
  return g->scene_;
}

GameObject* GameObject::root() {
  GameObject* g = this;
  while (g->parent_) g = g->parent_;
  return g;
}

bool GameObject::isChildOf(const GameObject* ancestor) const {
  for (const GameObject* g = parent_; g; g = g->parent_)
    if (g == ancestor) return true;
  return false;
}

// Takes the owning pointer out of its list but leaves parent_ and scene_ as they were. The caller
// must store the result, or the object is freed with it. Null means no list holds the object.
std::unique_ptr<GameObject> GameObject::detachFromParent() {
  std::vector<std::unique_ptr<GameObject>>* list = nullptr;
  if (parent_)
    list = &parent_->children_;
  else if (scene_)
    list = &scene_->roots_;
  if (!list) return nullptr;
  auto it = std::find_if(list->begin(), list->end(), [this](auto& p) { return p.get() == this; });
  if (it == list->end()) return nullptr;
  std::unique_ptr<GameObject> self = std::move(*it);
  list->erase(it);
  return self;
}

bool GameObject::setParent(GameObject* newParent, bool worldPositionStays) {
  if (newParent == parent_) return true;
  if (newParent && (newParent == this || newParent->isChildOf(this))) return false;
  // The world pose depends on the current parent, so it is read before the move.
  const Vec3 pos = transform_.position();
  const float rot = transform_.rotation();
  const Vec3 scale = transform_.lossyScale();
  // A child reaches its set through its root, so this must be read before parent_ changes.
  Scene* oldScene = scene();
  std::unique_ptr<GameObject> self = detachFromParent();
  if (!self) return false;
  if (newParent) {
    parent_ = newParent;
    scene_ = nullptr;
    newParent->children_.push_back(std::move(self));
  } else {
    parent_ = nullptr;
    scene_ = oldScene;
    oldScene->roots_.push_back(std::move(self));
  }
  if (worldPositionStays) {
    transform_.setPosition(pos);
    transform_.setRotation(rot);
    Vec3 ps = parent_ ? parent_->transform_.lossyScale() : Vec3{1, 1, 1};
    // A world scale of 2 under a parent scale of 4 gives a local 0.5. A parent scale of 0 can't be
    // divided out, so the world value is used as it is.
    auto div = [](float a, float b) { return b != 0.0f ? a / b : a; };
    transform_.setLocalScale(Vec3{div(scale.x, ps.x), div(scale.y, ps.y), div(scale.z, ps.z)});
  }
  // Comes last, so callbacks see the object in its new place.
  refreshActive(parent_ ? parent_->activeInHierarchy_ : true);
  return true;
}

// An object in no list also reports 0, the same as a first sibling.
int GameObject::siblingIndex() const {
  const std::vector<std::unique_ptr<GameObject>>* list =
      parent_ ? &parent_->children_ : (scene_ ? &scene_->roots_ : nullptr);
  if (!list) return 0;
  for (std::size_t i = 0; i < list->size(); ++i)
    if ((*list)[i].get() == this) return static_cast<int>(i);
  return 0;
}

void GameObject::setSiblingIndex(int index) {
  std::vector<std::unique_ptr<GameObject>>* list =
      parent_ ? &parent_->children_ : (scene_ ? &scene_->roots_ : nullptr);
  if (!list) return;
  std::unique_ptr<GameObject> self = detachFromParent();
  if (!self) return;
  // The size is taken after removal: with four siblings three remain, so 3 appends, as does -1 or
  // anything larger.
  if (index < 0 || index > static_cast<int>(list->size())) index = static_cast<int>(list->size());
  list->insert(list->begin() + index, std::move(self));
}

GameObject* GameObject::find(std::string_view name) const {
  for (auto& ch : children_) {
    if (ch->name_ == name) return ch.get();
    if (GameObject* g = ch->find(name)) return g;
  }
  return nullptr;
}

// Empty parts are skipped, so "/A//B/" equals "A/B", and "/" alone gives nullptr. The first child
// with a matching name is followed without backtracking: if two are called A and only the second
// holds B, "A/B" is not found.
GameObject* GameObject::findPath(std::string_view path) const {
  const GameObject* cur = this;
  bool any = false;
  while (!path.empty()) {
    std::size_t slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    if (part.empty()) continue;
    const GameObject* next = nullptr;
    for (auto& ch : cur->children_)
      if (ch->name_ == part) {
        next = ch.get();
        break;
      }
    if (!next) return nullptr;
    cur = next;
    any = true;
  }
  return any ? const_cast<GameObject*>(cur) : nullptr;
}

namespace {
// Unlike find(), this tests the starting object too. An inactive object hides its whole subtree,
// while a destroyed one is passed over but its children are still searched.
GameObject* findIn(GameObject& g, std::string_view name, bool includeInactive) {
  if (!includeInactive && !g.activeInHierarchy()) return nullptr;
  if (g.name() == name && !g.isDestroyed()) return &g;
  for (auto& ch : g.children())
    if (GameObject* r = findIn(*ch, name, includeInactive)) return r;
  return nullptr;
}
}  // namespace

GameObject* GameObject::findInLoadedScenes(std::string_view name, bool includeInactive) {
  Engine* e = Engine::current();
  if (!e) return nullptr;
  for (Scene* s : e->scenes().loadedScenes())
    for (auto& r : s->rootObjects())
      if (GameObject* g = findIn(*r, name, includeInactive)) return g;
  return nullptr;
}

void GameObject::destroy() {
  if (destroyed_) return;
  // Only this object's flag is set; those of its descendants are left alone.
  destroyed_ = true;
  Engine::instance().markForDestroy(this);
}

void GameObject::keepAlive() {
  GameObject* r = root();
  Engine& e = Engine::instance();
  Scene& keep = e.scenes().keepAliveScene();
  if (r->scene_ == &keep) return;
  std::unique_ptr<GameObject> self = r->detachFromParent();
  if (!self) return;
  // Only the root records the set, so the whole tree moves with this one assignment.
  r->scene_ = &keep;
  keep.roots_.push_back(std::move(self));
}

bool GameObject::isKeptAlive() const {
  Scene* s = scene();
  return s && s->isKeepAliveSet();
}

void GameObject::teardownDisable() {
  if (tornDown_) return;
  tornDown_ = true;
  activeInHierarchy_ = false;
  for (std::size_t i = 0; i < components_.size(); ++i) {
    Component& c = *components_[i];
    c.dead_ = true;
    if (c.enabledNotified_) {
      // Cleared before the call, so a callback that leads back here can't cause a second
      // onDisable().
      c.enabledNotified_ = false;
      c.onDisable();
    }
  }
  for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->teardownDisable();
}

void GameObject::teardownDestroy() {
  if (destroyNotified_) return;
  destroyNotified_ = true;
  teardownDisable();  // for whatever was added since
  for (std::size_t i = 0; i < components_.size(); ++i) {
    Component& c = *components_[i];
    if (!c.dead_) {  // added during the teardown
      c.dead_ = true;
      if (c.enabledNotified_) {
        c.enabledNotified_ = false;
        c.onDisable();
      }
    }
    // A component whose awake() never ran, such as one still held by a build, gets no onDestroy().
    if (c.awoken_) {
      c.awoken_ = false;
      c.onDestroy();
    }
  }
  for (std::size_t i = 0; i < children_.size(); ++i) {
    children_[i]->teardownDisable();
    children_[i]->teardownDestroy();
  }
}

void GameObject::destroyBatch(const std::vector<GameObject*>& batch) {
  // Every object of the batch hears onDisable, then onDestroy, and only then
  // is anything freed: objects dying together may still use each other.
  std::vector<ObjectRef<GameObject>> refs(batch.begin(), batch.end());
  for (auto& r : refs)
    if (GameObject* g = r.get()) {
      g->destroyed_ = true;
      g->teardownDisable();
    }
  for (auto& r : refs)
    if (GameObject* g = r.get()) g->teardownDestroy();
  // Taken out of their parents' lists one list at a time (a board's cells die
  // together, and taking them out one by one would walk the list for each),
  // then freed in the batch's order: each object, its children and its
  // components. One whose parent (or a parent's parent) dies too stays in
  // its list and goes with it, as its own child.
  std::vector<GameObject*> dying;
  // An object listed twice keeps its first slot and enters dying once.
  for (auto& r : refs)
    if (GameObject* g = r.get(); g && g->freeSlot_ == kNotFreed) {
      g->freeSlot_ = dying.size();
      dying.push_back(g);
    }
  // For a batch of A and its child B, B has a slot but stays in A's list and is freed with A.
  auto goesWithAParent = [](const GameObject* g) {
    for (const GameObject* p = g->parent_; p; p = p->parent_)
      if (p->freeSlot_ != kNotFreed) return true;
    return false;
  };
  std::vector<std::vector<std::unique_ptr<GameObject>>*> lists;
  for (GameObject* g : dying) {
    auto* list = g->parent_ ? &g->parent_->children_ : (g->scene_ ? &g->scene_->roots_ : nullptr);
    if (list && !goesWithAParent(g)) lists.push_back(list);
  }
  // Siblings contribute the same list, so duplicates are dropped and each list is walked once.
  std::sort(lists.begin(), lists.end());
  lists.erase(std::unique(lists.begin(), lists.end()), lists.end());
  std::vector<std::unique_ptr<GameObject>> freed(dying.size());
  for (auto* list : lists)
    std::erase_if(*list, [&](std::unique_ptr<GameObject>& p) {
      if (p->freeSlot_ == kNotFreed || goesWithAParent(p.get())) return false;
      // Moving into the slot keeps batch order and delays destructors until the lists are settled.
      freed[p->freeSlot_] = std::move(p);
      return true;
    });
  // What stays (an object without a list) is as it was.
  for (GameObject* g : dying)
    if (!freed[g->freeSlot_]) g->freeSlot_ = kNotFreed;
  // Frees in slot order explicitly, since a vector doesn't promise the order in which it destroys
  // its elements.
  for (auto& f : freed) f.reset();
}

BuildScope::BuildScope() {
  Engine::instance().beginBuild();
}
BuildScope::~BuildScope() {
  // Uses current() because instance() throws without an engine, and throwing from a destructor
  // would end the program.
  if (Engine* e = Engine::current()) e->endBuild();
}

}  // namespace engine
