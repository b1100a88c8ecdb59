/*
 * Joins a receiver to the typed buses its class handles, without the caller naming them. The first
 * object of a class is probed against a fixed list of event types, and the matching buses are kept
 * for that class. Register() also stores the pointers each object joined with, and UnRegister()
 * uses them to leave.
 */
#include "foundation/EventBus.h"

#include <typeinfo>

#include "foundation/Events.h"

namespace pEventBus {

namespace {

// The void pointer holds exactly an IEventReceiver<T>*, so it may only go to the entries made for
// the same T.
template <class T>
void* castTo(IEventReceiverBase* target) {
  return dynamic_cast<IEventReceiver<T>*>(target);
}

template <class T>
void registerOn(void* typed) {
  EventBus<T>::Register(static_cast<IEventReceiver<T>*>(typed));
}

template <class T>
void unregisterFrom(void* typed) {
  EventBus<T>::UnRegister(static_cast<IEventReceiver<T>*>(typed));
}

template <class T>
void addBusIfReceived(IEventReceiverBase* target, EventBus<>::ClassMap& map) {
  if (castTo<T>(target) != nullptr)
    map.buses.push_back({&castTo<T>, &registerOn<T>, &unregisterFrom<T>});
}

}  // namespace

std::unordered_map<std::type_index, EventBus<>::ClassMap>& EventBus<void>::class_register_map() {
  static std::unordered_map<std::type_index, ClassMap> map;
  return map;
}

std::unordered_map<IEventReceiverBase*, std::vector<EventBus<>::Joined>>& EventBus<void>::joined() {
  static std::unordered_map<IEventReceiverBase*, std::vector<Joined>> map;
  return map;
}

const EventBus<>::ClassMap& EventBus<void>::ClassOf(IEventReceiverBase* target) {
  auto& map = class_register_map();
  // typeid yields the dynamic type; in a base class constructor that is still the base class, so
  // derived receivers would be missed.
  const std::type_index key(typeid(*target));
  auto it = map.find(key);
  if (it != map.end()) return it->second;
  // Every event type of the game, in one fixed order.
  ClassMap cls;
  // An event type missing from this list is ignored by Register().
  addBusIfReceived<GameEvent>(target, cls);
  addBusIfReceived<ScreenEvent>(target, cls);
  addBusIfReceived<SettingsEvent>(target, cls);
  addBusIfReceived<AdEvent>(target, cls);
  return map.emplace(key, std::move(cls)).first->second;
}

void EventBus<void>::Register(IEventReceiverBase* target) {
  if (target == nullptr) return;
  std::vector<Joined> buses;
  for (const BusMap& bus : ClassOf(target).buses) {
    void* typed = bus.cast(target);
    bus.register_(typed);
    buses.push_back({bus.unregister, typed});
  }
  joined()[target] = std::move(buses);
}

void EventBus<void>::UnRegister(IEventReceiverBase* target) {
  if (target == nullptr) return;
  auto& map = joined();
  auto it = map.find(target);
  if (it != map.end()) {
    // The stored pointers need no dynamic_cast, which would no longer find derived parts once
    // destruction has reached the base.
    for (const Joined& j : it->second) j.unregister(j.typed);
    map.erase(it);
    return;
  }
  // Reached by objects that did not join through Register(), such as those registered directly on
  // a typed bus.
  for (const BusMap& bus : ClassOf(target).buses) bus.unregister(bus.cast(target));
}

}  // namespace pEventBus
