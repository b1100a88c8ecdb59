#pragma once
// Identity and lifetime shared by game objects and components.
//
// Every Object has a process-wide unique id and a life token. Anything that
// must not outlive an object (timers, tweens, routines, ObjectRef) holds a
// weak view of the token and checks it before touching the object, so no
// callback ever fires into a destroyed object.

#include <cstdint>
#include <memory>

namespace engine {

/// Weak view of an object's life: expired once the object is destroyed.
using LifeToken = std::weak_ptr<const void>;

class Object {
 public:
  Object();
  virtual ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  /// Unique for the whole run, never reused.
  std::uint64_t instanceId() const { return id_; }
  /// Weak token that expires when this object is destroyed.
  LifeToken lifeToken() const { return life_; }

 private:
  std::uint64_t id_;
  std::shared_ptr<const void> life_;
};

/// A fresh id for engine handles (timers, tweens, routines, objects); never 0.
std::uint64_t nextId();

/// Non-owning reference that reads as null once its target is destroyed.
/// Use it for "plain references" to objects elsewhere in the tree.
template <class T>
class ObjectRef {
 public:
  ObjectRef() = default;
  ObjectRef(std::nullptr_t) {}
  ObjectRef(T* p) { reset(p); }
  ObjectRef& operator=(T* p) {
    reset(p);
    return *this;
  }
  void reset(T* p = nullptr) {
    ptr_ = p;
    token_ = p ? static_cast<const Object*>(p)->lifeToken() : LifeToken{};
  }
  /// The target, or nullptr when it was destroyed (or never set).
  T* get() const { return (ptr_ && !token_.expired()) ? ptr_ : nullptr; }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  bool operator==(const T* p) const { return get() == p; }

 private:
  T* ptr_ = nullptr;
  LifeToken token_;
};

}  // namespace engine
