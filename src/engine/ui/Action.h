#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace engine::ui {

// A list of handlers called in the order they were added: what a button's
// onClick or a slider's onValueChanged is.
//
//   button->onClick = [this] { Dismiss(); };          // the only handler
//   button->onClick += [] { playClick(); };           // one more
//   int id = slider->onValueChanged.add([](float v) { ... });
//   slider->onValueChanged.remove(id);
template <class... Args>
class Action {
 public:
  using Fn = std::function<void(Args...)>;

  Action() = default;
  Action(Fn f) { operator=(std::move(f)); }  // NOLINT: a handler is an action of one

  Action& operator=(Fn f) {
    handlers_.clear();
    if (f) add(std::move(f));
    return *this;
  }
  Action& operator+=(Fn f) {
    add(std::move(f));
    return *this;
  }
  int add(Fn f) {
    if (!f) return 0;
    handlers_.emplace_back(++lastId_, std::move(f));
    return lastId_;
  }
  void remove(int id) {
    std::erase_if(handlers_, [id](const auto& h) { return h.first == id; });
  }
  void clear() { handlers_.clear(); }
  bool empty() const { return handlers_.empty(); }
  std::size_t size() const { return handlers_.size(); }

  // Calls every handler; ones added or removed meanwhile take effect next time.
  void invoke(Args... args) const {
    const auto copy = handlers_;
    for (const auto& h : copy) h.second(args...);
  }
  void operator()(Args... args) const { invoke(args...); }

 private:
  std::vector<std::pair<int, Fn>> handlers_;
  int lastId_ = 0;
};

}  // namespace engine::ui
