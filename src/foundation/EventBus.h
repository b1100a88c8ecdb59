#pragma once
// The typed publish/subscribe bus through which screens and game objects talk.
//
//   EventBus<GameEvent>::Raise(ev);   // deliver ev to every GameEvent receiver
//   EventBus<>::Register(this);       // join every bus this receiver's class handles
//
// Delivery is synchronous, in the order of the receivers' places. A raise walks
// a plain array prepared at registration time and allocates nothing.

#include <concepts>
#include <cstdint>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace pEventBus {

// Event types declare themselves by specialising this flag (see the event headers).
template <class T>
inline constexpr bool kIsEvent = false;

// The marker every event type carries.
template <class T>
concept IEvent = kIsEvent<T>;

// Marker carried by every receiver class; virtual so one object may be a
// receiver of several event types and still be one receiver.
class IEventReceiverBase {
 public:
  virtual ~IEventReceiverBase() = default;
};

template <IEvent T>
class IEventReceiver : public virtual IEventReceiverBase {
 public:
  virtual void OnEvent(const T& e) = 0;
};

namespace detail {

// The set of registered receivers in delivery order. Receivers stand in the
// order they joined, except that a newcomer takes the place most recently
// vacated; when the set empties, places start afresh from the first.
template <class P>
class PlaceSet {
 public:
  bool contains(P p) const { return index_.count(p) != 0; }
  std::size_t size() const { return index_.size(); }

  bool add(P p) {
    if (contains(p)) return false;
    int place;
    if (!vacated_.empty()) {
      place = vacated_.back();
      vacated_.pop_back();
      places_[place] = p;
    } else {
      place = static_cast<int>(places_.size());
      places_.push_back(p);
    }
    index_.emplace(p, place);
    return true;
  }

  bool remove(P p) {
    auto it = index_.find(p);
    if (it == index_.end()) return false;
    places_[it->second] = nullptr;
    vacated_.push_back(it->second);
    index_.erase(it);
    if (index_.empty()) {
      places_.clear();
      vacated_.clear();
    }
    return true;
  }

  // Members in the set's order, written from out[0].
  void copyTo(P* out) const {
    std::size_t n = 0;
    for (P p : places_)
      if (p != nullptr) out[n++] = p;
  }

 private:
  std::vector<P> places_;     // nullptr marks a vacated place
  std::vector<int> vacated_;  // most recently vacated last
  std::unordered_map<P, int> index_;
};

}  // namespace detail

// Facade when used without an argument: EventBus<>::Register(receiver).
template <class T = void>
class EventBus {
  static_assert(IEvent<T>, "EventBus<T> needs an event type");

 public:
  using Receiver = IEventReceiver<T>;
  static constexpr std::int32_t blocksize = 256;

  static void Register(Receiver* handler) {
    if (handler == nullptr || !hash.add(handler)) return;
    count = static_cast<std::int32_t>(hash.size());
    if (static_cast<std::size_t>(count) > buffer.size())
      buffer = std::vector<Receiver*>(static_cast<std::size_t>(count + blocksize), nullptr);
    hash.copyTo(buffer.data());
  }

  static void UnRegister(Receiver* handler) {
    if (handler == nullptr || !hash.remove(handler)) return;
    hash.copyTo(buffer.data());
    count = static_cast<std::int32_t>(hash.size());
  }

  // Delivers e to every receiver. count and buffer are read afresh at every
  // step, so receivers that leave or join during the raise take effect at once.
  static void Raise(const T& e) {
    for (std::int32_t i = 0; i < count; ++i) buffer[static_cast<std::size_t>(i)]->OnEvent(e);
  }

  static std::int32_t Count() { return count; }
  static std::size_t BufferLength() { return buffer.size(); }
  static bool IsRegistered(Receiver* handler) { return hash.contains(handler); }

 private:
  static inline std::vector<Receiver*> buffer;
  static inline std::int32_t count = 0;
  static inline detail::PlaceSet<Receiver*> hash;
};

// The facade: registers a receiver object on the typed bus of every event
// type its class receives. Which buses a class joins is worked out once per
// class, the first time an object of that class registers.
template <>
class EventBus<void> {
 public:
  // One typed bus as seen from the facade. `cast` finds the receiver
  // interface of that bus in an object; the typed entries take that pointer.
  struct BusMap {
    void* (*cast)(IEventReceiverBase*);
    void (*register_)(void*);
    void (*unregister)(void*);
  };
  struct ClassMap {
    std::vector<BusMap> buses;
  };

  static void Register(IEventReceiverBase* target);
  // Safe to call from the receiver's destructor: the buses an object joined
  // through Register are remembered by address.
  static void UnRegister(IEventReceiverBase* target);

  // The buses the class of target joins (built on first use).
  static const ClassMap& ClassOf(IEventReceiverBase* target);

 private:
  struct Joined {
    void (*unregister)(void*);
    void* typed;
  };
  static std::unordered_map<std::type_index, ClassMap>& class_register_map();
  static std::unordered_map<IEventReceiverBase*, std::vector<Joined>>& joined();
};

}  // namespace pEventBus
