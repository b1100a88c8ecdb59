#pragma once
// Base of single-instance service objects (the ad pacing service and the like):
//
//   class AdHelper : public Singleton<AdHelper> { ... };
//   AdHelper::Instance()->isReady;
//
// The first service object of a kind publishes itself and survives every
// change of screen set; any later one destroys its whole object at once.
// A subclass that overrides awake() or onDestroy() must call the base's.

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <typeinfo>

#include "engine/Engine.h"
#include "engine/GameObject.h"

template <class T>
class Singleton : public engine::Component {
 public:
  // The published service object; finds a live one among the loaded screen
  // sets or makes a new object named after T when none is published.
  static T* Instance() {
    if (instance != nullptr) return instance;
    engine::Engine& eng = engine::Engine::instance();
    if (T* found = eng.scenes().template findObjectOfType<T>(/*includeInactive=*/true);
        found != nullptr && !found->isDestroyed()) {
      static_cast<Singleton<T>*>(found)->publish();
      return instance;
    }
    engine::GameObject* go = engine::GameObject::create(ClassName());
    // Published before awake, which may be held back inside a screen-set builder.
    T* made = go->addComponent<T>();
    if (instance == nullptr) static_cast<Singleton<T>*>(made)->publish();
    return instance;
  }

  static bool HasInstance() { return instance != nullptr; }

  // "AdHelper" for Singleton<AdHelper>.
  static std::string ClassName() {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> name(
        abi::__cxa_demangle(typeid(T).name(), nullptr, nullptr, &status), std::free);
    std::string out = status == 0 && name ? name.get() : typeid(T).name();
    if (auto colon = out.rfind("::"); colon != std::string::npos) out.erase(0, colon + 2);
    return out;
  }

 protected:
  void awake() override {
    if (instance != nullptr && instance != this) {
      gameObject()->destroy();
      return;
    }
    publish();
  }

  void onDestroy() override {
    if (instance == this) instance = nullptr;
  }

 private:
  void publish() {
    instance = static_cast<T*>(this);
    gameObject()->keepAlive();
  }

  static inline T* instance = nullptr;
};
