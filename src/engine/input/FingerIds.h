#pragma once

#include <map>

namespace engine {

// The ids the frame's input gives the platform's fingers (`Key` is the
// platform's name for one): small numbers from 1, reused once a finger
// lifts, so touch ids stay readable in logs.
template <class Key>
class FingerIds {
 public:
  // The id of finger `key`: the one it has; else, when it `lands`, the
  // smallest free one, and 0 for a finger never seen to land.
  int Of(const Key& key, bool lands) {
    if (auto it = ids_.find(key); it != ids_.end()) return it->second;
    if (!lands) return 0;
    int id = 1;
    while (taken(id)) ++id;
    ids_[key] = id;
    return id;
  }
  void Lift(const Key& key) { ids_.erase(key); }
  // Every finger is gone (the app went to the background, the page lost focus).
  void Clear() { ids_.clear(); }

 private:
  bool taken(int id) const {
    for (const auto& [k, v] : ids_)
      if (v == id) return true;
    return false;
  }
  std::map<Key, int> ids_;
};

}  // namespace engine
