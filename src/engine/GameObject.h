#pragma once
// Named node of the object tree: owns its children and components.
//
//   auto* board = engine::GameObject::create("Board");            // root of the active set
//   auto* cell  = engine::GameObject::create("Cell_1_1", board);   // child
//   auto* fill  = cell->addComponent<CellFill>(args...);
//   cell->setActive(false);
//   board->findPath("Cell_1_1/Fill");
//   board->destroy();                                            // at the end of the frame
//
// An object without a parent is a root of a screen set (Scene): the set being
// built when made inside a set builder, otherwise the active set. Pointers to
// objects stay valid until the end of the frame in which they are destroyed;
// hold an ObjectRef when a reference may outlive its target.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Transform.h"

namespace engine {

class Scene;

class GameObject : public Object {
 public:
  /// New object under `parent`, or a root of the set being built / the active set.
  static GameObject* create(std::string name, GameObject* parent = nullptr);
  /// New root object of a given set.
  static GameObject* createIn(Scene& scene, std::string name);
  ~GameObject() override;

  const std::string& name() const { return name_; }
  void setName(std::string n) { name_ = std::move(n); }
  std::string tag;

  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }

  // ---- activity ----
  bool activeSelf() const { return activeSelf_; }
  /// Active and every ancestor active.
  bool activeInHierarchy() const { return activeInHierarchy_; }
  /// Own flag; components below get onEnable/onDisable when their state changes.
  void setActive(bool on);

  /// Bit index (0..31) matched against camera culling masks.
  int layer = 0;

  // ---- tree ----
  GameObject* parent() const { return parent_; }
  /// The set this object belongs to (its root's set).
  Scene* scene() const;
  GameObject* root();
  /// Move under another parent (nullptr: root of its current set). With
  /// worldPositionStays the world position/rotation/scale are kept. Refuses
  /// (returns false) to move an object under itself or its descendants.
  bool setParent(GameObject* newParent, bool worldPositionStays = true);
  std::size_t childCount() const { return children_.size(); }
  GameObject* child(std::size_t i) const {
    return i < children_.size() ? children_[i].get() : nullptr;
  }
  const std::vector<std::unique_ptr<GameObject>>& children() const { return children_; }
  int siblingIndex() const;
  void setSiblingIndex(int index);
  void setAsFirstSibling() { setSiblingIndex(0); }
  void setAsLastSibling() { setSiblingIndex(-1); }
  bool isChildOf(const GameObject* ancestor) const;

  /// First descendant with this name, depth-first (children before grandchildren
  /// of later children: pre-order), inactive ones included.
  GameObject* find(std::string_view name) const;
  /// Follow names child by child: "Canvas/Bar/Coin". Empty path: nullptr.
  GameObject* findPath(std::string_view path) const;
  /// First object with this name in all loaded sets (active objects only unless asked).
  static GameObject* findInLoadedScenes(std::string_view name, bool includeInactive = false);

  // ---- components ----
  /// Create, attach and (unless inside a BuildScope) awake + onEnable a component.
  template <class T, class... Args>
  T* addComponent(Args&&... args) {
    auto c = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = c.get();
    attach(std::move(c));
    return raw;
  }
  template <class T>
  T* getComponent() const {
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyed_) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> getComponents() const {
    std::vector<T*> out;
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyed_) out.push_back(t);
    return out;
  }
  /// This object first, then descendants pre-order; skips inactive objects unless asked.
  template <class T>
  T* getComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (T* t = getComponent<T>()) return t;
    for (auto& ch : children_)
      if (T* t = ch->getComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
  }
  template <class T>
  void getComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy_) return;
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyed_) out.push_back(t);
    for (auto& ch : children_) ch->getComponentsInChildren<T>(out, includeInactive);
  }
  template <class T>
  std::vector<T*> getComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> out;
    getComponentsInChildren<T>(out, includeInactive);
    return out;
  }
  /// This object, then its ancestors.
  template <class T>
  T* getComponentInParent() const {
    for (const GameObject* g = this; g; g = g->parent_)
      if (T* t = g->getComponent<T>()) return t;
    return nullptr;
  }
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  // ---- life ----
  /// Destroy this object and everything below it at the end of the frame
  /// (between frames: at the end of the next one, or Engine::flushDestroyed()).
  /// It keeps running until then. Repeated calls are harmless.
  void destroy();
  bool isDestroyed() const { return destroyed_; }
  /// Keep this object's whole tree (its root) alive across screen-set changes.
  void keepAlive();
  bool isKeptAlive() const;

  /// Engine internals: onDisable for all of them (and everything below),
  /// then onDestroy for all, then free them.
  static void destroyBatch(const std::vector<GameObject*>& batch);

 private:
  friend class Component;
  friend class Scene;
  friend class SceneManager;
  friend class Engine;
  GameObject(std::string name);
  void attach(std::unique_ptr<Component> c);
  void refreshActive(bool parentActive);
  void teardownDisable();  // onDisable for the whole subtree, no more callbacks after
  void teardownDestroy();  // onDestroy for the whole subtree
  void setSceneRecursive(Scene* s);
  std::unique_ptr<GameObject> detachFromParent();

  std::string name_;
  Transform transform_;
  GameObject* parent_ = nullptr;
  Scene* scene_ = nullptr;  // valid on roots; children ask their root
  std::vector<std::unique_ptr<GameObject>> children_;
  std::vector<std::unique_ptr<Component>> components_;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = true;
  bool destroyed_ = false;
  bool tornDown_ = false;
  bool destroyNotified_ = false;
  // While a batch of objects is freed (destroyBatch): this object's place in
  // the batch, or kNotFreed.
  static constexpr std::size_t kNotFreed = static_cast<std::size_t>(-1);
  std::size_t freeSlot_ = kNotFreed;
};

// Component helpers that need GameObject.
inline bool Component::isActiveAndEnabled() const {
  return enabled_ && !dead_ && gameObject_ && gameObject_->activeInHierarchy();
}
template <class T>
T* Component::getComponent() const {
  return gameObject_->getComponent<T>();
}
template <class T>
T* Component::getComponentInChildren(bool includeInactive) const {
  return gameObject_->getComponentInChildren<T>(includeInactive);
}
template <class T>
T* Component::getComponentInParent() const {
  return gameObject_->getComponentInParent<T>();
}

/// While any BuildScope is alive, addComponent holds back awake()/onEnable();
/// when the outermost scope ends they run for every held component, in the
/// order they were added. Screen-set builders run inside one, so a builder
/// can add components and then fill in their configured fields.
class BuildScope {
 public:
  BuildScope();
  ~BuildScope();
  BuildScope(const BuildScope&) = delete;
  BuildScope& operator=(const BuildScope&) = delete;
};

}  // namespace engine
